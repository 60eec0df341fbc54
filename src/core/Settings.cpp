#include "core/Settings.h"

#include <functional>
#include <memory>

#include "core/ConnectionSettings.h"
#include "core/IniFile.h"
#include "core/TDM1Settings.h"
#include "platform/db/Connection.h"
#include "platform/text/TurkishText.h"

using namespace ov;

namespace {

// The first row of a query, read by column name; a missing row or NULL gives 0, "" or false, as
// the settings expect. A missing column is a database error: a settings table that lacks one is
// not the schema this program made, and a default read in its place would go unnoticed.
class Satir {
public:
    Satir(Connection& db, const QString& sql) : c_(db.cursor(sql)), var_(c_->next()) {}

    bool var() const { return var_; }
    QStringList kolonlar() const {
        QStringList adlar;
        for (const ColumnInfo& k : c_->columns())
            adlar << k.name;
        return adlar;
    }
    QVariant deger(const char* ad, bool zorunlu = true) const {
        const auto& cols = c_->columns();
        for (int i = 0; i < static_cast<int>(cols.size()); ++i)
            if (cols[i].name.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
                return !var_ || c_->isNull(i) ? QVariant() : c_->value(i);
        if (zorunlu)
            throw DbError(QStringLiteral("HATA: %1 alanı bulunamadı.").arg(QLatin1String(ad)));
        return {};
    }
    int tamsayi(const char* ad) const { return deger(ad).toInt(); }
    QString metin(const char* ad) const { return deger(ad).toString(); }
    bool mantiksal(const char* ad, bool zorunlu = true) const {
        const QVariant v = deger(ad, zorunlu);
        if (!v.isValid())
            return false;
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            return !t.isEmpty() && t != QLatin1String("0") &&
                   t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        }
        return v.toLongLong() != 0;
    }

private:
    std::unique_ptr<Cursor> c_;
    bool var_;
};

// The first row of `sql`; when the table is empty, `ekle` appends one (given the query's
// column names) and the row is read again.
Satir ilkSatir(Connection& db, const QString& sql,
               const std::function<void(const QStringList& kolonlar)>& ekle) {
    QStringList kolonlar;
    {
        Satir r(db, sql);
        if (r.var())
            return r;
        kolonlar = r.kolonlar();
    }
    ekle(kolonlar);
    return Satir(db, sql);
}

}  // namespace

void SabitleriYukle(Connection& db, TDM1Ayarlar& a) {
    {
        const Satir r = ilkSatir(
            db, QStringLiteral("SELECT * FROM OV_Sabitler WITH(NOLOCK)"), [&](const QStringList&) {
                db.exec(QStringLiteral("INSERT INTO OV_Sabitler "
                                       "(FaturaKapatmaKontrolGun1, "
                                       "FaturaKapatmaKontrolGun2) VALUES (?, ?)"),
                        {3, 5});
            });
        a.SBT_FaturaKapatmaKontrolGun1 = r.tamsayi("FaturaKapatmaKontrolGun1");
        a.SBT_FaturaKapatmaKontrolGun2 = r.tamsayi("FaturaKapatmaKontrolGun2");
        a.SBT_GumrukMusaviriID = r.tamsayi("GumrukMusaviriID");
        a.SBT_imGumrukKodu = r.metin("imGumrukKodu");
        a.SBT_exGumrukKodu = r.metin("exGumrukKodu");
        a.SBT_BankaKodu = r.metin("BankaKodu");
        a.SBT_FTPSunucuAdi = r.metin("FTPSunucuAdi");
        a.SBT_FTPKullaniciAdi = r.metin("FTPKullaniciAdi");
        a.SBT_FTPSifre = r.metin("FTPSifre");
        a.SBT_FTPPassiveMode = r.mantiksal("FTPPassiveMode");
        a.SBT_FTPKlasor = r.metin("FTPKlasor");
        a.SBT_FTPOkumaKlasor = r.metin("FTPOkumaKlasor");
        a.SBT_GenelCalisilanFirmaID = r.tamsayi("GenelCalisilanFirmaID");
        a.SBT_GenelTasiyiciFirmaID = r.tamsayi("GenelTasiyiciFirmaID");
        a.SBT_WSTestProd = r.tamsayi("WSTestProd");
        a.SBT_WSServisAdres = r.metin("WSServisAdres");
        a.SBT_WSServisAdresTest = r.metin("WSServisAdresTest");
        a.SBT_WSWebServisUser = r.metin("WSServisUser");
        a.SBT_WSWebServisPassword = r.metin("WSServisPassword");
        a.SBT_GumrukMusaviriKodu = r.metin("GumrukMusaviriKodu");
        a.SBT_FaturaPDFKaynakKlasor = r.metin("FaturaPDFKaynakKlasor");
        a.SBT_FaturaPDFArsivKalsor = r.metin("FaturaPDFArsivKlasor");
        a.SBT_Company = r.metin("CompanyDefaultCode");
        a.SBT_WSCertificateName = r.metin("WSCertificateName");
        a.SBT_DIIBBelirleKalemdeOtomatik = r.mantiksal("DIIBBelirleKalemdeOtomatik");
    }

    // Read like SorguAc: a failure leaves the site name empty.
    a.SBT_IMP_LokasyonAdi.clear();
    try {
        a.SBT_IMP_LokasyonAdi =
            Satir(db, QStringLiteral("SELECT SABITID,LOKASYONADI FROM SABITLER WITH(NOLOCK)"))
                .metin("LOKASYONADI");
    } catch (const DbError&) {
    }
}

void SiteSabitleriYukle(Connection& db, TDM1Ayarlar& a) {
    const Satir r(db, QStringLiteral("SELECT * FROM SABITLER WITH(NOLOCK)"));
    a.LOKASYONADI = r.metin("LOKASYONADI");
    a.DOMAINUSERKULLANILACAK = r.mantiksal("DOMAINUSERKULLANILACAK");
    // The tax switches are read again by the report that uses them; a site without them
    // still starts.
    a.IKDV_2018_11799_KONTROL = r.mantiksal("IKDV_2018_11799_KONTROL", false);
    a.IKDV_2018_11973_KONTROL = r.mantiksal("IKDV_2018_11973_KONTROL", false);
}

void ZevSabitIlkSatir(Connection& db) {
    ilkSatir(db, QStringLiteral("SELECT * FROM ZEVSABIT WITH(NOLOCK)"), [&](const QStringList&) {
        db.exec(QStringLiteral("INSERT INTO ZEVSABIT (SECILENFIRMA, GERIYEDONUKSORGUGUN, "
                               "UYARIGUN, VERITIPI, TESTMODU, FTPPASSIVE) VALUES (?, ?, ?, ?, "
                               "?, ?)"),
                {0, 180, 30, 0, true, true});
    });
}

void ZevSabitYukle(Connection& db, TDM1Ayarlar& a) {
    const Satir r(db, QStringLiteral("SELECT * FROM ZEVSABIT WITH(NOLOCK)"));
    a.SB_SECILENFIRMA = r.tamsayi("SECILENFIRMA");
    a.SB_FTPUSER = r.metin("FTPUSER");
    a.SB_FTPPASSWORD = r.metin("FTPPASSWORD");
    a.SB_FTPSUNUCU = r.metin("FTPSUNUCU");
    a.SB_FTPKLASOR = r.metin("FTPKLASOR");
    a.SB_GERIYEDONUKSORGUGUN = r.tamsayi("GERIYEDONUKSORGUGUN");
    a.SB_UYARIGUN = r.tamsayi("UYARIGUN");
    a.SB_KAYNAK = r.metin("KAYNAK");
    a.SB_VERITIPI = r.tamsayi("VERITIPI");
    a.SB_TESTMODU = r.mantiksal("TESTMODU");
    a.SB_FTPPASSIVE = r.mantiksal("FTPPASSIVE");
    a.SB_ZEVEXPORTVERIMODU = r.tamsayi("ZEVEXPORTVERIMODU");
}

void ExportAlanlariYukle(Connection& db, TOVExportAlanlarType& alanlar) {
    const Satir r =
        ilkSatir(db, QStringLiteral("SELECT * FROM OV_ExportAlanlar WITH(NOLOCK)"),
                 [&](const QStringList& kolonlar) {
                     // Every column but the key becomes false, so the first row has no NULL flag.
                     QStringList adlar, yerler;
                     QVariantList degerler;
                     for (const QString& k : kolonlar) {
                         if (turkishUpper(k) == turkishUpper(QStringLiteral("ExportAlanID")))
                             continue;
                         adlar << ov::tsqlQuoted(k);
                         yerler << QStringLiteral("?");
                         degerler << false;
                     }
                     db.exec(QLatin1String("INSERT INTO OV_ExportAlanlar (") +
                                 adlar.join(QLatin1Char(',')) + QLatin1String(") VALUES (") +
                                 yerler.join(QLatin1Char(',')) + QLatin1Char(')'),
                             degerler);
                 });
    for (int i = 0; i < TOVExportAlanlarType::kSayi; ++i)
        alanlar.*TOVExportAlanlarType::sira()[i] = r.mantiksal(TOVExportAlanlarType::adlar()[i]);
}

YerelServisHesabi YerelServisHesabiOku(const QString& iniDosyasi) {
    const ov::IniFile ini(iniDosyasi);
    // The values the program used to write; a workstation overrides them in oravik.ini.
    return {ini.value("YerelServis", "Kullanici", QStringLiteral("uolmrjwkaiklgn")),
            ini.value("YerelServis", "Sifre", QStringLiteral("tlw8062"))};
}

YerelServisHesabi YerelServisHesabiOku() {
    // The same oravik.ini as the connection settings.
    return YerelServisHesabiOku(ov::defaultIniPath());
}

const std::array<bool TOVExportAlanlarType::*, TOVExportAlanlarType::kSayi>&
TOVExportAlanlarType::sira() {
    static constexpr std::array<bool TOVExportAlanlarType::*, kSayi> s = {
        &TOVExportAlanlarType::FaturaGUID,
        &TOVExportAlanlarType::IthalatNo,
        &TOVExportAlanlarType::LadaListNo,
        &TOVExportAlanlarType::CmrBelgeNo,
        &TOVExportAlanlarType::FaturaNo,
        &TOVExportAlanlarType::FaturaTarihi,
        &TOVExportAlanlarType::FaturaTipi,
        &TOVExportAlanlarType::Satici,
        &TOVExportAlanlarType::Alici,
        &TOVExportAlanlarType::Tasiyici,
        &TOVExportAlanlarType::FaturaTutari,
        &TOVExportAlanlarType::IskontoTutar,
        &TOVExportAlanlarType::BrutKG,
        &TOVExportAlanlarType::NetKG,
        &TOVExportAlanlarType::KapAdet,
        &TOVExportAlanlarType::Konsimento,
        &TOVExportAlanlarType::AraKonsimento,
        &TOVExportAlanlarType::Bedelsiz,
        &TOVExportAlanlarType::TeslimSekli,
        &TOVExportAlanlarType::TeslimYeri,
        &TOVExportAlanlarType::TedarikDisiYanMasraf,
        &TOVExportAlanlarType::NakilAracTuru,
        &TOVExportAlanlarType::TercihEdilenAntrepo,
        &TOVExportAlanlarType::TicaretYapilanUlke,
        &TOVExportAlanlarType::TPSOnayKodu,
        &TOVExportAlanlarType::TPSOnayTarihi,
        &TOVExportAlanlarType::ToplamIthalatBedeli,
        &TOVExportAlanlarType::ATRNo,
        &TOVExportAlanlarType::ATRTarihi,
        &TOVExportAlanlarType::BankaYazisiNo,
        &TOVExportAlanlarType::BTBFormNo,
        &TOVExportAlanlarType::BTBFormTarihi,
        &TOVExportAlanlarType::OdemeSekli,
        &TOVExportAlanlarType::OdemeTarihi,
        &TOVExportAlanlarType::AracGelisZamani,
        &TOVExportAlanlarType::NavlunFarki,
        &TOVExportAlanlarType::SigortaFarki,
        &TOVExportAlanlarType::KKDFBilgisi,
        &TOVExportAlanlarType::FaturaBelgeler,
        &TOVExportAlanlarType::FaturaMasraflar,
        &TOVExportAlanlarType::OBK_ZEVMiktarBirim,
        &TOVExportAlanlarType::FK_Sira,
        &TOVExportAlanlarType::FK_KagitFaturaSira,
        &TOVExportAlanlarType::FK_Tutari,
        &TOVExportAlanlarType::FK_BrutKG,
        &TOVExportAlanlarType::FK_NetKG,
        &TOVExportAlanlarType::FK_Miktar,
        &TOVExportAlanlarType::FK_ParcaKodu,
        &TOVExportAlanlarType::FK_ParcaTanimi,
        &TOVExportAlanlarType::FK_GTIP,
        &TOVExportAlanlarType::FK_BirimFiyati,
        &TOVExportAlanlarType::FK_IstatistikiMiktar,
        &TOVExportAlanlarType::FK_MenseiUlke,
        &TOVExportAlanlarType::FK_TarifeMenseiUlke,
        &TOVExportAlanlarType::FK_IrsaliyeNo,
        &TOVExportAlanlarType::FK_MalzemeSeriNo,
        &TOVExportAlanlarType::FK_CevrimSonrasiMiktar,
        &TOVExportAlanlarType::FK_KDVOrani,
        &TOVExportAlanlarType::FK_DIIBSatirKodu,
        &TOVExportAlanlarType::FK_AracMotorNumarasi,
        &TOVExportAlanlarType::FK_AracSaseNumarasi,
        &TOVExportAlanlarType::FK_Marka_Turu,
        &TOVExportAlanlarType::FK_Marka_TescilNo,
        &TOVExportAlanlarType::FK_Marka_Adi,
        &TOVExportAlanlarType::FK_Marka_ReferansNo,
        &TOVExportAlanlarType::FK_Marka_ModelYili,
        &TOVExportAlanlarType::FK_Marka_Model,
        &TOVExportAlanlarType::FK_Marka_MotorHacmi,
        &TOVExportAlanlarType::FK_MarkaSilindirAdedi,
        &TOVExportAlanlarType::FK_Marka_Renk,
        &TOVExportAlanlarType::FK_Marka_Vites,
        &TOVExportAlanlarType::FK_Marka_MotorTipi,
        &TOVExportAlanlarType::FK_Marka_MotorGucu,
        &TOVExportAlanlarType::FK_AmbarKabulNo,
        &TOVExportAlanlarType::FK_AmbarKabulTarihi,
        &TOVExportAlanlarType::FK_SiparisNo,
        &TOVExportAlanlarType::FK_SiparisMiktari,
        &TOVExportAlanlarType::FK_Bedelsiz,
        &TOVExportAlanlarType::FK_OdemeSekli,
        &TOVExportAlanlarType::FK_FaturaKalemBelgeler,
        &TOVExportAlanlarType::FK_FaturaKalemMasraf,
    };
    return s;
}

const std::array<const char*, TOVExportAlanlarType::kSayi>& TOVExportAlanlarType::adlar() {
    static constexpr std::array<const char*, kSayi> a = {
        "FaturaGUID",
        "IthalatNo",
        "LadaListNo",
        "CmrBelgeNo",
        "FaturaNo",
        "FaturaTarihi",
        "FaturaTipi",
        "Satici",
        "Alici",
        "Tasiyici",
        "FaturaTutari",
        "IskontoTutar",
        "BrutKG",
        "NetKG",
        "KapAdet",
        "Konsimento",
        "AraKonsimento",
        "Bedelsiz",
        "TeslimSekli",
        "TeslimYeri",
        "TedarikDisiYanMasraf",
        "NakilAracTuru",
        "TercihEdilenAntrepo",
        "TicaretYapilanUlke",
        "TPSOnayKodu",
        "TPSOnayTarihi",
        "ToplamIthalatBedeli",
        "ATRNo",
        "ATRTarihi",
        "BankaYazisiNo",
        "BTBFormNo",
        "BTBFormTarihi",
        "OdemeSekli",
        "OdemeTarihi",
        "AracGelisZamani",
        "NavlunFarki",
        "SigortaFarki",
        "KKDFBilgisi",
        "FaturaBelgeler",
        "FaturaMasraflar",
        "OBK_ZEVMiktarBirim",
        "FK_Sira",
        "FK_KagitFaturaSira",
        "FK_Tutari",
        "FK_BrutKG",
        "FK_NetKG",
        "FK_Miktar",
        "FK_ParcaKodu",
        "FK_ParcaTanimi",
        "FK_GTIP",
        "FK_BirimFiyati",
        "FK_IstatistikiMiktar",
        "FK_MenseiUlke",
        "FK_TarifeMenseiUlke",
        "FK_IrsaliyeNo",
        "FK_MalzemeSeriNo",
        "FK_CevrimSonrasiMiktar",
        "FK_KDVOrani",
        "FK_DIIBSatirKodu",
        "FK_AracMotorNumarasi",
        "FK_AracSaseNumarasi",
        "FK_Marka_Turu",
        "FK_Marka_TescilNo",
        "FK_Marka_Adi",
        "FK_Marka_ReferansNo",
        "FK_Marka_ModelYili",
        "FK_Marka_Model",
        "FK_Marka_MotorHacmi",
        "FK_MarkaSilindirAdedi",
        "FK_Marka_Renk",
        "FK_Marka_Vites",
        "FK_Marka_MotorTipi",
        "FK_Marka_MotorGucu",
        "FK_AmbarKabulNo",
        "FK_AmbarKabulTarihi",
        "FK_SiparisNo",
        "FK_SiparisMiktari",
        "FK_Bedelsiz",
        "FK_OdemeSekli",
        "FK_FaturaKalemBelgeler",
        "FK_FaturaKalemMasraf",
    };
    return a;
}
