#include "TestServices.h"
#include "core/Conversions.h"
#include "core/EvmCore.h"

#include <QDate>
#include <QFile>
#include <QTest>

namespace {

struct LogFixture {
    TestServices ts;
    RecordingHooks hooks{ts.exit}; // outlives the core
    EvmCore core{ts.services()};

    LogFixture()
    {
        core.ProgramFolder = ts.folder.path();
        core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
    }
};

} // namespace

class TestAppLog : public QObject {
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void levelsAndIndentation_data();
    void levelsAndIndentation();
    void embeddedLineEnds();
    void eachLineIsInTheFileAtOnce();
    void manyLines();
    void singleByteText();
    void secondStartOverwrites();
    void unwritableFolder();
};

void TestAppLog::header_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("line");
    // Most names end in a blank of their own: three blanks before the version.
    QTest::newRow("name ending in a blank") << "Windows XP " << "5.1 (Build 2600)"
                                            << "Operating system = Windows XP   5.1 (Build 2600)";
    QTest::newRow("Windows Unknown Version")
        << "Windows Unknown Version" << "0.0 (Build 0)"
        << "Operating system = Windows Unknown Version  0.0 (Build 0)";
}

void TestAppLog::header()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, line);
    LogFixture f;
    // The host information comes from the windows above the core.
    f.hooks.os = {name, version};
    f.core.setHooks(&f.hooks);
    const QString dateBefore = shortDateText(QDate::currentDate());
    f.core.OpenAppLog(QString());
    const QStringList lines = f.ts.logLines();
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("QMX8134xEVM Controller Log File"));
    QCOMPARE(lines.at(1), QStringLiteral("Ver. 1.1.0115"));
    QCOMPARE(lines.at(2), line);
    QVERIFY2(lines.at(3).startsWith(dateBefore + QLatin1Char(' ')), qPrintable(lines.at(3)));
    QCOMPARE(lines.at(4), QString());
    QVERIFY(QFile::exists(f.ts.folder.filePath(QStringLiteral("Applog.txt"))));
}

void TestAppLog::levelsAndIndentation_data()
{
    QTest::addColumn<int>("debugLevel");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("level 0 at debug level 0") << 0 << 0 << "x" << QStringList{"x"};
    QTest::newRow("level 1 has no indentation") << 3 << 1 << "x" << QStringList{"x"};
    QTest::newRow("level 2") << 3 << 2 << "x" << QStringList{"   x"};
    QTest::newRow("empty at level 3") << 3 << 3 << "" << QStringList{"      "};
    QTest::newRow("empty at level 3, debug level 2") << 2 << 3 << "" << QStringList{};
    QTest::newRow("level 4 at default level") << 3 << 4 << "x" << QStringList{};
    QTest::newRow("level 4 at level 4") << 4 << 4 << "x" << QStringList{"         x"};
    QTest::newRow("own blanks kept") << 3 << 3 << "   Reading" << QStringList{"         Reading"};
    QTest::newRow("negative debug level drops level 0") << -1 << 0 << "x" << QStringList{};
}

void TestAppLog::levelsAndIndentation()
{
    QFETCH(int, debugLevel);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QStringList, written);
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = qint16(debugLevel);
    f.core.WriteLog(text, qint16(level));
    QCOMPARE(f.ts.logLines().mid(5), written);
}

void TestAppLog::embeddedLineEnds()
{
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.WriteLog(QStringLiteral("\r\n*** End ***\r\n10:06:33"), 0);
    QCOMPARE(f.ts.logLines().mid(5), (QStringList{QString(), QStringLiteral("*** End ***"),
                                                  QStringLiteral("10:06:33")}));
}

void TestAppLog::eachLineIsInTheFileAtOnce()
{
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = 3;
    f.core.WriteLog(QStringLiteral("Registry values loaded."), 3);

    // Read by another handle while the log is open: plain text, the line
    // already there, nothing but blanks after the last line end.
    QFile file(f.ts.folder.filePath(QStringLiteral("Applog.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\0'));
    QVERIFY(bytes.contains("\r\n      Registry values loaded.\r\n"));
    const QByteArray tail = bytes.mid(bytes.lastIndexOf("\r\n") + 2);
    QCOMPARE(tail.count(' '), tail.size());

    // Closed, the file ends exactly with the last line.
    f.core.CloseAppLog();
    QFile closed(f.ts.folder.filePath(QStringLiteral("Applog.txt")));
    QVERIFY(closed.open(QIODevice::ReadOnly));
    QVERIFY(closed.readAll().endsWith("Registry values loaded.\r\n"));
}

void TestAppLog::manyLines()
{
    // Past many pages of the file, and past a long line.
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = 3;
    const QString longLine(5000, QLatin1Char('L'));
    for (int i = 0; i < 20000; ++i)
        f.core.WriteLog(QStringLiteral("line ") + QString::number(i), 2);
    f.core.WriteLog(longLine, 1);
    f.core.CloseAppLog();
    const QStringList lines = f.ts.logLines();
    QCOMPARE(lines.size(), 5 + 20001);
    QCOMPARE(lines.at(5), QStringLiteral("   line 0"));
    QCOMPARE(lines.at(5 + 19999), QStringLiteral("   line 19999"));
    QCOMPARE(lines.last(), longLine);
}

void TestAppLog::singleByteText()
{
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.WriteLog(QStringLiteral("1,30 V \u00b5s \u20ac"), 0);
    f.core.CloseAppLog();
    const QByteArray bytes = f.ts.logBytes();
    QVERIFY(bytes.endsWith("1,30 V \xb5s ?\r\n"));
}

void TestAppLog::secondStartOverwrites()
{
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = 3;
    f.core.WriteLog(QStringLiteral("first run"), 1);
    f.core.CloseAppLog();

    EvmCore second(f.ts.services());
    second.ProgramFolder = f.ts.folder.path();
    second.AppTitle = f.core.AppTitle;
    second.OpenAppLog(QString());
    QCOMPARE(f.ts.logLines().size(), 5);
    QVERIFY(!f.ts.logBytes().contains("first run"));
}

void TestAppLog::unwritableFolder()
{
    LogFixture f;
    f.core.ProgramFolder = f.ts.folder.filePath(QStringLiteral("no/such/folder"));
    f.core.OpenAppLog(QString()); // no box: the script holds none
    f.core.DebugLevel = 3;
    f.core.WriteLog(QStringLiteral("lost"), 1);
    QVERIFY(!f.core.appLogOpen());
    QVERIFY(f.ts.boxes.shown.isEmpty());
}

QTEST_MAIN(TestAppLog)
#include "tst_applog.moc"
