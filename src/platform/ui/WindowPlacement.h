#pragma once

#include <QMargins>
#include <QRect>

class QEvent;
class QObject;
class QWidget;

namespace ov {

// Where windows open: the free area of the screen (less task bars) and the frame that the
// window manager puts around a window's client area.
class ScreenArea {
public:
    virtual ~ScreenArea() = default;
    // The free area of the screen `window` is on (the primary screen for null).
    virtual QRect available(const QWidget* window) const;
    // The frame around `window`: its own once the window manager has given it one, else the
    // last frame seen on a window of the program, else a title bar and borders as most window
    // managers draw them.
    virtual QMargins frame(const QWidget* window) const;
};

// The screen area windows are fitted into; tests install one of a given size.
ScreenArea& screenArea();
ScreenArea* setScreenArea(ScreenArea* area);  // not owned; nullptr: the real screens

// Fits a window into the free area of its screen, frame included: a window whose content needs
// more room than the area gives scrolls, a larger size is cut to the area, and the window is
// moved so that its title bar and its buttons are on the screen (centred when nothing placed
// it). A window the user maximised last time opens maximised again.
void fitToScreen(QWidget* window);

// Called by ov::GuardedApplication after each event has been delivered: a window is fitted
// once it has handled its show event (forms size themselves there), again once the window
// manager has framed it; its maximised state is kept for its next opening.
bool concernsPlacement(const QObject* receiver, const QEvent* event);  // worth the call below
void placeWindowAfter(QObject* receiver, QEvent* event);

}  // namespace ov
