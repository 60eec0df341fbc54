#include "invoices/formYurtIciYurtDisiDagit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "platform/ui/FormKit.h"

TfrmYurtIciYurtDisiDagit::TfrmYurtIciYurtDisiDagit(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::Masraf,
                        QStringLiteral("Yurt İçi & Yurt Dışı Bilgileri Dağıtma"), parent) {
    QGroupBox* g = degerKutusu(QStringLiteral("Dağıtılacak Belge Bilgileri"));
    auto* l = new QGridLayout(g);
    EditBelgeNo = adliEdit("EditBelgeNo", g);
    TurkceBuyukHarfGir(EditBelgeNo);
    EditBelgeTarihi = adliEdit("EditBelgeTarihi", g);
    EditTutar = adliEdit("EditTutar", g);
    ComboBox1 = new QComboBox(g);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(YurtIciYurtDisiMasrafKodlari());
    ComboBox1->setEditable(false);
    RadioGroup1 = new TRadioGroup(QStringLiteral(" Dağıtım Seviyesi "),
                                  {QStringLiteral("Fatura"), QStringLiteral("Fatura Kalem")}, g);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

    l->addWidget(new QLabel(QStringLiteral("Belge No (Yİ,YD Referans No)"), g), 0, 0);
    l->addWidget(EditBelgeNo, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Belge Tarihi"), g), 1, 0);
    l->addWidget(EditBelgeTarihi, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Dağıtılacak Tutar"), g), 2, 0);
    l->addWidget(EditTutar, 2, 1);
    l->addWidget(new QLabel(QStringLiteral("Dövizi"), g), 3, 0);
    l->addLayout(dovizSatiri(g, EditDoviz, Button1), 3, 1);
    l->addWidget(new QLabel(QStringLiteral("Masraf Kodu"), g), 4, 0);
    l->addWidget(ComboBox1, 4, 1);
    l->addWidget(RadioGroup1, 0, 2, 5, 1, Qt::AlignTop);
    l->setColumnStretch(3, 1);

    BitBtn1 = buton("BitBtn1", QStringLiteral("&DAĞIT"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    bitir();
}

void TfrmYurtIciYurtDisiDagit::BitBtn1Click() {
    if (!secimVar())
        return;
    TMasrafGirdisi g;
    g.kriterler = Kriterler->kriterler();
    const auto tarih = TarihOku(EditBelgeTarihi->text());
    if (!tarih)
        return void(
            hataVeOdak(QStringLiteral("HATA: Belge Tarihi alanı hatalı!"), EditBelgeTarihi));
    const auto tutar = TutarOku(EditTutar->text());
    if (!tutar)
        return void(hataVeOdak(QStringLiteral("HATA: Tutar alanı hatalı!"), EditTutar));
    if (EditDoviz->text().isEmpty())
        return void(hataVeOdak(QStringLiteral("HATA: Döviz kuru girilmemiş!"), EditDoviz));
    g.BelgeTarihi = *tarih;
    g.Tutar = *tutar;
    g.BelgeNo = EditBelgeNo->text();
    g.Doviz = EditDoviz->text();
    g.Kodu = ComboBox1->currentText();
    g.KalemSeviyesi = RadioGroup1->itemIndex() == 1;
    calistir([&] { return MasrafDagit(g, *DM1); });
}
