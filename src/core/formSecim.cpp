#include "core/formSecim.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QString kADRES = QStringLiteral("ADRES");
const QString kBANKALAR = QStringLiteral("BANKALAR");
const QString kREJIMKODLARI = QStringLiteral("REJIMKODLARI");

// A code table with a cancelled flag: all but these.
bool iptalliTablo(const QString& tablo) {
    return tablo != kADRES && tablo != QLatin1String("EKKODLAR") &&
           tablo != QLatin1String("KULLANICI");
}

void adKontrol(const QString& ad, const QString& ne) {
    static const QRegularExpression tanimlayici(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!tanimlayici.match(ad.trimmed()).hasMatch())
        throw ov::DbError(QStringLiteral("HATA: Geçersiz %1 adı: %2").arg(ne, ad));
}

// The regime-code condition of a declaration type; empty for an unknown type.
TSqlKosul beyanTuruKosulu(int beyanTuru) {
    switch (beyanTuru) {
        case 0:  // AN
            return {QStringLiteral("KODU LIKE ?"), {QStringLiteral("[7]%")}};
        case 1:  // IM
            return {QStringLiteral("KODU LIKE ? OR KODU IN (?,?)"),
                    {QStringLiteral("[04569]%"), QStringLiteral("8000"), QStringLiteral("8200")}};
        case 2:  // EX
            return {QStringLiteral("KODU LIKE ? OR KODU = ?"),
                    {QStringLiteral("[123]%"), QStringLiteral("8100")}};
        case 3:  // TR
            return {QStringLiteral("KODU LIKE ?"), {QStringLiteral("[TR]%")}};
        default:
            return {};
    }
}

const char* const kAdresTurleri[] = {
    "YURT İÇİ FİRMALAR",           "YURT DIŞI FİRMALAR", "MUHASEBECİ / MALİ MÜŞAVİRLER",
    "BEYAN SAHİBİ / TEMSİLCİLER",  "SORUMLULAR",         "ADRES",
    "TAŞIYICI(NAKLİYECİ) FİRMALAR"};

// Title and width in characters (0: fitted) of the list's columns by name.
struct SutunBasligi {
    const char* ad;
    const char* baslik;
    int genislik;
};
const SutunBasligi kSutunlar[] = {
    {"KODU", "Kodu", 0},
    {"ADI", "Adı", 0},
    {"VERGINO", "Vergi No", 16},
    {"FIRMAREFERANS", "Firma Referans", 13},
    {"ISO_KOD_A2", "ISO(A2)", 0},
    {"ISO_KOD_A3", "ISO(A3)", 0},
    {"CADDE", "Cadde", 46},
    {"POSTAKODU", "P.Kodu", 7},
    {"ILILCE", "İl/İlçe", 20},
    {"VERGIORANIT1", "Vergi Oranı (T1)", 0},
    {"VERGIORANIT2", "Vergi Oranı (T2)", 0},
    {"SUBE", "Şubesi", 0},
    {"GUMRUKKODU", "GÜMRÜK KODU", 0},
};

bool eslesir(const QString& deger, const QString& aranan, bool icindeGecen) {
    if (icindeGecen)
        return !aranan.isEmpty() && deger.contains(aranan);
    return deger.startsWith(aranan);
}

}  // namespace

// ---- the list's SQL and the search ----

TSqlKosul SecimSQL(const QString& Tablo, const QString& Listelenecek, int AdresTuru, int BeyanTuru,
                   bool Trkli, bool sadeceReferansNolular) {
    adKontrol(Tablo, QStringLiteral("tablo"));
    for (const QString& sutun : Listelenecek.split(u','))
        adKontrol(sutun, QStringLiteral("alan"));

    QStringList satirlar{QStringLiteral("SELECT  ") + Listelenecek + QStringLiteral(" FROM ") +
                         Tablo + QStringLiteral(" WITH(NOLOCK)")};
    QVariantList degerler;
    const TSqlKosul tur = AdresTuru == 20 ? beyanTuruKosulu(BeyanTuru) : TSqlKosul{};
    const bool iptalli = iptalliTablo(Tablo);
    if (!tur.sql.isEmpty()) {
        // The type's codes among the codes that are not cancelled.
        satirlar << (iptalli ? QStringLiteral("WHERE (IPTAL IS NULL OR IPTAL = 0) AND (")
                             : QStringLiteral("WHERE (")) +
                        tur.sql + u')';
        degerler << tur.params;
    } else if (iptalli) {
        satirlar << QStringLiteral("WHERE IPTAL IS NULL OR IPTAL = 0");
    }
    if (AdresTuru < 9) {
        satirlar << QStringLiteral("WHERE ADRESSAHIBICINSI = ? AND IPTAL = 0");
        degerler << AdresTuru;
    }
    if (AdresTuru <= 6 && sadeceReferansNolular)
        satirlar << QStringLiteral("AND FIRMAREFERANS <> ''");
    if (!Trkli)
        satirlar << QStringLiteral("ORDER BY KODU");
    else if (Tablo == kBANKALAR)
        satirlar << QStringLiteral(" ORDER BY ADI,SUBE");
    else
        satirlar << QStringLiteral(" ORDER BY ADI");
    return {satirlar.join(QStringLiteral("\r\n")), degerler};
}

bool KayitAra(ov::Dataset& q, const QString& Alan, QString Aranan, QChar Tus, const QString& Alan2,
              QString Aranan2, QChar Tus2, bool Bastan, bool IcindeGecen) {
    if (!q.active() || q.isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Imlec {
        ~Imlec() { QApplication::restoreOverrideCursor(); }
    } imlec;
    if (!Tus.isNull())
        Aranan += Tus;
    if (!Tus2.isNull())
        Aranan2 += Tus2;
    ov::Field& alan = q.fieldByName(Alan);
    ov::Field* alan2 = Alan2.isEmpty() ? nullptr : &q.fieldByName(Alan2);

    // The grids over the list do not follow the scan, only where it ends.
    q.disableControls();
    struct Devam {
        ov::Dataset& q;
        ~Devam() { q.enableControls(); }
    } devam{q};
    const ov::Bookmark yer = q.bookmark();
    if (Bastan) {
        q.first();
    } else {
        q.next();
        if (q.eof())
            q.first();
    }
    bool basaDonebilir = q.recNo() != 1;
    for (;;) {
        if (q.eof()) {
            if (!basaDonebilir)
                break;
            basaDonebilir = false;
            q.first();
        }
        const bool birinci = eslesir(TurkceUpperCase(alan.asString()), Aranan, IcindeGecen);
        const bool ikinci = Aranan2.isEmpty() || !alan2 ||
                            eslesir(TurkceUpperCase(alan2->asString()), Aranan2, IcindeGecen);
        if (birinci && ikinci)
            return true;
        q.next();
    }
    q.gotoBookmark(yer);
    return false;
}

// ---- the opener ----

QString SecimYapBeyanTuru(const QString& Baslik, const QString& Tablo, const QString& Listelenecek,
                          const QString& DonecekAlan, const QString& MevcutDeger, bool Trkli,
                          int AdresTuru, int BeyanTuru) {
    DM1->SecimBeyanTuru = BeyanTuru;
    return SecimYap(Baslik, Tablo, Listelenecek, DonecekAlan, MevcutDeger, Trkli, AdresTuru);
}

QString SecimYap(const QString& Baslik, const QString& Tablo, const QString& Listelenecek,
                 const QString& DonecekAlan, const QString& MevcutDeger, bool Trkli,
                 int AdresTuru) {
    DM1->SecimSonucu = MevcutDeger.trimmed();
    DM1->SecimTablo = Tablo;
    DM1->SecimTrkli = Trkli;
    DM1->SecimListelenecek = Listelenecek;
    DM1->SecimDonecekAlan = DonecekAlan;
    DM1->SecimAdresTuru = AdresTuru;
    DM1->SecimEkranBaslik = Baslik;
    {
        TfrmSecim frmSecim(ov::ui().parentWindow());
        frmSecim.exec();
    }
    const QString sonuc = DM1->SecimSonucu.trimmed();
    return sonuc.isEmpty() ? MevcutDeger : sonuc;
}

// ---- the dialog ----

TfrmSecim::TfrmSecim(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Seçim"));
    setObjectName(QStringLiteral("frmSecim"));
    resize(820, 560);

    Panel6 = new QWidget(this);
    auto* ust = new QHBoxLayout(Panel6);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->addWidget(new QLabel(QStringLiteral("Adres Türü:"), Panel6));
    ComboBox1 = new QComboBox(Panel6);
    for (const char* t : kAdresTurleri)
        ComboBox1->addItem(QString::fromUtf8(t));
    ComboBox1->setMinimumContentsLength(28);
    ust->addWidget(ComboBox1);
    ust->addSpacing(16);
    ChkSadeceReferansNolular =
        new QCheckBox(QStringLiteral("Sadece \"Firma Referans\" dolu olanlar"), Panel6);
    ChkSadeceReferansNolular->setChecked(true);
    ust->addWidget(ChkSadeceReferansNolular);
    ust->addStretch();

    DBGrid1 = new ov::DataGrid(this);
    DBGrid1->view()->horizontalHeader()->setStretchLastSection(true);
    GridSatirRenklendir(*DBGrid1);

    DBNavigator1 = KayitGezgini(this, [this](TGezginAdimi git) {
        (liste().*git)();
        satiraGit();
    });

    Panel11 = new QWidget(this);
    auto* memo = new QVBoxLayout(Panel11);
    memo->setContentsMargins(0, 0, 0, 0);
    DBMemo1 = new QPlainTextEdit(Panel11);
    DBMemo1->setReadOnly(true);
    DBMemo1->setFixedHeight(fontMetrics().height() * 3 + 12);
    memo->addWidget(DBMemo1);
    Panel11->hide();

    auto* arama = new QHBoxLayout;
    arama->addWidget(new QLabel(QStringLiteral("Kelime:"), this));
    EditArastir = new QLineEdit(this);
    EditArastir->setMinimumWidth(220);
    arama->addWidget(EditArastir, 2);
    Panel14 = new QLabel(QStringLiteral("Şube:"), this);
    arama->addWidget(Panel14);
    EditSube = new QLineEdit(this);
    arama->addWidget(EditSube, 1);
    BitBtnArastir = new QPushButton(QStringLiteral("&Araştır"), this);
    BitBtnSonraki = new QPushButton(QStringLiteral("S&onraki"), this);
    for (QPushButton* b : {BitBtnArastir, BitBtnSonraki}) {
        b->setAutoDefault(false);
        arama->addWidget(b);
    }

    auto* secenek = new QHBoxLayout;
    RBKod = new QRadioButton(QStringLiteral("Kod&u alanından ara (Alt+U)"), this);
    RBAd = new QRadioButton(QStringLiteral("A&dı alanından ara (Alt+D)"), this);
    RBAd->setChecked(true);
    CheckBoxIcindeGecen =
        new QCheckBox(QStringLiteral("İçerisinde aranan kelime &geçen tüm kayıtlar"), this);
    CheckBoxIcindeGecen->setChecked(true);
    secenek->addWidget(RBKod);
    secenek->addSpacing(12);
    secenek->addWidget(RBAd);
    secenek->addSpacing(12);
    secenek->addWidget(CheckBoxIcindeGecen);
    secenek->addStretch();

    auto* alt = new QHBoxLayout;
    alt->addWidget(DBNavigator1);
    alt->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("&Tamam"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setAutoDefault(false);
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setMinimumWidth(96);
        alt->addWidget(b);
    }

    auto* kok = new QVBoxLayout(this);
    kok->addWidget(Panel6);
    kok->addWidget(DBGrid1, 1);
    kok->addWidget(Panel11);
    kok->addLayout(arama);
    kok->addLayout(secenek);
    kok->addLayout(alt);

    FormGorunumAyarla(this);
    EditArastir->installEventFilter(this);
    EditSube->installEventFilter(this);

    connect(RBKod, &QRadioButton::clicked, this, [this] {
        CheckBoxIcindeGecen->setChecked(false);
        EditArastir->setFocus();
    });
    connect(RBAd, &QRadioButton::clicked, this, [this] {
        if (DM1->SecimTablo != kADRES)
            CheckBoxIcindeGecen->setChecked(true);
        EditArastir->setFocus();
    });
    connect(CheckBoxIcindeGecen, &QCheckBox::clicked, this, [this] { EditArastir->setFocus(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        DM1->SecimAdresTuru = i;
        korumali([&] { ListeyiAc(); });
    });
    connect(ChkSadeceReferansNolular, &QCheckBox::clicked, this,
            [this] { korumali([&] { ListeyiAc(); }); });
    connect(BitBtnArastir, &QPushButton::clicked, this,
            [this] { korumali([&] { ara(QChar(), QChar(), true); }); });
    connect(BitBtnSonraki, &QPushButton::clicked, this,
            [this] { korumali([&] { ara(QChar(), QChar(), false); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmSecim::sec);
    connect(DBGrid1, &ov::DataGrid::rowActivated, this, &TfrmSecim::sec);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmSecim::reject);
}

TfrmSecim::~TfrmSecim() {
    if (DM1 && DM1->QryGenel)
        DM1->QryGenel->close();
}

ov::Dataset& TfrmSecim::liste() const {
    return *DM1->QryGenel;
}

void TfrmSecim::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (acildi_)
        return;
    acildi_ = true;
    korumali([&] { ListeyiAc(); });
    EditArastir->setFocus();
}

void TfrmSecim::ListeyiAc() {
    ov::Dataset& q = liste();
    const QString tablo = DM1->SecimTablo;
    Panel14->hide();
    EditSube->hide();
    q.close();
    q.setSql(QString());
    if (tablo == kBANKALAR) {
        EditSube->show();
        Panel14->show();
    }
    const int tur = DM1->SecimAdresTuru;
    ComboBox1->setCurrentIndex(tur >= 0 && tur < ComboBox1->count() ? tur : -1);
    Panel6->setVisible(tur <= 6);
    const TSqlKosul sql =
        SecimSQL(tablo, DM1->SecimListelenecek, tur, DM1->SecimBeyanTuru, DM1->SecimTrkli,
                 tur <= 6 && ChkSadeceReferansNolular->isChecked());
    q.setSql(sql.sql);
    q.setParams(sql.params);
    q.open();

    kodVar_ = q.findField(QStringLiteral("KODU")) != nullptr;
    sutunlariAyarla();
    setWindowTitle(DM1->SecimEkranBaslik);
    Panel11->setVisible(tablo == kREJIMKODLARI);

    const QString aranan = DM1->SecimSonucu;
    if (!aranan.isEmpty()) {
        try {
            q.locate(DM1->SecimDonecekAlan, aranan, {.caseInsensitive = false, .partialKey = true});
        } catch (const ov::DbError&) {
            // a value that is no value of the key column positions nowhere
        }
    }
    RBKod->setEnabled(kodVar_);
    RBAd->setEnabled(kodVar_);
    if (tablo == kADRES) {
        CheckBoxIcindeGecen->setChecked(false);
        RBKod->setText(QStringLiteral("F.&Referans'tan Ara Alt+R"));
        RBKod->setEnabled(true);
        RBAd->setEnabled(true);
    }
    satiraGit();
}

void TfrmSecim::sutunlariAyarla() {
    ov::Dataset& q = liste();
    const bool adres = DM1->SecimTablo == kADRES;
    QHash<QString, int> genislikler;
    for (int i = 0; i < q.fieldCount(); ++i) {
        ov::Field& f = q.field(i);
        const QString ad = f.fieldName().toUpper();
        f.setVisible(ad != QLatin1String("ADRESID"));
        for (const SutunBasligi& s : kSutunlar) {
            if (ad == QLatin1String(s.ad)) {
                f.setDisplayLabel(QString::fromUtf8(s.baslik));
                if (s.genislik)
                    genislikler.insert(ad, s.genislik);
            }
        }
        if (ad == QLatin1String("ADI") && adres)
            genislikler.insert(ad, 50);
    }

    // The model is built after the fields are set up, so hidden columns stay out.
    const std::unique_ptr<ov::DatasetModel> eski(
        DataSource1);  // goes once the grid has the new one
    DataSource1 = new ov::DatasetModel(&q, this);
    DBGrid1->setModel(DataSource1);
    connect(&q, &ov::Dataset::currentChanged, DataSource1, [this] { memoGuncelle(); });

    const int karakter = DBGrid1->fontMetrics().averageCharWidth();
    const int pay = 3 * karakter;
    QHeaderView* baslik = DBGrid1->view()->horizontalHeader();
    for (int c = 0; c < DataSource1->columnCount(); ++c) {
        const QString ad = q.field(DataSource1->fieldOfColumn(c)).fieldName().toUpper();
        if (!genislikler.contains(ad))
            continue;  // the grid's fitted width
        DBGrid1->setColumnWidth(
            c, std::max(genislikler.value(ad) * karakter + pay,
                        baslik->fontMetrics().horizontalAdvance(
                            DataSource1->headerData(c, Qt::Horizontal).toString()) +
                            pay));
    }
    if (DM1->SecimTablo == QLatin1String("OZETBEYANTURLERI") && DataSource1->columnCount() > 0)
        DBGrid1->setColumnWidth(0, DBGrid1->columnWidth(0) + 20);

    // Wide lists (the parties) widen the dialog once, within the screen.
    if (!isVisible() || genislikAyarlandi_)
        return;
    genislikAyarlandi_ = true;
    int toplam = 0;
    for (int c = 0; c < DataSource1->columnCount(); ++c)
        toplam += DBGrid1->columnWidth(c);
    const int fark =
        toplam + 2 * DBGrid1->view()->frameWidth() + 24 - DBGrid1->view()->viewport()->width();
    if (fark > 0) {
        const QRect ekran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
        resize(std::max(width(), std::min(width() + fark, ekran.width() * 9 / 10)), height());
    }
}

// The grid shows the dataset's current row.
void TfrmSecim::satiraGit() {
    ov::Dataset& q = liste();
    if (DataSource1 && q.active() && !q.isEmpty()) {
        const int satir = q.recNo() - 1;
        while (DataSource1->rowCount() <= satir && DataSource1->canFetchMore({}))
            DataSource1->fetchMore({});
        DBGrid1->setCurrentRow(satir);
        DBGrid1->setRowSelected(satir, true);
    }
    memoGuncelle();
}

void TfrmSecim::memoGuncelle() {
    if (!Panel11->isVisibleTo(this))
        return;
    ov::Dataset& q = liste();
    ov::Field* adi = q.active() && !q.isEmpty() ? q.findField(QStringLiteral("ADI")) : nullptr;
    DBMemo1->setPlainText(adi ? adi->asString() : QString());
}

QString TfrmSecim::aramaAlani() const {
    if (DM1->SecimTablo == kADRES)
        return QStringLiteral("FIRMAREFERANS");
    return QStringLiteral("KODU");
}

void TfrmSecim::ara(QChar tus, QChar subeTusu, bool bastan) {
    ov::Dataset& q = liste();
    const bool icinde = CheckBoxIcindeGecen->isChecked();
    const bool sube = EditSube->isVisibleTo(this);
    if (RBKod->isChecked()) {
        // The branch box's key goes to the code search as well.
        const QChar t = tus.isNull() ? subeTusu : tus;
        KayitAra(q, aramaAlani(), EditArastir->text(), t, {}, {}, QChar(), bastan, icinde);
    } else {
        KayitAra(q, QStringLiteral("ADI"), EditArastir->text(), tus,
                 sube ? QStringLiteral("SUBE") : QString(), EditSube->text(), subeTusu, bastan,
                 icinde);
    }
    satiraGit();
}

bool TfrmSecim::eventFilter(QObject* o, QEvent* e) {
    if ((o == EditArastir || o == EditSube) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter in a search box is the default button on the row the search found, whichever
        // button the dialog holds as its default at that moment.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            BitBtn1->click();
            return true;
        }
        const QString metin = k->text();
        if (metin.size() == 1 && metin.at(0).isPrint() &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QChar tus = TurkceBuyukHarf(metin.at(0));
            korumali([&] {
                if (o == EditArastir)
                    ara(tus, QChar(), true);
                else
                    ara(QChar(), tus, true);
            });
            static_cast<QLineEdit*>(o)->insert(QString(tus));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmSecim::sec() {
    korumali([&] {
        ov::Dataset& q = liste();
        DM1->SecimSonucu = q.active() && !q.isEmpty()
                               ? q.fieldByName(DM1->SecimDonecekAlan).asString()
                               : QString();
        accept();
    });
}

void TfrmSecim::done(int r) {
    if (r != QDialog::Accepted)
        DM1->SecimSonucu.clear();
    liste().close();
    QDialog::done(r);
}
