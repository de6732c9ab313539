/*
 * Computes the window's size and its parts' sizes from plain numbers, keeping no state between
 * calls. A pass corrects the width, scales the parts from it, then derives the height; settle()
 * feeds each result back in until the size stands still, and defaultPlacement() builds on that.
 * fit() scales the parts the same way but leaves the window's size alone.
 */
#include "mainwindow/MainLayout.h"

#include <cmath>

namespace MainLayout {

namespace {

constexpr int kMaxPasses = 16;

// A window size as the window system keeps it: single precision, on whole
// pixels.
double windowSize(double twips, double twipsPerPixel)
{
    const float single = float(twips);
    if (twipsPerPixel <= 0)
        return single;
    // With 15 twips to the pixel, 9277 is 618.47 pixels, so it becomes 618 * 15 = 9270.
    return std::nearbyint(single / twipsPerPixel) * twipsPerPixel;
}

} // namespace

qint32 ScaleSize(qint32 Value, qint32 Max, qint32 Min, double ratio)
{
    const double x = double(Value) * ratio;
    // The limits are tested before the conversion, so an oversized product never reaches the
    // integer cast.
    if (x > Max)
        return Max;
    if (x < Min)
        return Min;
    // For example, 10 at ratio 1.25 gives 12.5, which becomes 12.
    return qint32(std::nearbyint(x));
}

namespace {

// Steps 4 to 13 and 15 of a pass: the scale and every part's size follow
// from the window's width in `r`, which the caller has settled.
void scaleParts(Result &r, const Input &input)
{
    r.scaleRatio = r.mainWidth / kDesignWidth;
    const auto scale = [&](qint32 v, qint32 max, qint32 min) {
        return ScaleSize(v, max, min, r.scaleRatio);
    };
    r.scaledUnit = qint16(scale(60, 600, 30));

    r.logoHeight = scale(495, 4950, 250);
    r.logoWidth = scale(3000, 30000, 1500);
    r.picBannerLeft = r.mainWidth - input.picBannerWidth - 150;
    r.toolbarWidth = r.mainWidth;

    // Logo and banner share the width: bannerLeft below scales with the same numbers as logoWidth,
    // so the banner starts where the logo ends.
    r.bannerWidth = r.mainWidth - r.logoWidth;
    r.bannerHeight = scale(495, 4950, 250);
    r.bannerLeft = scale(3000, 30000, 1500);
    r.bannerFontSize = scale(10, 20, 5);

    r.bottomStripHeight = scale(510, 5100, 255);
    r.statusBarHeight = scale(375, 3750, 187);
    r.statusFontSize = scale(8, 16, 4);
    r.statusPanel3Width = 1500;
    r.statusPanel1Width = r.mainWidth - input.statusPanel2Width - r.statusPanel3Width;

    r.panelWidth = r.mainWidth;
    r.panelHeight = r.mainWidth * kPanelAspect;
    // The callback may change both numbers in place; pass() then works with the size the panel
    // really takes.
    if (input.panelTakes)
        input.panelTakes(r.panelWidth, r.panelHeight);
}

// The window's size as it is; laid out unless minimised.
Result begin(const Input &input)
{
    Result r;
    r.mainWidth = input.mainWidth;
    r.mainHeight = input.mainHeight;
    r.laidOut = input.state != WindowState::Minimized;
    return r;
}

} // namespace

double minimumWidth(double screenWidth, double twipsPerPixel)
{
    return windowSize(screenWidth / 2, twipsPerPixel);
}

Result pass(const Input &input)
{
    Result r = begin(input);
    if (!r.laidOut)
        return r;
    const bool normal = input.state == WindowState::Normal;
    const double px = input.twipsPerPixel;

    if (input.screenWidth / 2 > r.mainWidth)
        r.mainWidth = minimumWidth(input.screenWidth, px);
    // A maximised window may stay wider than the screen; its width is not cut back.
    if (r.mainWidth > input.screenWidth && input.state != WindowState::Maximized)
        r.mainWidth = windowSize(input.screenWidth, px);

    scaleParts(r, input);

    // Only a normal window gets its height from its parts; a maximised one keeps the height it
    // came with.
    if (normal) {
        r.mainHeight = windowSize(r.statusBarHeight + r.panelHeight + input.toolbarHeight
                                      + r.bottomStripHeight + kChromeHeight,
                                  px);
    }
    r.bottomStripTop = r.mainHeight - r.bottomStripHeight;

    const float ratio = float(r.panelHeight) / float(r.panelWidth);
    // A panel held to a minimum size can leave this band around 0.6328. The width is then
    // recomputed from its height: 8000 asks for 12642, or 12645 on the pixel grid. The parts in
    // `r` still belong to the old width, so another pass must follow.
    if ((ratio < 0.6012f || ratio > 0.6644f) && normal)
        r.mainWidth = windowSize(r.panelHeight * 1.5802469, px);
    return r;
}

Result fit(const Input &input)
{
    Result r = begin(input);
    if (!r.laidOut)
        return r;
    r.passes = 1;
    scaleParts(r, input);
    r.bottomStripTop = r.mainHeight - r.bottomStripHeight;
    return r;
}

Result settle(Input input)
{
    Result r;
    for (int n = 1; n <= kMaxPasses; ++n) {
        r = pass(input);
        r.passes = n;
        if (!r.laidOut)
            return r;
        // Exact comparison works because a width within limits passes through untouched and a
        // recomputed size lands on the same grid value.
        if (r.mainWidth == input.mainWidth && r.mainHeight == input.mainHeight)
            return r;
        input.mainWidth = r.mainWidth;
        input.mainHeight = r.mainHeight;
    }
    // Still swinging after the last pass: that pass's result is used as it is.
    return r;
}

Placement defaultPlacement(Input input, double screenHeight)
{
    if (input.state == WindowState::Maximized)
        input.state = WindowState::Normal;
    input.mainWidth = kDefaultWidth;
    Placement p;
    p.layout = settle(input);
    // On a screen 12000 wide the layout settles at 12000, so with a frame of 120 the inner width
    // is retried at 11880.
    if (input.screenWidth - (p.layout.mainWidth + input.frameWidth) <= 0) {
        input.mainWidth = input.screenWidth - input.frameWidth;
        input.mainHeight = p.layout.mainHeight;
        p.layout = settle(input);
        p.left = 0;
        p.top = 0;
    } else {
        p.left = (input.screenWidth - kDefaultWidth) / 2;
        p.top = (screenHeight - kDefaultHeightForCentring) / 2;
    }
    return p;
}

Tiling registerTiling(double screenWidth, double mainFrameWidth, double registersFrameWidth)
{
    // A screen of 28800 gives frames of 17280 and 11520.
    const double mainFrame = double(float(screenWidth) * 0.6f);
    const double registersFrame = double(float(screenWidth) * 0.4f);
    return {mainFrame - mainFrameWidth, registersFrame - registersFrameWidth};
}

} // namespace MainLayout
