#include "onbeyanname/TesnarBaglanti.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/ListScreenKit.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/formTesnarBagla.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;

namespace {

TEST(TesnarYilListesi, ReachesTheCurrentYearAlsoAfter2040) {
    const struct {
        int buYil;
        int son;
    } durumlar[] = {{2026, 2040}, {2040, 2040}, {2047, 2047}};
    for (const auto& d : durumlar) {
        const QStringList y = TesnarYilListesi(d.buYil);
        EXPECT_EQ(y.first(), "1980") << d.buYil;
        EXPECT_EQ(y.last(), QString::number(d.son)) << d.buYil;
        EXPECT_EQ(y.value(d.buYil - kIlkTesnarYili), QString::number(d.buYil)) << d.buYil;
    }
}

TEST(TesnarDosyaAramaSql, TypeFirmAndRegimeAreBoundConditions) {
    const QString bas = QStringLiteral(
        "SELECT DOSYAID,DOSYAYIL,DOSYANO,GONDERICIADRESID,ALICIADRESID,BEYANTURU,REJIMKODU,"
        "TESCILNO,TESCILTARIHI,KAPADEDI FROM DOSYALAR WITH(NOLOCK)\nWHERE DOSYAYIL = ?");
    const struct {
        const char* tur;
        const char* firma;
        const char* rejim;
        const char* ek;
        QVariantList params;
    } durumlar[] = {
        {"IM", "0", "", "\nAND BEYANTURU = ?", {2025, "IM"}},
        {"EX", "0", "", "\nAND BEYANTURU = ?", {2025, "EX"}},
        {"AN", "", "", "\nAND BEYANTURU = ?", {2025, "AN"}},
        {"TR", "0", "", "", {2025}},
        {"IM",
         "17",
         "",
         "\nAND BEYANTURU = ?\nAND (GONDERICIADRESID = ? OR ALICIADRESID = ?)",
         {2025, "IM", 17, 17}},
        {"TR",
         "5",
         " 4000 ",
         "\nAND (GONDERICIADRESID = ? OR ALICIADRESID = ?)\nAND REJIMKODU = ?",
         {2025, 5, 5, "4000"}},
        {"EX",
         "0",
         "1000' OR 1=1 --",
         "\nAND BEYANTURU = ?\nAND REJIMKODU = ?",
         {2025, "EX", "1000' OR 1=1 --"}},
    };
    for (const auto& d : durumlar) {
        const TSqlKosul k =
            TesnarDosyaAramaSql(2025, QString::fromLatin1(d.tur), QString::fromLatin1(d.firma),
                                QString::fromLatin1(d.rejim));
        EXPECT_EQ(k.sql, bas + QString::fromLatin1(d.ek)) << d.tur << d.firma << d.rejim;
        EXPECT_EQ(k.params, d.params) << d.tur << d.firma << d.rejim;
    }
}

TEST(TesnarFaturaDekontAramaSql, EachSearchKindBindsItsValues) {
    const QString fatura = QStringLiteral(
        "SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTDOSYAYIL,FTDOSYANO,FTADRESID,FTFATURATARIHI,"
        "FTTESCILNO,FTTESCILTARIHI,FTTOPLAMTUTAR,EFATURATYPE,EFATURAINVOICEID FROM FTFATURA "
        "WITH(NOLOCK)\n");
    const QString dekont = QStringLiteral(
        "SELECT FTDEKONTID,FTDSIRANO,FTDTARIH,FTDFIRMA,FTDTESCILTARIHI,FTDTESCILNO,FTDTOPLAMTUTAR "
        "FROM FTDEKONT WITH(NOLOCK)\n");
    using T = TTesnarAramaTuru;
    const struct {
        bool faturaMi;
        T tur;
        const char* firma;
        const char* seri;
        const char* no;
        const char* kosul;
        QVariantList params;
    } durumlar[] = {
        {true, T::YilFirma, "0", "", "", "WHERE YEAR(FTFATURATARIHI) = ?", {2024}},
        {true,
         T::YilFirma,
         "9",
         "",
         "",
         "WHERE YEAR(FTFATURATARIHI) = ? AND (FTADRESID = ?)",
         {2024, 9}},
        {true, T::TescilNo, "9", "A", "1", "WHERE FTTESCILNO = ?", {"24IM0001"}},
        {true,
         T::BelgeNo,
         "0",
         "A",
         "123",
         "WHERE FTFATURASERI = ? AND FTFATURANO = ?",
         {"A", "123"}},
        {true, T::BelgeNo, "0", "A", "", "WHERE FTFATURASERI = ?", {"A"}},
        {true, T::BelgeNo, "0", "", "123", "WHERE FTFATURANO = ?", {"123"}},
        {true, T::BelgeNo, "0", "", "", "WHERE FTFATURANO = ?", {QString()}},
        {false, T::YilFirma, "0", "", "", "WHERE YEAR(FTDTARIH) = ?", {2024}},
        {false,
         T::YilFirma,
         "9",
         "",
         "",
         "WHERE YEAR(FTDTARIH) = ? AND (FTDFIRMA = ?)",
         {2024, "9"}},
        {false, T::TescilNo, "0", "", "", "WHERE FTDTESCILNO = ?", {"24IM0001"}},
        {false, T::BelgeNo, "0", "", "77", "WHERE FTDSIRANO = ?", {77}},
        {false, T::BelgeNo, "0", "", "7X", "WHERE 1 = 0", {}},
    };
    for (const auto& d : durumlar) {
        TTesnarAramaKriteri a;
        a.Tur = d.tur;
        a.Yil = 2024;
        a.FirmaID = QString::fromLatin1(d.firma);
        a.TescilNo = QStringLiteral("24IM0001");
        a.Seri = QString::fromLatin1(d.seri);
        a.No = QString::fromLatin1(d.no);
        const TSqlKosul k = d.faturaMi ? TesnarFaturaAramaSql(a) : TesnarDekontAramaSql(a);
        EXPECT_EQ(k.sql, (d.faturaMi ? fatura : dekont) + QString::fromLatin1(d.kosul)) << d.kosul;
        EXPECT_EQ(k.params, d.params) << d.kosul;
    }
}

TEST(TesnarFaturaNoMetni, PaperInvoiceBySeriesEInvoiceById) {
    EXPECT_EQ(TesnarFaturaNoMetni(0, "A", "123", "GIB2024"), "A-123");
    EXPECT_EQ(TesnarFaturaNoMetni(1, "A", "123", "GIB2024"), "GIB2024");
    EXPECT_EQ(TesnarFaturaNoMetni(2, "A", "123", "GIB2024"), "GIB2024");
    EXPECT_EQ(TesnarFaturaNoMetni(3, "A", "123", "GIB2024"), "");
}

TEST(TesnarDosyaSayiHatasi, NamesBothCountsWhenTheyDiffer) {
    EXPECT_EQ(TesnarDosyaSayiHatasi(3, 3), "");
    EXPECT_EQ(TesnarDosyaSayiHatasi(0, 0), "");
    EXPECT_EQ(TesnarDosyaSayiHatasi(4, 3),
              "Bağlamak istediğiniz Tesnar dosyasındaki kalem sayısı beyanname kalem sayısından "
              "farklıdır! Dosya bağlanamaz. Tesnar Kalem [4] <> Beyanname Kalem [3]");
}

// Tesnar files, invoices and receipts on the test database.
class TesnarBaglaTest : public OnBeyannameTest {
protected:
    int buYil = QDate::currentDate().year();
    int dosya(int no, const char* tur, int parcaSayisi, int kalemSayisi = 1,
              const char* tescil = "") {
        const int d = insert("DOSYALAR", {{"DOSYAYIL", buYil},
                                          {"DOSYANO", no},
                                          {"BEYANTURU", tur},
                                          {"REJIMKODU", "4000"},
                                          {"GONDERICIADRESID", firma},
                                          {"TESCILNO", tescil}});
        for (int k = 0; k < kalemSayisi; ++k) {
            const int kalem = insert("KALEMLER", {{"DOSYAID", d}, {"KALEMSIRANO", k + 1}});
            for (int p = 0; p < parcaSayisi; ++p)
                insert("KALEMDIGER", {{"KALEMID", kalem}, {"STOKKODU", "P"}});
        }
        return d;
    }
    int ftFatura(const char* seri, const char* no, int tip, const char* tescil) {
        return insert("FTFATURA",
                      {{"FTFATURASERI", seri},
                       {"FTFATURANO", no},
                       {"EFATURATYPE", tip},
                       {"EFATURAINVOICEID", "GIB2024000000001"},
                       {"FTTESCILNO", tescil},
                       {"FTADRESID", firma},
                       {"FTFATURATARIHI", QString::number(buYil) + "-03-04 00:00:00.000"}});
    }
    int ftDekont(int no, const char* tescil) {
        return insert("FTDEKONT", {{"FTDSIRANO", no},
                                   {"FTDTESCILNO", tescil},
                                   {"FTDFIRMA", QString::number(firma)},
                                   {"FTDTARIH", QString::number(buYil) + "-03-05 00:00:00.000"}});
    }
    static QString hucre(TTesnarSecimFormu& f, const char* alan, int satir = 0) {
        return f.cxGrid1DBTableView1
            ->value(satir, f.cxGrid1DBTableView1->columnByName(QLatin1String(alan)),
                    Qt::DisplayRole)
            .toString();
    }
    static void satiraTikla(TTesnarSecimFormu& f, int satir, Qt::KeyboardModifiers m = {}) {
        QTableView* v = f.cxGrid1DBTableView1->view();
        const QRect r = v->visualRect(v->model()->index(f.cxGrid1DBTableView1->viewRow(satir), 1));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, m, r.center());
    }
};

TEST_F(TesnarBaglaTest, FileDialogBindsOnlyAFileWithOnePartRowPerLine) {
    dosya(11, "IM", 2, 2);                  // 4 part rows
    const int iyi = dosya(12, "IM", 1, 3);  // 3 part rows
    dosya(13, "EX", 1, 3);                  // other type: not listed
    ScriptedUiGuard ui;
    TfrmTesnarDosyaBagla f;
    f.BeyanTuru = QStringLiteral("IM");
    f.DeclarationLinesRowCount = 3;
    ov::test::onModal<TfrmTesnarDosyaBagla>([&](TfrmTesnarDosyaBagla& d) {
        EXPECT_EQ(d.Edit1->text(), "IM");
        EXPECT_EQ(d.ComboBoxYil->currentText(), QString::number(buYil));
        ASSERT_EQ(d.cxGrid1DBTableView1->rowCount(), 2);
        EXPECT_EQ(hucre(d, "DosyaNoStr"), QString::number(buYil) + "/000011");
        EXPECT_EQ(hucre(d, "GondericiStr"), "ZEV OTOMOTİV");
        satiraTikla(d, 0);
        ui->expectMessage(
            "Bağlamak istediğiniz Tesnar dosyasındaki kalem sayısı beyanname kalem sayısından "
            "farklıdır! Dosya bağlanamaz. Tesnar Kalem [4] <> Beyanname Kalem [3]");
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        ui.verify();
        EXPECT_TRUE(d.isVisible());
        satiraTikla(d, 1);
        ui->expectAsk(QString::number(buYil) +
                          "/000012 nolu Tesnar dosyasını beyannameye "
                          "bağlamak istiyor musunuz?\rBeyanname üzerindeki bazı "
                          "alanlar Tesnar tescil bilgilerine göre "
                          "güncellenecektir ve alanlar elle girişe "
                          "kapatılacaktır!",
                      Ui::Answer::No);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        ui.verify();
        EXPECT_TRUE(d.isVisible());
        ui->expectAsk(startsWith(QString::number(buYil) + "/000012 nolu Tesnar dosyasını"),
                      Ui::Answer::Yes);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.local_TesnarAccessID, iyi);
    EXPECT_EQ(f.local_TesnarDosyaYil, buYil);
    EXPECT_EQ(f.local_TesnarDosyaNo, 12);
}

TEST_F(TesnarBaglaTest, FileWithoutPartRowsBindsOnlyWithoutLinesAndEmptyListRefuses) {
    const int bos = dosya(21, "EX", 0, 2);
    ScriptedUiGuard ui;
    {
        TfrmTesnarDosyaBagla f;
        f.BeyanTuru = QStringLiteral("EX");
        f.DeclarationLinesRowCount = 0;
        ov::test::onModal<TfrmTesnarDosyaBagla>([&](TfrmTesnarDosyaBagla& d) {
            ui->expectAsk(startsWith(QString::number(buYil) + "/000021 nolu"), Ui::Answer::Yes);
            QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        });
        f.exec();
        EXPECT_EQ(f.local_TesnarAccessID, bos);
    }
    {
        TfrmTesnarDosyaBagla f;
        f.BeyanTuru = QStringLiteral("EX");
        ov::test::onModal<TfrmTesnarDosyaBagla>([&](TfrmTesnarDosyaBagla& d) {
            // a regime of no file empties the list
            d.Edit4->setFocus();
            ov::test::typeText(d.Edit4, QStringLiteral("1000"));
            QTest::mouseClick(d.BitBtn3, Qt::LeftButton);
            EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 0);
            ui->expectMessage(QStringLiteral("HATA: Tesnar dosyası seçilmemiş!"));
            QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
            ui.verify();
            QTest::mouseClick(d.BitBtnKapat, Qt::LeftButton);
        });
        EXPECT_EQ(f.exec(), QDialog::Rejected);
        EXPECT_EQ(f.local_TesnarAccessID, 0);
    }
}

TEST_F(TesnarBaglaTest, FirmChosenAndClearedRestoresTheUnfilteredSearch) {
    const int baska = t->adres(QStringLiteral("BAŞKA FİRMA"), QString(), 1, QStringLiteral("123"));
    dosya(31, "IM", 1);
    ScriptedUiGuard ui;
    const TSecimYapIslevi onceki =
        AyarSecimYapDegistir([&](const QString& baslik, const QString& tablo, const QString&,
                                 const QString&, const QString& deger, bool, int) {
            EXPECT_EQ(baslik, "Firma Seçimi");
            EXPECT_EQ(tablo, "ADRES");
            EXPECT_EQ(deger, "0");
            return QString::number(baska);
        });
    TfrmTesnarDosyaBagla f;
    f.BeyanTuru = QStringLiteral("IM");
    ov::test::onModal<TfrmTesnarDosyaBagla>([&](TfrmTesnarDosyaBagla& d) {
        EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 1);
        QTest::mouseClick(d.Button5, Qt::LeftButton);
        EXPECT_EQ(d.FirmaID, QString::number(baska));
        EXPECT_EQ(d.Edit3->text(), "BAŞKA FİRMA");
        EXPECT_EQ(d.Edit21->text(), "123");
        EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 0);
        ui->expectAsk(QStringLiteral("Adres bilgisini silmek istiyor musunuz?"), Ui::Answer::Yes);
        QTest::mouseClick(d.Button6, Qt::LeftButton);
        EXPECT_EQ(d.FirmaID, "0");
        EXPECT_EQ(d.Edit3->text(), "");
        EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 1);
        d.reject();
    });
    f.exec();
    AyarSecimYapDegistir(onceki);
}

TEST_F(TesnarBaglaTest, InvoiceDialogListsByRegistrationNumberAtOnce) {
    ftFatura("A", "123", 0, "24IM0001");
    const int e = ftFatura("B", "9", 1, "24IM0001");
    ftFatura("C", "5", 0, "OTHER");
    ScriptedUiGuard ui;
    {  // without a number: an empty list
        TfrmTesnarFaturaBagla f;
        ov::test::onModal<TfrmTesnarFaturaBagla>([&](TfrmTesnarFaturaBagla& d) {
            EXPECT_EQ(d.RadioGroup1->itemIndex(), 0);
            EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 0);
            ui->expectMessage(QStringLiteral("HATA: Fatura seçilmemiş!"));
            QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
            ui.verify();
            d.reject();
        });
        f.exec();
        EXPECT_EQ(f.FaturaID, 0);
    }
    TfrmTesnarFaturaBagla f;
    f.TescilNo = QStringLiteral("24IM0001");
    ov::test::onModal<TfrmTesnarFaturaBagla>([&](TfrmTesnarFaturaBagla& d) {
        EXPECT_EQ(d.RadioGroup1->itemIndex(), 1);
        EXPECT_EQ(d.EditTescilNo->text(), "24IM0001");
        ASSERT_EQ(d.cxGrid1DBTableView1->rowCount(), 2);
        EXPECT_EQ(hucre(d, "FATURANOSTR", 0), "A-123");
        EXPECT_EQ(hucre(d, "FATURANOSTR", 1), "GIB2024000000001");
        satiraTikla(d, 1);
        // an e-invoice is still named by series and number
        ui->expectAsk(QStringLiteral("B-9 nolu faturayı beyannameye bağlamak istiyor musunuz?"),
                      Ui::Answer::Yes);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.FaturaID, e);
    EXPECT_EQ(f.FaturaSeri, "B");
    EXPECT_EQ(f.FaturaNo, 9);
}

TEST_F(TesnarBaglaTest, ReceiptDialogSingleAndMultipleChoice) {
    const int d1 = ftDekont(501, "24IM0001");
    ftDekont(502, "24IM0001");
    const int d3 = ftDekont(503, "24IM0001");
    ScriptedUiGuard ui;
    {
        TfrmTesnarDekontBagla f;
        f.TescilNo = QStringLiteral("24IM0001");
        ov::test::onModal<TfrmTesnarDekontBagla>([&](TfrmTesnarDekontBagla& d) {
            EXPECT_FALSE(d.LabelCoklu->isVisible());
            ASSERT_EQ(d.cxGrid1DBTableView1->rowCount(), 3);
            ui->expectAsk(QStringLiteral("501 nolu dekontu beyannameye bağlamak istiyor musunuz?"),
                          Ui::Answer::Yes);
            QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        });
        f.exec();
        EXPECT_EQ(f.DekontID, d1);
        EXPECT_EQ(f.DekontSeri, 501);
    }
    TfrmTesnarDekontBagla f;
    f.TescilNo = QStringLiteral("24IM0001");
    f.Multi = true;
    ov::test::onModal<TfrmTesnarDekontBagla>([&](TfrmTesnarDekontBagla& d) {
        EXPECT_TRUE(d.LabelCoklu->isVisible());
        d.cxGrid1DBTableView1->view()->clearSelection();
        ui->expectMessage(QStringLiteral("HATA: Dekont seçilmemiş!"));
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        ui.verify();
        satiraTikla(d, 2);
        satiraTikla(d, 0, Qt::ControlModifier);
        ui->expectAsk(QStringLiteral("2 adet dekontu ön beyannameye bağlamak istiyor musunuz?"),
                      Ui::Answer::No);
        ui->expectMessage(QStringLiteral("HATA: Dekont seçilmemiş!"));
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        ui.verify();
        EXPECT_TRUE(d.isVisible());
        ui->expectAsk(startsWith("2 adet dekontu"), Ui::Answer::Yes);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.DekontIDList, QStringList({QString::number(d1), QString::number(d3)}));
    EXPECT_EQ(f.DekontID, 0);
}

}  // namespace
