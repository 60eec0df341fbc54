#include "invoices/formFaturaYanMasrafGir.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "core/TDM1.h"
#include "invoices/FaturaKurallari.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

TfrmFaturaYanMasrafGir::TfrmFaturaYanMasrafGir(QWidget* parent)
    : TFaturaGirisFormu(DM1->AQOV_FaturaYanMasraf.get(),
                        QStringLiteral("Fatura Tedarik Dışı Yan Masraf Giriş & Güncelleme"),
                        parent) {
    DBRG_Kodu = new TRadioGroup(QStringLiteral("Yan Masraf Kodu"),
                                {QStringLiteral("900 - NAVLUN"), QStringLiteral("901 - GÜMRÜKLEME"),
                                 QStringLiteral("902 - PAKETLEME")},
                                this);
    DBRG_Kodu->setObjectName(QStringLiteral("DBRG_Kodu"));
    b_->metinRadyo(DBRG_Kodu, QStringLiteral("Kodu"),
                   {YanMasrafKodu(0), YanMasrafKodu(1), YanMasrafKodu(2)});
    DBEdit_Aciklama = b_->metin(this, QStringLiteral("Aciklama"), true);
    DBEdit_Tutar = b_->deger(this, QStringLiteral("Tutar"));
    satir(QString(), DBRG_Kodu);
    satir(QStringLiteral("Açıklama"), DBEdit_Aciklama);
    satir(QStringLiteral("Tutar"), DBEdit_Tutar);
    connect(DBRG_Kodu->group(), &QButtonGroup::idClicked, this, [this](int) {
        korumali([&] {
            if (SaltOkunur)
                return;
            ds_->fieldByName(QStringLiteral("Aciklama"))
                .setAsString(YanMasrafAciklamasi(DBRG_Kodu->itemIndex()));
            DBEdit_Aciklama->setText(ds_->fieldByName(QStringLiteral("Aciklama")).asString());
        });
    });
    resize(460, sizeHint().height());
}

void TfrmFaturaYanMasrafGir::varsayilanlar() {
    ds_->fieldByName(QStringLiteral("Kodu")).setAsString(YanMasrafKodu(0));
    ds_->fieldByName(QStringLiteral("Aciklama")).setAsString(YanMasrafAciklamasi(0));
}

void TfrmFaturaYanMasrafGir::acildi() {
    DBRG_Kodu->setEnabled(!SaltOkunur);
    DBEdit_Aciklama->setReadOnly(SaltOkunur);
    DBEdit_Tutar->setReadOnly(SaltOkunur);
    BtnKaydet->setEnabled(!SaltOkunur);
}
