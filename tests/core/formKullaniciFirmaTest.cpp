#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/ui/DataGrid.h"

#include "core/formGetMyCompanies.h"
#include "core/formKullaniciFirmaListe.h"
#include "core/formSabitlerFixture.h"
#include "platform/db/Dataset.h"

namespace ov::test {
namespace {

class KullaniciFirmaTest : public AyarEkraniTest {
protected:
    void SetUp() override {
        AyarEkraniTest::SetUp();
        ayse =
            t->kullanici(QStringLiteral("AYSE"), QStringLiteral("x"), QStringLiteral("Ayşe Kaya"));
        mehmet = t->kullanici(QStringLiteral("MEHMET"), QStringLiteral("x"),
                              QStringLiteral("Mehmet Er"));
        zev = t->adres(QStringLiteral("ZEV OTOMOTİV"), {}, 0, QStringLiteral("1111111111"));
        kv = t->adres(QStringLiteral("KV LOJİSTİK"), {}, 0, QStringLiteral("2222222222"));
        pelit = t->adres(QStringLiteral("PELİT"), {}, 0, QStringLiteral("3333333333"));
        insert("OV_KullaniciFirma", {{"KullaniciID", ayse}, {"FirmaID", zev}});
        insert("OV_KullaniciFirma", {{"KullaniciID", ayse}, {"FirmaID", kv}});
    }
    int satirSayisi(int kullanici) {
        return scalar("SELECT COUNT(*) FROM OV_KullaniciFirma WHERE KullaniciID = ?", {kullanici})
            .toInt();
    }

    int ayse = 0, mehmet = 0, zev = 0, kv = 0, pelit = 0;
};

TEST_F(KullaniciFirmaTest, ListShowsTheCurrentUsersFirmsWithNames) {
    TfrmKullaniciFirmaListe f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kullanıcı / Firma Yetkilendirme"));
    ov::Dataset& k = *f.QryKullanici;
    ov::Dataset& q = *f.QryKullaniciFirma;
    ASSERT_EQ(k.fieldByName(QStringLiteral("KULLANICIID")).asInteger(), ayse);
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("KullaniciIDStr")).asString(), QStringLiteral("AYSE"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("FirmaIDStr")).asString(),
              QStringLiteral("ZEV OTOMOTİV"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("FirmaIDVergiNoStr")).asString(),
              QStringLiteral("1111111111"));
    EXPECT_EQ(f.GridFirma->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Firma Adı"));
    k.next();
    EXPECT_EQ(q.recordCount(), 0) << "moving to a user reopens the firm list";
    f.GridKullanici->setCurrentRow(0);
    EXPECT_EQ(q.recordCount(), 2) << "the list's row moves the users query";
}

TEST_F(KullaniciFirmaTest, AddingAFirmWritesOneRowForTheCurrentUser) {
    TfrmKullaniciFirmaListe f;
    f.QryKullanici->next();  // MEHMET
    sec(QStringLiteral("Yurt İçi Firma Seçimi"), QString::number(pelit));
    f.BtnFirmaEkle->click();
    EXPECT_EQ(gelenler, QStringList{QStringLiteral("0")});
    EXPECT_EQ(tablolar, QStringList{QStringLiteral("ADRES/0")});
    EXPECT_EQ(satirSayisi(mehmet), 1);
    EXPECT_EQ(f.QryKullaniciFirma->fieldByName(QStringLiteral("FirmaIDStr")).asString(),
              QStringLiteral("PELİT"));
}

TEST_F(KullaniciFirmaTest, AddingAFirmTheUserHasIsSilentlyIgnored) {
    TfrmKullaniciFirmaListe f;
    ov::Dataset& q = *f.QryKullaniciFirma;
    q.next();  // on KV
    sec(QStringLiteral("Yurt İçi Firma Seçimi"), QString::number(kv));
    f.BtnFirmaEkle->click();
    secme(QStringLiteral("Yurt İçi Firma Seçimi"));  // nothing picked: "0" comes back
    f.BtnFirmaEkle->click();
    EXPECT_EQ(satirSayisi(ayse), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("FirmaID")).asInteger(), kv) << "the cursor stays";
    EXPECT_TRUE(ui->shown().isEmpty());
}

TEST_F(KullaniciFirmaTest, RemovingAFirmAsksFirst) {
    TfrmKullaniciFirmaListe f;
    ui->expectAsk(QStringLiteral("Kayıtı silmek istiyor musunuz?"), Ui::Answer::Cancel);
    f.BtnFirmaCikar->click();
    EXPECT_EQ(satirSayisi(ayse), 2);
    ui->expectAsk(QStringLiteral("Kayıtı silmek istiyor musunuz?"), Ui::Answer::Ok);
    f.BtnFirmaCikar->click();
    EXPECT_EQ(satirSayisi(ayse), 1);
    f.QryKullanici->next();
    f.BtnFirmaCikar->click();  // no rows: no question
}

TEST_F(KullaniciFirmaTest, PickerStandsOnThePassedFirmAndReturnsTheChoice) {
    TfrmGetMyCompanies f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Yetkili Olunan Firmalar"));
    f.SecimEkrani = true;
    f.KullaniciId = ayse;
    f.SecilenFirmaID = kv;
    calistir(f, [&] {
        EXPECT_EQ(f.EditKullanici->text(), QStringLiteral("AYSE"));
        EXPECT_TRUE(f.BtnSec->isVisible());
        EXPECT_EQ(f.AQOV_KullaniciFirma->fieldByName(QStringLiteral("FirmaID")).asInteger(), kv);
        EXPECT_EQ(f.DBGrid1->currentRow(), 1);
        f.DBGrid1->setCurrentRow(0);
        f.BtnSec->click();
    });
    EXPECT_EQ(f.SecilenFirmaID, zev);
}

TEST_F(KullaniciFirmaTest, PickerWithAFirmNotInTheListStandsOnTheFirst) {
    TfrmGetMyCompanies f;
    f.SecimEkrani = true;
    f.KullaniciId = ayse;
    f.SecilenFirmaID = pelit;
    calistir(f, [&] { emit f.DBGrid1->rowActivated(f.DBGrid1->currentRow()); });
    EXPECT_EQ(f.SecilenFirmaID, zev);
}

TEST_F(KullaniciFirmaTest, PickerClosedWithoutAChoiceKeepsTheOpenersValue) {
    struct Durum {
        const char* ad;
        int kullanici;
        bool secim;
    };
    for (const Durum& d :
         {Durum{"closed with &Kapat", -1, true}, Durum{"no user", 0, true},
          Durum{"user without firms", -2, true}, Durum{"list mode double click", -1, false}}) {
        SCOPED_TRACE(d.ad);
        TfrmGetMyCompanies f;
        f.SecimEkrani = d.secim;
        f.KullaniciId = d.kullanici == -1 ? ayse : d.kullanici == -2 ? mehmet : d.kullanici;
        f.SecilenFirmaID = pelit;
        calistir(f, [&] {
            if (!d.secim) {
                EXPECT_FALSE(f.BtnSec->isVisible());
                emit f.DBGrid1->rowActivated(0);
                EXPECT_TRUE(f.isVisible());
            } else if (d.kullanici == -2) {
                f.BtnSec->click();  // no rows: nothing happens
                EXPECT_TRUE(f.isVisible());
            }
            f.BtnKapat->click();
        });
        EXPECT_EQ(f.SecilenFirmaID, pelit);
        EXPECT_FALSE(f.AQOV_KullaniciFirma->active());
    }
}

TEST_F(KullaniciFirmaTest, PickerListsTheFirmNamesWithTheirTaxNumbers) {
    TfrmGetMyCompanies f;
    f.SecimEkrani = false;
    f.KullaniciId = ayse;
    calistir(f, [&] {
        QStringList basliklar;
        for (int c : f.DBGrid1->visibleColumns())
            basliklar << f.DBGrid1->columnCaption(c);
        EXPECT_EQ(basliklar,
                  QStringList({QStringLiteral("Firma Adı"), QStringLiteral("Vergi No")}));
        const int ad = f.DBGrid1->columnByName(QStringLiteral("FirmaIDAdiStr"));
        ASSERT_GE(ad, 0);
        EXPECT_EQ(f.DBGrid1->value(0, ad, Qt::DisplayRole).toString(),
                  QStringLiteral("ZEV OTOMOTİV"));
        EXPECT_GE(f.DBGrid1->columnWidth(ad),
                  f.DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("ZEV OTOMOTİV")));
    });
}

TEST_F(KullaniciFirmaTest, TheLeftListOpensWideEnoughForItsColumns) {
    TfrmKullaniciFirmaListe f;
    solListeGenisligiDenetle(f, f.GridKullanici, f.GridFirma);
}

}  // namespace
}  // namespace ov::test
