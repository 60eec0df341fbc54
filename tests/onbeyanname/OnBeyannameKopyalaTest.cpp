// Copying pre-declarations into a new one: the inputs the form starts from, the copy's options,
// the "AN" target's DİİB re-read, and that a failed copy writes nothing.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/OnBeyannameKopyalama.h"
#include "onbeyanname/formOnBeyannameKopyala.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "platform/ui/FormKit.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace ov::test {
namespace {

TEST(OnBeyannameKopyaVarsayilanlari, EmptyOfficeAndBankComeFromTheSettings) {
    const struct {
        const char* tur;
        const char* gumruk;
        const char* banka;
        const char* beklenenGumruk;
        const char* beklenenBanka;
    } durumlar[] = {
        {"IM", "", "", "340100", "0064"},     {"EX", "", "", "160100", "0064"},
        {"AN", "", "0010", "160100", "0010"}, {"IM", "410300", "0010", "410300", "0010"},
        {"TR", "", "", "160100", "0064"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur);
        const TKopyaKaynagi k{d.tur, "4000", "IS-1", d.gumruk, "C34000001", d.banka};
        const TOnBeyannameKopyaGirdileri g = KopyaVarsayilanlari(
            k, 17, QStringLiteral("340100"), QStringLiteral("160100"), QStringLiteral("0064"));
        EXPECT_EQ(g.GumrukKodu, QString::fromLatin1(d.beklenenGumruk));
        EXPECT_EQ(g.BankaKodu, QString::fromLatin1(d.beklenenBanka));
        EXPECT_EQ(g.KapAdeti, "17");
        EXPECT_EQ(g.RejimKodu, "4000");
        EXPECT_EQ(g.IsEmriNo, "IS-1");
        EXPECT_EQ(g.AntrepoKodu, "C34000001");
        EXPECT_TRUE(g.EsyaninBulunduguYer.isEmpty());
    }
}

TEST(OnBeyannameKopyaKaynaklari, EachSourceOnceInTheOrderFirstMet) {
    EXPECT_EQ(TekilKaynaklar({5, 5, 3, 5, 3, 9}), QList<int>({5, 3, 9}));
    EXPECT_TRUE(TekilKaynaklar({}).isEmpty());
}

class OnBeyannameKopyalaTest : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
        insert("OV_Sabitler",
               {{"imGumrukKodu", "340100"}, {"exGumrukKodu", "160100"}, {"BankaKodu", "0064"}});
        // The year's highest number so far.
        insert("OV_OnBeyanname", {{"OnBeyannameYili", 2026}, {"OnBeyannameNo", 8}});
    }
    void TearDown() override {
        ov::setClock(nullptr);
        OnBeyannameTest::TearDown();
    }

    // A pre-declaration with `kalemSayisi` lines of regime `rejim`, each with one opening.
    int kaynak(int kalemSayisi, int kap, NamedValues ek = {}, const QString& rejim = "4000") {
        NamedValues v = {{"FirmaID", firma},        {"BeyanTuru", "IM"},  {"RejimKodu", "4000"},
                         {"OnBeyannameYili", 2026}, {"OnBeyannameNo", 7}, {"KapAdeti", kap},
                         {"GumrukKodu", "410300"},  {"IsEmriNo", "IS-7"}, {"TesnarDosyaID", 55},
                         {"TescilGitti", true}};
        for (const auto& e : ek)
            v.push_back(e);
        const int ob = insert("OV_OnBeyanname", v);
        const int f = fatura(QStringLiteral("F%1").arg(ob));
        for (int i = 0; i < kalemSayisi; ++i) {
            const int k = insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                                         {"FaturaKalemID", kalem(f, i + 1)},
                                                         {"BeyannameKalemSiraNo", i + 1},
                                                         {"BeyannameKalemDigerID", 0},
                                                         {"GTIP", "870899979000"},
                                                         {"Miktar", 2.0 + i},
                                                         {"IstatistikiMiktar", 4.0 + i},
                                                         {"RejimKodu", rejim}});
            acmaEkle(k, QStringLiteral("26340100IM00000%1").arg(i), i + 1);
        }
        return ob;
    }
    void acmaEkle(int kalemID, const QString& no, int satirNo) {
        insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", kalemID},
                                      {"AcilacakBeyannameNo", no},
                                      {"AcilacakSatirNo", satirNo},
                                      {"Miktar", 1.5}});
    }
    // A registered Tesnar declaration line (file with `tescilNo`, item `siraNo`); its
    // KALEMDIGERID.
    int tesnarKalemi(const QString& tescilNo, int siraNo) {
        const int d =
            insert("DOSYALAR", {{"TESCILNO", tescilNo.isEmpty() ? QVariant() : tescilNo}});
        const int k = insert("KALEMLER", {{"DOSYAID", d}, {"KALEMSIRANO", siraNo}});
        return insert("KALEMDIGER", {{"KALEMID", k}});
    }
    int kopyala(const QList<int>& kaynaklar, const TOnBeyannameKopyaGirdileri& g) {
        return OnBeyannameKopyala(kaynaklar, firma, g, dm->KullaniciId, saat.now());
    }
    int yeniSayisi() { return satir("SELECT COUNT(*) FROM OV_OnBeyanname"); }
    QStringList kalemRejimleri(int ob) {
        QStringList out;
        auto c = t->db().cursor(QStringLiteral("SELECT RejimKodu FROM OV_OnBeyannameKalem WHERE "
                                               "OnBeyannameID = ? ORDER BY OnBeyannameKalemID"),
                                {ob});
        while (c->next())
            out << c->value(0).toString();
        return out;
    }
    // The openings of the new lines: "number/line/quantity" in line order.
    QStringList acmalar(int ob) {
        QStringList out;
        auto c = t->db().cursor(
            QStringLiteral("SELECT A.AcilacakBeyannameNo, A.AcilacakSatirNo, A.Miktar FROM "
                           "OV_OnBeyannameAcma AS A JOIN OV_OnBeyannameKalem AS K ON "
                           "K.OnBeyannameKalemID = A.OnBeyannameKalemID WHERE K.OnBeyannameID = ? "
                           "ORDER BY K.OnBeyannameKalemID, A.OnBeyannameAcmaID"),
            {ob});
        while (c->next())
            out << c->value(0).toString() + "/" + c->value(1).toString() + "/" +
                       QString::number(c->toDouble(2));
        return out;
    }
    static void tikla(QAbstractButton* b) {
        const bool kutu = qobject_cast<QRadioButton*>(b);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                          kutu ? QPoint(8, b->height() / 2) : QPoint());
    }
    static void yaz(QLineEdit* e, const QString& metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        typeText(e, metin);
        QTest::keyClick(e, Qt::Key_Tab);
    }

    FakeClock saat;
};

TEST_F(OnBeyannameKopyalaTest, TwoSourcesOfThreeAndFourLinesBecomeOneOfSevenNumberedAfresh) {
    const int a = kaynak(3, 5, {{"BankaKodu", ""}});
    const int b = kaynak(4, 7);
    // The main window names a source once per selected line.
    dm->master = {a, a, a, b, b};
    ScriptedUiGuard ui;
    TfrmOnBeyannameKopyala f;
    goster(f);
    EXPECT_EQ(f.windowTitle(), "Ön Beyanname Kopyalama");
    EXPECT_EQ(f.cxGrid1DBTableView1->rowCount(), 2);
    EXPECT_EQ(f.LAQOV_OnBeyannameKalem->recordCount(), 7);
    EXPECT_EQ(f.Edit_KapAdeti->text(), "12");
    EXPECT_EQ(f.Edit_RejimKodu->text(), "4000");
    EXPECT_EQ(f.LabelRejimAdi->text(), "SERBEST DOLAŞIMA GİRİŞ");
    EXPECT_EQ(f.Edit_GumrukKodu->text(), "410300");
    EXPECT_EQ(f.Edit_BankaKodu->text(), "0064");  // the first source has none
    EXPECT_EQ(f.Edit_IsEmriNo->text(), "IS-7");
    EXPECT_EQ(f.LabelFirma->text(), "Ait Olduğu Firma ZEV OTOMOTİV");
    // Where the user stands in the lines changes nothing.
    f.cxGrid1DBTableView1->setExpanded(1, true);
    ASSERT_NE(f.cxGrid1DBTableView1->detailGrid(1), nullptr);
    f.cxGrid1DBTableView1->detailGrid(1)->setCurrentRow(3);
    yaz(f.Edit_EsyaninBulunduguYer, QStringLiteral("Gümrüklü saha"));
    ui->expectMessage("İşlem tamamlandı.");
    tikla(f.BitBtn1);
    ui.verify();
    EXPECT_FALSE(f.isVisible());

    const int yeni = satir("SELECT MAX(OnBeyannameID) FROM OV_OnBeyanname");
    auto c = t->db().cursor(
        QStringLiteral("SELECT OnBeyannameYili, OnBeyannameNo, FirmaID, SorumluPersonelID, "
                       "BeyanTuru, KapAdeti, BankaKodu, GumrukKodu, EsyaninBulunduguYer, "
                       "TesnarDosyaID, TescilGitti, KayitZamani FROM OV_OnBeyanname WHERE "
                       "OnBeyannameID = ?"),
        {yeni});
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), 2026);
    EXPECT_EQ(c->value(1).toInt(), 9);
    EXPECT_EQ(c->value(2).toInt(), firma);
    EXPECT_EQ(c->value(3).toInt(), dm->KullaniciId);
    EXPECT_EQ(c->value(4).toString(), "IM");
    EXPECT_EQ(c->value(5).toInt(), 12);
    EXPECT_EQ(c->value(6).toString(), "0064");
    EXPECT_EQ(c->value(7).toString(), "410300");
    EXPECT_EQ(c->value(8).toString(), "Gümrüklü saha");
    EXPECT_TRUE(c->isNull(9));   // no Tesnar file bound
    EXPECT_TRUE(c->isNull(10));  // nothing sent
    EXPECT_TRUE(c->value(11).toString().startsWith("2026-12-27 09:30"));
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ?", {yeni}), 7);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ? AND "
                    "BeyannameKalemSiraNo IS NULL AND BeyannameKalemDigerID IS NULL AND GTIP = "
                    "'870899979000' AND FaturaKalemID > 0",
                    {yeni}),
              7);
    EXPECT_TRUE(acmalar(yeni).isEmpty());  // "Kopyalanmasın"
    // The sources are as they were.
    EXPECT_EQ(
        satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID IN (?, ?)", {a, b}), 7);
}

TEST_F(OnBeyannameKopyalaTest, OpeningsAndLineRegimesFollowTheTwoOptions) {
    const int ob = kaynak(3, 1, {}, QStringLiteral("5300"));
    // Line 1 matched to a registered declaration, line 2 to an unregistered one, line 3 to none;
    // line 1 has a second opening.
    QList<int> kalemler;
    auto c = t->db().cursor(QStringLiteral("SELECT OnBeyannameKalemID FROM OV_OnBeyannameKalem "
                                           "WHERE OnBeyannameID = ? ORDER BY BeyannameKalemSiraNo"),
                            {ob});
    while (c->next())
        kalemler << c->value(0).toInt();
    c.reset();
    t->db().exec(QStringLiteral("UPDATE OV_OnBeyannameKalem SET BeyannameKalemDigerID = ? WHERE "
                                "OnBeyannameKalemID = ?"),
                 {tesnarKalemi(QStringLiteral("26340100IM012345"), 4), kalemler[0]});
    t->db().exec(QStringLiteral("UPDATE OV_OnBeyannameKalem SET BeyannameKalemDigerID = ? WHERE "
                                "OnBeyannameKalemID = ?"),
                 {tesnarKalemi(QString(), 2), kalemler[1]});
    acmaEkle(kalemler[0], QStringLiteral("26340100IM999999"), 9);
    const struct {
        int acmalar;
        int rejim;
        QStringList beklenenAcmalar;
        const char* beklenenRejim;
    } durumlar[] = {
        {0, 0, {}, "4000"},
        {0, 1, {}, "5300"},
        {1,
         0,
         {"26340100IM000000/1/1.5", "26340100IM999999/9/1.5", "26340100IM000001/2/1.5",
          "26340100IM000002/3/1.5"},
         "4000"},
        {1,
         1,
         {"26340100IM000000/1/1.5", "26340100IM999999/9/1.5", "26340100IM000001/2/1.5",
          "26340100IM000002/3/1.5"},
         "5300"},
        {2, 0, {"26340100IM012345/4/4"}, "4000"},
        {2, 1, {"26340100IM012345/4/4"}, "5300"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.acmalar << "/" << d.rejim);
        TOnBeyannameKopyaGirdileri g;
        g.RejimKodu = QStringLiteral("4000");
        g.TCGBAcmalar = d.acmalar;
        g.KalemRejimKodu = d.rejim;
        const int yeni = kopyala({ob}, g);
        EXPECT_EQ(acmalar(yeni), d.beklenenAcmalar);
        const QString r = QString::fromLatin1(d.beklenenRejim);
        EXPECT_EQ(kalemRejimleri(yeni), QStringList({r, r, r}));
    }
}

TEST_F(OnBeyannameKopyalaTest, AWarehouseTargetRereadsTheDiibLineAndFallsBackToRelease) {
    const int ob = kaynak(0, 0);
    const int f = fatura(QStringLiteral("DIIB"));
    const struct {
        const char* rejim;
        QVariant faturaDiib;  // null: the line has no invoice line
        const char* kalemDiib;
        const char* beklenenRejim;
        const char* beklenenDiib;
    } durumlar[] = {
        {"5100", QString(), "ESKI", "4000", ""},
        {"5100", QStringLiteral("2.1.5.3"), "", "5100", "2.1.5.3"},
        {"5171", QString(), "", "4071", ""},
        {"5300", QString(), "ESKI", "5300", ""},
        {"5100", QVariant(), "ESKI", "5100", "ESKI"},
    };
    int sira = 0;
    for (const auto& d : durumlar) {
        ++sira;
        QVariant faturaKalem;
        if (!d.faturaDiib.isNull())
            faturaKalem = kalem(f, sira, {{"DIIBSatirKodu", d.faturaDiib}});
        insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                       {"FaturaKalemID", faturaKalem},
                                       {"BeyannameKalemSiraNo", sira},
                                       {"DIIBSatirKodu", d.kalemDiib},
                                       {"RejimKodu", d.rejim}});
    }
    TOnBeyannameKopyaGirdileri g;
    g.RejimKodu = QStringLiteral("7200");
    g.KalemRejimKodu = 1;
    const int yeni = kopyala({ob}, g);
    EXPECT_EQ(
        scalar("SELECT BeyanTuru FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {yeni}).toString(),
        "AN");
    auto c = t->db().cursor(QStringLiteral("SELECT RejimKodu, DIIBSatirKodu FROM "
                                           "OV_OnBeyannameKalem WHERE OnBeyannameID = ? ORDER BY "
                                           "OnBeyannameKalemID"),
                            {yeni});
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.rejim);
        ASSERT_TRUE(c->next());
        EXPECT_EQ(c->value(0).toString(), QString::fromLatin1(d.beklenenRejim));
        EXPECT_EQ(c->value(1).toString(), QString::fromLatin1(d.beklenenDiib));
    }
}

TEST_F(OnBeyannameKopyalaTest, TheTargetRegimeGivesTheTypeWhateverTheSourcesWas) {
    const int ob = kaynak(1, 1);
    const struct {
        const char* rejim;
        const char* tur;
    } durumlar[] = {{"7200", "AN"}, {"1000", "EX"}, {"8200", "IM"}, {"8300", ""}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.rejim);
        TOnBeyannameKopyaGirdileri g;
        g.RejimKodu = QString::fromLatin1(d.rejim);
        const int yeni = kopyala({ob}, g);
        const QVariant tur =
            scalar("SELECT BeyanTuru FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {yeni});
        EXPECT_FALSE(tur.isNull()) << "empty, not NULL";
        EXPECT_EQ(tur.toString(), QString::fromLatin1(d.tur));
    }
}

TEST_F(OnBeyannameKopyalaTest, AFailedCopyWritesNothingAndLeavesTheFormOpen) {
    const int a = kaynak(3, 5);
    dm->master = {a};
    const int once = yeniSayisi();
    const int kalemler = satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem");
    const char* const hata = "HATA: İşlem sırasında hata oluştu! Tekrar deneyiniz.";
    ScriptedUiGuard ui;
    TfrmOnBeyannameKopyala f;
    goster(f);
    // A package count that is no number, an empty regime, then a line the database refuses.
    yaz(f.Edit_KapAdeti, QStringLiteral("on iki"));
    ui->expectMessage(hata);
    tikla(f.BitBtn1);
    ui.verify();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Edit_KapAdeti->text(), "on iki");
    yaz(f.Edit_KapAdeti, QStringLiteral("5"));
    yaz(f.Edit_RejimKodu, QString());
    ui->expectMessage(hata);
    tikla(f.BitBtn1);
    ui.verify();
    yaz(f.Edit_RejimKodu, QStringLiteral("4000"));
    tikla(qobject_cast<QRadioButton*>(f.RadioGroup1->group()->button(1)));
    ikinciKalemYazilamasin();
    ui->expectMessage(hata);
    tikla(f.BitBtn1);
    ui.verify();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(yeniSayisi(), once);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem"), kalemler);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameAcma"), 3);
    // Mended, the same form copies.
    ikinciKalemYazilabilsin();
    ui->expectMessage("İşlem tamamlandı.");
    tikla(f.BitBtn1);
    ui.verify();
    EXPECT_EQ(yeniSayisi(), once + 1);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameAcma"), 6);
}

TEST_F(OnBeyannameKopyalaTest, TypedCodesAreUpperCasedAndNamed) {
    dm->master = {kaynak(1, 1)};
    ScriptedUiGuard ui;
    TfrmOnBeyannameKopyala f;
    goster(f);
    yaz(f.Edit_AntrepoKodu, QStringLiteral("c34000001"));
    EXPECT_EQ(f.Edit_AntrepoKodu->text(), "C34000001");
    EXPECT_EQ(f.LabelAntrepoAdi->text(), "ÖRNEK ANTREPO");
    yaz(f.Edit_GumrukKodu, QStringLiteral("999999"));
    EXPECT_TRUE(f.LabelGumrukAdi->text().isEmpty());
}

TEST_F(OnBeyannameKopyalaTest, Screenshot) {
    const QString yer = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (yer.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    dm->master = {kaynak(3, 5), kaynak(4, 7, {{"BeyanTuru", "AN"}, {"AntrepoKodu", "C34000001"}})};
    ScriptedUiGuard ui;
    TfrmOnBeyannameKopyala f;
    goster(f);
    f.cxGrid1DBTableView1->setExpanded(0, true);
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(yer + QStringLiteral("/onbeyannamekopyala.png")));
}

}  // namespace
}  // namespace ov::test
