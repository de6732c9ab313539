/*
 * Moves and clicks the mouse over the register window and checks the enlarged view of one
 * register: its caption, and the names and colours of its eight big bit buttons. Each test builds
 * its own DetailFixture, shows the window and brings up a row before reading the big buttons back.
 * Most do this by moving the pointer onto a bare spot of the row's panel; the two caption tests
 * call panReg_MouseMove directly. The view is filled at the moment of the move, so a value has to
 * be set before the pointer arrives.
 */
#include "RegisterWindowFixture.h"
#include "TextRecorder.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QtMath>

namespace {

// A point of the row panel that no control of the row covers.
QPoint freePoint(QWidget *panel, int from)
{
    // Scans row by row from the top, starting each row at x = from. With from at 1 or more the
    // result is never (0, 0), which QTest::mouseMove would take as no position and replace by the
    // widget's centre.
    for (int y = 0; y < panel->height(); ++y) {
        for (int x = from; x < panel->width(); ++x) {
            if (!panel->childAt(x, y))
                return {x, y};
        }
    }
    // Reached only when controls cover everything from x = from onwards; the null point then sends
    // the pointer to the panel's centre.
    return {};
}

// Adds pointing at a row and reading the big view back to the register window fixture. The device
// name decides which rows react, so disabledRowsShowNothing passes another one.
struct DetailFixture : RegisterWindowFixture {
    explicit DetailFixture(const QString &device = QStringLiteral("QMX81342"))
        : RegisterWindowFixture(false, device)
    {
    }
    QFrame *panel(int reg) { return w().panReg[size_t(reg)]; }
    // A movement to a new place each time: a move to where the pointer
    // already is raises no event.
    void pointAtRow(int reg)
    {
        // Flips between 1 and 2: the first call searches from x = 2, the second from x = 1. Two
        // calls in a row for the same register therefore land on different points where the
        // panel's top edge is bare.
        from_ = from_ == 1 ? 2 : 1;
        QTest::mouseMove(panel(reg), freePoint(panel(reg), from_));
    }
    int from_ = 1;
    QString caption() { return w().lblRegBig->text(); }
    QStringList bigCaptions() // left to right
    {
        // RegBig is indexed by bit number, so bit 7 becomes element 0 of the list and bit 0
        // element 7.
        QStringList out;
        for (int b = 7; b >= 0; --b)
            out << w().RegBig[size_t(b)]->text();
        return out;
    }
};

} // namespace

class TestRegisterDetail : public QObject {
    Q_OBJECT
private slots:
    void followsThePointer_data();
    void followsThePointer();
    void showsTheRowNotTheTable();
    void rowControlsDoNotCount();
    void disabledRowsShowNothing();
    void bigButtonsDoNothing();
    void bitNamesFitTheirButtons_data();
    void bitNamesFitTheirButtons();
    void bigButtonsPaintTheFittedCaption_data();
    void bigButtonsPaintTheFittedCaption();
};

void TestRegisterDetail::followsThePointer_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("caption");
    // Eight names, bit 7 first, in the order bigCaptions() returns them.
    QTest::addColumn<QStringList>("bits");
    QTest::newRow("06h") << 6 << "Register Detail - DEFCORE - 06h"
                         << QStringList{"B7", "B6", "B5", "CORE4", "CORE3", "CORE2", "CORE1", "CORE0"};
    QTest::newRow("0Ah") << 10 << "Register Detail - LED1_PER - 0Ah"
                         << QStringList{"LED1_2", "LED1 PER6", "LED1 PER5", "LED1 PER4", "LED1 PER3",
                                        "LED1 PER2", "LED1 PER1", "LED1 PER0"};
    QTest::newRow("00h") << 0 << "Register Detail - VERSION - 00h"
                         << QStringList{"B7", "B6", "B5", "B4", "B3", "B2", "B1", "B0"};
}

void TestRegisterDetail::followsThePointer()
{
    QFETCH(int, reg);
    QFETCH(QString, caption);
    QFETCH(QStringList, bits);
    DetailFixture f;
    f.show();
    // 0xA6 is 10100110: bits 7, 5, 2 and 1 must turn green, the others red. The pattern differs
    // from its mirror image, so a reversed bit order would fail too.
    f.w().WritePrgReg(qint16(reg), 0xA6, 0, 0);
    // Row 0 serves unless it is the one under test, so the checks cannot pass on what the view
    // showed already.
    f.pointAtRow(reg == 0 ? 1 : 0); // somewhere else first

    f.pointAtRow(reg);

    QCOMPARE(f.caption(), caption);
    QCOMPARE(f.bigCaptions(), bits);
    for (int b = 0; b < 8; ++b) {
        const bool set = (0xA6 >> b) & 1;
        QCOMPARE(f.w().RegBig[size_t(b)]->backColor(), set ? Colors::Green : Colors::Red);
        QCOMPARE(f.w().RegBig[size_t(b)]->foreColor(), set ? Colors::Black : Colors::White);
    }
    QVERIFY(f.transfers().isEmpty());
}

// A click on a bit changes the row's button but not the stored value, and the big view follows the
// button. Bit 3 of REG_CTRL is stored as 1 throughout, yet shows red once the pointer has moved
// again.
void TestRegisterDetail::showsTheRowNotTheTable()
{
    DetailFixture f;
    f.show();
    f.pointAtRow(REG_CTRL);
    f.clickBit(REG_CTRL, 3);
    // The panel keeps the old colour until the pointer comes back.
    QCOMPARE(f.w().RegBig[3]->backColor(), Colors::Green);

    f.pointAtRow(REG_CTRL);

    QCOMPARE(f.w().RegBig[3]->backColor(), Colors::Red);
    QCOMPARE(f.w().RegBig[3]->foreColor(), Colors::White);
    QCOMPARE(f.w().RegBig[2]->backColor(), Colors::Green);
    // Still 0xFF with bit 3 set, so the red above can only have come from the row.
    QCOMPARE(f.stored(REG_CTRL), qint16(0xFF));
}

void TestRegisterDetail::rowControlsDoNotCount()
{
    DetailFixture f;
    f.show();
    f.pointAtRow(VERSION);
    // These three moves end on child controls of row 6, not on its panel, so the view must stay on
    // the register pointed at before.
    QTest::mouseMove(f.w().Reg06[4]);
    QTest::mouseMove(f.w().txtReg[6]);
    QTest::mouseMove(f.w().cmdRead[6]);
    QCOMPARE(f.caption(), QStringLiteral("Register Detail - VERSION - 00h"));

    // From a bit button onto the panel's free area: now it is the row's.
    QTest::mouseMove(f.w().Reg06[4]);
    f.pointAtRow(DEFCORE);
    QCOMPARE(f.caption(), QStringLiteral("Register Detail - DEFCORE - 06h"));
}

void TestRegisterDetail::disabledRowsShowNothing()
{
    DetailFixture f(QStringLiteral("QMX81341"));
    f.show();
    // The first move sets a caption that the next two must leave alone; for this device name the
    // LED1_PER and LDO_CTRL rows do not react.
    f.pointAtRow(DEFSLEW);
    f.pointAtRow(LED1_PER);
    f.pointAtRow(LDO_CTRL);
    QCOMPARE(f.caption(), QStringLiteral("Register Detail - DEFSLEW - 07h"));
}

void TestRegisterDetail::bigButtonsDoNothing()
{
    DetailFixture f;
    f.show();
    f.pointAtRow(MASK);
    const QStringList captions = f.bigCaptions();
    // MASK shows 0xC0, which is 11000000: bit 6 is set and bit 1 clear, so a toggle in either
    // direction would be noticed.
    f.click(f.w().RegBig[6]);
    f.click(f.w().RegBig[1]);
    QCOMPARE(f.w().RegBig[6]->backColor(), Colors::Green);
    QCOMPARE(f.w().RegBig[1]->backColor(), Colors::Red);
    QCOMPARE(f.bigCaptions(), captions);
    QCOMPARE(f.caption(), QStringLiteral("Register Detail - MASK - 02h"));
    QCOMPARE(f.shownBits(MASK), 0xC0);
    QVERIFY(f.ts.boxes.shown.isEmpty());
    QVERIFY(f.transfers().isEmpty());
}

void TestRegisterDetail::bitNamesFitTheirButtons_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("design size") << 1.0;
    QTest::newRow("grown") << 1.5;
}

// Every bit name shows in full on its big button: each line of the caption
// as drawn, measured in the font it is drawn in, lies inside the button's
// caption area, and the lines together are the name.
void TestRegisterDetail::bitNamesFitTheirButtons()
{
    QFETCH(double, scale);
    DetailFixture f;
    f.show();
    f.w().resize(qRound(f.w().width() * scale), qRound(f.w().height() * scale));
    // Lets the pending resize and layout events run, so that the buttons are measured at their new
    // size.
    QCoreApplication::processEvents();

    int names = 0;
    for (qint16 reg = 0; reg < kRegisterCount; ++reg) {
        // Calling the handler directly brings up every register in turn, wherever the pointer is.
        f.w().panReg_MouseMove(reg);
        for (int b = 0; b < 8; ++b) {
            CommandButton3D *button = f.w().RegBig[size_t(b)];
            const QString name = f.app.core.Regs[size_t(reg)].BitName[size_t(b)];
            QCOMPARE(button->text(), name);
            const CaptionLayout caption = button->captionLayout();
            const QRect room = button->captionRect();
            const QFontMetricsF fm(caption.font);
            const QString where =
                name + QStringLiteral(" drawn as ") + caption.lines.join(QLatin1Char('|'));
            // A break at a blank drops the blank, as in CORE ADJ|ALLOWED, while a break after a
            // hyphen drops nothing, as in DCDC1-|DISCHG. Hence both ways of joining are accepted.
            QVERIFY2(caption.lines.join(QLatin1Char(' ')) == name
                         || caption.lines.join(QString()) == name,
                     qPrintable(where));
            QVERIFY2(caption.lines.size() <= 2, qPrintable(where));
            QVERIFY(button->rect().contains(room));
            QVERIFY2(caption.lines.size() * fm.lineSpacing() <= room.height(), qPrintable(where));
            for (const QString &line : caption.lines)
                QVERIFY2(fm.boundingRect(line).width() <= room.width(), qPrintable(where));
            // Fitting may change the font's size but not its family.
            QCOMPARE(caption.font.family(), button->font().family());
            ++names;
        }
    }
    // 13 registers of 8 bits each; guards against the loops passing because they covered too
    // little.
    QCOMPARE(names, 104);
}

void TestRegisterDetail::bigButtonsPaintTheFittedCaption_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("bit");
    // Narrower than the panel makes it, as with a face wider than the
    // design's: the caption area 90 % as wide as the wider line.
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CORE ADJ ALLOWED") << int(CON_CTRL2) << 6 << false
                                      << QStringList{"CORE ADJ", "ALLOWED"};
    QTest::newRow("DCDC1-DISCHG") << int(CON_CTRL2) << 1 << false
                                  << QStringList{"DCDC1-", "DISCHG"};
    QTest::newRow("CORE ADJ ALLOWED, narrow") << int(CON_CTRL2) << 6 << true
                                              << QStringList{"CORE ADJ", "ALLOWED"};
    QTest::newRow("DCDC1-DISCHG, narrow") << int(CON_CTRL2) << 1 << true
                                          << QStringList{"DCDC1-", "DISCHG"};
    QTest::newRow("CORE0") << int(DEFCORE) << 0 << false << QStringList{"CORE0"};
}

// What a big button paints is the fitted caption: its lines, top to bottom,
// each in the fitted font and inside the caption area.
void TestRegisterDetail::bigButtonsPaintTheFittedCaption()
{
    QFETCH(int, reg);
    QFETCH(int, bit);
    QFETCH(bool, narrow);
    QFETCH(QStringList, lines);
    DetailFixture f;
    f.show();
    f.w().panReg_MouseMove(qint16(reg));
    CommandButton3D *button = f.w().RegBig[size_t(bit)];
    // lines[1] is read below, so a row with a single line, such as CORE0, must leave narrow false.
    if (narrow) {
        const QFontMetricsF fm(button->font());
        const qreal wider =
            std::max(fm.horizontalAdvance(lines[0]), fm.horizontalAdvance(lines[1]));
        // The part of the button's width outside the caption area is kept. With 12 pixels of it
        // and a wider line of 80, the button becomes 12 + 72 = 84 pixels wide.
        const int besides = button->width() - button->captionRect().width();
        button->resize(besides + qFloor(wider * 0.9), button->height());
    }
    const CaptionLayout fitted = button->captionLayout();
    QCOMPARE(fitted.lines, lines);
    // Only a narrowed button needs the smaller font.
    QCOMPARE(fitted.font.pointSizeF() < button->font().pointSizeF(), narrow);

    // Takes the button's size and resolution, so that a point size means the same height here as
    // on the button.
    TextRecorder painted(button->size(), button->logicalDpiY());
    button->render(&painted);

    QStringList drawn;
    for (const TextRecorder::Text &t : painted.texts())
        drawn << t.text;
    QCOMPARE(drawn, fitted.lines);
    const QRectF room = button->captionRect();
    // Below any real baseline, so the first line passes; after that each baseline must lie lower
    // than the last.
    qreal lastBaseline = -1;
    for (const TextRecorder::Text &t : painted.texts()) {
        QCOMPARE(t.font.family(), fitted.font.family());
        QCOMPARE(t.font.pointSizeF(), fitted.font.pointSizeF());
        const QFontMetricsF fm(t.font);
        // The text's full box, worked out from its baseline: at y = 20 with ascent 11 and descent
        // 3 it reaches from 9 to 23.
        const QRectF ink(t.baseline.x(), t.baseline.y() - fm.ascent(),
                         fm.horizontalAdvance(t.text), fm.ascent() + fm.descent());
        QVERIFY2(room.contains(ink), qPrintable(t.text));
        QVERIFY(t.baseline.y() > lastBaseline);
        lastBaseline = t.baseline.y();
    }
}

// The .moc include has to follow the class, because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same file.
QTEST_MAIN(TestRegisterDetail)
#include "tst_registerdetail.moc"
