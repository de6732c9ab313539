#pragma once

#include "core/Constants.h"

// How the panel's lists and toggles sit in the chip's registers.

// A list field: the selected index, written bit by bit from the highest bit
// of the field down.
struct ListField {
    qint16 reg;
    qint16 highBit;
    qint16 width;
    bool setsCoreAdjust; // CON_CTRL2 bit 7 goes out after the field
};

namespace ListFields {
constexpr ListField CorePhase{CON_CTRL, 5, 2, false};
constexpr ListField MemPhase{CON_CTRL, 7, 2, false};
constexpr ListField CoreV{DEFCORE, 4, 5, true};
constexpr ListField CoreSlew{DEFSLEW, 2, 3, true};
constexpr ListField LDO1{LDO_CTRL, 2, 3, false};
constexpr ListField LDO2{LDO_CTRL, 6, 3, false};
} // namespace ListFields

// A one-bit toggle: pressed writes 1, released 0, and what follows the write.
struct ToggleField {
    qint16 reg;
    qint16 bit;
    const char *downCaption;
    const char *upCaption;
    bool lamps;       // redraw the status lamps
    bool pgoodCopy;   // an enable: copy the bit into the PGOODZ row
    bool emptyLogLine;
};

namespace ToggleFields {
constexpr ToggleField MaskLDO1{MASK, 1, "ON", "OFF", true, false, false};
constexpr ToggleField MaskLDO2{MASK, 2, "ON", "OFF", true, false, false};
constexpr ToggleField MaskDCDC3{MASK, 3, "ON", "OFF", true, false, false};
constexpr ToggleField MaskDCDC2{MASK, 4, "ON", "OFF", true, false, false};
constexpr ToggleField MaskDCDC1{MASK, 5, "ON", "OFF", true, false, true};
constexpr ToggleField MaskLowBatt{MASK, 6, "ON", "OFF", true, false, true};
constexpr ToggleField MaskPwrFail{MASK, 7, "ON", "OFF", true, false, true};
constexpr ToggleField LDOSS{REG_CTRL, 0, "ON", "OFF", false, false, true};
constexpr ToggleField LDO1Enable{REG_CTRL, 1, "ON", "OFF", true, true, true};
constexpr ToggleField LDO2Enable{REG_CTRL, 2, "ON", "OFF", true, true, true};
constexpr ToggleField CoreEnable{REG_CTRL, 3, "ON", "OFF", true, true, true};
constexpr ToggleField MemEnable{REG_CTRL, 4, "ON", "OFF", true, true, true};
constexpr ToggleField SysEnable{REG_CTRL, 5, "ON", "OFF", true, true, true};
constexpr ToggleField CoreMode{CON_CTRL, 0, "PWM", "PFM", false, false, true};
constexpr ToggleField SysMode{CON_CTRL, 1, "PWM", "PFM", false, false, true};
constexpr ToggleField MemMode{CON_CTRL, 2, "PWM", "PFM", false, false, true};
constexpr ToggleField LowRipple{CON_CTRL, 3, "ON", "OFF", false, false, true};
constexpr ToggleField CoreDischg{CON_CTRL2, 0, "ON", "OFF", false, false, true};
constexpr ToggleField SysDischg{CON_CTRL2, 1, "ON", "OFF", false, false, true};
constexpr ToggleField MemDischg{CON_CTRL2, 2, "ON", "OFF", false, false, true};
constexpr ToggleField CoreVset{CON_CTRL2, 6, "EXT", "INT", false, false, true};
} // namespace ToggleFields
