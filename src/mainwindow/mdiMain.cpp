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
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <utility>

namespace {

// How long a restore may go unanswered before the placement waiting for it
// goes ahead: longer than a window manager takes on a busy machine, short
// enough that the engineer sees no delay.
constexpr int kRestoreAnswerBound = 400;

int px(double twips)
{
    return twipsToPixels(twips);
}

} // namespace

mdiMain::mdiMain(App &app, QWidget *parent)
    : QMainWindow(parent), app_(app), ownCommands_(std::make_unique<DefaultMainCommands>(app)),
      commands_(ownCommands_.get())
{
    setObjectName(QStringLiteral("mdiMain"));
    createMenus();
    createToolbar();
    createCentralArea();
    createStatusBar();
    restoreBound_ = new QTimer(this);
    restoreBound_->setSingleShot(true);
    restoreBound_->setInterval(kRestoreAnswerBound);
    connect(restoreBound_, &QTimer::timeout, this, &mdiMain::finishPlacement);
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
    noteForeignGeometry(event->spontaneous());
    // A size the window system reports is the window manager's to give (a
    // drag, a maximise, a restore): the window is laid out for it. A size
    // set from code is laid out as the layout settles it.
    if (event->spontaneous())
        fitLayout();
    else
        MDIForm_Resize();
}

void mdiMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    noteForeignGeometry(event->spontaneous());
}

// The window system's reports come to the platform window before the widget
// has taken them in; they are looked at once it has. (Only the platform
// sends the platform window these events.)
void mdiMain::windowSystemEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // The window system's own word on the state: the widget's was set
        // when the restore was asked for.
        if (windowSystemShowsNormal())
            restoreReported_ = true;
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        break;
    default:
        return;
    }
    if (reportQueued_)
        return;
    reportQueued_ = true;
    QMetaObject::invokeMethod(this, &mdiMain::windowSystemReported, Qt::QueuedConnection);
}

void mdiMain::windowSystemReported()
{
    reportQueued_ = false;
    if (pendingPlacement_ && restoreReported_)
        finishPlacement();
    noteFrame();
}

bool mdiMain::windowSystemShowsNormal() const
{
    const QWindow *window = windowHandle();
    return window
           && !(window->windowStates()
                & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The frame as the window system reports it, kept while the window stands
// in its normal state: a maximised window's frame (often without borders)
// is no guide to where the normal one goes.
void mdiMain::noteFrame()
{
    if (pendingPlacement_ || !isNormalState() || !windowSystemShowsNormal()
        || !WindowFrame::isKnown(*this))
        return;
    const QMargins frame = WindowFrame::margins(*this);
    if (frame != std::exchange(normalFrame_, frame))
        updateSizeLimits();
    // The first centring could not count the title bar and borders: on a
    // small screen they would stand above its top edge. Once the engineer
    // has moved or sized the window, it stays where they put it.
    if (std::exchange(centreByFrame_, false))
        centreOnScreen(normalFrame_);
}

// The frame, `frame` around the inner area, in the middle of the screen's
// free area, or at its top-left edge where it does not fit.
void mdiMain::centreOnScreen(const QMargins &frame)
{
    const QRect area = placementArea();
    const QSize outer = size().grownBy(frame);
    placeFrameAt(area.topLeft()
                     + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                              std::max(0, (area.height() - outer.height()) / 2)),
                 frame);
}

void mdiMain::placeFrameAt(QPoint corner, const QMargins &frame)
{
    // Noted first: the move event comes while the window is being moved.
    placedAt_ = corner + QPoint(frame.left(), frame.top());
    WindowFrame::moveTo(*this, corner, frame);
}

// A size or place set from code that the start-up did not give the window
// ends the start-up's centring. What the window system reports before the
// frame is known is the window manager's own doing as it frames the window
// (it may pull the window onto the screen, or shrink it to fit): the
// engineer can take hold of a window only once it is framed, and by then the
// frame is known and the centring done.
void mdiMain::noteForeignGeometry(bool reported)
{
    if (reported || !centreByFrame_ || applyingLayout_)
        return;
    if (size() != placedSize_ || geometry().topLeft() != placedAt_)
        centreByFrame_ = false;
}

QMargins mdiMain::normalFrame() const
{
    return normalFrame_.isNull() ? WindowFrame::margins(*this) : normalFrame_;
}

void mdiMain::placeNormal(Placement placement, bool restore)
{
    // The engineer's own placement: the start-up's centring is over.
    centreByFrame_ = false;
    // A restore already asked for answers for this placement too: the last
    // command says where the window goes.
    if (pendingPlacement_) {
        pendingPlacement_ = placement;
        return;
    }
    if (!restore) {
        (this->*placement)();
        return;
    }
    // The window system restores the window (to the size and place it had
    // before) and then says so; the placement waits for that word, and
    // meanwhile the layout does not lay out the sizes in between. Only a
    // window manager answers, and it has framed a window it manages; a
    // window not shown yet has nothing to answer either.
    const bool answers = isVisible() && (!normalFrame_.isNull() || WindowFrame::isKnown(*this));
    pendingPlacement_ = placement;
    restoreReported_ = false;
    showNormal();
    if (!answers) {
        finishPlacement();
        return;
    }
    // A window manager that says nothing (or has gone) must not keep the
    // window waiting: after a short while the placement goes ahead. The
    // window manager takes the restore and the placement in the order they
    // were asked for, so the placement stands either way.
    restoreBound_->start();
}

void mdiMain::finishPlacement()
{
    restoreBound_->stop();
    const Placement placement = std::exchange(pendingPlacement_, nullptr);
    if (placement)
        (this->*placement)();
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
    updateSizeLimits();
    connect(screen(), &QScreen::geometryChanged, this, &mdiMain::updateSizeLimits);
    connect(screen(), &QScreen::availableGeometryChanged, this, &mdiMain::updateSizeLimits);
    // The frame is first known when the window system reports the framed
    // window; until then every report is looked at, and the window is
    // centred again by the frame once it is known.
    windowHandle()->installEventFilter(this);
    centreByFrame_ = true;
    centreOnScreen(WindowFrame::margins(*this));
    noteFrame();
}

void mdiMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A new state takes the size the window system gives it.
    if (event->type() == QEvent::WindowStateChange)
        fitLayout();
}

void mdiMain::MDIForm_Resize()
{
    // The layout's own size change: the settled result is already applied.
    // While a restore is answered, the sizes in between are the maximised
    // one and the one restored, and the placement lays out right after.
    if (applyingLayout_ || pendingPlacement_)
        return;
    const MainLayout::Result layout = MainLayout::settle(layoutInput());
    if (layout.laidOut)
        applyLayout(layout);
}

void mdiMain::fitLayout()
{
    if (applyingLayout_ || pendingPlacement_)
        return;
    const MainLayout::Result layout = MainLayout::fit(layoutInput());
    if (layout.laidOut)
        applyLayout(layout, false);
}

void mdiMain::updateSizeLimits()
{
    const QRect free = screen()->availableGeometry();
    MainLayout::Input in = layoutInput();
    in.state = MainLayout::WindowState::Normal;
    in.mainWidth = MainLayout::minimumWidth(in.screenWidth);
    const MainLayout::Result narrowest = MainLayout::settle(in);
    const QMargins frame = normalFrame();
    // Never taller than the screen's free area, so that a maximised window
    // fits it whatever the panel asks for.
    const int height = std::min(normalHeight(narrowest), free.height() - frame.top() - frame.bottom());
    setMinimumSize(px(in.mainWidth), std::max(0, height));
    setMaximumWidth(screen()->geometry().width());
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
