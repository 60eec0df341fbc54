#include "invoices/formBrutNetKGDagit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/TDM1.h"
#include "platform/ui/FormKit.h"

TfrmBrutNetKGDagit::TfrmBrutNetKGDagit(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::Agirlik, QStringLiteral("Brüt KG, Net KG, Kap Adet Dağıtımı"),
                        parent) {
    QGroupBox* g = degerKutusu(QStringLiteral("Dağıtılacak Miktarlar"));
    auto* l = new QGridLayout(g);
    EditBrutKG = adliEdit("EditBrutKG", g);
    EditNetKG = adliEdit("EditNetKG", g);
    EditKapAdeti = adliEdit("EditKapAdeti", g);
    CheckBoxBrutKGDagit =
        adliKutu("CheckBoxBrutKGDagit", QStringLiteral("Brüt KG Dağıt / Sil"), true, g);
    CheckBoxNetKGDagit =
        adliKutu("CheckBoxNetKGDagit", QStringLiteral("Net KG Dağıt / Sil"), true, g);
    CheckBoxKapAdetiDagit =
        adliKutu("CheckBoxKapAdetiDagit", QStringLiteral("Kap Adeti Dağıt / Sil"), true, g);
    ChkNeteGoreDagit = adliKutu("ChkNeteGoreDagit", QStringLiteral("Net'e göre dağıt"), false, g);
    ChkBruteGoreDagit =
        adliKutu("ChkBruteGoreDagit", QStringLiteral("Brüt'e göre dağıt"), false, g);
    const struct {
        const char* baslik;
        QLineEdit* e;
        QCheckBox* c;
        QCheckBox* oran;
    } satirlar[] = {{"Dağıtılacak Brüt KG", EditBrutKG, CheckBoxBrutKGDagit, ChkNeteGoreDagit},
                    {"Dağıtılacak Net KG", EditNetKG, CheckBoxNetKGDagit, ChkBruteGoreDagit},
                    {"Kap Adeti", EditKapAdeti, CheckBoxKapAdetiDagit, nullptr}};
    int r = 0;
    for (const auto& s : satirlar) {
        l->addWidget(new QLabel(QString::fromUtf8(s.baslik), g), r, 0);
        l->addWidget(s.e, r, 1);
        l->addWidget(s.c, r, 2);
        if (s.oran)
            l->addWidget(s.oran, r, 3);
        ++r;
    }
    l->setColumnStretch(4, 1);
    // A weight is never shared in proportion to itself, and one proportional way at most.
    connect(CheckBoxBrutKGDagit, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            ChkBruteGoreDagit->setChecked(false);
    });
    connect(CheckBoxNetKGDagit, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            ChkNeteGoreDagit->setChecked(false);
    });
    connect(ChkBruteGoreDagit, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            CheckBoxBrutKGDagit->setChecked(false);
            ChkNeteGoreDagit->setChecked(false);
        }
    });
    connect(ChkNeteGoreDagit, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            CheckBoxNetKGDagit->setChecked(false);
            ChkBruteGoreDagit->setChecked(false);
        }
    });

    BitBtnDagit = buton("BitBtnDagit", QStringLiteral("&DAĞIT"));
    BitBtnSil = buton("BitBtnSil", QStringLiteral("&Sil"));
    connect(BitBtnDagit, &QPushButton::clicked, this, [this] { DagitSil(1); });
    connect(BitBtnSil, &QPushButton::clicked, this, [this] { DagitSil(0); });
    bitir();
}

void TfrmBrutNetKGDagit::DagitSil(int IslemTipi) {
    if (!secimVar())
        return;
    TAgirlikGirdisi g;
    g.kriterler = Kriterler->kriterler();
    g.BrutKGDagit = CheckBoxBrutKGDagit->isChecked();
    g.NetKGDagit = CheckBoxNetKGDagit->isChecked();
    g.KapAdetiDagit = CheckBoxKapAdetiDagit->isChecked();
    g.NeteGoreDagit = ChkNeteGoreDagit->isChecked();
    g.BruteGoreDagit = ChkBruteGoreDagit->isChecked();
    if (IslemTipi == 1) {
        if (g.BrutKGDagit) {
            const auto v = SayiOku(EditBrutKG->text());
            if (!v)
                return void(hataVeOdak(QStringLiteral("HATA: Brüt KG alanı hatalı!"), EditBrutKG));
            g.BrutKG = *v;
        }
        if (g.NetKGDagit) {
            const auto v = SayiOku(EditNetKG->text());
            if (!v)
                return void(hataVeOdak(QStringLiteral("HATA: Net KG alanı hatalı!"), EditNetKG));
            g.NetKG = *v;
        }
        g.KapAdetiGirildi = !EditKapAdeti->text().isEmpty();
        if (g.KapAdetiDagit && g.KapAdetiGirildi) {
            const auto v = TamSayiOku(EditKapAdeti->text());
            if (!v)
                return void(
                    hataVeOdak(QStringLiteral("HATA: Kap Adeti alanı hatalı!"), EditKapAdeti));
            g.KapAdeti = *v;
        }
    }
    calistir([&] {
        return AgirlikDagitSil(g, IslemTipi == 1 ? TIslemTipi::Dagit : TIslemTipi::Sil, *DM1);
    });
}
