#include "messaging/formOravikExportAlanSec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/DataModuleFixture.h"
#include "core/Settings.h"
#include "platform/db/Dataset.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace {

class ExportAlanSecTest : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
    }
    void TearDown() override {
        form.reset();
        dm->VerileriKapat();
        DataModuleTest::TearDown();
    }
    TfrmOravikExportAlanSec& ac() {
        form = std::make_unique<TfrmOravikExportAlanSec>();
        form->show();
        return *form;
    }
    void tikla(const char* kolon) {
        QCheckBox* c = form->Secimler.value(QString::fromLatin1(kolon));
        ASSERT_NE(c, nullptr) << kolon;
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    }
    QVariant bayrak(const char* kolon) {
        return scalar((std::string("SELECT ") + kolon + " FROM OV_ExportAlanlar").c_str());
    }
    int satirSayisi() { return scalar("SELECT COUNT(*) FROM OV_ExportAlanlar").toInt(); }

    std::unique_ptr<TfrmOravikExportAlanSec> form;
};

TEST_F(ExportAlanSecTest, ShowsEightyBoxesTheTwoAtrFlagsDisabledAndNoCmrBox) {
    ov::test::ScriptedUiGuard ui;
    TfrmOravikExportAlanSec& f = ac();
    EXPECT_EQ(f.windowTitle(), "OravikExport Alan Seçimi");
    EXPECT_EQ(f.Secimler.size(), 80);
    EXPECT_FALSE(f.Secimler.contains("CmrBelgeNo"));
    EXPECT_FALSE(f.Secimler.value("ATRNo")->isEnabled());
    EXPECT_FALSE(f.Secimler.value("ATRTarihi")->isEnabled());
    // Every flag of the table but CmrBelgeNo has its box.
    for (const char* ad : TOVExportAlanlarType::adlar())
        EXPECT_EQ(f.Secimler.contains(QLatin1String(ad)), QLatin1String(ad) != "CmrBelgeNo") << ad;
    EXPECT_EQ(f.Secimler.value("FK_GTIP")->text(), "G.T.İ.P");
    EXPECT_EQ(f.Secimler.value("OBK_ZEVMiktarBirim")->text(),
              "Ön Beyanname Kalem \"ZEV Miktar ve Birimi\"");
    EXPECT_TRUE(f.BitBtn2->isDefault());
}

TEST_F(ExportAlanSecTest, AnEmptyTableGetsARowOfNullFlagsShownGreyed) {
    ov::test::ScriptedUiGuard ui;
    ac();
    for (QCheckBox* c : form->Secimler)
        EXPECT_EQ(c->checkState(), Qt::PartiallyChecked) << c->objectName().toStdString();
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);  // Ka&ydet
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(satirSayisi(), 1);
    EXPECT_TRUE(bayrak("FaturaNo").isNull());
    TOVExportAlanlarType a;
    a.FaturaNo = true;
    ExportAlanlariYukle(*dm->TesnarDB, a);
    EXPECT_FALSE(a.FaturaNo);  // a null reads as unticked
}

TEST_F(ExportAlanSecTest, TickedBoxesAreSavedAndCloseAsksAboutUnsavedOnes) {
    TOVExportAlanlarType a;
    ExportAlanlariYukle(*dm->TesnarDB, a);  // the row with every flag false
    struct Durum {
        const char* ad;
        QPushButton* TfrmOravikExportAlanSec::*dugme;
        std::optional<ov::Ui::Answer> cevap;  // to "Değişiklikler kaydedilsin mi?"
        bool kaydedildi;
    } durumlar[] = {
        {"Ka&ydet", &TfrmOravikExportAlanSec::BitBtn2, std::nullopt, true},
        {"Kapat, OK", &TfrmOravikExportAlanSec::BitBtn1, ov::Ui::Answer::Ok, true},
        {"Kapat, Cancel", &TfrmOravikExportAlanSec::BitBtn1, ov::Ui::Answer::Cancel, false},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        t->db().exec("UPDATE OV_ExportAlanlar SET FK_Miktar = 0, Satici = 0");
        ov::test::ScriptedUiGuard ui;
        ac();
        EXPECT_EQ(form->Secimler.value("FK_Miktar")->checkState(), Qt::Unchecked);
        tikla("FK_Miktar");
        tikla("Satici");
        EXPECT_TRUE(form->Secimler.value("FK_Miktar")->isChecked());
        if (c.cevap)
            ui->expectAsk("Değişiklikler kaydedilsin mi?", *c.cevap);
        QTest::mouseClick(form.get()->*c.dugme, Qt::LeftButton);
        ui.verify();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(bayrak("FK_Miktar").toBool(), c.kaydedildi);
        EXPECT_EQ(bayrak("Satici").toBool(), c.kaydedildi);
        EXPECT_EQ(satirSayisi(), 1);
        EXPECT_FALSE(dm->AQOV_ExportAlanlar->active());
        form.reset();
    }
    // Closing without a change asks nothing.
    ov::test::ScriptedUiGuard ui;
    ac();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ExportAlanSecTest, TheSchemaIsWrittenForTheTickedFieldsAndOpened) {
    QTemporaryDir dir;
    const QString secilen = dir.filePath("sema");  // typed without extension
    ov::test::ScriptedUiGuard ui;
    ac();
    tikla("FK_Miktar");
    ui->expectSaveFile("xsd Şema Kaydet", secilen).expectOpenWith(secilen + ".xsd");
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    ui.verify();
    EXPECT_TRUE(form->isVisible());             // the form stays open
    EXPECT_TRUE(bayrak("FK_Miktar").toBool());  // posted first
    QFile f(secilen + ".xsd");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xsd = f.readAll();
    EXPECT_TRUE(xsd.startsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(xsd.contains("name=\"FK_MiktarBirimi\""));
    EXPECT_FALSE(xsd.contains("name=\"F_Satici\""));

    // A cancelled dialog writes nothing.
    ui->expectSaveFile("xsd Şema Kaydet", QString());
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    // A file that cannot be written is said and not opened.
    ui->expectSaveFile("xsd Şema Kaydet", dir.filePath("yok/sema.xsd"))
        .expectMessage(ov::startsWith("HATA: Şema dosyası kaydedilemedi! "));
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
}

}  // namespace

namespace {

TEST_F(ExportAlanSecTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    TOVExportAlanlarType a;
    ExportAlanlariYukle(*dm->TesnarDB, a);
    t->db().exec("UPDATE OV_ExportAlanlar SET FaturaNo = 1, FK_Miktar = 1, OBK_ZEVMiktarBirim = 1");
    ov::test::ScriptedUiGuard ui;
    ac();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QDir(klasor).filePath("export-alan-sec.png")));
}

}  // namespace
