#include "invoices/formTopluAlanlar.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/FieldText.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FormKit.h"

namespace {

QHBoxLayout* yanYana(std::initializer_list<QWidget*> parcalar, int esnek) {
    auto* l = new QHBoxLayout;
    int i = 0;
    for (QWidget* p : parcalar)
        l->addWidget(p, i++ == esnek ? 1 : 0);
    return l;
}

}  // namespace

// ---- import number ------------------------------------------------------------------------

TfrmIthalatNoDagit::TfrmIthalatNoDagit(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::IthalatNo, QStringLiteral("İthalat/İhracat No Dağıtımı"),
                        parent) {
    QGroupBox* g = degerKutusu(QStringLiteral(" Dağıtılacak Bilgi "));
    auto* l = new QGridLayout(g);
    EditIthalatNo = adliEdit("EditIthalatNo", g);
    l->addWidget(new QLabel(QStringLiteral("İthalat No"), g), 0, 0);
    l->addWidget(EditIthalatNo, 0, 1);
    l->setColumnStretch(2, 1);
    BitBtnDagit = buton("BitBtnDagit", QStringLiteral("&DAĞIT"));
    connect(BitBtnDagit, &QPushButton::clicked, this, [this] { BitBtnDagitClick(); });
    bitir();
}

void TfrmIthalatNoDagit::BitBtnDagitClick() {
    if (!secimVar())
        return;
    if (EditIthalatNo->text().trimmed().isEmpty())
        return void(hataVeOdak(
            QStringLiteral("HATA: İthalat No bilgisi girilmemiş! İşleme devam edilemez."),
            EditIthalatNo));
    calistir([&] { return IthalatNoDagit(Kriterler->kriterler(), EditIthalatNo->text(), *DM1); });
}

// ---- bill of lading, seller, buyer --------------------------------------------------------

TfrmKonsimentoDagit::TfrmKonsimentoDagit(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::Konsimento,
                        QStringLiteral("Konşimento,Gönderici,Alıcı Dağıt"), parent, false) {
    QGroupBox* g = degerKutusu(QStringLiteral("Dağıtılacak / Silinecek Belge Bilgileri"));
    auto* l = new QGridLayout(g);
    ChkKonsimentoNo = adliKutu("ChkKonsimentoNo", QStringLiteral("Konşimento No"), true, g);
    EditKonsimentoNo = adliEdit("EditKonsimentoNo", g);
    ChkAraKonsimentoNo =
        adliKutu("ChkAraKonsimentoNo", QStringLiteral("Ara Konşimento No"), true, g);
    EditAraKonsimentoNo = adliEdit("EditAraKonsimentoNo", g);
    ChkSatici = adliKutu("ChkSatici", QStringLiteral("Satıcı"), true, g);
    Button2 = adliButon("Button2", QStringLiteral(">"), g);
    Button3 = adliButon("Button3", QStringLiteral("X"), g);
    EditSaticiFirmaAdi = adliEdit("EditSaticiFirmaAdi", g, true);
    EditSaticiFirmaVergiNo = adliEdit("EditSaticiFirmaVergiNo", g, true);
    ChkAlici = adliKutu("ChkAlici", QStringLiteral("Alıcı"), true, g);
    Button1 = adliButon("Button1", QStringLiteral(">"), g);
    Button4 = adliButon("Button4", QStringLiteral("X"), g);
    EditAliciFirmaAdi = adliEdit("EditAliciFirmaAdi", g, true);
    EditAliciFirmaVergiNo = adliEdit("EditAliciFirmaVergiNo", g, true);
    for (QLineEdit* e : {EditSaticiFirmaVergiNo, EditAliciFirmaVergiNo})
        e->setMaximumWidth(110);
    l->addWidget(ChkKonsimentoNo, 0, 0);
    l->addWidget(EditKonsimentoNo, 0, 1);
    l->addWidget(ChkAraKonsimentoNo, 1, 0);
    l->addWidget(EditAraKonsimentoNo, 1, 1);
    l->addWidget(ChkSatici, 2, 0);
    l->addLayout(yanYana({Button2, Button3, EditSaticiFirmaAdi, EditSaticiFirmaVergiNo}, 2), 2, 1,
                 1, 2);
    l->addWidget(ChkAlici, 3, 0);
    l->addLayout(yanYana({Button1, Button4, EditAliciFirmaAdi, EditAliciFirmaVergiNo}, 2), 3, 1, 1,
                 2);
    l->setColumnStretch(2, 1);
    TarafSeciciBagla(this, Button2, Button3, EditSaticiFirmaAdi, EditSaticiFirmaVergiNo,
                     &SaticiFirmaID, QStringLiteral("Yurt Dışı Firma Seçimi"), 1);
    TarafSeciciBagla(this, Button1, Button4, EditAliciFirmaAdi, EditAliciFirmaVergiNo,
                     &AliciFirmaID, QStringLiteral("Yurt İçi Firma Seçimi"), 0);
    BitBtnDagit = buton("BitBtnDagit", QStringLiteral("&DAĞIT"));
    BitBtnSil = buton("BitBtnSil", QStringLiteral("&Sil"));
    connect(BitBtnDagit, &QPushButton::clicked, this, [this] {
        if (ChkKonsimentoNo->isChecked() && EditKonsimentoNo->text().isEmpty())
            return void(hataVeOdak(
                QStringLiteral("HATA: Dağıtımı yapılacak Konşimento No bilgisi girilmemiş."),
                EditKonsimentoNo));
        if (ChkAraKonsimentoNo->isChecked() && EditAraKonsimentoNo->text().isEmpty())
            return void(hataVeOdak(
                QStringLiteral("HATA: Dağıtımı yapılacak Ara Konşimento No bilgisi girilmemiş."),
                EditAraKonsimentoNo));
        if (ChkSatici->isChecked() && SaticiFirmaID == QLatin1String("0"))
            return void(hataVeOdak(
                QStringLiteral("HATA: Dağıtımı yapılacak Satıcı bilgisi girilmemiş."), Button2));
        if (ChkAlici->isChecked() && AliciFirmaID == QLatin1String("0"))
            return void(hataVeOdak(
                QStringLiteral("HATA: Dağıtımı yapılacak Alıcı bilgisi girilmemiş."), Button1));
        DagitSil(1);
    });
    connect(BitBtnSil, &QPushButton::clicked, this, [this] { DagitSil(0); });
    bitir();
}

void TfrmKonsimentoDagit::DagitSil(int IslemTipi) {
    if (!secimVar())
        return;
    TKonsimentoGirdisi g;
    g.kriterler = Kriterler->kriterler();
    g.KonsimentoNo = ChkKonsimentoNo->isChecked();
    g.AraKonsimentoNo = ChkAraKonsimentoNo->isChecked();
    g.Satici = ChkSatici->isChecked();
    g.Alici = ChkAlici->isChecked();
    g.Konsimento = EditKonsimentoNo->text();
    g.AraKonsimento = EditAraKonsimentoNo->text();
    g.SaticiID = SaticiFirmaID.toInt();
    g.AliciID = AliciFirmaID.toInt();
    calistir([&] {
        return KonsimentoDagitSil(g, IslemTipi == 1 ? TIslemTipi::Dagit : TIslemTipi::Sil, *DM1);
    });
}

// ---- vehicle arrival ----------------------------------------------------------------------

TfrmAracGelisZamaniIsle::TfrmAracGelisZamaniIsle(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::AracGelis, QStringLiteral("Araç Geliş Zamanı İşleme"),
                        parent) {
    QGroupBox* g = degerKutusu(QStringLiteral("Araç Geliş Zamanı Bilgileri"));
    auto* l = new QGridLayout(g);
    EditAracGelisZamani = adliEdit("EditAracGelisZamani", g);
    Button1 = adliButon("Button1", QStringLiteral("<"), g);
    l->addWidget(new QLabel(QStringLiteral("Araç Geliş Zamanı"), g), 0, 0);
    l->addWidget(EditAracGelisZamani, 0, 1);
    l->addWidget(Button1, 0, 2);
    l->setColumnStretch(3, 1);
    connect(Button1, &QPushButton::clicked, this, [this] {
        EditAracGelisZamani->setText(ov::fieldText(ov::FieldType::DateTime, ov::clock().now()));
    });
    BitBtnIsle = buton("BitBtnIsle", QStringLiteral("&Araç Geliş Zamanı İşle"));
    connect(BitBtnIsle, &QPushButton::clicked, this, [this] { BitBtnIsleClick(); });
    bitir();
}

void TfrmAracGelisZamaniIsle::BitBtnIsleClick() {
    if (!secimVar())
        return;
    if (EditAracGelisZamani->text().isEmpty())
        return void(
            hataVeOdak(QStringLiteral("HATA: Araç geliş zamanı boş olamaz!"), EditAracGelisZamani));
    const auto zaman = TarihOku(EditAracGelisZamani->text());
    if (!zaman)
        return void(hataVeOdak(QStringLiteral("HATA: \"Araç Geliş Zamanı\" alanı hatalı!"),
                               EditAracGelisZamani));
    calistir([&] { return AracGelisZamaniIsle(Kriterler->kriterler(), *zaman, *DM1); });
}

// ---- A.TR ---------------------------------------------------------------------------------

TfrmATRBilgileriIsle::TfrmATRBilgileriIsle(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::ATR, QStringLiteral("Toplu ATR Bilgileri İşleme"), parent,
                        false) {
    QGroupBox* g = degerKutusu(QStringLiteral("ATR Bilgileri"));
    auto* l = new QGridLayout(g);
    EditATRNo = adliEdit("EditATRNo", g);
    EditATRTarihi = adliEdit("EditATRTarihi", g);
    RadioGroupATROrjinalKopya =
        new TRadioGroup(QStringLiteral(" ATR Belge Orjinal / Kopya "),
                        {QStringLiteral("Belirlenmemiş"), QStringLiteral("Orjinal"),
                         QStringLiteral("Kopya"), QStringLiteral("GNDX"), QStringLiteral("Yok")},
                        g, true);
    RadioGroupATROrjinalKopya->setObjectName(QStringLiteral("RadioGroupATROrjinalKopya"));
    l->addWidget(new QLabel(QStringLiteral("ATR No"), g), 0, 0);
    l->addWidget(EditATRNo, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("ATR Tarihi"), g), 1, 0);
    l->addWidget(EditATRTarihi, 1, 1);
    l->addWidget(RadioGroupATROrjinalKopya, 2, 0, 1, 3);
    l->setColumnStretch(2, 1);
    BitBtnIsle = buton("BitBtnIsle", QStringLiteral("&ATR Bilgileri İşle"));
    connect(BitBtnIsle, &QPushButton::clicked, this, [this] { BitBtnIsleClick(); });
    bitir();
}

void TfrmATRBilgileriIsle::BitBtnIsleClick() {
    if (!secimVar())
        return;
    const auto tarih = TarihOku(EditATRTarihi->text());
    if (!tarih)
        return void(
            hataVeOdak(QStringLiteral("HATA: \"ATR Tarihi\" alanı hatalı!"), EditATRTarihi));
    TATRGirdisi g;
    g.kriterler = Kriterler->kriterler();
    g.ATRNo = EditATRNo->text();
    g.ATRTarihi = *tarih;
    g.ATROrjinalKopya = RadioGroupATROrjinalKopya->itemIndex();
    calistir([&] { return ATRBilgileriIsle(g, *DM1); });
}

// ---- batch documents ----------------------------------------------------------------------

TfrmFaturaBelgeIsle::TfrmFaturaBelgeIsle(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::Belge, QStringLiteral("Fatura Üzerine Toplu Belge İşleme..."),
                        parent) {
    QGroupBox* g = degerKutusu(QStringLiteral("Belge Bilgileri"));
    auto* l = new QGridLayout(g);
    EditBelgeNo = adliEdit("EditBelgeNo", g);
    TurkceBuyukHarfGir(EditBelgeNo);
    EditBelgeTarihi = adliEdit("EditBelgeTarihi", g);
    EditBelgeKodu = adliEdit("EditBelgeKodu", g);
    EditBelgeKodu->setMaximumWidth(70);
    TurkceBuyukHarfGir(EditBelgeKodu);
    Button_BelgeKodu = adliButon("Button_BelgeKodu", QStringLiteral(">"), g);
    Edit_BelgeAciklama = adliEdit("Edit_BelgeAciklama", g, true);
    ChkBasvuruSonucuBeklenecek = adliKutu("ChkBasvuruSonucuBeklenecek",
                                          QStringLiteral("Başvuru Sonucu Beklenecek"), false, g);
    l->addWidget(new QLabel(QStringLiteral("Belge Kodu"), g), 0, 0);
    l->addLayout(yanYana({EditBelgeKodu, Button_BelgeKodu, Edit_BelgeAciklama}, 2), 0, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Belge No"), g), 1, 0);
    l->addWidget(EditBelgeNo, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Belge Tarihi"), g), 2, 0);
    l->addWidget(EditBelgeTarihi, 2, 1);
    l->addWidget(ChkBasvuruSonucuBeklenecek, 3, 1);
    l->setColumnStretch(2, 1);
    auto adGoster = [this] {
        korumali([&] {
            Edit_BelgeAciklama->setText(
                KodAdiGetir(QStringLiteral("BELGEKODLARI"), EditBelgeKodu->text()));
        });
    };
    connect(Button_BelgeKodu, &QPushButton::clicked, this, [this, adGoster] {
        korumali([&] {
            EditBelgeKodu->setText(AyarSecimYap(QStringLiteral("Belge Seçimi"),
                                                QStringLiteral("BELGEKODLARI"),
                                                QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                                                EditBelgeKodu->text(), false, 9));
        });
        adGoster();
    });
    connect(EditBelgeKodu, &QLineEdit::editingFinished, this, adGoster);
    BitBtnIsle = buton("BitBtnIsle", QStringLiteral("&Belge İşle"));
    BitBtnSil = buton("BitBtnSil", QStringLiteral("&Sil"));
    connect(BitBtnIsle, &QPushButton::clicked, this, [this] { FaturaBelgeIsleSil(1); });
    connect(BitBtnSil, &QPushButton::clicked, this, [this] { FaturaBelgeIsleSil(0); });
    bitir();
}

void TfrmFaturaBelgeIsle::FaturaBelgeIsleSil(int IslemTipi) {
    if (!secimVar())
        return;
    if (EditBelgeNo->text().isEmpty())
        return void(
            hataVeOdak(QStringLiteral("HATA: İşlemi yapabilmek için Belge No girilmiş olmalıdır!"),
                       EditBelgeNo));
    TFaturaBelgeGirdisi g;
    if (IslemTipi == 1) {
        const auto tarih = TarihOku(EditBelgeTarihi->text());
        if (!tarih)
            return void(hataVeOdak(QStringLiteral("HATA: \"Belge Tarihi\" alanı hatalı!"),
                                   EditBelgeTarihi));
        g.BelgeTarihi = *tarih;
    }
    g.kriterler = Kriterler->kriterler();
    g.BelgeKodu = EditBelgeKodu->text();
    g.BelgeNo = EditBelgeNo->text();
    g.BasvuruSonucuBeklenecek = ChkBasvuruSonucuBeklenecek->isChecked();
    korumali([&] {
        ::FaturaBelgeIsleSil(g, IslemTipi == 1 ? TIslemTipi::Dagit : TIslemTipi::Sil, *DM1);
    });
}
