#include "onbeyanname/formSecilmisKalemler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "core/ListScreenKit.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/formSKFaturaBilgilendirme.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;

namespace {

class SecilmisKalemlerTest : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        insert("OV_Sabitler", {{"imGumrukKodu", "340100"},
                               {"exGumrukKodu", "160100"},
                               {"BankaKodu", "0064"},
                               {"FaturaKapatmaKontrolGun1", 3},
                               {"FaturaKapatmaKontrolGun2", 5}});
    }
    // Types the regime code and leaves the box, as the user does.
    void rejimYaz(TfrmSecilmisKalemler& f, const QString& kod) {
        f.Edit_Rejim->setFocus();
        f.Edit_Rejim->selectAll();
        ov::test::typeText(f.Edit_Rejim, kod);
        QTest::keyClick(f.Edit_Rejim, Qt::Key_Tab);
    }
    int onBeyannameSayisi() { return satir("SELECT COUNT(*) FROM OV_OnBeyanname"); }
    int kalemSayisi() { return satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem"); }
};

TEST_F(SecilmisKalemlerTest, TypedRegimeShowsItsNameAndSetsTheType) {
    const int f1 = fatura(QStringLiteral("F1"));
    kalem(f1, 1);
    dm->master = {f1};
    TfrmSecilmisKalemler f;
    goster(f);
    EXPECT_EQ(f.cxGrid1DBTableView1->rowCount(), 1);
    EXPECT_FALSE(f.BitBtnOlustur->isEnabled());
    EXPECT_EQ(f.RadioGroup_OB_BeyanTur->itemIndex(), 0);
    const struct {
        const char* kod;
        const char* ad;
        int tur;
    } durumlar[] = {{"4000", "SERBEST DOLAŞIMA GİRİŞ", 1},
                    {"1000", "SERBEST DOLAŞIMDA BULUNAN EŞYANIN KESİN İHRACI", 2},
                    {"7200", "ANTREPO REJİMİ", 0},
                    {"trım", "TRANSİT İTHALAT", 3},
                    {"X9", "", 3}};  // no type: the choice stays
    for (const auto& d : durumlar) {
        rejimYaz(f, QString::fromUtf8(d.kod));
        EXPECT_EQ(f.Memo1->toPlainText(), QString::fromUtf8(d.ad)) << d.kod;
        EXPECT_EQ(f.RadioGroup_OB_BeyanTur->itemIndex(), d.tur) << d.kod;
    }
    EXPECT_EQ(f.Edit_Rejim->text(), "X9");
}

TEST_F(SecilmisKalemlerTest, ColumnsCarryCaptionsAndTheListOpensAtItsLeftEdge) {
    const int f1 = fatura(QStringLiteral("F1"));
    kalem(f1, 1);
    dm->master = {f1};
    TfrmSecilmisKalemler f;
    goster(f);
    ov::DataGrid* g = f.cxGrid1DBTableView1;
    const struct {
        const char* alan;
        const char* baslik;
    } basliklar[] = {{"FaturaNo", "Fatura No"},
                     {"Sira", "Pozisyon No"},
                     {"DIIBSatirKodu", "DIIB Satır Kodu"},
                     {"RejimKodu", "Rejim Kodu"},
                     {"IthalatNo2", "İthalat No 2"},
                     {"IskontoTutar", "İskonto Tutar"},
                     {"TedarikDisiYanMasraf", "Tedarik Dışı Yan Masraf"},
                     {"FaturaKalemID", "Fatura Kalem ID"}};
    for (const auto& b : basliklar)
        EXPECT_EQ(g->columnCaption(g->columnByName(QString::fromLatin1(b.alan))),
                  QString::fromUtf8(b.baslik));
    // No column of the list shows a bare field name: words apart, no "_".
    const QRegularExpression bitisik(QStringLiteral("[a-zçğıöşü][A-ZÇĞİÖŞÜ]|_"));
    for (int c : g->visibleColumns())
        EXPECT_FALSE(bitisik.match(g->columnCaption(c)).hasMatch())
            << g->columnCaption(c).toStdString();
    EXPECT_EQ(g->focusedColumn(), g->visibleColumns().first());
    EXPECT_EQ(g->view()->horizontalScrollBar()->value(), 0) << "opens at the list's left edge";
}

TEST_F(SecilmisKalemlerTest, KontrolRefusesAnInvalidRegimeAndListsMissingValues) {
    const int f1 = fatura(QStringLiteral("F1"));
    kalem(f1, 1);
    const int eksik =
        kalem(f1, 2, {{QStringLiteral("GTIP"), QVariant()}, {QStringLiteral("NetKG"), 0.0}});
    dm->master = {f1};
    TfrmSecilmisKalemler f;
    goster(f);
    {
        ScriptedUiGuard ui;
        ui->expectMessage("LÜTFEN: Geçerli bir rejim kodu giriniz...");
        QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    }
    rejimYaz(f, QStringLiteral("9999"));
    {
        ScriptedUiGuard ui;
        ui->expectMessage("LÜTFEN: Geçerli bir rejim kodu giriniz...");
        QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    }
    rejimYaz(f, QStringLiteral("4000"));
    {
        ScriptedUiGuard ui;
        const QString p = QStringLiteral("F1 nolu faturanın 2. satırının ");
        ui->expectMessage("HATA: Hatalar mevcut. Ön beyanname oluşturulamaz.\r" + p +
                          " G.T.İ.P. No alanı eksik!\r" + p + " Net Ağırlığı eksik!");
        QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    }
    EXPECT_FALSE(f.onBeyannameKontrol);
    EXPECT_FALSE(f.BitBtnOlustur->isEnabled());
    t->db().exec(QStringLiteral("UPDATE OV_FaturaKalem SET GTIP = '8708', NetKG = 1 WHERE "
                                "FaturaKalemID = ?"),
                 {eksik});
    f.FormShow();  // the list read again
    QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    EXPECT_TRUE(f.onBeyannameKontrol);
    EXPECT_TRUE(f.BitBtnOlustur->isEnabled());
    // A later change of the regime leaves the button enabled; the build checks the code again.
    rejimYaz(f, QStringLiteral("9999"));
    EXPECT_TRUE(f.BitBtnOlustur->isEnabled());
    QTest::mouseClick(f.BitBtnOlustur, Qt::LeftButton);
    EXPECT_EQ(onBeyannameSayisi(), 0);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SecilmisKalemlerTest, BuildWritesThePreDeclarationAndHandsItsIdAndTypeBack) {
    const int f1 = fatura(QStringLiteral("F1"));
    const int a = kalem(f1, 1), b = kalem(f1, 2);
    dm->master = {f1};
    dm->SBT_imGumrukKodu = QStringLiteral("eski");  // reloaded from the settings before writing
    TfrmSecilmisKalemler f;
    goster(f);
    rejimYaz(f, QStringLiteral("4000"));
    QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    QTest::mouseClick(f.BitBtnOlustur, Qt::LeftButton);
    EXPECT_TRUE(f.onBeyannameOlusturuldu);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dm->KayitIDDetail, 1);
    const int id = dm->KayitIDMaster;
    EXPECT_EQ(
        scalar("SELECT GumrukKodu FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {id}).toString(),
        "340100");
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ? AND "
                    "FaturaKalemID IN (?, ?)",
                    {id, a, b}),
              2);
}

TEST_F(SecilmisKalemlerTest, DocumentCheckBlocksUnlessTheRegimeIsAWarehouseOne) {
    const int f1 = fatura(QStringLiteral("F1"));
    const int a = kalem(f1, 3);
    kalemBelgesi(a, QStringLiteral("3005"), true, QStringLiteral("B-1"), QString());
    dm->detail = {a};
    const struct {
        const char* rejim;
        bool yazilir;
    } durumlar[] = {{"4000", false}, {"1000", false}, {"7200", true}};
    for (const auto& d : durumlar) {
        TfrmSecilmisKalemler f;
        goster(f);
        rejimYaz(f, QString::fromUtf8(d.rejim));
        QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
        ScriptedUiGuard ui;
        if (!d.yazilir)
            ui->expectMessage(
                "\r\n\r\nF1 nolu Faturanın 3. kalemi için 3005 kodlu belge onayı "
                "beklenmektedir.\r\rBu yüzden Ön Beyanname oluşturamazsınız!");
        const int once = onBeyannameSayisi();
        QTest::mouseClick(f.BitBtnOlustur, Qt::LeftButton);
        EXPECT_EQ(onBeyannameSayisi(), once + (d.yazilir ? 1 : 0)) << d.rejim;
        EXPECT_EQ(f.onBeyannameOlusturuldu, d.yazilir) << d.rejim;
        EXPECT_EQ(f.isVisible(), !d.yazilir) << d.rejim;
    }
}

TEST_F(SecilmisKalemlerTest, FailureOnTheSecondLineWritesNothingAndSaysSo) {
    const int f1 = fatura(QStringLiteral("F1"));
    kalem(f1, 1);
    kalem(f1, 2);
    dm->master = {f1};
    ikinciKalemYazilamasin();
    TfrmSecilmisKalemler f;
    goster(f);
    rejimYaz(f, QStringLiteral("4000"));
    QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    {
        ScriptedUiGuard ui;
        ui->expectMessage(ov::startsWith("HATA: "));
        QTest::mouseClick(f.BitBtnOlustur, Qt::LeftButton);
        ASSERT_EQ(ui->shown().size(), 1);
        const QString metin = ui->shown()[0].text;
        EXPECT_TRUE(metin.contains(QStringLiteral("ikinci kalem yazılamadı")))
            << metin.toStdString();
        EXPECT_TRUE(
            metin.endsWith(QStringLiteral("\rÖn beyanname oluşturulken hatalar var!\r"
                                          "Ön beyanname ve kalemlerinden hiçbiri "
                                          "kaydedilmedi.")))
            << metin.toStdString();
    }
    EXPECT_FALSE(f.onBeyannameOlusturuldu);
    EXPECT_EQ(onBeyannameSayisi(), 0);
    EXPECT_EQ(kalemSayisi(), 0);
}

TEST_F(SecilmisKalemlerTest, LookupButtonAndCloseButton) {
    const int f1 = fatura(QStringLiteral("F1"));
    kalem(f1, 1);
    dm->master = {f1};
    QStringList istenen;
    const TSecimYapIslevi onceki = AyarSecimYapDegistir(
        [&](const QString& baslik, const QString& tablo, const QString& alanlar,
            const QString& donen, const QString& deger, bool trkli, int tur) {
            istenen << baslik << tablo << alanlar << donen << deger << QString::number(trkli)
                    << QString::number(tur);
            return QStringLiteral("8100");
        });
    TfrmSecilmisKalemler f;
    goster(f);
    rejimYaz(f, QStringLiteral("40"));
    QTest::mouseClick(f.BitBtn_Rejim, Qt::LeftButton);
    AyarSecimYapDegistir(onceki);
    EXPECT_EQ(istenen, QStringList({"Rejim Kodu Seçimi", "REJIMKODLARI", "KODU,ADI", "KODU", "40",
                                    "0", "10"}));
    EXPECT_EQ(f.Edit_Rejim->text(), "8100");
    EXPECT_EQ(f.Memo1->toPlainText(), "ÖZET BEYAN");
    EXPECT_EQ(f.RadioGroup_OB_BeyanTur->itemIndex(), 2);
    f.onBeyannameOlusturuldu = true;
    QTest::mouseClick(f.BitBtnKapat, Qt::LeftButton);
    EXPECT_FALSE(f.onBeyannameOlusturuldu);
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(SecilmisKalemlerTest, LinesOfAPreDeclarationOfTheSameTypeAreMarkedAfterTheCheck) {
    const int f1 = fatura(QStringLiteral("F1"));
    const int a = kalem(f1, 1);
    kalem(f1, 2);
    onBeyannamedeKullan(a, QStringLiteral("IM"));
    dm->master = {f1};
    TfrmSecilmisKalemler f;
    goster(f);
    rejimYaz(f, QStringLiteral("4000"));
    int kullanilan = -1;
    for (int r = 0; r < f.cxGrid1DBTableView1->rowCount(); ++r)
        if (f.AQOV_SecilmisFatura
                ->valueAt(
                    r, f.AQOV_SecilmisFatura->fieldByName(QStringLiteral("FaturaKalemID")).index())
                .toInt() == a)
            kullanilan = r;
    ASSERT_GE(kullanilan, 0);
    EXPECT_FALSE(f.cxGrid1DBTableView1->styleOfRow(kullanilan, false).italic);  // not checked yet
    QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    for (int r = 0; r < 2; ++r) {
        const RowStyle s = f.cxGrid1DBTableView1->styleOfRow(r, false);
        EXPECT_EQ(s.italic, r == kullanilan) << r;
        EXPECT_EQ(s.foreground == QColor(Qt::red), r == kullanilan) << r;
    }
    f.AQOV_SecilmisFatura->setRecNo(kullanilan + 1);
    EXPECT_TRUE(f.AQOV_SecilmisFatura->fieldByName(QStringLiteral("onBeyannameVar")).asBoolean());
    // An export regime: the import pre-declaration does not count.
    rejimYaz(f, QStringLiteral("1000"));
    EXPECT_FALSE(f.cxGrid1DBTableView1->styleOfRow(kullanilan, false).italic);
    // The mark warns; the build checks again under its lock and refuses a line already taken.
    rejimYaz(f, QStringLiteral("4000"));
    const int once = satir("SELECT COUNT(*) FROM OV_OnBeyanname", {});
    {
        ScriptedUiGuard ui;
        ui->expectMessage(
            "HATA: Hatalar mevcut. Ön beyanname oluşturulamaz.\rF1 nolu faturanın 1. satırı "
            "başka bir IM ön beyannamesinde kullanılmış!");
        QTest::mouseClick(f.BitBtnOlustur, Qt::LeftButton);
        ui.verify();
    }
    EXPECT_FALSE(f.onBeyannameOlusturuldu);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyanname", {}), once);
}

TEST_F(SecilmisKalemlerTest, DoubleClickShowsThePreDeclarationLinesOfTheInvoiceLine) {
    const int f1 = fatura(QStringLiteral("F1"));
    const int a = kalem(f1, 1);
    const int ob = insert("OV_OnBeyanname", {{"BeyanTuru", "IM"},
                                             {"RejimKodu", "4000"},
                                             {"OnBeyannameYili", 2026},
                                             {"OnBeyannameNo", 5}});
    insert("OV_OnBeyannameKalem",
           {{"OnBeyannameID", ob}, {"FaturaKalemID", a}, {"RejimKodu", "5100"}, {"GTIP", "8708"}});
    // A line of another invoice line is not listed.
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem(f1, 2)}});
    dm->detail = {a};
    TfrmSecilmisKalemler f;
    goster(f);
    QString baslik;
    QStringList rejimler;
    ov::test::onModal<TfrmSKFaturaBilgilendirme>([&](TfrmSKFaturaBilgilendirme& b) {
        baslik = b.Panel1->text();
        ov::Dataset& q = *b.AQOnbeyannameKalem;
        for (q.first(); !q.eof(); q.next())
            rejimler << q.fieldByName(QStringLiteral("RejimKoduOB")).asString() + "/" +
                            q.fieldByName(QStringLiteral("RejimKoduOBK")).asString() + "/" +
                            q.fieldByName(QStringLiteral("OnBeyannameNo")).asString();
        QTest::keyClick(&b, Qt::Key_Escape);
    });
    QTableView* v = f.cxGrid1DBTableView1->view();
    const QPoint p = v->visualRect(v->model()->index(0, 0)).center();
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(baslik, " F1  numaralı Fatura için oluşturulan ön beyanname ve beyanname bilgileri.");
    EXPECT_EQ(rejimler, QStringList({"4000/5100/5"}));
}

TEST_F(SecilmisKalemlerTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    const int f1 = fatura(QStringLiteral("FTR-2026-000123"));
    const int a = kalem(f1, 1, {{QStringLiteral("ParcaTanimi"), QStringLiteral("ÖN TAMPON SAĞ")}});
    for (int i = 2; i <= 12; ++i)
        kalem(f1, i, {{QStringLiteral("ParcaTanimi"), QStringLiteral("CIVATA M8 ÇELİK")}});
    onBeyannamedeKullan(a, QStringLiteral("IM"));
    dm->master = {f1};
    TfrmSecilmisKalemler f;
    goster(f);
    rejimYaz(f, QStringLiteral("4000"));
    QTest::mouseClick(f.BitBtnKontrol, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_LE(f.frameGeometry().width(), 1366);
    EXPECT_LE(f.frameGeometry().height(), 768);
    f.grab().save(QDir(klasor).filePath(QStringLiteral("SecilmisKalemler.png")));
}

}  // namespace
