/*
 * Prepares the about box's names and works out where its credit goes, without touching a widget.
 */
#include "auxiliary/AboutText.h"

namespace AboutText {

QString namesToLines(const QString &names)
{
    QString lines = names;
    lines.replace(QLatin1Char(','), QLatin1Char('\n'));
    return lines;
}

Placement placeCredit(double boxWidth, double creditWidth)
{
    Placement credit{(boxWidth - creditWidth) / 2, creditWidth};
    // In a box of 6000, a credit of 5950 would start at 25, so it becomes 5800 wide and starts at
    // 100.
    if (credit.left < 50) {
        credit.width = boxWidth - 200;
        credit.left = (boxWidth - credit.width) / 2;
    }
    return credit;
}

} // namespace AboutText
