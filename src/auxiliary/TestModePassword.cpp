/*
 * Decides whether an entry opens the test mode. rulesFrom() lays the settings over the built-in
 * defaults, and accepted() tests an entry against the result: length, first letter, numeric range,
 * then the two excluded samples. The number is read by lenientNumber(), which builds a clean
 * numeric text piece by piece before converting it.
 */
#include "auxiliary/TestModePassword.h"

#include "platform/SettingsStore.h"

#include <cmath>

namespace TestModePassword {

namespace {

const QString kGroup = QStringLiteral("TestMode");

void readText(const SettingsStore &settings, const char *key, QString &value)
{
    // Text of blanks alone counts as absent, so a setting cannot replace a default with nothing.
    const QString text = settings.value(kGroup, QLatin1String(key)).toString().trimmed();
    if (!text.isEmpty())
        value = text;
}

void readNumber(const SettingsStore &settings, const char *key, double &value)
{
    bool ok = false;
    const double number = settings.value(kGroup, QLatin1String(key)).toDouble(&ok);
    if (ok && std::isfinite(number))
        value = number;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
           || c == QLatin1Char('\r');
}

// Appends the digits at `at` to `out`; how many there were.
int takeDigits(const QString &text, qsizetype &at, QString &out)
{
    int count = 0;
    // isDigit() is also true for the digits of other scripts; the limit of 128 leaves 0 to 9. The
    // position moves on past the digits taken.
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128) {
        out += text[at++];
        ++count;
    }
    return count;
}

} // namespace

Rules rulesFrom(const SettingsStore &settings)
{
    Rules rules;
    readText(settings, "FirstLetters", rules.firstLetters);
    readNumber(settings, "LowerBound", rules.lowerBound);
    readNumber(settings, "UpperBound", rules.upperBound);
    readText(settings, "ExcludedSample1", rules.excludedSample1);
    readText(settings, "ExcludedSample2", rules.excludedSample2);
    return rules;
}

double lenientNumber(const QString &text)
{
    QString squeezed;
    // Blanks inside the number go too, so "12 34" is read as 1234.
    for (QChar c : text) {
        if (!isBlank(c))
            squeezed += c;
    }

    qsizetype at = 0;
    QString number;
    if (at < squeezed.size()
        && (squeezed[at] == QLatin1Char('+') || squeezed[at] == QLatin1Char('-')))
        number += squeezed[at++];
    int digits = takeDigits(squeezed, at, number);
    if (at < squeezed.size() && squeezed[at] == QLatin1Char('.')) {
        number += squeezed[at++];
        digits += takeDigits(squeezed, at, number);
    }
    // A sign or a point without any digit, such as "-.", is not a number.
    if (digits == 0)
        return 0;

    // An exponent counts only when digits follow it.
    if (at < squeezed.size() && QStringLiteral("EeDd").contains(squeezed[at])) {
        qsizetype exponentAt = at + 1;
        QString exponent = QStringLiteral("e");
        if (exponentAt < squeezed.size()
            && (squeezed[exponentAt] == QLatin1Char('+')
                || squeezed[exponentAt] == QLatin1Char('-')))
            exponent += squeezed[exponentAt++];
        if (takeDigits(squeezed, exponentAt, exponent) > 0)
            number += exponent;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number too large for a double, such as 1e999, makes the conversion fail. It becomes an
    // infinity with its sign, which lies outside any finite bounds.
    return ok ? value : (number.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL);
}

bool accepted(const QString &entry, const Rules &rules)
{
    // Must stay ahead of the letter test, since front() may not be called on an empty string.
    if (entry.size() != 8)
        return false;
    if (!rules.firstLetters.contains(entry.front(), Qt::CaseInsensitive))
        return false;
    const QString number = entry.right(7);
    const double value = lenientNumber(number);
    // Both bounds are exclusive: with the defaults, 13579 itself is refused.
    if (!(value > rules.lowerBound && value < rules.upperBound))
        return false;
    // Compared as text, leading zeros included, so a sample in the settings has to be written with
    // all seven characters to match.
    return number != rules.excludedSample1 && number != rules.excludedSample2;
}

} // namespace TestModePassword
