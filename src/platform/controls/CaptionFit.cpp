/*
 * Fits a caption into an area by measuring it, first on one line, then at its narrowest two-line
 * break, and repeating both at smaller font sizes. layoutIn() judges a single font, while
 * fitCaption() walks down the sizes and returns the lines together with the font they were
 * measured in.
 */
#include "platform/controls/CaptionFit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <optional>

namespace {

// The two-line breaks of a caption, narrowest first: at a blank (which
// goes) or after a hyphen (which stays on the first line).
QList<QStringList> twoLineBreaks(const QString &caption, const QFontMetricsF &fm)
{
    QList<QStringList> breaks;
    // Starting at 1 keeps the first line from being empty. "A-B C" yields "A-" / "B C" and "A-B" /
    // "C".
    for (qsizetype i = 1; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char(' ') && i + 1 < caption.size())
            breaks.append({caption.left(i), caption.mid(i + 1)});
        else if (caption.at(i - 1) == QLatin1Char('-'))
            breaks.append({caption.left(i), caption.mid(i)});
    }
    const auto width = [&fm](const QStringList &lines) {
        return std::max(fm.horizontalAdvance(lines[0]), fm.horizontalAdvance(lines[1]));
    };
    // The wider of its two lines is a break's width; on a tie the stable sort keeps the earlier
    // break first.
    std::stable_sort(breaks.begin(), breaks.end(), [&](const QStringList &a, const QStringList &b) {
        return width(a) < width(b);
    });
    return breaks;
}

bool fits(const QStringList &lines, const QFontMetricsF &fm, QSize room)
{
    if (lines.size() * fm.lineSpacing() > room.height())
        return false;
    for (const QString &line : lines) {
        if (fm.horizontalAdvance(line) > room.width())
            return false;
    }
    return true;
}

std::optional<QStringList> layoutIn(const QString &caption, const QFont &font, QSize room)
{
    const QFontMetricsF fm(font);
    if (fits({caption}, fm, room))
        return QStringList{caption};
    const QList<QStringList> breaks = twoLineBreaks(caption, fm);
    if (!breaks.isEmpty() && fits(breaks.first(), fm, room))
        return breaks.first();
    return std::nullopt;
}

} // namespace

CaptionLayout fitCaption(const QString &caption, const QFont &font, QSize room, double minPoints)
{
    QFont f = font;
    for (double points = font.pointSizeF();; points -= 0.5) {
        if (const std::optional<QStringList> lines = layoutIn(caption, f, room))
            return {*lines, f};
        // With 9 points and a minimum of 8, the sizes tried are 9, 8.5 and 8. A font set in pixels
        // reports -1 points and so gets a single try.
        if (points <= 0 || points - 0.5 < minPoints)
            break;
        f.setPointSizeF(points - 0.5);
    }
    // Nothing fits: the smallest font tried, broken where it is narrowest.
    const QList<QStringList> breaks = twoLineBreaks(caption, QFontMetricsF(f));
    return {breaks.isEmpty() ? QStringList{caption} : breaks.first(), f};
}
