#include "onbeyanname/formIhrBeyan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/ListScreenKit.h"
#include "onbeyanname/BeyanFormFixture.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace ov::test {
namespace {

class IhrBeyanFormTest : public BeyanFormTest {
protected:
    void SetUp() override {
        BeyanFormTest::SetUp();
        diger = t->adres(QStringLiteral("DİĞER LTD."), {}, 0, QStringLiteral("999"));
        satir(firma, "IRS-1", "P-10", "B-1", false);
        satir(firma, "IRS-2", "P-20", "B-2", true);
        satir(firma, "XRS-3", "P-11", "C-3", false);
        satir(diger, "IRS-9", "P-99", "B-9", false);
    }
    void TearDown() override {
        AyarSecimYapDegistir({});
        form.reset();
        BeyanFormTest::TearDown();
    }

    void satir(int f, const char* irs, const char* parca, const char* no, bool bitti) {
        insert("OV_IhrBeyan", {{"FIRMAID", f},
                               {"IRSALIYENO", irs},
                               {"PARCANO", parca},
                               {"IHRBEYANNO", no},
                               {"ISIBITTI", bitti}});
    }

    TfrmIhrBeyan& ac() {
        form = std::make_unique<TfrmIhrBeyan>();
        form->show();
        return *form;
    }

    // The delivery notes the list shows, in order.
    QStringList liste() {
        QStringList l;
        ov::DataGrid* g = form->cxGrid1;
        const int c = g->columnByName(QStringLiteral("IRSALIYENO"));
        g->fetchAll();
        for (int r = 0; r < g->rowCount(); ++r)
            l << g->value(r, c).toString();
        return l;
    }

    static void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    int diger = 0;
    std::unique_ptr<TfrmIhrBeyan> form;
};

TEST_F(IhrBeyanFormTest, OpensOnTheDefaultFirmAndSearchesByPrefixAndFinishedFlag) {
    ScriptedUiGuard ui;
    TfrmIhrBeyan& f = ac();
    EXPECT_EQ(f.GroupFirma->EditFirmaAdi->text(), QStringLiteral("ZEV OTOMOTİV A.Ş."));
    EXPECT_EQ(f.GroupFirma->EditVergiNo->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(liste(), (QStringList{"IRS-1", "IRS-2", "XRS-3"}));

    tikla(f.CheckTamamlananlar);
    EXPECT_EQ(liste(), (QStringList{"IRS-1", "XRS-3"}));
    tikla(f.CheckTamamlananlar);

    struct Case {
        const char* ad;
        QLineEdit* kutu;
        const char* metin;
        QStringList beklenen;
    };
    const Case cases[] = {
        {"delivery note typed in lower case becomes Turkish upper case",
         f.EditAra1,
         "ırs",
         {"IRS-1", "IRS-2"}},
        {"part prefix", f.EditAra2, "P-1", {"IRS-1", "XRS-3"}},
        {"declaration number", f.EditAra3, "C", {"XRS-3"}},
        {"a quote is only text", f.EditAra3, "'", {}},
    };
    for (const Case& c : cases) {
        tikla(f.BtnAraTemizle);
        EXPECT_EQ(liste().size(), 3) << c.ad;
        c.kutu->setFocus();
        typeText(c.kutu, QString::fromUtf8(c.metin));
        tikla(f.BtnBul);
        EXPECT_EQ(liste(), c.beklenen) << c.ad;
    }
    tikla(f.BtnAraTemizle);
    EXPECT_EQ(liste().size(), 3);
}

TEST_F(IhrBeyanFormTest, WithoutAFirmTheListIsEmptyAndLoadExportAndNewRowsAreRefused) {
    ScriptedUiGuard ui;
    TfrmIhrBeyan& f = ac();
    tikla(f.GroupFirma->BtnIptal);
    EXPECT_EQ(f.GroupFirma->FirmaID, QStringLiteral("0"));
    EXPECT_TRUE(f.GroupFirma->EditFirmaAdi->text().isEmpty());
    EXPECT_TRUE(liste().isEmpty());

    ui->expectMessage("HATA: Firma seçimi yapılmamış! Yeni kayıt eklenemez.");
    tikla(f.BtnEkle);
    f.PageControl1->setCurrentIndex(1);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel'den yükleme yapılamaz.");
    tikla(f.BtnYukle);
    f.PageControl1->setCurrentIndex(2);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel'e veri çıkarma yapılamaz.");
    tikla(f.BtnKaydet);

    // picking the other firm lists its rows
    AyarSecimYapDegistir([&](const QString& baslik, const QString& tablo, const QString&,
                             const QString& donecek, const QString& deger, bool, int tur) {
        EXPECT_EQ(baslik, QStringLiteral("Yurt İçi Firma Seçimi"));
        EXPECT_EQ(tablo, QStringLiteral("ADRES"));
        EXPECT_EQ(donecek, QStringLiteral("ADRESID"));
        EXPECT_EQ(deger, QStringLiteral("0"));
        EXPECT_EQ(tur, 0);
        return QString::number(diger);
    });
    tikla(f.GroupFirma->BtnSec);
    EXPECT_EQ(f.GroupFirma->EditFirmaAdi->text(), QStringLiteral("DİĞER LTD."));
    EXPECT_EQ(liste(), QStringList{"IRS-9"});
}

TEST_F(IhrBeyanFormTest, LoadsAWorkbookAndListsItsRows) {
    WorkbookWriter w;
    w.setHeader({"İrsaliye", "Parça", "Tip", "No", "Tarih", "Açıklama"});
    w.addRow({CellValue::text("IRS-1"), CellValue::text("P-10"), CellValue::text("EX"),
              CellValue::text("YENİ-1"), CellValue::date(TDateTime::fromDate(QDate(2026, 5, 4))),
              CellValue::text("güncel")});
    w.addRow({CellValue::text("IRS-5"), CellValue::text("P-50")});
    const QString yol = w.save(klasor.filePath(QStringLiteral("ihr.xlsx")));

    ScriptedUiGuard ui;
    TfrmIhrBeyan& f = ac();
    f.PageControl1->setCurrentIndex(1);
    ui->expectOpenFile("", yol);
    ui->expectAsk(yol + QStringLiteral(" Dosyasından İhracatcı Beyan verileriniz "
                                       "yüklenecektir. Onaylıyor musunuz?"),
                  Ui::Answer::Ok);
    tikla(f.BtnYukle);
    EXPECT_EQ(liste(), (QStringList{"IRS-1", "IRS-2", "XRS-3", "IRS-5"}));
    EXPECT_EQ(scalar("SELECT IHRBEYANNO FROM OV_IhrBeyan WHERE PARCANO = 'P-10'").toString(),
              QStringLiteral("YENİ-1"));
    EXPECT_EQ(scalar("SELECT YUKLEMEZAMANI FROM OV_IhrBeyan WHERE PARCANO = 'P-50'").toDateTime(),
              QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
    EXPECT_TRUE(f.BtnKapat->isEnabled());
    EXPECT_TRUE(f.BtnYukle->isEnabled());

    // a first row that is no number is refused before any dialog
    f.EditIlkSatir->clear();
    f.EditIlkSatir->setFocus();
    typeText(f.EditIlkSatir, QStringLiteral("x"));
    ui->expectMessage(startsWith(QStringLiteral("HATA: Excel İçin İlk Satır")));
    tikla(f.BtnYukle);
}

TEST_F(IhrBeyanFormTest, ExportsEveryFieldUnderTheProposedName) {
    ScriptedUiGuard ui;
    TfrmIhrBeyan& f = ac();
    f.PageControl1->setCurrentIndex(2);
    const QString hedef = klasor.filePath(QStringLiteral("liste.xls"));
    const QString yazilan = klasor.filePath(QStringLiteral("liste.xlsx"));
    ui->expectSaveFile("Excel Dosyası Olarak Kaydet (.xls)", hedef);
    ui->expectMessage(QStringLiteral("BİLGİ: Dosyanız ") + yazilan +
                      QStringLiteral(" adıyla kaydedilmiştir."));
    ui->expectOpenWith(yazilan);
    tikla(f.BtnKaydet);
    ASSERT_FALSE(ui->shown().isEmpty());
    EXPECT_EQ(ui->shown().first().arguments.value(0),
              QStringLiteral("IhrBeyan_%1_27.12.2026.xls").arg(firma));
    WorkbookReader r = WorkbookReader::open(yazilan);
    EXPECT_EQ(r.usedRange().lastRow, 4);
    EXPECT_EQ(r.usedRange().lastColumn, 10);  // every column of the table
}

TEST_F(IhrBeyanFormTest, ANewRowTypedInTheStripIsStoredForTheFirm) {
    ScriptedUiGuard ui;
    TfrmIhrBeyan& f = ac();
    tikla(f.BtnEkle);
    auto* irs = f.findChild<QLineEdit*>(QStringLiteral("Serit_IRSALIYENO"));
    auto* parca = f.findChild<QLineEdit*>(QStringLiteral("Serit_PARCANO"));
    ASSERT_TRUE(irs && parca);
    EXPECT_TRUE(irs->text().isEmpty());
    irs->setFocus();
    typeText(irs, QStringLiteral("EL-1"));
    parca->setFocus();
    typeText(parca, QStringLiteral("P-EL"));
    tikla(f.BtnOnayla);
    EXPECT_EQ(scalar("SELECT FIRMAID FROM OV_IhrBeyan WHERE IRSALIYENO = 'EL-1'").toInt(), firma);
    EXPECT_EQ(liste().size(), 4);

    // finished by hand: the check in the strip, then saved
    auto* bitti = f.findChild<QCheckBox*>(QStringLiteral("Serit_ISIBITTI"));
    ASSERT_TRUE(bitti);
    bitti->setFocus();
    QTest::keyClick(bitti, Qt::Key_Space);
    EXPECT_TRUE(bitti->isChecked());
    tikla(f.BtnOnayla);
    EXPECT_TRUE(scalar("SELECT ISIBITTI FROM OV_IhrBeyan WHERE IRSALIYENO = 'EL-1'").toBool());
}

TEST_F(IhrBeyanFormTest, Screenshot) {
    const QString yer = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (yer.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    ScriptedUiGuard ui;
    TfrmIhrBeyan& f = ac();
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(yer + QStringLiteral("/ihrbeyan.png")));
}

}  // namespace
}  // namespace ov::test
