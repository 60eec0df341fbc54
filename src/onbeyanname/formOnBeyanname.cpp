#include "onbeyanname/formOnBeyanname.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/formGetFirmaBankalar.h"
#include "invoices/formFatura.h"
#include "invoices/formFaturaKapatma.h"
#include "messaging/formMessagesOnBeyanname.h"
#include "onbeyanname/DIIBBelirleme.h"
#include "onbeyanname/KalemKomutlari.h"
#include "onbeyanname/KalemNumaralama.h"
#include "onbeyanname/KalemRejim.h"
#include "onbeyanname/MDKontrolRaporu.h"
#include "onbeyanname/OnBeyannameKalemIslemleri.h"
#include "onbeyanname/OnBeyannameKurallari.h"
#include "onbeyanname/TesnarBaglantiPaneli.h"
#include "onbeyanname/formOZBY.h"
#include "onbeyanname/formOnBeyannameKalem.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Ui.h"
#include "platform/ui/cxStatusKeeper.h"

namespace {

const QList<QPair<const char*, const char*>> kKalemSutunlari = {
    {"BeyannameKalemSiraNo", "Kalem Sıra No"},
    {"DIIBSatirKodu", "DİİB Satır Kodu"},
    {"GTIP", "G.T.İ.P."},
    {"Miktar", "Miktar"},
    {"MiktarBirimi", "Birirmi"},
    {"FaturaTutari", "Tutarı"},
    {"BtutKG", "Brüt Ağırlık"},
    {"NetKG", "Net Ağırlık"},
    {"IstatistikiMiktar", "Istatistiki Miktar"},
    {"IstatistikiMiktarBirimi", "Istatistiki Miktar Birimi"},
    {"RejimKodu", "Rejim Kodu"},
    {"Birlestirilmesin_Str", "Birleştirme"},
    {"IthalatNo_Str", "Ithalat No"},
};
const char* const kGizliKalemSutunlari[] = {"OnBeyannameKalemID", "OnBeyannameID", "FaturaKalemID",
                                            "BeyannameKalemDigerID"};
const QList<QPair<const char*, const char*>> kFaturaKalemSutunlari = {
    {"FaturaNoStr", "Fatura No"},
    {"Sira", "Pozisyon No"},
    {"Tutari", "Tutari"},
    {"TutarCIF", "TutarCIF"},
    {"BrutKG", "BrutKG"},
    {"NetKG", "NetKG"},
    {"Miktar", "Miktar"},
    {"MiktarBirimi", "MiktarBirimi"},
    {"MiktarZEV", "MiktarZEV"},
    {"MiktarBirimiZEV", "MiktarBirimiZEV"},
    {"ParcaKodu", "ParcaKodu"},
    {"ParcaTanimi", "ParcaTanimi"},
    {"GTIP", "GTIP"},
    {"BirimFiyati", "BirimFiyati"},
    {"IstatistikiMiktar", "IstatistikiMiktar"},
    {"IstatistikiMiktarBirimi", "IstatistikiMiktarBirimi"},
    {"MenseiUlke", "MenseiUlke"},
    {"TarifeMenseiUlke", "TarifeMenseiUlke"},
    {"IrsaliyeNo", "IrsaliyeNo"},
    {"MalzemeSeriNo", "MalzemeSeriNo"},
    {"CevrimSonrasiMiktar", "CevrimSonrasiMiktar"},
    {"CevrimSonrasiMiktarBirimi", "CevrimSonrasiMiktarBirimi"},
    {"KDVOrani", "KDVOrani"},
    {"DIIBNo", "DIIBNo"},
    {"DIIBSatirKodu", "DIIBSatirKodu"},
    {"DIIBMiktar", "DIIBMiktar"},
    {"DIIBMiktarBirimi", "DIIBMiktarBirimi"},
};

void sutunlariGoster(ov::DataGrid& g, const QList<QPair<const char*, const char*>>& sutunlar) {
    QStringList alanlar;
    for (const auto& [alan, baslik] : sutunlar)
        alanlar << QString::fromLatin1(alan);
    g.setItems(alanlar);
    for (const auto& [alan, baslik] : sutunlar) {
        const int c = g.columnByName(QString::fromLatin1(alan));
        if (c >= 0)
            g.setColumnCaption(c, QString::fromUtf8(baslik));
    }
}

QLabel* adKutusu(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setMinimumWidth(180);
    l->setStyleSheet(QStringLiteral("color: palette(dark);"));
    return l;
}

QPushButton* secDugmesi(const char* ad, QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral(">"), parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

// The reasons of an unattended run, each after a CR as the message form gives them.
void satirEkle(QString& metin, const QString& ek) {
    if (!metin.isEmpty())
        metin += u'\r';
    metin += ek;
}

QString duzenDosyasi() {
    return IzgaraDuzenDosyasi(DM1->CalisanProgram.isEmpty()
                                  ? QCoreApplication::applicationFilePath()
                                  : DM1->CalisanProgram,
                              DM1->Derleme);
}

}  // namespace

TfrmOnBeyanname::TfrmOnBeyanname(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOnBeyanname"));
    setWindowTitle(QStringLiteral("Ön Beyanname Oluşturma"));

    auto* baslik = new QGroupBox(QStringLiteral("Ön Beyanname Bilgileri"), this);
    auto* g = new QGridLayout(baslik);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    DBEdit_KapAdeti = bagliKutu("KapAdeti", 10);
    DBEdit_RejimKodu = bagliKutu("RejimKodu", 4);
    DBEdit_GumrukKodu = bagliKutu("GumrukKodu", 6);
    DBEdit_EsyaninBulunduguYer = bagliKutu("EsyaninBulunduguYer", 80);
    DBEdit_AntrepoKodu = bagliKutu("AntrepoKodu", 12);
    DBEdit_BankaKodu = bagliKutu("BankaKodu", 12);
    DBEdit_IsEmriNo = bagliKutu("IsEmriNo", 255);
    BitBtn_RejimKodu = secDugmesi("BitBtn_RejimKodu", baslik);
    BitBtn_GumrukKodu = secDugmesi("BitBtn_GumrukKodu", baslik);
    BitBtn_Antrepo = secDugmesi("BitBtn_Antrepo", baslik);
    BitBtn_BankaKodu = secDugmesi("BitBtn_BankaKodu", baslik);
    Label_RejimAdi = adKutusu(baslik);
    Label_GumrukAdi = adKutusu(baslik);
    Label_AntrepoAdi = adKutusu(baslik);
    Label_BankaAdi = adKutusu(baslik);
    DBLookupComboBox_Personel = new QComboBox(baslik);
    DBLookupComboBox_Personel->setObjectName(QStringLiteral("DBLookupComboBox_Personel"));
    DBLookupComboBox_Personel->setProperty(ov::kDataFieldProperty,
                                           QStringLiteral("SorumluPersonelID"));
    DBText_KayitZamani = new QLabel(baslik);
    DBText_BeyanTuru = new QLabel(baslik);
    DBText_OnBeyannameNo = new QLabel(baslik);
    DBText_Firma = new QLabel(baslik);
    for (QLabel* l : {DBText_KayitZamani, DBText_BeyanTuru, DBText_OnBeyannameNo, DBText_Firma})
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    for (QLineEdit* e : {DBEdit_KapAdeti, DBEdit_RejimKodu, DBEdit_GumrukKodu, DBEdit_AntrepoKodu,
                         DBEdit_BankaKodu})
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWW")) + 12);

    auto kodSatiri = [&](QLineEdit* e, QPushButton* b, QLabel* ad) {
        auto* w = new QWidget(baslik);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(e);
        l->addWidget(b);
        l->addWidget(ad, 1);
        return w;
    };
    int satir = 0;
    auto ekle = [&](int sutun, const QString& etiket, QWidget* w) {
        g->addWidget(new QLabel(etiket, baslik), satir, sutun * 2);
        g->addWidget(w, satir, sutun * 2 + 1);
    };
    ekle(0, QStringLiteral("Rejim Kodu"),
         kodSatiri(DBEdit_RejimKodu, BitBtn_RejimKodu, Label_RejimAdi));
    ekle(1, QStringLiteral("Ön Beyanname No"), DBText_OnBeyannameNo);
    ++satir;
    ekle(0, QStringLiteral("Gümrük Kodu /Adı"),
         kodSatiri(DBEdit_GumrukKodu, BitBtn_GumrukKodu, Label_GumrukAdi));
    ekle(1, QStringLiteral("Beyan Türü"), DBText_BeyanTuru);
    ++satir;
    ekle(0, QStringLiteral("Antrepo"),
         kodSatiri(DBEdit_AntrepoKodu, BitBtn_Antrepo, Label_AntrepoAdi));
    ekle(1, QStringLiteral("Kayıt Zamanı"), DBText_KayitZamani);
    ++satir;
    ekle(0, QStringLiteral("Banka Kodu"),
         kodSatiri(DBEdit_BankaKodu, BitBtn_BankaKodu, Label_BankaAdi));
    ekle(1, QStringLiteral("Kap Adeti"), DBEdit_KapAdeti);
    ++satir;
    ekle(0, QStringLiteral("Eşyanın Bulunduğu Yer"), DBEdit_EsyaninBulunduguYer);
    ekle(1, QStringLiteral("Beyannameden Sorumlu Personel"), DBLookupComboBox_Personel);
    ++satir;
    ekle(0, QStringLiteral("İş Emri No"), DBEdit_IsEmriNo);
    ekle(1, QStringLiteral("Ön Beyanname Sahibi Firma:"), DBText_Firma);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);

    // --- lines
    PageControl1 = new QTabWidget(this);
    auto* kalemSekmesi = new QWidget;
    auto* kl = new QHBoxLayout(kalemSekmesi);
    kl->setContentsMargins(2, 2, 2, 2);
    kalemModel_ = new ov::DatasetModel(DM1->AQOV_OnBeyannameKalem.get(), this);
    faturaKalemModel_ = new ov::DatasetModel(DM1->AQOV_obFaturaKalem.get(), this);
    cxGridOBDBTableView1 = new ov::DataGrid(kalemSekmesi);
    cxGridOBDBTableView1->setObjectName(QStringLiteral("cxGridOBDBTableView1"));
    cxGridOBDBTableView1->setModel(kalemModel_);
    cxGridOBDBTableView1->setMultiSelection(true);
    GridSatirRenklendir(*cxGridOBDBTableView1);
    kl->addWidget(cxGridOBDBTableView1, 1);
    auto* dugmeler = new QVBoxLayout;
    auto dugme = [&](const char* ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, kalemSekmesi);
        b->setObjectName(QString::fromLatin1(ad));
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    BitBtn_OBK_Guncelleme = dugme("BitBtn_OBK_Guncelleme", QStringLiteral("Güncelle"));
    BitBtn_OBK_Sil = dugme("BitBtn_OBK_Sil", QStringLiteral("Sil"));
    BitBtn_Sil_IthallatNo_ILE =
        dugme("BitBtn_Sil_IthallatNo_ILE", QStringLiteral("Aynı İş Emirli Kalemleri Sil"));
    BitBtn_Sil_IthallatNo_ILE->setToolTip(
        QStringLiteral("İthalat No ya sahip Ön beyanname kalemlerinin tümünü siler."));
    BitBtn3 = dugme("BitBtn3", QStringLiteral("Kalem Kopyala"));
    dugmeler->addSpacing(8);
    BitBtn_OBK_KalemSiraNo =
        dugme("BitBtn_OBK_KalemSiraNo", QStringLiteral("&Kalem Sıra No Belirleme"));
    CB_BirlestirmeYapma = new QCheckBox(QStringLiteral("Birleştirme Yapma"), kalemSekmesi);
    dugmeler->addWidget(CB_BirlestirmeYapma);
    BitBtn_MDKontrol = dugme("BitBtn_MDKontrol", QStringLiteral("MD Kontrol"));
    BitBtn5 = dugme("BitBtn5", QStringLiteral("Özet Beyan"));
    Button1 = dugme("Button1", QStringLiteral("Kalem Rejim Belirle"));
    Button2 = dugme("Button2", QStringLiteral("DİİB SKdolu olanlar"));
    BitBtn4 = dugme("BitBtn4", QStringLiteral("DİİB Belirleme"));
    Button2->hide();
    BitBtn4->hide();
    dugmeler->addStretch(1);
    kl->addLayout(dugmeler);
    PageControl1->addTab(kalemSekmesi, QStringLiteral("Ön Beyanname Kalemleri"));
    PopupMenu1 = new QMenu(this);
    QAction* kopyala = PopupMenu1->addAction(QStringLiteral("Kalem Kopyala"));
    QAction* rejim = PopupMenu1->addAction(QStringLiteral("Kalem Rejim Belirle"));
    QAction* diibsiz =
        PopupMenu1->addAction(QStringLiteral("Kalem Rejim Belirle (DİİB Satır Kodu Dolu)"));
    PopupMenu1->addSeparator();
    QAction* sil = PopupMenu1->addAction(QStringLiteral("Seçili Kalemleri Sil..."));
    cxGridOBDBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridOBDBTableView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(cxGridOBDBTableView1->mapToGlobal(p)); });

    auto* menu = new QMenuBar(this);
    MenuIslemler = menu->addMenu(QStringLiteral("İşlemler"));
    for (const char* m :
         {"Kalem Rejim Belirle...", "Kalem Sıra No Belirle...", "-", "MD Kontrol...",
          "Özet Beyan...", "-", "Tesnar Parça Bağla...", "Tesnar Kalem Diğer İş Emri İşle...", "-",
          "Kalem Rejim Kodlarına Ana Rejim Kodunu Ata", "-",
          "Ön Beyannameye Ait Faturalar İçin Toplu Fatura İmaj PDF gönder..."}) {
        if (QLatin1String(m) == QLatin1String("-"))
            MenuIslemler->addSeparator();
        else
            MenuIslemler->addAction(QString::fromUtf8(m))->setEnabled(false);
    }
    // Each entry is enabled where its command is connected.
    const auto menuGirisi = [this](const char* yazi) {
        for (QAction* a : MenuIslemler->actions())
            if (a->text() == QString::fromUtf8(yazi)) {
                a->setEnabled(true);
                return a;
            }
        return static_cast<QAction*>(nullptr);
    };
    QAction* menuRejim = menuGirisi("Kalem Rejim Belirle...");
    QAction* menuSiraNo = menuGirisi("Kalem Sıra No Belirle...");
    QAction* menuMDKontrol = menuGirisi("MD Kontrol...");
    QAction* menuAnaRejim = menuGirisi("Kalem Rejim Kodlarına Ana Rejim Kodunu Ata");
    QAction* menuImajPDF =
        menuGirisi("Ön Beyannameye Ait Faturalar İçin Toplu Fatura İmaj PDF gönder...");
    // The summary-declaration openings of this pre-declaration, from the button and the menu.
    BitBtn5->setEnabled(true);
    const auto ozetBeyan = [this] {
        korumali([this] {
            TfrmOZBY f(this);
            f.exec();
        });
    };
    connect(BitBtn5, &QPushButton::clicked, this, ozetBeyan);
    connect(menuGirisi("Özet Beyan..."), &QAction::triggered, this, ozetBeyan);

    TesnarPaneli = new TTesnarBaglantiPaneli(this);
    PageControl1->addTab(TesnarPaneli->DekontlarSekmesi, QStringLiteral("Dekontlar"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        TesnarPaneli->DekontlarGosterildi(PageControl1->widget(i) ==
                                          TesnarPaneli->DekontlarSekmesi);
    });
    for (QAction* a : MenuIslemler->actions()) {
        if (a->text() == QStringLiteral("Tesnar Parça Bağla...")) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this,
                    [this] { korumali([this] { TesnarPaneli->TesnarParcaBagla(); }); });
        } else if (a->text() == QStringLiteral("Tesnar Kalem Diğer İş Emri İşle...")) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this,
                    [this] { korumali([this] { TesnarPaneli->TesnarKDIsEmriIsle(); }); });
        }
    }

    BitBtnFaturaKapat = new QPushButton(QStringLiteral("Fatura Kapat"), this);
    BitBtnFaturaKapat->setObjectName(QStringLiteral("AdvGlowButton2"));
    BitBtnVeriGonder = new QPushButton(QStringLiteral("Veri Gönder (WS)"), this);
    BitBtnVeriGonder->setObjectName(QStringLiteral("AdvGlowButton1"));
    BitBtn1 = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtnFaturaKapat, BitBtnVeriGonder, BitBtn1, BitBtn2})
        b->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(BitBtnFaturaKapat);
    alt->addWidget(BitBtnVeriGonder);
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtn2);

    auto* ana = new QVBoxLayout(this);
    ana->setMenuBar(menu);
    auto* ust = new QHBoxLayout;
    ust->addWidget(baslik, 3);
    auto* tesnar = new QGroupBox(QStringLiteral("Tesnar"), this);
    (new QVBoxLayout(tesnar))->addWidget(TesnarPaneli);
    tesnar->layout()->setContentsMargins(0, 0, 0, 0);
    ust->addWidget(tesnar, 2);
    ana->addLayout(ust);
    ana->addWidget(PageControl1, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1010), FormYukseklikSiniri(758));

    FStatusKeeper = TamDurumSaklayici(this, cxGridOBDBTableView1);
    korumali([] {
        if (!DM1->AQOV_Kullanici->active())
            DM1->AQOV_Kullanici->open();
    });

    ov::Dataset* ds = DM1->AQOV_OnBeyanname.get();
    baglayici_ = new ov::FieldBinder(this);
    baglayici_->addText(DBEdit_KapAdeti, ds, QStringLiteral("KapAdeti"));
    baglayici_->addText(DBEdit_EsyaninBulunduguYer, ds, QStringLiteral("EsyaninBulunduguYer"));
    baglayici_->addText(DBEdit_IsEmriNo, ds, QStringLiteral("IsEmriNo"));
    const auto kodSecimi = [](const char* baslik, const char* tablo, const char* alanlar) {
        return [baslik, tablo, alanlar](const QString& kod) {
            return AyarSecimYap(QString::fromUtf8(baslik), QString::fromLatin1(tablo),
                                QString::fromLatin1(alanlar), QStringLiteral("KODU"), kod, false,
                                9);
        };
    };
    baglayici_->addCode(DBEdit_RejimKodu, BitBtn_RejimKodu, ds, QStringLiteral("RejimKodu"),
                        kodSecimi("Rejim Kodu Seçimi", "REJIMKODLARI", "KODU,ADI"));
    baglayici_->addCode(DBEdit_GumrukKodu, BitBtn_GumrukKodu, ds, QStringLiteral("GumrukKodu"),
                        kodSecimi("Gümrük Seçimi", "GUMRUKLER", "KODU,ADI"));
    baglayici_->addCode(DBEdit_AntrepoKodu, BitBtn_Antrepo, ds, QStringLiteral("AntrepoKodu"),
                        kodSecimi("Antrepolar", "ANTREPOLAR", "KODU,ADI"));
    baglayici_->addCode(DBEdit_BankaKodu, BitBtn_BankaKodu, ds, QStringLiteral("BankaKodu"),
                        [this](const QString& kod) { return bankaSec(kod); });

    const auto bagla = [this](QPushButton* b, void (TfrmOnBeyanname::*f)()) {
        connect(b, &QPushButton::clicked, this,
                [this, f] { korumali([this, f] { (this->*f)(); }); });
    };
    bagla(BitBtn1, &TfrmOnBeyanname::BitBtn1Click);
    bagla(BitBtn_RejimKodu, &TfrmOnBeyanname::BitBtn_RejimKoduClick);
    bagla(BitBtn_GumrukKodu, &TfrmOnBeyanname::BitBtn_GumrukKoduClick);
    bagla(BitBtn_Antrepo, &TfrmOnBeyanname::BitBtn_AntrepoClick);
    bagla(BitBtn_BankaKodu, &TfrmOnBeyanname::BitBtn_BankaKoduClick);
    bagla(BitBtn_OBK_Sil, &TfrmOnBeyanname::BitBtn_OBK_SilClick);
    bagla(BitBtn_OBK_Guncelleme, &TfrmOnBeyanname::BitBtn_OBK_GuncellemeClick);
    connect(cxGridOBDBTableView1, &ov::DataGrid::rowActivated, BitBtn_OBK_Guncelleme,
            &QPushButton::click);
    bagla(BitBtn_Sil_IthallatNo_ILE, &TfrmOnBeyanname::BitBtn_Sil_IthallatNo_ILEClick);
    bagla(BitBtn3, &TfrmOnBeyanname::BitBtn3Click);
    bagla(BitBtn_OBK_KalemSiraNo, &TfrmOnBeyanname::BitBtn_OBK_KalemSiraNoClick);
    bagla(Button1, &TfrmOnBeyanname::Button1Click);
    bagla(Button2, &TfrmOnBeyanname::Button2Click);
    bagla(BitBtn4, &TfrmOnBeyanname::BitBtn4Click);
    bagla(BitBtn_MDKontrol, &TfrmOnBeyanname::BitBtn_MDKontrolClick);
    bagla(BitBtnVeriGonder, &TfrmOnBeyanname::AdvGlowButton1Click);
    connect(BitBtnFaturaKapat, &QPushButton::clicked, this, [this] {
        korumali([this] {
            if (!ob().active() || ob().isEmpty())
                return;
            TfrmFaturaKapatma f(this);
            f.OnBeyannameID = ob().fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
            f.exec();
        });
    });
    connect(menuAnaRejim, &QAction::triggered, this,
            [this] { korumali([this] { AnaRejimKoduAtaClick(); }); });
    connect(menuImajPDF, &QAction::triggered, this,
            [this] { korumali([this] { TopluFaturaImajPDFGonderClick(); }); });
    connect(menuSiraNo, &QAction::triggered, BitBtn_OBK_KalemSiraNo, &QPushButton::click);
    connect(menuMDKontrol, &QAction::triggered, BitBtn_MDKontrol, &QPushButton::click);
    connect(menuRejim, &QAction::triggered, Button1, &QPushButton::click);
    connect(rejim, &QAction::triggered, Button1, &QPushButton::click);
    // A typed regime is for several lines at once: the command waits for a second selected line
    // (one line takes its regime on the line screen).
    const auto rejimDugmesi = [this, menuRejim] {
        const bool birdenFazla = cxGridOBDBTableView1->selectedRows().size() > 1;
        Button1->setEnabled(birdenFazla);
        menuRejim->setEnabled(birdenFazla);
    };
    rejimDugmesi();
    connect(cxGridOBDBTableView1, &ov::DataGrid::selectionChanged, this, rejimDugmesi);
    connect(&kalem(), &ov::Dataset::reset, this, rejimDugmesi);
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            [this, rejim] { rejim->setEnabled(cxGridOBDBTableView1->selectedRows().size() > 1); });
    connect(diibsiz, &QAction::triggered, Button2, &QPushButton::click);
    connect(kopyala, &QAction::triggered, BitBtn3, &QPushButton::click);
    connect(sil, &QAction::triggered, BitBtn_OBK_Sil, &QPushButton::click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {DBEdit_RejimKodu, DBEdit_GumrukKodu, DBEdit_AntrepoKodu, DBEdit_BankaKodu})
        connect(e, &QLineEdit::editingFinished, this,
                [this] { korumali([this] { adlariGoster(); }); });
    connect(DBLookupComboBox_Personel, &QComboBox::activated, this, [this](int i) {
        if (dolduruluyor_ || !ob().active())
            return;
        korumali([&] {
            if (ob().state() == ov::DatasetState::Browse)
                ob().edit();
            ob().fieldByName(QStringLiteral("SorumluPersonelID"))
                .setValue(DBLookupComboBox_Personel->itemData(i));
        });
    });
}

TfrmOnBeyanname::~TfrmOnBeyanname() = default;

ov::Dataset& TfrmOnBeyanname::ob() const {
    return *DM1->AQOV_OnBeyanname;
}

ov::Dataset& TfrmOnBeyanname::kalem() const {
    return *DM1->AQOV_OnBeyannameKalem;
}

QLineEdit* TfrmOnBeyanname::bagliKutu(const char* alan, int uzunluk) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(alan));
    e->setMaxLength(uzunluk);
    TurkceBuyukHarfGir(e);
    return e;
}

void TfrmOnBeyanname::alanYaz(const char* alan, const QString& deger) {
    if (dolduruluyor_ || !ob().active() || ob().isEmpty())
        return;
    if (ob().state() == ov::DatasetState::Browse)
        ob().edit();
    ov::Field& f = ob().fieldByName(QLatin1String(alan));
    if (deger.isEmpty() && f.dataType() != ov::FieldType::String)
        f.clear();
    else
        f.setAsString(deger);
}

void TfrmOnBeyanname::kutulariDoldur() {
    dolduruluyor_ = true;
    baglayici_->toWidgets();
    DBText_KayitZamani->setText(ob().fieldByName(QStringLiteral("KayitZamani")).asString());
    DBText_BeyanTuru->setText(ob().fieldByName(QStringLiteral("BeyanTuru")).asString());
    DBText_OnBeyannameNo->setText(ob().fieldByName(QStringLiteral("OnBeyannameNoStr")).asString());
    DBText_Firma->setText(ob().fieldByName(QStringLiteral("OnBeyannameFirmaStr")).asString());
    DBLookupComboBox_Personel->clear();
    ov::Dataset& k = *DM1->AQOV_Kullanici;
    for (int r = 0; r < k.recordCount(); ++r)
        DBLookupComboBox_Personel->addItem(
            k.textAt(r, k.fieldByName(QStringLiteral("ADISOYADI")).index()),
            k.valueAt(r, k.fieldByName(QStringLiteral("KULLANICIID")).index()));
    DBLookupComboBox_Personel->setCurrentIndex(DBLookupComboBox_Personel->findData(
        ob().fieldByName(QStringLiteral("SorumluPersonelID")).value()));
    dolduruluyor_ = false;
}

void TfrmOnBeyanname::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!acildi_) {
        acildi_ = true;
        korumali([this] { FormShow(); });
    }
    // Unattended: the send starts by itself once per opening, after the screen is up.
    if (OtomatikMesajGonder && !otomatikBasladi_) {
        otomatikBasladi_ = true;
        QTimer::singleShot(0, this, [this] { AdvGlowButton1Click(); });
    }
}

void TfrmOnBeyanname::FormShow() {
    if (const auto l = ov::GridLayout::read(duzenDosyasi(), QStringLiteral("cxGridOBDBTableView1")))
        cxGridOBDBTableView1->applyColumnLayout(*l);
    if (const auto l = ov::GridLayout::read(duzenDosyasi(), QStringLiteral("cxGridOBDBTableView2")))
        cxGridOBDBTableView1->setDetailLayout(*l);
    FormGorunumAyarla(this);
    PageControl1->setCurrentIndex(0);
    if (!ob().active() || ob().isEmpty())
        return;
    ob().edit();
    kutulariDoldur();
    adlariGoster();
    kalemleriAc();
    TesnarPaneli->Goster();
}

void TfrmOnBeyanname::kalemleriAc() {
    const int id = ob().fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
    kalem().disableControls();
    kalem().close();
    kalem().paramByName(QStringLiteral("OnBeyannameID")).setValue(id);
    kalem().open();
    kalem().enableControls();
    QVariantList kalemler;
    const int alan = kalem().fieldByName(QStringLiteral("FaturaKalemID")).index();
    for (int r = 0; r < kalem().recordCount(); ++r)
        kalemler << kalem().valueAt(r, alan);
    const TSqlKosul sorgu = OnBeyannameFaturaKalemleriSQL(kalemler);
    ov::Dataset& fk = *DM1->AQOV_obFaturaKalem;
    fk.close();
    fk.setSql(sorgu.sql);
    fk.setParams(sorgu.params);
    fk.open();
    sutunlariGoster(*cxGridOBDBTableView1, kKalemSutunlari);
    for (const char* gizli : kGizliKalemSutunlari) {
        const int c = cxGridOBDBTableView1->columnByName(QString::fromLatin1(gizli));
        if (c >= 0)
            cxGridOBDBTableView1->setColumnHidden(c, true);
    }
    const int m = cxGridOBDBTableView1->columnByName(QStringLiteral("FaturaKalemID"));
    int d = -1;
    const int fkAlan = fk.fieldByName(QStringLiteral("FaturaKalemID")).index();
    for (int c = 0; c < faturaKalemModel_->columnCount() && d < 0; ++c)
        if (faturaKalemModel_->fieldOfColumn(c) == fkAlan)
            d = c;
    if (m >= 0 && d >= 0)
        cxGridOBDBTableView1->setDetail(
            cxGridOBDBTableView1->keyedDetail(faturaKalemModel_, d, m),
            [](ov::DataGrid& alt) { sutunlariGoster(alt, kFaturaKalemSutunlari); });
    kalem().first();
}

void TfrmOnBeyanname::adlariGoster() {
    Label_RejimAdi->setText(KodAdiGetir(QStringLiteral("REJIMKODLARI"), DBEdit_RejimKodu->text()));
    Label_GumrukAdi->setText(KodAdiGetir(QStringLiteral("GUMRUKLER"), DBEdit_GumrukKodu->text()));
    Label_AntrepoAdi->setText(
        KodAdiGetir(QStringLiteral("ANTREPOLAR"), DBEdit_AntrepoKodu->text()));
    Label_BankaAdi->setText(KodAdiGetir(QStringLiteral("BANKALAR"), DBEdit_BankaKodu->text()));
}

void TfrmOnBeyanname::BitBtn1Click() {
    if (!ob().active() || ob().isEmpty())
        return;
    ob().post();
    ob().edit();
    ov::ui().message(QStringLiteral("Ön Beyanname bilgileri kaydedildi."));
}

void TfrmOnBeyanname::BitBtn_RejimKoduClick() {
    const QString tur = RejimBeyanTuru(DBEdit_RejimKodu->text(),
                                       ob().fieldByName(QStringLiteral("BeyanTuru")).asString());
    alanYaz("BeyanTuru", tur);
    DBText_BeyanTuru->setText(tur);
    adlariGoster();
}

void TfrmOnBeyanname::BitBtn_GumrukKoduClick() {
    adlariGoster();
}

void TfrmOnBeyanname::BitBtn_AntrepoClick() {
    adlariGoster();
}

void TfrmOnBeyanname::BitBtn_BankaKoduClick() {
    adlariGoster();
}

QString TfrmOnBeyanname::bankaSec(const QString& kod) {
    const int firma = ob().fieldByName(QStringLiteral("FirmaID")).asInteger();
    if (!FirmaBankaVar(firma))
        return AyarSecimYap(QStringLiteral("Banka Seçimi"), QStringLiteral("BANKALAR"),
                            QStringLiteral("KODU,ADI,SUBE"), QStringLiteral("KODU"), kod, false, 9);
    TfrmGetFirmaBankalar f(this);
    f.SecimEkrani = true;
    f.FirmaId = firma;
    f.SecilenBankaKodu = kod;
    f.exec();
    return f.SecilenBankaKodu.isEmpty() ? kod : f.SecilenBankaKodu;
}

bool TfrmOnBeyanname::tesnaraBagliysaReddet() {
    if (ob().fieldByName(QStringLiteral("TesnarDosyaID")).asInteger() == 0)
        return false;
    ov::ui().ask(
        QStringLiteral("Bu Ön Beyanname kalemi TESNAR dosyasına bağlı olduğu için Silinemez!"),
        ov::Ui::Buttons::OkCancel);
    return true;
}

QList<int> TfrmOnBeyanname::seciliKalemler() const {
    QList<int> idler;
    const int alan = kalem().fieldByName(QStringLiteral("OnBeyannameKalemID")).index();
    for (int r : cxGridOBDBTableView1->selectedRows())
        idler << kalem().valueAt(r, alan).toInt();
    return idler;
}

void TfrmOnBeyanname::BitBtn_OBK_SilClick() {
    FStatusKeeper->Store();
    if (!tesnaraBagliysaReddet() && !kalem().isEmpty() &&
        ov::ui().ask(QStringLiteral("Bu Ön Beyanname kalemi silinsin mi?"),
                     ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok) {
        const QList<int> idler = seciliKalemler();
        if (idler.isEmpty())
            ov::ui().ask(QStringLiteral("Herhangi bir Ön Beyanname kalemi seçilmemiş!"),
                         ov::Ui::Buttons::OkCancel);
        else
            OnBeyannameKalemleriSil(idler);
        kalemleriAc();
    }
    FStatusKeeper->Restore();
}

void TfrmOnBeyanname::BitBtn_Sil_IthallatNo_ILEClick() {
    FStatusKeeper->Store();
    if (!tesnaraBagliysaReddet()) {
        QList<QPair<int, QString>> satirlar;
        QList<int> secili;
        const int idAlan = kalem().fieldByName(QStringLiteral("OnBeyannameKalemID")).index();
        const int noAlan = kalem().fieldByName(QStringLiteral("IthalatNo_Str")).index();
        const QList<int> seciliSatirlar = cxGridOBDBTableView1->selectedRows();
        for (int v = 0; v < cxGridOBDBTableView1->rowCount(); ++v) {
            const int r = cxGridOBDBTableView1->modelRow(v);
            if (seciliSatirlar.contains(r))
                secili << v;
            satirlar.append({kalem().valueAt(r, idAlan).toInt(), kalem().textAt(r, noAlan)});
        }
        const TIsEmriKalemleri s = AyniIsEmirliKalemler(satirlar, secili);
        if (s.IsEmriNo.isEmpty()) {
            ov::ui().ask(QStringLiteral(" Herhangi bir iş emiri (Ithalat No)  seçilmemiştir!"),
                         ov::Ui::Buttons::OkCancel);
        } else if (!kalem().isEmpty() &&
                   ov::ui().ask(
                       s.IsEmriNo + QStringLiteral(" nolu iş emirlerine (Ithalat No) ait "
                                                   "BÜTÜN Ön Beyanname kalemleri Silinsin mi?"),
                       ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok) {
            OnBeyannameKalemleriSil(s.Kalemler);
            kalemleriAc();
        }
    }
    FStatusKeeper->Restore();
}

void TfrmOnBeyanname::BitBtn3Click() {
    if (!kalem().active() || kalem().isEmpty())
        return;
    const int secim =
        ov::ui().choose(QStringLiteral("Kalem Kopyalama Ayarları"),
                        QStringLiteral("Kalem Kopyala\rKalem açmaları ne şekilde kopyalansın?"),
                        {QStringLiteral("Açmaları ile birlikte kopyalansın"),
                         QStringLiteral("Açmaları hariç kopyalansın")},
                        0);
    if (secim < 0)
        return;
    const int yeni = OnBeyannameKalemKopyala(
        kalem().fieldByName(QStringLiteral("OnBeyannameKalemID")).asInteger(), secim == 0);
    kalemleriAc();
    kalem().locate(QStringLiteral("OnBeyannameKalemID"), yeni);
}

void TfrmOnBeyanname::komutSonucunuGoster(const TKalemKomutSonucu& s, bool herDurumdaAc) {
    if (!s.Mesaj.isEmpty())
        ov::ui().message(s.Mesaj);
    if (!s.Yazildi && !herDurumdaAc)
        return;
    FStatusKeeper->Store();
    kalemleriAc();
    FStatusKeeper->Restore();
}

void TfrmOnBeyanname::BitBtn_OBK_GuncellemeClick() {
    if (!kalem().active() || kalem().isEmpty())
        return;
    // The form edits and posts the grid's own current row.
    TfrmOnBeyannameKalem f(this);
    f.exec();
}

void TfrmOnBeyanname::BitBtn_OBK_KalemSiraNoClick() {
    komutSonucunuGoster(
        KalemSiraNoBelirle(OnBeyannameBasligiGetir(ob()), CB_BirlestirmeYapma->isChecked()), true);
}

void TfrmOnBeyanname::AnaRejimKoduAtaClick() {
    komutSonucunuGoster(AnaRejimKodunuKalemlereAta(OnBeyannameBasligiGetir(ob())));
}

void TfrmOnBeyanname::Button1Click() {
    const QList<int> idler = kalem().active() ? seciliKalemler() : QList<int>();
    komutSonucunuGoster(SecilenKalemlereRejimYaz(idler, RejimGirisiIste()));
}

void TfrmOnBeyanname::Button2Click() {
    komutSonucunuGoster(
        DIIBSatirKodsuzKalemlereRejimYaz(OnBeyannameBasligiGetir(ob()), RejimGirisiIste()));
}

void TfrmOnBeyanname::BitBtn4Click() {
    komutSonucunuGoster(DIIBBelirle(OnBeyannameBasligiGetir(ob())));
}

void TfrmOnBeyanname::BitBtn_MDKontrolClick() {
    komutSonucunuGoster(MDKontrol(OnBeyannameBasligiGetir(ob())));
    cxGridOBDBTableView1->collapseAll();
}

namespace {

struct BeklemeImleci {
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
    BeklemeImleci(const BeklemeImleci&) = delete;
    BeklemeImleci& operator=(const BeklemeImleci&) = delete;
};

// The pre-declaration's invoices by their image flag; an invoice whose flag is empty is in
// neither list.
QList<int> onBeyannameFaturalari(int OnBeyannameID, bool gonderilmis) {
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT F.FaturaID FROM OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
            "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = "
            "OBK.FaturaKalemID LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = "
            "FK.FaturaID WHERE OBK.OnBeyannameID = ?") +
        (gonderilmis ? QStringLiteral(" AND F.FaturaImageGonderildi = 1")
                     : QStringLiteral(" AND F.FaturaImageGonderildi <> 1"));
    QList<int> out;
    std::unique_ptr<ov::Cursor> c = DM1->TesnarDB->cursor(sql, {OnBeyannameID});
    while (c->next())
        out << static_cast<int>(c->toInt64(0));
    return out;
}

}  // namespace

void TfrmOnBeyanname::TopluFaturaImajPDFGonderClick() {
    if (!ob().active() || ob().isEmpty())
        return;
    const int id = ob().fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
    const int onceki = static_cast<int>(onBeyannameFaturalari(id, true).size());
    const QList<int> gonderilecekler = onBeyannameFaturalari(id, false);
    if (gonderilecekler.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Yeni imaj PDF gönderilecek fatura yok! Daha önceden "
                                        "imaj pdf gönderilen fatura sayısı: ") +
                         QString::number(onceki));
        return;
    }
    if (ov::ui().ask(QStringLiteral("ONAY: Toplu fatura imaj pdf gönderimini onaylıyor musunuz?") +
                         QLatin1Char('\r') + QStringLiteral("Önceden gönderilen fatura sayısı: ") +
                         QString::number(onceki) + QLatin1Char('\r') +
                         QStringLiteral("Yeni gönderilecek fatura sayısı: ") +
                         QString::number(gonderilecekler.size()),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    ov::Dataset& f = *DM1->AQOV_Fatura;
    const QString eskiSql = f.sql();
    const auto geriAl = [&] {
        f.close();
        f.setSql(eskiSql);
    };
    int gonderilen = 0;
    QStringList hatalar;
    try {
        for (int FaturaID : gonderilecekler) {
            const BeklemeImleci bekle;
            f.close();
            f.setSql(
                QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = :FaturaID"));
            f.paramByName(QStringLiteral("FaturaID")).setValue(FaturaID);
            f.open();
            const QString no = f.fieldByName(QStringLiteral("FaturaNo")).asString();
            bool gitti = false;
            {
                TfrmFatura form(this);
                form.YeniKayit = false;
                form.OtomatikMesajGonder = true;
                form.MesajTipi = QStringLiteral("FATURAPDF");
                form.exec();
                gitti = form.MesajGitti;
            }
            f.close();
            if (gitti)
                ++gonderilen;
            else
                hatalar << no + QStringLiteral(
                                    " nolu faturaya ait \"Fatura İmaj PDF\" paketi "
                                    "gönderilemedi.");
        }
    } catch (...) {
        geriAl();
        throw;
    }
    geriAl();
    if (!hatalar.isEmpty())
        ov::ui().message(hatalar.join(QLatin1Char('\r')));
    ov::ui().message(QStringLiteral("İşlem tamamlandı. Toplam ") + QString::number(gonderilen) +
                     QStringLiteral(" adet faturaya ait \"Fatura İmaj PDF\" paketi gönderildi."));
}

void TfrmOnBeyanname::AdvGlowButton1Click() {
    const bool otomatik = OtomatikMesajGonder;
    {
        TfrmMessagesOnBeyanname f(this);
        if (otomatik) {
            f.OtomatikMesajGonder = true;
            f.TestDosyasiKaydet = TestDosyasiKaydet;
            f.TekrarGonder = TekrarGonder;
            f.ChkFZVsizlerideGonder->setChecked(FZVsizlerideGonder);
            f.ChkAcmalarKontrolEdilmesin->setChecked(AcmalarKontrolEdilmesin);
            f.MesajTescil = MesajTescil;
            f.MesajKapanis = MesajKapanis;
            f.MesajBeyanname = MesajBeyanname;
            f.MesajHizmetFaturasi = MesajHizmetFaturasi;
            f.MesajImajPDF = MesajImajPDF;
        }
        QString hata;
        try {
            f.exec();
        } catch (const ov::DbError& e) {
            hata = hataMetni(e);
        } catch (const std::exception& e) {
            hata = hataMetni(QString::fromUtf8(e.what()));
        }
        if (otomatik) {
            MesajGitti = f.MesajGitti;
            GitmemeNedeni = f.GitmemeNedeni;
            // Unattended nobody reads a message box: the error goes back with the results.
            if (!hata.isEmpty())
                satirEkle(GitmemeNedeni, hata);
        } else if (!hata.isEmpty()) {
            hataGoster(hata);
        }
    }
    // The screen closes a moment later, so that the opener reads the results.
    if (otomatik)
        ov::clock().singleShot(100, this, [this] { reject(); });
}

void TfrmOnBeyanname::done(int r) {
    kapanis();
    QDialog::done(r);
}

void TfrmOnBeyanname::kapanis() {
    if (kapandi_)
        return;
    kapandi_ = true;
    cxGridOBDBTableView1->storeLayout(duzenDosyasi(), QStringLiteral("cxGridOBDBTableView1"));
    cxGridOBDBTableView1->detailLayout().write(duzenDosyasi(),
                                               QStringLiteral("cxGridOBDBTableView2"));
    korumali([this] {
        kalem().close();
        if (!ob().active())
            return;
        if (!ob().modified())
            return;
        // Unattended nobody can answer: what is still pending is kept without asking, and a
        // failure to keep it goes back with the results instead of stopping the run.
        if (OtomatikMesajGonder) {
            try {
                ob().post();
            } catch (const ov::DbError& e) {
                satirEkle(GitmemeNedeni, hataMetni(e));
            }
            return;
        }
        if (ov::ui().ask(
                QStringLiteral("UYARI: Ön Beyanname üzerinde güncelleme yapılmış fakat "
                               "kaydedilmemiş veriler var! Değişiklikler kayıt edilsin mi?"),
                ov::Ui::Buttons::YesNo) == ov::Ui::Answer::Yes)
            ob().post();
    });
    if (ob().active() && ob().state() != ov::DatasetState::Browse)
        ob().cancel();
}
