#pragma once

#include <QString>

// What the about box shows and where its credit goes, apart from the
// widgets.
namespace AboutText {

inline const QString kProgrammer = QStringLiteral("the QMX8134x Controller Team");
// The names of the technical assistance, and of the additional assistance,
// separated by commas.
inline const QString kTechnicalAssistance = QStringLiteral("QMX Power Applications Engineering");
inline const QString kAdditionalAssistance;
inline const QString kInvitation = QStringLiteral(
    "Please send your comments, suggestions and any program errors you find by e-mail to "
    "evm-support@qmx-power.example");

// One name to a line: every comma becomes a line break.
QString namesToLines(const QString &names);

// Left edge and width of the credit, in twips: centred in the box; a credit
// that would come closer than 50 twips to the edge is narrowed to the box
// less 200 twips and so starts at 100.
struct Placement {
    double left = 0;
    double width = 0;
    bool operator==(const Placement &) const = default;
};
Placement placeCredit(double boxWidth, double creditWidth);

} // namespace AboutText
