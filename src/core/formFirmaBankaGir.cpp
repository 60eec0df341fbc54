#include "core/formFirmaBankaGir.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "platform/ui/Ui.h"

TFirmaBankaGirisSonucu FirmaBankaGirisDenetle(const QString& oncelikMetni, const QString& firmaID,
                                              const QString& bankaKodu) {
    using Odak = TFirmaBankaGirisSonucu::Odak;
    TFirmaBankaGirisSonucu s;
    const QString oncelik = oncelikMetni.trimmed();
    if (oncelik.isEmpty())
        return {QStringLiteral("HATA: Oncelik alanı sayısal bir değer olmalıdır!"), Odak::Oncelik};
    bool sayi = false;
    s.oncelik = oncelik.toInt(&sayi);
    if (!sayi)
        return {QStringLiteral("HATA: Öncelik alanı sayısal bir değer olmalıdır!"), Odak::Oncelik};
    if (firmaID == QLatin1String("0"))
        return {QStringLiteral("HATA: Firma seçimi yapılmamış!"), Odak::Firma, s.oncelik};
    if (bankaKodu.trimmed().isEmpty())
        return {QStringLiteral("HATA: Banka seçimi yapılmamış!"), Odak::BankaKodu, s.oncelik};
    return s;
}

TfrmFirmaBankaGir::TfrmFirmaBankaGir(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Firma Banka Eşleme Giriş"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    auto* grup = new QGroupBox(QStringLiteral(" Eşleme Bilgileri "), this);
    auto* g = new QGridLayout(grup);
    g->setColumnStretch(2, 1);
    BtnFirmaSec = new QPushButton(QStringLiteral(">"), grup);
    EditFirmaAdi = SaltOkunurKutu(grup);
    EditFirmaVergiNo = SaltOkunurKutu(grup);
    EditBankaKodu = new QLineEdit(grup);
    EditBankaKodu->setMaxLength(12);
    BtnBankaSec = new QPushButton(QStringLiteral(">"), grup);
    EditBankaAdi = SaltOkunurKutu(grup);
    EditOncelik = new QLineEdit(QStringLiteral("1"), grup);
    for (QPushButton* b : {BtnFirmaSec, BtnBankaSec}) {
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 16);
    }
    EditOncelik->setFixedWidth(
        EditOncelik->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    EditFirmaVergiNo->setFixedWidth(
        EditFirmaVergiNo->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")) + 12);

    g->addWidget(new QLabel(QStringLiteral("Firma"), grup), 0, 0);
    g->addWidget(BtnFirmaSec, 0, 1);
    g->addWidget(EditFirmaAdi, 0, 2);
    g->addWidget(EditFirmaVergiNo, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Banka Kodu"), grup), 1, 0);
    auto* banka = new QHBoxLayout;
    EditBankaKodu->setFixedWidth(
        EditBankaKodu->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    banka->addWidget(EditBankaKodu);
    banka->addWidget(BtnBankaSec);
    banka->addWidget(EditBankaAdi, 1);
    g->addLayout(banka, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Öncelik"), grup), 2, 0);
    g->addWidget(EditOncelik, 2, 1, 1, 2, Qt::AlignLeft);

    BtnKaydet = new QPushButton(QStringLiteral("&Kaydet"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnKaydet->setDefault(true);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(grup);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BtnKaydet);
    alt->addWidget(BtnKapat);
    ana->addLayout(alt);
    resize(560, sizeHint().height());

    TurkceBuyukHarfGir(EditBankaKodu);
    TurkceBuyukHarfGir(EditOncelik);
    connect(EditBankaKodu, &QLineEdit::editingFinished, this, &TfrmFirmaBankaGir::bankaAdiGoster);
    connect(BtnFirmaSec, &QPushButton::clicked, this, [this] {
        FirmaID =
            AyarSecimYap(QStringLiteral("Firma Seçimi"), QStringLiteral("ADRES"),
                         QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE"),
                         QStringLiteral("ADRESID"), FirmaID, true, 0);
        if (FirmaID != QLatin1String("0"))
            firmaGoster();
    });
    connect(BtnBankaSec, &QPushButton::clicked, this, [this] {
        EditBankaKodu->setText(AyarSecimYap(QStringLiteral("Banka Seçimi"),
                                            QStringLiteral("BANKALAR"),
                                            QStringLiteral("KODU,ADI,SUBE"), QStringLiteral("KODU"),
                                            EditBankaKodu->text(), false, 9));
        bankaAdiGoster();
    });
    connect(BtnKaydet, &QPushButton::clicked, this, &TfrmFirmaBankaGir::Kaydet);
    connect(BtnKapat, &QPushButton::clicked, this, &TfrmFirmaBankaGir::Kapat);
}

int TfrmFirmaBankaGir::exec() {
    if (FirmaID != QLatin1String("0"))
        firmaGoster();
    return QDialog::exec();
}

void TfrmFirmaBankaGir::firmaGoster() {
    EditFirmaAdi->setText(AdresAdiGetir(FirmaID));
    EditFirmaVergiNo->setText(AdresVergiNoGetir(FirmaID));
}

void TfrmFirmaBankaGir::bankaAdiGoster() {
    EditBankaAdi->setText(EditBankaKodu->text().isEmpty()
                              ? QString()
                              : KodAdiGetir(QStringLiteral("BANKALAR"), EditBankaKodu->text()));
}

void TfrmFirmaBankaGir::Kaydet() {
    using Odak = TFirmaBankaGirisSonucu::Odak;
    const TFirmaBankaGirisSonucu s =
        FirmaBankaGirisDenetle(EditOncelik->text(), FirmaID, EditBankaKodu->text());
    if (s.odak != Odak::Oncelik)
        Oncelik = s.oncelik;
    if (!s.tamam()) {
        ov::ui().message(s.mesaj);
        QWidget* odak = s.odak == Odak::Oncelik ? static_cast<QWidget*>(EditOncelik)
                        : s.odak == Odak::Firma ? static_cast<QWidget*>(BtnFirmaSec)
                                                : static_cast<QWidget*>(EditBankaKodu);
        odak->setFocus();
        return;
    }
    BankaKodu = EditBankaKodu->text();
    accept();
}

void TfrmFirmaBankaGir::Kapat() {
    FirmaID = QStringLiteral("0");
    BankaKodu.clear();
    reject();
}
