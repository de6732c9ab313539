#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

// Application-log text built straight into single-byte characters. The
// register traffic logs a line or more per access, and building those lines
// as QStrings cost more than writing them to the file. Starts with the
// indentation of its level (three blanks for each level above 1); end()
// closes the last line with CR LF and gives the whole text.
class LogLine {
public:
    explicit LogLine(qint16 Level);

    qint16 level() const { return level_; }

    // A string literal.
    template <qsizetype N> LogLine &put(const char (&text)[N])
    {
        buf_.append(text, N - 1);
        return *this;
    }
    // Characters beyond Latin-1 become "?".
    LogLine &put(const QString &text);
    // A number without a leading blank: "5", "-1".
    LogLine &plain(qint64 n);
    // A number with a blank in the place of the sign when it is not
    // negative: " 5", "-1".
    LogLine &sign(qint64 n);
    // Ends this line and starts another at the same level, so that both
    // reach the file in one write.
    LogLine &next();

    // The whole text, its last line ended with CR LF; nothing may be added
    // after it.
    QByteArrayView end();

private:
    void indent();

    qint16 level_;
    bool ended_ = false;
    QVarLengthArray<char, 256> buf_;
};
