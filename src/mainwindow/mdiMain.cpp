#include "mainwindow/mdiMain.h"

#include "app/App.h"
#include "auxiliary/frmAbout.h"
#include "auxiliary/frmDisclaimer.h"
#include "auxiliary/frmPassword.h"
#include "auxiliary/frmTest.h"
#include "configsets/frmConfig.h"
#include "core/Conversions.h"
#include "core/frmUSB.h"
#include "mainwindow/DefaultMainCommands.h"
#include "mainwindow/StartupSettings.h"
#include "mainwindow/WindowFrame.h"
#include "mainwindow/cSystemInfo.h"
#include "mainwindow/frmStartup.h"
#include "panel/DefaultValues.h"
#include "panel/frmDisplay.h"
#include "platform/ProgramExit.h"
#include "platform/ScreenUnits.h"
#include "platform/SettingsStore.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ToggleButton.h"
#include "registers/frmRegisters.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

mdiMain::mdiMain(App &app, QWidget *parent)
    : QMainWindow(parent), app_(app), ownCommands_(std::make_unique<DefaultMainCommands>(app)),
      commands_(ownCommands_.get())
{
    setObjectName(QStringLiteral("mdiMain"));
    createMenus();
    createToolbar();
    createCentralArea();
    createStatusBar();
    // The design scale; the first layout settles the rest.
    resize(twipsToPixels(MainLayout::kDesignWidth), height());
}

mdiMain::~mdiMain() = default;

void mdiMain::setCommands(MainCommands *commands)
{
    commands_ = commands ? commands : ownCommands_.get();
}

// ---- Start-up -------------------------------------------------------------

void mdiMain::MDIForm_Load()
{
    EvmCore &core = app_.core;
    core.Loading = true;
    core.NoEVM = true;

    // Only the snapshot is wanted here: the separator check is skipped.
    app_.SystemInfo = std::make_unique<cSystemInfo>(core);
    try {
        app_.SystemInfo->GetDecimalSpecifier(true);
    } catch (const SystemInfoError &) {
    }

    app_.UpdatingPanel = true;
    core.OpenAppLog(QString());
    loadWindows();
    setCaptions();

    core.DebugLevel =
        debugLevelFromSetting(app_.services().settings->value(QStringLiteral("Debug"),
                                                              QStringLiteral("Level")));
    core.WriteLog(QStringLiteral("Registry values loaded."), 3);
    core.WriteLog(QString(), 3);

    DefaultValues(app_);

    app_.UpdatingPanel = false;
    core.NoEVM = false;
    app_.WebFirst = true;
    core.WriteLog(QString(), 3);

    if (isDisableEvmCheckSwitch(app_.CommandLine))
        core.DisableEVMCheck = true;
    else
        core.DetectHardware(REG_CTRL, CON_CTRL);

    if (!core.NoEVM)
        startWithEvm();
    else
        startWithoutEvm();
    finishStart();
}

void mdiMain::loadWindows()
{
    // Created hidden, in this order; the adapter's host window is the
    // core's and already there.
    app_.frmAbout = std::make_unique<::frmAbout>(app_, this);
    app_.frmConfig = std::make_unique<::frmConfig>(app_, this);
    app_.frmDisclaimer = std::make_unique<::frmDisclaimer>(app_, this);
    app_.frmRegisters = std::make_unique<::frmRegisters>(app_);

    app_.frmDisplay = std::make_unique<::frmDisplay>(app_);
    displayWindow_ = new QMdiSubWindow(mdiArea, Qt::FramelessWindowHint);
    displayWindow_->setWidget(app_.frmDisplay.get());
    mdiArea->addSubWindow(displayWindow_);
    displayWindow_->show();
}

void mdiMain::setCaptions()
{
    const QString &title = app_.core.AppTitle;
    setWindowTitle(title);
    sspBanner->setText(QLatin1Char(' ') + title);
    app_.frmDisclaimer->lblTitle->setText(title);
    app_.frmAbout->lblTitle->setText(title);
    // A label breaks its line at a line feed, not at a carriage return.
    app_.frmAbout->lblVersion->setText(QStringLiteral("Ver. ") + AppVersion + QLatin1Char('\n')
                                       + QStringLiteral("Build ") + AppBuild);
    app_.frmAbout->lblDate->setText(AppDate);
}

void mdiMain::startWithEvm()
{
    EvmCore &core = app_.core;
    frmDisplay &panel = *app_.frmDisplay;
    core.WriteLog(QStringLiteral("EVM board found and opened for access."), 3);
    panel.cmdReadAll->press();
    mnuAnalysisTest->setEnabled(true);

    for (qint16 r = 0; r < kRegisterCount; ++r) {
        core.ReadEVM(r, true);
        app_.frmRegisters->WritePrgReg(r, core.Regs[size_t(r)].Value, 0, 0);
        if (core.NoEVM)
            break;
    }
    // Until the next poll, the PGOODZ row shows which outputs are enabled;
    // a REG_CTRL without value tells nothing of them.
    for (qint16 b = 1; b <= 5 && core.holdsValue(REG_CTRL); ++b)
        app_.frmRegisters->SetRegBit(PGOODZ, b, core.ReadBit(REG_CTRL, b));

    panel.UpdateControls();
    panel.UpdateStatusLamps();
    panel.lblNoEvm->setText(QStringLiteral("Device = ") + core.DeviceName.toUpper().trimmed());
    panel.Timer1->start();
}

void mdiMain::startWithoutEvm()
{
    frmDisplay &panel = *app_.frmDisplay;
    mnuAnalysisTest->setEnabled(false);
    panel.lblNoEvm->setText(QStringLiteral("<< No EVM Connected >>"));
    app_.core.WriteLog(QStringLiteral("Program opened with no EVM found."), 2);
    panel.Timer1->stop();
}

void mdiMain::finishStart()
{
    EvmCore &core = app_.core;
    frmDisplay &panel = *app_.frmDisplay;
    core.WriteLog(QString(), 1);
    panel.lblNoEvm->setVisible(true);
    panel.SetCurrentConfig(0);
    panel.togPolling_Click();

    // The masks start set; each change runs its toggle's handler as a
    // user's press would, which writes MASK to the chip.
    panel.togMaskLowBatt->changeValue(true);
    panel.togMaskLowBatt->setCaption(QStringLiteral("ON"));
    panel.togMaskPwrFail->changeValue(true);
    panel.togMaskPwrFail->setCaption(QStringLiteral("ON"));

    core.Loading = false;
    const QString stars(66, QLatin1Char('*'));
    core.WriteLog(stars, 1);
    core.WriteLog(QStringLiteral("Program loaded and ready to run."), 1);
    core.WriteLog(stars, 1);
    core.WriteLog(QString(), 1);
}

// ---- Shutdown -------------------------------------------------------------

namespace {

// Unloading a window runs its own close handling; a window that was never
// loaded stays so.
template <typename W> void unload(const std::unique_ptr<W> &window)
{
    if (window)
        window->close();
}

} // namespace

void mdiMain::EndProgram()
{
    EvmCore &core = app_.core;
    // An end during the start-up, before the window was ever laid out,
    // leaves the log as it is: every line is already in the file.
    if (scaledUnit_ != 0) {
        core.WriteLog(QStringLiteral("\r\n*** End ***\r\n") + timeText(QTime::currentTime()), 0);
        core.CloseAppLog();
    }
    unload(app_.frmAbout);
    unload(app_.frmConfig);
    unload(app_.frmDisclaimer);
    unload(app_.frmDisplay);
    unload(app_.frmPassword);
    unload(app_.frmRegisters);
    unload(app_.frmStartup);
    unload(app_.frmTest);
    core.usb().CloseDevice();
    core.usb().close();
    app_.services().exit->endProcess();
}

void mdiMain::MDIForm_Unload()
{
    EndProgram();
}

void mdiMain::closeEvent(QCloseEvent *event)
{
    event->ignore();
    MDIForm_Unload();
}

// ---- Layout ---------------------------------------------------------------

qint32 mdiMain::ScaleSize(qint32 Value, qint32 Max, qint32 Min) const
{
    return MainLayout::ScaleSize(Value, Max, Min, scaleRatio_);
}

void mdiMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void mdiMain::noteNormalFrame()
{
    // Taken once, when the window system first shows the framed window in
    // its normal state. The frame known right after a restore from
    // maximised is still the maximised one (often without borders).
    if (!normalFrame_.isNull() || !isNormalState() || !WindowFrame::isKnown(*this))
        return;
    normalFrame_ = WindowFrame::margins(*this);
    // The first centring could not count the title bar and borders: on a
    // small screen they would stand above its top edge.
    centreOnScreen(normalFrame_);
}

// The frame, `frame` around the inner area, in the middle of the screen's
// free area, or at its top-left edge where it does not fit.
void mdiMain::centreOnScreen(const QMargins &frame)
{
    const QRect area = placementArea();
    const QSize outer = size().grownBy(frame);
    WindowFrame::moveTo(*this,
                        area.topLeft()
                            + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                     std::max(0, (area.height() - outer.height()) / 2)),
                        frame);
}

QMargins mdiMain::normalFrame() const
{
    return normalFrame_.isNull() ? WindowFrame::margins(*this) : normalFrame_;
}

void mdiMain::restoreNormalState()
{
    // The window system answers a restore later, with the size and place the
    // window had before; an answer that came after the placement would undo
    // it. So the placement waits for that answer, or for a moment at most.
    showNormal();
    QWindow *window = windowHandle();
    if (!window || !isVisible())
        return;
    QEventLoop answer;
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged,
                         &QWindow::heightChanged})
        connect(window, changed, &answer, &QEventLoop::quit);
    QTimer::singleShot(500, &answer, &QEventLoop::quit);
    answer.exec(QEventLoop::ExcludeUserInputEvents);
}

bool mdiMain::isNormalState() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void mdiMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window opens in the middle of its screen, at the size its first
    // layout gave it.
    if (placed_)
        return;
    placed_ = true;
    // The frame is first known when the window system shows the window;
    // the window is centred again then.
    windowHandle()->installEventFilter(this);
    centreOnScreen(WindowFrame::margins(*this));
}

void mdiMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        MDIForm_Resize();
}

void mdiMain::MDIForm_Resize()
{
    // The layout's own size change: the settled result is already applied.
    if (applyingLayout_)
        return;
    const MainLayout::Result layout = MainLayout::settle(layoutInput());
    if (layout.laidOut)
        applyLayout(layout);
}

double mdiMain::screenWidthTwips() const
{
    return pixelsToTwips(screen()->geometry().width());
}

QRect mdiMain::placementArea() const
{
    return screen()->availableGeometry();
}

MainLayout::Input mdiMain::layoutInput() const
{
    MainLayout::Input in;
    in.screenWidth = screenWidthTwips();
    in.mainWidth = pixelsToTwips(width());
    in.mainHeight = pixelsToTwips(height());
    if (windowState() & Qt::WindowMinimized)
        in.state = MainLayout::WindowState::Minimized;
    else if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        in.state = MainLayout::WindowState::Maximized;
    in.toolbarHeight = pixelsToTwips(Toolbar1->sizeHint().height());
    in.picBannerWidth = pixelsToTwips(picBanner->width());
    in.statusPanel2Width = pixelsToTwips(statusPanel[2]->width());
    if (app_.frmDisplay) {
        // The panel cannot be made smaller than its content allows.
        const QSize least = app_.frmDisplay->minimumSize();
        in.panelTakes = [least](double &w, double &h) {
            w = std::max(w, pixelsToTwips(least.width()));
            h = std::max(h, pixelsToTwips(least.height()));
        };
    }
    return in;
}
