#include "messaging/formOnBeyannameMesajGonderimOnay.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "platform/ui/Ui.h"

TfrmOnBeyannameMesajGonderimOnay::TfrmOnBeyannameMesajGonderimOnay(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Toplu Ön Beyanname Mesaj Gönderimi..."));
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QFormLayout;
    EditToplamMesaj = new QLineEdit(this);
    EditToplamMesaj->setReadOnly(true);
    EditToplamMesaj->setFocusPolicy(Qt::NoFocus);
    ust->addRow(QStringLiteral("Toplam mesajı gönderilecek ön beyanname sayısı"), EditToplamMesaj);
    ana->addLayout(ust);
    auto kutu = [this](const char* metin) { return new QCheckBox(QString::fromUtf8(metin), this); };
    ChkYenidenGonder = kutu("Paket daha önceden gönderilmiş olsa bile yeniden gönder");
    ChkTestDosyasiKaydet = kutu("Mesajları diske kaydet (Servis üzerinden gönderilmez)");
    ChkFzvsizlerideGonder = kutu("FZV Verisi gitmeyen faturalı ön beyanname mesajlarınıda gönder");
    ChkAcmalarKontrolEdilmesin = kutu("Açmalar kontrol edilmesin");
    for (QCheckBox* c : {ChkYenidenGonder, ChkTestDosyasiKaydet, ChkFzvsizlerideGonder,
                         ChkAcmalarKontrolEdilmesin})
        ana->addWidget(c);
    auto* tipler = new QGroupBox(QStringLiteral("Mesaj Tipi"), this);
    auto* tipKutusu = new QVBoxLayout(tipler);
    ChkTescil = kutu("Tescil Bilgisi");
    ChkKapanis = kutu("Kapanış");
    ChkBeyanname = kutu("Beyanname");
    ChkHizmetFaturasi = kutu("Hizmet Faturası");
    ChkBeyannameImajPDF = kutu("Beyanname İmaj PDF");
    for (QCheckBox* c :
         {ChkTescil, ChkKapanis, ChkBeyanname, ChkHizmetFaturasi, ChkBeyannameImajPDF})
        tipKutusu->addWidget(c);
    ana->addWidget(tipler);
    auto* alt = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("GÖNDERİM ONAY"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setAutoDefault(false);
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtn2);
    ana->addLayout(alt);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmOnBeyannameMesajGonderimOnay::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOnBeyannameMesajGonderimOnay::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Onaylandi = false;
    const bool yetkili = DM1->SuperKullanici == 1;
    ChkFzvsizlerideGonder->setEnabled(yetkili);
    ChkAcmalarKontrolEdilmesin->setEnabled(yetkili);
    if (!yetkili) {
        // A box ticked before the dialog was shown would still bypass the check.
        ChkFzvsizlerideGonder->setChecked(false);
        ChkAcmalarKontrolEdilmesin->setChecked(false);
    }
}

void TfrmOnBeyannameMesajGonderimOnay::BitBtn1Click() {
    if (!ChkTescil->isChecked() && !ChkKapanis->isChecked() && !ChkBeyanname->isChecked() &&
        !ChkHizmetFaturasi->isChecked() && !ChkBeyannameImajPDF->isChecked()) {
        ov::ui().message(QStringLiteral("HATA: Mesaj tipi seçimi yapılmamış!"));
        ChkTescil->setFocus();
        return;
    }
    Onaylandi = true;
    accept();
}
