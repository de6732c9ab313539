// The test mode: the password dialog, the test window and its test log.
#include "AuxApp.h"

#include "auxiliary/TestLog.h"
#include "auxiliary/TestModePassword.h"
#include "auxiliary/frmPassword.h"
#include "auxiliary/frmTest.h"
#include "core/Conversions.h"
#include "panel/frmDisplay.h"
#include "platform/controls/CommandButton3D.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives the test mode from menu to exit: the menu opens the password dialog, an accepted entry
// hides it and opens the test window, and that window stops the display's polling and starts
// TestLog.txt. Leaving the window or ending the program turns polling back on. The count of OK
// presses belongs to the dialog and outlives the test window, so the order of presses within a
// test decides which message or refusal comes next. Boxes are scripted before the click that
// raises them, and the log is read back from disk.
const QString kValid = QStringLiteral("Q1234567");
// Only the first letter is wrong; length and number would pass, so a refusal is due to the letter
// alone.
const QString kInvalid = QStringLiteral("X1234567");
// This and the next two texts answer a refused entry at the first, second and third press of OK,
// in that order.
const QString kTryAgain = QStringLiteral("Sorry - Invalid password, try again.");
const QString kOneMore = QStringLiteral("Sorry - Invalid password, you only have one more chance.");
const QString kBye = QStringLiteral("Sorry - Invalid password, bye.");
const QString kExists = QStringLiteral(
    "File already exists. Do you want to overwrite it(Click 'NO' to append)?");
const QString kResetQuestion = QStringLiteral(
    "Did EVM fail test? Click 'Yes' if failed or 'No' for manual reset or completed.");
const QString kNextEvm = QStringLiteral(
    "Click OK when the next EVM is installed and you are ready to begin testing.");

// A started program with its test-mode menu used once.
struct TestMode : AuxApp {
    // The AuxApp base is built first, so the program is already running when the menu is used and
    // each test begins with the password dialog open.
    TestMode() { app->mdiMain->mnuAnalysisTest->trigger(); }

    frmPassword &password() { return *app->frmPassword; }
    // Replaces whatever the field holds and clicks OK. The click is delivered at once, with any
    // scripted boxes answered inside it, so the outcome can be checked as soon as this returns.
    void enter(const QString &entry)
    {
        password().txtPassword->setText(entry);
        QTest::mouseClick(password().cmdOK, Qt::LeftButton);
    }
    // Polling is the display window's timer; the tests read it there rather than through the test
    // window, which may be gone.
    bool pollingOn() const { return app->frmDisplay->Timer1->isActive(); }
    QString logPath() const { return app->core.programFile(QStringLiteral("TestLog.txt")); }
    // Reads the bytes as they are on disk, with line ends unconverted. A missing file gives the
    // same empty result as an empty one, so a test that cares about the difference has to ask for
    // the file itself.
    QByteArray logBytes() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The log's lines (CR LF split); the file ends with a line end.
    QStringList logLines() const
    {
        const QByteArray bytes = logBytes();
        // A log cut off in the middle of a line returns this one text, which matches no expected
        // list and shows the reason in the failure message.
        if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
            return {QStringLiteral("<no line end at the end>")};
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        // Splitting leaves an empty piece after the final line end. "a\r\n\r\n" gives "a", "", ""
        // and becomes "a", ""; an empty file becomes an empty list.
        lines.removeLast();
        return lines;
    }
    // The window is destroyed by this, so references to it taken earlier must not be used
    // afterwards.
    void exitTestWindow() { QTest::mouseClick(app->frmTest->cmdExit, Qt::LeftButton); }
};

// Used to lay down an older log after the program has started but before the password is accepted,
// since that is when the log is opened.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The header with its date and time line replaced by a mark.
QStringList headerShape(QStringList lines)
{
    // The date in the program's own short form and a blank; the time after it cannot be predicted,
    // so the whole line is swapped for the mark.
    const QString datePrefix = QStringLiteral("|  ") + shortDateText(QDate::currentDate())
                               + QLatin1Char(' ');
    for (QString &line : lines) {
        // The size test demands something after the date. A line with the date alone stays as it
        // is and fails the comparison.
        if (line.startsWith(datePrefix) && line.size() > datePrefix.size())
            line = QStringLiteral("<date time>");
    }
    return lines;
}

// The header as headerShape() returns it, eight lines with the blank ones. Other tests skip
// kHeader.size() lines to reach the entries, so this list has to match the header line for line.
const QStringList kHeader = {
    QString(),
    QString(),
    QString(59, QLatin1Char('=')),
    QStringLiteral("|  QMX8134xEVM Controller Test Log File"),
    QStringLiteral("|  Ver. 1.1.0115"),
    QStringLiteral("<date time>"),
    QString(59, QLatin1Char('=')),
    QString(),
};

} // namespace

// Every test that opens a window builds its own TestMode, which gives it a fresh program folder
// and an OK count of zero. The number and acceptance tests need no program and call the functions
// directly.
class tst_testmode : public QObject {
    Q_OBJECT
private slots:
    void lenientNumber_data();
    void lenientNumber();
    void acceptance_data();
    void acceptance();
    void acceptanceFromSettings();
    void acceptedOnFirstPress();
    void threeRefusalsThenOkIsDead();
    void acceptedOnSecondPressAndCountGoesOn();
    void cancelHidesAndKeepsTheCount();
    void newLogGetsTheHeader();
    void existingLogReplacedOrAppended_data();
    void existingLogReplacedOrAppended();
    void unopenableLogIsReported();
    void resultTexts_data();
    void resultTexts();
    void reset_data();
    void reset();
    void leavingRestartsPolling_data();
    void leavingRestartsPolling();
    void leavingWithoutEvmKeepsPollingOff();
    void endProgramRestartsPolling();
};

// Numbers are read leniently: blanks are skipped wherever they stand, reading stops at the first
// character that does not fit, and a text without a number gives 0 instead of an error.
void tst_testmode::lenientNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("digits") << QStringLiteral("0817364") << 817364.0;
    QTest::newRow("blanks skipped") << QStringLiteral(" 12 34 ") << 1234.0;
    QTest::newRow("stops at a letter") << QStringLiteral("12a45") << 12.0;
    QTest::newRow("no number") << QStringLiteral("abc123") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("sign") << QStringLiteral("-120") << -120.0;
    QTest::newRow("plus") << QStringLiteral("+15") << 15.0;
    QTest::newRow("fraction") << QStringLiteral("1.5x") << 1.5;
    // The second point ends the number, so 1.2 remains.
    QTest::newRow("second point stops") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("exponent") << QStringLiteral("15E4") << 150000.0;
    // An E without digits after it is dropped, and the 15 in front of it still counts.
    QTest::newRow("exponent without digits") << QStringLiteral("15E") << 15.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
}

void tst_testmode::lenientNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(TestModePassword::lenientNumber(text), number);
}

// An entry passes with exactly eight characters, Q or V in front in either case, and a rest whose
// number lies strictly between 13579 and 2468642 and is not one of two excluded samples. Each
// refused row breaks one of these rules.
void tst_testmode::acceptance_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("first letter") << QStringLiteral("Q1234567") << true;
    QTest::newRow("first letter, lower case") << QStringLiteral("q1234567") << true;
    QTest::newRow("second letter") << QStringLiteral("V1234567") << true;
    QTest::newRow("second letter, lower case") << QStringLiteral("v1234567") << true;
    QTest::newRow("other letter") << QStringLiteral("X1234567") << false;
    QTest::newRow("digit first") << QStringLiteral("11234567") << false;
    QTest::newRow("7 characters") << QStringLiteral("Q123456") << false;
    QTest::newRow("9 characters") << QStringLiteral("Q12345678") << false;
    QTest::newRow("empty") << QString() << false;
    // Both bounds are themselves refused: 0013579 fails and 0013580 passes, 2468642 fails and
    // 2468641 passes.
    QTest::newRow("lower bound") << QStringLiteral("Q0013579") << false;
    QTest::newRow("above lower bound") << QStringLiteral("Q0013580") << true;
    QTest::newRow("upper bound") << QStringLiteral("Q2468642") << false;
    QTest::newRow("below upper bound") << QStringLiteral("Q2468641") << true;
    QTest::newRow("first sample") << QStringLiteral("Q0817364") << false;
    // Given with a small v, so the exclusion covers the characters after the letter and holds for
    // either letter.
    QTest::newRow("second sample") << QStringLiteral("v0592718") << false;
    // The blank is skipped, so the number is 81764: within the bounds and no longer equal to the
    // sample.
    QTest::newRow("sample with a blank") << QStringLiteral("Q0817 64") << true;
    QTest::newRow("blank in the number") << QStringLiteral("Q 123456") << true;
    // Reading stops at the A, and 12345 is below the lower bound. In the next row 123456 comes
    // before the letter and is enough.
    QTest::newRow("letter cuts the number short") << QStringLiteral("Q12345A7") << false;
    QTest::newRow("letter after enough digits") << QStringLiteral("Q123456A") << true;
    QTest::newRow("no digits") << QStringLiteral("QABCDEFG") << false;
    // The sign is read as part of the number, and -123456 lies below the lower bound.
    QTest::newRow("negative") << QStringLiteral("Q-123456") << false;
}

void tst_testmode::acceptance()
{
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QCOMPARE(TestModePassword::accepted(entry, TestModePassword::Rules{}), accepted);
}

void tst_testmode::acceptanceFromSettings()
{
    MapSettings settings;
    // With no settings at all the built-in letters apply.
    QCOMPARE(TestModePassword::rulesFrom(settings).firstLetters, QStringLiteral("QV"));

    settings.values[QStringLiteral("TestMode/FirstLetters")] = QStringLiteral("AB");
    // One bound is given as a number and the other as text; both forms have to work.
    settings.values[QStringLiteral("TestMode/LowerBound")] = 100;
    settings.values[QStringLiteral("TestMode/UpperBound")] = QStringLiteral("200");
    settings.values[QStringLiteral("TestMode/ExcludedSample1")] = QStringLiteral("0000150");
    settings.values[QStringLiteral("TestMode/ExcludedSample2")] = QStringLiteral("0000151");
    // Read once into a value of its own, so the checks below all use the rules as they stood here.
    const TestModePassword::Rules rules = TestModePassword::rulesFrom(settings);
    // 152 lies between 100 and 200 and is not excluded. The small b also shows that configured
    // letters ignore case.
    QVERIFY(TestModePassword::accepted(QStringLiteral("b0000152"), rules));
    QVERIFY(!TestModePassword::accepted(QStringLiteral("A0000150"), rules));
    QVERIFY(!TestModePassword::accepted(QStringLiteral("A0000151"), rules));
    QVERIFY(!TestModePassword::accepted(QStringLiteral("A0000200"), rules));
    // Passes under the defaults but not here: Q is no longer a listed letter and 1234567 is above
    // 200.
    QVERIFY(!TestModePassword::accepted(kValid, rules));

    // A bound that is not a number keeps its default.
    settings.values[QStringLiteral("TestMode/LowerBound")] = QStringLiteral("low");
    QCOMPARE(TestModePassword::rulesFrom(settings).lowerBound, 13579.0);
}

void tst_testmode::acceptedOnFirstPress()
{
    TestMode t;
    // The open password dialog alone does not stop polling; only an accepted entry does.
    QVERIFY(t.pollingOn());
    t.enter(kValid);

    QVERIFY(t.ts.boxes.shown.isEmpty());
    QVERIFY(!t.password().isVisible());
    // The field is emptied, while the accepted text is kept in AcceptedEntry.
    QVERIFY(t.password().txtPassword->text().isEmpty());
    QCOMPARE(t.password().AcceptedEntry, kValid);
    // An accepted press counts like a refused one, which acceptedOnSecondPressAndCountGoesOn
    // builds on.
    QCOMPARE(t.password().OkPressCount, qint16(1));
    QVERIFY(t.app->frmTest);
    QVERIFY(t.app->frmTest->isVisible());
    QCOMPARE(t.app->frmTest->windowTitle(), QStringLiteral("KWDB517 Test Procedure"));
    QCOMPARE(t.app->frmTest->TestStep, qint16(0));
    QVERIFY(!t.pollingOn());
}

// The three entries fail for different reasons: wrong letter, excluded sample, and seven
// characters instead of eight. The messages depend only on the press count, not on the reason.
void tst_testmode::threeRefusalsThenOkIsDead()
{
    TestMode t;
    t.ts.boxes.expect(kTryAgain);
    t.ts.boxes.expect(kOneMore);
    t.ts.boxes.expect(kBye);
    t.enter(kInvalid);
    QVERIFY(t.password().isVisible());
    QVERIFY(t.password().txtPassword->text().isEmpty());
    t.enter(QStringLiteral("Q0817364"));
    QVERIFY(t.password().isVisible());
    t.enter(QStringLiteral("Q123456"));
    QVERIFY(t.ts.boxes.allShown());
    // The third refusal also closes the dialog; after the first two it stayed open with an empty
    // field for another try.
    QVERIFY(!t.password().isVisible());
    QVERIFY(t.password().AcceptedEntry.isEmpty());

    // The dialog still opens, but OK does nothing more, even for a good entry.
    t.app->mdiMain->mnuAnalysisTest->trigger();
    QVERIFY(t.password().isVisible());
    // Any earlier press empties the field or closes the dialog. Here the entry stays in place and
    // the dialog stays open, so OK did nothing.
    for (int press = 4; press <= 6; ++press) {
        t.enter(kValid);
        QCOMPARE(t.password().txtPassword->text(), kValid);
        QVERIFY(t.password().isVisible());
    }
    // Still the three refusals: the dead presses must not raise a box.
    QCOMPARE(t.ts.boxes.shown.size(), 3);
    QVERIFY(!t.app->frmTest);
    QVERIFY(t.pollingOn());
}

// Accepted presses use up the same three tries: refused, accepted and accepted again, and the
// fourth press is dead although its entry is good.
void tst_testmode::acceptedOnSecondPressAndCountGoesOn()
{
    TestMode t;
    t.ts.boxes.expect(kTryAgain);
    t.enter(kInvalid);
    t.enter(kValid);
    QVERIFY(t.ts.boxes.allShown());
    QCOMPARE(t.ts.boxes.shown.size(), 1);
    QVERIFY(t.app->frmTest && t.app->frmTest->isVisible());
    t.exitTestWindow();
    // The program's pointer is already empty here, which lets the next accepted press build a new
    // window.
    QVERIFY(!t.app->frmTest);

    // Third press: the window comes back, asking about the log it left.
    t.ts.boxes.expect(kExists, MsgAnswer::No, MsgButtons::YesNo, kDefaultBoxTitle,
                      MsgIcon::Exclamation);
    t.app->mdiMain->mnuAnalysisTest->trigger();
    // A different good entry: V is allowed and 2000000 is below the upper bound of 2468642.
    t.enter(QStringLiteral("V2000000"));
    QVERIFY(t.ts.boxes.allShown());
    QVERIFY(t.app->frmTest && t.app->frmTest->isVisible());
    t.exitTestWindow();

    t.app->mdiMain->mnuAnalysisTest->trigger();
    t.enter(kValid);
    QVERIFY(!t.app->frmTest);
    QVERIFY(t.password().isVisible());
    // One refusal and one question about the log; the dead fourth press added nothing.
    QCOMPARE(t.ts.boxes.shown.size(), 2);
}

// The second refusal has to bring the "one more chance" text. If cancelling reset the count, the
// first text would appear again.
void tst_testmode::cancelHidesAndKeepsTheCount()
{
    TestMode t;
    t.ts.boxes.expect(kTryAgain);
    t.ts.boxes.expect(kOneMore);
    t.enter(kInvalid);
    QTest::mouseClick(t.password().cmdCancel, Qt::LeftButton);
    QVERIFY(!t.password().isVisible());
    QCOMPARE(t.password().OkPressCount, qint16(1));

    t.app->mdiMain->mnuAnalysisTest->trigger();
    t.enter(kInvalid);
    QVERIFY(t.ts.boxes.allShown());
}

void tst_testmode::newLogGetsTheHeader()
{
    TestMode t;
    // Opening the password dialog must not create the log. It also means that no overwrite
    // question is expected in this test.
    QVERIFY(!QFile::exists(t.logPath()));
    t.enter(kValid);

    QCOMPARE(headerShape(t.logLines()), kHeader);
    QVERIFY(!t.logBytes().contains("\n\n")); // every line end is CR LF
}

void tst_testmode::existingLogReplacedOrAppended_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("oldKept");
    QTest::newRow("Yes replaces") << int(MsgAnswer::Yes) << false;
    QTest::newRow("No appends") << int(MsgAnswer::No) << true;
}

// The old content is itself two log lines, so after No the expected file is those two followed by
// a complete new header. After Yes only the header is left.
void tst_testmode::existingLogReplacedOrAppended()
{
    QFETCH(int, answer);
    QFETCH(bool, oldKept);
    TestMode t;
    writeFile(t.logPath(), "EVM test reset. \r\n\r\n");
    t.ts.boxes.expect(kExists, MsgAnswer(answer), MsgButtons::YesNo, kDefaultBoxTitle,
                      MsgIcon::Exclamation);

    t.enter(kValid);

    QVERIFY(t.ts.boxes.allShown());
    QStringList expected = kHeader;
    if (oldKept)
        expected = QStringList{QStringLiteral("EVM test reset. "), QString()} + kHeader;
    QCOMPARE(headerShape(t.logLines()), expected);
}

void tst_testmode::unopenableLogIsReported()
{
    TestMode t;
    // A folder in the log's place: the file cannot be opened.
    QVERIFY(QDir(t.ts.folder.path()).mkdir(QStringLiteral("TestLog.txt")));
    // The folder counts as an existing file, so the overwrite question comes first and the failure
    // is reported only after its answer.
    t.ts.boxes.expect(kExists, MsgAnswer::Yes, MsgButtons::YesNo, kDefaultBoxTitle,
                      MsgIcon::Exclamation);
    t.ts.boxes.expect(QStringLiteral("Could not open the test log ") + t.logPath()
                          + QStringLiteral(".\rTest results will not be recorded."),
                      MsgAnswer::OK, MsgButtons::OK, kDefaultBoxTitle, MsgIcon::Exclamation);
    t.enter(kValid);
    QVERIFY(t.ts.boxes.allShown());

    // The window works on without a log.
    QVERIFY(t.app->frmTest && t.app->frmTest->isVisible());
    t.ts.boxes.expect(kResetQuestion, MsgAnswer::No, MsgButtons::YesNo,
                      QStringLiteral("Test Reset"));
    // Reset has to run to its end without a log: both of its boxes still appear although nothing
    // can be recorded.
    t.ts.boxes.expect(kNextEvm);
    t.app->frmTest->cmdReset->press();
    QVERIFY(t.ts.boxes.allShown());
}

// A step of zero or less has no result text, steps in the failing range name their section, and 17
// or more means that all tests were passed. Step 14 shares the text of step 13.
void tst_testmode::resultTexts_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << -1 << QString();
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("1") << 1
                       << QStringLiteral(
                              "EVM test completed, status = FAIL (Section 7.2.1), Output Ripple. ");
    QTest::newRow("9")
        << 9
        << QStringLiteral("EVM test completed, status = FAIL (Section 7.7.1), /Hot_Rst Function. ");
    QTest::newRow("13")
        << 13
        << QStringLiteral("EVM test completed, status = FAIL (Section 7.9.2), GPIO Function. ");
    QTest::newRow("14 repeats 13")
        << 14
        << QStringLiteral("EVM test completed, status = FAIL (Section 7.9.2), GPIO Function. ");
    QTest::newRow("16")
        << 16
        << QStringLiteral("EVM test completed, status = FAIL (Section 7.10.2), VIB Function. ");
    QTest::newRow("17") << 17 << QStringLiteral("EVM test completed, status = PASS. ");
    QTest::newRow("far past") << 300 << QStringLiteral("EVM test completed, status = PASS. ");
}

void tst_testmode::resultTexts()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    QCOMPARE(TestLog::resultText(qint16(step)), text);
}

// No writes the reset line whatever the step. Yes writes the result for the current step, so the
// step alone decides between a failure text, PASS and nothing.
void tst_testmode::reset_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("line"); // "" for none; a result line is followed by the time
    QTest::newRow("No: manual reset")
        << 0 << int(MsgAnswer::No) << QStringLiteral("EVM test reset. ");
    QTest::newRow("No at a failing step")
        << 5 << int(MsgAnswer::No) << QStringLiteral("EVM test reset. ");
    // Step 0 has no result text, so only the blank line that closes an entry is expected.
    QTest::newRow("Yes at step 0") << 0 << int(MsgAnswer::Yes) << QString();
    QTest::newRow("Yes at step 5")
        << 5 << int(MsgAnswer::Yes)
        << QStringLiteral("EVM test completed, status = FAIL (Section 7.4.2), Reset Function. ");
    QTest::newRow("Yes past the last step")
        << 17 << int(MsgAnswer::Yes) << QStringLiteral("EVM test completed, status = PASS. ");
}

void tst_testmode::reset()
{
    QFETCH(int, step);
    QFETCH(int, answer);
    QFETCH(QString, line);
    TestMode t;
    t.enter(kValid);
    frmTest &test = *t.app->frmTest;
    test.TestStep = qint16(step);
    // The question comes before the request for the next EVM, and both appear in every row.
    t.ts.boxes.expect(kResetQuestion, MsgAnswer(answer), MsgButtons::YesNo,
                      QStringLiteral("Test Reset"));
    t.ts.boxes.expect(kNextEvm);

    QTest::mouseClick(test.cmdReset, Qt::LeftButton);

    QVERIFY(t.ts.boxes.allShown());
    // The next EVM starts from the beginning, whatever the answer was.
    QCOMPARE(test.TestStep, qint16(0));
    const QStringList written = t.logLines().mid(kHeader.size());
    if (line.isEmpty()) {
        // Even without a result the closing blank line is written.
        QCOMPARE(written, QStringList{QString()});
    } else if (answer == int(MsgAnswer::No)) {
        QCOMPARE(written, (QStringList{line, QString()}));
    } else {
        QCOMPARE(written.size(), 2);
        // The time follows the text and cannot be predicted, so the line has to start with the
        // text and be longer than it. The line itself is shown on failure.
        QVERIFY2(written[0].startsWith(line) && written[0].size() > line.size(),
                 qPrintable(written[0]));
        QCOMPARE(written[1], QString());
    }
}

void tst_testmode::leavingRestartsPolling_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit") << QStringLiteral("exit");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

// All three ways out have to do the same clean-up, including the close box and Escape, which do
// not go through the Exit button.
void tst_testmode::leavingRestartsPolling()
{
    QFETCH(QString, how);
    TestMode t;
    t.enter(kValid);
    QVERIFY(!t.pollingOn());
    // Becomes null by itself when the window is destroyed, so the end of the window can be seen
    // without touching freed memory.
    QPointer<frmTest> window = t.app->frmTest.get();

    if (how == QLatin1String("exit"))
        t.exitTestWindow();
    else if (how == QLatin1String("close"))
        window->close();
    else
        QTest::keyClick(window, Qt::Key_Escape);

    QVERIFY(t.pollingOn());
    QVERIFY(!t.app->frmTest);
    // The program lets go of the window at once but its deletion is only posted. The test runs
    // outside the event loop, so it has to deliver that event itself before the pointer can be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

// Polling comes back only while an EVM is in use. Here it is given up with the window open, so
// leaving must not start the timer.
void tst_testmode::leavingWithoutEvmKeepsPollingOff()
{
    TestMode t;
    t.enter(kValid);
    // Communications given up while the window was open.
    t.app->core.NoEVM = true;
    t.exitTestWindow();
    QVERIFY(!t.pollingOn());
    QVERIFY(!t.app->frmTest);
}

void tst_testmode::endProgramRestartsPolling()
{
    TestMode t;
    t.enter(kValid);
    t.ts.boxes.expect(kResetQuestion, MsgAnswer::No, MsgButtons::YesNo,
                      QStringLiteral("Test Reset"));
    t.ts.boxes.expect(kNextEvm);
    t.app->frmTest->cmdReset->press();
    // A reset stays within the test mode and must not switch polling on; that is left to the end
    // of the program below.
    QVERIFY(!t.pollingOn());

    // In the tests the program's end arrives as an exception. If EndProgram() returned normally,
    // QFAIL would end the test as failed; otherwise the empty handler lets the checks below run.
    try {
        t.app->mdiMain->EndProgram();
        QFAIL("the program went on");
    } catch (const ProgramEnded &) {
    }
    QVERIFY(t.pollingOn());
    // Every line written before the end is in the file.
    QCOMPARE(t.logLines().mid(kHeader.size()),
             (QStringList{QStringLiteral("EVM test reset. "), QString()}));
}

QTEST_MAIN(tst_testmode)
#include "tst_testmode.moc"
