// The printed report and Print > Set up against a real print service: a
// private CUPS daemon that tests/support/under-print-service.sh starts with
// the queues this test expects (see CMakeLists.txt):
//   A          the default printer
//   B          another printer
//   Stopped    disabled, its state message "Out of paper"
//   Rejecting  not accepting jobs
// All of them print into /dev/null; the daemon keeps each job's file.
// withoutPrinters runs on its own against a daemon without queues.
#include "ExpectedBoxes.h"
#include "PrinterDialogUser.h"
#include "RegisterWindowFixture.h"
#include "platform/PrinterDialogs.h"
#include "platform/ReportPrinter.h"
#include "registers/RegisterReport.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The register window's App with the program's own printer and printer
// set-up among its services.
struct PrintingFixture {
    PrintingFixture() : app(servicesWithPrinter())
    {
        setUpRegisterWindow(app, ts, QStringLiteral("QMX81341"));
        app.core.Regs[DEFCORE].Value = 0x15;
        logBefore = ts.logLines().size();
    }
    Services servicesWithPrinter()
    {
        Services s = ts.services();
        s.printer = &printer;
        s.printerDialogs = &dialogs;
        return s;
    }

    // Nothing but the box: no bus transfer, no log line, no stored value.
    void verifyNothingElseChanged()
    {
        QVERIFY2(ts.boxes.failures.isEmpty(), qPrintable(ts.boxes.failures.join('\n')));
        QVERIFY(ts.boxes.allShown());
        QVERIFY(ts.evm.transfers.isEmpty());
        QCOMPARE(ts.logLines().size(), logBefore);
        QCOMPARE(app.core.Regs[DEFCORE].Value, qint16(0x15));
    }

    TestServices ts;
    QtReportPrinter printer;
    QtPrinterDialogs dialogs;
    App app;
    qsizetype logBefore = 0;
};

// Every job the print service holds or has finished, by its queue: the
// numbers of the jobs.
QMap<QString, QList<int>> jobsByQueue()
{
    QMap<QString, QList<int>> jobs;
    cups_job_t *list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i)
        jobs[QString::fromUtf8(list[i].dest)] << list[i].id;
    cupsFreeJobs(count, list);
    return jobs;
}

QString jobTitle(int id)
{
    QString title;
    cups_job_t *list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) {
        if (list[i].id == id)
            title = QString::fromUtf8(list[i].title);
    }
    cupsFreeJobs(count, list);
    return title;
}

// The document the print service received for job `id`.
QByteArray jobFile(int id)
{
    QFile file(qEnvironmentVariable("QMX_PRINT_SPOOL")
               + QStringLiteral("/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The jobs added since `before`, queue by queue; queues without new jobs
// are left out.
QMap<QString, QList<int>> newJobs(const QMap<QString, QList<int>> &before)
{
    QMap<QString, QList<int>> added;
    const QMap<QString, QList<int>> now = jobsByQueue();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        for (int id : it.value()) {
            if (!before.value(it.key()).contains(id))
                added[it.key()] << id;
        }
    }
    return added;
}

} // namespace

class TestReportPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void failedPrintSaysWhy_data();
    void failedPrintSaysWhy();
    void workingQueuePrints_data();
    void workingQueuePrints();
    void setUpChoosesThePrinter();
    void setUpCancelledKeepsThePrinter();
    void setUpWithoutPrintServiceSaysSo();
    void withoutPrinters_data();
    void withoutPrinters();

private:
    // Makes the print service of this process one that nobody runs: a
    // socket that exists, bound, but that nobody listens on.
    void withoutPrintService();

    QTemporaryDir deadFolder_;
    QString deadSocket_;
};

void TestReportPrinting::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("QMX_PRINT_SPOOL"),
             "run under tests/support/under-print-service.sh");
    QCOMPARE(jobsByQueue().size(), 0);

    QVERIFY(deadFolder_.isValid());
    deadSocket_ = deadFolder_.filePath(QStringLiteral("cups.sock"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = deadSocket_.toLocal8Bit();
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    qstrcpy(address.sun_path, path.constData());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd); // the file stays; a connection to it is refused
}

// Back to the test's own print service.
void TestReportPrinting::cleanup()
{
    cupsSetServer(nullptr);
}

void TestReportPrinting::withoutPrintService()
{
    cupsSetServer(deadSocket_.toLocal8Bit().constData());
}

// Each way of not reaching a printer shows one box with the print system's
// reason, and no job reaches any queue.
void TestReportPrinting::failedPrintSaysWhy_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<QString>("reason"); // %1: where the print service would be
    QTest::newRow("queue missing")
        << "Missing" << true << "Printer \"Missing\": The printer or class does not exist.";
    QTest::newRow("queue stopped") << "Stopped" << true
                                   << "Printer \"Stopped\" is stopped: Out of paper";
    QTest::newRow("queue rejecting jobs")
        << "Rejecting" << true << "Destination \"Rejecting\" is not accepting jobs.";
    QTest::newRow("no print service, default printer")
        << QString() << false << "No print service answers at %1.";
    QTest::newRow("no print service, B chosen") << "B" << false
                                                << "No print service answers at %1.";
}

void TestReportPrinting::failedPrintSaysWhy()
{
    QFETCH(QString, printer);
    QFETCH(bool, serviceRuns);
    QFETCH(QString, reason);
    PrintingFixture f;
    f.printer.setPrinterName(printer);
    const auto before = jobsByQueue();
    if (!serviceRuns) {
        withoutPrintService();
        reason = reason.arg(deadSocket_);
    }
    f.ts.boxes.expect(ExpectedBoxes::reportNotPrinted(reason));

    PrintRegisterStatus(f.app);
    cupsSetServer(nullptr);

    QCOMPARE(f.ts.boxes.shown.size(), 1);
    f.verifyNothingElseChanged();
    QCOMPARE(newJobs(before), (QMap<QString, QList<int>>()));
    QCOMPARE(f.printer.printerName(), printer);
}

// A report that reaches its printer shows no box: the print service holds
// one job more, on that printer, and it is the PDF of the page.
void TestReportPrinting::workingQueuePrints_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("queue");
    QTest::newRow("default printer") << QString() << "A";
    QTest::newRow("B chosen") << "B" << "B";
    QTest::newRow("A chosen") << "A" << "A";
}

void TestReportPrinting::workingQueuePrints()
{
    QFETCH(QString, printer);
    QFETCH(QString, queue);
    PrintingFixture f;
    f.printer.setPrinterName(printer);
    const auto before = jobsByQueue();

    PrintRegisterStatus(f.app);

    QCOMPARE(f.ts.boxes.shown.size(), 0);
    f.verifyNothingElseChanged();
    const auto added = newJobs(before);
    QCOMPARE(added.keys(), QStringList{queue});
    QCOMPARE(added[queue].size(), 1);
    const int job = added[queue][0];
    QCOMPARE(jobTitle(job), QCoreApplication::applicationName());
    const QByteArray document = jobFile(job);
    QVERIFY2(document.startsWith("%PDF-"), document.left(16).constData());
    QVERIFY2(document.trimmed().endsWith("%%EOF"), "the whole PDF file");
}

// Set up lists the print service's printers; the one the user picks there
// is where the next reports go.
void TestReportPrinting::setUpChoosesThePrinter()
{
    PrintingFixture f;
    {
        PrinterDialogUser user(QStringLiteral("B"), QStringLiteral("Use Printer"));
        SetUpPrinter(f.app, nullptr);
        QVERIFY(user.acted);
        QCOMPARE(user.seen.items, (QStringList{"A (default)", "B", "Rejecting", "Stopped"}));
        QCOMPARE(user.seen.selected, QStringLiteral("A (default)"));
    }
    QCOMPARE(f.ts.boxes.shown.size(), 0);

    for (int run = 0; run < 2; ++run) {
        const auto before = jobsByQueue();
        PrintRegisterStatus(f.app);
        const auto added = newJobs(before);
        QCOMPARE(added.keys(), QStringList{QStringLiteral("B")});
        QCOMPARE(added[QStringLiteral("B")].size(), 1);
    }
    f.verifyNothingElseChanged();
}

void TestReportPrinting::setUpCancelledKeepsThePrinter()
{
    PrintingFixture f;
    f.printer.setPrinterName(QStringLiteral("B"));
    {
        PrinterDialogUser user(QStringLiteral("A"), QStringLiteral("Cancel"));
        SetUpPrinter(f.app, nullptr);
        QVERIFY(user.acted);
        QCOMPARE(user.seen.selected, QStringLiteral("B"));
    }
    const auto before = jobsByQueue();

    PrintRegisterStatus(f.app);

    QCOMPARE(newJobs(before).keys(), QStringList{QStringLiteral("B")});
    QCOMPARE(f.ts.boxes.shown.size(), 0);
    f.verifyNothingElseChanged();
}

// Without a print service Set up says so instead of opening an empty
// dialog, and the printer chosen before stays.
void TestReportPrinting::setUpWithoutPrintServiceSaysSo()
{
    PrintingFixture f;
    f.printer.setPrinterName(QStringLiteral("B"));
    f.ts.boxes.expect(ExpectedBoxes::noPrinterToChoose(
        QStringLiteral("No print service answers at %1.").arg(deadSocket_)));
    withoutPrintService();
    PrinterDialogUser user(QStringLiteral("A"), QStringLiteral("Use Printer"));

    SetUpPrinter(f.app, nullptr);

    QVERIFY(!user.acted);
    QCOMPARE(f.ts.boxes.shown.size(), 1);
    f.verifyNothingElseChanged();
    QCOMPARE(f.printer.printerName(), QStringLiteral("B"));
}

// A print service without printers: the report and Set up say so in the
// print service's words, and nothing else happens.
void TestReportPrinting::withoutPrinters_data()
{
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<QString>("box");
    QTest::newRow("print") << false
                           << ExpectedBoxes::reportNotPrinted("No default destination.");
    QTest::newRow("set up") << true
                            << ExpectedBoxes::noPrinterToChoose("No destinations added.");
}

void TestReportPrinting::withoutPrinters()
{
    QFETCH(bool, setUp);
    QFETCH(QString, box);
    if (!PrintSystem::printers().names.isEmpty())
        QSKIP("this print service has printers; tst_reportprinting_noqueues runs this one");
    PrintingFixture f;
    f.ts.boxes.expect(box);
    PrinterDialogUser user(QStringLiteral("A"), QStringLiteral("Use Printer"));

    if (setUp)
        SetUpPrinter(f.app, nullptr);
    else
        PrintRegisterStatus(f.app);

    QVERIFY(!user.acted);
    QCOMPARE(f.ts.boxes.shown.size(), 1);
    f.verifyNothingElseChanged();
    QCOMPARE(f.printer.printerName(), QString());
    QCOMPARE(jobsByQueue().size(), 0);
}

QTEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
