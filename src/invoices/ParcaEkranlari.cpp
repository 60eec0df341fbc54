#include "invoices/ParcaEkranlari.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "invoices/ParcaVeriYukleme.h"
#include "platform/db/Dataset.h"
#include "platform/db/FieldText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QString kFirmaYok = QStringLiteral("0");

QPushButton* kucukDugme(const QString& yazi, const QString& ipucu, const char* ad,
                        QWidget* parent) {
    auto* b = new QPushButton(yazi, parent);
    b->setToolTip(ipucu);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

}  // namespace

TParcaFirmaKutusu::TParcaFirmaKutusu(QWidget* parent)
    : QGroupBox(QStringLiteral(" Çalışılan Firma "), parent) {
    BtnFirmaSec =
        kucukDugme(QStringLiteral(">"), QStringLiteral("Listeden seç"), "BtnFirmaSec", this);
    Edit3 = SaltOkunurKutu(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit21 = SaltOkunurKutu(this);
    Edit21->setObjectName(QStringLiteral("Edit21"));
    Edit21->setMaximumWidth(120);
    BtnFirmaIptal =
        kucukDugme(QStringLiteral("X"), QStringLiteral("Seçim iptal"), "BtnFirmaIptal", this);
    auto* l = new QHBoxLayout(this);
    l->addWidget(BtnFirmaSec);
    l->addWidget(Edit3, 1);
    l->addWidget(Edit21);
    l->addWidget(BtnFirmaIptal);
    connect(BtnFirmaSec, &QPushButton::clicked, this, [this] {
        korumali([&] {
            const int secilen = CalisilanFirmaSec(window(), FirmaID.toInt());
            if (secilen <= 0)
                return;
            FirmaAyarla(QString::number(secilen));
            emit secildi();
        });
    });
    connect(BtnFirmaIptal, &QPushButton::clicked, this, [this] {
        korumali([&] {
            FirmaAyarla(kFirmaYok);
            emit birakildi();
        });
    });
}

void TParcaFirmaKutusu::FirmaAyarla(const QString& firmaID) {
    FirmaID = firmaID.trimmed().isEmpty() ? kFirmaYok : firmaID.trimmed();
    Edit3->setText(secili() ? AdresAdiGetir(FirmaID) : QString());
    Edit21->setText(secili() ? AdresVergiNoGetir(FirmaID) : QString());
}

QString YuklenecekParcaKitabi(const QString& baslik, const QString& onay) {
    const QString dosya = ov::ui().openFileName(
        baslik, QString(), QStringLiteral("Excel Dosyaları (*.xls*);;Tüm Dosyalar (*.*)"));
    if (dosya.isEmpty() || !QFileInfo::exists(dosya))
        return {};
    if (ov::ui().ask(dosya + onay, ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return {};
    return dosya;
}

std::optional<ov::WorkbookReader> ParcaKitabiAc(const QString& dosya) {
    try {
        return ov::WorkbookReader::open(dosya);
    } catch (const ov::SheetError& e) {
        hataGoster(QStringLiteral("HATA: ") + e.message());
        return std::nullopt;
    }
}

int ParcaIlkSatir(const QString& metin) {
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok);
    if (ok && n >= 1)
        return n;
    hataGoster(
        QStringLiteral("HATA: Excel İçin İlk Satır 1 veya daha büyük bir tam sayı olmalıdır!"));
    return 0;
}

TParcaYuklemeSonucu DugmelerKapaliYukle(const QList<QWidget*>& dugmeler,
                                        const std::function<TParcaYuklemeSonucu()>& yukle,
                                        const std::function<void()>& sonra) {
    const auto ac = [&] {
        for (QWidget* w : dugmeler)
            w->setEnabled(true);
        sonra();
    };
    for (QWidget* w : dugmeler)
        w->setEnabled(false);
    TParcaYuklemeSonucu sonuc;
    try {
        sonuc = yukle();
    } catch (...) {
        ac();
        throw;
    }
    ac();
    return sonuc;
}

void ParcaYuklemeHatasiGoster(const TParcaYuklemeSonucu& s) {
    hataGoster(s.GeriAlindi ? s.Hata + QStringLiteral("\nSilinen kayıtlar geri alındı, hiçbir "
                                                      "kayıt değiştirilmedi.")
                            : s.Hata);
}

bool ParcaListesiniKaydet(ov::Dataset& ds, const QString& baslik, const QString& onerilen) {
    const QString dosya =
        ov::ui().saveFileName(baslik, onerilen, QStringLiteral("Excel Dosyaları (*.xlsx)"));
    QString yazilan;
    if (dosya.isEmpty() || !ExportViewToExcel(ds, dosya, &yazilan))
        return false;
    ov::ui().message(QStringLiteral("BİLGİ: Dosyanız ") + yazilan +
                     QStringLiteral(" adıyla kaydedilmiştir."));
    ov::ui().openWithAssociatedProgram(yazilan);
    return true;
}

TDuzenlenirListeModeli::TDuzenlenirListeModeli(ov::Dataset* ds,
                                               std::function<bool(const QString&)> duzenlenir,
                                               QObject* parent)
    : ov::DatasetModel(ds, parent), duzenlenir_(std::move(duzenlenir)) {}

Qt::ItemFlags TDuzenlenirListeModeli::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = ov::DatasetModel::flags(index);
    const int alan = fieldOfColumn(index.column());
    if (alan >= 0 && dataset() && duzenlenir_(dataset()->field(alan).fieldName()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TDuzenlenirListeModeli::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int alan = fieldOfColumn(index.column());
    bool yazildi = false;
    korumali([&] {
        ov::Dataset* ds = dataset();
        if (ds->currentRow() != index.row())
            ds->setRecNo(index.row() + 1);
        if (ds->state() == ov::DatasetState::Browse)
            ds->edit();
        ov::Field& f = ds->field(alan);
        if (value.typeId() == QMetaType::QString)
            f.setAsString(value.toString());
        else
            f.setValue(value);
        yazildi = true;
    });
    if (yazildi) {
        emit dataChanged(index, index);
        if (degisti)
            degisti();
    }
    return yazildi;
}

void TMetinHucreEditoru::setDeger(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            setText(ov::fieldText(ov::FieldType::Float, v));
            break;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            setText(ov::fieldText(ov::FieldType::DateTime, v));
            break;
        default:
            setText(v.toString());
    }
}

namespace {

class TMetinEditorUretici : public QItemEditorCreatorBase {
public:
    QWidget* createWidget(QWidget* parent) const override { return new TMetinHucreEditoru(parent); }
    QByteArray valuePropertyName() const override { return QByteArrayLiteral("deger"); }
};

// Enter on an edited cell commits it and moves to the next cell.
class TSonrakiHucre : public QObject {
public:
    explicit TSonrakiHucre(QTableView* v) : QObject(v), view_(v) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        const QModelIndex i = view_->currentIndex();
        if (!i.isValid())
            return false;
        int satir = i.row(), sutun = i.column() + 1;
        while (sutun < view_->model()->columnCount() && view_->isColumnHidden(sutun))
            ++sutun;
        if (sutun >= view_->model()->columnCount()) {
            sutun = 0;
            while (sutun < view_->model()->columnCount() && view_->isColumnHidden(sutun))
                ++sutun;
            satir = std::min(satir + 1, view_->model()->rowCount() - 1);
        }
        view_->setCurrentIndex(view_->model()->index(satir, sutun));
        return true;
    }

private:
    QTableView* view_;
};

}  // namespace

void HucreDuzenleyiciKur(ov::DataGrid* grid) {
    auto* fabrika = new QItemEditorFactory;
    for (int tur : {int(QMetaType::QString), int(QMetaType::Double), int(QMetaType::Int),
                    int(QMetaType::LongLong), int(QMetaType::QDateTime), int(QMetaType::Bool)})
        fabrika->registerEditor(tur, new TMetinEditorUretici);
    if (auto* d = qobject_cast<QStyledItemDelegate*>(grid->view()->itemDelegate())) {
        d->setItemEditorFactory(fabrika);
        QObject::connect(grid, &QObject::destroyed, [fabrika] { delete fabrika; });
    } else {
        delete fabrika;
    }
    grid->view()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    grid->view()->installEventFilter(new TSonrakiHucre(grid->view()));
}
