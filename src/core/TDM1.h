#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/ConnectionSettings.h"
#include "core/TDM1Datasets.h"
#include "core/TDM1Settings.h"
#include "platform/text/DateTime.h"

namespace ov {
class Connection;
class Dataset;
}  // namespace ov

// The data module: the one connection to the shared database, the logged-in user's state and
// the fields through which the program's parts hand data to each other. One instance, DM1,
// lives from start-up to the end of the program.
class TDM1 : public QObject, public TDM1Ayarlar, public TDM1Veriler {
    Q_OBJECT
public:
    explicit TDM1(QObject* parent = nullptr);
    ~TDM1() override;

    // The start-up sequence: run constants, connection, schema, settings, update check, login.
    // Its outcome is LogonOK; false means the program ends.
    void DataModuleCreate();
    // Closes TesnarDB.
    void DataModuleDestroy();

    void CreateOravikTables();
    // Keeps the updater beside the program equal to the one in ACTIVKEY.
    void GuncelleUpgradeCheck();
    // Offers a newer build from EXEUPGRADE; true when the updater was started and the program
    // ends.
    bool ProgramDerlemeKontrol();

    // The connection string of the settings (OLE DB syntax, as the data module defines it).
    QString BaglantiCumlesi() const;

    // --- the one connection to the shared database
    std::unique_ptr<ov::Connection> TesnarDB;
    // The shared scratch queries of the lookups and the lookup dialog, on TesnarDB.
    std::unique_ptr<ov::Dataset> QryGenel;
    std::unique_ptr<ov::Dataset> QryGenel2;

    // --- run constants
    QString Uyarlama;
    QString Derleme;
    QString OncekiDerleme;
    QString TBuild;
    int TestProd = 0;

    // --- connection settings
    QString SunucuAdi;
    QString DatabaseAdi;
    QString DatabaseKullanici;
    QString DatabaseSifre;  // emptied once the connection string is built

    // --- the logged-in user
    int KullaniciId = 0;
    QString KullaniciLOGON;
    QString KullaniciSIFRE;  // as typed; for the external export program's command line
    QString KullaniciADI;
    int SuperKullanici = 0;
    bool LogonOK = false;

    // LOKASYONADI, DOMAINUSERKULLANILACAK and the IKDV switches of Tesnar's SABITLER come with
    // the settings mirrors of TDM1Ayarlar.

    // --- rate basis of the amount conversions
    QString BeyanTuru;
    ov::TDateTime KuraEsasTarih;
    bool BeyanTurleriGoster = false;

    // --- selections handed between the main window and the forms it opens
    QList<int> master;
    QList<int> detail;
    int KayitIDMaster = 0;
    int KayitIDDetail = 0;
    int GlobalFirmaID = 0;
    int FaturaTipi = 0;  // the invoice list's kind at its last search: 0 import, 1 export

    // --- parameters and result of the lookup dialog
    QString SecimEkranBaslik;
    QString SecimTablo;
    QString SecimListelenecek;
    QString SecimDonecekAlan;
    QString SecimSonucu;
    bool SecimTrkli = false;
    int SecimAdresTuru = 0;
    int SecimBeyanTuru = 0;

    // --- from the workstation's settings
    ov::ConnectionSettings::Kind BaglantiTuru = ov::ConnectionSettings::Kind::Embedded;
    QString SifreAnahtari;             // key of the KULLANICI password scrambler
    QStringList GuncelleyiciOzetleri;  // SHA-256 of the updater builds the site accepts
    QString PartnerAdAlaniSunucusu;    // host of the partner documents' namespace; empty: default

    // --- what start-up reads from its surroundings; tests replace them before
    // DataModuleCreate
    QString ProgramKlasoru;    // the updater and the program file live here
    QString CalisanProgram;    // full path of the running executable
    QStringList Parametreler;  // the command line without the program
    // The connection-settings source; nullopt when the user cancelled the password question.
    std::function<std::optional<ov::ConnectionSettings>()> BaglantiAyarlariGetir;
    ov::SecretStore* SifreDeposu = nullptr;  // the key store; the system's when null
    // Called once the connection opened, before the start-up steps (tests make the disk full).
    std::function<void(ov::Connection&)> BaglantiAcildi;

private:
    // Opens TesnarDB; the reason for the user when it could not.
    std::optional<QString> baglan(ov::ConnectionSettings& ayarlar);
    ov::SecretStore& sifreDeposu();
};

extern TDM1* DM1;
