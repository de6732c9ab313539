#pragma once

#include "mainwindow/MainLayout.h"

#include <QMainWindow>
#include <QMargins>
#include <memory>

class App;
class MainCommands;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;

// The main window: a multiple-document parent whose one child is the
// control panel, with the program's menus, toolbar, status bar and the
// bottom strip with the logo and the title banner.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(App &app, QWidget *parent = nullptr);
    ~mdiMain() override;

    // Start-up and shutdown.
    void MDIForm_Load();
    // The one way out of the program. Does not return.
    void EndProgram();
    void MDIForm_Unload();

    // Layout and status bar.
    void MDIForm_Resize();
    void StatusBar1_PanelClick();
    qint32 ScaleSize(qint32 Value, qint32 Max, qint32 Min) const;
    double ScaleRatio() const { return scaleRatio_; }
    qint16 ScaledUnit() const { return scaledUnit_; }

    // Commands.
    void Toolbar1_ButtonClick(const QString &Key);
    void GetHelp();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileConfig_Click(int Index);
    void mnuFileExit_Click();
    void mnuPrintInputs_Click();
    void mnuPrintSetup_Click();
    void mnuAnalysisReg_Click();
    void mnuAnalysisTest_Click();
    void mnuDevices_Click();
    void mnuHelpAbout_Click();
    void mnuHelpDisclaimer_Click();
    void mnuHelpHelp_Click();

    // Who carries out the commands other parts of the program own; the
    // window keeps its own until told otherwise. Not owned.
    void setCommands(MainCommands *commands);

    // Menus (each item's object name is its control name).
    QMenu *mnuFile = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuFileSave = nullptr;
    QMenu *mnuFileConfig = nullptr;
    QAction *mnuFileConfig1 = nullptr;
    QAction *mnuFileConfig2 = nullptr;
    QAction *mnuFileConfig3 = nullptr;
    QAction *mnuFileConfig4 = nullptr;
    QAction *mnuFileExit = nullptr;
    QMenu *mnuPrint = nullptr;
    QAction *mnuPrintInputs = nullptr;
    QAction *mnuPrintSetup = nullptr;
    QMenu *mnuAnalysis = nullptr;
    QAction *mnuAnalysisSch = nullptr;
    QAction *mnuAnalysisReg = nullptr;
    QAction *mnuAnalysisInt = nullptr;
    QAction *mnuAnalysisBOM = nullptr;
    QAction *mnuAnalysisTest = nullptr;
    QAction *mnuDevices = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpAbout = nullptr;
    QAction *mnuHelpDisclaimer = nullptr;
    QAction *mnuHelpHelp = nullptr;

    // Toolbar, strips and status bar.
    QToolBar *Toolbar1 = nullptr;
    QLabel *picBanner = nullptr;
    QMdiArea *mdiArea = nullptr;
    QWidget *SSPanel1 = nullptr;
    QLabel *imgQVBug = nullptr;
    QLabel *sspBanner = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *statusPanel[4] = {}; // 1 hint, 2 time, 3 date

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     void (mdiMain::*handler)());
    void createToolbar();
    void createCentralArea();
    void createStatusBar();
    void updateClock();

    void loadWindows();
    void setCaptions();
    void startWithEvm();
    void startWithoutEvm();
    void finishStart();

    MainLayout::Input layoutInput() const;
    // Lays the window out for the size the window system gave it, asking
    // for no other.
    void fitLayout();
    // `sizeWindow`: the layout asks the window for the size it settled on;
    // otherwise the window keeps the size it has.
    void applyLayout(const MainLayout::Result &layout, bool sizeWindow = true);
    // The window's height in its normal state for a layout: what its menu
    // bar, toolbar, panel and strips need.
    int normalHeight(const MainLayout::Result &layout);
    // The layout's limits of the window's width (and the height that goes
    // with the narrowest), as the window's own minimum and maximum size, so
    // that the window manager keeps a drag within them.
    void updateSizeLimits();
    void fitStatusPanel(int panel, double designTwips);
    double screenWidthTwips() const;
    // Where the status-bar click and the tiling place the windows' frames.
    QRect placementArea() const;
    // The frame the window manager gives the window in its normal state.
    QMargins normalFrame() const;
    void centreOnScreen(const QMargins &frame);
    // The program's own moves of the window, its frame's corner at `corner`.
    void placeFrameAt(QPoint corner, const QMargins &frame);
    // `reported`: by the window system, rather than set from code.
    void noteForeignGeometry(bool reported);
    bool isNormalState() const;
    bool windowSystemShowsNormal() const;

    // A placement of the main window in its normal state: the default size
    // and place, or the tiling beside the register window.
    using Placement = void (mdiMain::*)();
    // Runs `placement` at once, or, where the window must first be restored
    // from maximised or minimised, once the window system has reported the
    // normal state (or has let a short while pass without a word); the
    // command that asks for it returns at once either way.
    void placeNormal(Placement placement, bool restore);
    void finishPlacement();
    // A report of the window system's on the main window: taken in once the
    // widget has taken it in.
    void windowSystemEvent(QEvent *event);
    void windowSystemReported();
    void noteFrame();
    void placeAtDefault();
    void tileRegisterWindow();
    // The main window's and the register window's frames, the main window's
    // layout and the register window's width in the tiling.
    struct Tiling {
        QMargins mainFrame;
        QMargins registersFrame;
        MainLayout::Result main;
        int registersWidth = 0;
    };
    Tiling tiling() const;
    void placeTiled();
    void placeRegistersBesideTiling();
    bool startHelpViewer(const QString &file);

    App &app_;
    std::unique_ptr<MainCommands> ownCommands_;
    MainCommands *commands_ = nullptr;
    QMdiSubWindow *displayWindow_ = nullptr;
    QTimer *clock_ = nullptr;
    double scaleRatio_ = 0;
    qint16 scaledUnit_ = 0;
    bool applyingLayout_ = false;
    bool placed_ = false;
    // From the first showing until the window manager's frame is first
    // known: the window is centred by it then, unless the engineer has moved
    // or sized the window meanwhile.
    bool centreByFrame_ = false;
    QPoint placedAt_;
    QSize placedSize_;
    QMargins normalFrame_;
    // The placement that waits for the window system's answer to a restore,
    // whether the normal state has been reported, and the bound of the wait.
    Placement pendingPlacement_ = nullptr;
    bool restoreReported_ = false;
    QTimer *restoreBound_ = nullptr;
    bool reportQueued_ = false;
    QSize requestedSize_;
    QSize sizeBeforeRequest_;
    QString helpDialogFile_; // the common dialog's file name, kept between uses
};
