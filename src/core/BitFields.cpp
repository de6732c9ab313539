#include "core/EvmCore.h"

#include "core/Conversions.h"

#include <cmath>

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
    WriteLog(QStringLiteral("Register ") + signedNumber(Reg) + QStringLiteral(" updated to ")
                 + signedNumber(stored),
             3);
    WriteLog(QString(), 3);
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

std::optional<qint16> EvmCore::HexToInt(const QString &Text)
{
    if (!Text.startsWith(QLatin1String("&H")))
        return qint16(0);

    double result = 0;
    int k = 0;
    for (qsizetype i = Text.size() - 1; i >= 0; --i, ++k) {
        const QChar ch = Text.at(i);
        if (ch == QLatin1Char('H'))
            break;
        int digit = 0;
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))
            digit = ch.unicode() - 'A' + 10;
        else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digit = ch.unicode() - '0';
        result += digit * std::pow(16.0, k);
        if (result > 32767)
            return std::nullopt; // overflow: the caller keeps what it had
    }
    const qint16 value = qint16(result);
    if (logs(4))
        WriteLog(QStringLiteral("Hex ") + Text + QStringLiteral(" converted to integer ") + plainNumber(value), 4);
    return value;
}
