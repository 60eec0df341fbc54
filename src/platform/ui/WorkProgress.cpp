#include "platform/ui/WorkProgress.h"

#include <QApplication>
#include <QLocale>
#include <QProgressDialog>

namespace ov {

namespace {

QString countText(const QString& what, int done, int total) {
    const QLocale l;
    return what + QStringLiteral(": ") + l.toString(done) + QStringLiteral(" / ") +
           l.toString(total);
}

}  // namespace

WorkProgress::WorkProgress(const QString& what, int total, QWidget* parent)
    : what_(what), total_(total) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!parent)
        parent = QApplication::activeWindow();
    dialog_ = std::make_unique<QProgressDialog>(countText(what_, 0, total_), QString(), 0,
                                                std::max(total_, 0), parent);
    dialog_->setObjectName(QStringLiteral("ovWorkProgress"));
    dialog_->setWindowTitle(QStringLiteral("Lütfen bekleyiniz"));
    dialog_->setCancelButton(nullptr);  // the work has no safe point to stop at
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(500);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
    // What a closed dialog covered is painted again before the work starts.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WorkProgress::~WorkProgress() {
    dialog_.reset();
    QApplication::restoreOverrideCursor();
}

void WorkProgress::step(int done) {
    // Often enough for the count to move, seldom enough not to slow the work.
    if (done != total_ && done % 256 != 0)
        return;
    dialog_->setLabelText(countText(what_, done, total_));
    dialog_->setValue(std::min(done, total_));  // a window-modal dialog paints the window too
}

void WorkProgress::stage(const QString& what) {
    dialog_->setLabelText(what);
    dialog_->setRange(0, 0);
    dialog_->setValue(0);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ov
