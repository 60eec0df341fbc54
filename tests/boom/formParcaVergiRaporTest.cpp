#include "boom/formParcaVergiRapor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "boom/BoomCommands.h"
#include "core/Commands.h"
#include "core/DataModuleFixture.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "platform/ui/FormKit.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace {

const QString kTamam = QStringLiteral("İşlem Tamamlandı. Getirilen Kayıt Sayısı: ");

class ParcaVergiFormTest : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        dm->KullaniciId = insert("KULLANICI", {{"LOGONADI", "ali"}, {"ADISOYADI", "Ali Veli"}});
        dm->SuperKullanici = 1;
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        insert("ULKELER", {{"KODU", "052"}, {"ADI", "TÜRKİYE"}});
    }
    void TearDown() override {
        form.reset();
        ov::setClock(nullptr);
        DataModuleTest::TearDown();
    }

    TfrmParcaVergiRapor& ac() {
        form = std::make_unique<TfrmParcaVergiRapor>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }
    // A registered line with `parcalar` linked parts of equal amounts, each with VAT and duty.
    void beyanname(const char* no, int parcalar, const char* tarih = "2024-03-15 00:00:00.000") {
        const int d = insert("DOSYALAR", {{"TESCILNO", no},
                                          {"BEYANTURU", "IM"},
                                          {"REJIMKODU", "4000"},
                                          {"TESCILTARIHI", tarih}});
        const int k = insert("KALEMLER", {{"DOSYAID", d},
                                          {"KALEMSIRANO", 1},
                                          {"FATURATUTARI", 100.0 * parcalar},
                                          {"FATURADK", "EUR"},
                                          {"GTIP", "8708.30.91.00.19"},
                                          {"MENSEIULKEKODU", "052"}});
        const int ob = insert("OV_OnBeyanname", {{"FirmaID", 7}});
        for (int i = 0; i < parcalar; ++i) {
            const int kd = insert("KALEMDIGER", {{"KALEMID", k},
                                                 {"FATURATUTARI", 100},
                                                 {"STOKKODU", QStringLiteral("P%1").arg(i)}});
            insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"BeyannameKalemDigerID", kd}});
        }
        for (const char* kod : {"40", "10"})
            insert("KALEMGIDENVERGILER", {{"KALEMID", k},
                                          {"VERGIKODU", kod},
                                          {"ACIKLAMA", QStringLiteral("Vergi ") + kod},
                                          {"MIKTAR", 10.0 * parcalar},
                                          {"TIPI", "P"}});
    }
    int satirlar() {
        return scalar("SELECT COUNT(*) FROM OV_ParcaVergiRapor WHERE KullaniciID = ?",
                      {dm->KullaniciId})
            .toInt();
    }
    QAbstractItemModel* gorunum() { return form->cxGrid1->view()->model(); }
    QStringList basliklar() {
        QStringList l;
        for (int c : form->cxGrid1->visibleColumns())
            l << gorunum()->headerData(c, Qt::Horizontal).toString();
        return l;
    }
    void calistir(ov::test::ScriptedUiGuard& ui, int beklenen) {
        ui->expectMessage(kTamam + QString::number(beklenen));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        ui.verify();
    }

    ov::FakeClock saat;
    QTemporaryDir dir;
    std::unique_ptr<TfrmParcaVergiRapor> form;
};

}  // namespace

TEST_F(ParcaVergiFormTest, OpensOnTodayWithTheFirstItemsAndNoRowsOfTheUser) {
    insert("OV_ParcaVergiRapor", {{"KullaniciID", dm->KullaniciId}, {"VergiKodu", "40"}});
    insert("OV_ParcaVergiRapor", {{"KullaniciID", 99}, {"VergiKodu", "40"}});
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    EXPECT_EQ(f.windowTitle(), "Parça Vergi Rapor");
    EXPECT_EQ(f.DateTimePicker1->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f.DateTimePicker2->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f.RGBeyannameler->itemIndex(), 0);
    EXPECT_EQ(f.RadioGroupVergiGrubu->itemIndex(), 0);
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
    EXPECT_EQ(f.FirmaID(), 0);
    EXPECT_EQ(satirlar(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_ParcaVergiRapor").toInt(), 1);
    const QStringList b = basliklar();
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(b.first(), "Fatura No");
    EXPECT_EQ(b.last(), "Parça İndirilebilir KDV");
    EXPECT_TRUE(b.contains("Tescil No"));
    EXPECT_TRUE(b.contains("Menşei Ülke Adı"));
}

TEST_F(ParcaVergiFormTest, RunShowsTheRowsAndClosingDeletesThem) {
    beyanname("24340100IM000001", 2);
    beyanname("24340100IM000002", 1, "2024-03-20 00:00:00.000");
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    // Every tax of both declarations, the range widened by typing.
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(8), Qt::LeftButton);
    f.DateTimePicker2->setCurrentSection(QDateTimeEdit::DaySection);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f.DateTimePicker2, Qt::Key_Up);
    EXPECT_EQ(f.DateTimePicker2->date(), QDate(2024, 3, 20));
    calistir(ui, 6);
    EXPECT_EQ(f.LabelSayac->text(), "Getirilen Kayıt Sayısı: 6");
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
    EXPECT_EQ(gorunum()->rowCount(), 6);
    const int sutun = form->cxGrid1->columnByName(QStringLiteral("MenseiUlkeStr"));
    EXPECT_EQ(gorunum()->index(0, sutun).data().toString(), "TÜRKİYE");

    // VAT only, the part code typed.
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(4), Qt::LeftButton);
    ov::test::typeText(f.EditParcaKodu, "P1");
    calistir(ui, 1);

    f.close();
    EXPECT_EQ(satirlar(), 0);
}

TEST_F(ParcaVergiFormTest, StopKeepsTheRowsWrittenSoFar) {
    beyanname("24340100IM000001", 5);
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(4), Qt::LeftButton);
    // The stop is clicked while the first part row is handled.
    QTimer::singleShot(0, &f, [&f] {
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    });
    calistir(ui, 1);
    EXPECT_EQ(f.LabelSayac->text(), "Durdurulana Kadar Getirilen Kayıt Sayısı: 1");
    EXPECT_EQ(satirlar(), 1);
}

TEST_F(ParcaVergiFormTest, LinesThatCannotBeConvertedEndTheRunWithOneSummary) {
    beyanname("24340100IM000001", 2);
    beyanname("24340100IM000003", 1);
    for (int kalem : {1, 2})
        insert("KALEMYURTDISITUTARDETAY", {{"KALEMID", kalem}, {"GOZETIMTUTARI", 1000}});
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(4), Qt::LeftButton);
    ui->expectMessage(kTamam + "3");
    ui->expectMessage(CevrilemeyenlerMetni(
        {QStringLiteral("24340100IM000001 / 1"), QStringLiteral("24340100IM000003 / 1")}));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
}

TEST_F(ParcaVergiFormTest, DatabaseErrorEndsTheRunWithItsTextAndKeepsTheRowsWritten) {
    beyanname("24340100IM000001", 3);
    {
        ov::UntracedSqlScope yalnizTest;  // a SQLite trigger, no T-SQL
        t->db().exec(QStringLiteral(
            "CREATE TRIGGER yazilamaz BEFORE INSERT ON OV_ParcaVergiRapor WHEN NEW.ParcaNo = 'P1' "
            "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
    }
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(4), Qt::LeftButton);
    ui->expectMessage(ov::startsWith(QStringLiteral("HATA:")));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    ui.verify();
    EXPECT_EQ(satirlar(), 1);
    EXPECT_EQ(gorunum()->rowCount(), 1);
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn3->isEnabled());
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
}

TEST_F(ParcaVergiFormTest, FirmPickAndClear) {
    const int firma = insert("ADRES", {{"ADI", "Örnek Firma"}});
    const TSecimYapIslevi eski =
        AyarSecimYapDegistir([firma](const QString& baslik, const QString& tablo, const QString&,
                                     const QString& donen, const QString&, bool, int) {
            EXPECT_EQ(baslik, "Yurt İçi Firma Seçimi");
            EXPECT_EQ(tablo, "ADRES");
            EXPECT_EQ(donen, "ADRESID");
            return QString::number(firma);
        });
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    QTest::mouseClick(f.Button6, Qt::LeftButton);
    EXPECT_EQ(f.FirmaID(), firma);
    EXPECT_EQ(f.EditFirmaAdi->text(), "Örnek Firma");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.FirmaID(), 0);
    EXPECT_TRUE(f.EditFirmaAdi->text().isEmpty());
    AyarSecimYapDegistir(eski);
}

TEST_F(ParcaVergiFormTest, ExportWritesTheListAndOpensIt) {
    beyanname("24340100IM000001", 2);
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(4), Qt::LeftButton);
    calistir(ui, 2);
    const QString hedef = dir.filePath("ParcaVergi.xlsx");
    ui->expectSaveFile("Parça Vergi Rapor Verisi Excel'e Çıkar", hedef);
    ui->expectMessage(QStringLiteral("BİLGİ: Dosyanız ") + hedef + " adıyla kaydedilmiştir.");
    ui->expectOpenWith(hedef);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    ui.verify();
    const ov::WorkbookReader wb = ov::WorkbookReader::open(hedef);
    EXPECT_EQ(wb.usedRange().lastRow, 3);
}

TEST(ParcaVergiKomutu, MainWindowCommandRegistered) {
    TKomutKayitlari k;
    BoomKomutlariniKaydet(k);
    EXPECT_TRUE(k.kayitli("ParaBazndaVergiRaporu1Click"));
}

TEST_F(ParcaVergiFormTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    beyanname("24340100IM000001", 3);
    ov::test::ScriptedUiGuard ui;
    TfrmParcaVergiRapor& f = ac();
    QTest::mouseClick(f.RadioGroupVergiGrubu->group()->button(8), Qt::LeftButton);
    calistir(ui, 6);
    EXPECT_LE(f.frameGeometry().width(), 1366);
    EXPECT_LE(f.frameGeometry().height(), 768);
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(klasor + QStringLiteral("/parcavergi.png")));
}
