/*
 * Fills EvmCore's register records from a constant map and brings the window into line with them
 * through the hooks. The index into the map is the register number everywhere here, so the order
 * of the map's entries must stay the chip's register order. Names and defaults come first, then
 * labels and values row by row, and the bit tooltips last.
 */
#include "core/Conversions.h"
#include "core/EvmCore.h"

namespace {

// Plain string pointers keep the constant map free of QString objects; InitRegisterTable() makes
// those when it copies the entries.
struct RegisterMapEntry {
    const char *name;
    qint16 defaultValue;
    std::array<const char *, 8> bitNames; // bit 0 first
};

// The chip's register map.
const std::array<RegisterMapEntry, kRegisterCount> kRegisterMap = {{
    {"VERSION", 0x00, {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"}},
    {"PGOODZ", 0xFF, {"B0", "PG-LDO1", "PG-LDO2", "PG-DCDC3", "PG-DCDC2", "PG-DCDC1", "Low Batt", "Pwr Fail"}},
    {"MASK", 0xC0, {"B0", "MASK-LDO1", "MASK-LDO2", "MASK-DCDC3", "MASK-DCDC2", "MASK-DCDC1", "MASK-LoBat", "MASK-PFail"}},
    {"REG_CTRL", 0xFF, {"LDO-SS", "LDO1-EN", "LDO2-EN", "DCDC3-EN", "DCDC2-EN", "DCDC1-EN", "B6", "B7"}},
    {"CON_CTRL", 0xB0, {"FPWM-DCDC3", "FPWM-DCDC1", "FPWM-DCDC2", "LO RIPPLE", "DCDC3-PH0", "DCDC3-PH1", "DCDC2-PH0", "DCDC2-PH1"}},
    {"CON_CTRL2", 0x00, {"DCDC3-DISCHG", "DCDC1-DISCHG", "DCDC2-DISCHG", "B3", "B4", "B5", "CORE ADJ ALLOWED", "B7"}},
    {"DEFCORE", 0x00, {"CORE0", "CORE1", "CORE2", "CORE3", "CORE4", "B5", "B6", "B7"}},
    {"DEFSLEW", 0x06, {"SLEW0", "SLEW1", "SLEW2", "B3", "B4", "B5", "B6", "B7"}},
    {"LDO_CTRL", 0x23, {"LDO1_0", "LDO1_1", "LDO1_2", "B3", "LDO2_0", "LDO2_1", "LDO2_2", "B7"}},
    {"LED1_ON", 0x00, {"LED1 ON0", "LED1 ON1", "LED1 ON2", "LED1 ON3", "LED1 ON4", "LED1 ON5", "LED1 ON6", "LED1_1"}},
    {"LED1_PER", 0x00, {"LED1 PER0", "LED1 PER1", "LED1 PER2", "LED1 PER3", "LED1 PER4", "LED1 PER5", "LED1 PER6", "LED1_2"}},
    {"LED2_ON", 0x00, {"LED2 ON0", "LED2 ON1", "LED2 ON2", "LED2 ON3", "LED2 ON4", "LED2 ON5", "LED2 ON6", "LED2_1"}},
    {"LED2_PER", 0x00, {"LED2 PER0", "LED2 PER1", "LED2 PER2", "LED2 PER3", "LED2 PER4", "LED2 PER5", "LED2 PER6", "LED2_2"}},
}};

QString rowLabel(qint16 reg, const QString &name)
{
    return name + QStringLiteral(" - ") + registerNumberText(reg);
}

} // namespace

void EvmCore::InitRegisterTable()
{
    // All names and defaults are in place before the first hook runs; only Value still follows,
    // row by row.
    for (qint16 i = 0; i < kRegisterCount; ++i) {
        RegRecord &r = Regs[size_t(i)];
        const RegisterMapEntry &entry = kRegisterMap[size_t(i)];
        r.Name = QString::fromLatin1(entry.name);
        r.Default = entry.defaultValue;
        for (size_t b = 0; b < 8; ++b)
            r.BitName[b] = QString::fromLatin1(entry.bitNames[b]);
    }
    for (qint16 i = 0; i < kRegisterCount; ++i) {
        RegRecord &r = Regs[size_t(i)];
        hooks().setRegisterRowLabel(i, rowLabel(i, r.Name));
        // Whatever was held before, -1 included, gives way to the default. The record is set
        // before the hook is called, so both have the same number: 0xC0 = 192 for MASK.
        r.Value = r.Default;
        hooks().WritePrgReg(i, r.Value, 0, 0);
    }
    // Goes bit by bit across the registers: bit 0 of every register, then bit 1 of every register,
    // up to bit 7.
    for (qint16 b = 0; b < 8; ++b) {
        for (qint16 i = 0; i < kRegisterCount; ++i)
            hooks().setBitButtonTooltip(i, b, Regs[size_t(i)].BitName[size_t(b)]);
    }
}
