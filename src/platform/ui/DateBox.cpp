#include "platform/ui/DateBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace ov {

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    lineEdit()->installEventFilter(this);
}

void DateBox::focusInEvent(QFocusEvent* event) {
    movedByDigit_ = false;
    QDateEdit::focusInEvent(event);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        // After the line edit has placed its cursor: select the part under it to type over.
        QTimer::singleShot(0, this, [this] {
            movedByDigit_ = false;
            if (!hasFocus() || lineEdit()->hasSelectedText())
                return;
            setSelectedSection(currentSection());
        });
    }
    return QDateEdit::eventFilter(watched, event);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    const bool digit = t.size() == 1 && t.at(0).isDigit();
    const bool separator = t == QLatin1String(".") || t == QLatin1String("/") ||
                           t == QLatin1String("-") || t == QLatin1String(",");
    if (separator && movedByDigit_) {
        movedByDigit_ = false;
        event->accept();
        return;
    }
    // The whole date selected (Ctrl+A): a typed date replaces it from the day on.
    QLineEdit* e = lineEdit();
    if (digit && e->hasSelectedText() && e->selectedText() == e->text())
        setSelectedSection(sectionAt(0));
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    movedByDigit_ = digit && currentSection() != before;
}

}  // namespace ov
