#pragma once

// Design sizes of the panel's two panes, in twips: together 1200 by 759
// pixels at 96 dpi, split as the panel splits its width.
namespace PanelDesign {
constexpr int kInputsWidth = 11895;
constexpr int kStatusWidth = 6105;
constexpr int kPaneHeight = 11385;
// The height the panes' controls take when the LED sections are hidden.
constexpr int kPaneHeightWithoutLeds = 7860;
} // namespace PanelDesign
