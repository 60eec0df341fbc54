#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/forms/ExportSearch.h"
#include "app/forms/ExportTab.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/WorkFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

TEST(ExportTab, ListStatementWithStatusFieldSearchAndSort) {
    TExportAramaKriterleri k;
    k.BaslangicTarihi = QDate(2024, 1, 1);
    k.BitisTarihi = QDate(2024, 1, 31);
    k.FirmaID = 7;
    k.Statu = 1;
    k.Siralama = 1;
    k.AlanSorgu = 2;
    k.AlanDeger = "T'1";
    const TSqlKosul s = ExportListeSQL(k);
    EXPECT_TRUE(s.sql.startsWith("SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,"));
    EXPECT_TRUE(s.sql.endsWith(
        "WHERE (BEYANNAMEIPTAL = 0 OR BEYANNAMEIPTAL IS NULL) AND TESCILNO <> '' AND TESCILTARIHI "
        ">= "
        "? AND TESCILTARIHI < ? AND (GONDERICIADRESID = ? OR ALICIADRESID = ?) AND BEYANTURU = "
        "'IM' "
        "AND DATAEXPORTED = 1 AND (DOSYAID IN (SELECT K.DOSYAID FROM KALEMDIGER AS KD WITH(NOLOCK) "
        "LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID WHERE KD.TALIMATNO = ?)) "
        "ORDER BY TESCILTARIHI"))
        << s.sql.toStdString();
    EXPECT_EQ(s.params, (QVariantList{QDate(2024, 1, 1).startOfDay(),
                                      QDate(2024, 2, 1).startOfDay(), 7, 7, "T'1"}));
    k.Statu = 0;
    k.AlanSorgu = 0;
    k.Siralama = 0;
    EXPECT_TRUE(ExportListeSQL(k).sql.endsWith(
        "AND (DATAEXPORTED = 0 OR DATAEXPORTED is null) ORDER BY DOSYAYIL,DOSYANO"));
    EXPECT_EQ(ExportAlanSorguEtiketi(0), "Parça Kodu:");
    EXPECT_EQ(ExportAlanSorguEtiketi(3), "Fatura No:");
}

TEST(ExportTab, ResultFileSections) {
    const QDateTime t(QDate(2024, 5, 6), QTime(7, 8, 9));
    EXPECT_EQ(TopluAktarimSonucMetni(t, 5, {"2024/000001 - 24IM1", "2024/000002 - 24IM2"}, {}),
              "İŞLEM RAPORU\r\n------------\r\nİşlem Zamanı: 06.05.2024 07:08:09\r\nToplam Dosya "
              "Sayısı: 5\r\nGönderilen Dosya Sayısı: 2\r\nGönderilemeyen Dosya Sayısı: 0\r\n\r\n"
              "Gönderilenler\r\n-------------\r\n2024/000001 - 24IM1\r\n2024/000002 - 24IM2\r\n");
    const QString hepsiHatali = TopluAktarimSonucMetni(t, 1, {}, {"X -> Tutarsız kıymet var."});
    EXPECT_FALSE(hepsiHatali.contains("Gönderilenler"));
    EXPECT_TRUE(
        hepsiHatali.endsWith("\r\n\r\nHatalılar\r\n---------\r\nX -> Tutarsız kıymet var.\r\n"));

    QTemporaryDir dir;
    ov::setWorkFolder(dir.path());
    const QString yol = TopluAktarimSonucYaz(t, 1, {}, {"Ş"});
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(ov::fromCp1254(f.readAll()), TopluAktarimSonucMetni(t, 1, {}, {"Ş"}));
    ov::setWorkFolder(QString());
}

TEST(ExportTab, ExternalProgramOfZevexportIni) {
    QTemporaryDir dir;
    ov::setWorkFolder(dir.path());
    const QString program = dir.filePath("ZevExport.exe");
    {
        QFile p(program);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    }
    ov::test::ScriptedUiGuard ui;
    ui->expectOpenFile("ZevExport Uygulama Konumu Seçimi", QString());  // cancelled: nothing more
    ZevExportBaslat("ali", "gizli şifre");
    EXPECT_FALSE(QFile::exists(ZevExportIniDosyasi()));

    ui->expectOpenFile("ZevExport Uygulama Konumu Seçimi", program);
    ui->expectStart(program);
    ZevExportBaslat("ali", "gizli şifre");
    ui.verify();
    ASSERT_EQ(ui->shown().size(), 0);  // verify() forgot them
    EXPECT_EQ(QSettings(ZevExportIniDosyasi(), QSettings::IniFormat).value("Ayarlar/ZevExportPath"),
              program);

    QFile::remove(program);
    ui->expectMessage(ov::startsWith("HATA: Uygulama bulunamadı!"));
    ZevExportBaslat("ali", "gizli şifre");
    EXPECT_FALSE(QFile::exists(ZevExportIniDosyasi()));
    ov::setWorkFolder(QString());
}
