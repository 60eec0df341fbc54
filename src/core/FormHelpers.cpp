#include "core/FormHelpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WorkFolder.h"

namespace ov {

int limitToWorkArea(int value, int workAreaExtent, int percent) {
    // Integer arithmetic keeps the halves exact.
    const qint64 scaled = qint64(workAreaExtent) * percent;
    qint64 limit = scaled / 100;
    const qint64 rest = scaled % 100;
    if (rest > 50 || (rest == 50 && limit % 2 != 0))
        ++limit;
    return value < limit ? value : int(limit);
}

}  // namespace ov

namespace {

constexpr char kSavedFocusPolicy[] = "ovSavedFocusPolicy";
constexpr char kSavedEditTriggers[] = "ovSavedEditTriggers";
constexpr char kRoundedMargin[] = "ovRoundedMargin";

bool isDataAware(const QWidget* w) {
    return w->property(ov::kDataFieldProperty).isValid();
}

void setTabStop(QWidget* w, bool on) {
    if (!w->property(kSavedFocusPolicy).isValid())
        w->setProperty(kSavedFocusPolicy, int(w->focusPolicy()));
    const auto saved = Qt::FocusPolicy(w->property(kSavedFocusPolicy).toInt());
    w->setFocusPolicy(on ? (saved & Qt::TabFocus ? saved : Qt::StrongFocus)
                         : Qt::FocusPolicy(saved & ~Qt::TabFocus));
}

// Qt has no read-only check box or combo box: such a control takes no mouse input.
void setInputBlocked(QWidget* w, bool blocked) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents, blocked);
}

void setReadOnlyColours(QWidget* w, bool readOnly) {
    const QPalette app = QApplication::palette(w);
    const QColor background =
        readOnly ? app.color(QPalette::ToolTipBase) : app.color(QPalette::Base);
    const QColor text = readOnly ? QColor(128, 0, 0) : app.color(QPalette::Text);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Button, readOnly ? background : app.color(QPalette::Button));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, readOnly ? text : app.color(QPalette::ButtonText));
    w->setPalette(p);
}

class RoundedMask : public QObject {
public:
    explicit RoundedMask(QWidget* w) : QObject(w) {
        setObjectName(QStringLiteral("ovRoundedMask"));
        w->installEventFilter(this);
        apply(w);
    }
    // As the 3-by-3 corner ellipses of a rounded-rectangle region: each corner pixel cut.
    static void apply(QWidget* w) {
        const QRect r = w->rect();
        QRegion region(r);
        if (r.width() > 2 && r.height() > 2) {
            for (const QPoint& corner :
                 {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                region -= QRegion(corner.x(), corner.y(), 1, 1);
        }
        w->setMask(region);
        w->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            apply(static_cast<QWidget*>(watched));
        return false;
    }
};

void setFontSize9(QWidget* w) {
    QFont f = w->font();
    f.setPointSize(9);
    w->setFont(f);
}

void oneShorter(QWidget* w) {
    w->setFixedHeight(w->sizeHint().height() - 1);
}

bool isInnerEdit(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    return qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p);
}

bool isRadioGroup(const QGroupBox* box) {
    return !box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

}  // namespace

bool KayitSil(ov::Dataset* query) {
    if (!query || !query->active() || query->isEmpty())
        return false;
    if (ov::ui().ask(QStringLiteral("Kayıtı silmek istiyor musunuz?"), ov::Ui::Buttons::OkCancel) !=
        ov::Ui::Answer::Ok)
        return false;
    try {
        query->deleteRecord();
        return true;
    } catch (const ov::DbError& e) {
        // The program's text, then what the database said.
        ov::ui().message(QStringLiteral("HATA : Kayıt silinemedi!\n") + ov::userMessage(e));
        return false;
    } catch (const std::exception&) {
        ov::ui().message(QStringLiteral("HATA : Kayıt silinemedi!"));
        return false;
    }
}

void FormSaltOkunur(QWidget* form, bool saltOkunur, const QString& haricAdlar) {
    if (!form)
        return;
    QStringList names = haricAdlar.split(QLatin1Char(';'));
    names.removeLast();  // what follows the last ";" is no name
    const bool r = saltOkunur;
    const auto children = form->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (names.contains(w->objectName(), Qt::CaseInsensitive))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!isDataAware(edit))
                continue;
            edit->setEnabled(!r);
            edit->setReadOnly(r);
            setTabStop(edit, !r);
        } else if (qobject_cast<QPushButton*>(w)) {
            w->setEnabled(!r);
        } else if (qobject_cast<QCheckBox*>(w)) {
            if (isDataAware(w)) {
                setInputBlocked(w, r);
            } else {
                w->setEnabled(!r);
            }
            setTabStop(w, !r);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!isDataAware(box))
                continue;
            setInputBlocked(box, r);
            for (QRadioButton* radio : box->findChildren<QRadioButton*>())
                setTabStop(radio, !r);
        } else if (auto* grid = qobject_cast<ov::DataGrid*>(w)) {
            QTableView* view = grid->view();
            if (!view->property(kSavedEditTriggers).isValid())
                view->setProperty(kSavedEditTriggers, int(view->editTriggers()));
            view->setEditTriggers(
                r ? QAbstractItemView::NoEditTriggers
                  : QAbstractItemView::EditTriggers(view->property(kSavedEditTriggers).toInt()));
            setTabStop(view, !r);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (!isDataAware(combo))
                continue;
            setInputBlocked(combo, r);
            if (combo->lineEdit())
                combo->lineEdit()->setReadOnly(r);
            setTabStop(combo, !r);  // keys would change it otherwise
            setReadOnlyColours(combo, r);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            if (!isDataAware(memo))
                continue;
            memo->setReadOnly(r);
            setReadOnlyColours(memo, r);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            if (!isDataAware(rich))
                continue;
            rich->setReadOnly(r);
            setReadOnlyColours(rich, r);
        } else if (w->property(ov::kDataNavigatorProperty).toBool()) {
            w->setEnabled(!r);
        }
    }
}

QString IzgaraDuzenDosyasi(const QString& CalisanProgram, const QString& Derleme) {
    return ov::workFile(QFileInfo(CalisanProgram).completeBaseName() + Derleme +
                        QStringLiteral(".ini"));
}

int FormYukseklikSiniri(int yukseklik) {
    const QRect alan = ov::screenArea().available(nullptr);
    return alan.isEmpty() ? yukseklik : ov::limitToWorkArea(yukseklik, alan.height(), 99);
}

int FormGenislikSiniri(int genislik) {
    const QRect alan = ov::screenArea().available(nullptr);
    return alan.isEmpty() ? genislik : ov::limitToWorkArea(genislik, alan.width(), 98);
}

void GridSatirRenklendir(int recNo, bool seciliVeyaOdakli, ov::RowStyle& stil) {
    if (seciliVeyaOdakli) {
        stil.background = QColor(166, 202, 240);  // clSkyBlue
        stil.foreground = Qt::black;
        return;
    }
    stil.background = recNo % 2 != 0 ? QColor(250, 240, 230) : QColor(255, 248, 220);
}

void GridSatirRenklendir(ov::DataGrid& grid) {
    ov::DataGrid* g = &grid;
    grid.setRowColors([g](int row, bool selected, ov::RowStyle& style) {
        GridSatirRenklendir(row + 1, selected || row == g->currentRow(), style);
    });
}

void MakeRounded(QWidget* control) {
    if (!control)
        return;
    if (!control->findChild<QObject*>(QStringLiteral("ovRoundedMask"), Qt::FindDirectChildrenOnly))
        new RoundedMask(control);
    else
        RoundedMask::apply(control);
    // Only multi-line text boxes have a formatting rectangle to shrink.
    if (control->property(kRoundedMargin).toBool())
        return;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->document()->setDocumentMargin(memo->document()->documentMargin() + 5);
        control->setProperty(kRoundedMargin, true);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->document()->setDocumentMargin(rich->document()->documentMargin() + 5);
        control->setProperty(kRoundedMargin, true);
    }
}

void FormGorunumAyarla(QWidget* form) {
    if (!form)
        return;
    const auto children = form->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (isInnerEdit(edit))
                continue;
            edit->setFrame(false);
            setFontSize9(edit);
            oneShorter(edit);
            MakeRounded(edit);
        } else if (qobject_cast<QComboBox*>(w)) {
            setFontSize9(w);
            oneShorter(w);
            MakeRounded(w);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!isRadioGroup(box))
                continue;
            setFontSize9(box);  // its height stays with the layout that holds it
            MakeRounded(box);
        } else if (qobject_cast<QPushButton*>(w)) {
            oneShorter(w);
            MakeRounded(w);
        }
    }
}

QWidget* KayitGezgini(QWidget* parent, std::function<void(TGezginAdimi)> adim) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    const struct {
        QStyle::StandardPixmap simge;
        const char* ipucu;
        TGezginAdimi git;
    } dugmeler[] = {{QStyle::SP_MediaSkipBackward, "İlk Kayıt", &ov::Dataset::first},
                    {QStyle::SP_MediaSeekBackward, "Önceki Kayıt", &ov::Dataset::prior},
                    {QStyle::SP_MediaSeekForward, "Sonraki Kayıt", &ov::Dataset::next},
                    {QStyle::SP_MediaSkipForward, "Son Kayıt", &ov::Dataset::last}};
    for (const auto& d : dugmeler) {
        auto* b = new QToolButton(w);
        b->setIcon(w->style()->standardIcon(d.simge));
        b->setToolTip(QString::fromUtf8(d.ipucu));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, w,
                         [adim, git = d.git] { korumali([&] { adim(git); }); });
        l->addWidget(b);
    }
    l->addStretch(1);
    return w;
}
