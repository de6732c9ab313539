#include "registers/frmRegisters.h"

#include "app/App.h"
#include "core/Conversions.h"
#include "platform/Resizer.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/OptionButton3D.h"
#include "registers/RowDisplay.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

namespace {

constexpr QSize kDesignClient(9036, 8208);
constexpr float kHeightPerWidth = 1.06272f;

// Colour and Tag must change together: ReadPrgReg and ToggleBitButton judge a bit by its back
// colour, GetRegFromBits by its Tag.
void showBit(CommandButton3D *button, bool set)
{
    const RowDisplay::BitLook look = RowDisplay::bitLook(set);
    button->setBackColor(look.backColor);
    button->setForeColor(look.foreColor);
    button->Tag = look.tag;
}

} // namespace

frmRegisters::frmRegisters(App &app, QWidget *parent) : QWidget(parent), app_(app)
{
    SSResizer1 = new Resizer(this, kDesignClient, 8.0);
    Picture1 = new QWidget(this);
    SSResizer1->add(Picture1, QRect(-36, 0, 9075, 6915));
    createRows();
    createCommands();
    createDetailPanel();
    connectCommands();
    resize(twipsToPixels(kDesignClient.width()), twipsToPixels(kDesignClient.height()));
    // Below half its design size the rows are too small to read and click;
    // the window manager keeps a drag above it.
    setMinimumSize(twipsToPixels(kDesignClient.width() / 2), twipsToPixels(kDesignClient.height() / 2));
    Form_Load();
}

frmRegisters::BitButtons &frmRegisters::bitButtons(qint16 Reg)
{
    // Pointers to members let the separately named arrays be reached by number. There is no range
    // check here, so callers must pass 0 to 12; the row methods test validRow first.
    static constexpr std::array<BitButtons frmRegisters::*, 13> rows = {
        &frmRegisters::Reg00, &frmRegisters::Reg01, &frmRegisters::Reg02, &frmRegisters::Reg03,
        &frmRegisters::Reg04, &frmRegisters::Reg05, &frmRegisters::Reg06, &frmRegisters::Reg07,
        &frmRegisters::Reg08, &frmRegisters::Reg09, &frmRegisters::Reg0A, &frmRegisters::Reg0B,
        &frmRegisters::Reg0C};
    return this->*rows[size_t(Reg)];
}

void frmRegisters::createRows()
{
    Resizer &r = *SSResizer1;
    for (qint16 n = 0; n < 13; ++n) {
        // Rows 0 to 7 fill the left column and 8 to 12 the right one, 720 twips apart: row 9
        // stands at left 4560, top 360 + 720 = 1080.
        const int left = n < 8 ? 60 : 4560;
        const int top = 360 + 720 * (n < 8 ? n : n - 8);
        lblReg[size_t(n)] = new QLabel(Picture1);
        // The label stands just above its panel, 195 rather than 180 twips up,
        // so that its text is not clipped at the panel's edge.
        r.add(lblReg[size_t(n)], QRect(left, top - 195, 3000, 195));

        QFrame *panel = new QFrame(Picture1);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panReg[size_t(n)] = panel;
        r.add(panel, QRect(left, top, 4272, 432));

        cmdRead[size_t(n)] = new CommandButton3D(QStringLiteral("Read"), panel);
        r.add(cmdRead[size_t(n)], QRect(60, 60, 555, 315));
        cmdWrite[size_t(n)] = new CommandButton3D(QStringLiteral("Write"), panel);
        r.add(cmdWrite[size_t(n)], QRect(660, 60, 555, 315));

        BitButtons &bits = bitButtons(n);
        for (int k = 7; k >= 0; --k) {
            auto *bit = new CommandButton3D(QString::number(k), panel);
            showBit(bit, false);
            bits[size_t(k)] = bit;
            // Positions are relative to the row's panel and run backwards, so bit 7 lands at 1260
            // and bit 0 at 3360.
            r.add(bit, QRect(3360 - 300 * k, 60, 255, 315));
        }

        auto *box = new QLineEdit(panel);
        box->setAlignment(Qt::AlignCenter);
        txtReg[size_t(n)] = box;
        // Blue text marks a box in hexadecimal, black one in decimal; readOutSwitch keeps to this.
        setBoxColor(box, Colors::Blue);
        r.add(box, QRect(3660, 60, 555, 315));
    }
}

void frmRegisters::createCommands()
{
    Resizer &r = *SSResizer1;
    Label2 = new QLabel(QStringLiteral("NOTE: Changes to registers on this form do not become active "
                                       "until a WRITE or WRITE ALL is done from this form."),
                        Picture1);
    Label2->setWordWrap(true);
    r.add(Label2, QRect(4620, 4080, 4212, 552));

    optHex = new OptionButton3D(QStringLiteral("Read Out in Hex"), Picture1);
    optHex->setForeColor(Colors::Blue);
    // Must agree with the starting value of hexShown_, or the first change of base would be taken
    // for no change.
    optHex->setValue(true);
    r.add(optHex, QRect(120, 6060, 2400, 315));
    optDecimal = new OptionButton3D(QStringLiteral("Read Out in Decimal"), Picture1);
    r.add(optDecimal, QRect(120, 6420, 2400, 315));
    optHex->setClickHandler([this] { optHex_Click(); });
    optDecimal->setClickHandler([this] { optDecimal_Click(); });

    cmdReadAll = new CommandButton3D(QStringLiteral("Read All"), Picture1);
    r.add(cmdReadAll, QRect(3240, 6300, 1035, 315));
    cmdWriteAll = new CommandButton3D(QStringLiteral("Write All"), Picture1);
    r.add(cmdWriteAll, QRect(4620, 6300, 1035, 315));
    cmdClose = new CommandButton3D(QStringLiteral("Close Form"), Picture1);
    r.add(cmdClose, QRect(7680, 6300, 1035, 315));
}

void frmRegisters::createDetailPanel()
{
    Resizer &r = *SSResizer1;
    lblRegBig = new QLabel(this);
    r.add(lblRegBig, QRect(60, 7020, 3168, 192));
    panRegBig = new QFrame(this);
    panRegBig->setFrameStyle(QFrame::Panel | QFrame::Raised);
    r.add(panRegBig, QRect(60, 7260, 8835, 855));
    // Indexed by bit number, so the positions fall from bit 0 at the right to bit 7 at the left.
    static constexpr std::array<int, 8> labelLeft = {8040, 6900, 5820, 4740, 3660, 2640, 1500, 420};
    for (int b = 7; b >= 0; --b) {
        RegBig[size_t(b)] = new CommandButton3D(QString(), panRegBig);
        // "CORE ADJ ALLOWED" and the discharge bits are too long for one line.
        RegBig[size_t(b)]->setCaptionFits(true);
        r.add(RegBig[size_t(b)], QRect(120 + 1080 * (7 - b), 60, 975, 495), 6.5);
        Label1[size_t(b)] = new QLabel(QStringLiteral("Bit %1").arg(b), panRegBig);
        // 150 twips wider than designed, so "Bit n" is not clipped.
        r.add(Label1[size_t(b)], QRect(labelLeft[size_t(b)], 600, 315 + 150, 195), 7.0);
    }
}

void frmRegisters::Form_Load()
{
    showDetail(0);
    const QString &device = app_.core.DeviceName;
    const bool enabled = device != QLatin1String("QMX81340") && device != QLatin1String("QMX81341");
    // Rows 8 to 12 are greyed out for these two device names, but they stay in place and the loop
    // below still fills them.
    for (qint16 r = 8; r <= 12; ++r) {
        panReg[size_t(r)]->setEnabled(enabled);
        lblReg[size_t(r)]->setEnabled(enabled);
        cmdRead[size_t(r)]->setEnabled(enabled);
        cmdWrite[size_t(r)]->setEnabled(enabled);
        txtReg[size_t(r)]->setEnabled(enabled);
        for (CommandButton3D *bit : bitButtons(r))
            bit->setEnabled(enabled);
    }
    // A bit count of 0 makes showRow paint all eight bits. A table value of -1 shows every bit
    // set.
    for (qint16 r = 0; r < 13; ++r)
        WritePrgReg(r, app_.core.Regs[size_t(r)].Value, 0, 0);
    setWindowTitle(device + QStringLiteral(" Internal Registers"));
}

int frmRegisters::heightFor(int width)
{
    // A width of 600 gives 637.632, rounded to 638.
    return qRound(kHeightPerWidth * float(width));
}

void frmRegisters::Form_Resize()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // On the client area: the frame belongs to the window manager, whose
    // borders Qt cannot set reliably.
    const int wanted = heightFor(width());
    // This resize can raise another resize event; that one finds the height already right and
    // stops, so the events do not repeat endlessly.
    if (height() != wanted)
        resize(width(), wanted);
}

void frmRegisters::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A size the window system reports is the window manager's to give (a
    // drag, a maximise, a restore): the controls are scaled to it as it is.
    // Asking for another height then would fight the window manager, which
    // may refuse it while the engineer drags, or drop the maximised state
    // for it. The height follows the width where the program sets the size.
    if (!event->spontaneous())
        Form_Resize();
    // The height rule may have changed the size inside this event; scale to
    // what the window has now.
    SSResizer1->apply();
}

void frmRegisters::closeEvent(QCloseEvent *event)
{
    // The rows must stay reachable for the program's writes, and come back
    // with their labels and tooltips: the close box only hides the window.
    event->ignore();
    hide();
}

bool frmRegisters::hexChosen() const
{
    return optHex->value();
}

void frmRegisters::setBoxColor(QLineEdit *box, int color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colorFromValue(color));
    box->setPalette(palette);
}

void frmRegisters::SelectRegButtons(qint16 Reg)
{
    // A row number out of range leaves the previous row current.
    if (validRow(Reg))
        RegButtons = &bitButtons(Reg);
}

void frmRegisters::WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits)
{
    if (validRow(Reg))
        showRow(Reg, Value, StartBit, NBits);
}

void frmRegisters::RereadPrgReg(qint16 Reg, qint16 StartBit, qint16 NBits)
{
    if (!validRow(Reg))
        return;
    const QString text = txtReg[size_t(Reg)]->text();
    RowState &row = rows_[size_t(Reg)];
    // A row shown without value is shown so in the new base too.
    if (row.noValue && text == RowDisplay::valueText(-1, hexShown_)) {
        showRow(Reg, -1, StartBit, NBits);
        return;
    }
    const std::optional<qint16> value = RowDisplay::byteValue(text, hexShown_);
    if (!value)
        return;
    // A byte the engineer typed is the engineer's edit, whatever its value,
    // even the all ones a row without value showed; a text the program put
    // in the box is not (setText clears the box's modified flag).
    const bool edited = row.edited || txtReg[size_t(Reg)]->isModified();
    showRow(Reg, *value, StartBit, NBits);
    row.edited = edited;
}

void frmRegisters::showRow(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits)
{
    drawRow(Reg, Value, StartBit, NBits);
    app_.core.WriteLog(QStringLiteral("   Writing Prg Reg ") + plainNumber(Reg) + QStringLiteral(" = ")
                           + plainNumber(Value),
                       3);
}

void frmRegisters::drawRow(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits)
{
    if (NBits < 1 || NBits > 8)
        NBits = 8;
    rows_[size_t(Reg)] = RowState{false, Value == -1};
    SelectRegButtons(Reg);
    for (int k = StartBit; k < StartBit + NBits; ++k) {
        if (k >= 0 && k < 8)
            showBit((*RegButtons)[size_t(k)], ((Value >> k) & 1) != 0);
    }
    txtReg[size_t(Reg)]->setText(RowDisplay::valueText(Value, hexChosen()));
}

// A row still showing no value while its register holds one again is no
// start for a bit: it is drawn from the table first.
void frmRegisters::redrawIfShownWithoutValue(qint16 Reg)
{
    if (rows_[size_t(Reg)].noValue)
        showRow(Reg, app_.core.Regs[size_t(Reg)].Value, 0, 0);
}

void frmRegisters::ReadPrgReg(qint16 Reg)
{
    // All ones on a row shown without value are no bits of the chip's.
    if (!validRow(Reg) || rows_[size_t(Reg)].noValue)
        return;
    SelectRegButtons(Reg);
    qint16 value = 0;
    for (int k = 0; k < 8; ++k) {
        CommandButton3D *bit = (*RegButtons)[size_t(k)];
        const bool set = bit->backColor() == Colors::Green;
        bit->setForeColor(set ? Colors::Black : Colors::White);
        bit->Tag = set ? 1 : 0;
        value = qint16(value + bit->Tag * (1 << k));
    }
    txtReg[size_t(Reg)]->setText(RowDisplay::valueText(value, hexChosen()));
    app_.core.Regs[size_t(Reg)].Value = value;
    rows_[size_t(Reg)].edited = false; // the row is the table's value now
    app_.core.WriteLog(QStringLiteral("   Reading Prg Reg ") + plainNumber(Reg) + QStringLiteral(" = ")
                           + plainNumber(value),
                       3);
}

void frmRegisters::SetRegBit(qint16 Reg, qint16 Bit, qint16 State)
{
    if (!validRow(Reg))
        return;
    if (State > 1 || State < 0)
        State = 1;
    // A bit set into a register without value leaves it without: one bit is
    // no value of the chip's.
    const qint16 stored = app_.core.Regs[size_t(Reg)].Value;
    if (stored == -1) {
        if (!rows_[size_t(Reg)].noValue)
            showRow(Reg, -1, 0, 0);
        return;
    }
    redrawIfShownWithoutValue(Reg);
    SelectRegButtons(Reg);
    if (Bit >= 0 && Bit < 8) {
        CommandButton3D *bit = (*RegButtons)[size_t(Bit)];
        const RowDisplay::BitLook look = RowDisplay::bitLook(State == 1);
        bit->Tag = look.tag;
        bit->setBackColor(look.backColor);
        bit->setForeColor(look.foreColor);
    }
    ReadPrgReg(Reg);
}

QString frmRegisters::TxtDisplay(qint16 Value)
{
    // A register without value (-1) is refused too: the user gets the message and the caller an
    // empty text.
    if (Value < 0 || Value > 255) {
        app_.core.box(QStringLiteral("Error in TxtDisplay input."));
        return {};
    }
    return hexChosen() ? hexText(Value) : signedNumber(Value);
}

qint16 frmRegisters::GetRegFromBits(const BitButtons &Buttons)
{
    qint16 value = 0;
    // Relies on each Tag being 0 or 1, as showBit leaves it.
    for (int k = 0; k < 8; ++k)
        value = qint16(value + (1 << k) * Buttons[size_t(k)]->Tag);
    return value;
}

void frmRegisters::ToggleBitButton(CommandButton3D *Button)
{
    // Red turns to set; any other colour turns to clear.
    showBit(Button, Button->backColor() == Colors::Red);
}

void frmRegisters::optHex_Click()
{
    readOutSwitch();
}

void frmRegisters::optDecimal_Click()
{
    readOutSwitch();
}

// Every box is converted from the base it is in to the new one, values typed
// and not yet written included. A click on the base already chosen changes
// nothing.
void frmRegisters::readOutSwitch()
{
    const bool hex = hexChosen();
    if (hex == hexShown_)
        return;
    // Going from hexadecimal to decimal, a box with "1F" is read as 31 and rewritten as "31", and
    // its buttons are repainted to match. The table keeps its old values.
    for (qint16 r = 0; r < 13; ++r) {
        RereadPrgReg(r, 0, 0);
        setBoxColor(txtReg[size_t(r)], hex ? Colors::Blue : Colors::Black);
    }
    // Changed only after the loop, because RereadPrgReg parses each box with it; set earlier, "31"
    // going to hexadecimal would be read as 49.
    hexShown_ = hex;
}

void frmRegisters::setRowLabel(qint16 Reg, const QString &caption)
{
    if (validRow(Reg))
        lblReg[size_t(Reg)]->setText(caption);
}

void frmRegisters::setBitTooltip(qint16 Reg, qint16 Bit, const QString &tip)
{
    // A row or bit out of range is ignored, which also keeps bitButtons within its table.
    if (validRow(Reg) && Bit >= 0 && Bit < 8)
        bitButtons(Reg)[size_t(Bit)]->setToolTip(tip);
}
