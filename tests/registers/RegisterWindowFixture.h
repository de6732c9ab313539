#pragma once

#include "TestServices.h"
#include "app/App.h"
#include "core/Conversions.h"
#include "core/frmUSB.h"
#include "panel/DefaultValues.h"
#include "panel/frmDisplay.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/OptionButton3D.h"
#include "registers/frmRegisters.h"

#include <QLineEdit>
#include <QTest>

// The register window over a fresh App with the register table built, the
// simulated EVM open and nothing recorded yet. The control panel is there
// only when asked for: without it the window's bus traffic is its own.
inline void setUpRegisterWindow(App &app, TestServices &ts, const QString &device,
                                bool withPanel = false)
{
    app.core.ProgramFolder = ts.folder.path();
    app.core.DeviceName = device;
    app.core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
    app.frmRegisters = std::make_unique<frmRegisters>(app);
    if (withPanel)
        app.frmDisplay = std::make_unique<frmDisplay>(app);
    app.core.DebugLevel = 3;
    app.core.OpenAppLog(QString());
    app.core.InitRegisterTable();
    app.core.usb().OpenFirstFreeDevice();
    ts.evm.clearRecord();
}

struct RegisterWindowFixture {
    explicit RegisterWindowFixture(bool withPanel = false,
                                   const QString &device = QStringLiteral("QMX81340"))
        : app(ts.services())
    {
        setUpRegisterWindow(app, ts, device, withPanel);
    }

    // The panel's start values, without an EVM, as the start-up runs them;
    // nothing recorded afterwards.
    void startPanel()
    {
        app.core.NoEVM = true;
        app.UpdatingPanel = true;
        DefaultValues(app);
        app.core.NoEVM = false;
        app.UpdatingPanel = false;
        ts.evm.clearRecord();
    }

    frmRegisters &w() { return *app.frmRegisters; }
    qint16 stored(int reg) const { return app.core.Regs[size_t(reg)].Value; }
    QString box(int reg) { return w().txtReg[size_t(reg)]->text(); }
    int writeColor(int reg) { return w().cmdWrite[size_t(reg)]->foreColor(); }

    void show()
    {
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    void chooseDecimal() { QTest::mouseClick(w().optDecimal, Qt::LeftButton); }
    void chooseHex() { QTest::mouseClick(w().optHex, Qt::LeftButton); }
    void clickBit(int reg, int bit) { QTest::mouseClick(w().bitButtons(qint16(reg))[size_t(bit)], Qt::LeftButton); }
    void click(CommandButton3D *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A long text arrives as a paste would: key by key it only slows the
    // tests down.
    void type(int reg, const QString &text)
    {
        QLineEdit *box = w().txtReg[size_t(reg)];
        box->clear();
        if (text.size() > 20)
            box->insert(text);
        else
            QTest::keyClicks(box, text);
    }

    // The value the row's bit buttons show.
    int shownBits(int reg)
    {
        int value = 0;
        for (int k = 0; k < 8; ++k) {
            if (w().bitButtons(qint16(reg))[size_t(k)]->backColor() == Colors::Green)
                value |= 1 << k;
        }
        return value;
    }

    QList<SimulatedEvm::Transfer> &transfers() { return ts.evm.transfers; }

    TestServices ts;
    App app;
};
