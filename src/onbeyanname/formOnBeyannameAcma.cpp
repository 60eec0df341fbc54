#include "onbeyanname/formOnBeyannameAcma.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "onbeyanname/FormParcalari.h"
#include "onbeyanname/KalemAcma.h"
#include "onbeyanname/formBeyannameArastir.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

// What is typed into the memo becomes Turkish upper case, the cursor staying where it was.
void MemoBuyukHarfGir(QPlainTextEdit* memo) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString metin = memo->toPlainText();
        const QString buyuk = TurkceUpperCase(metin);
        if (buyuk == metin)
            return;
        QTextCursor c = memo->textCursor();
        const int konum = c.position();
        memo->setPlainText(buyuk);
        c = memo->textCursor();
        c.setPosition(qMin(konum, static_cast<int>(buyuk.size())));
        memo->setTextCursor(c);
    });
}

}  // namespace

TfrmOnBeyannameAcma::TfrmOnBeyannameAcma(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOnBeyannameAcma"));
    setWindowTitle(QStringLiteral("Ön Beyanname Açma (Rejime Özel Bilgiler)"));
    auto* kutu = new QGroupBox(
        QStringLiteral(" Açılacak Beyanname Bilgileri (Rejime Özel Bilgiler) "), this);
    auto* fl = new QFormLayout(kutu);
    const auto edit = [kutu](const char* alan) {
        auto* e = new QLineEdit(kutu);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(alan));
        return e;
    };
    DBComboBox_BeyannameTuru = new QComboBox(kutu);
    DBComboBox_BeyannameTuru->setObjectName(QStringLiteral("DBComboBox_BeyannameTuru"));
    DBComboBox_BeyannameTuru->setEditable(true);
    DBComboBox_BeyannameTuru->addItems(
        {QString(), QStringLiteral("IM"), QStringLiteral("EX"), QStringLiteral("AN")});
    DBComboBox_BeyannameTuru->setInsertPolicy(QComboBox::NoInsert);
    DBEdit_AcilacakBeyannameNo = edit("AcilacakBeyannameNo");
    DBDateEdit_AcilacakBeyannameTarihi = new ov::DateBox(kutu);
    DBDateEdit_AcilacakBeyannameTarihi->setObjectName(
        QStringLiteral("DBDateEdit_AcilacakBeyannameTarihi"));
    DBEdit_AcilacakSatirNo = edit("AcilacakSatirNo");
    DBEdit_Miktar = edit("Miktar");
    DBEdit_MiktarOlcuBirimi = edit("MiktarOlcuBirimi");
    Button_FK_MiktarBirimi = FormDugmesi(kutu, "Button_FK_MiktarBirimi", QStringLiteral(">"));
    Label_MiktarOlcuBirimiAdi = new QLabel(kutu);
    DBEdit_ReferansFaturaNumarasi = edit("ReferansFaturaNumarasi");
    DBEdit_ReferansFaturaPozisyonu = edit("ReferansFaturaPozisyonu");
    DBEdit_AntrepoKodu = edit("AntrepoKodu");
    DBEdit_DIIBNumarasi = edit("DIIBNumarasi");
    DBEdit_DIIBSatirNumarasi = edit("DIIBSatirNumarasi");
    DBMemo_DetayBilgiler = yeniMemo(kutu);
    DBMemo_DetayBilgiler->setObjectName(QStringLiteral("DBMemo_DetayBilgiler"));
    SpeedButton1 = FormDugmesi(kutu, "SpeedButton1", QStringLiteral("&Araştır"));

    auto* tur = new QHBoxLayout;
    tur->addWidget(DBComboBox_BeyannameTuru);
    tur->addStretch(1);
    tur->addWidget(SpeedButton1);
    fl->addRow(QStringLiteral("Ref. Beyan Türü"), tur);
    fl->addRow(QStringLiteral("Ref. Beyanname No"), DBEdit_AcilacakBeyannameNo);
    fl->addRow(QStringLiteral("Ref. Beyanname Tarihi"), DBDateEdit_AcilacakBeyannameTarihi);
    fl->addRow(QStringLiteral("Ref. Satır No (Kalem Sıra No)"), DBEdit_AcilacakSatirNo);
    fl->addRow(QStringLiteral("Miktar"), DBEdit_Miktar);
    auto* birim = new QHBoxLayout;
    birim->addWidget(DBEdit_MiktarOlcuBirimi);
    Button_FK_MiktarBirimi->setFixedWidth(32);
    birim->addWidget(Button_FK_MiktarBirimi);
    birim->addWidget(Label_MiktarOlcuBirimiAdi, 1);
    fl->addRow(QStringLiteral("Miktar Birimi"), birim);
    fl->addRow(QStringLiteral("Referans Fatura Numarası"), DBEdit_ReferansFaturaNumarasi);
    fl->addRow(QStringLiteral("Referans Fatura Pozisyonu"), DBEdit_ReferansFaturaPozisyonu);
    fl->addRow(QStringLiteral("Antrepo Kodu"), DBEdit_AntrepoKodu);
    fl->addRow(QStringLiteral("DİİB Belge No"), DBEdit_DIIBNumarasi);
    fl->addRow(QStringLiteral("DİİB Satır Numarası"), DBEdit_DIIBSatirNumarasi);
    fl->addRow(QStringLiteral("Detay Bilgiler"), DBMemo_DetayBilgiler);

    BitBtn_Kaydet = FormDugmesi(this, "BitBtn_Kaydet", QStringLiteral("Ka&ydet"));
    BitBtn_Kapat = FormDugmesi(this, "BitBtn_Kapat", QStringLiteral("&Kapat"));
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtn_Kaydet);
    alt->addWidget(BitBtn_Kapat);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(kutu);
    ana->addStretch(1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(620), FormYukseklikSiniri(520));

    ov::Dataset* ds = DM1->AQOV_OnBeyannameAcma.get();
    baglayici_ = new ov::FieldBinder(this);
    baglayici_->addCombo(DBComboBox_BeyannameTuru, ds, QStringLiteral("BeyannameTuru"));
    TurkceBuyukHarfGir(DBComboBox_BeyannameTuru->lineEdit());
    for (const auto& [e, alan] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
             {DBEdit_AcilacakBeyannameNo, "AcilacakBeyannameNo"},
             {DBEdit_AcilacakSatirNo, "AcilacakSatirNo"},
             {DBEdit_Miktar, "Miktar"},
             {DBEdit_ReferansFaturaNumarasi, "ReferansFaturaNumarasi"},
             {DBEdit_ReferansFaturaPozisyonu, "ReferansFaturaPozisyonu"},
             {DBEdit_AntrepoKodu, "AntrepoKodu"},
             {DBEdit_DIIBNumarasi, "DIIBNumarasi"},
             {DBEdit_DIIBSatirNumarasi, "DIIBSatirNumarasi"}}) {
        TurkceBuyukHarfGir(e);
        baglayici_->addText(e, ds, QLatin1String(alan));
    }
    baglayici_->addDate(DBDateEdit_AcilacakBeyannameTarihi, ds,
                        QStringLiteral("AcilacakBeyannameTarihi"));
    baglayici_->addCode(DBEdit_MiktarOlcuBirimi, Button_FK_MiktarBirimi, ds,
                        QStringLiteral("MiktarOlcuBirimi"), [](const QString& kod) {
                            return AyarSecimYap(
                                QStringLiteral(" Ölçü Birimleri"), QStringLiteral("OLCUBIRIMLERI"),
                                QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), kod, false, 9);
                        });
    MemoBuyukHarfGir(DBMemo_DetayBilgiler);
    baglayici_->addMemo(DBMemo_DetayBilgiler, ds, QStringLiteral("DetayBilgiler"));

    connect(Button_FK_MiktarBirimi, &QPushButton::clicked, this,
            [this] { korumali([this] { birimAdiniGoster(); }); });
    connect(DBEdit_MiktarOlcuBirimi, &QLineEdit::editingFinished, this,
            [this] { korumali([this] { birimAdiniGoster(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { korumali([this] { SpeedButton1Click(); }); });
    connect(BitBtn_Kaydet, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtn_KaydetClick(); }); });
    connect(BitBtn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmOnBeyannameAcma::~TfrmOnBeyannameAcma() = default;

ov::Dataset& TfrmOnBeyannameAcma::acma() const {
    return *DM1->AQOV_OnBeyannameAcma;
}

void TfrmOnBeyannameAcma::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (acildi_)
        return;
    acildi_ = true;
    korumali([this] { FormShow(); });
}

void TfrmOnBeyannameAcma::FormShow() {
    FormGorunumAyarla(this);
    if (YeniKayit) {
        acma().append();
        acma()
            .fieldByName(QStringLiteral("OnBeyannameKalemID"))
            .setValue(DM1->AQOV_OnBeyannameKalem->fieldByName(QStringLiteral("OnBeyannameKalemID"))
                          .asInteger());
    } else if (acma().state() == ov::DatasetState::Browse) {
        acma().edit();
    }
    baglayici_->toWidgets();
    birimAdiniGoster();
}

void TfrmOnBeyannameAcma::birimAdiniGoster() {
    Label_MiktarOlcuBirimiAdi->setText(KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"),
                                                   DBEdit_MiktarOlcuBirimi->text(), DegerBulundu));
}

void TfrmOnBeyannameAcma::SpeedButton1Click() {
    if (!ArastirmaRejimi(
            DM1->AQOV_OnBeyanname->fieldByName(QStringLiteral("RejimKodu")).asString())) {
        ov::ui().message(QString::fromUtf8(kArastirmaRejimHatasi));
        return;
    }
    TfrmBeyannameArastir f(this);
    f.exec();
    if (!f.Secildi)
        return;
    ov::Dataset& a = acma();
    if (a.state() == ov::DatasetState::Browse)
        a.edit();
    a.fieldByName(QStringLiteral("BeyannameTuru")).setAsString(f.Referans_BeyanTuru);
    a.fieldByName(QStringLiteral("AcilacakBeyannameNo")).setAsString(f.Referans_BeyannameNo);
    a.fieldByName(QStringLiteral("AcilacakBeyannameTarihi"))
        .setAsDateTime(f.Referans_BeyannameTarihi);
    a.fieldByName(QStringLiteral("AcilacakSatirNo")).setValue(f.Rererans_BeyannameKalemSiraNo);
    a.fieldByName(QStringLiteral("AntrepoKodu")).setAsString(f.Referans_BeyannameAntrepoKodu);
    a.fieldByName(QStringLiteral("DIIBSatirNumarasi")).setAsString(f.Referans_DIIBSatirKodu);
    a.fieldByName(QStringLiteral("ReferansFaturaNumarasi")).setAsString(f.Referans_FaturaNo);
    a.fieldByName(QStringLiteral("ReferansFaturaPozisyonu")).setValue(f.Referans_FaturaSira);
    baglayici_->toWidgets();
}

void TfrmOnBeyannameAcma::BitBtn_KaydetClick() {
    ov::Dataset& a = acma();
    if (a.state() == ov::DatasetState::Browse)
        a.edit();
    ov::Field& tur = a.fieldByName(QStringLiteral("BeyannameTuru"));
    const QString bulunan = AcmaBeyanTuru(
        tur.asString(), a.fieldByName(QStringLiteral("AcilacakBeyannameNo")).asString());
    if (bulunan != tur.asString()) {
        tur.setAsString(bulunan);
        baglayici_->toWidgets();
    }
    if (bulunan.trimmed().isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Beyan Türü girilmemiş! Lütfen beyan türünü girin."));
        DBComboBox_BeyannameTuru->setFocus();
        return;
    }
    a.post();
    a.edit();
    accept();
}

void TfrmOnBeyannameAcma::done(int r) {
    korumali([this] {
        ov::Dataset& a = acma();
        if (a.state() == ov::DatasetState::Edit || a.state() == ov::DatasetState::Insert)
            a.cancel();
    });
    QDialog::done(r);
}
