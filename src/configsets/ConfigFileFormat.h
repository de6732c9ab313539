#pragma once

#include "core/Constants.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The configuration file's bytes: 169 at fixed places, little-endian
// numbers, single-byte text without length or terminator. Positions are
// 1-based, as the file's layout is usually described.
namespace ConfigFileFormat {

inline constexpr int kFileSize = 169;
inline const QByteArray kMarker = QByteArrayLiteral("QMX81340_Des");
inline constexpr int kMarkerAt = 1;
inline constexpr int kDateAt = 13;
inline constexpr int kDateWidth = 10;
inline constexpr int kNameAt = 23;
inline constexpr int kNameWidth = 12;
inline constexpr int kLengthAt = 35;
// The length field has always held 177, though the file is 169 bytes long.
inline constexpr qint32 kLengthValue = 177;
inline constexpr int kVersionAt = 39;

// Memory k's flag as the writer puts it. Memory 4's lies on memory 1's
// register 0, whose value then replaces it, so memory 4 came back from
// there only by chance. The writer still puts it there first, so that
// every byte stays where files have always had it, and puts it again at
// bytes 74-75, which are otherwise always zero; the reader takes memory 4's
// flag from those. Files written before hold zero there: their memory 4 was
// lost when they were written.
constexpr int flagPosition(int k)
{
    return 42 + 2 * (k - 1);
}
inline constexpr int kMemory4FlagAt = 74;
constexpr int flagReadPosition(int k)
{
    return k == 4 ? kMemory4FlagAt : flagPosition(k);
}
// Register r of memory k. The blocks are 32 bytes apart though they hold 26.
constexpr int valuePosition(int k, int r)
{
    return 48 + 32 * (k - 1) + 2 * r;
}

using Flags = std::array<qint16, 5>;                              // elements 1..4
using Memories = std::array<std::array<qint16, kRegisterCount>, 5>; // elements 1..4

// Text as a field of exactly `width` characters, blanks behind; no field
// when the text is longer.
std::optional<QByteArray> fixedField(const QString &text, int width);
// Text padded with blanks or cut to `width` characters.
QByteArray paddedOrCut(const QString &text, int width);

// Writes into a file image at a 1-based position.
void putBytes(QByteArray &image, int position, const QByteArray &bytes);
void putWord(QByteArray &image, int position, qint16 value);
void putLong(QByteArray &image, int position, qint32 value);

// A saved file's bytes without the name field: marker, date, length,
// version, the four flags and the four memories (zeros for a memory whose
// flag is not -1).
QByteArray fileImage(const QString &dateText, const Flags &saved, const Memories &data);

// What a file holds, or why it is refused.
struct Contents {
    enum class Status { Loaded, WrongType, WrongLength, DamagedFlags, NotRegisterValues };
    Status status = Status::WrongType;
    Flags saved{};
    Memories data{};
};
// Reads a file's bytes. A file whose marker is wrong, or too short to hold
// it, is of the wrong type; a wrong length field, or a file cut short of
// its last memory, has the wrong length. A flag other than -1 (in use) and
// 0 (empty), or a memory in use that holds a word no register can hold
// (outside 0 to 255, and not -1 for a register without value), makes the
// whole file unfit to load. Values are read for every memory; a loader
// takes only those whose flag is -1.
Contents readFile(const QByteArray &bytes);

} // namespace ConfigFileFormat
