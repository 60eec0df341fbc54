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

#include "app/forms/formMainParts.h"
#include "core/InvoiceApproval.h"
#include "core/Lookups.h"
#include "core/formFirmaBankaListe.h"
#include "core/formGetMyCompanies.h"
#include "core/formKullaniciFirmaListe.h"
#include "core/formSabitler.h"
#include "core/formSecim.h"
#include "messaging/formSonucGoster.h"
#include "messaging/formVeriGonder.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"

namespace {

// The fields the declaration-file list shows, with their captions.
const QStringList kDosyaAlanlari =
    QStringLiteral(
        "C_DOSYANOSTR,TESCILNO,TESCILTARIHI,REJIMKODU,BEYANTURU,TESLIMSEKLI,"
        "C_GONDERICIADI,C_ALICIADI,KALEMSAYISI,C_DATAEXPORTEDSTR")
        .split(QLatin1Char(','));
using anaPencere::Basliklar;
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

}  // namespace

using namespace anaPencere;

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
    connect(gonder, &QAction::triggered, this, [this] { korumali([&] { BitBtn9Click(); }); });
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
    connect(BitBtn9, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn9Click(); }); });
    connect(DBGrid1, &ov::DataGrid::rowActivated, this,
            [this] { korumali([&] { BitBtn9Click(); }); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn10Click(); }); });
    connect(BitBtnIslemiDurdur, &QPushButton::clicked, this, [this] { BitBtnIslemiDurdurClick(); });
    return tab;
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

void TfrmMain::BitBtn9Click() {
    if (!dosyalar_->active() || dosyalar_->isEmpty())
        return;
    TfrmVeriGonder f(this);
    f.exec();
}

void TfrmMain::BitBtn10Click() {
    if (!dosyalar_->active() || dosyalar_->isEmpty())
        return;
    ov::Dataset& d = *dosyalar_;
    const int toplam = d.recordCount();
    const QString kisa = ov::RegionalSettings::current().shortDateFormat;
    if (ov::ui().ask(DateTimePicker3->date().toString(kisa) + QStringLiteral(" ile ") +
                         DateTimePicker4->date().toString(kisa) +
                         QStringLiteral(" tarih aralığındaki toplam ") + QString::number(toplam) +
                         QStringLiteral(" dosyayı sıralı olarak göndermek istiyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    BitBtnIslemiDurdur->setText(QStringLiteral("<< İşlemi Durdur"));
    BitBtnIslemiDurdur->setEnabled(true);
    Devam = true;
    ProgressBar2->setRange(0, toplam);
    ProgressBar2->setValue(0);
    const int konum = d.recNo();
    QStringList gonderilenler;
    QStringList hatalilar;
    d.first();
    while (Devam && !d.eof()) {
        DBGrid1->update();
        {
            TfrmVeriGonder f(this);
            f.AutoSend = true;
            f.exec();
            if (f.Sended)
                // Sent but not recorded: the line says so, in place of the plain name.
                gonderilenler << (f.ErrorText.isEmpty()
                                      ? d.fieldByName(QStringLiteral("C_DOSYANOSTR")).asString() +
                                            QStringLiteral(" - ") +
                                            d.fieldByName(QStringLiteral("TESCILNO")).asString()
                                      : f.ErrorText);
            else
                hatalilar << f.ErrorText;
        }
        const int biten = static_cast<int>(gonderilenler.size() + hatalilar.size());
        ProgressBar2->setValue(biten);
        Panel16->setText(QStringLiteral("Giden: ") + QString::number(gonderilenler.size()) +
                         QStringLiteral("  Gönderilemeyen: ") + QString::number(hatalilar.size()) +
                         QStringLiteral("  Toplam Dosya: ") + QString::number(toplam));
        repaint();
        QApplication::processEvents();  // where a click on the stop button clears Devam
        d.next();
    }
    const QString sonuc = TopluAktarimSonucYaz(ov::clock().now(), toplam, gonderilenler, hatalilar);
    if (konum >= 1 && konum <= d.recordCount())
        d.setRecNo(konum);
    BitBtnIslemiDurdur->setText(QString());
    BitBtnIslemiDurdur->setEnabled(false);
    Devam = false;
    ProgressBar2->setValue(0);
    if (!sonuc.isEmpty() && QFile::exists(sonuc)) {
        TfrmSonucGoster g(this);
        g.exec();
    }
    Panel16->clear();
}

void TfrmMain::BitBtnIslemiDurdurClick() {
    Devam = false;
    BitBtnIslemiDurdur->setText(QString());
    BitBtnIslemiDurdur->setEnabled(false);
}
