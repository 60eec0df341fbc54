#include "core/TDM1.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "core/FirstUser.h"
#include "core/Settings.h"
#include "core/UpdateCheck.h"
#include "core/formGuncellemeSorusu.h"
#include "core/formLogon.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Ui.h"

TDM1* DM1 = nullptr;

namespace {

const QString kBaglantiHatasi = QStringLiteral(
    "HATA: Veritabanı bağlantısı kurulamadı! Lütfen bağlantı ayarlarınızı kontrol ediniz...");

QString dogrulanamadi(const QString& sonuc) {
    return QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
           QStringLiteral(" doğrulanamadı (SHA-256 özeti bu istasyonda onaylı değil); ") + sonuc;
}

}  // namespace

TDM1::TDM1(QObject* parent)
    : QObject(parent),
      QryGenel(std::make_unique<ov::Dataset>()),
      QryGenel2(std::make_unique<ov::Dataset>()) {
    if (!DM1)
        DM1 = this;
    ProgramKlasoru = QCoreApplication::applicationDirPath();
    CalisanProgram = QCoreApplication::applicationFilePath();
    Parametreler = QCoreApplication::arguments().mid(1);
}

TDM1::~TDM1() {
    DataModuleDestroy();
    if (DM1 == this)
        DM1 = nullptr;
}

ov::SecretStore& TDM1::sifreDeposu() {
    static ov::KeychainSecretStore sistem;
    return SifreDeposu ? *SifreDeposu : sistem;
}

QString TDM1::BaglantiCumlesi() const {
    return ov::adoConnectionString(SunucuAdi, DatabaseAdi, DatabaseKullanici, DatabaseSifre);
}

void TDM1::DataModuleCreate() {
    Uyarlama = QStringLiteral("1.0");
    OncekiDerleme = QStringLiteral("190");
    Derleme = QStringLiteral("191");
    TBuild = QStringLiteral("T56");
    TestProd = 1;
    SunucuAdi.clear();
    DatabaseAdi.clear();
    DatabaseKullanici.clear();
    DatabaseSifre.clear();
    BeyanTuru = QStringLiteral("IM");
    KuraEsasTarih = ov::TDateTime::fromDate(ov::clock().today());
    BeyanTurleriGoster = false;

    try {
        std::optional<ov::ConnectionSettings> ayarlar =
            BaglantiAyarlariGetir
                ? BaglantiAyarlariGetir()
                : ov::loadConnectionSettings(ov::defaultIniPath(), ov::defaultEmbeddedPath(),
                                             sifreDeposu(), ov::ui());
        if (!ayarlar)
            return;  // the password question was cancelled
        if (const std::optional<QString> hata = baglan(*ayarlar)) {
            ov::ui().message(*hata);
            return;
        }
        if (BaglantiAcildi)
            BaglantiAcildi(*TesnarDB);
        VerileriOlustur(*TesnarDB, &BeyanTurleriGoster);

        CreateOravikTables();
        SabitleriYukle(*TesnarDB, *this);
        SiteSabitleriYukle(*TesnarDB, *this);
        ZevSabitIlkSatir(*TesnarDB);
        GuncelleUpgradeCheck();
        if (ProgramDerlemeKontrol())
            return;

        if (!IlkKullaniciOlustur(*TesnarDB, SifreAnahtari, ov::ui()))
            return;
        TfrmLogon frmLogon(Parametreler);
        frmLogon.exec();
    } catch (const ov::DbError& e) {
        ov::ui().message(ov::userMessage(e));
    } catch (const std::exception& e) {
        ov::ui().message(QString::fromLocal8Bit(e.what()));
    }
}

std::optional<QString> TDM1::baglan(ov::ConnectionSettings& ayarlar) {
    BaglantiTuru = ayarlar.kind;
    SifreAnahtari = ayarlar.passwordKey;
    GuncelleyiciOzetleri = ayarlar.acceptedUpdaterSha256;
    PartnerAdAlaniSunucusu = ayarlar.partnerNamespaceHost;

    std::unique_ptr<ov::Connection> db;
    if (ayarlar.kind == ov::ConnectionSettings::Kind::Embedded) {
        DatabaseAdi = ayarlar.embeddedPath;
        if (DatabaseAdi != QLatin1String(":memory:"))
            QDir().mkpath(QFileInfo(DatabaseAdi).absolutePath());
        db = ov::Connection::sqlite(DatabaseAdi);
    } else {
        SunucuAdi = ayarlar.server;
        DatabaseAdi = ayarlar.database;
        DatabaseKullanici = ayarlar.user;
        DatabaseSifre = ayarlar.password;
        QString ado = BaglantiCumlesi();
        DatabaseSifre.clear();  // from here on only the connection holds it
        db = ov::Connection::sqlServer(ov::oleDbToOdbcConnectionString(ado, ayarlar.driver));
        ado.fill(QLatin1Char(' '));
    }

    std::optional<QString> hata;
    ov::OpenOutcome sonuc = ov::OpenOutcome::Opened;
    try {
        db->open();
    } catch (const ov::DbError& e) {
        sonuc = e.cause() == ov::DbError::Cause::LoginRefused ? ov::OpenOutcome::LoginRefused
                                                              : ov::OpenOutcome::Failed;
        // The program's advice, then what the database said.
        QString neden = ov::userMessage(e);
        if (neden.startsWith(QLatin1String("HATA: ")))
            neden.remove(0, 6);
        hata = kBaglantiHatasi + QLatin1Char('\n') + neden;
    }
    ov::settleStoredPassword(ayarlar, sonuc, sifreDeposu());
    ayarlar.password.fill(QLatin1Char(' '));
    ayarlar.password.clear();
    if (hata)
        return hata;
    TesnarDB = std::move(db);
    QryGenel->setConnection(TesnarDB.get());
    QryGenel2->setConnection(TesnarDB.get());
    return std::nullopt;
}

void TDM1::CreateOravikTables() {
    // The embedded database has no Tesnar beside it: its stand-in tables come first.
    if (TesnarDB->kind() == ov::DialectKind::Sqlite)
        CreateTesnarStandIn(*TesnarDB);
    ::CreateOravikTables(*TesnarDB);
}

void TDM1::GuncelleUpgradeCheck() {
    const QString yol = QDir(ProgramKlasoru).filePath(GuncelleyiciDosyaAdi());

    bool kayitVar = false;
    qint64 kayitBoyu = 0;
    ov::TDateTime kayitZamani;
    {
        ov::Dataset DsActivKey(TesnarDB.get());
        DsActivKey.setSql(QStringLiteral(
            "SELECT GUNCELLEEXESIZE,GUNCELLEEXEDATETIME FROM ACTIVKEY WITH(NOLOCK)"));
        DsActivKey.open();
        if (!DsActivKey.isEmpty()) {
            kayitVar = true;
            kayitBoyu = DsActivKey.fieldByName(QStringLiteral("GUNCELLEEXESIZE")).asLargeInt();
            kayitZamani =
                DsActivKey.fieldByName(QStringLiteral("GUNCELLEEXEDATETIME")).asDateTime();
        }
        DsActivKey.close();
    }
    if (!GuncelleyiciEskiMi(kayitVar, kayitBoyu, kayitZamani, DosyaBilgisi::oku(yol)))
        return;

    QByteArray icerik;
    ov::TDateTime zaman;
    {
        ov::Dataset DsGuncelle(TesnarDB.get());
        DsGuncelle.setSql(
            QStringLiteral("SELECT ACTIVKEYID,GUNCELLEEXE,\nGUNCELLEEXEDATETIME,GUNCELLEEXESIZE\n"
                           "FROM ACTIVKEY WITH(NOLOCK)"));
        DsGuncelle.open();
        if (!DsGuncelle.isEmpty()) {
            icerik = DsGuncelle.fieldByName(QStringLiteral("GUNCELLEEXE")).value().toByteArray();
            zaman = DsGuncelle.fieldByName(QStringLiteral("GUNCELLEEXEDATETIME")).asDateTime();
        }
        DsGuncelle.close();
    }
    if (icerik.isEmpty())
        return;  // nothing to write the updater from
    if (!GuncelleyiciOnayli(icerik, GuncelleyiciOzetleri)) {
        ov::ui().message(dogrulanamadi(QStringLiteral("dosya yazılmadı.")));
        return;
    }
    bool zamanAyarlandi = false;
    if (!GuncelleyiciYaz(yol, icerik, zaman, zamanAyarlandi)) {
        ov::ui().message(QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
                         QStringLiteral(" yazılamadı!"));
        return;
    }
    if (!zamanAyarlandi)
        ov::ui().message(QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
                         QStringLiteral(" tarihi düzeltilemedi..."));
    ov::ui().message(QLatin1Char('"') + GuncelleyiciDosyaAdi() +
                     QStringLiteral("\" uygulamasının yeni derlemesi indirildi."));
}

bool TDM1::ProgramDerlemeKontrol() {
    const DosyaBilgisi disk = DosyaBilgisi::oku(QDir(ProgramKlasoru).filePath(ProgramDosyaAdi()));

    qint64 exeSize = 0;
    ov::TDateTime exeDateTime;
    {
        ov::Dataset DsExeUpgrade(TesnarDB.get());
        DsExeUpgrade.setSql(
            QStringLiteral("SELECT * FROM EXEUPGRADE WITH(NOLOCK)\nWhere NAME = :NAME"));
        DsExeUpgrade.paramByName(QStringLiteral("NAME")).setValue(QStringLiteral("Oravik"));
        DsExeUpgrade.open();
        if (DsExeUpgrade.isEmpty())
            return false;
        exeSize = DsExeUpgrade.fieldByName(QStringLiteral("EXESIZE")).asLargeInt();
        exeDateTime = DsExeUpgrade.fieldByName(QStringLiteral("EXEDATETIME")).asDateTime();
        DsExeUpgrade.close();
    }
    if (!YeniDerlemeVar(exeSize, exeDateTime, disk))
        return false;

    TfrmGuncellemeSorusu frmGuncellemeSorusu;
    frmGuncellemeSorusu.Memo1->setPlainText(
        GuncellemeBilgiSatirlari(CalisanProgram, disk, exeSize, exeDateTime).join('\n'));
    frmGuncellemeSorusu.exec();
    if (!frmGuncellemeSorusu.GuncellemeYap)
        return false;

    const QString guncelle = QDir(ProgramKlasoru).filePath(GuncelleyiciDosyaAdi());
    if (!GuncelleyiciDosyasiOnayli(guncelle, GuncelleyiciOzetleri)) {
        ov::ui().message(dogrulanamadi(QStringLiteral("güncelleme başlatılmadı.")));
        return false;
    }
    // The program ends only when the updater really runs; otherwise the user is told and works on.
    if (!ov::ui().startProgram(guncelle, {QStringLiteral("AUTO"), QStringLiteral("ORAVIK")},
                               ProgramKlasoru)) {
        ov::ui().message(QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
                         QStringLiteral(" başlatılamadı!"));
        return false;
    }
    return true;
}

void TDM1::DataModuleDestroy() {
    KullaniciSIFRE.fill(QLatin1Char(' '));
    KullaniciSIFRE.clear();
    VerileriKapat();
    if (TesnarDB)
        TesnarDB->close();
}
