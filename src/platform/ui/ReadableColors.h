#pragma once

#include <QColor>
#include <QPalette>

namespace ov {

// The contrast ratio of two colours by their relative luminance, 1 to 21 (4.5 and above reads
// well for ordinary text).
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on `background`.
QColor readableTextOn(const QColor& background);
// A grey for secondary text (small captions, notes) on the palette's window colour: as light
// as it may be while keeping a contrast of 4.5:1.
QColor secondaryTextColor(const QPalette& palette);

}  // namespace ov
