/*
 * Converts between register values and the text and colours of a row, keeping no state. A text
 * that does not convert becomes -1.
 */
#include "registers/RowDisplay.h"

#include "core/Conversions.h"
#include "platform/ScreenUnits.h"

namespace {

bool isHexDigit(QChar ch)
{
    // A character outside Latin-1 becomes 0 here and is refused.
    const char c = ch.toLatin1();
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

namespace RowDisplay {

QString valueText(qint16 value, bool hex)
{
    return hex ? hexText(value) : plainNumber(value);
}

std::optional<qint16> decimalValue(const QString &text)
{
    bool ok = false;
    const qint16 value = text.trimmed().toShort(&ok, 10);
    return ok ? std::optional<qint16>(value) : std::nullopt;
}

qint16 parseValueText(const QString &text, bool hex)
{
    if (!hex)
        return decimalValue(text).value_or(-1);
    bool ok = false;
    if (text.isEmpty() || text.size() > 4)
        return -1;
    // toUShort would accept blanks around the digits, so each character is checked first. With at
    // most four digits the conversion cannot overflow: "FFFF" reads as 65535 and wraps to -1.
    for (const QChar ch : text) {
        if (!isHexDigit(ch))
            return -1;
    }
    return qint16(text.toUShort(&ok, 16));
}

BitLook bitLook(bool set)
{
    return set ? BitLook{Colors::Green, Colors::Black, 1} : BitLook{Colors::Red, Colors::White, 0};
}

QString detailCaption(const QString &name, qint16 reg)
{
    return QStringLiteral("Register Detail - ") + name + QStringLiteral(" - ") + registerNumberText(reg);
}

int detailForeColor(int backColor)
{
    return backColor == Colors::Red ? Colors::White : Colors::Black;
}

} // namespace RowDisplay
