#include "onbeyanname/formGenelIslemSorgu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Commands.h"
#include "core/ListScreenKit.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/PreDeclarationCommands.h"
#include "onbeyanname/formEkAtrRaporu.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/WorkFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;
using ov::test::typeText;

namespace {

TEST(RaporKomutlari, TheMainWindowsReportCommandsAreRegistered) {
    TKomutKayitlari k;
    OnBeyannameKomutlariniKaydet(k);
    for (const char* h : {"AdvGlowButton6Click", "EkATRRaporu1Click"})
        EXPECT_TRUE(k.kayitli(QString::fromLatin1(h))) << h;
}

class RaporFormTest : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        ASSERT_TRUE(klasor.isValid());
        ov::setWorkFolder(klasor.path());
        ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
        alici = t->adres(QStringLiteral("ALICI A.Ş."), QStringLiteral("A1"), 0,
                         QStringLiteral("9876543210"));
        baskaAlici = t->adres(QStringLiteral("BAŞKA"), QStringLiteral("B1"));
    }
    void TearDown() override {
        ov::setClock(nullptr);
        OnBeyannameTest::TearDown();
    }
    static void tikla(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QString tarih(const QDate& d, const QTime& t = QTime(0, 0)) {
        return QDateTime(d, t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    static QStringList sutun(Dataset& q, const QString& alan) {
        QStringList out;
        const ov::Bookmark b = q.bookmark();
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName(alan).asString();
        if (b.isValid())
            q.gotoBookmark(b);
        return out;
    }
    // A pre-declaration line on an invoice, matched to a file registered on `tescil`.
    void islem(const QString& tescilNo, const QDate& tescil, NamedValues faturaEk = {}) {
        const int dosya = insert("DOSYALAR", {{"BEYANTURU", "IM"},
                                              {"REJIMKODU", "4000"},
                                              {"TESCILNO", tescilNo},
                                              {"TESCILTARIHI", tarih(tescil, QTime(9, 0))}});
        const int k = insert("KALEMLER", {{"DOSYAID", dosya}, {"KALEMSIRANO", 1}});
        const int kd = insert("KALEMDIGER", {{"KALEMID", k}, {"STOKKODU", "P-1"}});
        NamedValues ek{{"Kapatildi", false}};
        ek += faturaEk;
        const int f = fatura(QStringLiteral("F-") + tescilNo, ek);
        const int fk = kalem(f, 1, {{"ParcaKodu", "P-1"}});
        const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}, {"RejimKodu", "4000"}});
        insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                       {"FaturaKalemID", fk},
                                       {"BeyannameKalemDigerID", kd},
                                       {"RejimKodu", "4000"}});
    }

    // Clicks `dugme` and saves under a name of the test folder; the name proposed and the file
    // written.
    std::pair<QString, QString> disaAktar(ScriptedUiGuard& ui, QAbstractButton* dugme,
                                          const char* baslik) {
        const QString hedef = klasor.filePath(QStringLiteral("liste.xls"));
        const QString yazilan = klasor.filePath(QStringLiteral("liste.xlsx"));
        ui->expectSaveFile(QString::fromUtf8(baslik), hedef);
        ui->expectMessage(QStringLiteral("BİLGİ: Dosyanız ") + yazilan +
                          QStringLiteral(" adıyla kaydedilmiştir."));
        ui->expectOpenWith(yazilan);
        const qsizetype once = ui->shown().size();
        tikla(dugme);
        return {ui->shown().size() > once ? ui->shown().at(once).arguments.value(0) : QString(),
                yazilan};
    }

    QTemporaryDir klasor;
    FakeClock saat;
    int alici = 0, baskaAlici = 0;
};

TEST_F(RaporFormTest, EkAtrReportRefusesWithoutBuyerOrKindAndListsTheChosenKinds) {
    const QDate bitis(2026, 12, 27);
    fatura("YOK-TESELLUM", {{"AliciID", alici},
                            {"ATROrjinalKopya", 4},
                            {"TesellumOnayi", true},
                            {"FaturaTarihi", tarih(bitis, QTime(23, 50))},
                            {"KayitZamani", tarih(QDate(2026, 10, 1))}});
    fatura("ORJINAL", {{"AliciID", alici},
                       {"ATROrjinalKopya", 1},
                       {"ATRNo", "A-1"},
                       {"FaturaTarihi", tarih(QDate(2026, 12, 1))},
                       {"KayitZamani", tarih(QDate(2026, 12, 2))}});
    fatura(
        "GARIP",
        {{"AliciID", alici}, {"ATROrjinalKopya", 7}, {"FaturaTarihi", tarih(QDate(2026, 12, 1))}});
    fatura("BASKA", {{"AliciID", baskaAlici},
                     {"ATROrjinalKopya", 1},
                     {"FaturaTarihi", tarih(QDate(2026, 12, 1))}});
    fatura(
        "ESKI",
        {{"AliciID", alici}, {"ATROrjinalKopya", 1}, {"FaturaTarihi", tarih(QDate(2026, 10, 27))}});
    TfrmEkAtrRaporu f;
    goster(f);
    EXPECT_EQ(f.windowTitle(), "Ek ATR Raporu");
    EXPECT_EQ(f.DateBitis->date(), bitis);
    EXPECT_EQ(f.DateBaslangic->date(), QDate(2026, 10, 28));
    ScriptedUiGuard ui;
    ui->expectMessage(QStringLiteral("HATA: Alıcı Firma seçimi yapılmamış!"));
    tikla(f.BitBtnSorgu);
    EXPECT_TRUE(f.BitBtnAlici->hasFocus());
    QString istenen;
    const TSecimYapIslevi onceki = AyarSecimYapDegistir(
        [&](const QString& baslik, const QString& tablo, const QString& alanlar, const QString&,
            const QString& deger, bool trkli, int tur) {
            EXPECT_EQ(baslik, "Firma Seçimi");
            EXPECT_EQ(tablo, "ADRES");
            EXPECT_EQ(alanlar, "ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE");
            EXPECT_TRUE(trkli);
            EXPECT_EQ(tur, 0);
            istenen = deger;
            return QString::number(alici);
        });
    tikla(f.BitBtnAlici);
    AyarSecimYapDegistir(onceki);
    EXPECT_EQ(istenen, "0");
    EXPECT_EQ(f.EditAliciAdi->text(), "ALICI A.Ş.");
    EXPECT_EQ(f.EditAliciVergiNo->text(), "9876543210");
    for (QCheckBox* c : f.CheckBoxTurler)
        if (c->isChecked())
            tikla(c);
    ui->expectMessage(
        QStringLiteral("HATA: Sorgulaması yapılacak ATR Orjinal/Kopya vs. türleri seçilmemiş!"));
    tikla(f.BitBtnSorgu);
    EXPECT_TRUE(f.CheckBoxTurler[0]->hasFocus());
    tikla(f.CheckBoxTurler[1]);
    tikla(f.CheckBoxTurler[4]);
    tikla(f.BitBtnSorgu);
    Dataset& q = f.ADOQuery1();
    EXPECT_EQ(sutun(q, "FaturaNo"), (QStringList{"ORJINAL", "YOK-TESELLUM"}));
    EXPECT_EQ(sutun(q, "TesellumOnayiStr"), (QStringList{"", "X"}));
    EXPECT_EQ(sutun(q, "ATROrjinalKopyaStr"), (QStringList{"Orjinal", "Yok"}));
    EXPECT_EQ(sutun(q, "AliciIDStr"), (QStringList{"ALICI A.Ş.", "ALICI A.Ş."}));
    const int c = f.cxGrid1->columnByName(QStringLiteral("ATROrjinalKopyaStr"));
    EXPECT_EQ(f.cxGrid1->columnCaption(c), "ATR Orjinal/Kopya vs.");
    EXPECT_EQ(f.cxGrid1->visibleColumns().size(), 15);
    // The number typed in lower case is compared upper-cased.
    f.EditATRNo->setFocus();
    typeText(f.EditATRNo, QStringLiteral("a-1 "));
    tikla(f.BitBtnSorgu);
    EXPECT_EQ(sutun(q, "FaturaNo"), QStringList{"ORJINAL"});
    f.EditATRNo->clear();
    // By record time: the invoice recorded in October drops out.
    tikla(f.RadioGroupTarih->findChildren<QRadioButton*>().at(1));
    tikla(f.BitBtnSorgu);
    EXPECT_EQ(sutun(q, "FaturaNo"), QStringList{"ORJINAL"});
    // Export under the proposed name.
    const auto [onerilen, yazilan] =
        disaAktar(ui, f.BitBtnExcel, "Ek ATR Rapor Verisi Excel'e Çıkar");
    EXPECT_EQ(onerilen, "EK_ATR_Rapor_28.10.2026_27.12.2026.xls");
    WorkbookReader r = WorkbookReader::open(yazilan);
    EXPECT_EQ(r.usedRange().lastRow, 2);
    EXPECT_EQ(r.usedRange().lastColumn, 15);
    // "X" forgets the buyer.
    tikla(f.BitBtnAliciTemizle);
    EXPECT_EQ(f.AliciFirmaID, "0");
    EXPECT_TRUE(f.EditAliciAdi->text().isEmpty());
    f.reject();
    EXPECT_FALSE(q.active());
}

TEST_F(RaporFormTest, GeneralQueryNeedsACriterionUnlessSuperUserAndKeepsTheInvertedBox) {
    islem("T-ONAYLI", QDate(2026, 12, 20), {{"Onaylandi", true}});
    islem("T-ONAYSIZ", QDate(2026, 12, 21), {{"Onaylandi", false}});
    islem("T-KAPALI", QDate(2026, 12, 22), {{"Onaylandi", true}, {"Kapatildi", true}});
    islem("T-ESKI", QDate(2026, 11, 26), {{"Onaylandi", true}});
    TfrmGenelIslemSorgu f;
    goster(f);
    EXPECT_EQ(f.windowTitle(), "Genel İşlem Sorgu");
    EXPECT_EQ(f.DateBaslangic->date(), QDate(2026, 11, 27));
    EXPECT_FALSE(f.CB_KapaliFaturalar->isChecked());
    EXPECT_FALSE(f.CB_OnaysizFaturalar->isChecked());
    ScriptedUiGuard ui;
    dm->SuperKullanici = 0;
    ui->expectMessage(
        QStringLiteral("HATA: Tarih aralığı dışında en az bir kriter belirtilmek "
                       "zorundadır! Sorgulama yapılamaz."));
    tikla(f.BitBtnBul);
    EXPECT_FALSE(f.ADOQuery1().active());
    // Two regime codes on two lines of the box.
    f.MemoOBRejimKodu->setFocus();
    typeText(f.MemoOBRejimKodu, QStringLiteral("9999"));
    QTest::keyClick(f.MemoOBRejimKodu, Qt::Key_Return);
    typeText(f.MemoOBRejimKodu, QStringLiteral(" 4000 "));
    tikla(f.BitBtnBul);
    Dataset& q = f.ADOQuery1();
    ASSERT_TRUE(q.active());
    EXPECT_EQ(q.fieldCount(), kGenelIslemSutunSayisi);
    EXPECT_EQ(sutun(q, "TESCİL NO"), (QStringList{"T-ONAYLI", "T-ONAYSIZ"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Ticked, "Onaysız Faturaları Göster" leaves the unapproved ones out.
    tikla(f.CB_OnaysizFaturalar);
    tikla(f.BitBtnBul);
    EXPECT_EQ(sutun(q, "TESCİL NO"), QStringList{"T-ONAYLI"});
    tikla(f.CB_OnaysizFaturalar);
    tikla(f.CB_KapaliFaturalar);
    tikla(f.BitBtnBul);
    EXPECT_EQ(sutun(q, "TESCİL NO"), (QStringList{"T-KAPALI", "T-ONAYLI", "T-ONAYSIZ"}));
    // A super-user may query by the dates alone.
    f.MemoOBRejimKodu->clear();
    dm->SuperKullanici = 1;
    tikla(f.BitBtnBul);
    EXPECT_EQ(q.recordCount(), 3);
    // A quote in a criterion is a value, not a broken statement.
    f.EditTescilNo->setFocus();
    typeText(f.EditTescilNo, QStringLiteral("T-ONAYLI' OR '1'='1"));
    tikla(f.BitBtnBul);
    EXPECT_EQ(q.recordCount(), 0);
    f.EditTescilNo->clear();
    tikla(f.BitBtnBul);
    const auto [onerilen, yazilan] =
        disaAktar(ui, f.BitBtnExcel, "Genel İşlem Sorgu Verisi Excel'e Çıkar");
    EXPECT_EQ(onerilen, "GIS_Rapor_27.11.2026_27.12.2026.xls");
    WorkbookReader r = WorkbookReader::open(yazilan);
    EXPECT_EQ(r.usedRange().lastRow, 4);
    EXPECT_EQ(r.usedRange().lastColumn, kGenelIslemSutunSayisi);
    f.reject();
    EXPECT_FALSE(q.active());
}

TEST_F(RaporFormTest, Screenshot) {
    const QString hedef = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (hedef.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    dm->SuperKullanici = 1;
    islem("26340100IM000001", QDate(2026, 12, 20), {{"Onaylandi", true}});
    fatura("F-ATR", {{"AliciID", alici},
                     {"ATROrjinalKopya", 1},
                     {"ATRNo", "A-1"},
                     {"FaturaTarihi", tarih(QDate(2026, 12, 1))}});
    {
        TfrmGenelIslemSorgu f;
        goster(f);
        tikla(f.BitBtnBul);
        QTest::qWait(50);
        EXPECT_LE(f.frameGeometry().width(), 1366);
        EXPECT_LE(f.height(), 768);  // the work area's 99 %, frame aside
        f.grab().save(QDir(hedef).filePath(QStringLiteral("GenelIslemSorgu.png")));
        f.reject();
    }
    TfrmEkAtrRaporu f;
    goster(f);
    f.AliciFirmaID = QString::number(alici);
    f.EditAliciAdi->setText(QStringLiteral("ALICI A.Ş."));
    tikla(f.BitBtnSorgu);
    QTest::qWait(50);
    EXPECT_LE(f.frameGeometry().width(), 1366);
    EXPECT_LE(f.height(), 768);  // the work area's 99 %, frame aside
    f.grab().save(QDir(hedef).filePath(QStringLiteral("EkAtrRaporu.png")));
    f.reject();
}

}  // namespace
