#include "messaging/formSonucGoster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/text/TurkishText.h"
#include "platform/ui/WorkFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace {

class SonucGosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(is_.isValid());
        ov::setWorkFolder(is_.path());
    }
    void sonucYaz(const QString& metin) {
        QFile f(ov::workFile("TopluAktarimSonuc.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ov::toCp1254(metin));
    }
    QTemporaryDir is_;
};

TEST_F(SonucGosterTest, ShowsTheResultFileAndSavesACopy) {
    sonucYaz(
        "İŞLEM RAPORU\r\n------------\r\nHatalılar\r\n2021/000017 - X ->  Tutarsız kıymet var.");
    ov::test::ScriptedUiGuard ui;
    TfrmSonucGoster f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Toplu Gönderim Sonuç Göster");
    EXPECT_EQ(f.Memo1->toPlainText(),
              "İŞLEM RAPORU\n------------\nHatalılar\n2021/000017 - X ->  Tutarsız kıymet var.");
    EXPECT_TRUE(f.Memo1->isReadOnly());
    EXPECT_EQ(f.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);

    const QString kopya = is_.filePath("kopya.txt");
    ui->expectSaveFile("Kaydet", kopya);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    ui.verify();
    QFile k(kopya);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(ov::fromCp1254(k.readAll()),
              "İŞLEM RAPORU\r\n------------\r\nHatalılar\r\n2021/000017 - X ->  Tutarsız kıymet "
              "var.\r\n");

    ui->expectSaveFile("Kaydet", is_.filePath("yok/kopya.txt"))
        .expectMessage("HATA: Dosya kaydedilemedi!");
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    ui.verify();
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SonucGosterTest, WithoutAResultFileTheListIsEmptyAndEscCloses) {
    ov::test::ScriptedUiGuard ui;
    TfrmSonucGoster f;
    f.show();
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace

namespace {

TEST_F(SonucGosterTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    sonucYaz(
        "İŞLEM RAPORU\r\n------------\r\nİşlem Zamanı: 05.03.2021 14:07:09\r\nToplam Dosya "
        "Sayısı: 3\r\nGönderilen Dosya Sayısı: 1\r\nGönderilemeyen Dosya Sayısı: 2\r\n\r\n"
        "Gönderilenler\r\n-------------\r\n2021/000017 - 21341300IM012345\r\n\r\nHatalılar\r\n"
        "---------\r\n2021/000018 - 21341300IM012346 ->  Tutarsız kıymet var.\r\n"
        "2021/000019 - 21341300IM012347 -> Bağlantı kurulamadı: 530 Authentication failed.");
    TfrmSonucGoster f;
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QDir(klasor).filePath("sonuc-goster.png")));
}

}  // namespace
