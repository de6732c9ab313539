// The printer set-up dialog as the user meets it: a choice of printer,
// confirmed or cancelled, never a print.
#include "PrinterDialogUser.h"
#include "platform/PrinterDialogs.h"

#include <QTest>

// Makes std::optional<QString> a meta-type, so that it can be a column of test data. An optional
// without value then stands for a cancelled dialog, which is not the same as an empty printer
// name.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A is the default here, so the dialog is expected to list it as "A (default)" but to return plain
// "A".
const PrinterList kPrinters{{"A", "B", "Office/duplex"}, "A", QString()};

} // namespace

class TestPrinterDialogs : public QObject {
    Q_OBJECT
private slots:
    void choosePrinter_data();
    void choosePrinter();
    void showsTheChoiceNotAPrint();
};

void TestPrinterDialogs::choosePrinter_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("selectedAtFirst");
    QTest::addColumn<std::optional<QString>>("result");
    const std::optional<QString> cancelled;
    QTest::newRow("B used") << QString() << "B" << "Use Printer" << "A (default)"
                            << std::optional<QString>("B");
    QTest::newRow("default used as it stands") << QString() << QString() << "Use Printer"
                                               << "A (default)" << std::optional<QString>("A");
    QTest::newRow("current printer stands") << "B" << QString() << "Use Printer" << "B"
                                            << std::optional<QString>("B");
    QTest::newRow("instance used") << "B" << "Office/duplex" << "Use Printer" << "B"
                                   << std::optional<QString>("Office/duplex");
    QTest::newRow("double-click uses it") << QString() << "B" << "double-click" << "A (default)"
                                          << std::optional<QString>("B");
    // B was clicked before Cancel, so a result of "B" would mean that the click alone had taken
    // effect.
    QTest::newRow("cancelled after a click") << "A" << "B" << "Cancel" << "A (default)"
                                             << cancelled;
    // "Removed" is not in kPrinters, so the selection has to fall back on the default, A.
    QTest::newRow("printer gone since") << "Removed" << QString() << "Use Printer"
                                        << "A (default)" << std::optional<QString>("A");
}

void TestPrinterDialogs::choosePrinter()
{
    QFETCH(QString, current);
    QFETCH(QString, pick);
    QFETCH(QString, press);
    QFETCH(QString, selectedAtFirst);
    QFETCH(std::optional<QString>, result);
    // The user has to exist before choosePrinter is called: when that call returns, the dialog
    // must already have been answered.
    PrinterDialogUser user(pick, press);
    QtPrinterDialogs dialogs;

    const std::optional<QString> chosen = dialogs.choosePrinter(nullptr, kPrinters, current);

    // Checked first, because what the user has seen means nothing if no dialog was met.
    QVERIFY(user.acted);
    QCOMPARE(user.seen.selected, selectedAtFirst);
    QCOMPARE(chosen, result);
}

void TestPrinterDialogs::showsTheChoiceNotAPrint()
{
    PrinterDialogUser user(QString(), QStringLiteral("Cancel"));
    QtPrinterDialogs dialogs;
    dialogs.choosePrinter(nullptr, kPrinters, QString());

    QVERIFY(user.acted);
    QCOMPARE(user.seen.title, QStringLiteral("Printer Setup"));
    // The order counts too: the list comparison fails if the same names come in another sequence.
    QCOMPARE(user.seen.items, (QStringList{"A (default)", "B", "Office/duplex"}));
    QCOMPARE(user.seen.buttons, (QStringList{"Use Printer", "Cancel"}));
}

QTEST_MAIN(TestPrinterDialogs)
#include "tst_printerdialogs.moc"
