#pragma once

#include <QtGlobal>
#include <functional>

// The main window's layout arithmetic, in twips, free of any widget: the
// window keeps between half and the whole screen width, one scale factor
// follows from its width, the strips and the banner scale with it, and the
// control panel keeps the aspect 0.6328125.
namespace MainLayout {

// The design width the scale factor refers to.
constexpr double kDesignWidth = 11520;
// The window's default width and the height its centring assumes.
constexpr double kDefaultWidth = 12330;
constexpr double kDefaultHeightForCentring = 9247;
// The part of the window that is neither strip nor panel (title bar,
// borders and menu bar).
constexpr double kChromeHeight = 670;
constexpr double kPanelAspect = 0.6328125;

enum class WindowState { Normal, Minimized, Maximized };

// A design size scaled by `ratio`, held between Min and Max; the nearest
// integer, a half going to the even neighbour.
qint32 ScaleSize(qint32 Value, qint32 Max, qint32 Min, double ratio);

struct Input {
    double screenWidth = 0;
    double mainWidth = 0;
    double mainHeight = 0;
    WindowState state = WindowState::Normal;
    double toolbarHeight = 432;
    double picBannerWidth = 0;
    double statusPanel2Width = 1200;
    // The size the control panel takes when asked for (width, height);
    // by default the one asked for.
    std::function<void(double &width, double &height)> panelTakes;
    // Window sizes land on whole pixels of this many twips (0: exact).
    double twipsPerPixel = 15;
    // What the window manager's frame adds to the window's width; 0 where
    // no frame is known. The layout itself works on the inner width.
    double frameWidth = 0;
};

struct Result {
    bool laidOut = false; // false for a minimised window: nothing changed
    int passes = 0;
    double mainWidth = 0;
    double mainHeight = 0;
    double scaleRatio = 0;
    qint16 scaledUnit = 0;
    qint32 logoWidth = 0, logoHeight = 0;
    double picBannerLeft = 0;
    double toolbarWidth = 0;
    double bannerWidth = 0;
    qint32 bannerHeight = 0, bannerLeft = 0, bannerFontSize = 0;
    qint32 bottomStripHeight = 0;
    double bottomStripTop = 0;
    qint32 statusBarHeight = 0, statusFontSize = 0;
    double statusPanel1Width = 0, statusPanel3Width = 0;
    double panelWidth = 0, panelHeight = 0;
};

// One pass of the layout over the window's current size. The window's new
// size is in the result; a change of it would run the layout again.
Result pass(const Input &input);

// The parts laid out for the window's size as it is, which the window
// system gave it: the scale follows the width, and nothing asks the window
// for another size.
Result fit(const Input &input);

// The narrowest window the layout keeps: half the screen's width, on the
// pixel grid.
double minimumWidth(double screenWidth, double twipsPerPixel = 15);

// The layout run until a pass changes the window's size no more (as the
// window's own resize events would run it), at most a bounded number of
// passes in case a panel that cannot take its size makes it swing.
Result settle(Input input);

// Default size and place: the window width the default asks for, settled,
// and where the window's frame goes. When the window's frame is not
// narrower than the screen, the frame takes the screen's width.
struct Placement {
    Result layout;
    double left = 0;
    double top = 0;
};
Placement defaultPlacement(Input input, double screenHeight);

// The register-window command's tiling, counted on the windows' frames: the
// main window's frame gets 60 % of the screen width at (0, 0), the register
// window's frame 40 % at the main window's right edge. The widths are the
// inner widths to ask for, each frame's share taken off.
struct Tiling {
    double mainWidth = 0;
    double registersWidth = 0;
};
Tiling registerTiling(double screenWidth, double mainFrameWidth = 0,
                      double registersFrameWidth = 0);

} // namespace MainLayout
