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

std::optional<qint16> byteValue(const QString &text, bool hex)
{
    std::optional<qint16> value;
    if (!hex) {
        value = decimalValue(text);
    } else {
        const QString digits = text.trimmed();
        if (digits.isEmpty() || digits.size() > 4)
            return std::nullopt;
        for (const QChar ch : digits) {
            if (!isHexDigit(ch))
                return std::nullopt;
        }
        value = qint16(digits.toUShort(nullptr, 16));
    }
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return value;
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
