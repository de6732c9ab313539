/*
 * Gathers text, numbers and line ends in one growing byte buffer, where the constructor and next()
 * put the indentation. end() hands out a view into that same buffer, so the view holds only while
 * the object lives unchanged.
 */
#include "core/LogLine.h"

#include <charconv>
#include <cstring>

LogLine::LogLine(qint16 Level) : level_(Level)
{
    indent();
}

void LogLine::indent()
{
    // Level 3 gives 3 * 2 = 6 blanks; level 1 and below, negative levels included, give none.
    if (level_ <= 1)
        return;
    const qsizetype blanks = 3 * qsizetype(level_ - 1);
    const qsizetype at = buf_.size();
    buf_.resize(at + blanks);
    std::memset(buf_.data() + at, ' ', size_t(blanks));
}

LogLine &LogLine::put(const QString &text)
{
    const qsizetype at = buf_.size();
    buf_.resize(at + text.size());
    char *out = buf_.data() + at;
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        out[i] = c < 256 ? char(c) : '?';
    }
    return *this;
}

LogLine &LogLine::plain(qint64 n)
{
    // The longest qint64 has 20 characters with its sign, so to_chars() always has room.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, n);
    buf_.append(digits, qsizetype(result.ptr - digits));
    return *this;
}

LogLine &LogLine::sign(qint64 n)
{
    if (n >= 0)
        buf_.append(' ');
    return plain(n);
}

LogLine &LogLine::next()
{
    put("\r\n");
    indent();
    return *this;
}

QByteArrayView LogLine::end()
{
    if (!ended_) {
        put("\r\n");
        ended_ = true;
    }
    return QByteArrayView(buf_.constData(), buf_.size());
}
