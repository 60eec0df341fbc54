#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/Kripto.h"
#include "core/TDM1.h"
#include "core/UpdateCheck.h"
#include "core/formAbout.h"
#include "core/formGuncellemeSorusu.h"
#include "core/formLogon.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlTrace.h"
#include "support/MapSecretStore.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TestDatabase.h"

namespace {

const QString kAnahtar = QStringLiteral("514720");
const QString kBaglantiHatasi = QStringLiteral(
    "HATA: Veritabanı bağlantısı kurulamadı! Lütfen bağlantı ayarlarınızı kontrol ediniz...");
const QByteArray kGuncelleyici("#!/bin/sh\nexit 0\n");
const QDateTime kSunucuZamani(QDate(2024, 5, 6), QTime(11, 22, 33));

// Answers the update question with one of its buttons once it shows; keeps its memo text.
struct GuncellemeCevabi {
    bool evet = false;
    QString memo;
    bool soruldu = false;
    int kalan = 250;  // polls, 5 s
    void bekle() {
        QTimer::singleShot(20, qApp, [this] {
            auto* f = qobject_cast<TfrmGuncellemeSorusu*>(QApplication::activeModalWidget());
            if (!f) {
                if (--kalan > 0)
                    bekle();
                return;
            }
            soruldu = true;
            memo = f->Memo1->toPlainText();
            (evet ? f->BitBtn1 : f->BitBtn2)->click();
        });
    }
};

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A login that fails would wait for the user: close it.
        guard = new QTimer;
        guard->setInterval(5000);
        QObject::connect(guard, &QTimer::timeout, [] {
            if (auto* f = qobject_cast<TfrmLogon*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "login dialog left open";
                f->reject();
            }
        });
        guard->start();
    }
    void TearDown() override { delete guard; }

    // A database with the Tesnar tables and one user ADMIN / "gizli".
    void prepare(const std::function<void(ov::test::TestDatabase&)>& extra = {}) {
        auto t = ov::test::TestDatabase::create(ov::test::TestDatabase::Shape::TesnarOnly,
                                                ov::test::TestDatabase::Storage::TempFile);
        QString sifre;
        MetinKaristir(QStringLiteral("GİZLİ"), kAnahtar, true, sifre);
        t.kullanici(QStringLiteral("ADMIN"), sifre, QStringLiteral("Ayşe Yılmaz"), 1);
        if (extra)
            extra(t);
        t.db().close();
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(QFile::copy(t.path(), path));
    }

    void configure(TDM1& dm) {
        dm.BaglantiAyarlariGetir = [this] {
            ov::ConnectionSettings s;
            s.embeddedPath = path;
            s.passwordKey = kAnahtar;
            s.acceptedUpdaterSha256 = pins;
            return std::optional<ov::ConnectionSettings>(s);
        };
        dm.ProgramKlasoru = dir.path();
        dm.CalisanProgram = dir.filePath(QStringLiteral("oravik"));
        dm.Parametreler = {QStringLiteral("ADMIN"), QStringLiteral("gizli")};
    }

    static void exeUpgrade(ov::test::TestDatabase& t) {
        t.insert(QStringLiteral("EXEUPGRADE"), {{QStringLiteral("NAME"), QStringLiteral("Oravik")},
                                                {QStringLiteral("EXESIZE"), 5000},
                                                {QStringLiteral("EXEDATETIME"), kSunucuZamani}});
    }
    void writeUpdater() {
        QFile f(dir.filePath(GuncelleyiciDosyaAdi()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kGuncelleyici);
    }
    int count(const QString& table) {
        auto db = ov::Connection::sqlite(path);
        db->open();
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("veri/oravik.db"));
    QStringList pins;
    QTimer* guard = nullptr;
    ov::test::ScriptedUiGuard ui;
};

}  // namespace

TEST_F(StartUp, FreshEmbeddedDatabaseIsCreatedAndItsFirstUserLogsIn) {
    ui->expectMessage(ov::startsWith(QStringLiteral("BİLGİ: Bu veritabanında henüz")))
        .expectInput(QStringLiteral("Kullanıcı adı (en fazla 12 karakter):"),
                     QStringLiteral("ADMIN"))
        .expectInput(QStringLiteral("Adı soyadı (en fazla 30 karakter):"),
                     QStringLiteral("Ayşe Yılmaz"))
        .expectInput(QStringLiteral("Şifre:"), QStringLiteral("gizli"))
        .expectInput(QStringLiteral("Şifre (tekrar):"), QStringLiteral("gizli"));
    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();

    EXPECT_EQ(dm.Uyarlama, QStringLiteral("1.0"));
    EXPECT_EQ(dm.Derleme, QStringLiteral("191"));
    EXPECT_EQ(dm.OncekiDerleme, QStringLiteral("190"));
    EXPECT_EQ(dm.TBuild, QStringLiteral("T56"));
    EXPECT_EQ(dm.TestProd, 1);
    EXPECT_EQ(dm.BeyanTuru, QStringLiteral("IM"));
    EXPECT_EQ(dm.KuraEsasTarih, ov::TDateTime::fromDate(QDate::currentDate()));
    EXPECT_FALSE(dm.BeyanTurleriGoster);
    EXPECT_EQ(dm.DatabaseAdi, path);
    EXPECT_TRUE(dm.LOKASYONADI.isEmpty());
    EXPECT_FALSE(dm.DOMAINUSERKULLANILACAK);

    EXPECT_TRUE(dm.LogonOK);
    EXPECT_EQ(dm.KullaniciLOGON, QStringLiteral("ADMIN"));
    EXPECT_EQ(dm.KullaniciADI, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(dm.SuperKullanici, 1);
    ASSERT_TRUE(dm.TesnarDB);
    EXPECT_TRUE(QFile::exists(path));
    dm.DataModuleDestroy();
    EXPECT_EQ(count(QStringLiteral("OV_Sabitler")), 1);
    EXPECT_EQ(count(QStringLiteral("ZEVSABIT")), 1);
}

TEST_F(StartUp, SiteSettingsComeFromSabitler) {
    prepare([](ov::test::TestDatabase& t) {
        t.insert(QStringLiteral("SABITLER"),
                 {{QStringLiteral("LOKASYONADI"), QStringLiteral("İZMİR")},
                  {QStringLiteral("DOMAINUSERKULLANILACAK"), false}});
    });
    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();
    EXPECT_TRUE(dm.LogonOK);
    EXPECT_EQ(dm.LOKASYONADI, QStringLiteral("İZMİR"));
}

TEST_F(StartUp, ConnectionFailureShowsOnlyItsMessage) {
    ui->expectMessage(kBaglantiHatasi +
                      QStringLiteral("\nVeritabanı dosyası açılamadı.\nunable to open database "
                                     "file Error opening database"));
    TDM1 dm;
    configure(dm);
    path = QStringLiteral("/proc/oravik-yok/oravik.db");
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.LogonOK);
    EXPECT_FALSE(dm.TesnarDB);  // no connection: nothing of the schema step ran
}

TEST_F(StartUp, UnreachableSqlServerShowsOnlyItsMessage) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        GTEST_SKIP() << "Qt's QODBC driver (libqt6sql6-odbc) is not installed";
    // The advice, then the cause in the program's wording and the driver's own text (which
    // cause is the driver's to tell: DbErrorTest has them).
    ui->expectMessage(ov::startsWith(kBaglantiHatasi + QStringLiteral("\nVeritabanı ")));
    TDM1 dm;
    configure(dm);
    dm.BaglantiAyarlariGetir = [] {
        ov::ConnectionSettings s;
        s.kind = ov::ConnectionSettings::Kind::SqlServer;
        s.driver = QStringLiteral("FreeTDS");
        s.server = QStringLiteral("127.0.0.1,1");
        s.database = QStringLiteral("TESNAR");
        s.user = QStringLiteral("sa");
        s.password = QStringLiteral("x;y");
        s.passwordFromStore = true;
        return std::optional<ov::ConnectionSettings>(s);
    };
    // A server that cannot be reached says nothing about the password: it stays stored.
    ov::test::MapSecretStore store;
    const QString key = QStringLiteral("sa@127.0.0.1,1/TESNAR");
    store.values.insert(key, QStringLiteral("x;y"));
    dm.SifreDeposu = &store;
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.LogonOK);
    EXPECT_FALSE(dm.TesnarDB);
    EXPECT_TRUE(dm.DatabaseSifre.isEmpty());
    EXPECT_EQ(dm.DatabaseKullanici, QStringLiteral("sa"));
    EXPECT_EQ(store.values.value(key), QStringLiteral("x;y"));
}

TEST_F(StartUp, AcceptingTheUpdateEndsBeforeLogin) {
    prepare(exeUpgrade);
    writeUpdater();
    pins = {Sha256Hex(kGuncelleyici)};
    const QString guncelle = dir.filePath(GuncelleyiciDosyaAdi());
    ui->expectStart(guncelle);
    GuncellemeCevabi cevap;
    cevap.evet = true;
    cevap.bekle();

    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();
    EXPECT_TRUE(cevap.soruldu);
    EXPECT_FALSE(dm.LogonOK);
    EXPECT_EQ(dm.KullaniciId, 0);
    ASSERT_EQ(ui->shown().size(), 1);
    // The updater's parameters, then the folder it starts in.
    EXPECT_EQ(ui->shown().at(0).arguments, (QStringList{"AUTO", "ORAVIK", dir.path()}));
    EXPECT_TRUE(cevap.memo.startsWith(dm.CalisanProgram + QStringLiteral("\n\nDiskteki dosya "
                                                                         "boyu     : -1 bytes")));
}

// An updater that cannot be started is said so, and the start-up goes on with the login
// instead of ending as if the update ran.
TEST_F(StartUp, AnUpdaterThatDoesNotStartGoesOnToLogin) {
    prepare(exeUpgrade);
    writeUpdater();
    pins = {Sha256Hex(kGuncelleyici)};
    ui->expectStart(dir.filePath(GuncelleyiciDosyaAdi()), false);
    ui->expectMessage(QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
                      QStringLiteral(" başlatılamadı!"));
    GuncellemeCevabi cevap;
    cevap.evet = true;
    cevap.bekle();
    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();
    EXPECT_TRUE(cevap.soruldu);
    EXPECT_TRUE(dm.LogonOK);
}

TEST_F(StartUp, DecliningTheUpdateGoesOnToLogin) {
    prepare(exeUpgrade);
    GuncellemeCevabi cevap;
    cevap.bekle();
    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();
    EXPECT_TRUE(cevap.soruldu);
    EXPECT_TRUE(dm.LogonOK);
}

TEST_F(StartUp, AnUpdaterTheSiteDidNotApproveIsNotStarted) {
    prepare(exeUpgrade);
    writeUpdater();
    ui->expectMessage(QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
                      QStringLiteral(" doğrulanamadı (SHA-256 özeti bu istasyonda onaylı değil); "
                                     "güncelleme başlatılmadı."));
    GuncellemeCevabi cevap;
    cevap.evet = true;
    cevap.bekle();
    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();
    EXPECT_TRUE(dm.LogonOK);
}

TEST_F(StartUp, UpdaterIsWrittenFromTheDatabaseOnlyWhenApproved) {
    prepare([](ov::test::TestDatabase& t) {
        t.insert(QStringLiteral("ACTIVKEY"),
                 {{QStringLiteral("GUNCELLEEXE"), kGuncelleyici},
                  {QStringLiteral("GUNCELLEEXESIZE"), int(kGuncelleyici.size())},
                  {QStringLiteral("GUNCELLEEXEDATETIME"), kSunucuZamani}});
    });
    const QString guncelle = dir.filePath(GuncelleyiciDosyaAdi());
    {
        ui->expectMessage(QStringLiteral("HATA: ") + GuncelleyiciDosyaAdi() +
                          QStringLiteral(" doğrulanamadı (SHA-256 özeti bu istasyonda onaylı "
                                         "değil); dosya yazılmadı."));
        TDM1 dm;
        configure(dm);
        dm.DataModuleCreate();
        EXPECT_TRUE(dm.LogonOK);
        EXPECT_FALSE(QFile::exists(guncelle));
    }
    ui.verify();

    pins = {Sha256Hex(kGuncelleyici)};
    ui->expectMessage(QLatin1Char('"') + GuncelleyiciDosyaAdi() +
                      QStringLiteral("\" uygulamasının yeni derlemesi indirildi."));
    for (int start = 0; start < 2; ++start) {  // the second start finds it current
        TDM1 dm;
        configure(dm);
        dm.DataModuleCreate();
        EXPECT_TRUE(dm.LogonOK);
    }
    const DosyaBilgisi d = DosyaBilgisi::oku(guncelle);
    EXPECT_EQ(d.boy, kGuncelleyici.size());
    EXPECT_TRUE(TarihDakikaEsit(d.zaman, ov::TDateTime::fromDateTime(kSunucuZamani)));
}

TEST(About, ShowsVersionBuildAndUserAndOpensTheWebPage) {
    TDM1 dm;
    dm.Uyarlama = QStringLiteral("1.0");
    dm.Derleme = QStringLiteral("191");
    dm.KullaniciADI = QStringLiteral("Ayşe Yılmaz");
    ov::test::ScriptedUiGuard ui;
    ui->expectOpenWith(QString::fromUtf16(TfrmAbout::kWebSayfasi));

    TfrmAbout f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pelvane Hakkında"));
    EXPECT_EQ(f.LabelUrun->text(), QStringLiteral("Tesnar Oravik"));
    EXPECT_EQ(f.LabelSurum->text(), QStringLiteral("Sürüm 1.0"));
    EXPECT_EQ(f.LabelDerleme->text(), QStringLiteral("Derleme 191"));
    EXPECT_EQ(f.LabelKullanici->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(f.BitBtn1->text(), QStringLiteral("&Kapat"));

    EXPECT_TRUE(f.Image1->hasScaledContents());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(f.Image1, &enter);
    EXPECT_EQ(f.Image1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(f.Image1->hasScaledContents());
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.Image1, &leave);
    EXPECT_EQ(f.Image1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(f.Image1->hasScaledContents());

    QTimer::singleShot(0, f.BitBtn1, &QPushButton::click);
    EXPECT_EQ(f.exec(), QDialog::Rejected);
}

// The disk fills at the first page the start-up would add, or the database refuses writes (as a
// read-only file does; the test runs as any user, and root writes to any file, so the
// connection is made read-only instead): the user reads the cause in Turkish, and the next
// start with room completes the start-up and logs in.
TEST_F(StartUp, FullDiskOrReadOnlyDatabaseShowsTheCauseAndTheNextStartCompletes) {
    const struct {
        const char* ad;
        std::function<void(ov::Connection&)> bozuk;
        const char* mesaj;
    } cases[] = {
        {"full disk",
         [](ov::Connection& c) {
             const ov::UntracedSqlScope sqliteOnly;
             const int sayfa = c.scalar(QStringLiteral("PRAGMA page_count")).toInt();
             c.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(sayfa));
         },
         "HATA: Veritabanına yazılamadı: disk dolu.\ndatabase or disk is full"},
        {"read-only",
         [](ov::Connection& c) {
             const ov::UntracedSqlScope sqliteOnly;
             c.exec(QStringLiteral("PRAGMA query_only = 1"));
         },
         "HATA: Veritabanına yazılamadı: veritabanı salt okunur.\nattempt to write a readonly "
         "database"},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        prepare();
        {
            ui->expectMessage(QString::fromUtf8(c.mesaj));
            TDM1 dm;
            configure(dm);
            dm.BaglantiAcildi = c.bozuk;
            dm.DataModuleCreate();
            EXPECT_FALSE(dm.LogonOK) << c.ad;
            ui.verify();
        }
        TDM1 dm;
        configure(dm);
        dm.DataModuleCreate();
        EXPECT_TRUE(dm.LogonOK) << c.ad;
        dm.DataModuleDestroy();
        EXPECT_EQ(count(QStringLiteral("OV_Sabitler")), 1) << c.ad;
    }
}

TEST_F(StartUp, ARejectedSchemaStatementStopsBeforeLogin) {
    // A view where the program keeps a table: the schema step's statement on it fails.
    prepare([](ov::test::TestDatabase& t) {
        t.db().exec(QStringLiteral("CREATE VIEW OV_Sabitler AS SELECT 1 AS SabitID"));
    });
    ui->expectMessage(
        QStringLiteral("HATA: Veritabanı işlemi yapılamadı.\nview \"OV_Sabitler\" already exists"));
    TDM1 dm;
    configure(dm);
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.LogonOK);
}
