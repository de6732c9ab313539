/*
 * Builds the byte image of a configuration file and reads one back, without touching the disk.
 * Positions count from 1, and numbers are stored little-endian whatever the host. SaveFile takes
 * the image from fileImage and then adds the name field through fixedField and putBytes. LoadFile
 * acts on the status readFile returns, and takes over the memories only when no check has failed.
 */
#include "configsets/ConfigFileFormat.h"

#include <QtEndian>

namespace ConfigFileFormat {

// Gives nothing for a text that is too long, so that PutFixedString can report it instead of
// cutting it.
std::optional<QByteArray> fixedField(const QString &text, int width)
{
    if (text.size() > width)
        return std::nullopt;
    return paddedOrCut(text, width);
}

QByteArray paddedOrCut(const QString &text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' ')).toLatin1();
}

void putBytes(QByteArray &image, int position, const QByteArray &bytes)
{
    // Position 5 with 2 bytes ends at 6: a 4-byte image first grows to 6 with zeros, then bytes 4
    // and 5 (from 0) are replaced.
    const qsizetype end = position - 1 + bytes.size();
    if (image.size() < end)
        image.resize(end, '\0');
    image.replace(position - 1, bytes.size(), bytes);
}

void putWord(QByteArray &image, int position, qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    putBytes(image, position, QByteArray(bytes, 2));
}

void putLong(QByteArray &image, int position, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    putBytes(image, position, QByteArray(bytes, 4));
}

QByteArray fileImage(const QString &dateText, const Flags &saved, const Memories &data)
{
    QByteArray image(kFileSize, '\0');
    putBytes(image, kMarkerAt, kMarker);
    putBytes(image, kDateAt, paddedOrCut(dateText, kDateWidth));
    putLong(image, kLengthAt, kLengthValue);
    putBytes(image, kVersionAt, AppVersion.toLatin1());
    for (int k = 1; k <= 4; ++k)
        putWord(image, flagPosition(k), saved[size_t(k)]);
    for (int k = 1; k <= 4; ++k) {
        // A memory not in use is written as zeros, whatever its array still holds.
        const bool inUse = saved[size_t(k)] == -1;
        for (int r = 0; r < kRegisterCount; ++r)
            putWord(image, valuePosition(k, r), inUse ? data[size_t(k)][size_t(r)] : qint16(0));
    }
    // Comes after the values, so none of them can overwrite this flag.
    putWord(image, kMemory4FlagAt, saved[4]);
    return image;
}

namespace {

qint16 wordAt(const QByteArray &bytes, int position)
{
    return qFromLittleEndian<qint16>(bytes.constData() + position - 1);
}

bool registerValue(qint16 value)
{
    // -1 passes as well as 0 to 255; 256 is refused.
    return value >= -1 && value <= 255;
}

// The writer puts nothing else there; a memory neither in use nor empty
// would count as saved and yet be written back without its values.
bool flagsAreInUseOrEmpty(const Contents &contents)
{
    for (int k = 1; k <= 4; ++k) {
        const qint16 flag = contents.saved[size_t(k)];
        if (flag != -1 && flag != 0)
            return false;
    }
    return true;
}

bool memoriesInUseHoldRegisterValues(const Contents &contents)
{
    for (int k = 1; k <= 4; ++k) {
        // Values of an empty memory are not checked, as takeMemories does not copy them.
        if (contents.saved[size_t(k)] != -1)
            continue;
        for (qint16 value : contents.data[size_t(k)]) {
            if (!registerValue(value))
                return false;
        }
    }
    return true;
}

} // namespace

Contents readFile(const QByteArray &bytes)
{
    Contents contents;
    if (bytes.mid(kMarkerAt - 1, kMarker.size()) != kMarker) {
        contents.status = Contents::Status::WrongType;
        return contents;
    }
    // The size is tested first, so the reads below stay inside the bytes.
    if (bytes.size() < kFileSize
        || qFromLittleEndian<qint32>(bytes.constData() + kLengthAt - 1) != kLengthValue) {
        contents.status = Contents::Status::WrongLength;
        return contents;
    }
    for (int k = 1; k <= 4; ++k) {
        contents.saved[size_t(k)] = wordAt(bytes, flagReadPosition(k));
        for (int r = 0; r < kRegisterCount; ++r)
            contents.data[size_t(k)][size_t(r)] = wordAt(bytes, valuePosition(k, r));
    }
    if (!flagsAreInUseOrEmpty(contents))
        contents.status = Contents::Status::DamagedFlags;
    else if (!memoriesInUseHoldRegisterValues(contents))
        contents.status = Contents::Status::NotRegisterValues;
    else
        contents.status = Contents::Status::Loaded;
    return contents;
}

} // namespace ConfigFileFormat
