#include "app/forms/formMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/forms/BulkInvoiceCommands.h"
#include "app/forms/ExportTab.h"
#include "app/forms/GridColors.h"
#include "app/forms/MainCommands.h"
#include "app/forms/SearchSql.h"
#include "core/ConnectionSettings.h"
#include "core/Settings.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "core/formAbout.h"
#include "platform/db/AdHocQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/text/RegionalSettings.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WorkFolder.h"

#include "core/InvoiceApproval.h"
#include "core/Lookups.h"
#include "core/formFirmaBankaListe.h"
#include "core/formGetMyCompanies.h"
#include "core/formKullaniciFirmaListe.h"
#include "core/formSabitler.h"
#include "core/formSecim.h"

// ---- a radio group as the forms know it ------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent,
                         bool yatay)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    QBoxLayout* l = yatay ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                          : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(1);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        l->addWidget(b);
    }
    setItemIndex(0);
}

int TRadioGroup::itemIndex() const {
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int i) {
    if (auto* b = group_->button(i))
        b->setChecked(true);
}

// ---- files and small rules ---------------------------------------------------------------------

QString IzgaraDuzenDosyasi(const QString& CalisanProgram, const QString& Derleme) {
    return ov::workFile(QFileInfo(CalisanProgram).completeBaseName() + Derleme +
                        QStringLiteral(".ini"));
}

void EskiIzgaraDuzenleriniSil(const QString& CalisanProgram, const QString& OncekiDerleme,
                              const QString& KorunanDosya) {
    const QString onceki = IzgaraDuzenDosyasi(CalisanProgram, OncekiDerleme);
    const QString yalin = IzgaraDuzenDosyasi(CalisanProgram, QString());
    for (const QString& f : {onceki, yalin}) {
        if (!KorunanDosya.isEmpty() &&
            QFileInfo(f).absoluteFilePath() == QFileInfo(KorunanDosya).absoluteFilePath())
            continue;
        if (QFile::exists(f))
            QFile::remove(f);
    }
}

int GetFirmaID(const QString& Entry) {
    const int p = Entry.indexOf(QStringLiteral("- ["));
    if (p < 0)
        return 0;
    const int bas = p + 3;
    const QString id = Entry.mid(bas, Entry.size() - 1 - bas);
    bool ok = false;
    const int v = id.toInt(&ok);
    return ok ? v : 0;
}

namespace {

const QString kProgramAdi = QStringLiteral("Tesnar Oravik");

// The vehicle-arrival dialog: a date under its instruction; "Tamam" gives the value.
std::optional<QDateTime> aracGelisZamaniDialog(QWidget* parent, const QDateTime& baslangic) {
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Araç Geliş Zamanı"));
    auto* l = new QVBoxLayout(&d);
    auto* talimat = new QLabel(QStringLiteral("Lütfen Araç Geliş zamanınızı giriniz"), &d);
    QFont kalin = talimat->font();
    kalin.setBold(true);
    talimat->setFont(kalin);
    l->addWidget(talimat);
    l->addWidget(new QLabel(QStringLiteral("Tarih"), &d));
    auto* tarih = new QDateTimeEdit(baslangic, &d);
    tarih->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tarih->setCalendarPopup(true);
    l->addWidget(tarih);
    auto* dipnot = new QLabel(
        QStringLiteral(
            "Girilen tarih, listede seçili faturaların araç geliş zamanı olarak yazılır."),
        &d);
    dipnot->setWordWrap(true);
    dipnot->setStyleSheet(QStringLiteral("color: palette(dark);"));
    l->addWidget(dipnot);
    auto* dugmeler = new QDialogButtonBox(&d);
    dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    dugmeler->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(dugmeler);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return tarih->dateTime();
}

QString hataMetni(const ov::DbError& e) {
    const QString t = e.text();
    return t.startsWith(QLatin1String("HATA")) ? t : QStringLiteral("HATA: ") + t;
}

// A database error of an event is shown; it must not reach the event loop.
template <typename F>
void korumali(F&& f) {
    try {
        f();
    } catch (const ov::DbError& e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ov::ui().message(hataMetni(e));
    }
}

// Writes one field of the dataset's current row and posts it; the error text, empty when it
// was written. A failed post leaves the row as it was.
QString alanYaz(ov::Dataset& ds, const QString& alan, const std::function<void(ov::Field&)>& yaz) {
    try {
        ds.edit();
        yaz(ds.fieldByName(alan));
        ds.post();
        return {};
    } catch (const ov::DbError& e) {
        ds.cancel();
        return hataMetni(e);
    }
}

// The fields each list shows, in item order, with the captions that differ from the name.
// Calculated fields the data module does not offer yet are skipped by the grid.
const QStringList kFaturaAlanlari =
    QStringLiteral(
        "FaturaID,TesellumOnayi_Str,KapatildiStr,OnaylandiStr,FaturaGUID,FirmaIDStr,KayitZamani,"
        "IthalatNo,LadaListNo,CmrBelgeNo,FaturaNo,FaturaTarihi,FaturaTipi,BeyanTuru_Str,SaticiStr,"
        "SaticiVergiNoStr,AliciStr,AliciVergiNoStr,TasiyiciStr,TasiyiciVergiNoStr,FaturaTutari,"
        "FaturaDovizi,IskontoTutar,BrutKG,NetKG,KapAdet,Konsimento,AraKonsimento,Bedelsiz,"
        "TeslimSekli,TeslimYeri,ProformaFaturaNo,TedarikDisiYanMasraf,NakilAracTuru,"
        "TercihEdilenAntrepo,TicaretYapilanUlke,TPSOnayKodu,TPSOnayTarihi,ToplamIthalatBedeli,"
        "ATRNo,"
        "ATRTarihi,ATROrjinalKopya,BankaYazisiNo,BTBFormNo,BTBFormTarihi,OdemeSekli,OdemeTarihi,"
        "BankaKodu,AracGelisZamani,UzatmaGunSayisi,UzatmaGunNedeni,Notlar,Onaylandi,Kapatildi,"
        "IhrBeyanTipi,IhrBeyanTarihi,IhrBeyanNo,KKDFTutari,Gonderildi_Str,FZVGonderildi_Str,"
        "FaturaPDFBelirlendi_Str,FaturaImageGonderildi_Str,FaturaOlusturanID,FaturaOlusturmaZamani,"
        "FaturaGuncelleyenID,FaturaGuncellemeZamani,FaturaKopyalayanID,FaturaKopyalamaZamani")
        .split(QLatin1Char(','));
const QStringList kOnBeyannameAlanlari =
    QStringLiteral(
        "OnBeyannameID,BeyanTuru,FirmaID,OnBeyannameFirmaStr,OnBeyannameYili,OnBeyannameNoStr,"
        "TesnarDosyaIDStr,TesnarFaturaIDStr,TesnarDekontIDStr,TescilTarihiStr,"
        "TescilNoStr,RejimKodu,SorumluPersonelIDStr,KayitZamani,TescilGitti_Str,BeyannameGitti_Str,"
        "HizmetFaturasiGitti_Str,KapanisGitti_Str,BeyannamePDFBelirlendi_Str,BeyannameImageGitti_"
        "Str")
        .split(QLatin1Char(','));
const QStringList kDosyaAlanlari =
    QStringLiteral(
        "C_DOSYANOSTR,TESCILNO,TESCILTARIHI,REJIMKODU,BEYANTURU,TESLIMSEKLI,"
        "C_GONDERICIADI,C_ALICIADI,KALEMSAYISI,C_DATAEXPORTEDSTR")
        .split(QLatin1Char(','));
using Basliklar = QList<QPair<const char*, const char*>>;
const Basliklar kFaturaBasliklari = {{"TesellumOnayi_Str", "Tesell.Onay"},
                                     {"BeyanTuru_Str", "Beyan Türleri"},
                                     {"Gonderildi_Str", "FD Gitti"}};
const Basliklar kOnBeyannameBasliklari = {{"BeyanTuru", "Türü"},
                                          {"OnBeyannameYili", "Yılı"},
                                          {"OnBeyannameNoStr", "Numarası"},
                                          {"TescilNoStr", "Tescil Numarası"},
                                          {"RejimKodu", "Rejim Kodu"},
                                          {"KayitZamani", "Kayıt Zamanı"},
                                          {"TescilGitti_Str", "Tescil"},
                                          {"BeyannameGitti_Str", "Beyan"},
                                          {"HizmetFaturasiGitti_Str", "HizFat"},
                                          {"KapanisGitti_Str", "Kapanış"},
                                          {"BeyannameImageGitti_Str", "Bey.İmaj"}};
const Basliklar kDosyaBasliklari = {{"C_DOSYANOSTR", "Tesnar Dosya No"},
                                    {"TESCILNO", "Tescil No"},
                                    {"TESCILTARIHI", "Tescil Tarihi"},
                                    {"REJIMKODU", "Rejim Kodu"},
                                    {"BEYANTURU", "Beyan"},
                                    {"TESLIMSEKLI", "Teslim Şekli"},
                                    {"C_GONDERICIADI", "Gönderici Firma"},
                                    {"C_ALICIADI", "Alıcı Firma"},
                                    {"KALEMSAYISI", "Kalem Sayısı"},
                                    {"C_DATAEXPORTEDSTR", "Veri Gönderildi"}};

void alanlariGoster(ov::DataGrid* g, const QStringList& alanlar, const Basliklar& basliklar) {
    g->setItems(alanlar);
    for (const auto& [alan, baslik] : basliklar) {
        const int c = g->columnByName(QString::fromLatin1(alan));
        if (c >= 0)
            g->setColumnCaption(c, QString::fromUtf8(baslik));
    }
}

// A box with a start and an end date picker under their labels.
QGroupBox* tarihKutusu(const QString& baslik, const QString& bas, const QString& bit,
                       QDateEdit*& d1, QDateEdit*& d2, QWidget* parent, QGridLayout*& l) {
    auto* kutu = new QGroupBox(baslik, parent);
    l = new QGridLayout(kutu);
    l->setContentsMargins(6, 2, 6, 2);
    d1 = new QDateEdit(kutu);
    d2 = new QDateEdit(kutu);
    for (QDateEdit* d : {d1, d2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    l->addWidget(new QLabel(bas, kutu), 0, 0);
    l->addWidget(d1, 0, 1);
    l->addWidget(new QLabel(bit, kutu), 1, 0);
    l->addWidget(d2, 1, 1);
    return kutu;
}

ov::DataGrid* yeniIzgara(QWidget* parent, const QString& ad, ov::DatasetModel* model) {
    auto* g = new ov::DataGrid(parent);
    g->setObjectName(ad);
    g->setModel(model);
    g->setMultiSelection(true);
    g->setSortingEnabled(true);
    return g;
}

QPlainTextEdit* yeniMemo(QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setTabChangesFocus(true);
    m->setFixedHeight(m->fontMetrics().height() * 3 + 12);
    m->setMinimumWidth(110);
    return m;
}

QWidget* etiketli(const QString& etiket, QWidget* w, QWidget* parent) {
    auto* kutu = new QWidget(parent);
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    auto* lab = new QLabel(etiket, kutu);
    lab->setStyleSheet(QStringLiteral("color: palette(dark); font-size: 8pt;"));
    l->addWidget(lab);
    l->addWidget(w);
    l->addStretch(1);
    return kutu;
}

}  // namespace

// ---- construction ------------------------------------------------------------------------------

TfrmMain::TfrmMain(TDM1& dm, QWidget* parent) : QMainWindow(parent), DM(dm) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kProgramAdi);
    if (!DM.AQOV_Fatura && DM.TesnarDB)
        DM.VerileriOlustur(*DM.TesnarDB, &DM.BeyanTurleriGoster);
    AQOV_Fatura = fatura_ = DM.AQOV_Fatura.get();
    AQOV_FaturaKalem_Grid = faturaKalem_ = DM.AQOV_FaturaKalem_Grid.get();
    AQOV_OnBeyanname = onBeyanname_ = DM.AQOV_OnBeyanname.get();
    AQOV_OnBeyannameKalem_Grid = onBeyannameKalem_ = DM.AQOV_OnBeyannameKalem_Grid.get();
    AQDosyalar = dosyalar_ = DM.AQDosyalar.get();

    olusturAracCubugu();

    auto* merkez = new QWidget(this);
    auto* yatay = new QHBoxLayout(merkez);
    yatay->setContentsMargins(4, 4, 4, 0);
    auto* AdvPanel1 = new QWidget(merkez);
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    auto* panelL = new QVBoxLayout(AdvPanel1);
    panelL->setContentsMargins(0, 0, 0, 0);
    ListView1 = new QListWidget(AdvPanel1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setFlow(QListView::TopToBottom);
    ListView1->setMovement(QListView::Static);
    ListView1->setIconSize(QSize(32, 32));
    ListView1->setGridSize(QSize(104, 64));
    ListView1->setFixedWidth(112);
    const QStyle::StandardPixmap ikonlar[] = {
        QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_DriveNetIcon,
        QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogListView};
    const QStringList sekmeler = {QStringLiteral("Fatura"), QStringLiteral("Ön Beyanname"),
                                  QStringLiteral("Oravik Export"), QStringLiteral("Ayarlar"),
                                  QStringLiteral("Takvim")};
    for (int i = 0; i < sekmeler.size(); ++i)
        new QListWidgetItem(style()->standardIcon(ikonlar[i]), sekmeler[i], ListView1);
    panelL->addWidget(ListView1, 1);
    LabelDatabaseAdi = new QLabel(AdvPanel1);
    LabelDatabaseAdi->setObjectName(QStringLiteral("LabelDatabaseAdi"));
    LabelDatabaseAdi->setWordWrap(true);
    LabelDatabaseAdi->setAlignment(Qt::AlignCenter);
    panelL->addWidget(LabelDatabaseAdi);
    yatay->addWidget(AdvPanel1);

    PageControl1 = new QTabWidget(merkez);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheetFatura = olusturFaturaSekmesi();
    TabSheetOnBeyanname = olusturOnBeyannameSekmesi();
    TabSheetExport = olusturExportSekmesi();
    TabSheetAyarlar = olusturAyarlarSekmesi();
    TabSheetTakvim = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSheetTakvim);
        auto* takvim = new QCalendarWidget(TabSheetTakvim);
        takvim->setGridVisible(true);
        l->addWidget(takvim);
    }
    PageControl1->addTab(TabSheetFatura, sekmeler[0]);
    PageControl1->addTab(TabSheetOnBeyanname, sekmeler[1]);
    PageControl1->addTab(TabSheetExport, sekmeler[2]);
    PageControl1->addTab(TabSheetAyarlar, sekmeler[3]);
    PageControl1->addTab(TabSheetTakvim, sekmeler[4]);
    yatay->addWidget(PageControl1, 1);
    setCentralWidget(merkez);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (QLabel*& p : StatusPanel) {
        p = new QLabel(StatusBar1);
        StatusBar1->addWidget(p);
    }
    ProgressBar1 = new QProgressBar(StatusBar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    StatusBar1->addWidget(ProgressBar1, 1);
    setStatusBar(StatusBar1);

    olusturMenuler();
    baglaKomutlar();

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(ListView1, &QListWidget::currentItemChanged, this, [this] { ListView1Change(); });
    connect(CB_FaturaSahibiFirma, &QComboBox::activated, this,
            [this] { CB_FaturaSahibiFirmaChange(); });
    AracGelisZamaniSor = [this](const QDateTime& simdi) {
        return aracGelisZamaniDialog(this, simdi);
    };
    resize(1366, 800);
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

ov::Connection& TfrmMain::db() const {
    return *DM.TesnarDB;
}

QAction* TfrmMain::komut(const QString& handler) {
    QAction*& a = Komutlar[handler];
    if (!a) {
        a = new QAction(this);
        a->setObjectName(handler);
        connect(a, &QAction::triggered, this, [this, handler] { KomutCalistir(handler); });
    }
    return a;
}

void TfrmMain::olusturAracCubugu() {
    AdvToolBar1 = new QToolBar(this);
    AdvToolBar1->setObjectName(QStringLiteral("AdvToolBar1"));
    AdvToolBar1->setMovable(false);
    AdvToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    AdvToolBar1->setIconSize(QSize(24, 24));
    addToolBar(AdvToolBar1);
    const QHash<QString, QStyle::StandardPixmap> ikon = {
        {QStringLiteral("AdvGlowButton1Click"), QStyle::SP_ArrowDown},
        {QStringLiteral("AdvGlowButton3Click"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("AdvGlowButton2Click"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("AdvGlowButton5Click"), QStyle::SP_DirIcon},
        {QStringLiteral("AdvGlowButton6Click"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("AdvGlowButton10Click"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("AdvGlowButton4Click"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("BOOMlemler1Click"), QStyle::SP_ComputerIcon},
        {QStringLiteral("AdvGlowButton8Click"), QStyle::SP_FileIcon},
    };
    bool firmaEklendi = false;
    for (const TAnaKomut& c : AnaPencereKomutlari(TAnaKomut::Yer::AracCubugu)) {
        QAction* a = komut(c.handler);
        a->setText(c.baslik);
        a->setIcon(style()->standardIcon(ikon.value(c.handler, QStyle::SP_FileIcon)));
        AdvToolBar1->addAction(a);
        if (c.handler == QLatin1String("AdvGlowButton4Click") && !firmaEklendi) {
            auto* kutu = new QGroupBox(QStringLiteral("Fatura Sahibi Firma"), AdvToolBar1);
            auto* l = new QVBoxLayout(kutu);
            l->setContentsMargins(4, 0, 4, 2);
            CB_FaturaSahibiFirma = new QComboBox(kutu);
            CB_FaturaSahibiFirma->setObjectName(QStringLiteral("CB_FaturaSahibiFirma"));
            CB_FaturaSahibiFirma->setMinimumWidth(260);
            l->addWidget(CB_FaturaSahibiFirma);
            AdvToolBar1->addWidget(kutu);
            firmaEklendi = true;
        }
    }
}

void TfrmMain::olusturMenuler() {
    QMenuBar* MainMenu1 = menuBar();
    auto doldur = [this](QMenu* m, TAnaKomut::Yer yer) {
        for (const TAnaKomut& c : AnaPencereKomutlari(yer)) {
            QAction* a = komut(c.handler);
            if (a->text().isEmpty())
                a->setText(c.baslik);
            if (!c.kisayol.isEmpty())
                a->setShortcut(QKeySequence(c.kisayol));
            // One action per handler: a menu shows its own caption.
            QAction* g = m->addAction(c.baslik);
            g->setShortcut(a->shortcut());
            g->setObjectName(c.handler + QStringLiteral("_menu"));
            g->setEnabled(c.hazir);
            connect(g, &QAction::triggered, a, &QAction::trigger);
            connect(a, &QAction::changed, g, [a, g] { g->setEnabled(a->isEnabled()); });
        }
    };
    doldur(MainMenu1->addMenu(QStringLiteral("İşlemler")), TAnaKomut::Yer::Islemler);
    doldur(MainMenu1->addMenu(QStringLiteral("Veri Gönder")), TAnaKomut::Yer::VeriGonder);
    doldur(MainMenu1->addMenu(QStringLiteral("Tablolar")), TAnaKomut::Yer::Tablolar);
    MenuGorunum = MainMenu1->addMenu(QStringLiteral("Görünüm"));
    MenuGorunum->setObjectName(QStringLiteral("MenuGorunum"));
    doldur(MainMenu1->addMenu(QStringLiteral("Program")), TAnaKomut::Yer::Program);
    // The F12 shortcut belongs to the window, not only to the open menu.
    addAction(komut(QStringLiteral("Programdank1Click")));
    komut(QStringLiteral("Programdank1Click"))->setShortcut(QKeySequence(Qt::Key_F12));
}

void TfrmMain::baglaKomutlar() {
    for (const TAnaKomut& c : AnaPencereKomutlari())
        komut(c.handler)->setEnabled(c.hazir);
}

QWidget* TfrmMain::olusturFaturaSekmesi() {
    auto* tab = new QWidget;
    auto* ana = new QVBoxLayout(tab);
    ana->setContentsMargins(4, 4, 4, 4);

    auto* kriter = new QWidget(tab);
    auto* k = new QHBoxLayout(kriter);
    k->setContentsMargins(0, 0, 0, 0);

    QGridLayout* tl = nullptr;
    auto* tarihKutu =
        tarihKutusu(QStringLiteral("Tarih"), QStringLiteral("Başlangıç Tarihi"),
                    QStringLiteral("Bitiş Tarihi"), DateTimePicker1, DateTimePicker2, kriter, tl);
    CB_TarihDevrede =
        new QCheckBox(QStringLiteral("Krit.sorguda tarih aralığı devrede"), tarihKutu);
    tl->addWidget(CB_TarihDevrede, 2, 0, 1, 2);
    RadioGroupTarihFiltresi = new TRadioGroup(
        QStringLiteral("Tarih Filtresi"),
        {QStringLiteral("Kayıt Tarih"), QStringLiteral("Fatura Tarih")}, tarihKutu, true);
    tl->addWidget(RadioGroupTarihFiltresi, 3, 0, 1, 2);
    RadioGroup_Fat_ImEx = new TRadioGroup(
        QString(), {QStringLiteral("Import"), QStringLiteral("Export")}, tarihKutu, true);
    tl->addWidget(RadioGroup_Fat_ImEx, 4, 0, 1, 2);
    k->addWidget(tarihKutu);

    auto* metinKutu = new QGroupBox(QStringLiteral("Kriterler"), kriter);
    auto* ml = new QGridLayout(metinKutu);
    ml->setContentsMargins(6, 2, 6, 2);
    ml->setHorizontalSpacing(6);
    EditGUID = new QLineEdit(metinKutu);
    MemoFatura = yeniMemo(metinKutu);
    MemoPlaka = yeniMemo(metinKutu);
    MemoSaseNo = yeniMemo(metinKutu);
    MemoBTBFormNo = yeniMemo(metinKutu);
    MemoTPSOnayNo = yeniMemo(metinKutu);
    EditIrsaliyeNo = new QLineEdit(metinKutu);
    MemoIthalatNo = yeniMemo(metinKutu);
    MemoLadeListeNo = yeniMemo(metinKutu);
    Edit_FaturaDovizi = new QLineEdit(metinKutu);
    Edit_FaturaDoviziText = new QLineEdit(metinKutu);
    Edit_FaturaDoviziText->setReadOnly(true);
    Edit_FaturaDovizi->setMaximumWidth(60);
    ml->addWidget(etiketli(QStringLiteral("Fatura No"), MemoFatura, metinKutu), 0, 0, 2, 1);
    ml->addWidget(etiketli(QStringLiteral("Plaka (Konş.No)"), MemoPlaka, metinKutu), 0, 1, 2, 1);
    ml->addWidget(etiketli(QStringLiteral("Araç Şase No"), MemoSaseNo, metinKutu), 0, 2, 2, 1);
    ml->addWidget(etiketli(QStringLiteral("Ithalat No"), MemoIthalatNo, metinKutu), 0, 3, 2, 1);
    ml->addWidget(etiketli(QStringLiteral("BTB Form No"), MemoBTBFormNo, metinKutu), 0, 4, 2, 1);
    ml->addWidget(etiketli(QStringLiteral("TPS Onay Kodu"), MemoTPSOnayNo, metinKutu), 0, 5, 2, 1);
    ml->addWidget(etiketli(QStringLiteral("Lade Liste No"), MemoLadeListeNo, metinKutu), 0, 6, 2,
                  1);
    auto* sag = new QWidget(metinKutu);
    auto* sl = new QVBoxLayout(sag);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(2);
    sl->addWidget(etiketli(QStringLiteral("Fatura GUID"), EditGUID, sag));
    sl->addWidget(etiketli(QStringLiteral("İrsaliye No"), EditIrsaliyeNo, sag));
    auto* doviz = new QWidget(sag);
    auto* dl = new QHBoxLayout(doviz);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(2);
    auto* BitBtn6 = new QPushButton(QStringLiteral(">"), doviz);
    auto* BitBtn7 = new QPushButton(QStringLiteral("X"), doviz);
    BitBtn6->setFixedWidth(24);
    BitBtn7->setFixedWidth(24);
    dl->addWidget(Edit_FaturaDovizi);
    dl->addWidget(BitBtn6);
    dl->addWidget(BitBtn7);
    dl->addWidget(Edit_FaturaDoviziText, 1);
    sl->addWidget(etiketli(QStringLiteral("Fatura Dövizi"), doviz, sag));
    ml->addWidget(sag, 0, 7, 2, 1);
    k->addWidget(metinKutu, 1);
    connect(BitBtn6, &QPushButton::clicked, this, [this] {
        korumali([&] {
            Edit_FaturaDovizi->setText(SecimYap(QStringLiteral("Filitrelenecek Fatura Dövizi"),
                                                QStringLiteral("DOVIZCINSLERI"),
                                                QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                                                Edit_FaturaDovizi->text(), false, 9));
            Edit_FaturaDoviziText->setText(
                KodAdiGetir(QStringLiteral("DOVIZCINSLERI"), Edit_FaturaDovizi->text()));
        });
    });
    connect(BitBtn7, &QPushButton::clicked, this, [this] {
        Edit_FaturaDovizi->clear();
        Edit_FaturaDoviziText->clear();
    });
    connect(Edit_FaturaDovizi, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = Edit_FaturaDovizi->cursorPosition();
        QString u;
        for (QChar c : t)
            u += TurkceBuyukHarf(c);
        Edit_FaturaDovizi->setText(u);
        Edit_FaturaDovizi->setCursorPosition(pos);
    });
    connect(Edit_FaturaDovizi, &QLineEdit::editingFinished, this, [this] {
        korumali([&] {
            Edit_FaturaDoviziText->setText(
                KodAdiGetir(QStringLiteral("DOVIZCINSLERI"), Edit_FaturaDovizi->text()));
        });
    });

    auto* secenek = new QWidget(kriter);
    auto* sc = new QVBoxLayout(secenek);
    sc->setContentsMargins(0, 0, 0, 0);
    sc->setSpacing(2);
    CB_OnaysizGoster = new QCheckBox(QStringLiteral("Onaysız faturalarıda göster"), secenek);
    CB_Kapatildi = new QCheckBox(QStringLiteral("Kapalı faturalarıda göster"), secenek);
    CB_KKDF = new QCheckBox(QStringLiteral("Sadece KKDF olanları göster"), secenek);
    CB_FZVGitmeyen = new QCheckBox(QStringLiteral("Sadece FZV gitmeyen"), secenek);
    CB_BeyanTurleri = new QCheckBox(QStringLiteral("Beyan Türleri"), secenek);
    for (QCheckBox* c : {CB_OnaysizGoster, CB_Kapatildi, CB_KKDF, CB_FZVGitmeyen, CB_BeyanTurleri})
        sc->addWidget(c);
    RadioGroupFaturaSiralama =
        new TRadioGroup(QStringLiteral(" Sıralama "),
                        {QStringLiteral("İthalat No"), QStringLiteral("Fat. Tarihi"),
                         QStringLiteral("F.Kay.Tarihi")},
                        secenek, true);
    RadioGroupYon = new TRadioGroup(
        QStringLiteral(" Sıralama Yönü "),
        {QStringLiteral("Büyükten küçüğe"), QStringLiteral("Küçükten büyüğe")}, secenek, true);
    sc->addWidget(RadioGroupFaturaSiralama);
    sc->addWidget(RadioGroupYon);
    k->addWidget(secenek);

    auto* dugmeler = new QWidget(kriter);
    auto* dg = new QVBoxLayout(dugmeler);
    dg->setContentsMargins(0, 0, 0, 0);
    BitBtn_F_Sorgula = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                                       QStringLiteral("Sorgula (F7)"), dugmeler);
    BitBtn_F_Sorgula->setMinimumHeight(40);
    BitBtn27 = new QPushButton(QStringLiteral("X"), dugmeler);
    BitBtn27->setToolTip(QStringLiteral("Fatura No ve Fatura GUID kaldır."));
    dg->addWidget(BitBtn_F_Sorgula);
    dg->addWidget(BitBtn27);
    dg->addStretch(1);
    auto* ozet = new QGroupBox(QString(), dugmeler);
    auto* ol = new QGridLayout(ozet);
    ol->setContentsMargins(6, 2, 6, 2);
    LabelIthalatNoSayisi = new QLabel(QStringLiteral("0"), ozet);
    LabelBrutKGToplam = new QLabel(QStringLiteral("0"), ozet);
    LabelNetKGToplam = new QLabel(QStringLiteral("0"), ozet);
    ol->addWidget(new QLabel(QStringLiteral("İthalat No Adet:"), ozet), 0, 0);
    ol->addWidget(LabelIthalatNoSayisi, 0, 1);
    ol->addWidget(new QLabel(QStringLiteral("Brüt KG Toplam:"), ozet), 1, 0);
    ol->addWidget(LabelBrutKGToplam, 1, 1);
    ol->addWidget(new QLabel(QStringLiteral("Net KG Toplam:"), ozet), 2, 0);
    ol->addWidget(LabelNetKGToplam, 2, 1);
    dg->addWidget(ozet);
    k->addWidget(dugmeler);
    ana->addWidget(kriter);

    auto* bolucu = new QSplitter(Qt::Vertical, tab);
    faturaModel_ = new ov::DatasetModel(fatura_, this);
    faturaKalemModel_ = new ov::DatasetModel(faturaKalem_, this);
    cxGrid1DBTableView1 = yeniIzgara(bolucu, QStringLiteral("cxGrid1DBTableView1"), faturaModel_);
    cxGrid1DBTableView1->setRowColors([this](int row, bool secili, ov::RowStyle& stil) {
        auto deger = [&](const char* alan) {
            ov::Field* f = fatura_->findField(QString::fromLatin1(alan));
            return f && fatura_->active() ? fatura_->valueAt(row, f->index()) : QVariant();
        };
        const QVariant gelis = deger("AracGelisZamani");
        const TSatirRengi r = FaturaSatirRengi(
            deger("FaturaOlusturanID").toInt(),
            gelis.isNull() ? ov::TDateTime() : ov::TDateTime::fromDatabaseText(gelis.toString()),
            deger("Kapatildi").toBool(), secili, ov::TDateTime::fromDateTime(ov::clock().now()),
            DM.SBT_FaturaKapatmaKontrolGun1, DM.SBT_FaturaKapatmaKontrolGun2);
        if (r.zemin)
            stil.background = *r.zemin;
        if (r.yazi)
            stil.foreground = *r.yazi;
    });
    bolucu->addWidget(cxGrid1DBTableView1);
    ana->addWidget(bolucu, 1);
    cxGrid1DBTableView1->view()->installEventFilter(this);
    cxGrid1DBTableView1->view()->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* alt = new QHBoxLayout;
    for (const TAnaKomut& c : AnaPencereKomutlari(TAnaKomut::Yer::FaturaSekmesi)) {
        auto* b = new QPushButton(c.baslik, tab);
        b->setObjectName(c.handler);
        b->setEnabled(c.hazir);
        QAction* a = komut(c.handler);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        FaturaButonlari.insert(c.handler, b);
        alt->addWidget(b);
    }
    alt->addStretch(1);
    ana->addLayout(alt);

    PopupMenuFatura = new QMenu(tab);
    for (const TAnaKomut& c : AnaPencereKomutlari(TAnaKomut::Yer::FaturaPopup)) {
        QAction* g = PopupMenuFatura->addAction(c.baslik);
        g->setObjectName(c.handler + QStringLiteral("_popup"));
        QAction* a = komut(c.handler);
        g->setEnabled(a->isEnabled());
        connect(g, &QAction::triggered, a, &QAction::trigger);
        connect(a, &QAction::changed, g, [a, g] { g->setEnabled(a->isEnabled()); });
    }
    connect(cxGrid1DBTableView1->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) {
                PopupMenuFatura->popup(cxGrid1DBTableView1->view()->viewport()->mapToGlobal(p));
            });

    // The criteria controls search when clicked.
    for (TRadioGroup* g :
         {RadioGroupTarihFiltresi, RadioGroup_Fat_ImEx, RadioGroupFaturaSiralama, RadioGroupYon})
        connect(g->group(), &QButtonGroup::idClicked, this, [this] { BitBtn_F_SorgulaClick(); });
    for (QCheckBox* c : {CB_TarihDevrede, CB_OnaysizGoster, CB_Kapatildi, CB_KKDF, CB_FZVGitmeyen})
        connect(c, &QCheckBox::clicked, this, [this] { BitBtn_F_SorgulaClick(); });
    connect(CB_BeyanTurleri, &QCheckBox::clicked, this, [this] { CB_BeyanTurleriClick(); });
    connect(BitBtn_F_Sorgula, &QPushButton::clicked, this, [this] { BitBtn_F_SorgulaClick(); });
    connect(BitBtn27, &QPushButton::clicked, this, [this] { BitBtn27Click(); });

    connect(cxGrid1DBTableView1, &ov::DataGrid::selectionChanged, this,
            [this] { kopyalaDurumu(); });
    return tab;
}

QWidget* TfrmMain::olusturOnBeyannameSekmesi() {
    auto* tab = new QWidget;
    auto* ana = new QVBoxLayout(tab);
    ana->setContentsMargins(4, 4, 4, 4);
    auto* kriter = new QHBoxLayout;
    RadioGroup_OB_BeyanTur =
        new TRadioGroup(QStringLiteral("Beyan Türü"),
                        {QStringLiteral("ANTREPO (AN)"), QStringLiteral("İTHALAT (IM)"),
                         QStringLiteral("IHRACAT (EX)"), QStringLiteral("TRIM (TR)")},
                        tab);
    kriter->addWidget(RadioGroup_OB_BeyanTur);
    QGridLayout* tl = nullptr;
    auto* tarihKutu =
        tarihKutusu(QStringLiteral("Tarih"), QStringLiteral("Başlangıç Tarihi"),
                    QStringLiteral("Bitiş Tarihi"), DateTimePicker5, DateTimePicker6, tab, tl);
    RG_OBTarihFiltresi = new TRadioGroup(
        QStringLiteral("Tarih Filtresi"),
        {QStringLiteral("Kayıt Tarihi"), QStringLiteral("Tescil Tarihi")}, tarihKutu, true);
    tl->addWidget(RG_OBTarihFiltresi, 2, 0, 1, 2);
    kriter->addWidget(tarihKutu);

    auto* memoKutu = new QGroupBox(QStringLiteral("Kriterler"), tab);
    auto* ml = new QGridLayout(memoKutu);
    ml->setContentsMargins(6, 2, 6, 2);
    Memo_OB_TescilNo = yeniMemo(memoKutu);
    Memo_OB_FaturaNo = yeniMemo(memoKutu);
    Memo_OB_TalimatNo = yeniMemo(memoKutu);
    ml->addWidget(etiketli(QStringLiteral("Tescil Numarası"), Memo_OB_TescilNo, memoKutu), 0, 0);
    ml->addWidget(etiketli(QStringLiteral("Fatura No"), Memo_OB_FaturaNo, memoKutu), 0, 1);
    ml->addWidget(
        etiketli(QStringLiteral("İthalat/İhracat No (Talimat No)"), Memo_OB_TalimatNo, memoKutu), 0,
        2);
    auto* yilNo = new QWidget(memoKutu);
    auto* yl = new QHBoxLayout(yilNo);
    yl->setContentsMargins(0, 0, 0, 0);
    EditOnBeyannameYil = new QLineEdit(yilNo);
    EditOnBeyannameNo = new QLineEdit(yilNo);
    EditOnBeyannameYil->setMaximumWidth(60);
    yl->addWidget(EditOnBeyannameYil);
    yl->addWidget(new QLabel(QStringLiteral("/"), yilNo));
    yl->addWidget(EditOnBeyannameNo);
    auto* sagKutu = new QWidget(memoKutu);
    auto* skl = new QVBoxLayout(sagKutu);
    skl->setContentsMargins(0, 0, 0, 0);
    skl->addWidget(etiketli(QStringLiteral("Ön Beyanname Yıl / No"), yilNo, sagKutu));
    ChkMesajiGitmeyenler =
        new QCheckBox(QStringLiteral("Tescil,Beyan.,Kapanış İmaj gitmeyenler"), sagKutu);
    ChkHizmetFaturasiGitmeyenler =
        new QCheckBox(QStringLiteral("Hizmet faturası gitmeyenler"), sagKutu);
    skl->addWidget(ChkMesajiGitmeyenler);
    skl->addWidget(ChkHizmetFaturasiGitmeyenler);
    ml->addWidget(sagKutu, 0, 3);
    auto* not_ = new QLabel(QStringLiteral("Fatura No / Tescil No / TalimatNo herhangi biri "
                                           "girildiğinde tarih aralığı devre dışı kalır."),
                            memoKutu);
    not_->setStyleSheet(QStringLiteral("color: palette(dark);"));
    ml->addWidget(not_, 1, 0, 1, 4);
    kriter->addWidget(memoKutu, 1);
    auto* dg = new QVBoxLayout;
    BitBtn_OB_Sorgula = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                                        QStringLiteral("Sorgula (F7)"), tab);
    BitBtn_OB_Sorgula->setMinimumHeight(40);
    BitBtn29 = new QPushButton(QStringLiteral("X"), tab);
    BitBtn29->setToolTip(QStringLiteral("Tescil numarası kaldır."));
    dg->addWidget(BitBtn_OB_Sorgula);
    dg->addWidget(BitBtn29);
    dg->addStretch(1);
    kriter->addLayout(dg);
    ana->addLayout(kriter);

    auto* bolucu = new QSplitter(Qt::Vertical, tab);
    onBeyannameModel_ = new ov::DatasetModel(onBeyanname_, this);
    onBeyannameKalemModel_ = new ov::DatasetModel(onBeyannameKalem_, this);
    cxGrid3DBBandedTableView1 =
        yeniIzgara(bolucu, QStringLiteral("cxGrid3DBBandedTableView1"), onBeyannameModel_);
    bolucu->addWidget(cxGrid3DBBandedTableView1);
    ana->addWidget(bolucu, 1);

    auto* alt = new QHBoxLayout;
    BitBtn_OB_Guncelleme = new QPushButton(QStringLiteral("Güncelleme"), tab);
    BitBtn_OB_Sil = new QPushButton(QStringLiteral("Sil"), tab);
    BitBtn_OB_Kopyala = new QPushButton(QStringLiteral("Kopyala"), tab);
    BitBtn11 = new QPushButton(QStringLiteral("ÖB Excel Liste"), tab);
    // The pre-declaration form and its copy form are not in this build.
    BitBtn_OB_Guncelleme->setEnabled(false);
    BitBtn_OB_Kopyala->setEnabled(false);
    for (QPushButton* b : {BitBtn_OB_Guncelleme, BitBtn_OB_Sil, BitBtn_OB_Kopyala, BitBtn11})
        alt->addWidget(b);
    alt->addStretch(1);
    ana->addLayout(alt);

    for (TRadioGroup* g : {RadioGroup_OB_BeyanTur, RG_OBTarihFiltresi})
        connect(g->group(), &QButtonGroup::idClicked, this, [this] { BitBtn_OB_SorgulaClick(); });
    connect(ChkMesajiGitmeyenler, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            ChkHizmetFaturasiGitmeyenler->setChecked(false);
    });
    connect(ChkHizmetFaturasiGitmeyenler, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            ChkMesajiGitmeyenler->setChecked(false);
    });
    connect(BitBtn_OB_Sorgula, &QPushButton::clicked, this, [this] { BitBtn_OB_SorgulaClick(); });
    connect(BitBtn29, &QPushButton::clicked, this, [this] { BitBtn29Click(); });
    connect(BitBtn_OB_Sil, &QPushButton::clicked, this, [this] { BitBtn_OB_SilClick(); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
    return tab;
}

QWidget* TfrmMain::olusturExportSekmesi() {
    auto* tab = new QWidget;
    auto* ana = new QVBoxLayout(tab);
    ana->setContentsMargins(4, 4, 4, 4);
    auto* kriter = new QHBoxLayout;
    QGridLayout* tl = nullptr;
    auto* tarihKutu = tarihKutusu(
        QStringLiteral("Tescil Tarihi"), QStringLiteral("Tescil Başlangıç Tarihi"),
        QStringLiteral("Tescil Bitiş Tarihi"), DateTimePicker3, DateTimePicker4, tab, tl);
    EditFirmaAdi = new QLineEdit(tarihKutu);
    EditFirmaAdi->setReadOnly(true);
    EditFirmaAdi->setMinimumWidth(220);
    Button1 = new QPushButton(QStringLiteral(">"), tarihKutu);
    Button1->setFixedWidth(24);
    connect(Button1, &QPushButton::clicked, this, [this] {
        korumali([&] {
            const QString secilen =
                SecimYap(QStringLiteral("Adres Seçimi"), QStringLiteral("ADRES"),
                         QStringLiteral("ADI,VERGINO,ADRESID"), QStringLiteral("ADRESID"),
                         QString::number(DM.SB_SECILENFIRMA), true, 0);
            DM.SB_SECILENFIRMA = secilen.toInt();
            EditFirmaAdi->setText(AdresAdiGetir(DM.SB_SECILENFIRMA));
            BitBtnExportSorgulaClick();
        });
    });
    tl->addWidget(new QLabel(QStringLiteral("Firma"), tarihKutu), 2, 0);
    auto* fl = new QHBoxLayout;
    fl->addWidget(EditFirmaAdi, 1);
    fl->addWidget(Button1);
    tl->addLayout(fl, 2, 1);
    kriter->addWidget(tarihKutu);
    RadioGroup1 =
        new TRadioGroup(QStringLiteral("Statü"),
                        {QStringLiteral("Veri gönderimi yapılmamış olanlar"),
                         QStringLiteral("Veri gönderimi yapılmış olanlar"), QStringLiteral("TÜMÜ")},
                        tab);
    RadioGroupSiralama =
        new TRadioGroup(QStringLiteral("Sıralama"),
                        {QStringLiteral("Tesnar Dosya No"), QStringLiteral("Tescil Tarihi")}, tab);
    RadioGroupAlanSorgu =
        new TRadioGroup(QStringLiteral(" Alan Sorgu "),
                        {QStringLiteral("Alan sorgu yok"), QStringLiteral("Parça Kodu"),
                         QStringLiteral("Talimat No"), QStringLiteral("Fatura No")},
                        tab);
    kriter->addWidget(RadioGroup1);
    kriter->addWidget(RadioGroupSiralama);
    kriter->addWidget(RadioGroupAlanSorgu);
    auto* alan = new QVBoxLayout;
    LabelAlanSorgu = new QLabel(QStringLiteral("Parça Kodu:"), tab);
    EditAlanSorgu = new QLineEdit(tab);
    alan->addWidget(LabelAlanSorgu);
    alan->addWidget(EditAlanSorgu);
    BitBtnExportSorgula = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                                          QStringLiteral("Sorgula (F8)"), tab);
    BitBtnExportSorgula->setMinimumHeight(40);
    alan->addWidget(BitBtnExportSorgula);
    LabelGununTarihi = new QLabel(QStringLiteral("Günün Tarihi:"), tab);
    alan->addWidget(LabelGununTarihi);
    alan->addStretch(1);
    kriter->addLayout(alan);
    kriter->addStretch(1);
    ana->addLayout(kriter);

    dosyaModel_ = new ov::DatasetModel(dosyalar_, this);
    DBGrid1 = yeniIzgara(tab, QStringLiteral("DBGrid1"), dosyaModel_);
    DBGrid1->setMultiSelection(false);
    DBGrid1->setRowColors([this](int row, bool secili, ov::RowStyle& stil) {
        ov::Field* ex = dosyalar_->findField(QStringLiteral("DATAEXPORTED"));
        ov::Field* tt = dosyalar_->findField(QStringLiteral("TESCILTARIHI"));
        if (!dosyalar_->active() || !ex || !tt)
            return;
        const QVariant t = dosyalar_->valueAt(row, tt->index());
        const TSatirRengi r = DosyaSatirRengi(
            dosyalar_->valueAt(row, ex->index()).toBool(),
            t.isNull() ? ov::TDateTime() : ov::TDateTime::fromDatabaseText(t.toString()), secili,
            ov::TDateTime::fromDateTime(ov::clock().now()), DM.SB_UYARIGUN);
        stil.background = *r.zemin;
        stil.foreground = *r.yazi;
    });
    DBGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    ana->addWidget(DBGrid1, 1);

    auto* alt = new QHBoxLayout;
    BitBtn9 = new QPushButton(QStringLiteral("&Veri Gönder"), tab);
    BitBtn10 = new QPushButton(QStringLiteral("Listedeki Verileri &Otomatik Gönder"), tab);
    // The data-send form belongs to the messaging part, not in this build yet.
    BitBtn9->setEnabled(false);
    BitBtn10->setEnabled(false);
    ProgressBar2 = new QProgressBar(tab);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    Panel16 = new QLabel(tab);
    BitBtnIslemiDurdur = new QPushButton(QString(), tab);
    BitBtnIslemiDurdur->setEnabled(false);
    alt->addWidget(BitBtn9);
    alt->addWidget(BitBtn10);
    alt->addWidget(ProgressBar2, 1);
    alt->addWidget(Panel16);
    alt->addWidget(BitBtnIslemiDurdur);
    ana->addLayout(alt);

    PopupMenu3 = new QMenu(tab);
    QAction* gonder = PopupMenu3->addAction(QStringLiteral("Veri Gönder"));
    gonder->setShortcut(QKeySequence(Qt::Key_F2));
    gonder->setEnabled(false);
    QAction* sorgula = PopupMenu3->addAction(QStringLiteral("Sorgula"));
    sorgula->setShortcut(QKeySequence(Qt::Key_F8));
    Mesajgnderilmediolarakiaretle1 =
        PopupMenu3->addAction(QStringLiteral("Veri gönderilmedi olarak işaretle"));
    Verignderildiolarakiaretle1 =
        PopupMenu3->addAction(QStringLiteral("Veri gönderildi olarak işaretle"));
    connect(sorgula, &QAction::triggered, this, [this] { BitBtnExportSorgulaClick(); });
    connect(Mesajgnderilmediolarakiaretle1, &QAction::triggered, this,
            [this] { korumali([&] { Mesajgnderilmediolarakiaretle1Click(); }); });
    connect(Verignderildiolarakiaretle1, &QAction::triggered, this,
            [this] { korumali([&] { Verignderildiolarakiaretle1Click(); }); });
    connect(PopupMenu3, &QMenu::aboutToShow, this,
            [this] { korumali([&] { PopupMenu3Popup(); }); });
    connect(DBGrid1->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenu3->popup(DBGrid1->view()->viewport()->mapToGlobal(p));
    });

    for (TRadioGroup* g : {RadioGroup1, RadioGroupSiralama})
        connect(g->group(), &QButtonGroup::idClicked, this, [this] { BitBtnExportSorgulaClick(); });
    connect(RadioGroupAlanSorgu->group(), &QButtonGroup::idClicked, this,
            [this] { RadioGroupAlanSorguClick(); });
    connect(BitBtnExportSorgula, &QPushButton::clicked, this,
            [this] { BitBtnExportSorgulaClick(); });
    return tab;
}

QWidget* TfrmMain::olusturAyarlarSekmesi() {
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    auto* kutu = new QGroupBox(QStringLiteral("Sabit Ayarlar"), tab);
    auto* kl = new QVBoxLayout(kutu);
    const struct {
        const char* baslik;
        const char* handler;
    } dugmeler[] = {{"Sabitler", "BitBtn20Click"},
                    {"Kullanıcı Firma Yetkilendirme", "BitBtn1Click"},
                    {"Firma Banka Belirleme", "BitBtn3Click"}};
    for (const auto& d : dugmeler) {
        auto* b = new QPushButton(QString::fromUtf8(d.baslik), kutu);
        b->setMinimumSize(260, 36);
        QAction* a = komut(QString::fromLatin1(d.handler));
        b->setObjectName(QString::fromLatin1(d.handler));
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        kl->addWidget(b);
    }
    l->addWidget(kutu, 0, Qt::AlignLeft | Qt::AlignTop);
    l->addStretch(1);
    return tab;
}

// ---- life cycle --------------------------------------------------------------------------------

void TfrmMain::FormCreate() {
    auto* stiller = new QActionGroup(this);
    const QString etkin = QApplication::style()->name();
    for (const QString& ad : QStyleFactory::keys()) {
        QAction* a = MenuGorunum->addAction(ad);
        a->setCheckable(true);
        a->setChecked(ad.compare(etkin, Qt::CaseInsensitive) == 0);
        stiller->addAction(a);
    }
    stiller->setExclusive(false);  // StyleClick marks and unmarks itself
    connect(MenuGorunum, &QMenu::triggered, this, [this](QAction* a) { StyleClick(a); });

    StatusPanel[0]->setMinimumWidth(250);
    StatusPanel[0]->setText(DM.KullaniciADI);
    StatusPanel[1]->setMinimumWidth(250);
    StatusPanel[1]->setText(ov::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    StatusPanel[2]->setText(QStringLiteral("v") + DM.Uyarlama + QLatin1Char('_') + DM.Derleme +
                            QLatin1Char(' ') + DM.TBuild);

    const QDate bugun = ov::clock().today();
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2, DateTimePicker5, DateTimePicker6})
        d->setDate(bugun);
    RadioGroup_Fat_ImEx->setItemIndex(0);
    RadioGroup_OB_BeyanTur->setItemIndex(0);
    {
        const QSignalBlocker b(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    if (DM.TesnarDB)
        ZevSabitYukle(db(), DM);
}

void TfrmMain::FormShow() {
    if (!DM.LogonOK)
        return;
    DM.BeyanTurleriGoster = CB_BeyanTurleri->isChecked();
    ComboFaturaSahibiFirma();
    {
        const QSignalBlocker b(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    PageControl1Change();
    SabitleriYukle(db(), DM);
    EditFirmaAdi->setText(AdresAdiGetir(DM.SB_SECILENFIRMA));
    DateTimePicker4->setDate(ov::clock().today());
    DateTimePicker3->setDate(ov::clock().today().addDays(-DM.SB_GERIYEDONUKSORGUGUN));
    LabelDatabaseAdi->setText(DM.SBT_IMP_LokasyonAdi);
    izgaraDuzenleriniYukle();
    EskiIzgaraDuzenleriniSil(DM.CalisanProgram, DM.OncekiDerleme, ov::defaultIniPath());
}

bool TfrmMain::FormCloseQuery() {
    return ov::ui().ask(QStringLiteral("Programdan çıkmak istiyor musunuz?"),
                        ov::Ui::Buttons::YesNo) == ov::Ui::Answer::Yes;
}

void TfrmMain::FormClose() {
    izgaraDuzenleriniKaydet();
    faturaKalem_->close();
    fatura_->close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F7) {
        if (PageControl1->currentIndex() == 0)
            BitBtn_F_SorgulaClick();
        else if (PageControl1->currentIndex() == 1)
            BitBtn_OB_SorgulaClick();
        return;
    }
    if (event->key() == Qt::Key_F8) {
        BitBtnExportSorgulaClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cxGrid1DBTableView1->view() && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F7 || k->key() == Qt::Key_F8) {
            keyPressEvent(k);
            return true;
        }
        if (k->matches(QKeySequence::SelectAll)) {
            QList<int> hepsi;
            for (int i = 0; i < faturaSatirSayisi(); ++i)
                hepsi << i;
            FaturaSatirlariniSec(hepsi);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- layouts -----------------------------------------------------------------------------------

void TfrmMain::izgaraDuzenleriniYukle() {
    const QString dosya = IzgaraDuzenDosyasi(DM.CalisanProgram, DM.Derleme);
    if (!QFile::exists(dosya))
        return;
    cxGrid1DBTableView1->restoreLayout(dosya, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid3DBBandedTableView1->restoreLayout(dosya, QStringLiteral("cxGrid3DBBandedTableView1"));
    if (auto l = ov::GridLayout::read(dosya, QStringLiteral("cxGrid1DBTableView2")))
        cxGrid1DBTableView1->setDetailLayout(*l);
    if (auto l = ov::GridLayout::read(dosya, QStringLiteral("cxGrid3DBTableView2")))
        cxGrid3DBBandedTableView1->setDetailLayout(*l);
}

void TfrmMain::izgaraDuzenleriniKaydet() {
    const QString dosya = IzgaraDuzenDosyasi(DM.CalisanProgram, DM.Derleme);
    cxGrid1DBTableView1->storeLayout(dosya, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->detailLayout().write(dosya, QStringLiteral("cxGrid1DBTableView2"));
    cxGrid3DBBandedTableView1->storeLayout(dosya, QStringLiteral("cxGrid3DBBandedTableView1"));
    cxGrid3DBBandedTableView1->detailLayout().write(dosya, QStringLiteral("cxGrid3DBTableView2"));
}

// ---- shell handlers ----------------------------------------------------------------------------

void TfrmMain::PageControl1Change() {
    const int i = PageControl1->currentIndex();
    if (i == 0) {
        setWindowTitle(QStringLiteral("Tesnar Oravik - Fatura İşlemleri"));
        if (!fatura_->active() && !BitBtn_F_SorgulaClick())
            return;
        CB_FaturaSahibiFirmaChange();
    } else if (i == 1) {
        setWindowTitle(QStringLiteral("Tesnar Oravik - Ön Beyanname İşlemleri"));
        if (!onBeyanname_->active() && !BitBtn_OB_SorgulaClick())
            return;
        CB_FaturaSahibiFirmaChange();
    } else if (i == 2) {
        if (!dosyalar_->active())
            BitBtnExportSorgulaClick();
    }
    const QSignalBlocker b(ListView1);
    ListView1->setCurrentRow(i);
}

void TfrmMain::ListView1Change() {
    QListWidgetItem* item = ListView1->currentItem();
    if (!item)
        return;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->tabText(i) == item->text())
            PageControl1->setCurrentIndex(i);
}

void TfrmMain::ComboFaturaSahibiFirma() {
    CB_FaturaSahibiFirma->clear();
    CB_FaturaSahibiFirma->addItem(QStringLiteral("TÜMÜ"));
    try {
        const TSqlKosul filtre = KullaniciFirmaFiltresi(DM.KullaniciId);
        if (!filtre.sql.isEmpty()) {
            auto c = db().cursor(
                QStringLiteral(
                    "SELECT DISTINCT FirmaID FROM OV_KullaniciFirma WITH(NOLOCK) WHERE ") +
                    filtre.sql,
                filtre.params);
            while (c->next()) {
                const int id = c->value(0).toInt();
                CB_FaturaSahibiFirma->addItem(AdresAdiGetir(id) + QStringLiteral("  - [") +
                                              QString::number(id) + QLatin1Char(']'));
            }
        }
    } catch (const ov::DbError& e) {
        ov::ui().message(hataMetni(e));
    }
    CB_FaturaSahibiFirma->setCurrentIndex(0);
}

void TfrmMain::CB_FaturaSahibiFirmaChange() {
    DM.GlobalFirmaID = CB_FaturaSahibiFirma->currentIndex() <= 0
                           ? 0
                           : GetFirmaID(CB_FaturaSahibiFirma->currentText());
    ov::Dataset* ds = nullptr;
    if (PageControl1->currentIndex() == 0)
        ds = fatura_;
    else if (PageControl1->currentIndex() == 1)
        ds = onBeyanname_;
    if (!ds)
        return;
    try {
        if (DM.GlobalFirmaID <= 0) {
            ds->setFiltered(false);
            ds->setFilter(QString());
        } else {
            ds->setFilter(QStringLiteral("FirmaID =") + QString::number(DM.GlobalFirmaID));
            ds->setFiltered(true);
        }
    } catch (const ov::DbError& e) {
        // An unfiltered list would pass for the firm's own: show the error and no rows.
        ds->close();
        ov::ui().message(hataMetni(e));
    }
}

void TfrmMain::StyleClick(QAction* Item) {
    QString ad = Item->text();
    ad.remove(QLatin1Char('&'));
    QApplication::setStyle(ad);
    for (QAction* a : MenuGorunum->actions())
        a->setChecked(a == Item);
}

void TfrmMain::CB_BeyanTurleriClick() {
    DM.BeyanTurleriGoster = CB_BeyanTurleri->isChecked();
}

// ---- commands ----------------------------------------------------------------------------------

void TfrmMain::KomutCalistir(const QString& Handler) {
    const TAnaKomut* c = nullptr;
    for (const TAnaKomut& k : AnaPencereKomutlari())
        if (k.handler == Handler)
            c = &k;
    if (!c || !Komutlar.value(Handler) || !Komutlar.value(Handler)->isEnabled())
        return;
    const QString red = KomutYetkiKontrolu(*c, DM.SuperKullanici);
    if (!red.isEmpty()) {
        ov::ui().message(red);
        return;
    }
    korumali([&] { komutuYurut(Handler); });
}

void TfrmMain::komutuYurut(const QString& Handler) {
    static const QHash<QString, void (TfrmMain::*)()> isleyiciler = {
        {QStringLiteral("AdvGlowButton3Click"), nullptr},
        {QStringLiteral("Programdank1Click"), nullptr},
        {QStringLiteral("BitBtn_FaturaTopluOnaylamaClick"),
         &TfrmMain::BitBtn_FaturaTopluOnaylamaClick},
        {QStringLiteral("BitBtn8Click"), &TfrmMain::BitBtn8Click},
        {QStringLiteral("BitBtn2Click"), &TfrmMain::BitBtn2Click},
        {QStringLiteral("BitBtn12Click"), &TfrmMain::BitBtn12Click},
        {QStringLiteral("BitBtnFaturaSilClick"), &TfrmMain::BitBtnFaturaSilClick},
        {QStringLiteral("TopluFaturaSil1Click"), &TfrmMain::TopluFaturaSil1Click},
        {QStringLiteral("T1Click"), &TfrmMain::T1Click},
        {QStringLiteral("opluinvGUIDSil1Click"), &TfrmMain::opluinvGUIDSil1Click},
        {QStringLiteral("opluIthalatNoSil1Click"), &TfrmMain::opluIthalatNoSil1Click},
        {QStringLiteral("topluIthalatNo2Sil1Click"), &TfrmMain::topluIthalatNo2Sil1Click},
        {QStringLiteral("opluFaturaPDFYoluBelirle1Click"),
         &TfrmMain::opluFaturaPDFYoluBelirle1Click},
        {QStringLiteral("N14Click"), &TfrmMain::N14Click},
        {QStringLiteral("ZEVExport1Click"), &TfrmMain::ZEVExport1Click},
        {QStringLiteral("FaturaListeDiskeKaydet1Click"), &TfrmMain::FaturaListeDiskeKaydet1Click},
        {QStringLiteral("FaturaDetaylDiskekar1Click"), &TfrmMain::FaturaDetaylDiskekar1Click},
    };
    if (Handler == QLatin1String("AdvGlowButton3Click") ||
        Handler == QLatin1String("Programdank1Click")) {
        close();
        return;
    }
    if (Handler == QLatin1String("Hakknda1Click")) {
        TfrmAbout f(this);
        f.exec();
        return;
    }
    // Forms of the core, shown modally; what follows runs also when the form ends with an error.
    const auto modal = [](QDialog& f) {
        try {
            f.exec();
        } catch (const ov::DbError& e) {
            ov::ui().message(hataMetni(e));
        }
    };
    if (Handler == QLatin1String("AdvGlowButton4Click")) {
        TfrmGetMyCompanies f(this);
        f.SecimEkrani = false;
        f.KullaniciId = DM.KullaniciId;
        modal(f);
        return;
    }
    if (Handler == QLatin1String("BitBtn20Click")) {
        {
            TfrmSabitler f(this);
            modal(f);
        }
        SabitleriYukle(db(), DM);
        return;
    }
    if (Handler == QLatin1String("BitBtn1Click")) {
        {
            TfrmKullaniciFirmaListe f(this);
            modal(f);
        }
        ComboFaturaSahibiFirma();
        return;
    }
    if (Handler == QLatin1String("BitBtn3Click")) {
        TfrmFirmaBankaListe f(this);
        modal(f);
        return;
    }
    if (auto f = isleyiciler.value(Handler))
        (this->*f)();
}

// ---- selection ---------------------------------------------------------------------------------

int TfrmMain::faturaSatirSayisi() const {
    return fatura_->active() ? fatura_->recordCount() : 0;
}

QList<int> TfrmMain::SeciliFaturaSatirlari() const {
    return fatura_->active() ? cxGrid1DBTableView1->selectedRows() : QList<int>();
}

QList<int> TfrmMain::SeciliFaturaIDleri() const {
    QList<int> ids;
    ov::Field* f = fatura_->active() ? fatura_->findField(QStringLiteral("FaturaID")) : nullptr;
    if (!f)
        return ids;
    for (int r : SeciliFaturaSatirlari())
        ids << fatura_->valueAt(r, f->index()).toInt();
    return ids;
}

void TfrmMain::FaturaSatirinaGit(int Satir) {
    if (!fatura_->active() || Satir < 0 || Satir >= fatura_->recordCount())
        return;
    cxGrid1DBTableView1->setCurrentRow(Satir);
    if (fatura_->recNo() != Satir + 1)
        fatura_->setRecNo(Satir + 1);
}

void TfrmMain::FaturaSatirlariniSec(const QList<int>& Satirlar) {
    // Rows the view has not fetched yet are fetched first, so the selection holds all of them.
    cxGrid1DBTableView1->fetchAll();
    cxGrid1DBTableView1->setSelectedRows(Satirlar);
    kopyalaDurumu();
}

void TfrmMain::kopyalaDurumu() {
    // Copy is offered for a single selected invoice; the copy form is not in this build, so
    // the command stays disabled until it is.
    const bool hazir = false;
    komut(QStringLiteral("BitBtn_FaturaKopyalaClick"))
        ->setEnabled(hazir && cxGrid1DBTableView1->selectedRows().size() <= 1);
}

void TfrmMain::ilkSatiriSec(ov::DataGrid* grid) {
    grid->view()->setFocus();
    if (grid->rowCount() > 0) {
        grid->setCurrentRow(0);
        grid->setSelectedRows({0});
    }
}

void TfrmMain::detaylariBagla() {
    // The lines are loaded once for the whole list; expanding a row shows its own.
    auto bagla = [](ov::DataGrid* g, ov::DatasetModel* detay, const QString& anahtar) {
        const int m = g->columnByName(anahtar);
        int d = -1;
        for (int c = 0; c < detay->columnCount() && d < 0; ++c)
            if (detay->fieldOfColumn(c) == detay->dataset()->fieldByName(anahtar).index())
                d = c;
        if (m >= 0 && d >= 0)
            g->setDetail(g->keyedDetail(detay, d, m));
    };
    if (fatura_->active() && faturaKalem_->active())
        bagla(cxGrid1DBTableView1, faturaKalemModel_, QStringLiteral("FaturaID"));
    if (onBeyanname_->active() && onBeyannameKalem_->active())
        bagla(cxGrid3DBBandedTableView1, onBeyannameKalemModel_, QStringLiteral("OnBeyannameID"));
}

TSqlKosul TfrmMain::firmaKosulu(const QString& alan) const {
    return KullaniciFirmaFiltresi(DM.KullaniciId, alan);
}

bool TfrmMain::listeyiAc(ov::Dataset& ds, const TSqlKosul& sql) {
    ds.close();
    ds.setSql(sql.sql);
    ds.setParams(sql.params);
    ds.open();
    return true;
}

// ---- invoice search ----------------------------------------------------------------------------

TFaturaAramaKriterleri TfrmMain::FaturaKriterleri() const {
    TFaturaAramaKriterleri k;
    k.BaslangicTarihi = DateTimePicker1->date();
    k.BitisTarihi = DateTimePicker2->date();
    k.TarihFiltresi = RadioGroupTarihFiltresi->itemIndex();
    k.TarihDevrede = CB_TarihDevrede->isChecked();
    k.FaturaImEx = RadioGroup_Fat_ImEx->itemIndex();
    k.FaturaGUID = EditGUID->text();
    k.FaturaNo = MemoFatura->toPlainText();
    k.Plaka = MemoPlaka->toPlainText();
    k.SaseNo = MemoSaseNo->toPlainText();
    k.BTBFormNo = MemoBTBFormNo->toPlainText();
    k.TPSOnayNo = MemoTPSOnayNo->toPlainText();
    k.IrsaliyeNo = EditIrsaliyeNo->text();
    k.IthalatNo = MemoIthalatNo->toPlainText();
    k.FaturaDovizi = Edit_FaturaDovizi->text();
    k.LadeListeNo = MemoLadeListeNo->toPlainText();
    k.OnaysizGoster = CB_OnaysizGoster->isChecked();
    k.KapaliGoster = CB_Kapatildi->isChecked();
    k.SadeceKKDF = CB_KKDF->isChecked();
    k.SadeceFZVGitmeyen = CB_FZVGitmeyen->isChecked();
    k.Siralama = RadioGroupFaturaSiralama->itemIndex();
    k.SiralamaYonu = RadioGroupYon->itemIndex();
    return k;
}

bool TfrmMain::BitBtn_F_SorgulaClick() {
    const TFaturaAramaKriterleri k = FaturaKriterleri();
    DM.FaturaTipi = k.FaturaImEx;
    const QString red = FaturaAramaKontrolu(k);
    if (!red.isEmpty()) {
        ov::ui().message(red);
        if (red == kBaslangicBitistenBuyukHatasi)
            DateTimePicker1->setFocus();
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    try {
        const TSqlKosul firma =
            DM.SuperKullanici != 1 ? firmaKosulu(QStringLiteral("F.FirmaID")) : TSqlKosul{};
        const TSqlKosul kosul = FaturaAramaKosulu(k, firma);
        listeyiAc(*fatura_, FaturaListeSQL(kosul, FaturaSiralamaMetni(k)));
        listeyiAc(*faturaKalem_, FaturaKalemListeSQL(kosul));
        alanlariGoster(cxGrid1DBTableView1, kFaturaAlanlari, kFaturaBasliklari);
        detaylariBagla();
        ilkSatiriSec(cxGrid1DBTableView1);
        SorguSonrasiOzetGoster();
    } catch (const ov::DbError& e) {
        // No list that looks valid after a failed search.
        fatura_->close();
        faturaKalem_->close();
        SorguSonrasiOzetGoster();
        ok = false;
        QApplication::restoreOverrideCursor();
        ov::ui().message(hataMetni(e));
        return ok;
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

void TfrmMain::SorguSonrasiOzetGoster() {
    QSet<QString> ithalatNolari;
    double brut = 0, net = 0;
    if (fatura_->active()) {
        ov::Field* ith = fatura_->findField(QStringLiteral("IthalatNo"));
        ov::Field* b = fatura_->findField(QStringLiteral("BrutKG"));
        ov::Field* n = fatura_->findField(QStringLiteral("NetKG"));
        for (int r = 0; r < fatura_->recordCount(); ++r) {
            if (ith) {
                const QVariant v = fatura_->valueAt(r, ith->index());
                if (!v.isNull())
                    ithalatNolari.insert(ov::turkishUpper(v.toString()));
            }
            if (b)
                brut += fatura_->valueAt(r, b->index()).toDouble();
            if (n)
                net += fatura_->valueAt(r, n->index()).toDouble();
        }
    }
    LabelIthalatNoSayisi->setText(QString::number(ithalatNolari.size()));
    LabelBrutKGToplam->setText(QString::number(brut, 'g', 15));
    LabelNetKGToplam->setText(QString::number(net, 'g', 15));
}

void TfrmMain::BitBtn27Click() {
    for (QPlainTextEdit* m :
         {MemoFatura, MemoPlaka, MemoSaseNo, MemoBTBFormNo, MemoTPSOnayNo, MemoLadeListeNo})
        m->clear();
    EditGUID->clear();
    EditIrsaliyeNo->clear();
    BitBtn_F_SorgulaClick();
}

// ---- bulk invoice commands ---------------------------------------------------------------------

void TfrmMain::onayDegistir(bool onayla) {
    const QList<int> satirlar = SeciliFaturaSatirlari();
    if (satirlar.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Onaylanacak fatura seçimleri yapılmamış!"));
        return;
    }
    const int sayi =
        TazeBayrakSay(db(), SeciliFaturaIDleri(), QStringLiteral("Onaylandi"), !onayla);
    if (sayi == 0) {
        ov::ui().message(
            onayla
                ? QStringLiteral("HATA: Seçilen faturalar zaten onaylanmış! Yeniden onaylanamaz.")
                : QStringLiteral("HATA: Seçilen faturalar zaten onaylı değil! İşlem yapılamaz."));
        return;
    }
    if (ov::ui().ask(
            QString::number(sayi) +
                (onayla ? QStringLiteral(" Adet fatura onaylanacaktır. Devam etmek istiyor "
                                         "musunuz?")
                        : QStringLiteral(" Adet fatura onayı kaldırılacaktır. Devam etmek "
                                         "istiyor musunuz?")),
            ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    QString toplam;
    for (int r : satirlar) {
        FaturaSatirinaGit(r);
        if (fatura_->fieldByName(QStringLiteral("Onaylandi")).asBoolean() == onayla)
            continue;
        QString rapor;
        try {
            FaturaOnayla(QStringLiteral("Toplu"), onayla, *fatura_,
                         fatura_->fieldByName(QStringLiteral("FaturaID")).asInteger(), rapor);
        } catch (const ov::DbError& e) {
            if (fatura_->state() != ov::DatasetState::Browse)
                fatura_->cancel();
            rapor = hataMetni(e);
        }
        toplam += QLatin1Char('\r') + rapor;
    }
    if (!toplam.trimmed().isEmpty())
        ov::ui().message(toplam);
}

void TfrmMain::BitBtn_FaturaTopluOnaylamaClick() {
    onayDegistir(true);
}

void TfrmMain::BitBtn8Click() {
    onayDegistir(false);
}

void TfrmMain::BitBtn2Click() {
    const QList<int> satirlar = SeciliFaturaSatirlari();
    if (satirlar.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Kapatılacak fatura seçimleri yapılmamış!"));
        return;
    }
    const int sayi = TazeBayrakSay(db(), SeciliFaturaIDleri(), QStringLiteral("Kapatildi"), false);
    if (sayi == 0) {
        ov::ui().message(
            QStringLiteral("HATA: Seçilen faturalar zaten kapatılmış! Yeniden kapatılamaz."));
        return;
    }
    if (ov::ui().ask(
            QString::number(sayi) +
                QStringLiteral(" Adet fatura kapatılacaktır. Devam etmek istiyor musunuz?"),
            ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int kapatilan = 0;
    QStringList hatalar;
    for (int r : satirlar) {
        FaturaSatirinaGit(r);
        if (fatura_->fieldByName(QStringLiteral("Kapatildi")).asBoolean())
            continue;
        const QString kim = QStringLiteral("Fatura No/Tarih: ") +
                            fatura_->fieldByName(QStringLiteral("FaturaNo")).asString() +
                            QLatin1Char('/') +
                            fatura_->fieldByName(QStringLiteral("FaturaTarihi")).asString();
        if (!fatura_->fieldByName(QStringLiteral("Onaylandi")).asBoolean()) {
            hatalar << kim + QStringLiteral(" HATA: Onaylanmamış bir fatura kapatılamaz!");
            continue;
        }
        const QString hata = alanYaz(*fatura_, QStringLiteral("Kapatildi"),
                                     [](ov::Field& f) { f.setAsBoolean(true); });
        if (hata.isEmpty())
            ++kapatilan;
        else
            hatalar << kim + QLatin1Char(' ') + hata;
    }
    QApplication::restoreOverrideCursor();
    QString mesaj = QStringLiteral("Toplam ") + QString::number(kapatilan) +
                    QStringLiteral(" adet fatura kapatıldı.");
    const QString hata = hatalar.join(QLatin1Char('\r'));
    if (!hata.trimmed().isEmpty())
        mesaj += QStringLiteral("\rKapatılamayanlar:\r") + hata;
    ov::ui().message(mesaj);
}

void TfrmMain::BitBtn12Click() {
    const QList<int> satirlar = SeciliFaturaSatirlari();
    if (satirlar.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Açılacak fatura seçimleri yapılmamış!"));
        return;
    }
    const int sayi = TazeBayrakSay(db(), SeciliFaturaIDleri(), QStringLiteral("Kapatildi"), true);
    if (sayi == 0) {
        ov::ui().message(QStringLiteral("HATA: Seçilen faturalar zaten açık!"));
        return;
    }
    if (ov::ui().ask(QString::number(sayi) +
                         QStringLiteral(" Adet fatura açılacaktır. Devam etmek istiyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int acilan = 0;
    QStringList hatalar;
    for (int r : satirlar) {
        FaturaSatirinaGit(r);
        if (!fatura_->fieldByName(QStringLiteral("Kapatildi")).asBoolean())
            continue;
        const QString hata = alanYaz(*fatura_, QStringLiteral("Kapatildi"),
                                     [](ov::Field& f) { f.setAsBoolean(false); });
        if (hata.isEmpty())
            ++acilan;
        else
            hatalar << hata;
    }
    QApplication::restoreOverrideCursor();
    QString mesaj = QStringLiteral("Toplam ") + QString::number(acilan) +
                    QStringLiteral(" adet fatura tekrar açıldı.");
    if (!hatalar.isEmpty())
        mesaj += QLatin1Char('\r') + hatalar.join(QLatin1Char('\r'));
    ov::ui().message(mesaj);
}

void TfrmMain::BitBtnFaturaSilClick() {
    if (!fatura_->active() || fatura_->isEmpty())
        return;
    const int id = fatura_->fieldByName(QStringLiteral("FaturaID")).asInteger();
    try {
        if (faturaOnBeyannameYapildimiInfo(db(), id)) {
            ov::ui().message(QStringLiteral(
                "Silmek istediğinix FATURA bir Ön Beyannamede kullanıldığı için silinemez..."));
            return;
        }
        if (ov::ui().ask(QStringLiteral("Bu fatura bilgisi silinsin mi?"),
                         ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
            return;
        FaturaSilKaskad(db(), id);
    } catch (const ov::DbError& e) {
        ov::ui().message(e.text() +
                         QStringLiteral("\r\rFatura silme işlemi gerçekleştirilemedi...!"));
        return;
    }
    BitBtn_F_SorgulaClick();
}

void TfrmMain::TopluFaturaSil1Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<int> ids = SeciliFaturaIDleri();
    ProgressBar1->setMaximum(std::max<int>(1, ids.size()));
    ProgressBar1->setValue(0);
    QApplication::restoreOverrideCursor();
    if (ids.isEmpty())
        return;
    if (ov::ui().ask(QStringLiteral("Toplam ") + QString::number(ids.size()) +
                         QStringLiteral(" adet fatura silinecektir! Onaylıyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int silinen = 0, silinemeyen = 0;
    for (int i = 0; i < ids.size(); ++i) {
        ProgressBar1->setValue(i + 1);
        QApplication::processEvents();
        const int id = ids[i];
        QString no, guid;
        try {
            auto c =
                db().cursor(QStringLiteral("SELECT FaturaID,FaturaNo,FaturaGUID FROM OV_Fatura "
                                           "WITH(NOLOCK) WHERE FaturaID = ?"),
                            {id});
            if (c->next()) {
                no = c->value(1).toString();
                guid = c->value(2).toString();
            }
            c.reset();
            const QString kim = no + QStringLiteral(" nolu (") + guid + QLatin1Char(')');
            if (faturaOnBeyannameYapildimiInfo(db(), id)) {
                ov::ui().message(kim +
                                 QStringLiteral(" silmek istediğiniz fatura bir ön "
                                                "beyannamede kullanıldığı için silinemedi..."));
                continue;
            }
            FaturaSilKaskad(db(), id);
            ++silinen;
        } catch (const ov::DbError& e) {
            ++silinemeyen;
            ov::ui().message(e.text() + QLatin1Char('\r') + no + QStringLiteral(" nolu (") + guid +
                             QStringLiteral(")\rfatura için silme işlemi gerçekleştirilemedi...!"));
        }
    }
    BitBtn_F_SorgulaClick();
    ProgressBar1->setValue(0);
    QApplication::restoreOverrideCursor();
    ov::ui().message(QStringLiteral("BİLGİ: \rSilinen Fatura Sayısı: ") + QString::number(silinen) +
                     QStringLiteral("\rSilinemeyen Fatura Sayısı: ") +
                     QString::number(silinemeyen));
}

void TfrmMain::alanTemizle(const QString& alan, const QString& soru) {
    if (DM.SuperKullanici != 1) {
        ov::ui().message(kTamYetkiIslemMesaji);
        return;
    }
    if (!fatura_->active() || fatura_->isEmpty())
        return;
    if (ov::ui().ask(soru, ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    for (int r : SeciliFaturaSatirlari()) {
        FaturaSatirinaGit(r);
        const QString hata = alanYaz(*fatura_, alan, [](ov::Field& f) { f.clear(); });
        if (!hata.isEmpty()) {
            ov::ui().message(hata);
            return;
        }
    }
}

void TfrmMain::T1Click() {
    alanTemizle(QStringLiteral("FaturaGUID"), QStringLiteral("Fatura GUID bilgileri silinsin mi?"));
}
void TfrmMain::opluinvGUIDSil1Click() {
    alanTemizle(QStringLiteral("invGUID"), QStringLiteral("invGUID bilgileri silinsin mi?"));
}
void TfrmMain::opluIthalatNoSil1Click() {
    alanTemizle(QStringLiteral("IthalatNo"), QStringLiteral("Ithalat No bilgileri silinsin mi?"));
}
void TfrmMain::topluIthalatNo2Sil1Click() {
    alanTemizle(QStringLiteral("IthalatNo2"), QStringLiteral("Ithalat No bilgileri silinsin mi?"));
}

void TfrmMain::opluFaturaPDFYoluBelirle1Click() {
    if (DM.SBT_FaturaPDFKaynakKlasor.trimmed().isEmpty()) {
        ov::ui().message(QStringLiteral(
            "HATA: Fatura havuz yolu sabit ayarlarda henüz belirlenmemiş! Devam edilemez."));
        return;
    }
    const QList<int> satirlar = SeciliFaturaSatirlari();
    if (satirlar.isEmpty()) {
        ov::ui().message(
            QStringLiteral("HATA: PDF yolu belirlenecek fatura seçimleri yapılmamış!"));
        return;
    }
    const int sayi = TazePDFYoluBosSay(db(), SeciliFaturaIDleri());
    if (sayi == 0) {
        ov::ui().message(QStringLiteral("HATA: Seçilen faturaların PDF yolu zaten belirlenmiş!"));
        return;
    }
    if (ov::ui().ask(
            QString::number(sayi) +
                QStringLiteral(" adet faturaya ait pdf yolu belirlenmeye çalışılacaktır. PDF "
                               "havuzunda fatura PDF'lerinin bulunması gerekmektedir. Devam "
                               "etmek istiyor musunuz?"),
            ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    int belirlenen = 0;
    QStringList hatalar;
    for (int r : satirlar) {
        FaturaSatirinaGit(r);
        if (!fatura_->fieldByName(QStringLiteral("FaturaImagePath")).asString().isEmpty())
            continue;
        const QString no = fatura_->fieldByName(QStringLiteral("FaturaNo")).asString();
        const QString yol =
            FaturaPDFBeklenenYol(DM.SBT_FaturaPDFKaynakKlasor,
                                 fatura_->fieldByName(QStringLiteral("FaturaGUID")).asString());
        if (!QFileInfo::exists(yol)) {
            hatalar << no + QStringLiteral(" nolu fatura havuzda bulunamadı.");
            continue;
        }
        if (alanYaz(*fatura_, QStringLiteral("FaturaImagePath"), [&](ov::Field& f) {
                f.setAsString(yol);
            }).isEmpty())
            ++belirlenen;
        else
            hatalar << no + QStringLiteral(
                                " nolu fatura güncellenemediği için fatura yolu yazılamadı.");
    }
    if (!hatalar.isEmpty())
        ov::ui().message(hatalar.join(QLatin1Char('\r')));
    ov::ui().message(QStringLiteral("İşlem tamamlandı. Toplam ") + QString::number(belirlenen) +
                     QStringLiteral(" fatura pdf yolu belirlendi."));
}

void TfrmMain::N14Click() {
    if (!AracGelisZamaniSor)
        return;
    const std::optional<QDateTime> zaman = AracGelisZamaniSor(ov::clock().now());
    if (!zaman)
        return;
    for (int r : SeciliFaturaSatirlari()) {
        FaturaSatirinaGit(r);
        const QString hata =
            alanYaz(*fatura_, QStringLiteral("AracGelisZamani"),
                    [&](ov::Field& f) { f.setAsDateTime(ov::TDateTime::fromDateTime(*zaman)); });
        if (!hata.isEmpty()) {
            ov::ui().message(hata);
            return;
        }
    }
}

// ---- pre-declaration tab -----------------------------------------------------------------------

TOnBeyannameAramaKriterleri TfrmMain::OnBeyannameKriterleri() const {
    TOnBeyannameAramaKriterleri k;
    k.BeyanTuru = RadioGroup_OB_BeyanTur->itemIndex();
    k.BaslangicTarihi = DateTimePicker5->date();
    k.BitisTarihi = DateTimePicker6->date();
    k.TarihFiltresi = RG_OBTarihFiltresi->itemIndex();
    k.TescilNo = Memo_OB_TescilNo->toPlainText();
    k.FaturaNo = Memo_OB_FaturaNo->toPlainText();
    k.TalimatNo = Memo_OB_TalimatNo->toPlainText();
    k.OnBeyannameYil = EditOnBeyannameYil->text();
    k.OnBeyannameNo = EditOnBeyannameNo->text();
    k.MesajiGitmeyenler = ChkMesajiGitmeyenler->isChecked();
    k.HizmetFaturasiGitmeyenler = ChkHizmetFaturasiGitmeyenler->isChecked();
    return k;
}

bool TfrmMain::BitBtn_OB_SorgulaClick() {
    const TOnBeyannameAramaKriterleri k = OnBeyannameKriterleri();
    const QString red = OnBeyannameAramaKontrolu(k);
    if (!red.isEmpty()) {
        ov::ui().message(red);
        DateTimePicker5->setFocus();
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const TSqlKosul kosul = OnBeyannameAramaKosulu(k, firmaKosulu(QStringLiteral("FirmaID")));
        onBeyanname_->disableControls();
        listeyiAc(*onBeyanname_, OnBeyannameListeSQL(kosul));
        listeyiAc(*onBeyannameKalem_, OnBeyannameKalemListeSQL(kosul));
        onBeyanname_->enableControls();  // the grid sees the list's columns from here
        alanlariGoster(cxGrid3DBBandedTableView1, kOnBeyannameAlanlari, kOnBeyannameBasliklari);
        detaylariBagla();
        ilkSatiriSec(cxGrid3DBBandedTableView1);
    } catch (const ov::DbError& e) {
        onBeyanname_->close();
        onBeyannameKalem_->close();
        if (onBeyanname_->controlsDisabled())
            onBeyanname_->enableControls();
        QApplication::restoreOverrideCursor();
        ov::ui().message(hataMetni(e));
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void TfrmMain::BitBtn29Click() {
    Memo_OB_TescilNo->clear();
    Memo_OB_FaturaNo->clear();
    Memo_OB_TalimatNo->clear();
}

void TfrmMain::BitBtn_OB_SilClick() {
    if (!onBeyanname_->active() || onBeyanname_->isEmpty())
        return;
    const int id = onBeyanname_->fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
    if (onBeyanname_->fieldByName(QStringLiteral("TesnarDosyaID")).asInteger() != 0) {
        ov::ui().message(
            QStringLiteral("Bu ön beyanname TESNAR beyannamesine bağlı olduğu için silinemez."));
        return;
    }
    if (ov::ui().ask(QStringLiteral("Bu ön beyanname bilgisi silinsin mi?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    try {
        OnBeyannameSilKaskad(db(), id);
    } catch (const ov::DbError& e) {
        ov::ui().message(e.text() +
                         QStringLiteral("\r\rÖn Beyanname Silme işlemi gerçekleştirilemedi...!"));
        return;
    }
    BitBtn_OB_SorgulaClick();
}

// ---- export tab --------------------------------------------------------------------------------

TExportAramaKriterleri TfrmMain::ExportKriterleri() const {
    TExportAramaKriterleri k;
    k.BaslangicTarihi = DateTimePicker3->date();
    k.BitisTarihi = DateTimePicker4->date();
    k.FirmaID = DM.SB_SECILENFIRMA;
    k.Statu = RadioGroup1->itemIndex();
    k.Siralama = RadioGroupSiralama->itemIndex();
    k.AlanSorgu = RadioGroupAlanSorgu->itemIndex();
    k.AlanDeger = EditAlanSorgu->text();
    return k;
}

bool TfrmMain::BitBtnExportSorgulaClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        listeyiAc(*dosyalar_, ExportListeSQL(ExportKriterleri()));
        alanlariGoster(DBGrid1, kDosyaAlanlari, kDosyaBasliklari);
    } catch (const ov::DbError& e) {
        dosyalar_->close();
        QApplication::restoreOverrideCursor();
        ov::ui().message(hataMetni(e));
        return false;
    }
    LabelGununTarihi->setText(QStringLiteral("Günün Tarihi: ") +
                              ov::clock().today().toString(QStringLiteral("dd.MM.yyyy")));
    QApplication::restoreOverrideCursor();
    return true;
}

void TfrmMain::RadioGroupAlanSorguClick() {
    LabelAlanSorgu->setText(ExportAlanSorguEtiketi(RadioGroupAlanSorgu->itemIndex()));
    BitBtnExportSorgulaClick();
}

void TfrmMain::PopupMenu3Popup() {
    bool yeniden = false;
    if (dosyalar_->active() && !dosyalar_->isEmpty())
        yeniden = VeriGonderimDurumu(
                      db(), dosyalar_->fieldByName(QStringLiteral("DOSYAID")).asInteger()) ==
                  QStringLiteral("Yeniden Gönder");
    Verignderildiolarakiaretle1->setEnabled(yeniden);
}

void TfrmMain::Verignderildiolarakiaretle1Click() {
    if (!dosyalar_->active() || dosyalar_->isEmpty())
        return;
    const int id = dosyalar_->fieldByName(QStringLiteral("DOSYAID")).asInteger();
    if (VeriGonderimDurumu(db(), id) == QStringLiteral("Yeniden Gönder"))
        dosyaGonderildiIsaretle(true, QStringLiteral("Veri gönderildi olarak işaretlensin mi?"));
}

void TfrmMain::Mesajgnderilmediolarakiaretle1Click() {
    if (dosyalar_->active() && !dosyalar_->isEmpty() &&
        dosyalar_->fieldByName(QStringLiteral("DATAEXPORTED")).asBoolean())
        dosyaGonderildiIsaretle(false, QStringLiteral("Veri gönderilmedi olarak işaretlensin mi?"));
}

void TfrmMain::dosyaGonderildiIsaretle(bool gonderildi, const QString& soru) {
    if (ov::ui().ask(soru, ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    const QString hata = alanYaz(*dosyalar_, QStringLiteral("DATAEXPORTED"),
                                 [&](ov::Field& f) { f.setAsBoolean(gonderildi); });
    if (!hata.isEmpty())
        ov::ui().message(hata);
}

void TfrmMain::ZEVExport1Click() {
    ZevExportBaslat(DM.KullaniciLOGON, DM.KullaniciSIFRE);
}

// ---- lists to Excel ----------------------------------------------------------------------------

bool ExportViewToExcel(ov::Dataset& Veri, const QString& DosyaAdi, QString* Yazilan) {
    // A temporary grid over the view's data: one column for every field, all rows.
    ov::DatasetModel model(&Veri);
    ov::DataGrid gecici;
    gecici.setModel(&model);
    gecici.fetchAll();
    const ov::GridExportResult r =
        gecici.exportToXlsx(DosyaAdi, ov::DataGrid::ExportColumns::AllFields);
    if (!r.ok) {
        ov::ui().message(QStringLiteral("HATA: ") + r.error);
        return false;
    }
    if (Yazilan)
        *Yazilan = r.fileName;
    return true;
}

namespace {

QString kisaTarih(const QDate& d) {
    return d.toString(ov::RegionalSettings::current().shortDateFormat);
}

void kaydedildi(const QString& dosya) {
    ov::ui().message(QStringLiteral("BİLGİ: Dosyanız ") + dosya +
                     QStringLiteral(" adıyla kaydedilmiştir."));
    ov::ui().openWithAssociatedProgram(dosya);
}

}  // namespace

// The data behind the focused view of a master-detail grid: the lines when a line is focused.
static void odaktakiListeyiYaz(ov::DataGrid* grid, ov::Dataset& ana, ov::Dataset& detay,
                               const QString& dosya) {
    QWidget* odak = QApplication::focusWidget();
    const bool detayda = odak && grid->isAncestorOf(odak) && odak != grid->view() &&
                         !grid->view()->isAncestorOf(odak);
    QString yazilan;
    if (ExportViewToExcel(detayda ? detay : ana, dosya, &yazilan))
        kaydedildi(yazilan);
}

QString TfrmMain::listeDosyasiSor(const QString& baslik, const QString& onEk, const QDate& d1,
                                  const QDate& d2) {
    return ov::ui().saveFileName(
        baslik, onEk + kisaTarih(d1) + QLatin1Char('_') + kisaTarih(d2) + QStringLiteral(".xls"),
        QStringLiteral("Excel (*.xls)"));
}

void TfrmMain::FaturaListeDiskeKaydet1Click() {
    const QString dosya =
        listeDosyasiSor(QStringLiteral("Fatura Listesi Kaydet"), QStringLiteral("Fatura_Liste_"),
                        DateTimePicker1->date(), DateTimePicker2->date());
    if (dosya.isEmpty() || !fatura_->active())
        return;
    odaktakiListeyiYaz(cxGrid1DBTableView1, *fatura_, *faturaKalem_, dosya);
}

void TfrmMain::FaturaDetaylDiskekar1Click() {
    const QString dosya = listeDosyasiSor(QStringLiteral("Fatura Listesi Kaydet"),
                                          QStringLiteral("Fatura_Rapor_Detaylı_"),
                                          DateTimePicker1->date(), DateTimePicker2->date());
    if (dosya.isEmpty() || !fatura_->active())
        return;
    // The grid as shown: the visible columns, every invoice with its lines.
    cxGrid1DBTableView1->fetchAll();
    const ov::GridExportResult r =
        cxGrid1DBTableView1->exportToXlsx(dosya, ov::DataGrid::ExportColumns::VisibleColumns, true);
    if (!r.ok) {
        ov::ui().message(QStringLiteral("HATA: ") + r.error);
        return;
    }
    kaydedildi(r.fileName);
}

void TfrmMain::BitBtn11Click() {
    const QString dosya = listeDosyasiSor(QStringLiteral("Fatura Listesi Kaydet"),
                                          QStringLiteral("ÖnBeyanname_Liste_"),
                                          DateTimePicker5->date(), DateTimePicker6->date());
    if (dosya.isEmpty() || !onBeyanname_->active())
        return;
    odaktakiListeyiYaz(cxGrid3DBBandedTableView1, *onBeyanname_, *onBeyannameKalem_, dosya);
}
