#pragma once

#include <QPixmap>
#include <QSize>

// The main window's pictures, drawn in code so that they scale cleanly with
// the window: the maker's logo at the left of the bottom strip and the
// small banner at the right end of the toolbar.
namespace Artwork {
QPixmap logo(const QSize &size, qreal devicePixelRatio = 1.0);
QPixmap toolbarBanner(const QSize &size, qreal devicePixelRatio = 1.0);
} // namespace Artwork
