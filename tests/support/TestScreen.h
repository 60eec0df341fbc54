#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <string>

#include "platform/ui/WindowPlacement.h"

namespace ov::test {

// A screen of a fixed free area whose window manager draws a fixed frame (the users' laptop:
// 1366x768 with a title bar), whatever screen the test platform has.
class FixedScreenArea : public ov::ScreenArea {
public:
    FixedScreenArea(QRect area, QMargins frame) : area_(area), frame_(frame) {}
    QRect available(const QWidget*) const override { return area_; }
    QMargins frame(const QWidget*) const override { return frame_; }

    // 1366x768 with the frame of a window manager with title bars (borders of 2 pixels: the
    // offscreen platform keeps a window's client area 2 pixels off the screen's edge).
    static FixedScreenArea laptop() { return {QRect(0, 0, 1366, 768), QMargins(2, 20, 2, 5)}; }

private:
    QRect area_;
    QMargins frame_;
};

// "x,y wxh", for messages of failed checks.
inline std::string rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

}  // namespace ov::test
