/*
 * Shows the test procedure's window and keeps the log that goes with it. The constructor only
 * builds the widgets; Form_Load must follow to switch polling off, open the log, write its header
 * and start the timer. Form_Unload ends that state, guarded by loaded_, and is reached through
 * closeEvent, to which both Exit and Escape lead by way of close(). closeEvent then takes the
 * window out of App, so that a later opening builds a fresh one.
 */
#include "auxiliary/frmTest.h"

#include "app/App.h"
#include "core/Conversions.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

namespace {

CommandButton3D *button(QWidget *parent, const char *name, const QString &caption,
                        const QString &tip, std::function<void()> handler)
{
    auto *b = new CommandButton3D(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setClickHandler(std::move(handler));
    return b;
}

// The parent owns the box through Qt's object tree, so the caller keeps a plain pointer and never
// deletes it.
QLineEdit *textBox(QWidget *parent, const char *name)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(name));
    return t;
}

} // namespace

frmTest::frmTest(App &app, QWidget *parent)
    : QDialog(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("KWDB517 Test Procedure"));
    setModal(false);
    createControls();
}

frmTest::~frmTest() = default;

void frmTest::createControls()
{
    auto *title = new QLabel(QStringLiteral("Test Procedure"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    title->setFont(bold);
    auto *revision = new QLabel(QStringLiteral("Rev. A  08/21/03"), this);
    auto *note = new QLabel(
        QStringLiteral("This test procedure requires the test interface board to be installed."),
        this);
    note->setWordWrap(true);

    txtSection = textBox(this, "txtSection");
    txtStep = textBox(this, "txtStep");
    txtName = textBox(this, "txtName");
    txtInstructions = new QTextEdit(this);
    txtInstructions->setObjectName(QStringLiteral("txtInstructions"));

    cmdBack = button(this, "cmdBack", QStringLiteral("< Back"),
                     QStringLiteral("Go to previous test."), [this] { cmdBack_Click(); });
    cmdNext = button(this, "cmdNext", QStringLiteral("Next >"), QStringLiteral("Go to Next Test."),
                     [this] { cmdNext_Click(); });
    cmdReset = button(this, "cmdReset", QStringLiteral("Reset"),
                      QStringLiteral("Reset test procedure to test 1."),
                      [this] { cmdReset_Click(); });
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"),
                     QStringLiteral("Exit test procedure."), [this] { cmdExit_Click(); });

    Timer1 = new QTimer(this);
    // Only configured here: Form_Load starts the timer and Form_Unload stops it.
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &frmTest::Timer1_Timer);

    auto *grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(revision, 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Section:"), this), 1, 0);
    grid->addWidget(txtSection, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Test Step:"), this), 2, 0);
    grid->addWidget(txtStep, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Step Name:"), this), 3, 0);
    grid->addWidget(txtName, 3, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Instructions"), this), 4, 0, 1, 3);
    grid->addWidget(txtInstructions, 5, 0, 1, 3);
    grid->addWidget(note, 6, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    for (CommandButton3D *b : {cmdBack, cmdNext, cmdReset, cmdExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 3);
    resize(twipsToPixels(7200), twipsToPixels(6000));
}

// ---- Load and unload ------------------------------------------------------

void frmTest::Form_Load()
{
    // Records that there is something to undo; without it Form_Unload would return at once and
    // leave polling off.
    loaded_ = true;
    // No polling traffic while the board is under test.
    app_.core.hooks().setPollingTimerEnabled(false);
    // The log has to be opened before writeHeader, which writes to the same stream.
    openTestLog();
    writeHeader();
    TestStep = 0;
    UpdateTest();
    Timer1->start();
}

void frmTest::openTestLog()
{
    const QString path = app_.core.programFile(QStringLiteral("TestLog.txt"));
    // Replace stands unless the file exists and the answer is No. For a missing file the && stops
    // before the box, so nothing is asked.
    TestLog::Mode mode = TestLog::Mode::Replace;
    if (QFile::exists(path)
        && app_.core.box(QStringLiteral("File already exists. Do you want to overwrite it(Click "
                                        "'NO' to append)?"),
                         MsgButtons::YesNo, kDefaultBoxTitle, MsgIcon::Exclamation)
               == MsgAnswer::No)
        mode = TestLog::Mode::Append;
    // The test results are the reason for the log: say so when they cannot
    // be kept, rather than lose them unseen.
    if (!TestLogStream.open(path, mode))
        app_.core.box(QStringLiteral("Could not open the test log ") + path
                          + QStringLiteral(".\rTest results will not be recorded."),
                      MsgButtons::OK, kDefaultBoxTitle, MsgIcon::Exclamation);
}

void frmTest::writeHeader()
{
    // Runs on each load, so in an appended log a new header with date and time separates this
    // session from the older results.
    const QStringList lines = TestLog::header(
        app_.core.AppTitle, shortDateText(QDate::currentDate()), timeText(QTime::currentTime()));
    for (const QString &line : lines)
        TestLogStream.writeLine(line);
}

void frmTest::Form_Unload()
{
    // Makes the call repeatable: a second unload, or one before Form_Load, does nothing and leaves
    // polling alone.
    if (!loaded_)
        return;
    loaded_ = false;
    Timer1->stop();
    // Form_Load switches polling off in either case, but it comes back only when NoEVM is not set.
    if (!app_.core.NoEVM)
        app_.core.hooks().setPollingTimerEnabled(true);
    TestLogStream.close();
}

void frmTest::closeEvent(QCloseEvent *event)
{
    // Has to run while the window is still intact, because it uses the timer and the log stream
    // held here.
    Form_Unload();
    // The base class's closeEvent is not called: for a visible dialog it would call reject(),
    // which here leads back to close().
    event->accept();
    // Unloaded: the next accepted password creates the window anew.
    if (app_.frmTest.get() == this) {
        // release() gives up App's ownership without deleting, because this object is still inside
        // its own event handler. deleteLater() destroys it once control is back in the event loop;
        // a reset() here would delete it while its code is running.
        app_.frmTest.release();
        deleteLater();
    }
}

void frmTest::reject()
{
    // QDialog's own reject() would hide the dialog without a close event, leaving the log open and
    // polling off.
    close();
}

// ---- Commands -------------------------------------------------------------

void frmTest::UpdateTest()
{
    // No test steps are defined; this is where a step would be shown.
}

void frmTest::cmdReset_Click()
{
    const MsgAnswer failed = app_.core.box(
        QStringLiteral(
            "Did EVM fail test? Click 'Yes' if failed or 'No' for manual reset or completed."),
        MsgButtons::YesNo, QStringLiteral("Test Reset"));
    if (failed == MsgAnswer::No) {
        TestLogStream.writeLine(QStringLiteral("EVM test reset. "));
    } else {
        // TestStep still names the step that failed, so this must come before it is set to 0. When
        // there is no text for the step, nothing is written, not even the time.
        const QString result = TestLog::resultText(TestStep);
        if (!result.isEmpty())
            TestLogStream.writeLine(result + timeText(QTime::currentTime()));
    }
    // The empty line ends the entry for this board, whichever answer was given.
    TestLogStream.writeLine(QString());
    TestStep = 0;
    app_.core.box(QStringLiteral(
        "Click OK when the next EVM is installed and you are ready to begin testing."));
    UpdateTest();
}

void frmTest::cmdNext_Click()
{
    UpdateTest();
}

void frmTest::cmdBack_Click() {}

void frmTest::cmdExit_Click()
{
    // close() rather than hide(), so that closeEvent runs the unload.
    close();
}

void frmTest::Timer1_Timer() {}
