#include "core/EvmCore.h"

#include "core/Conversions.h"

void EvmCore::WriteEVMBits(qint16 Reg, qint16 StartBit, qint16 NBits, qint16 Value)
{
    if (Reg < 0 || Reg >= kRegisterCount) {
        box(QStringLiteral("Invalid register in WriteEVMBits function>"));
        return;
    }
    if (StartBit < 0 || StartBit > 7) {
        box(QStringLiteral("Invalid start bit in WriteEVMBits function>"));
        return;
    }
    if (NBits < 1 || NBits > 8) {
        box(QStringLiteral("Invalid number of bits in WriteEVMBits function>"));
        return;
    }
    if (Value > (1 << NBits) - 1) {
        box(QStringLiteral("Invalid value in WriteEVMBits function>"));
        return;
    }

    // Nothing to merge the field into: the register keeps no value.
    if (!holdsValue(Reg)) {
        noteNoValue(Reg);
        return;
    }
    qint16 &stored = Regs[size_t(Reg)].Value;
    const int mask = ((1 << NBits) - 1) << StartBit;
    const int shifted = int(Value) << StartBit;
    stored = qint16(shifted | (int(stored) & (255 - mask)));

    if (!NoEVM)
        WriteEVM(Reg);

    if (logs(4)) {
        WriteLog(QStringLiteral("Value = ") + signedNumber(Value) + QStringLiteral(", StartBit = ")
                     + signedNumber(StartBit),
                 4);
    }
    // The result and the empty line after it in one write: a write to the
    // file costs more than all the rest of this routine.
    WriteLog(LogLine(3).put("Register ").sign(Reg).put(" updated to ").sign(stored).next());
}

QString EvmCore::CBIT(qint16 Value, bool StripZeros, qint16 Width)
{
    if (Value < 0 || Value > 255)
        box(QStringLiteral("Error in CBIT input."));

    QString digits;
    int rest = Value;
    for (int weight = 128; weight >= 1; weight /= 2) {
        if (rest >= weight) {
            digits += QLatin1Char('1');
            rest -= weight;
        } else {
            digits += QLatin1Char('0');
        }
    }
    if (StripZeros)
        digits = QString::number(digits.toLongLong());
    while (digits.size() < Width)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

namespace {

// The value of one hexadecimal digit of either case; -1 for anything else.
int hexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

// Whole numbers only, in integer arithmetic: a value that passes 7FFF stays
// above it whatever follows, so any number of digits (leading zeros
// included) is read without overflow, and no stray character is ever taken
// for a digit.
std::optional<qint16> EvmCore::HexToInt(const QString &Text)
{
    if (!Text.startsWith(QLatin1String("&H")))
        return qint16(0);

    const QStringView digits = QStringView(Text).mid(2);
    if (digits.isEmpty())
        return std::nullopt;
    int result = 0;
    for (const QChar ch : digits) {
        const int digit = hexDigit(ch);
        if (digit < 0)
            return std::nullopt;
        result = result * 16 + digit;
        if (result > 0x7FFF)
            return std::nullopt;
    }
    const qint16 value = qint16(result);
    if (logs(4))
        WriteLog(QStringLiteral("Hex ") + Text + QStringLiteral(" converted to integer ") + plainNumber(value), 4);
    return value;
}
