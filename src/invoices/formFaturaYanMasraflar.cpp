#include "invoices/formFaturaYanMasraflar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "invoices/FaturaKurallari.h"
#include "invoices/formFaturaYanMasrafGir.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"

TfrmFaturaYanMasraflar::TfrmFaturaYanMasraflar(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Fatura Tedarik Dışı Yan Masraflar"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ov::Dataset* y = DM1->AQOV_FaturaYanMasraf.get();
    cxGrid1 = SaltOkunurListe(y, this);
    BtnYeni = new QPushButton(QStringLiteral("&Yeni Yan Masraf"), this);
    BtnGuncelle = new QPushButton(QStringLiteral("&Güncelle"), this);
    BtnSil = new QPushButton(QStringLiteral("&Sil"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnKapat2 = new QPushButton(QStringLiteral("&Kapat"), this);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    for (QPushButton* b : {BtnYeni, BtnGuncelle, BtnSil}) {
        b->setAutoDefault(false);
        ust->addWidget(b);
    }
    ust->addStretch(1);
    ust->addWidget(BtnKapat);
    ana->addLayout(ust);
    ana->addWidget(cxGrid1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BtnKapat2);
    ana->addLayout(alt);
    BtnKapat->setAutoDefault(false);
    BtnKapat2->setAutoDefault(false);
    connect(BtnYeni, &QPushButton::clicked, this, [this] { giris(true); });
    connect(BtnGuncelle, &QPushButton::clicked, this, [this] { giris(false); });
    connect(cxGrid1, &ov::DataGrid::rowActivated, this, [this] { giris(false); });
    connect(BtnSil, &QPushButton::clicked, this, [y] { korumali([&] { KayitSil(y); }); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnKapat2, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
}

int TfrmFaturaYanMasraflar::exec() {
    bool hazir = false;
    korumali([&] {
        ov::Dataset& f = *DM1->AQOV_Fatura;
        ov::Dataset& y = *DM1->AQOV_FaturaYanMasraf;
        y.close();
        y.setSql(
            QStringLiteral("SELECT * FROM OV_FaturaYanMasraf WITH(NOLOCK) WHERE (FaturaID = ") +
            QString::number(f.fieldByName(QStringLiteral("FaturaID")).asInteger()) +
            QStringLiteral(")"));
        y.open();
        AlanlariGoster(y, {{"Kodu", "Kodu"}, {"Aciklama", "Açıklama"}, {"Tutar", "Tutar"}});
        cxGrid1->setItems(
            {QStringLiteral("Kodu"), QStringLiteral("Aciklama"), QStringLiteral("Tutar")});
        saltOkunur_ = f.fieldByName(QStringLiteral("Onaylandi")).asBoolean() ||
                      f.fieldByName(QStringLiteral("Kapatildi")).asBoolean();
        BtnYeni->setEnabled(!saltOkunur_);
        BtnSil->setEnabled(!saltOkunur_);
        BtnGuncelle->setText(saltOkunur_ ? QStringLiteral("&Oku") : QStringLiteral("&Güncelle"));
        hazir = true;
    });
    return hazir ? QDialog::exec() : int(QDialog::Rejected);
}

void TfrmFaturaYanMasraflar::giris(bool yeni) {
    korumali([&] {
        ov::Dataset& y = *DM1->AQOV_FaturaYanMasraf;
        if (!y.active() || (!yeni && y.isEmpty()) || (yeni && saltOkunur_))
            return;
        TfrmFaturaYanMasrafGir f(this);
        f.YeniKayit = yeni;
        f.SaltOkunur = saltOkunur_;
        f.exec();
    });
}

void TfrmFaturaYanMasraflar::done(int r) {
    korumali([&] {
        ov::Dataset& y = *DM1->AQOV_FaturaYanMasraf;
        if (y.active())
            YanMasrafToplaminiIsle(*DM1->AQOV_Fatura, y);
        y.close();
    });
    QDialog::done(r);
}
