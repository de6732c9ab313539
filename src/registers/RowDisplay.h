#pragma once

#include <QString>
#include <optional>

// How a register-window row shows a value, independent of the widgets.
namespace RowDisplay {

// The value box text: decimal without leading blank, or upper-case
// hexadecimal without leading zeros (a negative value as its 16-bit two's
// complement, "FFFF" for -1).
QString valueText(qint16 value, bool hex);

// A value box's text as a decimal integer, blanks around it ignored; no
// value when it is not one from -32768 to 32767.
std::optional<qint16> decimalValue(const QString &text);

// A value box's text as a register byte, 0 to 255, in the given base
// (blanks around it ignored, hexadecimal digits of either case); no value
// for any other text.
std::optional<qint16> byteValue(const QString &text, bool hex);

// The three properties of a bit button showing a bit.
struct BitLook {
    int backColor;
    int foreColor;
    int tag;
};
BitLook bitLook(bool set);

// The detail panel's caption for a register.
QString detailCaption(const QString &name, qint16 reg);
// A big button's text colour: white on red, black on anything else.
int detailForeColor(int backColor);

} // namespace RowDisplay
