#pragma once

#include <QString>

class SettingsStore;

// Which entries open the test mode: an employee number of eight characters,
// one of two letters and seven digits, inside two bounds and none of the
// two sample numbers. The values are settings (group "TestMode"), so that
// the program carries no password of its own beyond these defaults.
namespace TestModePassword {

struct Rules {
    QString firstLetters = QStringLiteral("QV"); // each in upper or lower case
    double lowerBound = 13579;                   // exclusive
    double upperBound = 2468642;                 // exclusive
    QString excludedSample1 = QStringLiteral("0817364");
    QString excludedSample2 = QStringLiteral("0592718");
};

// The rules from the settings; a value that is absent or unusable keeps its
// default.
Rules rulesFrom(const SettingsStore &settings);

// The number a text begins with, read leniently: blanks are skipped,
// reading stops at the first character that cannot continue the number,
// and a text that does not begin with a number is 0.
double lenientNumber(const QString &text);

bool accepted(const QString &entry, const Rules &rules);

} // namespace TestModePassword
