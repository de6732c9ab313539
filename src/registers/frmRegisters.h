#pragma once

#include <QWidget>
#include <array>
#include <optional>

class App;
class CommandButton3D;
class OptionButton3D;
class QFrame;
class QLabel;
class QLineEdit;
class Resizer;

// The register window: thirteen rows of bit buttons with a value read-out,
// bit 7 at the left. A row shows what its last caller gave it, or the bits
// the engineer clicked on it since; only SetRegBit stores a row's value back
// into the register table.
class frmRegisters : public QWidget {
    Q_OBJECT
public:
    using BitButtons = std::array<CommandButton3D *, 8>; // element k is bit k

    explicit frmRegisters(App &app, QWidget *parent = nullptr);

    // Shows Value on row Reg (bit buttons and value box); -1 shows as a
    // register without value.
    void WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits);
    // The read-out switch's request: the row re-reads its own value box in
    // the base just left and shows the result in the base now chosen. Only
    // a register byte converts; any other text stays as typed, and the bit
    // buttons keep what they show.
    void RereadPrgReg(qint16 Reg, qint16 StartBit, qint16 NBits);
    // Sets one bit button of row Reg and stores the row's value in the table.
    void SetRegBit(qint16 Reg, qint16 Bit, qint16 State);
    // The row's value from its bit buttons, into the value box and the table.
    void ReadPrgReg(qint16 Reg);
    // Value as value-box text in the chosen base, with a sign blank in
    // decimal.
    QString TxtDisplay(qint16 Value);
    static qint16 GetRegFromBits(const BitButtons &Buttons);
    static void ToggleBitButton(CommandButton3D *Button);
    // Makes row Reg's bit buttons the current row.
    void SelectRegButtons(qint16 Reg);

    // The row decorations the register table sets once at start-up.
    void setRowLabel(qint16 Reg, const QString &caption);
    void setBitTooltip(qint16 Reg, qint16 Bit, const QString &tip);

    void Form_Load();
    void Form_Resize();
    // The height the window keeps for an inner width in its normal state.
    static int heightFor(int width);
    void optHex_Click();
    void optDecimal_Click();

    // The user's commands. Bit clicks edit a row without touching the chip;
    // the row's Write or Write All sends the edit.
    void Reg00_Click(qint16 Index);
    void Reg01_Click(qint16 Index);
    void Reg02_Click(qint16 Index);
    void Reg03_Click(qint16 Index);
    void Reg04_Click(qint16 Index);
    void Reg05_Click(qint16 Index);
    void Reg06_Click(qint16 Index);
    void Reg07_Click(qint16 Index);
    void Reg08_Click(qint16 Index);
    void Reg09_Click(qint16 Index);
    void Reg0A_Click(qint16 Index);
    void Reg0B_Click(qint16 Index);
    void Reg0C_Click(qint16 Index);
    void cmdRead_Click(qint16 Index);
    void cmdWrite_Click(qint16 Index);
    void cmdReadAll_Click();
    void cmdWriteAll_Click();
    void cmdClose_Click();

    // The pointer moved over the free area of row Index's panel: the detail
    // panel shows that row.
    void panReg_MouseMove(qint16 Index);

    // The bit buttons of row Reg (Reg00 ... Reg0C).
    BitButtons &bitButtons(qint16 Reg);
    BitButtons *RegButtons = nullptr; // the current row

    QWidget *Picture1 = nullptr;
    Resizer *SSResizer1 = nullptr;
    std::array<QLabel *, 13> lblReg = {};
    std::array<QFrame *, 13> panReg = {};
    std::array<CommandButton3D *, 13> cmdRead = {};
    std::array<CommandButton3D *, 13> cmdWrite = {};
    std::array<QLineEdit *, 13> txtReg = {};
    BitButtons Reg00{}, Reg01{}, Reg02{}, Reg03{}, Reg04{}, Reg05{}, Reg06{}, Reg07{}, Reg08{},
        Reg09{}, Reg0A{}, Reg0B{}, Reg0C{};
    QLabel *Label2 = nullptr;
    OptionButton3D *optHex = nullptr;
    OptionButton3D *optDecimal = nullptr;
    CommandButton3D *cmdReadAll = nullptr;
    CommandButton3D *cmdWriteAll = nullptr;
    CommandButton3D *cmdClose = nullptr;

    // The detail panel.
    QLabel *lblRegBig = nullptr;
    QFrame *panRegBig = nullptr;
    std::array<CommandButton3D *, 8> RegBig = {};
    std::array<QLabel *, 8> Label1 = {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createRows();
    void createCommands();
    void createDetailPanel();
    void connectCommands();
    void bitClick(qint16 Reg, qint16 Bit);
    void setPending(qint16 Reg, bool pending);
    void refreshPanel();
    std::optional<qint16> typedValue(qint16 Reg);
    void showRow(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits);
    // showRow without its log line, for a bit click, which writes none.
    void drawRow(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits);
    void redrawIfShownWithoutValue(qint16 Reg);
    void readOutSwitch();
    void showDetail(qint16 Reg);
    void setBoxColor(QLineEdit *box, int color);
    bool hexChosen() const;
    static bool validRow(qint16 Reg) { return Reg >= 0 && Reg < 13; }

    // What a row shows besides its bits: whether they hold bits the engineer
    // clicked (or typed and converted) since the row was last drawn from a
    // value, and whether it was drawn for a register without value. Only an
    // edited row sends its bits; any other sends the register's value.
    struct RowState {
        bool edited = false;
        bool noValue = false;
    };
    std::array<RowState, 13> rows_{};

    App &app_;
    bool hexShown_ = true; // the base the value boxes are in
    bool sizing_ = false;
};
