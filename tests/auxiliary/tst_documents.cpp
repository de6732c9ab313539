// Documents, the product page, the datasheet and the helper programs.
#include "AuxApp.h"

#include "auxiliary/Documents.h"

#include <QAction>
#include <QFile>
#include <QTest>

namespace {

// Follows a request for product information from the menu, the toolbar or a direct call to the
// outside world, which is scripted. A test first sets what the desktop or launcher will answer and
// which boxes are expected, then acts, then compares the recorded addresses, documents, program
// starts and status hint. The order matters, because boxes and dialogs are answered during the
// action itself. With internet the product page opens; without it the datasheet request falls back
// to a PDF in the program folder.
const QString kProductPage = QStringLiteral(
    "https://www.qmx-power.example/docs/prod/folders/print/qmx81340.html");
// The line break is a lone carriage return followed by a blank, and the host stands without its
// scheme; the expected box text has to match in these details.
const QString kDatasheetNote = QStringLiteral(
    "Datasheet is the latest available at software release.\r"
    " For the latest version, check at www.qmx-power.example.");

// Puts a small file where a test needs one to exist. The QFile closes when it goes out of scope,
// so the bytes are on disk on return. A failed QVERIFY marks the test as failed but leaves only
// this helper, not its caller.
void createFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

} // namespace

// Each slot starts its own AuxApp, so settings, scripted answers and recorded calls begin afresh
// for every slot and every data row.
class tst_documents : public QObject {
    Q_OBJECT
private slots:
    void supportWithInternetOpensProductPage();
    void supportWithoutInternetFallsBackToPdf_data();
    void supportWithoutInternetFallsBackToPdf();
    void datasheetWithoutWebFirstSkipsTheWeb();
    void addressesComeFromSettings();
    void pageNameFromPartText_data();
    void pageNameFromPartText();
    void productFolderWithoutInternetOpensNothing();
    void schematicOpensFromProgramFolder();
    void runExternalProgram_data();
    void runExternalProgram();
    void runExternalProgramLogsAtLevelTwo();
};

void tst_documents::supportWithInternetOpensProductPage()
{
    AuxApp a;
    a.desktop.reachable = true;
    QString hintWhileChecking;
    // The hint is caught from inside the reachability check, because by the time the menu action
    // returns it has been replaced by the browser text.
    a.desktop.whileChecking = [&] { hintWhileChecking = a.hint(); };
    a.app->mdiMain->mnuDevices->trigger();

    QCOMPARE(hintWhileChecking, QStringLiteral("Checking internet availability..."));
    // The check asks for the home page, once, and not for the product page that is opened
    // afterwards.
    QCOMPARE(a.desktop.reachabilityChecks,
             QStringList{QStringLiteral("https://www.qmx-power.example/")});
    QCOMPARE(a.desktop.urls, QStringList{kProductPage});
    QVERIFY(a.desktop.documents.isEmpty());
    QVERIFY(a.ts.boxes.shown.isEmpty());
    QCOMPARE(a.hint(), QStringLiteral("Opening default Web Browser..."));
}

// A missing file and a desktop without a PDF program look the same to the user: both end in the
// "No datasheet found" box.
void tst_documents::supportWithoutInternetFallsBackToPdf_data()
{
    QTest::addColumn<bool>("filePresent");
    QTest::addColumn<bool>("programForPdf");
    QTest::addColumn<QString>("box");
    QTest::newRow("datasheet opens") << true << true << kDatasheetNote;
    QTest::newRow("datasheet missing")
        << false << true << QStringLiteral("No datasheet found on your computer.");
    QTest::newRow("nothing opens PDFs")
        << true << false << QStringLiteral("No datasheet found on your computer.");
}

void tst_documents::supportWithoutInternetFallsBackToPdf()
{
    QFETCH(bool, filePresent);
    QFETCH(bool, programForPdf);
    QFETCH(QString, box);
    AuxApp a;
    const QString pdf = a.app->core.programFile(QStringLiteral("QMX81340.pdf"));
    if (filePresent)
        createFile(pdf);
    // With false the file may exist and opening it still fails, which the third row needs.
    a.desktop.documentsOpen = programForPdf;
    a.ts.boxes.expect(box);

    a.app->mdiMain->mnuDevices->trigger();

    QVERIFY(a.ts.boxes.allShown());
    // The attempt is recorded in all three rows, even when it fails, so this shows that the right
    // path was tried and tried once.
    QCOMPARE(a.desktop.documents, QStringList{pdf});
    QVERIFY(a.desktop.urls.isEmpty());
    QCOMPARE(a.hint(), QStringLiteral("No internet connection available..."));
}

void tst_documents::datasheetWithoutWebFirstSkipsTheWeb()
{
    AuxApp a;
    // Reachable on purpose: the empty lists below then mean that the web was skipped, not that it
    // was tried and failed.
    a.desktop.reachable = true;
    a.app->WebFirst = false;
    a.ts.boxes.expect(QStringLiteral("No datasheet found on your computer."));

    OpenDatasheet(*a.app, QStringLiteral("QMX81340"));

    QVERIFY(a.ts.boxes.allShown());
    QVERIFY(a.desktop.reachabilityChecks.isEmpty());
    QVERIFY(a.desktop.urls.isEmpty());
    QCOMPARE(a.desktop.documents.size(), 1);
}

void tst_documents::addressesComeFromSettings()
{
    AuxApp a;
    // Set after the program has started, so the addresses have to be read when they are used and
    // not kept from the start.
    a.ts.settings.values[QStringLiteral("Web/HomePage")] = QStringLiteral(
        "http://intranet.lab.example/");
    // No slash at the end here, unlike the home page above; the page address still has to come out
    // with exactly one between host and path.
    a.ts.settings.values[QStringLiteral("Web/ProductSite")] = QStringLiteral(
        "http://docs.lab.example");

    a.desktop.reachable = true;
    // False means that the page was handed to the browser; true, as in
    // productFolderWithoutInternetOpensNothing, means no internet.
    QVERIFY(!OpenProductFolder(*a.app, QStringLiteral("QMX81341")));
    QCOMPARE(a.desktop.reachabilityChecks,
             QStringList{QStringLiteral("http://intranet.lab.example/")});
    QCOMPARE(a.desktop.urls, QStringList{QStringLiteral(
                                 "http://docs.lab.example/docs/prod/folders/print/qmx81341.html")});

    // The note names the home page's host.
    a.desktop.reachable = false;
    // The PDF keeps the part's capitals in its name, while the page address above uses small
    // letters.
    createFile(a.app->core.programFile(QStringLiteral("QMX81341.pdf")));
    a.ts.boxes.expect(QStringLiteral("Datasheet is the latest available at software release.\r"
                                     " For the latest version, check at intranet.lab.example."));
    OpenDatasheet(*a.app, QStringLiteral("QMX81341"));
    QVERIFY(a.ts.boxes.allShown());
}

// Every spelling has to lead to the same page: stars are dropped wherever they stand, outer blanks
// are cut and capitals become small. "QMX8134*0" thus gives qmx81340.
void tst_documents::pageNameFromPartText_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("as given") << QStringLiteral("QMX81340");
    QTest::newRow("blanks around") << QStringLiteral("  QMX81340 ");
    QTest::newRow("lower case") << QStringLiteral("qmx81340");
    QTest::newRow("mixed case") << QStringLiteral("Qmx81340");
    QTest::newRow("star inside") << QStringLiteral("QMX8134*0");
    QTest::newRow("stars around") << QStringLiteral("*QMX81340*");
    QTest::newRow("blank then star") << QStringLiteral(" *QMX81340");
}

void tst_documents::pageNameFromPartText()
{
    QFETCH(QString, part);
    AuxApp a;
    a.desktop.reachable = true;
    // A copy to compare with at the end: the caller's part text must not be changed by the
    // clean-up for the page name.
    const QString given = part;

    QCOMPARE(OpenProductFolder(*a.app, part), false);

    QCOMPARE(a.desktop.urls, QStringList{kProductPage});
    QCOMPARE(part, given);
}

void tst_documents::productFolderWithoutInternetOpensNothing()
{
    AuxApp a;
    QCOMPARE(OpenProductFolder(*a.app, QStringLiteral("QMX81340")), true);
    QVERIFY(a.desktop.urls.isEmpty());
    QCOMPARE(a.hint(), QStringLiteral("No internet connection available..."));
}

void tst_documents::schematicOpensFromProgramFolder()
{
    AuxApp a;
    const QString schematic = a.app->core.programFile(QStringLiteral("QMX81340WZN_SCH1.pdf"));
    // The result follows the Windows shell's convention: 2 is file not found, and values above 32
    // mean success. The same path is tried before and after the file exists.
    QCOMPARE(OpenDocument(*a.app, schematic), 2);
    createFile(schematic);
    QVERIFY(OpenDocument(*a.app, schematic) > 32);

    // The toolbar ignores the result: a missing bill of materials shows nothing.
    a.app->mdiMain->Toolbar1_ButtonClick(QStringLiteral("Parts"));
    // The last entry is taken because the two direct calls above have already left theirs in the
    // list.
    QCOMPARE(a.desktop.documents.last(),
             a.app->core.programFile(QStringLiteral("KWDB517a_bom.pdf")));
    QVERIFY(a.ts.boxes.shown.isEmpty());
}

using Starts = QList<ScriptedLauncher::Start>;

// Each row scripts one run through the launcher: try the configured or default program, on failure
// ask, then let the user locate one and try that. The starts column lists every attempt with its
// arguments, failed ones included.
void tst_documents::runExternalProgram_data()
{
    QTest::addColumn<QString>("key");         // toolbar key
    QTest::addColumn<QString>("command");     // what the log names
    QTest::addColumn<QString>("configured");  // Programs/<role> setting, "" for none
    QTest::addColumn<QList<bool>>("results"); // start results in order
    QTest::addColumn<int>("answer");          // to "Program not found.": -1 none, else MsgAnswer
    QTest::addColumn<QStringList>("chosen");  // file dialog answers
    QTest::addColumn<Starts>("starts");
    QTest::addColumn<bool>("couldNotOpen");

    // The default calculator when no setting names one; rows with an empty configured column
    // expect it first.
    const QString calc = QStringLiteral("gnome-calculator");
    const QString located = QStringLiteral("/opt/tools/calculator");
    QTest::newRow("calculator starts")
        << QStringLiteral("Calc") << QStringLiteral("Calc") << QString() << QList<bool>{true} << -1
        << QStringList{} << Starts{{calc, {}}} << false;
    QTest::newRow("editor starts")
        << QStringLiteral("NotePad") << QStringLiteral("Notepad") << QString() << QList<bool>{true}
        << -1 << QStringList{} << Starts{{QStringLiteral("gnome-text-editor"), {}}} << false;
    QTest::newRow("configured calculator")
        << QStringLiteral("Calc") << QStringLiteral("Calc") << QStringLiteral("/usr/bin/qalculate")
        << QList<bool>{true} << -1 << QStringList{}
        << Starts{{QStringLiteral("/usr/bin/qalculate"), {}}} << false;
    // A setting is a command line: the quotes hold the path with its blank together, and what
    // follows becomes a separate argument.
    QTest::newRow("configured with its own arguments")
        << QStringLiteral("NotePad") << QStringLiteral("Notepad")
        << QStringLiteral("\"/opt/my editor/edit\" --new-window") << QList<bool>{true} << -1
        << QStringList{}
        << Starts{{QStringLiteral("/opt/my editor/edit"), {QStringLiteral("--new-window")}}} << false;
    // A path from the file dialog is taken whole instead, so the blank in it must not split off an
    // argument.
    QTest::newRow("located program with a blank in its path")
        << QStringLiteral("Calc") << QStringLiteral("Calc") << QString() << QList<bool>{false, true}
        << int(MsgAnswer::Yes) << QStringList{QStringLiteral("/opt/my tools/calc")}
        << Starts{{calc, {}}, {QStringLiteral("/opt/my tools/calc"), {}}} << false;
    // Declining ends the matter quietly: no dialog, no second start and no "Could not open file."
    // box.
    QTest::newRow("not found, user declines")
        << QStringLiteral("Calc") << QStringLiteral("Calc") << QString() << QList<bool>{false}
        << int(MsgAnswer::No) << QStringList{} << Starts{{calc, {}}} << false;
    QTest::newRow("not found, located program starts")
        << QStringLiteral("Calc") << QStringLiteral("Calc") << QString() << QList<bool>{false, true}
        << int(MsgAnswer::Yes) << QStringList{located} << Starts{{calc, {}}, {located, {}}}
        << false;
    // Two failures in a row: the located program gets a single try, and its failure is reported
    // without asking again.
    QTest::newRow("not found, located program fails too")
        << QStringLiteral("NotePad") << QStringLiteral("Notepad") << QString()
        << QList<bool>{false, false} << int(MsgAnswer::Yes) << QStringList{located}
        << Starts{{QStringLiteral("gnome-text-editor"), {}}, {located, {}}} << true;
    // A cancelled dialog answers with an empty string. Nothing more is started, but the failure
    // box still appears, unlike after a No.
    QTest::newRow("not found, locating cancelled")
        << QStringLiteral("Calc") << QStringLiteral("Calc") << QString() << QList<bool>{false}
        << int(MsgAnswer::Yes) << QStringList{QString()} << Starts{{calc, {}}} << true;
}

void tst_documents::runExternalProgram()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    QFETCH(QString, configured);
    QFETCH(QList<bool>, results);
    QFETCH(int, answer);
    QFETCH(QStringList, chosen);
    QFETCH(Starts, starts);
    QFETCH(bool, couldNotOpen);

    AuxApp a;
    // The setting is found under the name used in the log, not the toolbar key: the key NotePad
    // reads Programs/Notepad.
    if (!configured.isEmpty())
        a.ts.settings.values[QStringLiteral("Programs/") + command] = configured;
    a.launcher.results = results;
    a.dialogs.answers = chosen;
    // Expected before the failure box, since the question comes first; -1 means that the program
    // starts at once and no question may appear.
    if (answer >= 0)
        a.ts.boxes.expect(QStringLiteral("Program not found.\rDo you want to locate it?"),
                          MsgAnswer(answer), MsgButtons::YesNo);
    if (couldNotOpen)
        a.ts.boxes.expect(QStringLiteral("Could not open file."));
    // Marked after the start so that the start's own log lines are left out of the comparison
    // below.
    a.markLog();

    a.app->mdiMain->Toolbar1_ButtonClick(key);

    QVERIFY(a.ts.boxes.allShown());
    QCOMPARE(a.launcher.starts, starts);
    // As many dialogs as scripted answers: none when the program starts or the user declines, one
    // when locating.
    QCOMPARE(a.dialogs.openedWith.size(), chosen.size());
    // Level 2: three blanks in front, the empty line too.
    QCOMPARE(a.newLogLines(),
             (QStringList{QStringLiteral("   External Windows program = ") + command,
                          QStringLiteral("   ")}));
}

// The mark is set once. The call at level 1 must write nothing, so the two lines counted at the
// end belong to the call at level 2 alone.
void tst_documents::runExternalProgramLogsAtLevelTwo()
{
    AuxApp a;
    a.app->core.DebugLevel = 1;
    a.markLog();
    RunExternalProgram(*a.app, QStringLiteral("Calc"));
    QVERIFY(a.newLogLines().isEmpty());

    a.app->core.DebugLevel = 2;
    RunExternalProgram(*a.app, QStringLiteral("Calc"));
    QCOMPARE(a.newLogLines().size(), 2);
}

QTEST_MAIN(tst_documents)
#include "tst_documents.moc"
