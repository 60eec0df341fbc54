#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/UpdateCheck.h"
#include "core/formGuncellemeSorusu.h"
#include "platform/text/RegionalSettings.h"
#include "support/QtPrint.h"

namespace {

ov::TDateTime zaman(int saat, int dakika, int saniye, int gun = 5) {
    return ov::TDateTime::fromDateAndTime(QDate(2024, 3, gun), QTime(saat, dakika, saniye));
}

DosyaBilgisi dosya(qint64 boy, ov::TDateTime t) {
    DosyaBilgisi d;
    d.boy = boy;
    d.zaman = t;
    return d;
}

const DosyaBilgisi kYok;  // size -1, time 0

}  // namespace

TEST(UpdateCheck, FileNamesPerSystem) {
#ifdef _WIN32
    EXPECT_EQ(GuncelleyiciDosyaAdi(), QStringLiteral("guncelle.exe"));
    EXPECT_EQ(ProgramDosyaAdi(), QStringLiteral("Oravik.exe"));
#else
    EXPECT_EQ(GuncelleyiciDosyaAdi(), QStringLiteral("guncelle"));
    EXPECT_EQ(ProgramDosyaAdi(), QStringLiteral("Oravik"));
#endif
}

TEST(UpdateCheck, MinuteEquality) {
    struct Case {
        ov::TDateTime a, b;
        bool esit;
    } cases[] = {
        {zaman(10, 15, 0), zaman(10, 15, 59), true},
        {zaman(10, 15, 59), zaman(10, 16, 0), false},
        {zaman(10, 15, 0), zaman(10, 15, 0, 6), false},
        {ov::TDateTime(), ov::TDateTime(), true},
        {ov::TDateTime(), zaman(0, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarihDakikaEsit(c.a, c.b), c.esit) << c.a.days() << " " << c.b.days();
}

TEST(UpdateCheck, UpdaterDecisionTable) {
    const ov::TDateTime t = zaman(9, 30, 10);
    struct Case {
        const char* ad;
        bool kayitVar;
        qint64 kayitBoyu;
        DosyaBilgisi dosya;
        bool eski;
    } cases[] = {
        {"missing, no row", false, 0, kYok, true},
        {"missing, tiny size", true, 10, kYok, true},
        {"same size and minute", true, 5000, dosya(5000, zaman(9, 30, 55)), false},
        {"size differs", true, 5000, dosya(4999, t), true},
        {"minute differs", true, 5000, dosya(5000, zaman(9, 31, 0)), true},
        {"size 10 or less never compares", true, 10, dosya(4, zaman(1, 0, 0)), false},
        {"no row, file present", false, 5000, dosya(1, zaman(1, 0, 0)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuncelleyiciEskiMi(c.kayitVar, c.kayitBoyu, t, c.dosya), c.eski) << c.ad;
}

TEST(UpdateCheck, BuildDecisionTable) {
    const ov::TDateTime t = zaman(14, 0, 0);
    struct Case {
        const char* ad;
        qint64 exeSize;
        DosyaBilgisi dosya;
        bool yeni;
    } cases[] = {
        {"same size and minute", 2000, dosya(2000, zaman(14, 0, 40)), false},
        {"size differs", 2000, dosya(2001, t), true},
        {"same size, minute differs", 2000, dosya(2000, zaman(14, 1, 0)), true},
        {"size 100: size alone does not count", 100, dosya(5000, t), false},
        {"size 100: minute decides", 100, dosya(100, zaman(13, 59, 0)), true},
        {"program missing", 2000, kYok, true},
        {"program missing, size 0 row", 0, kYok, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YeniDerlemeVar(c.exeSize, t, c.dosya), c.yeni) << c.ad;
}

TEST(UpdateCheck, FileSizeAndTime) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("Oravik"));
    qint64 boy = 0;
    ov::TDateTime t = zaman(1, 1, 1);
    DosyaBoyuTarihiGetir(yol, boy, t);
    EXPECT_EQ(boy, -1);
    EXPECT_TRUE(t.isNull());

    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    DosyaBoyuTarihiGetir(yol, boy, t);
    EXPECT_EQ(boy, 5);
    EXPECT_TRUE(TarihDakikaEsit(t, ov::TDateTime::fromDateTime(QFileInfo(yol).lastModified())));
}

TEST(UpdateCheck, QuestionMemoLines) {
    ov::RegionalSettings::setCurrent(ov::RegionalSettings::turkish());
    const QStringList satirlar = GuncellemeBilgiSatirlari(QStringLiteral("/opt/oravik/oravik"),
                                                          kYok, 123456, zaman(8, 5, 9));
    EXPECT_EQ(satirlar,
              (QStringList{QStringLiteral("/opt/oravik/oravik"), QString(),
                           QStringLiteral("Diskteki dosya boyu     : -1 bytes"),
                           QStringLiteral("Diskteki dosya tarihi   : 30.12.1899 00:00:00"),
                           QString(), QStringLiteral("Sunucudaki dosya boyu   : 123456 bytes"),
                           QStringLiteral("Sunucudaki dosya tarihi : 05.03.2024 08:05:09")}));
}

TEST(UpdateCheck, OnlyPinnedUpdaterIsAccepted) {
    const QByteArray kod("#!/bin/sh\necho guncelle\n");
    const QString ozet = Sha256Hex(kod);
    EXPECT_EQ(ozet.size(), 64);
    EXPECT_TRUE(GuncelleyiciOnayli(kod, {QStringLiteral("00"), ozet}));
    EXPECT_FALSE(GuncelleyiciOnayli(kod, {}));
    EXPECT_FALSE(GuncelleyiciOnayli(kod + ' ', {ozet}));
    EXPECT_FALSE(GuncelleyiciOnayli(QByteArray(), {Sha256Hex(QByteArray())}));

    QTemporaryDir dir;
    const QString yol = dir.filePath(GuncelleyiciDosyaAdi());
    EXPECT_FALSE(GuncelleyiciDosyasiOnayli(yol, {ozet}));
    bool zamanTamam = false;
    ASSERT_TRUE(GuncelleyiciYaz(yol, kod, zaman(7, 45, 0), zamanTamam));
    EXPECT_TRUE(zamanTamam);
    EXPECT_TRUE(GuncelleyiciDosyasiOnayli(yol, {ozet}));
    EXPECT_FALSE(GuncelleyiciDosyasiOnayli(yol, {Sha256Hex("baska")}));

    const DosyaBilgisi d = DosyaBilgisi::oku(yol);
    EXPECT_EQ(d.boy, kod.size());
    EXPECT_TRUE(TarihDakikaEsit(d.zaman, zaman(7, 45, 0)));
    EXPECT_TRUE(QFileInfo(yol).isExecutable());
}

TEST(UpdateQuestion, ButtonsAndAnswer) {
    for (bool evet : {true, false}) {
        TfrmGuncellemeSorusu f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Yeni Derleme"));
        EXPECT_EQ(f.GroupBox1->title(), QStringLiteral(" Dosya Bilgileri "));
        EXPECT_TRUE(f.Memo1->isReadOnly());
        EXPECT_EQ(
            f.Label1->text(),
            QStringLiteral("Oravik uygulamasının yeni derlemesi var. Güncelleme yapılsın mı?"));
        EXPECT_EQ(f.BitBtn1->text(), QStringLiteral("&EVET"));
        EXPECT_EQ(f.BitBtn2->text(), QStringLiteral("&Hayır"));
        EXPECT_TRUE(f.BitBtn1->isDefault());
        QTimer::singleShot(0, &f, [&f, evet] { (evet ? f.BitBtn1 : f.BitBtn2)->click(); });
        f.exec();
        EXPECT_EQ(f.GuncellemeYap, evet);
    }
    // Escape answers No.
    TfrmGuncellemeSorusu f;
    QTimer::singleShot(0, &f, [&f] { QTest::keyClick(&f, Qt::Key_Escape); });
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_FALSE(f.GuncellemeYap);
}
