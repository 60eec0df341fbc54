#include "invoices/formMasterDataGir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "invoices/AlanBaglayici.h"
#include "invoices/ParcaEkranlari.h"
#include "invoices/ParcaVeriYukleme.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

namespace {

const QString kBayrakVar = QStringLiteral("X");
const QString kBayrakYok = QStringLiteral(".");

}  // namespace

TfrmMasterDataGir::TfrmMasterDataGir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMasterDataGir"));
    setWindowTitle(QStringLiteral("MasterData Parça Giriş & Güncelleme"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ov::Dataset* ds = DM1->AQOV_MasterData.get();
    baglayici_ = new TAlanBaglayici(ds, this);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(true);
    auto* icerik = new QWidget(ScrollBox1);
    auto* izgara = new QGridLayout(icerik);
    auto* bayraklar = new QGroupBox(QStringLiteral("Kontroller"), icerik);
    auto* bl = new QGridLayout(bayraklar);
    int sira = 0, bayrakSira = 0;
    for (const TMDSutun& s : MasterDataSutunlari()) {
        const QString alan = QString::fromLatin1(s.alan);
        const QString baslik = QString::fromUtf8(s.baslik);
        if (s.kural == TMDKural::Bayrak) {
            auto* c = new QCheckBox(baslik, bayraklar);
            c->setObjectName(QStringLiteral("DBCheck_") + alan);
            connect(c, &QCheckBox::clicked, this, [ds, alan](bool on) {
                korumali([&] {
                    if (!ds->active())
                        return;
                    if (!Duzenleniyor(*ds))
                        ds->edit();
                    ds->fieldByName(alan).setAsString(on ? kBayrakVar : kBayrakYok);
                });
            });
            bl->addWidget(c, bayrakSira / 4, bayrakSira % 4);
            ++bayrakSira;
            continue;
        }
        QLineEdit* e = (s.kural == TMDKural::Tarih || s.kural == TMDKural::Sayi)
                           ? baglayici_->deger(icerik, alan)
                           : baglayici_->metin(icerik, alan, true);
        e->setObjectName(QStringLiteral("DBEdit_") + alan);
        QWidget* kutu = e;
        if (s.kural == TMDKural::Anahtar) {
            EditParcaKodu = e;
        } else if (alan == QStringLiteral("MENSEIULKE") ||
                   alan == QStringLiteral("TARIFEMENSEIULKE")) {
            const bool mense = alan == QStringLiteral("MENSEIULKE");
            auto* satir = new QWidget(icerik);
            auto* sl = new QHBoxLayout(satir);
            sl->setContentsMargins(0, 0, 0, 0);
            auto* dugme = new QPushButton(QStringLiteral(">"), satir);
            dugme->setAutoDefault(false);
            dugme->setFixedWidth(28);
            auto* ad = SaltOkunurKutu(satir);
            e->setMaximumWidth(60);
            sl->addWidget(e);
            sl->addWidget(dugme);
            sl->addWidget(ad, 1);
            (mense ? DBEditMenseiUlke : DBEditTarifeMenseiUlke) = e;
            (mense ? EditMenseiUlke : EditTarifeMenseiUlke) = ad;
            (mense ? BtnMenseiUlke : BtnTarifeMenseiUlke) = dugme;
            ad->setObjectName(mense ? QStringLiteral("EditMenseiUlke")
                                    : QStringLiteral("EditTarifeMenseiUlke"));
            const QString secimBasligi = mense ? QStringLiteral("Menşei Ülke Seçimi")
                                               : QStringLiteral("Tarife Menşei Ülke Seçimi");
            connect(dugme, &QPushButton::clicked, this, [this, ds, alan, e, secimBasligi] {
                korumali([&] {
                    if (!ds->active())
                        return;
                    const QString kod =
                        AyarSecimYap(secimBasligi, QStringLiteral("ULKELER"),
                                     QStringLiteral("KODU,ADI,ISO_KOD_A2,ISO_KOD_A3"),
                                     QStringLiteral("KODU"), e->text(), true, 9);
                    if (!Duzenleniyor(*ds))
                        ds->edit();
                    ds->fieldByName(alan).setAsString(kod);
                    e->setText(kod);
                    UlkeAdlariniGoster();
                });
            });
            connect(e, &QLineEdit::editingFinished, this,
                    [this] { korumali([&] { UlkeAdlariniGoster(); }); });
            kutu = satir;
        }
        izgara->addWidget(etiketli(baslik, kutu, icerik), sira / 3, sira % 3);
        ++sira;
    }
    izgara->addWidget(bayraklar, sira / 3 + 1, 0, 1, 3);
    izgara->setRowStretch(sira / 3 + 2, 1);
    ScrollBox1->setWidget(icerik);
    ScrollBox1->viewport()->installEventFilter(this);

    // Leaving the part code: dots dropped, then the part-code grouping.
    connect(EditParcaKodu, &QLineEdit::editingFinished, this, [this, ds] {
        korumali([&] {
            if (!ds->active())
                return;
            const QString yeni = ParcaKoduFormatla(NoktaSil(EditParcaKodu->text()));
            if (yeni == EditParcaKodu->text())
                return;
            if (!Duzenleniyor(*ds))
                ds->edit();
            ds->fieldByName(QStringLiteral("PARCAKODU")).setAsString(yeni);
            EditParcaKodu->setText(yeni);
        });
    });

    BtnKaydet = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BtnKaydet->setAutoDefault(false);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnKapat->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BtnKaydet);
    alt->addWidget(BtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ScrollBox1, 1);
    ana->addLayout(alt);

    connect(BtnKaydet, &QPushButton::clicked, this, [this, ds] {
        korumali([&] {
            if (Duzenleniyor(*ds))
                ds->post();
            accept();
        });
    });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TfrmMasterDataGir::alanKutusu(const QString& alan) const {
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEdit_") + alan))
        return e;
    return findChild<QCheckBox*>(QStringLiteral("DBCheck_") + alan);
}

void TfrmMasterDataGir::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (acildi_)
        return;
    acildi_ = true;
    resize(FormGenislikSiniri(1095), FormYukseklikSiniri(1000));
    FormGorunumAyarla(this);
    ov::Dataset& ds = *DM1->AQOV_MasterData;
    korumali([&] {
        if (!ds.active())
            return;
        if (YeniKayit) {
            ds.append();
            ds.fieldByName(QStringLiteral("FIRMAID")).setAsInteger(FirmaID.toInt());
            for (const TMDSutun& s : MasterDataSutunlari())
                if (s.kural == TMDKural::Bayrak)
                    ds.fieldByName(QString::fromLatin1(s.alan)).setAsString(kBayrakYok);
        } else if (!ds.isEmpty()) {
            ds.edit();
        }
        baglayici_->doldur();
        for (const TMDSutun& s : MasterDataSutunlari())
            if (s.kural == TMDKural::Bayrak)
                if (auto* c = findChild<QCheckBox*>(QStringLiteral("DBCheck_") +
                                                    QString::fromLatin1(s.alan)))
                    c->setChecked(ds.fieldByName(QString::fromLatin1(s.alan)).asString() ==
                                  kBayrakVar);
        UlkeAdlariniGoster();
    });
}

void TfrmMasterDataGir::UlkeAdlariniGoster() {
    bool bulundu = false;
    EditMenseiUlke->setText(
        KodAdiGetir(QStringLiteral("ULKELER"), DBEditMenseiUlke->text(), bulundu));
    EditTarifeMenseiUlke->setText(
        KodAdiGetir(QStringLiteral("ULKELER"), DBEditTarifeMenseiUlke->text(), bulundu));
}

bool TfrmMasterDataGir::eventFilter(QObject* o, QEvent* e) {
    if (o == ScrollBox1->viewport() && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        QScrollBar* sb = ScrollBox1->verticalScrollBar();
        sb->setValue(sb->value() - w->angleDelta().y() / 14);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmMasterDataGir::done(int result) {
    ov::Dataset& ds = *DM1->AQOV_MasterData;
    korumali([&] {
        if (Duzenleniyor(ds))
            ds.cancel();
    });
    QDialog::done(result);
}
