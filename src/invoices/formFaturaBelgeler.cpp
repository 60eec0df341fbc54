#include "invoices/formFaturaBelgeler.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"

TfrmFaturaBelgeler::TfrmFaturaBelgeler(QWidget* parent)
    : TfrmFaturaBelgeler(DM1->AQOV_FaturaBelgeler.get(),
                         QStringLiteral("Fatura Belgeleri Giriş ve Düzenleme"), parent, nullptr,
                         QStringLiteral("FaturaID")) {}

TfrmFaturaBelgeler::TfrmFaturaBelgeler(ov::Dataset* ds, const QString& baslik, QWidget* parent,
                                       ov::Dataset* ust, const QString& anahtar)
    : TFaturaGirisFormu(ds, baslik, parent, ust, anahtar) {
    BelgeKodu = b_->kod(this, QStringLiteral("BelgeKodu"), QStringLiteral("BELGEKODLARI"),
                        QStringLiteral("Belge Seçimi"));
    BelgeKodu->kod->setObjectName(QStringLiteral("DBEdit_BelgeKodu"));
    DBEdit_BelgeNo = b_->metin(this, QStringLiteral("BelgeNo"), true);
    DBEdit_BelgeTarihi = b_->deger(this, QStringLiteral("BelgeTarihi"));
    DBCB_BasvuruSonucuBeklenecek = b_->secim(this, QStringLiteral("BasvuruSonucuBeklenecek"),
                                             QStringLiteral("Başvuru Sonucu Beklenecek"));
    satir(QStringLiteral("Belge Kodu"), BelgeKodu);
    satir(QStringLiteral("Belge No"), DBEdit_BelgeNo);
    satir(QStringLiteral("Belge Tarihi"), DBEdit_BelgeTarihi);
    satir(QString(), DBCB_BasvuruSonucuBeklenecek);
    FormGorunumAyarla(this);
    resize(520, sizeHint().height());
}

void TfrmFaturaBelgeler::varsayilanlar() {
    ds_->fieldByName(QStringLiteral("BasvuruSonucuBeklenecek")).setAsBoolean(false);
}
