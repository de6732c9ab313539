#include "TestServices.h"

#include <QFile>
#include <QTest>

QByteArray TestServices::logBytes() const
{
    QFile file(folder.filePath(QStringLiteral("Applog.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // While the log is open its last page is padded with blanks; the text
    // ends at the last line end.
    QByteArray bytes = file.readAll();
    const qsizetype end = bytes.lastIndexOf("\r\n");
    const QByteArray tail = bytes.mid(end < 0 ? 0 : end + 2);
    if (tail.count(' ') == tail.size())
        bytes.truncate(bytes.size() - tail.size());
    return bytes;
}

QStringList TestServices::logLines() const
{
    const QByteArray bytes = logBytes();
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('\n')))
            QTest::qFail("log line with a bare line feed", __FILE__, __LINE__);
    }
    return lines;
}
