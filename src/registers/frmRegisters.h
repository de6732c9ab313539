#pragma once

#include <QWidget>

class App;

// The register window: thirteen rows of bit buttons with a value read-out.
class frmRegisters : public QWidget {
    Q_OBJECT
public:
    explicit frmRegisters(App &app, QWidget *parent = nullptr);

    // Shows Value on row Reg (bit buttons and value box).
    void WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits);
    // Sets one bit button of row Reg and stores the row's value in the table.
    void SetRegBit(qint16 Reg, qint16 Bit, qint16 State);
    // The row decorations the register table sets once at start-up.
    void setRowLabel(qint16 Reg, const QString &caption);
    void setBitTooltip(qint16 Reg, qint16 Bit, const QString &tip);

private:
    App &app_;
};
