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
    noteForeignGeometry(event->spontaneous());
    MDIForm_Resize();
}

void mdiMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    noteForeignGeometry(event->spontaneous());
}

void mdiMain::noteNormalFrame()
{
    // Taken once, when the window system first shows the framed window in
    // its normal state. The frame known right after a restore from
    // maximised is still the maximised one (often without borders).
    if (!isNormalState() || !WindowFrame::isKnown(*this))
        return;
    normalFrame_ = WindowFrame::margins(*this);
    // The first centring could not count the title bar and borders: on a
    // small screen they would stand above its top edge. Once the engineer
    // has moved or sized the window, it stays where they put it.
    if (centreByFrame_ && standsAsPlaced(true))
        centreOnScreen(normalFrame_);
    centreByFrame_ = false;
    frameWatched_ = false;
    updateWindowWatch();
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

// The window manager keeps the inner area where the program asked for it,
// or puts its frame's corner there. Until the frame is known, a place that
// the window system reports may be either, and is judged once it is known.
bool mdiMain::standsAsPlaced(bool reported) const
{
    if (size() != placedSize_)
        return false;
    const QPoint at = geometry().topLeft();
    if (!WindowFrame::isKnown(*this))
        return reported || at == placedAt_;
    const QMargins frame = WindowFrame::margins(*this);
    return at == placedAt_ || at == placedAt_ + QPoint(frame.left(), frame.top());
}

// A size or place that the program did not give the window is the
// engineer's (or the window manager's on their behalf): the start-up's
// centring no longer applies. Judged as it comes: a later report of an
// earlier place must not hide it.
void mdiMain::noteForeignGeometry(bool reported)
{
    if (centreByFrame_ && !applyingLayout_ && !standsAsPlaced(reported))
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
    // A restore already asked for answers for this placement too.
    if (pendingPlacement_) {
        pendingPlacement_ = placement;
        return;
    }
    if (!restore) {
        (this->*placement)();
        return;
    }
    // The window system answers a restore later, with the size and place the
    // window had before; an answer that came after the placement would undo
    // it. So the placement waits for that answer, and meanwhile the layout
    // does not lay out the sizes in between.
    pendingPlacement_ = placement;
    restoredState_ = false;
    restoredGeometry_ = false;
    // Only a window manager answers, and it has framed a window it manages;
    // a window not shown yet has nothing to answer either.
    const bool answers = isVisible() && (!normalFrame_.isNull() || WindowFrame::isKnown(*this));
    showNormal();
    if (!answers) {
        pendingPlacement_ = nullptr;
        (this->*placement)();
        return;
    }
    updateWindowWatch();
}

// The restore is answered once the window system has reported the normal
// state and a geometry, in whichever order it sends them.
void mdiMain::noteRestoreAnswer(bool state, bool geometry)
{
    if (!pendingPlacement_ || (restoredState_ && restoredGeometry_))
        return;
    restoredState_ = restoredState_ || state;
    restoredGeometry_ = restoredGeometry_ || geometry;
    // The report comes to the window before the window has taken it in: the
    // placement follows once it has.
    if (restoredState_ && restoredGeometry_)
        QMetaObject::invokeMethod(this, &mdiMain::finishPlacement, Qt::QueuedConnection);
}

void mdiMain::finishPlacement()
{
    if (!pendingPlacement_)
        return;
    const Placement placement = std::exchange(pendingPlacement_, nullptr);
    updateWindowWatch();
    (this->*placement)();
}

void mdiMain::updateWindowWatch()
{
    QWindow *window = windowHandle();
    if (!window)
        return;
    if (frameWatched_ || pendingPlacement_)
        window->installEventFilter(this);
    else
        window->removeEventFilter(this);
}

void mdiMain::windowSystemEvent(QEvent *event)
{
    if (!event->spontaneous())
        return;
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        // The window's own state: the widget's was set when the restore was
        // asked for.
        const Qt::WindowStates state = windowHandle()->windowStates();
        if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            noteRestoreAnswer(true, false);
        break;
    }
    case QEvent::Resize:
    case QEvent::Move:
        noteRestoreAnswer(false, true);
        break;
    case QEvent::Expose:
        if (frameWatched_)
            noteNormalFrame();
        // A restore that brings no new size or place is shown all the same.
        noteRestoreAnswer(false, restoredState_);
        break;
    default:
        break;
    }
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
    centreOnScreen(WindowFrame::margins(*this));
    // The frame is first known when the window system shows the framed
    // window; the window is centred again then.
    frameWatched_ = true;
    centreByFrame_ = true;
    noteNormalFrame();
    updateWindowWatch();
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
    // While a restore is answered, the sizes in between are the maximised
    // one and the one restored, and the placement lays out right after.
    if (applyingLayout_ || pendingPlacement_)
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
