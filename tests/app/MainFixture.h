#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "DemoDatabase.h"
#include "DemoWindow.h"
#include "app/forms/AppCommands.h"
#include "app/forms/formMain.h"
#include "core/Commands.h"
#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "platform/ui/WorkFolder.h"
#include "support/TestDatabase.h"

// A data module on the database file `dosya`, logged in as a full-rights user, with the main
// window's files in `klasor`.
inline void AnaPencereVeriModulu(TDM1& dm, const QString& dosya, const QString& klasor) {
    DemoVeriModulu(dm, dosya, klasor);
    dm.CalisanProgram = klasor + QStringLiteral("/oravik.exe");
    dm.Derleme = QStringLiteral("191");
    dm.OncekiDerleme = QStringLiteral("190");
    dm.SBT_FaturaKapatmaKontrolGun1 = 3;
    dm.SBT_FaturaKapatmaKontrolGun2 = 5;
}

// A database file, a data module on it and a work folder for the main window's files.
struct MainFixture {
    ov::test::TestDatabase t = ov::test::TestDatabase::create(
        ov::test::TestDatabase::Shape::Current, ov::test::TestDatabase::Storage::TempFile);
    QTemporaryDir work;
    TDM1 dm;

    MainFixture() { AnaPencereVeriModulu(dm, t.path(), work.path()); }
    ~MainFixture() {
        dm.VerileriKapat();
        ov::setWorkFolder(QString());
    }

    static QString zaman(const QDate& d) {
        return d.startOfDay().addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    // An invoice recorded on `kayit` (today when invalid) with one line; its id.
    int fatura(const QString& no, bool onayli = true, bool kapali = false, QDate kayit = {},
               int firma = 1, const QString& sase = QStringLiteral("SASE-") + QString()) {
        if (!kayit.isValid())
            kayit = QDate::currentDate();
        const int id = t.insert("OV_Fatura", {{"FaturaNo", no},
                                              {"FaturaGUID", "G-" + no},
                                              {"invGUID", "INV-" + no},
                                              {"IthalatNo", "IT-" + no},
                                              {"IthalatNo2", "IT2-" + no},
                                              {"FaturaTipi", "IM"},
                                              {"FirmaID", firma},
                                              {"KayitZamani", zaman(kayit)},
                                              {"FaturaTarihi", zaman(kayit)},
                                              {"Onaylandi", onayli},
                                              {"Kapatildi", kapali},
                                              {"BrutKG", 10.5},
                                              {"NetKG", 9.0}});
        t.insert("OV_FaturaKalem",
                 {{"FaturaID", id}, {"Sira", 1}, {"AracSaseNumarasi", sase + no}});
        return id;
    }
    int say(const QString& sql) { return t.db().scalar(sql).toInt(); }
};

// Takes a command's registration away for a test and puts it back after it: whichever
// commands are built, the window must treat one without a handler alike.
class KayitsizKomut {
public:
    explicit KayitsizKomut(const char* handler) : handler_(QString::fromLatin1(handler)) {
        KomutlariKaydet();
        if (const TKomutKaydi* k = TKomutKayitlari::genel().bul(handler_))
            eski_ = *k;
        TKomutKayitlari::genel().sil(handler_);
    }
    ~KayitsizKomut() {
        if (eski_)
            TKomutKayitlari::genel().kaydet(handler_, *eski_);
    }

private:
    QString handler_;
    std::optional<TKomutKaydi> eski_;
};

// A demo database with a data module on it, logged in as a full-rights user.
struct DemoFixture {
    QTemporaryDir dir;
    TDM1 dm;

    explicit DemoFixture(const DemoSayilari& sayilar) {
        const QString file = dir.filePath(QStringLiteral("demo.db"));
        DemoVeritabaniOlustur(file, sayilar);
        AnaPencereVeriModulu(dm, file, dir.path());
        dm.KullaniciId = 1;
        dm.KullaniciADI = QStringLiteral("Demo Kullanıcı");
    }
    ~DemoFixture() {
        dm.VerileriKapat();
        ov::setWorkFolder(QString());
    }
    int scalar(const QString& sql) { return dm.TesnarDB->scalar(sql).toInt(); }
};
