#pragma once

#include <QDateEdit>

namespace ov {

// A date box that takes a date typed as users type it elsewhere: a click selects the part under
// the pointer, typed digits replace the selected part and move on when it is full, a separator
// typed just after such a move is taken as already given, and with the whole text selected
// (Ctrl+A) typing starts at the day, so "15.03.2024" and "15032024" replace the date.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool movedByDigit_ = false;
};

}  // namespace ov
