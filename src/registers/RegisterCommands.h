#pragma once

#include <QString>

// What the register window's commands decide without a screen.
namespace RegisterCommands {

// What a click on bit Bit of row Reg does. VERSION and PGOODZ are read
// only; of MASK only the five mask bits 1 to 5 can be changed.
enum class BitClick { ReadOnly, Ignored, Toggles };
BitClick bitClick(qint16 Reg, qint16 Bit);

inline const QString kReadOnlyText = QStringLiteral("This register is read only.");

// The adapter takes one byte per register.
inline bool isRegisterByte(qint16 value)
{
    return value >= 0 && value <= 255;
}
inline const QString kNotAByteText = QStringLiteral(
    "A register holds a value from 0 to 255 (0 to FF in hex). The value was not written.");

// Write All's message when register Reg refuses its value.
QString writeAllErrorText(qint16 Reg);

} // namespace RegisterCommands
