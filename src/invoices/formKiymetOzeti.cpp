#include "invoices/formKiymetOzeti.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ExchangeRates.h"
#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "invoices/BilgiFormu.h"
#include "platform/db/Dataset.h"
#include "platform/db/FieldText.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Clock.h"

namespace {

QString para(ov::Currency c) {
    return ov::fieldText(ov::FieldType::Currency, c.toDouble());
}

}  // namespace

TfrmKiymetOzeti::TfrmKiymetOzeti(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKiymetOzeti"));
    setWindowTitle(QStringLiteral("Faturalar Kıymet Özeti"));
    Panel1 = BaslikPaneli(this, QStringLiteral("Döviz cinslerine göre fatura kıymetleri toplamı"));
    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels(
        {QStringLiteral("Döviz Cinsi"), QStringLiteral("Toplam")});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EditEUROToplam = SaltOkunurKutu(this);
    EditEUROToplam->setObjectName(QStringLiteral("EditEUROToplam"));
    EditEUROYUZDE3 = SaltOkunurKutu(this);
    EditEUROYUZDE3->setObjectName(QStringLiteral("EditEUROYUZDE3"));
    EditEUROY10 = SaltOkunurKutu(this);
    EditEUROY10->setObjectName(QStringLiteral("EditEUROY10"));
    auto* g = new QGridLayout;
    int satir = 0;
    for (auto [etiket, e] : {std::pair{"EURO Toplamı:", EditEUROToplam},
                             std::pair{"EURO Toplamı %3' ü:", EditEUROYUZDE3},
                             std::pair{"EURO Toplamı %10' u:", EditEUROY10}}) {
        e->setText(QStringLiteral("0"));
        e->setAlignment(Qt::AlignRight);
        g->addWidget(new QLabel(QString::fromUtf8(etiket), this), satir, 0);
        g->addWidget(e, satir++, 1);
    }
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Panel1);
    ana->addWidget(ValueListEditor1, 1);
    ana->addLayout(g);
    BitBtnKapat = KapatSatiriEkle(this, ana);
    resize(FormGenislikSiniri(420), FormYukseklikSiniri(420));
}

void TfrmKiymetOzeti::Doldur(const TKiymetOzeti& Ozet) {
    ValueListEditor1->setRowCount(0);
    for (const TKiymetSatiri& s : Ozet.Dovizler) {
        const int r = ValueListEditor1->rowCount();
        ValueListEditor1->insertRow(r);
        auto* kod = new QTableWidgetItem(s.Doviz);
        kod->setFlags(Qt::ItemIsEnabled);  // the fixed column
        ValueListEditor1->setItem(r, 0, kod);
        auto* tutar = new QTableWidgetItem(para(s.Tutar));
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ValueListEditor1->setItem(r, 1, tutar);
    }
    EditEUROToplam->setText(para(Ozet.EuroToplam));
    EditEUROYUZDE3->setText(para(Ozet.EuroYuzde3()));
    EditEUROY10->setText(para(Ozet.EuroYuzde10()));
}

TKiymetOzeti KiymetOzetiHesapla(ov::Dataset& Faturalar) {
    DM1->KuraEsasTarih = ov::TDateTime::fromDate(ov::clock().now().date());
    DM1->BeyanTuru = QStringLiteral("DEFAULT");
    TKiymetOzeti ozet;
    ov::Field* tutarAlani = Faturalar.findField(QStringLiteral("FaturaTutari"));
    ov::Field* dovizAlani = Faturalar.findField(QStringLiteral("FaturaDovizi"));
    if (!Faturalar.active() || !tutarAlani || !dovizAlani)
        return ozet;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 0; r < Faturalar.recordCount(); ++r) {
        const QVariant t = Faturalar.valueAt(r, tutarAlani->index());
        const QVariant d = Faturalar.valueAt(r, dovizAlani->index());
        if (!t.isValid() || t.isNull() || !d.isValid() || d.isNull())
            continue;
        const ov::Currency tutar = ov::Currency::fromDouble(t.toDouble());
        const QString doviz = d.toString();
        ozet.ekle(doviz, tutar);
        if (tutar > ov::Currency() && !doviz.isEmpty()) {
            ov::Currency tl, usd, eur;
            if (TutarCevir(DM1->BeyanTuru, doviz, tl, DM1->KuraEsasTarih, tutar, usd, eur))
                ozet.EuroToplam += eur;
        }
    }
    QApplication::restoreOverrideCursor();
    return ozet;
}
