#pragma once

#include <QMargins>
#include <QRect>

#include "platform/ui/WindowPlacement.h"

namespace ov::test {

// A screen of a fixed free area whose window manager draws a fixed frame (the users' laptop:
// 1366x768 with a title bar), whatever screen the test platform has.
class FixedScreenArea : public ov::ScreenArea {
public:
    FixedScreenArea(QRect area, QMargins frame) : area_(area), frame_(frame) {}
    QRect available(const QWidget*) const override { return area_; }
    QMargins frame(const QWidget*) const override { return frame_; }

    // 1366x768 with the frame of a window manager with title bars.
    static FixedScreenArea laptop() { return {QRect(0, 0, 1366, 768), QMargins(1, 20, 1, 5)}; }

private:
    QRect area_;
    QMargins frame_;
};

}  // namespace ov::test
