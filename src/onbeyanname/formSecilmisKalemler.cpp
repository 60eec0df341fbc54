#include "onbeyanname/formSecilmisKalemler.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/AlanEtiketleri.h"
#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/TDM1.h"
#include "onbeyanname/OnBeyannameOlustur.h"
#include "onbeyanname/formSKFaturaBilgilendirme.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"
#include "platform/ui/cxStatusKeeper.h"

namespace {

// The list's columns with their captions, in the grid's order.
const QList<QPair<const char*, const char*>> kSutunlar = {
    {"FaturaNo", "Fatura No"},
    {"Sira", "Pozisyon No"},
    {"ParcaKodu", "Malzeme No"},
    {"ParcaTanimi", "Malzeme Tanımı"},
    {"GTIP", "G.T.I.P. Numarası"},
    {"KayitZamani", "Kayıt Zamanı"},
    {"IthalatNo", "İthalat No"},
    {"FaturaTarihi", "Fatura Tarihi"},
    {"LadaListNo", "Lade List No"},
    {"CmrBelgeNo", "Cmr Belge No"},
    {"FaturaTutari", "Fatura Tutarı"},
    {"FaturaDovizi", "Fatura Birimi"},
    {"FaturaTutariFOB", "FOB Fatura Tutarı"},
    {"Tutari", "Tutarı"},
    {"TutarCIF", "CIF Tutarı"},
    {"MiktarBirimi", "Birimi"},
    {"BirimFiyati", "Birim Fiyatı"},
    {"BrutKG", "Brüt Ağırlık"},
    {"NetKG", "Net Ağırlık"},
    {"MalzemeSeriNo", "Malzeme Seri No"},
    {"IstatistikiMiktar", "İstatistiki Miktar"},
    {"IstatistikiMiktarBirimi", "İstatistiki Miktar Birimi"},
    {"MiktarZEV", "Miktar ZEV"},
    {"MiktarBirimiZEV", "Miktar Birimi ZEV"},
    {"MenseiUlke", "Menşe"},
    {"TarifeMenseiUlke", "Tarife Menşe"},
    {"IrsaliyeNo", "İrsaliye No"},
    {"Miktar", "Miktar"},
    // Columns without a caption of their own show their column's label.
    {"DIIBSatirKodu", nullptr},
    {"RejimKodu", nullptr},
    {"IthalatNo2", nullptr},
    {"IskontoTutar", nullptr},
    {"TedarikDisiYanMasraf", nullptr},
};

}  // namespace

TfrmSecilmisKalemler::TfrmSecilmisKalemler(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSecilmisKalemler"));
    setWindowTitle(QStringLiteral("Ön Beyanname için Seçilmiş Fatura Kalemleri"));
    AQOV_SecilmisFatura = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    AQOV_SecilmisFatura->addCalcField(
        QStringLiteral("onBeyannameVar"), ov::FieldType::Boolean, 0, [this](ov::Dataset& d) {
            return QVariant(kullanilanlar_.contains(
                d.fieldByName(QStringLiteral("FaturaKalemID")).asInteger()));
        });
    AlanEtiketleriniBagla(*AQOV_SecilmisFatura);  // the remaining columns under their labels

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Rejim Kodu"), this));
    Edit_Rejim = new QLineEdit(this);
    Edit_Rejim->setObjectName(QStringLiteral("Edit_Rejim"));
    Edit_Rejim->setMaxLength(4);
    Edit_Rejim->setFixedWidth(Edit_Rejim->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) +
                              12);
    TurkceBuyukHarfGir(Edit_Rejim);
    BitBtn_Rejim = new QPushButton(QStringLiteral(">"), this);
    BitBtn_Rejim->setObjectName(QStringLiteral("BitBtn_Rejim"));
    BitBtn_Rejim->setAutoDefault(false);
    BitBtn_Rejim->setFixedWidth(28);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFixedHeight(44);
    RadioGroup_OB_BeyanTur =
        new TRadioGroup(QStringLiteral("Beyan Türü"),
                        {QStringLiteral("ANTREPO (AN)"), QStringLiteral("İTHALAT (IM)"),
                         QStringLiteral("IHRACAT (EX)"), QStringLiteral("TRIM (TR)")},
                        this, true);
    RadioGroup_OB_BeyanTur->setItemIndex(0);
    RadioGroup_OB_BeyanTur->setEnabled(false);
    ust->addWidget(Edit_Rejim);
    ust->addWidget(BitBtn_Rejim);
    ust->addWidget(Memo1, 1);
    ust->addWidget(RadioGroup_OB_BeyanTur);

    model_ = new ov::DatasetModel(AQOV_SecilmisFatura.get(), this);
    cxGrid1DBTableView1 = new ov::DataGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setModel(model_);
    cxGrid1DBTableView1->setSortingEnabled(true);
    cxGrid1DBTableView1->setRowColors([this](int row, bool selected, ov::RowStyle& s) {
        GridSatirRenklendir(row + 1, selected || row == cxGrid1DBTableView1->currentRow(), s);
        if (!onBeyannameKontrol || !AQOV_SecilmisFatura->active())
            return;
        const int alan = AQOV_SecilmisFatura->fieldByName(QStringLiteral("FaturaKalemID")).index();
        if (kullanilanlar_.contains(AQOV_SecilmisFatura->valueAt(row, alan).toInt())) {
            s.foreground = Qt::red;
            s.italic = true;
        }
    });
    FFStatusKeeper = TamDurumSaklayici(this, cxGrid1DBTableView1);

    PopupMenu1 = new QMenu(this);
    FaturaKalemBilgilendirme1 =
        PopupMenu1->addAction(QStringLiteral("Fatura Kalem Bilgilendirme..."));
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(cxGrid1DBTableView1->mapToGlobal(p)); });

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(12);
    BitBtnKontrol = new QPushButton(QStringLiteral("Kontrol"), this);
    BitBtnKontrol->setObjectName(QStringLiteral("BitBtnKontrol"));
    BitBtnOlustur = new QPushButton(QStringLiteral("Ön Beyanname Oluştur"), this);
    BitBtnOlustur->setObjectName(QStringLiteral("BitBtnOlustur"));
    BitBtnOlustur->setDefault(true);
    BitBtnOlustur->setEnabled(false);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setObjectName(QStringLiteral("BitBtnKapat"));
    for (QPushButton* b : {BitBtnKontrol, BitBtnKapat})
        b->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(ProgressBar1, 1);
    alt->addWidget(BitBtnKontrol);
    alt->addWidget(BitBtnOlustur);
    alt->addWidget(BitBtnKapat);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(cxGrid1DBTableView1, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1180), FormYukseklikSiniri(640));

    connect(Edit_Rejim, &QLineEdit::editingFinished, this,
            [this] { korumali([this] { Edit_RejimExit(); }); });
    connect(BitBtn_Rejim, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtn_RejimClick(); }); });
    connect(BitBtnKontrol, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnKontrolClick(); }); });
    connect(BitBtnOlustur, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnOlusturClick(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, [this] {
        onBeyannameOlusturuldu = false;
        reject();
    });
    connect(cxGrid1DBTableView1, &ov::DataGrid::rowActivated, this,
            [this] { FaturaKalemBilgilendirmeClick(); });
    connect(FaturaKalemBilgilendirme1, &QAction::triggered, this,
            [this] { FaturaKalemBilgilendirmeClick(); });
}

TfrmSecilmisKalemler::~TfrmSecilmisKalemler() = default;

void TfrmSecilmisKalemler::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!acildi_) {
        acildi_ = true;
        korumali([this] { FormShow(); });
    }
}

void TfrmSecilmisKalemler::FormShow() {
    onBeyannameKontrol = false;
    FormGorunumAyarla(this);
    const TSqlKosul sql = SecilmisKalemlerSQL(DM1->master, DM1->detail);
    AQOV_SecilmisFatura->close();
    AQOV_SecilmisFatura->setSql(sql.sql);
    AQOV_SecilmisFatura->setParams(sql.params);
    AQOV_SecilmisFatura->open();
    QStringList alanlar;
    for (const auto& [alan, baslik] : kSutunlar)
        alanlar << QString::fromLatin1(alan);
    for (const QString& alan : AQOV_SecilmisFatura->fieldNames())
        if (!alanlar.contains(alan, Qt::CaseInsensitive) && alan != QLatin1String("onBeyannameVar"))
            alanlar << alan;
    cxGrid1DBTableView1->setItems(alanlar);
    for (const auto& [alan, baslik] : kSutunlar) {
        const int c = cxGrid1DBTableView1->columnByName(QString::fromLatin1(alan));
        if (c >= 0 && baslik)
            cxGrid1DBTableView1->setColumnCaption(c, QString::fromUtf8(baslik));
    }
    if (!AQOV_SecilmisFatura->isEmpty()) {
        // On the first column on screen, so that the list opens at its left edge.
        const QList<int> gorunen = cxGrid1DBTableView1->visibleColumns();
        if (!gorunen.isEmpty())
            cxGrid1DBTableView1->setFocusedColumn(gorunen.first());
        cxGrid1DBTableView1->setCurrentRow(0);
    }
}

QString TfrmSecilmisKalemler::beyanTuru() const {
    return kBeyanTurleri.value(RadioGroup_OB_BeyanTur->itemIndex(), QStringLiteral("AN"));
}

void TfrmSecilmisKalemler::Edit_RejimExit() {
    Memo1->clear();
    const QString kod = Edit_Rejim->text();
    Memo1->setPlainText(kod.isEmpty() ? QString()
                                      : KodAdiGetir(QStringLiteral("REJIMKODLARI"), kod));
    const int i = BeyanTuruIndeksi(RejimBeyanTuru(kod, QString()));
    if (i >= 0)
        RadioGroup_OB_BeyanTur->setItemIndex(i);
    kullanilanlariOku();
}

void TfrmSecilmisKalemler::BitBtn_RejimClick() {
    Edit_Rejim->setText(AyarSecimYap(QStringLiteral("Rejim Kodu Seçimi"),
                                     QStringLiteral("REJIMKODLARI"), QStringLiteral("KODU,ADI"),
                                     QStringLiteral("KODU"), Edit_Rejim->text(), false, 10));
    Edit_RejimExit();
}

void TfrmSecilmisKalemler::kullanilanlariOku() {
    kullanilanlar_.clear();
    const QString kod = Edit_Rejim->text();
    if (!kod.isEmpty() && AQOV_SecilmisFatura->active()) {
        QList<int> idler;
        const int alan = AQOV_SecilmisFatura->fieldByName(QStringLiteral("FaturaKalemID")).index();
        for (int r = 0; r < AQOV_SecilmisFatura->recordCount(); ++r)
            idler << AQOV_SecilmisFatura->valueAt(r, alan).toInt();
        kullanilanlar_ = OnBeyannamesiOlanKalemler(RejimBeyanTuru(kod, beyanTuru()), idler);
    }
    // The calculated mark is read again with the rows.
    if (AQOV_SecilmisFatura->active())
        AQOV_SecilmisFatura->requery();
    cxGrid1DBTableView1->view()->viewport()->update();
}

bool TfrmSecilmisKalemler::rejimGecerli() {
    const QString kod = Edit_Rejim->text();
    return !kod.isEmpty() && !KodAdiGetir(QStringLiteral("REJIMKODLARI"), kod).isEmpty();
}

void TfrmSecilmisKalemler::BitBtnKontrolClick() {
    onBeyannameKontrol = false;
    BitBtnOlustur->setEnabled(false);
    if (!rejimGecerli()) {
        Edit_Rejim->setFocus();
        ov::ui().message(QStringLiteral("LÜTFEN: Geçerli bir rejim kodu giriniz..."));
        return;
    }
    QList<TSecilmisKalem> kalemler;
    ov::Dataset& q = *AQOV_SecilmisFatura;
    ProgressBar1->setMaximum(std::max(1, q.recordCount()));
    for (q.first(); !q.eof(); q.next()) {
        kalemler << SecilmisKalemOku(q);
        ProgressBar1->setValue(q.recNo());
    }
    const QString rapor = KalemKontrolRaporu(kalemler);
    if (!rapor.isEmpty()) {
        ov::ui().message(KalemKontrolMesaji(rapor));
    } else {
        onBeyannameKontrol = true;
        BitBtnOlustur->setEnabled(true);
    }
    kullanilanlariOku();
    q.first();
    ProgressBar1->setValue(0);
}

void TfrmSecilmisKalemler::BitBtnOlusturClick() {
    if (!rejimGecerli()) {
        Edit_Rejim->setFocus();
        return;
    }
    if (!BelgeKontroluYapilir(Edit_Rejim->text())) {
        OnBeyannameVeriKaydet();
        accept();
        return;
    }
    FFStatusKeeper->Store();
    const THataTipi_Array bekleyenler =
        BelgeOnayiBekleyenler(SecilmisKalemleriGetir(DM1->master, DM1->detail));
    if (bekleyenler.Sayisi > 0) {
        ov::ui().message(BelgeKontrolMesaji(bekleyenler));
        FFStatusKeeper->Restore();
        return;
    }
    OnBeyannameVeriKaydet();
    FFStatusKeeper->Restore();
    accept();
}

void TfrmSecilmisKalemler::OnBeyannameVeriKaydet() {
    onBeyannameOlusturuldu = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        SabitleriYukle(*DM1->TesnarDB, *DM1);
        // The type follows the code written, even when the box was not left since typing it.
        const int tur = BeyanTuruIndeksi(RejimBeyanTuru(Edit_Rejim->text(), beyanTuru()));
        if (tur >= 0)
            RadioGroup_OB_BeyanTur->setItemIndex(tur);
        TOnBeyannameTaslagi t;
        t.RejimKodu = Edit_Rejim->text();
        t.BeyanTuru = beyanTuru();
        t.SorumluPersonelID = DM1->KullaniciId;
        t.imGumrukKodu = DM1->SBT_imGumrukKodu;
        t.exGumrukKodu = DM1->SBT_exGumrukKodu;
        t.BankaKodu = DM1->SBT_BankaKodu;
        t.KayitZamani = ov::TDateTime::fromDateTime(ov::clock().now());
        const QList<TSecilmisKalem> kalemler = SecilmisKalemleriGetir(DM1->master, DM1->detail);
        ProgressBar1->setMaximum(std::max(1, static_cast<int>(kalemler.size())));
        const int id =
            ::OnBeyannameVeriKaydet(t, kalemler, [this](int i) { ProgressBar1->setValue(i); });
        DM1->KayitIDMaster = id;
        DM1->KayitIDDetail = RadioGroup_OB_BeyanTur->itemIndex();
        onBeyannameOlusturuldu = true;
        QApplication::restoreOverrideCursor();
    } catch (const TKullanilmisKalemHatasi& e) {
        QApplication::restoreOverrideCursor();
        ov::ui().message(e.text());
    } catch (const ov::DbError& e) {
        QApplication::restoreOverrideCursor();
        ov::ui().message(hataMetni(e) +
                         QStringLiteral("\rÖn beyanname oluşturulken hatalar var!\r"
                                        "Ön beyanname ve kalemlerinden hiçbiri kaydedilmedi."));
    }
    ProgressBar1->setValue(0);
    DM1->AQOV_OnBeyannameKalem->close();
}

void TfrmSecilmisKalemler::FaturaKalemBilgilendirmeClick() {
    if (!AQOV_SecilmisFatura->active() || AQOV_SecilmisFatura->isEmpty())
        return;
    TfrmSKFaturaBilgilendirme f(this);
    f.SecilenFaturaKalemID =
        AQOV_SecilmisFatura->fieldByName(QStringLiteral("FaturaKalemID")).asInteger();
    korumali([&] { f.exec(); });
}
