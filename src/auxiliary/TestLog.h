#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The test log "TestLog.txt": single-byte text, CR LF line ends, each line
// in the file as soon as it is written.
class TestLog {
public:
    enum class Mode { Replace, Append };

    // False when the file cannot be opened; the log then stays closed and
    // takes no lines.
    bool open(const QString &path, Mode mode);
    void writeLine(const QString &text);
    void close();
    bool isOpen() const { return file_.isOpen(); }

    // The header each opening of the test window writes.
    static QStringList header(const QString &appTitle, const QString &date, const QString &time);

    // What Reset writes for a failed or finished EVM at this step, before
    // the time; empty where the step gives no line.
    static QString resultText(qint16 step);

private:
    QFile file_;
};
