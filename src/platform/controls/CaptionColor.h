#pragma once

#include <QString>

// The style sheet rule that draws a control's caption in a colour the
// program chose (24-bit, red in the low byte), while the control is
// enabled. A disabled control's caption keeps the palette's disabled
// colour, so that it looks disabled whatever colour it was given; enabled
// again, it shows the program's colour.
QString captionColorRule(int color);
