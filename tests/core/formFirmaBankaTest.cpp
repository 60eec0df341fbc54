#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "core/formFirmaBankaGir.h"
#include "core/formFirmaBankaListe.h"
#include "core/formGetFirmaBankalar.h"
#include "core/formSabitlerFixture.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "platform/ui/DataGrid.h"

namespace ov::test {
namespace {

using Odak = TFirmaBankaGirisSonucu::Odak;

TEST(FirmaBankaGirisDenetle, ChecksInOrderAndReportsTheFirstFailure) {
    const QString oncelikBos = QStringLiteral("HATA: Oncelik alanı sayısal bir değer olmalıdır!");
    const QString oncelikSayiDegil =
        QStringLiteral("HATA: Öncelik alanı sayısal bir değer olmalıdır!");
    const QString firmaYok = QStringLiteral("HATA: Firma seçimi yapılmamış!");
    const QString bankaYok = QStringLiteral("HATA: Banka seçimi yapılmamış!");
    struct Durum {
        const char* oncelik;
        const char* firma;
        const char* banka;
        QString mesaj;
        Odak odak;
        int deger;
    };
    const Durum durumlar[] = {
        {"", "5", "0010", oncelikBos, Odak::Oncelik, 0},
        {"   ", "5", "0010", oncelikBos, Odak::Oncelik, 0},
        {"", "0", "", oncelikBos, Odak::Oncelik, 0},
        {"abc", "5", "0010", oncelikSayiDegil, Odak::Oncelik, 0},
        {"1,5", "5", "0010", oncelikSayiDegil, Odak::Oncelik, 0},
        {"2", "0", "0010", firmaYok, Odak::Firma, 2},
        {"2", "0", "", firmaYok, Odak::Firma, 2},
        {"2", "5", "  ", bankaYok, Odak::BankaKodu, 2},
        {"2", "5", "0010", {}, Odak::Yok, 2},
        {" 3 ", "5", "0010", {}, Odak::Yok, 3},
        {"-1", "5", "0010", {}, Odak::Yok, -1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.oncelik) + "|" + d.firma + "|" + d.banka);
        const TFirmaBankaGirisSonucu s = FirmaBankaGirisDenetle(
            QString::fromUtf8(d.oncelik), QString::fromUtf8(d.firma), QString::fromUtf8(d.banka));
        EXPECT_EQ(s.mesaj, d.mesaj);
        EXPECT_EQ(s.odak, d.odak);
        EXPECT_EQ(s.tamam(), d.mesaj.isEmpty());
        if (d.odak != Odak::Oncelik) {
            EXPECT_EQ(s.oncelik, d.deger);
        }
    }
}

TEST(OncelikCevabiYorumla, EmptyOrSameAnswersChangeNothing) {
    using Tur = TOncelikCevabi::Tur;
    const QString simdiki = QStringLiteral("2");
    struct Durum {
        std::optional<QString> cevap;
        TOncelikCevabi beklenen;
    };
    const Durum durumlar[] = {
        {std::nullopt, {}},
        {QString(), {}},
        {QStringLiteral("2"), {}},
        {QStringLiteral("5"), {Tur::Yeni, 5}},
        {QStringLiteral(" 7"), {Tur::Yeni, 7}},
        {QStringLiteral("x"), {Tur::Hatali}},
        {QStringLiteral(" "), {Tur::Hatali}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap.value_or(QStringLiteral("<cancel>")).toStdString());
        EXPECT_EQ(OncelikCevabiYorumla(d.cevap, simdiki), d.beklenen);
    }
}

class FirmaBankaTest : public AyarEkraniTest {
protected:
    void SetUp() override {
        AyarEkraniTest::SetUp();
        zev = t->adres(QStringLiteral("ZEV OTOMOTİV"), {}, 0, QStringLiteral("1111111111"));
        kv = t->adres(QStringLiteral("KV LOJİSTİK"), {}, 0, QStringLiteral("2222222222"));
    }
    int banka(int firma, const char* kod, int oncelik) {
        return insert("OV_FirmaBanka",
                      {{"FirmaID", firma}, {"BankaKodu", kod}, {"Öncelik", oncelik}});
    }
    int sayi(int firma) {
        return scalar("SELECT COUNT(*) FROM OV_FirmaBanka WHERE FirmaID = ?", {firma}).toInt();
    }
    // Fills the entry dialog the list opens: `firma` picked with ">" (0: as it came), then the
    // code and priority typed and "&Kaydet" (an empty code: "&Kapat").
    void girisYap(TfrmFirmaBankaListe& liste, int firma, const QString& kod,
                  const QString& oncelik) {
        QTimer::singleShot(0, &liste, [this, &liste, firma, kod, oncelik] {
            auto* g = liste.findChild<TfrmFirmaBankaGir*>();
            ASSERT_TRUE(g);
            EXPECT_EQ(g->EditOncelik->text(), QStringLiteral("1"));
            girisFirmasi = g->FirmaID;
            if (firma) {
                sec(QStringLiteral("Firma Seçimi"), QString::number(firma));
                g->BtnFirmaSec->click();
            }
            if (kod.isEmpty()) {
                g->BtnKapat->click();
                return;
            }
            g->EditBankaKodu->setText(kod);
            g->EditOncelik->setText(oncelik);
            g->BtnKaydet->click();
            if (g->isVisible())
                g->reject();
        });
        liste.BtnEkle->click();
    }
    int firmaSatiri(TfrmFirmaBankaListe& f) {
        return f.QryFirmalar->isEmpty()
                   ? 0
                   : f.QryFirmalar->fieldByName(QStringLiteral("FirmaID")).asInteger();
    }
    QStringList kodlar(ov::Dataset& q) {
        QStringList l;
        for (int i = 0; i < q.recordCount(); ++i)
            l << q.textAt(i, q.fieldByName(QStringLiteral("BankaKodu")).index());
        return l;
    }

    int zev = 0, kv = 0;
    QString girisFirmasi;
};

TEST_F(FirmaBankaTest, EntryDialogPicksFirmAndBankAndKeepsItsFieldsOnClose) {
    TfrmFirmaBankaGir g;
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Firma Banka Eşleme Giriş"));
    EXPECT_EQ(g.FirmaID, QStringLiteral("0"));
    EXPECT_TRUE(g.BankaKodu.isEmpty());
    sec(QStringLiteral("Firma Seçimi"), QString::number(zev));
    g.BtnFirmaSec->click();
    EXPECT_EQ(g.FirmaID, QString::number(zev));
    EXPECT_EQ(g.EditFirmaAdi->text(), QStringLiteral("ZEV OTOMOTİV"));
    EXPECT_EQ(g.EditFirmaVergiNo->text(), QStringLiteral("1111111111"));
    tusla(g.EditBankaKodu, QStringLiteral("iş"));
    EXPECT_EQ(g.EditBankaKodu->text(), QStringLiteral("İŞ"));
    sec(QStringLiteral("Banka Seçimi"), QStringLiteral("0064"));
    g.BtnBankaSec->click();
    EXPECT_EQ(g.EditBankaKodu->text(), QStringLiteral("0064"));
    EXPECT_EQ(g.EditBankaAdi->text(), QStringLiteral("TÜRKİYE İŞ BANKASI MERKEZ"));
    EXPECT_EQ(tablolar, (QStringList{"ADRES/0", "BANKALAR/9"}));
    EXPECT_EQ(gelenler, (QStringList{"0", "İŞ"}));

    g.EditOncelik->setText(QStringLiteral("x"));
    ui->expectMessage(QStringLiteral("HATA: Öncelik alanı sayısal bir değer olmalıdır!"));
    g.Kaydet();
    EXPECT_TRUE(g.BankaKodu.isEmpty()) << "a failed check sets nothing";
    g.Kapat();
    EXPECT_EQ(g.FirmaID, QStringLiteral("0"));
    EXPECT_TRUE(g.BankaKodu.isEmpty());
}

TEST_F(FirmaBankaTest, EmptyListGetsItsFirstFirmThroughTheEntryDialog) {
    TfrmFirmaBankaListe f;
    EXPECT_TRUE(f.QryFirmalar->isEmpty());
    EXPECT_TRUE(f.QryBankalar->isEmpty());
    girisYap(f, zev, QStringLiteral("0010"), QStringLiteral("2"));
    EXPECT_EQ(girisFirmasi, QStringLiteral("0")) << "no firm to start from";
    EXPECT_EQ(sayi(zev), 1);
    EXPECT_EQ(f.QryFirmalar->recordCount(), 1);
    EXPECT_EQ(firmaSatiri(f), zev);
    ASSERT_EQ(f.QryBankalar->recordCount(), 1);
    EXPECT_EQ(f.QryBankalar->fieldByName(QStringLiteral("Öncelik")).asInteger(), 2);
    EXPECT_EQ(f.QryBankalar->fieldByName(QStringLiteral("BankaAdiStr")).asString(),
              QStringLiteral("T.C. ZİRAAT BANKASI"));
    EXPECT_EQ(f.QryBankalar->fieldByName(QStringLiteral("SubeStr")).asString(),
              QStringLiteral("MERKEZ"));
}

TEST_F(FirmaBankaTest, AddingForAnotherFirmEndsOnThatFirm) {
    banka(zev, "0010", 1);
    TfrmFirmaBankaListe f;
    ASSERT_EQ(firmaSatiri(f), zev);
    girisYap(f, kv, QStringLiteral("0064"), QStringLiteral("1"));
    EXPECT_EQ(girisFirmasi, QString::number(zev)) << "the dialog starts on the current firm";
    EXPECT_EQ(f.QryFirmalar->recordCount(), 2);
    EXPECT_EQ(firmaSatiri(f), kv);
    EXPECT_EQ(kodlar(*f.QryBankalar), QStringList{QStringLiteral("0064")});
    EXPECT_EQ(f.GridFirmalar->currentRow(), f.QryFirmalar->recNo() - 1)
        << "the grid shows the firm";
}

TEST_F(FirmaBankaTest, SamePairTwiceOrACancelledEntryWritesNothing) {
    banka(zev, "0010", 1);
    TfrmFirmaBankaListe f;
    girisYap(f, 0, QStringLiteral("0010"), QStringLiteral("3"));
    girisYap(f, 0, QString(), QString());  // "&Kapat"
    EXPECT_EQ(sayi(zev), 1);
    EXPECT_EQ(t->db().scalar(QStringLiteral("SELECT [Öncelik] FROM OV_FirmaBanka")).toInt(), 1);
    EXPECT_TRUE(ui->shown().isEmpty());
}

TEST_F(FirmaBankaTest, DeletingTheLastBankRemovesTheFirmFromTheList) {
    banka(zev, "0010", 1);
    banka(kv, "0010", 1);
    banka(kv, "0064", 2);
    TfrmFirmaBankaListe f;
    ASSERT_EQ(firmaSatiri(f), kv);  // by name: KV before ZEV
    ui->expectAsk(QStringLiteral("Firma Banka eşleşmesi silinsin mi?"), Ui::Answer::No);
    f.BtnSil->click();
    EXPECT_EQ(sayi(kv), 2);
    ui->expectAsk(QStringLiteral("Firma Banka eşleşmesi silinsin mi?"), Ui::Answer::Yes);
    f.BtnSil->click();
    EXPECT_EQ(f.QryFirmalar->recordCount(), 2) << "KV still has a bank";
    ui->expectAsk(QStringLiteral("Firma Banka eşleşmesi silinsin mi?"), Ui::Answer::Yes);
    f.BtnSil->click();
    EXPECT_EQ(sayi(kv), 0);
    EXPECT_EQ(f.QryFirmalar->recordCount(), 1);
    EXPECT_EQ(firmaSatiri(f), zev);
    EXPECT_EQ(kodlar(*f.QryBankalar), QStringList{QStringLiteral("0010")});
}

TEST_F(FirmaBankaTest, PriorityChangeWritesOnlyANewWholeNumber) {
    banka(zev, "0010", 2);
    TfrmFirmaBankaListe f;
    auto oncelik = [&] {
        return t->db().scalar(QStringLiteral("SELECT [Öncelik] FROM OV_FirmaBanka")).toInt();
    };
    ui->expectInput(QStringLiteral("Öncelik"), QStringLiteral("2"));
    f.BtnOncelik->click();
    ui->expectInput(QStringLiteral("Öncelik"), QString());
    f.BtnOncelik->click();
    ui->expectInput(QStringLiteral("Öncelik"), std::nullopt);
    f.BtnOncelik->click();
    EXPECT_EQ(oncelik(), 2);
    ui->expectInput(QStringLiteral("Öncelik"), QStringLiteral("bir"))
        .expectMessage(QStringLiteral("HATA: Öncelik sayısal bir değer olmalıdır!"));
    f.BtnOncelik->click();
    EXPECT_EQ(oncelik(), 2);
    ui->expectInput(QStringLiteral("Öncelik"), QStringLiteral("4"));
    emit f.GridBankalar->rowActivated(0);  // a double click does the same
    EXPECT_EQ(oncelik(), 4);
    ASSERT_EQ(ui->shown().size(), 6);
    EXPECT_EQ(ui->shown().front().caption, QStringLiteral("Öncelik Düzenleme"));
}

// A whole number the database does not take is no typing error: its own cause is shown, and
// the priority stays as it was.
TEST_F(FirmaBankaTest, PriorityTheDatabaseRefusesShowsTheDatabasesCause) {
    banka(zev, "0010", 2);
    TfrmFirmaBankaListe f;
    {
        const ov::UntracedSqlScope sqliteOnly;
        dm->TesnarDB->exec(QStringLiteral("PRAGMA query_only = 1"));  // the screen's connection
    }
    ui->expectInput(QStringLiteral("Öncelik"), QStringLiteral("5"))
        .expectMessage(QStringLiteral("HATA: Veritabanına yazılamadı: veritabanı salt okunur.\n"
                                      "attempt to write a readonly database"));
    f.BtnOncelik->click();
    {
        const ov::UntracedSqlScope sqliteOnly;
        dm->TesnarDB->exec(QStringLiteral("PRAGMA query_only = 0"));
    }
    EXPECT_EQ(t->db().scalar(QStringLiteral("SELECT [Öncelik] FROM OV_FirmaBanka")).toInt(), 2);
    EXPECT_EQ(f.QryBankalar->state(), ov::DatasetState::Browse);
}

TEST_F(FirmaBankaTest, PickerListsByPriorityAndStandsOnThePassedBank) {
    banka(zev, "0064", 2);
    banka(zev, "0010", 1);
    banka(kv, "0099", 1);
    TfrmGetFirmaBankalar f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Firmanın Çalıştığı Bankalar"));
    EXPECT_EQ(f.FirmaId, 0);
    EXPECT_TRUE(f.SecilenBankaKodu.isEmpty());
    f.SecimEkrani = true;
    f.FirmaId = zev;
    f.SecilenBankaKodu = QStringLiteral("0064");
    calistir(f, [&] {
        EXPECT_EQ(f.EditFirma->text(), QStringLiteral("ZEV OTOMOTİV"));
        EXPECT_EQ(kodlar(*f.AQOV_FirmaBanka), (QStringList{"0010", "0064"}));
        EXPECT_EQ(f.DBGrid1->currentRow(), 1);
        EXPECT_EQ(f.AQOV_FirmaBanka->fieldByName(QStringLiteral("BankaAdiStr")).asString(),
                  QStringLiteral("TÜRKİYE İŞ BANKASI MERKEZ"));
        f.DBGrid1->setCurrentRow(0);
        f.BtnSec->click();
    });
    EXPECT_EQ(f.SecilenBankaKodu, QStringLiteral("0010"));
}

TEST_F(FirmaBankaTest, PickerClosedWithoutAChoiceKeepsTheOpenersValue) {
    banka(zev, "0010", 1);
    struct Durum {
        const char* ad;
        bool firmaVar;
        bool secim;
        const char* gelen;
    };
    for (const Durum& d :
         {Durum{"closed with &Kapat", true, true, "0064"}, Durum{"firm id 0", false, true, "0064"},
          Durum{"list mode double click", true, false, "0010"},
          Durum{"passed bank not listed", true, true, "XX"}}) {
        SCOPED_TRACE(d.ad);
        TfrmGetFirmaBankalar f;
        f.SecimEkrani = d.secim;
        f.FirmaId = d.firmaVar ? zev : 0;
        f.SecilenBankaKodu = QLatin1String(d.gelen);
        calistir(f, [&] {
            EXPECT_EQ(f.BtnSec->isVisible(), d.secim);
            EXPECT_EQ(f.DBGrid1->currentRow(), 0);
            emit f.DBGrid1->rowActivated(0);
            if (d.secim) {
                EXPECT_FALSE(f.isVisible()) << "double click picks in picker mode";
                return;
            }
            EXPECT_TRUE(f.isVisible());
            f.BtnKapat->click();
        });
        if (d.secim && d.firmaVar)
            EXPECT_EQ(f.SecilenBankaKodu, QStringLiteral("0010"));
        else
            EXPECT_EQ(f.SecilenBankaKodu, QLatin1String(d.gelen));
        EXPECT_FALSE(f.AQOV_FirmaBanka->active());
    }
}

// With OV_SCREENSHOT_DIR set, saves the list, the entry dialog and the picker there.
TEST_F(FirmaBankaTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    banka(zev, "0010", 1);
    banka(zev, "0064", 2);
    banka(kv, "0064", 1);
    TfrmFirmaBankaListe liste;
    liste.show();
    QApplication::processEvents();
    EXPECT_TRUE(liste.grab().save(klasor + QStringLiteral("/firmabankaliste.png")));
    TfrmFirmaBankaGir giris;
    giris.FirmaID = QString::number(zev);
    calistir(giris, [&] {
        EXPECT_TRUE(giris.grab().save(klasor + QStringLiteral("/firmabankagir.png")));
    });
    TfrmGetFirmaBankalar secici;
    secici.FirmaId = zev;
    secici.SecimEkrani = true;
    calistir(secici, [&] {
        EXPECT_TRUE(secici.grab().save(klasor + QStringLiteral("/getfirmabankalar.png")));
    });
}

TEST_F(FirmaBankaTest, TheLeftListOpensWideEnoughForItsColumns) {
    TfrmFirmaBankaListe f;
    solListeGenisligiDenetle(f, f.GridFirmalar, f.GridBankalar);
}

}  // namespace
}  // namespace ov::test
