// The main window's strips, status bar and layout.
#include "mainwindow/mdiMain.h"

#include "app/App.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/WindowFrame.h"
#include "panel/frmDisplay.h"
#include "platform/ScreenUnits.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The time panel's design width, in twips.
constexpr double kTimePanelWidth = 1200;
// The date panel's, which the layout keeps.
constexpr double kDatePanelWidth = 1500;

const QString kStatusBarHint = QStringLiteral("Click here to return to the default screen size.");

int px(double twips)
{
    return twipsToPixels(twips);
}

} // namespace

// Stacks the MDI area, status bar and bottom strip in one column. StatusBar1 is placed in this
// column rather than handed to QMainWindow::setStatusBar(), which lets the strip sit below it.
// createStatusBar() uses StatusBar1 as a parent, so this method has to run first.
void mdiMain::createCentralArea()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setFrameShape(QFrame::NoFrame);
    mdiArea->setBackground(palette().window());
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The stretch factor of 1 gives the MDI area the spare height; the two rows below it have
    // none.
    column->addWidget(mdiArea, 1);

    StatusBar1 = new QStatusBar(central);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    column->addWidget(StatusBar1);

    SSPanel1 = new QWidget(central);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *strip = new QHBoxLayout(SSPanel1);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    imgQVBug = new QLabel(SSPanel1);
    imgQVBug->setObjectName(QStringLiteral("imgQVBug"));
    // At 96 dpi a pixel is 15 twips, so this start size is 200 by 33 pixels until applyLayout()
    // sets another.
    imgQVBug->setFixedSize(px(3000), px(495));
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter() could
    // not clear the hint on a plain hover.
    imgQVBug->setMouseTracking(true);
    imgQVBug->installEventFilter(this);
    strip->addWidget(imgQVBug, 0, Qt::AlignVCenter);
    sspBanner = new QLabel(SSPanel1);
    sspBanner->setObjectName(QStringLiteral("sspBanner"));
    sspBanner->setFixedHeight(px(495));
    sspBanner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sspBanner->setAlignment(Qt::AlignCenter);
    sspBanner->setStyleSheet(QStringLiteral(
        "QLabel#sspBanner { color: white; border: 1px solid #10264a;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d6fb0, stop:1 #1c3a6b); }"));
    QFont bannerFont = sspBanner->font();
    // The banner's face where the desktop has it, else its own sans serif.
    bannerFont.setFamilies({QStringLiteral("MS Sans Serif"), bannerFont.family()});
    bannerFont.setBold(true);
    sspBanner->setFont(bannerFont);
    sspBanner->setMouseTracking(true);
    sspBanner->installEventFilter(this);
    strip->addWidget(sspBanner, 1, Qt::AlignVCenter);
    column->addWidget(SSPanel1);

    setCentralWidget(central);
}

void mdiMain::createStatusBar()
{
    statusPanel[1] = new QLabel(QStringLiteral("Click here to restore default window size."),
                                StatusBar1);
    statusPanel[2] = new QLabel(StatusBar1);
    statusPanel[3] = new QLabel(StatusBar1);
    statusPanel[2]->setFixedWidth(px(kTimePanelWidth));
    statusPanel[3]->setFixedWidth(px(kDatePanelWidth));
    for (int i = 2; i <= 3; ++i)
        statusPanel[i]->setAlignment(Qt::AlignCenter);
    StatusBar1->addWidget(statusPanel[1], 1);
    StatusBar1->addPermanentWidget(statusPanel[2]);
    StatusBar1->addPermanentWidget(statusPanel[3]);

    StatusBar1->setMouseTracking(true);
    StatusBar1->installEventFilter(this);
    for (int i = 1; i <= 3; ++i) {
        statusPanel[i]->setMouseTracking(true);
        statusPanel[i]->installEventFilter(this);
    }

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &mdiMain::updateClock);
    clock_->start();
    updateClock();
}

void mdiMain::updateClock()
{
    const QLocale locale = QLocale::system();
    statusPanel[2]->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    statusPanel[3]->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    fitStatusPanel(2, kTimePanelWidth);
    fitStatusPanel(3, kDatePanelWidth);
}

bool mdiMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == static_cast<QObject *>(windowHandle())) {
        windowSystemEvent(event);
        return QMainWindow::eventFilter(watched, event);
    }
    const bool onStatusBar = watched == StatusBar1 || watched == statusPanel[1]
                             || watched == statusPanel[2] || watched == statusPanel[3];
    if (event->type() == QEvent::MouseMove) {
        if (onStatusBar)
            statusPanel[1]->setText(kStatusBarHint);
        else if (watched == sspBanner || watched == imgQVBug)
            statusPanel[1]->setText(QString());
    } else if (event->type() == QEvent::MouseButtonRelease && onStatusBar) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            StatusBar1_PanelClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiMain::StatusBar1_PanelClick()
{
    placeNormal(&mdiMain::placeAtDefault, windowState() & Qt::WindowMaximized);
}

void mdiMain::placeAtDefault()
{
    // Placed by its frame, within the part of the screen that windows may
    // take.
    const QMargins frame = normalFrame();
    const QRect area = placementArea();
    MainLayout::Input in = layoutInput();
    in.state = MainLayout::WindowState::Normal;
    in.screenWidth = pixelsToTwips(area.width());
    in.frameWidth = pixelsToTwips(frame.left() + frame.right());
    const MainLayout::Placement place =
        MainLayout::defaultPlacement(in, pixelsToTwips(area.height()));
    applyLayout(place.layout);
    placeFrameAt(area.topLeft() + QPoint(px(place.left), px(place.top)), frame);
}

void mdiMain::applyLayout(const MainLayout::Result &layout, bool sizeWindow)
{
    scaleRatio_ = layout.scaleRatio;
    scaledUnit_ = layout.scaledUnit;

    imgQVBug->setFixedSize(px(layout.logoWidth), px(layout.logoHeight));
    imgQVBug->setPixmap(Artwork::logo(imgQVBug->size(), devicePixelRatioF()));
    QFont bannerFont = sspBanner->font();
    bannerFont.setPointSize(layout.bannerFontSize);
    sspBanner->setFont(bannerFont);
    sspBanner->setFixedHeight(px(layout.bannerHeight));
    SSPanel1->setFixedHeight(px(layout.bottomStripHeight));

    StatusBar1->setFixedHeight(px(layout.statusBarHeight));
    QFont statusFont = StatusBar1->font();
    statusFont.setPointSize(layout.statusFontSize);
    for (int i = 1; i <= 3; ++i)
        statusPanel[i]->setFont(statusFont);
    fitStatusPanel(2, kTimePanelWidth);
    fitStatusPanel(3, layout.statusPanel3Width);

    QSize panel(px(layout.panelWidth), px(layout.panelHeight));
    // Where the window is not as tall as the panel (maximised on a wide
    // screen, or sized so by the window manager), the panel's area scrolls
    // up and down, and the panel leaves room for the scroll bar rather than
    // scroll sideways too.
    const bool sized = sizeWindow && isNormalState();
    if (QLayout *frame = this->layout())
        frame->activate(); // the panel's area as the strips now leave it
    if (!sized && panel.height() > mdiArea->height()) {
        const int bar = mdiArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdiArea);
        const int width = std::max(1, std::min(panel.width(), mdiArea->width() - bar));
        panel = QSize(width, qRound(width * MainLayout::kPanelAspect));
    }
    if (displayWindow_)
        displayWindow_->setGeometry(QRect(QPoint(0, 0), panel));

    if (!sized)
        return;
    // The window manager's title bar and borders are not ours to size: the
    // window is given what its menu bar, toolbar, panel and strips need.
    const QSize target(px(layout.mainWidth), normalHeight(layout));
    placedSize_ = target;
    if (target == size())
        return;
    // Asked for exactly this from exactly here before: the window system
    // said no, and asking again would only repeat the answer.
    if (target == requestedSize_ && size() == sizeBeforeRequest_)
        return;
    sizeBeforeRequest_ = size();
    requestedSize_ = target;
    applyingLayout_ = true;
    resize(target);
    applyingLayout_ = false;
    // Where the window cannot be made that small or large.
    placedSize_ = size();
}

int mdiMain::normalHeight(const MainLayout::Result &layout)
{
    // Counted on the window as its layout stands now, not as it last stood.
    if (QLayout *frame = this->layout())
        frame->activate();
    const int around = centralWidget()->height() > 0
                           ? height() - centralWidget()->height()
                           : menuWidget()->sizeHint().height() + Toolbar1->sizeHint().height();
    return around + px(layout.panelHeight) + px(layout.statusBarHeight)
           + px(layout.bottomStripHeight);
}

// The time and date panels are as wide as the layout makes them, or as
// their text needs at the status bar's font, whichever is wider: a date cut
// short would read as another date.
void mdiMain::fitStatusPanel(int panel, double designTwips)
{
    QLabel *label = statusPanel[panel];
    const int text = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin()
                     + label->fontMetrics().averageCharWidth();
    label->setFixedWidth(std::max(px(designTwips), text));
}
