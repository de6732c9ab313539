// The main window's menus, toolbar and the commands behind them.
#include "mainwindow/mdiMain.h"

#include "app/App.h"
#include "auxiliary/frmAbout.h"
#include "auxiliary/frmDisclaimer.h"
#include "auxiliary/frmPassword.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/WindowFrame.h"
#include "panel/frmDisplay.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramLauncher.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/frmRegisters.h"

#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace {

// One toolbar button. `key` is stored as the action's data and is what Toolbar1_ButtonClick
// compares, so a key changed here has to change there too. It also ends the action's object name:
// "Open" gives "Toolbar1_Open". `fallback` is the style's own picture, used where the desktop's
// icon theme has no `themeIcon`.
struct ToolbarButton {
    const char *key;
    const char *tooltip;
    const char *themeIcon;
    QStyle::StandardPixmap fallback;
};

// The order here is the order of the buttons from left to right, since createToolbar walks the
// table once and appends.
const ToolbarButton kToolbarButtons[] = {
    {"Open", "Open File", "document-open", QStyle::SP_DialogOpenButton},
    {"Save", "Save File", "document-save", QStyle::SP_DialogSaveButton},
    {"Print", "Print Current Register Values", "document-print", QStyle::SP_FileIcon},
    {"Create", "Write to Registers", "document-send", QStyle::SP_ArrowDown},
    {"Schematic", "QMX81340 EVM Schematic", "x-office-drawing", QStyle::SP_FileIcon},
    {"Registers", "Registers", "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView},
    {"Interrupts", "Interrupts", "dialog-warning", QStyle::SP_MessageBoxWarning},
    {"Parts", "QMX81230 EVM Bill of Materials", "x-office-document",
     QStyle::SP_FileDialogContentsView},
    {"Calc", "Calculator", "accessories-calculator", QStyle::SP_ComputerIcon},
    {"NotePad", "NotePad", "accessories-text-editor", QStyle::SP_FileDialogListView},
    {"Help", "Help", "help-contents", QStyle::SP_DialogHelpButton},
};

// With a `parent` the menu becomes its submenu and `bar` goes unused; with a null `parent` it goes
// on the bar. The menu and its action carry the same object name, so a lookup by name should also
// give the type, QMenu or QAction.
QMenu *addMenu(QMenu *parent, QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// Items that exist in the menu but that nothing ever offers.
void hideForGood(QAction *item)
{
    // The explicit disabling outlasts the hiding: an item made visible again would still be greyed
    // until it is enabled as well.
    item->setVisible(false);
    item->setEnabled(false);
}

} // namespace

// ---- Menus ----------------------------------------------------------------

QAction *mdiMain::addItem(QMenu *menu, const char *name, const QString &caption,
                          void (mdiMain::*handler)())
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    // A null handler leaves the item without a command. The configuration items need that, because
    // they connect a lambda of their own that carries their number, and so do the items that are
    // hidden straight after being made.
    if (handler)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

// The menu members of the class are null until this has run. It is meant to run once: a second
// call would add every menu again and leave the members pointing at the later set.
void mdiMain::createMenus()
{
    // The first call of menuBar() creates the bar. normalHeight() later reaches it through
    // menuWidget() when the central area has no height yet, so the bar has to exist before the
    // window is laid out.
    QMenuBar *bar = menuBar();

    mnuFile = addMenu(nullptr, bar, "mnuFile", QStringLiteral("&File"));
    mnuFileOpen = addItem(mnuFile, "mnuFileOpen", QStringLiteral("&Open File"),
                          &mdiMain::mnuFileOpen_Click);
    mnuFileSave = addItem(mnuFile, "mnuFileSave", QStringLiteral("&Save File"),
                          &mdiMain::mnuFileSave_Click);
    mnuFileConfig = addMenu(mnuFile, bar, "mnuFileConfig",
                            QStringLiteral("Save/Clear &Configuration..."));
    // Addresses of the members, so that the loop can fill them. The items count from 1 and the
    // array from 0: i = 3 makes "mnuFileConfig3" with the caption "Config &3", stores it through
    // configItems[2], and its click calls mnuFileConfig_Click(3).
    QAction **configItems[] = {&mnuFileConfig1, &mnuFileConfig2, &mnuFileConfig3,
                               &mnuFileConfig4};
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "mnuFileConfig" + QByteArray::number(i);
        QAction *item = addItem(mnuFileConfig, name.constData(),
                                QStringLiteral("Config &%1").arg(i), nullptr);
        // Ticked while its memory is in use. Only the handler moves the
        // tick: a click alone must not, so Qt's own toggle is undone first.
        item->setCheckable(true);
        // By the time `triggered` arrives Qt has already flipped the tick. An unticked item is
        // ticked by Qt, unticked again here, and the handler then sees it as it was before the
        // click. setChecked() does not emit `triggered`, so this cannot call itself. `item` and
        // `i` are captured by value because the loop's variables are gone when the click comes.
        connect(item, &QAction::triggered, this, [this, item, i] {
            item->setChecked(!item->isChecked());
            mnuFileConfig_Click(i);
        });
        *configItems[i - 1] = item;
    }
    mnuFileExit = addItem(mnuFile, "mnuFileExit", QStringLiteral("E&xit"),
                          &mdiMain::mnuFileExit_Click);

    mnuPrint = addMenu(nullptr, bar, "mnuPrint", QStringLiteral("&Print"));
    mnuPrintInputs = addItem(mnuPrint, "mnuPrintInputs", QStringLiteral("&Current Register Values"),
                             &mdiMain::mnuPrintInputs_Click);
    mnuPrintSetup = addItem(mnuPrint, "mnuPrintSetup", QStringLiteral("Set&up"),
                            &mdiMain::mnuPrintSetup_Click);

    mnuAnalysis = addMenu(nullptr, bar, "mnuAnalysis", QStringLiteral("&Analysis"));
    mnuAnalysisSch = addItem(mnuAnalysis, "mnuAnalysisSch", QStringLiteral("&Schematic"), nullptr);
    mnuAnalysisReg = addItem(mnuAnalysis, "mnuAnalysisReg", QStringLiteral("&Registers"),
                             &mdiMain::mnuAnalysisReg_Click);
    mnuAnalysisInt = addItem(mnuAnalysis, "mnuAnalysisInt", QStringLiteral("&Interrupts"), nullptr);
    mnuAnalysisBOM =
        addItem(mnuAnalysis, "mnuAnalysisBOM", QStringLiteral("&Bill of Materials"), nullptr);
    mnuAnalysisTest = addItem(mnuAnalysis, "mnuAnalysisTest", QStringLiteral("&EVM Test Mode"),
                              &mdiMain::mnuAnalysisTest_Click);
    hideForGood(mnuAnalysisSch);
    hideForGood(mnuAnalysisInt);
    hideForGood(mnuAnalysisBOM);

    // A command of the menu bar itself, without a submenu.
    mnuDevices = bar->addAction(QStringLiteral("&Support"));
    // addItem() works only on a QMenu, so the name and the connection are made by hand for this
    // entry.
    mnuDevices->setObjectName(QStringLiteral("mnuDevices"));
    connect(mnuDevices, &QAction::triggered, this, &mdiMain::mnuDevices_Click);

    mnuHelp = addMenu(nullptr, bar, "mnuHelp", QStringLiteral("&Help"));
    mnuHelpAbout = addItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About..."),
                           &mdiMain::mnuHelpAbout_Click);
    mnuHelpDisclaimer = addItem(mnuHelp, "mnuHelpDisclaimer", QStringLiteral("&Disclaimer"),
                                &mdiMain::mnuHelpDisclaimer_Click);
    mnuHelpHelp = addItem(mnuHelp, "mnuHelpHelp", QStringLiteral("&Help"),
                          &mdiMain::mnuHelpHelp_Click);
}

// ---- Toolbar --------------------------------------------------------------

void mdiMain::createToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The toolbar stays docked in the top area, where addToolBar() puts it. normalHeight() counts
    // its height among what lies above the panel, which would not hold for a toolbar floating or
    // docked at a side.
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // Stops the right-click from reaching the main window, whose own context menu would offer to
    // hide the toolbar. The disabled toggle action below closes the same route wherever that
    // action is listed.
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    Toolbar1->toggleViewAction()->setEnabled(false);
    Toolbar1->setIconSize(QSize(22, 22));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

    for (const ToolbarButton &b : kToolbarButtons) {
        const QIcon icon = QIcon::fromTheme(QLatin1String(b.themeIcon),
                                            style()->standardIcon(b.fallback));
        QAction *button = Toolbar1->addAction(icon, QLatin1String(b.tooltip));
        button->setObjectName(QStringLiteral("Toolbar1_") + QLatin1String(b.key));
        button->setData(QLatin1String(b.key));
        button->setToolTip(QLatin1String(b.tooltip));
    }
    // One connection serves the whole toolbar. The key comes from the action's data, and an action
    // without data, such as those that addWidget() makes for the plain widgets below, is passed
    // over.
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction *button) {
        if (button->data().isValid())
            Toolbar1_ButtonClick(button->data().toString());
    });

    // An empty widget that takes up the spare width and so pushes the banner to the right end of
    // the toolbar.
    auto *gap = new QWidget(Toolbar1);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(gap);
    picBanner = new QLabel(Toolbar1);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->setFixedSize(150, 26);
    // The size has to be fixed before this line, because the picture is drawn for the label's
    // current size and the screen's pixel ratio.
    picBanner->setPixmap(Artwork::toolbarBanner(picBanner->size(), devicePixelRatioF()));
    Toolbar1->addWidget(picBanner);
    // Keeps the banner off the window's right edge by 150 twips, which is 10 pixels at 96 dots to
    // the inch.
    auto *margin = new QWidget(Toolbar1);
    margin->setFixedWidth(twipsToPixels(150));
    Toolbar1->addWidget(margin);
}

// Keys are compared exactly, including case, and a key without a branch is ignored silently.
// `commands_` is used without a test, so it must be set before the first click.
void mdiMain::Toolbar1_ButtonClick(const QString &Key)
{
    if (Key == QLatin1String("Open")) {
        commands_->LoadFile(QString());
    } else if (Key == QLatin1String("Save")) {
        commands_->SaveFile(QString());
    } else if (Key == QLatin1String("Print")) {
        commands_->PrintRegisterStatus();
    } else if (Key == QLatin1String("Create")) {
        // Presses the panel's own button rather than starting a write from here, so the toolbar
        // and the panel share one route.
        app_.frmDisplay->cmdWriteAll->press();
    } else if (Key == QLatin1String("Schematic")) {
        commands_->OpenDocument(app_.core.programFile(QStringLiteral("QMX81340WZN_SCH1.pdf")));
    } else if (Key == QLatin1String("Registers")) {
        // The register window is placed and shown before its values are filled in. The call may
        // return while the main window is still waiting to be restored; the loop does not depend
        // on that and hands over the value held in `core.Regs` for each register from 0 to
        // kRegisterCount - 1.
        tileRegisterWindow();
        for (qint16 r = 0; r < kRegisterCount; ++r)
            app_.frmRegisters->WritePrgReg(r, app_.core.Regs[size_t(r)].Value, 0, 0);
    } else if (Key == QLatin1String("Parts")) {
        commands_->OpenDocument(app_.core.programFile(QStringLiteral("KWDB517a_bom.pdf")));
    } else if (Key == QLatin1String("Calc")) {
        commands_->RunExternalProgram(QStringLiteral("Calc"));
    } else if (Key == QLatin1String("NotePad")) {
        // The button's key is "NotePad" but the program's name is "Notepad"; the two spellings are
        // not interchangeable in the comparison above.
        commands_->RunExternalProgram(QStringLiteral("Notepad"));
    } else if (Key == QLatin1String("Help")) {
        GetHelp();
    }
    // "Interrupts" and any other key: no command.
}

// ---- Menu commands --------------------------------------------------------

void mdiMain::mnuFileOpen_Click()
{
    commands_->LoadFile(QString());
}

void mdiMain::mnuFileSave_Click()
{
    commands_->SaveFile(QString());
}

void mdiMain::mnuFileConfig_Click(int Index)
{
    // `Index` is 1 to 4, as createMenus() numbers the items, and is passed on unshifted. The
    // item's tick still shows the state from before the click here.
    commands_->SaveClearConfig(Index);
}

void mdiMain::mnuFileExit_Click()
{
    EndProgram();
}

void mdiMain::mnuPrintInputs_Click()
{
    commands_->PrintRegisterStatus();
}

void mdiMain::mnuPrintSetup_Click()
{
    commands_->SetUpPrinter();
}

void mdiMain::mnuAnalysisReg_Click()
{
    // The notice comes before any window is moved. The toolbar's Registers button tiles the
    // windows without it, and refills the registers afterwards, which this command does not do.
    app_.core.box(QStringLiteral(
        "When using the register window AND the main display window, please be aware of the "
        "possibility of 'Write Confusion'.\r"
        "Whichever window is used to write to the EVM will cancel any new inputs in the other "
        "window (for the register that is written to).\r"
        "Both windows will be updated to the new EVM status after any write command."));
    tileRegisterWindow();
}

void mdiMain::mnuAnalysisTest_Click()
{
    // The menu item only says whether the EVM answered at start-up; the
    // link may have been given up since.
    if (app_.core.NoEVM) {
        app_.core.box(
            QStringLiteral("Sorry, this option is not available without an EVM installed properly."));
        return;
    }
    // Made on first use, after the link has been checked, and then kept by App. Later calls show
    // the same window again, with whatever state it still holds.
    if (!app_.frmPassword)
        app_.frmPassword = std::make_unique<::frmPassword>(app_, this);
    app_.frmPassword->show();
}

void mdiMain::mnuDevices_Click()
{
    // The family shares one datasheet, named after its first member.
    commands_->OpenDatasheet(QStringLiteral("QMX81340"));
}

void mdiMain::mnuHelpAbout_Click()
{
    app_.frmAbout->show();
}

void mdiMain::mnuHelpDisclaimer_Click()
{
    app_.frmDisclaimer->show();
}

void mdiMain::mnuHelpHelp_Click()
{
    // Only this menu item answers with the message; the toolbar's Help button goes to GetHelp(),
    // which does look for a help file.
    app_.core.box(QStringLiteral("No help available at this time."));
}

// ---- Register window tiling -----------------------------------------------

void mdiMain::tileRegisterWindow()
{
    // The register window shows at once, where the tiling puts it; the main
    // window follows once it stands in its normal state again.
    placeRegistersBesideTiling();
    // Where the window is maximised or minimised, the second argument asks for a restore and
    // placeTiled() runs later. It works out the tiling afresh then, so it uses the frame known at
    // that moment and not the one placeRegistersBesideTiling() has just used.
    placeNormal(&mdiMain::placeTiled, !isNormalState());
}

// Both windows are placed by their frames, which the window manager adds
// around what the program sizes. A register window not framed yet gets the
// frame the main window has.
mdiMain::Tiling mdiMain::tiling() const
{
    const frmRegisters &registers = *app_.frmRegisters;
    Tiling t;
    t.mainFrame = normalFrame();
    // The register window's own margins count only while it stands in its normal state; a
    // maximised or minimised window may be framed differently from how it will be once tiled.
    t.registersFrame =
        WindowFrame::isKnown(registers) && !registers.isMaximized() && !registers.isMinimized()
            ? WindowFrame::margins(registers)
            : t.mainFrame;
    // MainLayout reckons in twips while the window system's frames and areas are in pixels, so
    // values are converted on the way in and the register window's width is converted back below.
    // Only left and right margins are passed, since the tiling shares out the width alone.
    const double areaWidth = pixelsToTwips(placementArea().width());
    const MainLayout::Tiling widths = MainLayout::registerTiling(
        areaWidth, pixelsToTwips(t.mainFrame.left() + t.mainFrame.right()),
        pixelsToTwips(t.registersFrame.left() + t.registersFrame.right()));
    MainLayout::Input in = layoutInput();
    // The window may still be maximised when this is called, so its present state and width are
    // replaced by those it will have in the tiling. The settled layout is then the same whether it
    // is asked for before or after the restore.
    in.state = MainLayout::WindowState::Normal;
    in.mainWidth = widths.mainWidth;
    t.main = MainLayout::settle(in);
    t.registersWidth = twipsToPixels(widths.registersWidth);
    return t;
}

void mdiMain::placeTiled()
{
    const Tiling t = tiling();
    // Size first, then place. applyLayout() resizes the window only in its normal state; run on a
    // maximised window it would set the strips and leave the size alone, which is why this goes
    // through placeNormal().
    applyLayout(t.main);
    placeFrameAt(placementArea().topLeft(), t.mainFrame);
}

// The register window sits at the main window's outer right edge as the
// tiling leaves it; it is placed before it shows, so that it never shows
// elsewhere first.
void mdiMain::placeRegistersBesideTiling()
{
    frmRegisters &registers = *app_.frmRegisters;
    const Tiling t = tiling();
    const QRect area = placementArea();
    // The height follows from the width through heightFor(), so the two are always set together
    // here.
    registers.resize(t.registersWidth, frmRegisters::heightFor(t.registersWidth));
    // The main window's outer right edge, counted from the placement area and not from where the
    // window is now, as it may not have moved yet. With an area starting at 0, margins of 8 pixels
    // on each side and a width of 9000 twips at 15 twips to the pixel, it is 0 + 8 + 600 + 8 =
    // 616.
    const int mainRight = area.left() + t.mainFrame.left() + twipsToPixels(t.main.mainWidth)
                          + t.mainFrame.right();
    WindowFrame::moveTo(registers, QPoint(mainRight, area.top()), t.registersFrame);
    registers.show();
}

// ---- Help -----------------------------------------------------------------

bool mdiMain::startHelpViewer(const QString &file)
{
    // A viewer started on a file that is not there shows nothing at all, so
    // a missing file counts as a failed start.
    ProgramLauncher *launcher = app_.services().launcher;
    // isFile() is false for a folder as well as for a missing file, so a path to a folder also
    // counts as a failed start.
    if (!launcher || file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // The viewer's command line comes from the settings under "Help". The settings service must be
    // present whenever a launcher is, since only the launcher is tested.
    return startCommandLine(*launcher,
                            externalProgram(*app_.services().settings, QStringLiteral("Help")),
                            {file});
}

void mdiMain::GetHelp()
{
    // The first try is the help file named after the program. A missing file, a missing launcher
    // and a viewer that fails to start all come back as false, so each leads to the same question
    // below.
    const QString helpFile = app_.core.programFile(AppName + QStringLiteral(".hlp"));
    if (startHelpViewer(helpFile))
        return;
    if (app_.core.box(QStringLiteral("Could not locate help file.\rDo you want to try to find it?"),
                      MsgButtons::YesNo)
        == MsgAnswer::No)
        return;
    // The member is overwritten only by a real choice. After a cancelled dialog, or without a
    // dialog service, the file chosen last time is tried again; if none was ever chosen the name
    // is empty, startHelpViewer() refuses it and the closing message appears.
    if (FileDialogs *dialogs = app_.services().fileDialogs) {
        const QString chosen = dialogs->getOpenFileName(this, QString(), helpDialogFile_, QString());
        if (!chosen.isEmpty())
            helpDialogFile_ = chosen;
    }
    if (!startHelpViewer(helpDialogFile_))
        app_.core.box(QStringLiteral("File could not be loaded."));
}
