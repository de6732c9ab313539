/*
 * Checks the register report at three levels: single lines as text, whole reports as the list of
 * operations a recording printer received, and the ink that QtReportPrinter leaves on an image.
 * Tests that run through the App use ReportFixture, which puts the printer and scripted dialogs
 * among the services. A message box has to be announced with expect() before the call that raises
 * it. initTestCase must run first, since it sets the CUPS address that withoutPrinterEachRunSaysSo
 * later looks for in the message.
 */
#include "ExpectedBoxes.h"
#include "RecordingReportPrinter.h"
#include "RegisterWindowFixture.h"
#include "ScriptedPrinterDialogs.h"
#include "platform/ReportPrinter.h"
#include "registers/RegisterReport.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Flattens a line's column and text pairs so that it can be compared as one string: column 30 with
// 00100011 and column 55 with 23 give 30:00100011|55:23. Blanks in the text are kept and count in
// the comparison.
QString joined(const RegisterReport::Line &line)
{
    QStringList parts;
    for (const auto &[tab, text] : line)
        parts << QString::number(tab) + QLatin1Char(':') + text;
    return parts.join(QLatin1Char('|'));
}

// The register window's App with a printer and the printer set-up among
// its services: the recording printer unless another is given.
struct ReportFixture {
    // The app is built from the services in the initialiser list; the register window is set up
    // only afterwards, when every member exists.
    explicit ReportFixture(ReportPrinter *other = nullptr) : app(servicesWithPrinter(other))
    {
        setUpRegisterWindow(app, ts, QStringLiteral("QMX81341"));
    }
    // Only the pointer is handed on, so a printer given by the caller has to outlive the fixture.
    Services servicesWithPrinter(ReportPrinter *other)
    {
        Services s = ts.services();
        s.printer = other ? other : &printer;
        s.printerDialogs = &dialogs;
        return s;
    }

    // The order of these members matters: ts, printer and dialogs are built before app, whose
    // initialiser uses them, and are destroyed after it.
    TestServices ts;
    RecordingReportPrinter printer;
    ScriptedPrinterDialogs dialogs;
    App app;
};

// The leftmost column of an image holding a dark pixel in rows [top, bottom).
int firstInkColumn(const QImage &image, int top, int bottom)
{
    // Goes column by column, so the first hit is the leftmost. Pixels with a grey value of 128 or
    // more, such as the faint edges of smoothed letters, do not count as ink. A blank area gives
    // -1.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom && y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

// The topmost row with ink, by the same threshold, or -1 for a blank page.
int firstInkRow(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return y;
        }
    }
    return -1;
}

} // namespace

class TestRegisterReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void registerLine_data();
    void registerLine();
    void nameLine_data();
    void nameLine();
    void timeLine_data();
    void timeLine();
    void softwareLine();
    void wholePage();
    void printsTheTableNotTheRows();
    void documentEndDecidesTheBox_data();
    void documentEndDecidesTheBox();
    void withoutPrinterEachRunSaysSo_data();
    void withoutPrinterEachRunSaysSo();
    void setUpPrinter_data();
    void setUpPrinter();
    void printerPlacesTabColumns();
    void printerWithoutDeviceSkipsTheDocument();

private:
    // Where this test's print service would be, were there one.
    QTemporaryDir noServiceFolder_;
    // Filled by initTestCase and read when the expected message is put together; the folder above
    // keeps the path unique to this run.
    QString noServiceSocket_;
};

// No print service for the program's own printer: CUPS_SERVER names a
// socket that does not exist. Set before anything asks CUPS, which reads
// it once.
void TestRegisterReport::initTestCase()
{
    // Without a folder the socket path would be meaningless, so the run stops here.
    QVERIFY(noServiceFolder_.isValid());
    noServiceSocket_ = noServiceFolder_.filePath(QStringLiteral("cups.sock"));
    qputenv("CUPS_SERVER", noServiceSocket_.toLocal8Bit());
}

void TestRegisterReport::registerLine_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    // Column 13 holds a blank and then the register number. The value follows in three forms: 35
    // is eight binary digits 00100011, hexadecimal 23 without leading zeros, and decimal 35.
    QTest::newRow("0 holds 35") << 0 << 35 << "13: 0|30:00100011|55:23|77:35";
    QTest::newRow("7 holds 6") << 7 << 6 << "13: 7|30:00000110|55:6|77:6";
    QTest::newRow("12 holds 192") << 12 << 192 << "13: 12|30:11000000|55:C0|77:192";
    QTest::newRow("4 holds 255") << 4 << 255 << "13: 4|30:11111111|55:FF|77:255";
    QTest::newRow("3 holds 0") << 3 << 0 << "13: 3|30:00000000|55:0|77:0";
    // -1 shows the widths used: the binary column has just the low eight bits, the hexadecimal one
    // all 16, and the decimal one keeps the sign.
    QTest::newRow("no value") << 1 << -1 << "13: 1|30:11111111|55:FFFF|77:-1";
}

void TestRegisterReport::registerLine()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(QString, line);
    QCOMPARE(joined(RegisterReport::registerLine(qint16(reg), qint16(value))), line);
}

void TestRegisterReport::nameLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // An empty name still gives a line, ending in the blank after the colon.
    QTest::newRow("no file chosen") << "" << "10:Name: ";
    QTest::newRow("bench setup") << "bench setup" << "10:Name: bench setup";
    // Blanks at both ends of the name are dropped, the one inside it stays.
    QTest::newRow("blanks around") << "  bench setup " << "10:Name: bench setup";
}

void TestRegisterReport::nameLine()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    QCOMPARE(joined(RegisterReport::nameLine(name)), line);
}

void TestRegisterReport::timeLine_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("line");
    QTest::newRow("afternoon") << QTime(14, 5, 9) << "AM" << "PM" << "10:Time: 02:05:09 PM";
    // The hour is on the 12-hour clock with two digits: 14 becomes 02, while 0 and 12 both become
    // 12 and differ only in the designator.
    QTest::newRow("midnight") << QTime(0, 0, 0) << "AM" << "PM" << "10:Time: 12:00:00 AM";
    QTest::newRow("noon") << QTime(12, 0, 0) << "AM" << "PM" << "10:Time: 12:00:00 PM";
    QTest::newRow("morning") << QTime(9, 30, 5) << "AM" << "PM" << "10:Time: 09:30:05 AM";
    QTest::newRow("last second") << QTime(23, 59, 59) << "AM" << "PM" << "10:Time: 11:59:59 PM";
    // The designators are printed as passed in, whatever their length.
    QTest::newRow("host designators") << QTime(10, 1, 2) << "vorm." << "nachm." << "10:Time: 10:01:02 vorm.";
}

void TestRegisterReport::timeLine()
{
    QFETCH(QTime, time);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    QFETCH(QString, line);
    QCOMPARE(joined(RegisterReport::timeLine(time, am, pm)), line);
}

void TestRegisterReport::softwareLine()
{
    // Both blanks before 115 belong to the expected text.
    QCOMPARE(joined(RegisterReport::softwareLine()), QStringLiteral("10:S/W: Ver. 1.1, Build  115"));
}

void TestRegisterReport::wholePage()
{
    RecordingReportPrinter printer;
    QList<qint16> values;
    // Each register holds 16 times its number, from 0 up to 192, so a row printed with another
    // register's value would show.
    for (int r = 0; r < 13; ++r)
        values << qint16(r * 16);
    const QDate date(2005, 8, 18);
    const QTime time(14, 5, 9);

    RegisterReport::print(printer, values, QStringLiteral("bench setup"), date, time);

    // Font and size changes are recorded along with the lines, so their order is checked as well:
    // bold covers the title and the headings and is off again before the first register.
    QStringList expected = {"font arial", "empty", "empty", "empty", "empty", "bold on", "size 18",
                            "line 20:QMX81340EVM Register Status", "empty", "size 12",
                            "line 9:Register|27:Value(Bits)|46:Value(Hex)|64:Value(Decimal)",
                            "bold off"};
    // The expected rows come from registerLine itself, whose format registerLine_data pins down;
    // here only their order and values are at stake.
    for (int r = 0; r < 13; ++r)
        expected << "line " + joined(RegisterReport::registerLine(qint16(r), qint16(r * 16)));
    expected << "empty" << "empty" << "line 10:Name: bench setup"
             << "line 10:Date: 18 Aug 2005" // the C locale's short date
             << "line 10:Time: 02:05:09 PM"
             << "line 10:S/W: Ver. 1.1, Build  115" << "end";
    QCOMPARE(printer.ops, expected);
}

// The report takes its values from the stored table. A bit clicked in a row but not yet written
// must not reach the paper, and printing must neither talk to the device nor add to the log.
void TestRegisterReport::printsTheTableNotTheRows()
{
    ReportFixture f;
    // Gives one register the value -1, to see that it is printed as it stands rather than left
    // out.
    f.app.core.Regs[DEFCORE].Value = -1;
    f.app.ConfigFileName = QStringLiteral(" bench setup ");
    f.app.frmRegisters->show();
    QTest::mouseClick(f.app.frmRegisters->Reg07[0], Qt::LeftButton); // 6 -> 7, not written
    const qsizetype logBefore = f.ts.logLines().size();
    const QDate before = QDate::currentDate();

    PrintRegisterStatus(f.app);

    const QStringList lines = f.printer.lines();
    // Four blank lines; title, blank and headings; 13 registers; two blanks; then name, date, time
    // and software. The title is thus at index 4, register r at 7 + r and the name at 22.
    QCOMPARE(lines.size(), 4 + 3 + 13 + 2 + 4);
    QCOMPARE(lines[4], QStringLiteral("20:QMX81340EVM Register Status"));
    QCOMPARE(lines[7 + DEFCORE], QStringLiteral("13: 6|30:11111111|55:FFFF|77:-1"));
    // The row on screen shows 7 after the click, but the stored 6 is printed.
    QCOMPARE(lines[7 + DEFSLEW], QStringLiteral("13: 7|30:00000110|55:6|77:6"));
    QCOMPARE(lines[7 + MASK], QStringLiteral("13: 2|30:11000000|55:C0|77:192"));
    QCOMPARE(lines[22], QStringLiteral("10:Name: bench setup"));
    // Builds the date from fixed English month names, so the expected text does not depend on the
    // host's locale.
    const auto cDate = [](const QDate &d) {
        return QStringLiteral("10:Date: %1 %2 %3")
            .arg(d.day())
            .arg(QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                             "Nov", "Dec"}[d.month() - 1])
            .arg(d.year());
    };
    // Midnight may pass between taking the first date and printing, so either day is accepted.
    QVERIFY2(lines[23] == cDate(before) || lines[23] == cDate(QDate::currentDate()), qPrintable(lines[23]));
    // The time of printing is not known here, so only its form is checked, with hours from 01 to
    // 12.
    QVERIFY2(QRegularExpression(QStringLiteral("^10:Time: (0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (AM|PM)$"))
                 .match(lines[24])
                 .hasMatch(),
             qPrintable(lines[24]));
    QCOMPARE(lines[25], QStringLiteral("10:S/W: Ver. 1.1, Build  115"));
    QCOMPARE(f.printer.ops.last(), QStringLiteral("end"));
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(f.ts.logLines().size(), logBefore);
    QCOMPARE(f.app.core.Regs[DEFSLEW].Value, qint16(6));

    // A second run is a second document.
    PrintRegisterStatus(f.app);
    // The recorder keeps adding to the same list, so the ends of both runs are counted.
    QCOMPARE(f.printer.ops.count(QStringLiteral("end")), 2);
}

// What the printer answers at the document's end decides the box: none
// for a printed report, one with the printer's reason for a refused one.
// The report itself is the same either way.
void TestRegisterReport::documentEndDecidesTheBox_data()
{
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("reason");
    // Empty when no box may appear; otherwise a fixed sentence, a carriage return and the
    // printer's reason.
    QTest::addColumn<QString>("box");
    QTest::newRow("printed") << true << QString() << QString();
    QTest::newRow("refused")
        << false << QStringLiteral("Destination \"A\" is not accepting jobs.")
        << QStringLiteral("The register report could not be printed.\r"
                          "Destination \"A\" is not accepting jobs.");
    QTest::newRow("stopped") << false << QStringLiteral("Printer \"A\" is stopped: Out of paper")
                             << QStringLiteral("The register report could not be printed.\r"
                                               "Printer \"A\" is stopped: Out of paper");
}

void TestRegisterReport::documentEndDecidesTheBox()
{
    QFETCH(bool, printed);
    QFETCH(QString, reason);
    QFETCH(QString, box);
    ReportFixture f;
    // Sets what the recording printer answers when the document ends.
    f.printer.outcome = PrintOutcome{printed, reason};
    f.app.core.Regs[DEFCORE].Value = 0x15;
    const qsizetype logBefore = f.ts.logLines().size();
    if (!box.isEmpty())
        f.ts.boxes.expect(box);

    PrintRegisterStatus(f.app);

    QCOMPARE(f.ts.boxes.shown.size(), box.isEmpty() ? 0 : 1);
    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QCOMPARE(f.printer.lines().size(), 4 + 3 + 13 + 2 + 4);
    // 0x15 is 00010101 in binary and 21 in decimal; the row is the same for a printed and a
    // refused report.
    QCOMPARE(f.printer.lines()[7 + DEFCORE], QStringLiteral("13: 6|30:00010101|55:15|77:21"));
    QCOMPARE(f.printer.ops.count(QStringLiteral("end")), 1);
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(f.ts.logLines().size(), logBefore);
    QCOMPARE(f.app.core.Regs[DEFCORE].Value, qint16(0x15));
}

// The program's own printer with no print service, or with no page to
// paint on: each run tries its document anew and says once why it did not
// print, with nothing changed.
void TestRegisterReport::withoutPrinterEachRunSaysSo_data()
{
    QTest::addColumn<bool>("throughCups");
    QTest::addColumn<QString>("reason"); // %1: where the print service would be
    QTest::newRow("no print service") << true << "No print service answers at %1.";
    QTest::newRow("no page to paint on") << false << "The page could not be prepared.";
}

void TestRegisterReport::withoutPrinterEachRunSaysSo()
{
    QFETCH(bool, throughCups);
    QFETCH(QString, reason);
    int opened = 0;
    // Stands for a printer whose page cannot be opened, and counts how often one was asked for.
    QtReportPrinter noPage([&opened]() -> QPaintDevice * {
        ++opened;
        return nullptr;
    });
    // Built without a callback, so it goes through CUPS and meets the socket path set in
    // initTestCase. Like noPage it is declared before the fixture, which holds a pointer to it.
    QtReportPrinter noService;
    ReportFixture f(throughCups ? &noService : &noPage);
    f.app.core.Regs[DEFCORE].Value = 0x15;
    const qsizetype logBefore = f.ts.logLines().size();
    const QString box =
        ExpectedBoxes::reportNotPrinted(throughCups ? reason.arg(noServiceSocket_) : reason);
    f.ts.boxes.expect(box);
    // Announced twice, once for each run below.
    f.ts.boxes.expect(box);

    PrintRegisterStatus(f.app);
    // Checked between the runs: a total of two at the end would not show that each run raised one
    // box.
    QCOMPARE(f.ts.boxes.shown.size(), 1);
    PrintRegisterStatus(f.app);

    // noPage is asked once per run when it is the printer in use, and not at all when the report
    // goes through CUPS.
    QCOMPARE(opened, throughCups ? 0 : 2);
    QCOMPARE(f.ts.boxes.shown.size(), 2);
    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(f.ts.logLines().size(), logBefore);
    QCOMPARE(f.app.core.Regs[DEFCORE].Value, qint16(0x15));
    // The fixture's own recorder must stay unused when another printer was given.
    QVERIFY(f.printer.ops.isEmpty());
}

// Set up offers what the print system offers and keeps the user's choice
// for the following reports; Cancel keeps what was there. Without printers
// it says why and offers nothing.
void TestRegisterReport::setUpPrinter_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answer"); // "" for Cancel
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("box");
    const QStringList ab{"A", "B"};
    QTest::newRow("B chosen") << ab << QString() << QString() << "B" << "B" << QString();
    QTest::newRow("A chosen after B") << ab << QString() << "B" << "A" << "A" << QString();
    QTest::newRow("cancelled keeps the default") << ab << QString() << QString() << QString()
                                                 << QString() << QString();
    QTest::newRow("cancelled keeps B") << ab << QString() << "B" << QString() << "B" << QString();
    // A choice of A is scripted although no dialog may open; B staying in place shows that the
    // answer was not used.
    QTest::newRow("no print service")
        << QStringList() << "No print service answers at /run/cups/cups.sock." << "B" << "A"
        << "B"
        << "There is no printer to choose.\rNo print service answers at /run/cups/cups.sock.";
    QTest::newRow("no printer") << QStringList() << "No destinations added." << QString() << "A"
                                << QString()
                                << "There is no printer to choose.\rNo destinations added.";
}

void TestRegisterReport::setUpPrinter()
{
    QFETCH(QStringList, names);
    QFETCH(QString, failure);
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(QString, after);
    QFETCH(QString, box);
    ReportFixture f;
    // value(0) gives an empty default name for an empty list, where names[0] would be out of
    // range.
    f.printer.offered = PrinterList{names, names.value(0), failure};
    f.printer.setPrinterName(before);
    // The dialog reports Cancel as nullopt, so the empty string of the table is turned into that.
    f.dialogs.answers = {answer.isEmpty() ? std::nullopt : std::optional<QString>(answer)};
    if (!box.isEmpty())
        f.ts.boxes.expect(box);

    SetUpPrinter(f.app, nullptr);

    QCOMPARE(f.printer.printerName(), after);
    QCOMPARE(f.ts.boxes.shown.size(), box.isEmpty() ? 0 : 1);
    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // With nothing to choose from, the dialog must not be opened at all. Otherwise it opens once,
    // with the names, the default and the printer in use so far.
    if (names.isEmpty()) {
        QVERIFY(f.dialogs.offered.isEmpty());
    } else {
        QCOMPARE(f.dialogs.offered.size(), 1);
        QCOMPARE(f.dialogs.offered[0].names, names);
        QCOMPARE(f.dialogs.offered[0].defaultName, names[0]);
        QCOMPARE(f.dialogs.currents, QStringList{before});
    }
    // A single entry also means that the list of printers was asked for only once.
    QCOMPARE(f.printer.ops, QStringList{QStringLiteral("printers")}); // nothing printed
    QVERIFY(f.ts.evm.transfers.isEmpty());
}

// A text at column n starts n - 1 average character widths from the left
// edge, and each line goes below the one before.
void TestRegisterReport::printerPlacesTabColumns()
{
    QImage page(1200, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The printer draws on the local image, which therefore has to live until the document has
    // ended.
    QtReportPrinter printer([&page]() -> QPaintDevice * { return &page; });
    printer.setFontName(QStringLiteral("DejaVu Sans Mono"));
    printer.setFontSize(12);
    // Two empty lines push the text down to the third line, which makes the line advance
    // measurable.
    printer.printEmptyLine();
    printer.printEmptyLine();
    printer.printLine({{21, QStringLiteral("H")}});
    // The document is ended before any pixel is read.
    QVERIFY(printer.endDocument().printed);

    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSizeF(12);
    // Measured against the image, so that 12 points are converted at the same resolution as in the
    // printing.
    const QFontMetricsF metrics(font, &page);
    const double column = metrics.averageCharWidth();
    const int x = firstInkColumn(page, 0, page.height());
    // Column 21 means 20 widths from the edge. At 10 pixels a width, ink may start from 199 to
    // 205: one pixel for rounding on the left, half a width on the right for the gap before the
    // letter's stem.
    QVERIFY2(x >= int(20 * column) - 1 && x <= int(20 * column + column / 2), qPrintable(QString::number(x)));
    const int y = firstInkRow(page);
    // The ink has to begin within the third line: with a spacing of 20 pixels, in rows 40 to 59.
    QVERIFY2(y >= int(2 * metrics.lineSpacing()) && y < int(3 * metrics.lineSpacing()),
             qPrintable(QString::number(y)));
}

void TestRegisterReport::printerWithoutDeviceSkipsTheDocument()
{
    int opened = 0;
    QtReportPrinter printer([&opened]() -> QPaintDevice * {
        ++opened;
        return nullptr;
    });
    // The same printer object is used twice, to show that a failed document does not keep the next
    // from being tried.
    for (int run = 0; run < 2; ++run) {
        printer.setFontName(QStringLiteral("arial"));
        printer.printEmptyLine();
        printer.printLine({{10, QStringLiteral("Name: ")}});
        // The calls before this one return nothing to check; the failure is reported when the
        // document ends.
        const PrintOutcome outcome = printer.endDocument();
        QVERIFY(!outcome.printed);
        QCOMPARE(outcome.reason, QStringLiteral("The page could not be prepared."));
    }
    QCOMPARE(opened, 2); // once per document, tried again for the next
}

QTEST_MAIN(TestRegisterReport)
#include "tst_registerreport.moc"
