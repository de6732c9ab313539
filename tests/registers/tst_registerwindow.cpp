/*
 * Drives the register window through its real widgets and checks what each row shows against what
 * the register table holds. Every test builds its own Window, which starts an App on test services
 * and creates the form in it. Tests then draw rows with WritePrgReg, click buttons or type text,
 * and read back the text, the text colour, the bit buttons and core.Regs. Row and table are
 * separate state: drawing a row leaves the table alone, while SetRegBit changes both, so many
 * tests give the two different values on purpose to see which one was used.
 */
#include "TestServices.h"
#include "app/App.h"
#include "core/Conversions.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/OptionButton3D.h"
#include "registers/frmRegisters.h"

#include <QLabel>
#include <QLineEdit>
#include <QFrame>
#include <QTest>

namespace {

// One register window with the App and services behind it. The form belongs to the App, so w() is
// valid for as long as this object lives.
struct Window {
    explicit Window(const QString &device = QStringLiteral("QMX81340")) : app(ts.services())
    {
        // The core settings come before the form is created: rowsByDevice checks the title and the
        // enabled rows straight after construction, with no further call that could bring in the
        // device name.
        app.core.ProgramFolder = ts.folder.path();
        app.core.DeviceName = device;
        app.frmRegisters = std::make_unique<frmRegisters>(app);
    }
    frmRegisters &w() { return *app.frmRegisters; }
    void chooseDecimal() { QTest::mouseClick(w().optDecimal, Qt::LeftButton); }
    void chooseHex() { QTest::mouseClick(w().optHex, Qt::LeftButton); }
    // The palette's QColor is turned back into a plain colour value so that it can be compared
    // with the Colors constants.
    int boxColor(int reg) { return valueFromColor(w().txtReg[size_t(reg)]->palette().color(QPalette::Text)); }
    // The value the row's bit buttons show, checking each button's look.
    int shownBits(int reg)
    {
        // Bit k comes from button k, so green buttons at 6 and 7 alone give 64 + 128 = 192. A
        // button whose back colour, text colour and Tag disagree gives -100, which no expected
        // value from 0 to 255 can match, so a half-updated button fails the comparison.
        int value = 0;
        for (int k = 0; k < 8; ++k) {
            const CommandButton3D *b = w().bitButtons(qint16(reg))[size_t(k)];
            if (b->backColor() == Colors::Green) {
                if (b->foreColor() != Colors::Black || b->Tag != 1)
                    return -100;
                value |= 1 << k;
            } else if (b->backColor() != Colors::Red || b->foreColor() != Colors::White || b->Tag != 0) {
                return -100;
            }
        }
        return value;
    }

    // Must stay declared before app: members are built in this order, and app is constructed from
    // ts.services(). Destruction runs in reverse, so the services outlive the App that uses them.
    TestServices ts;
    App app;
};

// Puts six spaces before a message, as the log lines compared here have them. The messages passed
// in start with three spaces of their own, so the whole line starts with nine.
QString level3(const QString &text)
{
    return QString(6, QLatin1Char(' ')) + text;
}

} // namespace

// Qt Test runs each private slot as a test and calls it once for each row that the slot of the
// same name ending in _data adds.
class TestRegisterWindow : public QObject {
    Q_OBJECT
private slots:
    void rowDisplay_data();
    void rowDisplay();
    void storedMinusOneIsNeverReread();
    void switchRoundTrip();
    void typedTextSwitched_data();
    void typedTextSwitched();
    void noValueRowSwitched();
    void choosingTheChosenBaseChangesNothing();
    void setRegBit_data();
    void setRegBit();
    void setRegBitWithoutValue_data();
    void setRegBitWithoutValue();
    void txtDisplay_data();
    void txtDisplay();
    void bitButtonRoutines();
    void rowsByDevice_data();
    void rowsByDevice();
    void loadShowsEmptyDetailAndRows();
    void heightFollowsWidth();
    void rowLabelsAndTooltipsAfterInit();
    void closingHides();
};

void TestRegisterWindow::rowDisplay_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::newRow("0 hex") << 0 << true << "0" << 0;
    QTest::newRow("0 dec") << 0 << false << "0" << 0;
    QTest::newRow("6 hex") << 6 << true << "6" << 6;
    QTest::newRow("6 dec") << 6 << false << "6" << 6;
    QTest::newRow("192 hex") << 192 << true << "C0" << 192;
    QTest::newRow("192 dec") << 192 << false << "192" << 192;
    QTest::newRow("255 hex") << 255 << true << "FF" << 255;
    QTest::newRow("255 dec") << 255 << false << "255" << 255;
    // The text shows the whole 16-bit value, FFFF, while the eight buttons can only show its low
    // byte, 255.
    QTest::newRow("-1 hex") << -1 << true << "FFFF" << 255;
    QTest::newRow("-1 dec") << -1 << false << "-1" << 255;
    // 300 is 0x12C: the text keeps all three digits, and the buttons show the low byte 0x2C, which
    // is 44.
    QTest::newRow("300 hex") << 300 << true << "12C" << 0x2C;
}

void TestRegisterWindow::rowDisplay()
{
    QFETCH(int, value);
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(int, bits);

    Window f;
    f.app.core.DebugLevel = 3;
    f.app.core.OpenAppLog(QString());
    f.w().show();
    if (!hex)
        f.chooseDecimal();
    // 0x55 is 85, a value that no row of data writes, so a WritePrgReg that stored its argument in
    // the table would be noticed below.
    f.app.core.Regs[4].Value = 0x55;
    // 0x5A has both set and clear bits, so the second call has to turn buttons both ways. With 0
    // or 255 as the next value, a button left over from this call would show up in shownBits.
    f.w().WritePrgReg(4, 0x5A, 0, 0); // something else first

    f.w().WritePrgReg(4, qint16(value), 0, 0);

    QCOMPARE(f.w().txtReg[4]->text(), text);
    QCOMPARE(f.shownBits(4), bits);
    QCOMPARE(f.boxColor(4), hex ? Colors::Blue : Colors::Black);
    QCOMPARE(f.app.core.Regs[4].Value, qint16(0x55)); // the table is not touched
    // The log gives the value in decimal whichever base the window shows: 192 is logged as 192
    // even when the box reads C0.
    QCOMPARE(f.ts.logLines().last(), level3(QStringLiteral("   Writing Prg Reg 4 = %1").arg(value)));
}

void TestRegisterWindow::storedMinusOneIsNeverReread()
{
    Window f;
    // Text left in the box from before must not be taken for the value when -1 is written: the row
    // has to read FFFF, not 12.
    f.w().txtReg[3]->setText(QStringLiteral("12"));
    f.w().WritePrgReg(3, -1, 0, 0);
    QCOMPARE(f.w().txtReg[3]->text(), QStringLiteral("FFFF"));
    QCOMPARE(f.shownBits(3), 255);
}

void TestRegisterWindow::switchRoundTrip()
{
    Window f;
    f.w().show();
    // One value for each of the 13 rows. The pairs 9 and 10, and 15 and 16, sit where hex changes
    // to a letter and to a second digit: 10 reads A, and 16 reads 10.
    const std::array<int, 13> values = {0, 1, 6, 9, 10, 15, 16, 35, 99, 128, 192, 254, 255};
    for (int r = 0; r < 13; ++r)
        f.w().WritePrgReg(qint16(r), qint16(values[size_t(r)]), 0, 0);

    f.chooseDecimal();
    for (int r = 0; r < 13; ++r) {
        QCOMPARE(f.w().txtReg[size_t(r)]->text(), QString::number(values[size_t(r)]));
        QCOMPARE(f.shownBits(r), values[size_t(r)]);
        QCOMPARE(f.boxColor(r), Colors::Black);
    }
    f.chooseHex();
    for (int r = 0; r < 13; ++r) {
        QCOMPARE(f.w().txtReg[size_t(r)]->text(), hexText(qint16(values[size_t(r)])));
        QCOMPARE(f.boxColor(r), Colors::Blue);
    }
    QVERIFY(f.w().optHex->value());
    QVERIFY(!f.w().optDecimal->value());
}

void TestRegisterWindow::typedTextSwitched_data()
{
    // The column fromHex is the base chosen while the text is typed; the switch then goes to the
    // other one. Where the text is not converted, bits is 6, the value the row was drawn with
    // before typing.
    QTest::addColumn<bool>("fromHex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("bits");
    QTest::newRow("C0 to decimal") << true << "C0" << "192" << 192;
    QTest::newRow("lower case hex") << true << "c0" << "192" << 192;
    QTest::newRow("leading zero hex") << true << "0FF" << "255" << 255;
    // The leading space is the form TxtDisplay returns in decimal, so the switch has to read a
    // number with a blank before it.
    QTest::newRow("bit click text to hex") << false << " 192" << "C0" << 192;
    QTest::newRow("0 to hex") << false << "0" << "0" << 0;
    // Anything but a register byte stays as typed, and the bits as shown.
    QTest::newRow("FFFF to decimal") << true << "FFFF" << "FFFF" << 6;
    // 1FF is 511. It is a valid hex number but above 255, so it is left alone, as 256 is in the
    // decimal rows.
    QTest::newRow("1FF to decimal") << true << "1FF" << "1FF" << 6;
    QTest::newRow("256 to hex") << false << "256" << "256" << 6;
    QTest::newRow("300 to hex") << false << "300" << "300" << 6;
    QTest::newRow("-1 to hex") << false << "-1" << "-1" << 6;
    QTest::newRow("empty to hex") << false << "" << "" << 6;
    QTest::newRow("empty to decimal") << true << "" << "" << 6;
    QTest::newRow("letters to hex") << false << "abc" << "abc" << 6;
    QTest::newRow("xyz to decimal") << true << "xyz" << "xyz" << 6;
    // 10000 in hex is 65536 and 40000 in decimal is above 32767, so neither fits the signed 16-bit
    // type used for register values. They must be left as typed, not cut down to a low part that
    // looks like a byte.
    QTest::newRow("five hex digits") << true << "10000" << "10000" << 6;
    QTest::newRow("decimal out of range") << false << "40000" << "40000" << 6;
}

void TestRegisterWindow::typedTextSwitched()
{
    QFETCH(bool, fromHex);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, bits);

    Window f;
    f.w().show();
    if (!fromHex)
        f.chooseDecimal();
    // Table and row both start at 6, so the typed text is the only thing that differs when the
    // base is switched.
    f.app.core.Regs[7].Value = 6;
    f.w().WritePrgReg(7, 6, 0, 0);
    f.w().txtReg[7]->clear();
    QTest::keyClicks(f.w().txtReg[7], typed);

    if (fromHex)
        f.chooseDecimal();
    else
        f.chooseHex();

    QCOMPARE(f.w().txtReg[7]->text(), after);
    QCOMPARE(f.shownBits(7), bits);
    // Holds even where the text was converted, as with C0 to 192: switching the base redraws the
    // row but stores nothing in the table.
    QCOMPARE(f.app.core.Regs[7].Value, qint16(6));
}

// A row drawn for a register without value shows none in either base.
void TestRegisterWindow::noValueRowSwitched()
{
    Window f;
    f.w().show();
    f.app.core.Regs[7].Value = -1;
    f.w().WritePrgReg(7, -1, 0, 0);

    // The box reads FFFF here just as in the typed case of typedTextSwitched, where it stays FFFF.
    // The difference is that this row was drawn with -1 and the table holds -1, so the text does
    // change to -1.
    f.chooseDecimal();
    QCOMPARE(f.w().txtReg[7]->text(), QStringLiteral("-1"));
    QCOMPARE(f.shownBits(7), 255);
    f.chooseHex();
    QCOMPARE(f.w().txtReg[7]->text(), QStringLiteral("FFFF"));
    QCOMPARE(f.shownBits(7), 255);
    QCOMPARE(f.app.core.Regs[7].Value, qint16(-1));
}

void TestRegisterWindow::choosingTheChosenBaseChangesNothing()
{
    Window f;
    f.w().show();
    f.w().WritePrgReg(2, 0x10, 0, 0);
    // Converting again would misread the text: 10 taken as decimal would turn into A.
    f.chooseHex(); // already chosen
    QCOMPARE(f.w().txtReg[2]->text(), QStringLiteral("10"));
    f.chooseDecimal();
    // A second conversion would read 16 as hex and show 22.
    f.chooseDecimal();
    QCOMPARE(f.w().txtReg[2]->text(), QStringLiteral("16"));
}

void TestRegisterWindow::setRegBit_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("stored");
    // The test works on bit 3, mask 0x08, so 0xFF with the bit cleared is 0xF7. Any state other
    // than 0 sets the bit, including -1 and 2.
    QTest::newRow("0 clears") << 0xFF << 0 << 0xF7;
    QTest::newRow("-1 sets") << 0xF7 << -1 << 0xFF;
    QTest::newRow("2 sets") << 0xF7 << 2 << 0xFF;
    QTest::newRow("1 sets") << 0x00 << 1 << 0x08;
}

void TestRegisterWindow::setRegBit()
{
    QFETCH(int, start);
    QFETCH(int, state);
    QFETCH(int, stored);

    Window f;
    f.app.core.DebugLevel = 3;
    f.app.core.OpenAppLog(QString());
    f.app.core.Regs[1].Value = 0x42; // the row, not the table, is the source
    f.w().WritePrgReg(1, qint16(start), 0, 0);

    // Had the table's 0x42 been used, the result would be 0x42 or 0x4A, and neither is among the
    // expected values.
    f.w().SetRegBit(1, 3, qint16(state));

    QCOMPARE(f.app.core.Regs[1].Value, qint16(stored));
    QCOMPARE(f.shownBits(1), stored);
    QCOMPARE(f.w().txtReg[1]->text(), hexText(qint16(stored)));
    // SetRegBit logs the new value as a read of the register, in decimal: 0xF7 appears as 247.
    QCOMPARE(f.ts.logLines().last(), level3(QStringLiteral("   Reading Prg Reg 1 = %1").arg(stored)));
}

void TestRegisterWindow::setRegBitWithoutValue_data()
{
    QTest::addColumn<int>("table"); // the register's value
    QTest::addColumn<int>("row");   // what the row was drawn with
    QTest::addColumn<int>("stored");
    QTest::newRow("no value, row without value") << -1 << -1 << -1;
    // The table decides whether there is a value. With -1 there, the 0x42 still on display is not
    // used, and the row is redrawn as FFFF.
    QTest::newRow("no value, row still showing 42") << -1 << 0x42 << -1;
    // The table changed without drawing the row: the bit goes on its value.
    QTest::newRow("42, row without value") << 0x42 << -1 << 0x4A;
}

// A bit set into a register without value leaves it without, and its row
// showing so; nothing is stored from a row that shows no value.
void TestRegisterWindow::setRegBitWithoutValue()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, stored);
    Window f;
    // Drawing the row does not touch the table, so the two can be given different values here.
    f.w().WritePrgReg(1, qint16(row), 0, 0);
    f.app.core.Regs[1].Value = qint16(table);

    f.w().SetRegBit(1, 3, 1);

    QCOMPARE(f.app.core.Regs[1].Value, qint16(stored));
    // For -1 the mask gives 255, all eight buttons green, which is how a row without value looks.
    QCOMPARE(f.shownBits(1), stored & 0xFF);
    QCOMPARE(f.w().txtReg[1]->text(), hexText(qint16(stored)));
}

void TestRegisterWindow::txtDisplay_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("error");
    QTest::newRow("192 hex") << 192 << true << "C0" << false;
    // In decimal TxtDisplay puts a space before the number, unlike the row text from WritePrgReg,
    // which is plain 192.
    QTest::newRow("192 dec") << 192 << false << " 192" << false;
    QTest::newRow("0 dec") << 0 << false << " 0" << false;
    QTest::newRow("255 hex") << 255 << true << "FF" << false;
    // TxtDisplay takes only 0 to 255. Outside that it shows the error box and returns empty text,
    // whereas WritePrgReg draws -1 and 300 without complaint.
    QTest::newRow("256") << 256 << true << "" << true;
    QTest::newRow("-1") << -1 << false << "" << true;
}

void TestRegisterWindow::txtDisplay()
{
    QFETCH(int, value);
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(bool, error);

    Window f;
    f.w().show();
    if (!hex)
        f.chooseDecimal();
    if (error)
        f.ts.boxes.expect(QStringLiteral("Error in TxtDisplay input."));
    QCOMPARE(f.w().TxtDisplay(qint16(value)), text);
    QVERIFY(f.ts.boxes.allShown());
    QVERIFY(f.ts.boxes.failures.isEmpty());
}

void TestRegisterWindow::bitButtonRoutines()
{
    Window f;
    // 0xA5 is 1010 0101, so bit 1 is clear. Toggling it adds 2 and gives 0xA7.
    f.w().WritePrgReg(6, 0xA5, 0, 0);
    QCOMPARE(frmRegisters::GetRegFromBits(f.w().Reg06), qint16(0xA5));

    CommandButton3D *bit = f.w().Reg06[1]; // a 0 bit
    frmRegisters::ToggleBitButton(bit);
    QCOMPARE(bit->backColor(), Colors::Green);
    QCOMPARE(bit->foreColor(), Colors::Black);
    QCOMPARE(bit->Tag, 1);
    QCOMPARE(frmRegisters::GetRegFromBits(f.w().Reg06), qint16(0xA7));
    frmRegisters::ToggleBitButton(bit);
    QCOMPARE(bit->backColor(), Colors::Red);
    QCOMPARE(bit->foreColor(), Colors::White);
    QCOMPARE(bit->Tag, 0);

    bit->setBackColor(Colors::Blue); // neither colour counts as 0
    frmRegisters::ToggleBitButton(bit);
    QCOMPARE(bit->backColor(), Colors::Red);

    // RegButtons points at the window's own row of buttons, not at a copy. Rows run from 0 to 12,
    // so 13 selects nothing and the pointer stays on row 6.
    f.w().SelectRegButtons(6);
    QCOMPARE(f.w().RegButtons, &f.w().Reg06);
    f.w().SelectRegButtons(13);
    QCOMPARE(f.w().RegButtons, &f.w().Reg06);
}

void TestRegisterWindow::rowsByDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("ledRows");
    QTest::newRow("QMX81340") << "QMX81340" << false;
    QTest::newRow("QMX81341") << "QMX81341" << false;
    QTest::newRow("other") << "QMX81342" << true;
    // A name that merely starts like the two devices without LED rows does not count as one of
    // them, so rows 8 to 12 stay enabled.
    QTest::newRow("prefix only") << "QMX8134" << true;
}

void TestRegisterWindow::rowsByDevice()
{
    QFETCH(QString, device);
    QFETCH(bool, ledRows);

    Window f(device);
    QCOMPARE(f.w().windowTitle(), device + QStringLiteral(" Internal Registers"));
    for (int r = 0; r < 13; ++r) {
        // Rows 0 to 7 are enabled for every device tested; only rows 8 to 12 depend on the name.
        const bool enabled = r < 8 || ledRows;
        QCOMPARE(f.w().panReg[size_t(r)]->isEnabled(), enabled);
        QCOMPARE(f.w().lblReg[size_t(r)]->isEnabled(), enabled);
        QCOMPARE(f.w().cmdRead[size_t(r)]->isEnabled(), enabled);
        QCOMPARE(f.w().cmdWrite[size_t(r)]->isEnabled(), enabled);
        QCOMPARE(f.w().txtReg[size_t(r)]->isEnabled(), enabled);
        for (CommandButton3D *b : f.w().bitButtons(qint16(r)))
            QCOMPARE(b->isEnabled(), enabled);
    }
}

void TestRegisterWindow::loadShowsEmptyDetailAndRows()
{
    Window f;
    // Nothing has been picked yet, so the name between the two dashes is empty and the address is
    // 00h.
    QCOMPARE(f.w().lblRegBig->text(), QStringLiteral("Register Detail -  - 00h"));
    for (int b = 0; b < 8; ++b) {
        QCOMPARE(f.w().RegBig[size_t(b)]->text(), QString());
        QCOMPARE(f.w().RegBig[size_t(b)]->backColor(), Colors::Red);
        QCOMPARE(f.w().RegBig[size_t(b)]->foreColor(), Colors::White);
        QCOMPARE(f.w().Label1[size_t(b)]->text(), QStringLiteral("Bit %1").arg(b));
    }
    for (int r = 0; r < 13; ++r) {
        QCOMPARE(f.w().txtReg[size_t(r)]->text(), QStringLiteral("0"));
        QCOMPARE(f.shownBits(r), 0);
        QCOMPARE(f.w().cmdRead[size_t(r)]->text(), QStringLiteral("Read"));
        QCOMPARE(f.w().cmdWrite[size_t(r)]->text(), QStringLiteral("Write"));
        QCOMPARE(f.boxColor(r), Colors::Blue);
    }
    QVERIFY(f.w().optHex->value());
    QVERIFY(!f.w().optDecimal->value());
    QCOMPARE(f.w().optHex->text(), QStringLiteral("Read Out in Hex"));
    QCOMPARE(f.w().optDecimal->text(), QStringLiteral("Read Out in Decimal"));
    QCOMPARE(f.w().cmdClose->text(), QStringLiteral("Close Form"));
    QCOMPARE(f.w().Reg03[7]->text(), QStringLiteral("7"));
    // Bit 7 stands at the left of the row.
    QVERIFY(f.w().Reg03[7]->x() < f.w().Reg03[0]->x());
    QVERIFY(f.w().Reg03[0]->x() < f.w().txtReg[3]->x());
}

void TestRegisterWindow::heightFollowsWidth()
{
    Window f;
    f.w().show();
    // The size is read only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    QCOMPARE(f.w().height(), qRound(1.06272f * float(f.w().width())));

    // The requested height of 300 does not last: the window sets its own from the width, 1.06272 *
    // 700 = 743.9, rounded to 744. The check retries because the correction may come only after
    // further events.
    f.w().resize(700, 300);
    QTRY_COMPARE(f.w().height(), qRound(1.06272f * 700.0f));
    QCOMPARE(f.w().width(), 700);

    // The rows scale with the window.
    const double sx = 700 / (9036.0 / 15);
    // The left and right edges are scaled and rounded separately, and the width is their
    // difference: 336 - 5 = 331 at a window width of 700.
    QCOMPARE(f.w().panReg[0]->width(), int(std::lround((60 + 4272) / 15.0 * sx)) - int(std::lround(60 / 15.0 * sx)));
}

void TestRegisterWindow::rowLabelsAndTooltipsAfterInit()
{
    Window f;
    // Filling the table also updates the window that already exists: row labels, bit tooltips, row
    // texts and bit buttons all follow from this one call.
    f.app.core.InitRegisterTable();
    QCOMPARE(f.w().lblReg[0]->text(), QStringLiteral("VERSION - 00h"));
    QCOMPARE(f.w().lblReg[1]->text(), QStringLiteral("PGOODZ - 01h"));
    // The label ends in the register number as two hex digits, so row 10 reads 0Ah.
    QCOMPARE(f.w().lblReg[10]->text(), QStringLiteral("LED1_PER - 0Ah"));
    QCOMPARE(f.w().lblReg[12]->text(), QStringLiteral("LED2_PER - 0Ch"));
    QCOMPARE(f.w().Reg01[7]->toolTip(), QStringLiteral("Pwr Fail"));
    QCOMPARE(f.w().Reg00[0]->toolTip(), QStringLiteral("B0"));
    QCOMPARE(f.w().Reg05[6]->toolTip(), QStringLiteral("CORE ADJ ALLOWED"));
    QCOMPARE(f.w().Reg0C[7]->toolTip(), QStringLiteral("LED2_2"));
    QCOMPARE(f.w().txtReg[2]->text(), QStringLiteral("C0"));
    QCOMPARE(f.shownBits(2), 0xC0);
    QCOMPARE(f.w().txtReg[8]->text(), QStringLiteral("23"));
    QCOMPARE(f.shownBits(4), 0xB0);
}

void TestRegisterWindow::closingHides()
{
    Window f;
    f.app.core.InitRegisterTable();
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    // The button only hides the form. The App still holds it, which is why the rows can be written
    // and the window shown again below.
    QTest::mouseClick(f.w().cmdClose, Qt::LeftButton);
    QVERIFY(!f.w().isVisible());

    f.w().WritePrgReg(3, 0x3E, 0, 0); // rows follow while hidden
    f.w().show();
    QVERIFY(f.w().close() == false); // the close box hides, it does not close
    QVERIFY(!f.w().isVisible());
    f.w().show();
    // Showing the window again does not reset it: the value written while it was hidden, the
    // tooltips and the labels are all still there.
    QCOMPARE(f.w().txtReg[3]->text(), QStringLiteral("3E"));
    QCOMPARE(f.w().Reg01[7]->toolTip(), QStringLiteral("Pwr Fail"));
    QCOMPARE(f.w().lblReg[3]->text(), QStringLiteral("REG_CTRL - 03h"));
}

// Supplies main() with the application object that widgets need. The moc file included after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"
