/*
 * Checks the application log by letting an EvmCore write it into a test folder and comparing the
 * file's lines or bytes. OpenAppLog starts the file with five header lines, WriteLog adds to it
 * and CloseAppLog releases it, so many tests skip the first five lines to reach their own. The
 * folder must be set before the log is opened. Tests that need a second process start the log
 * writer program on the same folder and judge it by its exit, its error output and the file it
 * leaves.
 */
#include "TestServices.h"
#include "core/Conversions.h"
#include "core/EvmCore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Begins with a blank because the path of the log file stands before it on the same line.
const QByteArray kHeldMessage = " is held by another copy of this program; this copy runs without "
                                "an application log.\n";

// Members are destroyed in reverse order, so the core goes first while the hooks and services it
// uses still exist. The hooks take ts.exit and therefore have to come after ts.
struct LogFixture {
    TestServices ts;
    RecordingHooks hooks{ts.exit}; // outlives the core
    EvmCore core{ts.services()};

    LogFixture()
    {
        core.ProgramFolder = ts.folder.path();
        core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
    }

    QString logPath() const { return ts.folder.filePath(QStringLiteral("Applog.txt")); }
};

// The log writer as another copy of the program in the same folder.
struct OtherCopy {
    QProcess process;

    // start() does not wait for the program, so a test must wait for its end or its output before
    // reading the log. A negative group count makes it log until it is killed.
    OtherCopy(const QString &folder, int groups)
    {
        process.start(QStringLiteral(APPLOG_WRITER), {folder, QString::number(groups)});
    }
    // A failed check returns from the test at once, so the endless writer has to be stopped here.
    // Waiting for its end also keeps it from writing into the folder while the fixture removes it.
    ~OtherCopy()
    {
        process.kill();
        process.waitForFinished();
    }
    // Call this once for each process: waitForFinished also returns false when the process has
    // already been seen to finish. The exit code counts only after a normal exit, hence the order
    // of the checks.
    bool ranToItsEnd()
    {
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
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
    void changedFromOutside_data();
    void changedFromOutside();
    void secondCopyInTheSameFolder();
    void killedWriterLeavesWholeLines();
};

void TestAppLog::header_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("line");
    // Most names end in a blank of their own: three blanks before the version.
    QTest::newRow("name ending in a blank") << "Windows XP " << "5.1 (Build 2600)"
                                            << "Operating system = Windows XP   5.1 (Build 2600)";
    // This name has no blank at its end, so only the two blanks that the header puts between name
    // and version are left.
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
    // The hooks must be in place before the log is opened, because the header with the system line
    // is written right then.
    f.core.setHooks(&f.hooks);
    const QString dateBefore = shortDateText(QDate::currentDate());
    f.core.OpenAppLog(QString());
    const QStringList lines = f.ts.logLines();
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("QMX8134xEVM Controller Log File"));
    QCOMPARE(lines.at(1), QStringLiteral("Ver. 1.1.0115"));
    QCOMPARE(lines.at(2), line);
    // Only the date and the blank after it are compared, as the time that follows changes from run
    // to run.
    QVERIFY2(lines.at(3).startsWith(dateBefore + QLatin1Char(' ')), qPrintable(lines.at(3)));
    QCOMPARE(lines.at(4), QString());
    QVERIFY(QFile::exists(f.ts.folder.filePath(QStringLiteral("Applog.txt"))));
}

// A line is written when its level is not above the debug level, and is indented by three blanks
// for each level above 1. Level 4 thus gets nine blanks and level 3 six; "   Reading" at level 3
// ends up with nine, six added and three of its own. An empty text still leaves a line holding its
// indentation.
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

// Line ends inside the text split it into lines of the log. The leading one gives an empty line
// first, so this single call adds three lines.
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
    const QByteArray header = f.ts.logBytes();
    f.core.WriteLog(QStringLiteral("Registry values loaded."), 3);

    // Read by another handle while the log is open: the line is there and
    // the file ends with it.
    QCOMPARE(f.ts.logBytes(), header + "      Registry values loaded.\r\n");
    // Closing must neither add nor cut off anything, so the bytes are the same before and after.
    f.core.CloseAppLog();
    QCOMPARE(f.ts.logBytes(), header + "      Registry values loaded.\r\n");
}

void TestAppLog::manyLines()
{
    // Past many pages of the file, and past a long line.
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = 3;
    // Longer than a memory page of 4096 bytes, so the line cannot fit into a single one.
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

// The log holds one byte for each character, as in Latin-1: the micro sign becomes B5h, and the
// euro sign, which Latin-1 lacks, becomes a question mark.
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

    // The first core has closed its log by now. If it still held the file, this one would run
    // without a log and the old text would remain.
    EvmCore second(f.ts.services());
    second.ProgramFolder = f.ts.folder.path();
    second.AppTitle = f.core.AppTitle;
    second.OpenAppLog(QString());
    QCOMPARE(f.ts.logLines().size(), 5);
    QVERIFY(!f.ts.logBytes().contains("first run"));
}

// A log that cannot be opened must not stop the program: no box appears, and later calls of
// WriteLog have no effect.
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

// An editor saving the file in place, or someone emptying it, while the
// program runs: the next line lands at the file's new end and the program
// goes on logging.
void TestAppLog::changedFromOutside_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("emptied") << QByteArray();
    QTest::newRow("saved shorter by an editor") << QByteArray("kept by the editor\r\n");
}

void TestAppLog::changedFromOutside()
{
    QFETCH(QByteArray, left);
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = 3;
    // These lines come to about 30 KB. A writer that kept its old position would leave a gap of
    // that size after the file is cut, and the comparison of bytes would show it.
    for (int i = 0; i < 2000; ++i) // past the first pages of the file
        f.core.WriteLog(QStringLiteral("before ") + QString::number(i), 2);

    QFile outside(f.logPath());
    QVERIFY(outside.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(outside.write(left), left.size());
    // Closing brings the outside text into the file before the program logs its next line.
    outside.close();

    f.core.WriteLog(QStringLiteral("next"), 1);
    f.core.WriteLog(QString(), 3);
    QCOMPARE(f.ts.logBytes(), left + "next\r\n      \r\n");
    f.core.WriteLog(QStringLiteral("and on"), 1);
    f.core.CloseAppLog();
    QCOMPARE(f.ts.logBytes(), left + "next\r\n      \r\nand on\r\n");
}

// A second copy started from the same folder leaves the running copy's log
// alone and runs without one; once the first copy has closed its log, the
// next copy gets the log as usual.
void TestAppLog::secondCopyInTheSameFolder()
{
    LogFixture f;
    f.core.OpenAppLog(QString());
    f.core.DebugLevel = 3;
    f.core.WriteLog(QStringLiteral("first copy"), 1);
    const QByteArray before = f.ts.logBytes();

    {
        OtherCopy second(f.ts.folder.path(), 3);
        QVERIFY(second.ranToItsEnd());
        const QByteArray errors = second.process.readAllStandardError();
        // The message must appear once with the path before it and once in all, although the
        // writer tries to log three groups.
        QCOMPARE(errors.count(QFile::encodeName(f.logPath()) + kHeldMessage), 1);
        QCOMPARE(errors.count(kHeldMessage), 1);
    }
    QCOMPARE(f.ts.logBytes(), before);
    f.core.WriteLog(QStringLiteral("first copy goes on"), 1);
    QCOMPARE(f.ts.logBytes(), before + "first copy goes on\r\n");

    // The writer can get the log only after this core has released it.
    f.core.CloseAppLog();
    OtherCopy third(f.ts.folder.path(), 3);
    QVERIFY(third.ranToItsEnd());
    QVERIFY(!third.process.readAllStandardError().contains(kHeldMessage));
    const QStringList lines = f.ts.logLines();
    // Five header lines and four for each of the three groups: the group line, the write, the
    // result and the empty line, 17 in all. The last is six blanks, an empty text at level 3.
    QCOMPARE(lines.size(), 5 + 3 * 4);
    QCOMPARE(lines.at(0), QStringLiteral("QMX8134xEVM Controller Log File"));
    QCOMPARE(lines.at(5), QStringLiteral("   group 0"));
    QCOMPARE(lines.last(), QStringLiteral("      "));
}

// A writer killed at any moment leaves whole lines behind: no blanks, no
// part of a line, and the result of a bit-field write never without the
// empty line that goes with it.
void TestAppLog::killedWriterLeavesWholeLines()
{
    LogFixture f;
    OtherCopy writer(f.ts.folder.path(), -1);
    // The writer prints only after its first group, so from here on the log is known to be open
    // and in use.
    QVERIFY(writer.process.waitForReadyRead(20000));
    // Lets the log grow past 256 KB, so the kill comes in the middle of steady writing and not
    // during the start.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(f.logPath()).size() > 256 * 1024, 20000);
    writer.process.kill(); // SIGKILL
    QVERIFY(writer.process.waitForFinished(20000));
    // Shows that the kill ended the writer and that it had not stopped by itself.
    QCOMPARE(writer.process.exitStatus(), QProcess::CrashExit);

    const QByteArray bytes = f.ts.logBytes();
    QVERIFY(bytes.endsWith("\r\n"));
    const QStringList lines = f.ts.logLines().mid(5);
    QVERIFY(lines.size() > 1000);
    // The anchors make each pattern cover the whole line, so a line cut short or filled with
    // blanks fails. The captured value links a result to its write.
    const QRegularExpression write(QStringLiteral("^         Writing EVM Reg 6 = (\\d+)$"));
    const QRegularExpression result(QStringLiteral("^      Register  6 updated to  (\\d+)$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        switch (i % 4) {
        case 0:
            QCOMPARE(line, QStringLiteral("   group ") + QString::number(i / 4));
            break;
        case 1:
            QVERIFY2(write.match(line).hasMatch(), qPrintable(line));
            break;
        case 2:
            // The write line before it has already matched, so its value is not empty; a result
            // line that does not match gives an empty capture and fails here.
            QCOMPARE(result.match(line).captured(1), write.match(lines.at(i - 1)).captured(1));
            break;
        default:
            QCOMPARE(line, QStringLiteral("      "));
        }
    }
    // The kill may fall after a group line or a write, remainder 1 or 2, or after a full group,
    // remainder 0. Remainder 3 would mean the result was written without its empty line, so 4002
    // lines pass and 4003 do not.
    QVERIFY2(lines.size() % 4 != 3, "a result line without its empty line");
}

QTEST_MAIN(TestAppLog)
#include "tst_applog.moc"
