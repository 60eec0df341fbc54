#include "platform/ui/WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QWindow>
#include <string>
#include <typeinfo>

#include "platform/ui/Replaceable.h"

namespace ov {

namespace {

const char* const kScrolls = "ovWindowScrolls";
const char* const kAwaitsFrame = "ovWindowAwaitsFrame";
const char* const kWanted = "ovWindowWantedSize";
const char* const kPlace = "ovWindowPlace";

// The last frame a window manager gave one of the program's windows; a title bar and borders
// of the usual size until one was seen.
QMargins& lastFrame() {
    static QMargins m(8, 31, 8, 8);
    return m;
}

QMargins realFrame(const QWidget* w) {
    if (const QWindow* h = w ? w->windowHandle() : nullptr) {
        const QMargins m = h->frameMargins();
        if (!m.isNull())
            return m;
    }
    return {};
}

// The windows the user maximised when they last closed them, by form class.
QSet<std::string>& maximisedForms() {
    static QSet<std::string> s;
    return s;
}

std::string formClass(const QWidget* w) {
    return typeid(*w).name();
}

bool placeable(const QWidget* w) {
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
        case Qt::SubWindow:
        case Qt::ForeignWindow:
            return false;
        default:
            return true;
    }
}

bool resizable(const QWidget* w) {
    return w->minimumSize() != w->maximumSize();
}

// A row of buttons at the bottom of a dialog, which stays in view when the rest scrolls.
bool isButtonRow(QLayoutItem* item) {
    if (!item)
        return false;
    if (QWidget* w = item->widget())
        return qobject_cast<QDialogButtonBox*>(w) || qobject_cast<QAbstractButton*>(w);
    QLayout* l = item->layout();
    if (!l || l->count() == 0)
        return false;
    bool button = false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->spacerItem())
            continue;
        if (!it->widget() || !qobject_cast<QAbstractButton*>(it->widget()))
            return false;
        button = true;
    }
    return button;
}

QScrollArea* newScrollArea() {
    auto* sa = new QScrollArea;
    sa->setObjectName(QStringLiteral("ovWindowScrollArea"));
    sa->setWidgetResizable(true);
    sa->setFrameShape(QFrame::NoFrame);
    return sa;
}

// Puts the window's content into a scroll area; a bottom row of buttons stays below it.
void makeScrollable(QWidget* w) {
    if (w->property(kScrolls).toBool())
        return;
    if (auto* mw = qobject_cast<QMainWindow*>(w)) {
        if (!mw->centralWidget())
            return;
        QScrollArea* sa = newScrollArea();
        sa->setWidget(mw->takeCentralWidget());
        mw->setCentralWidget(sa);
    } else {
        QLayout* l = w->layout();
        if (!l)
            return;
        QLayoutItem* buttons = nullptr;
        auto* box = qobject_cast<QBoxLayout*>(l);
        if (box && box->direction() == QBoxLayout::TopToBottom &&
            isButtonRow(box->itemAt(box->count() - 1)))
            buttons = box->takeAt(box->count() - 1);
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("ovWindowContent"));
        content->setLayout(l);  // takes the layout and its widgets over from the window
        QScrollArea* sa = newScrollArea();
        sa->setWidget(content);
        auto* outer = new QVBoxLayout(w);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(sa, 1);
        if (buttons) {
            if (QWidget* b = buttons->widget()) {
                delete buttons;
                outer->addWidget(b);
            } else if (QLayout* bl = buttons->layout()) {
                bl->setParent(nullptr);
                auto* row = new QHBoxLayout;
                row->setContentsMargins(l->contentsMargins().left(), 0,
                                        l->contentsMargins().right(),
                                        l->contentsMargins().bottom());
                row->addLayout(bl);
                outer->addLayout(row);
            }
        }
        outer->activate();
    }
    w->setProperty(kScrolls, true);
}

}  // namespace

QRect ScreenArea::available(const QWidget* window) const {
    const QScreen* s =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QMargins ScreenArea::frame(const QWidget* window) const {
    if (window && (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    const QMargins m = realFrame(window);
    if (!m.isNull()) {
        lastFrame() = m;
        return m;
    }
    return lastFrame();
}

namespace {
using ScreenAreaService = Replaceable<ScreenArea, ScreenArea>;
}

ScreenArea& screenArea() {
    return ScreenAreaService::get();
}

ScreenArea* setScreenArea(ScreenArea* area) {
    return ScreenAreaService::set(area);
}

namespace {

// How a window keeps its place while it is fitted.
enum class Place { Centre, KeepCentre, KeepCorner };

Place placeOf(const QWidget* w) {
    // A dialog was centred over its parent already; a window placed by the program keeps its
    // corner; one that nothing placed goes to the middle of the area.
    if (qobject_cast<const QDialog*>(w))
        return Place::KeepCentre;
    return w->testAttribute(Qt::WA_Moved) ? Place::KeepCorner : Place::Centre;
}

void fit(QWidget* w, QSize wanted, Place place) {
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect area = screenArea().available(w);
    if (area.isEmpty())
        return;
    const QMargins m = screenArea().frame(w);
    const QSize room = area.size().shrunkBy(m);

    const auto needs = [w] { return w->minimumSizeHint().expandedTo(w->minimumSize()); };
    QSize need = needs();
    if (need.width() > room.width() || need.height() > room.height()) {
        makeScrollable(w);
        if (QLayout* l = w->layout())
            l->activate();
        need = needs();
    }
    if (need.width() > room.width() || need.height() > room.height())
        w->setMinimumSize(w->minimumSize().boundedTo(room));  // a fixed size larger than the screen
    const QSize size = wanted.boundedTo(room).expandedTo(w->minimumSize());

    QRect client(QPoint(), size);
    if (place == Place::KeepCorner)
        client.moveTopLeft(w->geometry().topLeft());
    else
        client.moveCenter(place == Place::KeepCentre ? w->geometry().center()
                                                     : area.marginsRemoved(m).center());
    const QRect framed = client.marginsAdded(m);
    int dx = 0, dy = 0;
    if (framed.right() > area.right())
        dx = area.right() - framed.right();
    if (framed.left() + dx < area.left())
        dx = area.left() - framed.left();
    if (framed.bottom() > area.bottom())
        dy = area.bottom() - framed.bottom();
    if (framed.top() + dy < area.top())
        dy = area.top() - framed.top();
    client.translate(dx, dy);
    if (client != w->geometry())
        w->setGeometry(client);
}

}  // namespace

void fitToScreen(QWidget* w) {
    if (w && placeable(w))
        fit(w, w->size(), placeOf(w));
}

namespace {

// Once the window manager has framed the window: fitted again with the real frame.
void fitToFrame(QWidget* w) {
    const QMargins m = realFrame(w);
    if (m.isNull())
        return;
    w->setProperty(kAwaitsFrame, false);
    lastFrame() = m;
    fit(w, w->property(kWanted).toSize(), Place(w->property(kPlace).toInt()));
}

}  // namespace

bool concernsPlacement(const QObject* o, const QEvent* e) {
    switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            return o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow();
        case QEvent::Move:
        case QEvent::Resize:
            return o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow() &&
                   o->property(kAwaitsFrame).toBool();
        case QEvent::Expose:
            // A window is exposed once the window manager has framed and mapped it.
            return o->isWindowType();
        default:
            return false;
    }
}

void placeWindowAfter(QObject* o, QEvent* e) {
    if (!concernsPlacement(o, e))
        return;
    const QEvent::Type t = e->type();
    if (t == QEvent::Expose) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == o && w->property(kAwaitsFrame).toBool())
                fitToFrame(w);
        return;
    }
    auto* w = static_cast<QWidget*>(o);
    if (!placeable(w))
        return;
    if (t == QEvent::Show && !e->spontaneous()) {
        if (maximisedForms().contains(formClass(w)) && resizable(w)) {
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            return;
        }
        // Kept for a second fitting once the real frame is known: the size the form asked for
        // and how it was placed, before this fitting placed it.
        w->setProperty(kWanted, w->size());
        w->setProperty(kPlace, int(placeOf(w)));
        fitToScreen(w);
        w->setProperty(kAwaitsFrame, realFrame(w).isNull());
    } else if (t == QEvent::Hide && !e->spontaneous()) {
        if (w->isMaximized())
            maximisedForms().insert(formClass(w));
        else
            maximisedForms().remove(formClass(w));
    } else if (t != QEvent::Show && t != QEvent::Hide && w->property(kAwaitsFrame).toBool()) {
        fitToFrame(w);
    }
}

}  // namespace ov
