#include "core/formFirmaBankaListe.h"

#include <QPushButton>
#include <QToolTip>
#include "platform/ui/DataGrid.h"

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "core/formFirmaBankaGir.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

TOncelikCevabi OncelikCevabiYorumla(const std::optional<QString>& cevap, const QString& simdiki) {
    if (!cevap || cevap->isEmpty() || *cevap == simdiki)
        return {};
    bool sayi = false;
    const int deger = cevap->trimmed().toInt(&sayi);
    if (!sayi)
        return {TOncelikCevabi::Tur::Hatali};
    return {TOncelikCevabi::Tur::Yeni, deger};
}

namespace {

const QString kOncelik = QStringLiteral("Öncelik");

// BANKALAR.ADI or SUBE of a code; empty when there is no such bank.
QString bankaAlani(const QString& kod, const char* alan) {
    const QVariant v =
        DM1->TesnarDB->scalar(QStringLiteral("SELECT %1 FROM BANKALAR WITH(NOLOCK) WHERE KODU = ?")
                                  .arg(QLatin1String(alan)),
                              {kod});
    return v.isValid() ? v.toString() : QString();
}

}  // namespace

TfrmFirmaBankaListe::TfrmFirmaBankaListe(QWidget* parent)
    : QDialog(parent),
      QryFirmalar(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())),
      QryBankalar(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setWindowTitle(QStringLiteral("Firmaların Çalıştığı Bankaları Belirleme"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QryFirmalar->setSql(
        QStringLiteral("SELECT DISTINCT FB.FirmaID,\n"
                       "A.ADRESID,A.ADI,A.VERGINO,A.FIRMAREFERANS\n"
                       "FROM OV_FirmaBanka AS FB \n"
                       "LEFT JOIN ADRES AS A ON FB.FirmaID = A.ADRESID\n"
                       "ORDER BY A.ADI"));
    QryFirmalar->afterScroll = [this](ov::Dataset&) { bankalariAc(); };
    QryFirmalar->afterOpen = [](ov::Dataset& d) {
        AlanlariGoster(d, {{"FirmaID", "FirmaID"},
                           {"ADRESID", "ADRESID"},
                           {"ADI", "Firma Adı"},
                           {"VERGINO", "Vergi No"},
                           {"FIRMAREFERANS", "Firma Referans"}});
    };

    ov::Dataset& b = *QryBankalar;
    b.setSql(
        QStringLiteral("SELECT FirmaBankaID,FirmaID,BankaKodu,Öncelik\n"
                       "FROM OV_FirmaBanka\n"
                       "WHERE FirmaID = :FirmaID\n"
                       "ORDER BY BankaKodu"));
    b.addCalcField(QStringLiteral("BankaAdiStr"), ov::FieldType::String, 35, [](ov::Dataset& d) {
        return bankaAlani(d.fieldByName(QStringLiteral("BankaKodu")).asString(), "ADI");
    });
    b.afterOpen = [](ov::Dataset& d) {
        AlanlariGoster(d, {{"BankaKodu", "Banka Kodu"},
                           {"Öncelik", "Öncelik"},
                           {"BankaAdiStr", "Banka Adı"},
                           {"SubeStr", "Şube"}});
    };
    b.addCalcField(QStringLiteral("SubeStr"), ov::FieldType::String, 50, [](ov::Dataset& d) {
        return bankaAlani(d.fieldByName(QStringLiteral("BankaKodu")).asString(), "SUBE");
    });

    GridFirmalar = SaltOkunurListe(QryFirmalar.get(), this);
    GridFirmalar->setRowColors([](int satir, bool secili, ov::RowStyle& stil) {
        GridSatirRenklendir(satir + 1, secili, stil);
        if (!secili)
            stil.background = QToolTip::palette().color(QPalette::ToolTipBase);
    });
    GridBankalar = SaltOkunurListe(QryBankalar.get(), this);
    BtnEkle = new QPushButton(QStringLiteral("Firma Banka Ekle"), this);
    BtnSil = new QPushButton(QStringLiteral("Sil"), this);
    BtnOncelik = new QPushButton(QStringLiteral("Öncelik Değiştir"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    IkiListeDuzeni(this, QStringLiteral("Firmalar"), GridFirmalar,
                   QStringLiteral("Çalıştığı Bankalar"), GridBankalar,
                   {BtnEkle, BtnSil, BtnOncelik}, BtnKapat);
    connect(BtnEkle, &QPushButton::clicked, this, &TfrmFirmaBankaListe::FirmaBankaEkle);
    connect(BtnSil, &QPushButton::clicked, this, &TfrmFirmaBankaListe::Sil);
    connect(BtnOncelik, &QPushButton::clicked, this, &TfrmFirmaBankaListe::OncelikDegistir);
    connect(GridBankalar, &ov::DataGrid::rowActivated, this, &TfrmFirmaBankaListe::OncelikDegistir);
    resize(900, 460);
    Ac();
    const int dar = fontMetrics().horizontalAdvance(QStringLiteral("ADRESID")) + 16;
    for (const char* alan : {"FirmaID", "ADRESID"})
        GridFirmalar->setColumnWidth(GridFirmalar->columnByName(QLatin1String(alan)), dar);
    GridFirmalar->setColumnWidth(GridFirmalar->columnByName(QStringLiteral("ADI")), 240);
    GridBankalar->setColumnWidth(GridBankalar->columnByName(QStringLiteral("Öncelik")), dar);
    GridBankalar->setColumnWidth(GridBankalar->columnByName(QStringLiteral("BankaAdiStr")), 220);
}

TfrmFirmaBankaListe::~TfrmFirmaBankaListe() = default;

void TfrmFirmaBankaListe::Ac() {
    QryFirmalar->close();
    QryFirmalar->open();
}

void TfrmFirmaBankaListe::bankalariAc() {
    ov::Dataset& b = *QryBankalar;
    b.close();
    b.paramByName(QStringLiteral("FirmaID"))
        .setValue(QryFirmalar->isEmpty()
                      ? 0
                      : QryFirmalar->fieldByName(QStringLiteral("FirmaID")).asInteger());
    b.open();
}

void TfrmFirmaBankaListe::FirmaBankaEkle() {
    TfrmFirmaBankaGir giris(this);
    if (!QryFirmalar->isEmpty())
        giris.FirmaID =
            QString::number(QryFirmalar->fieldByName(QStringLiteral("FirmaID")).asInteger());
    giris.exec();
    if (giris.FirmaID == QLatin1String("0") || giris.BankaKodu.isEmpty())
        return;
    const int firma = giris.FirmaID.toInt();
    // the same pair again: nothing to add, nothing to say
    if (DM1->TesnarDB
            ->scalar(
                QStringLiteral(
                    "SELECT FirmaBankaID FROM OV_FirmaBanka WITH(NOLOCK) WHERE FirmaID = ? AND "
                    "BankaKodu = ?"),
                {firma, giris.BankaKodu})
            .isValid())
        return;
    ov::Dataset& b = *QryBankalar;
    if (!b.active()) {
        b.paramByName(QStringLiteral("FirmaID")).setValue(firma);
        b.open();
    }
    b.append();
    b.fieldByName(QStringLiteral("FirmaID")).setAsInteger(firma);
    b.fieldByName(QStringLiteral("BankaKodu")).setAsString(giris.BankaKodu);
    b.fieldByName(kOncelik).setAsInteger(giris.Oncelik);
    b.post();

    ov::Dataset& f = *QryFirmalar;
    if (f.isEmpty() || f.fieldByName(QStringLiteral("FirmaID")).asInteger() != firma) {
        f.disableControls();
        b.disableControls();
        Ac();
        while (!f.eof() && f.fieldByName(QStringLiteral("FirmaID")).asInteger() != firma)
            f.next();
        f.enableControls();
        b.enableControls();
    }
}

void TfrmFirmaBankaListe::Sil() {
    ov::Dataset& b = *QryBankalar;
    if (!b.active() || b.isEmpty())
        return;
    if (ov::ui().ask(QStringLiteral("Firma Banka eşleşmesi silinsin mi?"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
        return;
    b.deleteRecord();
    if (b.isEmpty())
        Ac();  // the firm has no bank left and leaves the list
}

void TfrmFirmaBankaListe::OncelikDegistir() {
    ov::Dataset& b = *QryBankalar;
    if (!b.active() || b.isEmpty())
        return;
    const QString simdiki = b.fieldByName(kOncelik).asString();
    const TOncelikCevabi c = OncelikCevabiYorumla(
        ov::ui().input(QStringLiteral("Öncelik Düzenleme"), QStringLiteral("Öncelik"), simdiki),
        simdiki);
    if (c.tur == TOncelikCevabi::Tur::Degismez)
        return;
    if (c.tur != TOncelikCevabi::Tur::Yeni) {
        ov::ui().message(QStringLiteral("HATA: Öncelik sayısal bir değer olmalıdır!"));
        return;
    }
    // A number the database refuses is no typing error: its own cause is shown.
    try {
        b.edit();
        b.fieldByName(kOncelik).setAsInteger(c.deger);
        b.post();
    } catch (const ov::DbError& e) {
        b.cancel();
        hataGoster(hataMetni(e));
    }
}

void TfrmFirmaBankaListe::done(int result) {
    QryBankalar->close();
    QryFirmalar->close();
    QDialog::done(result);
}
