#pragma once

#include <QString>
#include <array>

// One chip register as the program keeps it.
struct RegRecord {
    QString Name;
    qint16 Default = 0;
    qint16 Value = 0; // 0..255, or -1 when no value is held
    std::array<QString, 8> BitName;
};
