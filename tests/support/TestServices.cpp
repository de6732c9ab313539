/*
 * Reads the application log back from the test's folder, raw or split into lines.
 */
#include "TestServices.h"

#include <QFile>
#include <QTest>

QByteArray TestServices::logBytes() const
{
    QFile file(folder.filePath(QStringLiteral("Applog.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList TestServices::logLines() const
{
    const QByteArray bytes = logBytes();
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // A final CR LF leaves an empty last piece: "a\r\nb\r\n" gives a, b and "". An absent log thus
    // yields no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('\n')))
            QTest::qFail("log line with a bare line feed", __FILE__, __LINE__);
    }
    return lines;
}
