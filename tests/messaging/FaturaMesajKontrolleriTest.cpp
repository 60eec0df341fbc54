#include "messaging/FaturaMesajKontrolleri.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrint.h"

namespace {

const char* kOnaysiz = "HATA: Fatura henüz onaylanmamış! Mesaj gönderilemez.";
const char* kPdfYok = "HATA: Fatura imaj PDF dosyası henüz seçilmemiş! Mesaj gönderilemez.";
const char* kPdfBulunamadi =
    "HATA: Fatura imaj PDF dosyası belirtilen yolda bulunamadı! Mesaj gönderilemez.";
const char* kArsivYok = "HATA: Fatura arşiv yolu belirtilmemiş yada hatalı! Mesaj gönderilemez.";
const char* kDataBilgi =
    "BİLGİ: Faturanın FATURA DATA paketi daha önceden gönderildiği için tekrar gönderilmedi.";
const char* kDataSoru =
    "?Daha önceden FATURA DATA paketi gönderilmiş! Tekrar göndermek istiyor musunuz?";
const char* kPdfBilgi =
    "BİLGİ: Faturanın FATURA İMAJ PDF paketi daha önceden gönderildiği için tekrar "
    "gönderilmedi.";
const char* kPdfSoru =
    "?Daha önceden FATURA İMAJ PDF paketi gönderilmiş! Tekrar göndermek istiyor musunuz?";
const char* kIthalatNoYok =
    "HATA: Faturanın daha önceden fatura gönderimi yapılmış ve henüz Ithalat/İhracat No bilgisi "
    "gelmemiş. Tekrar gönderim yapılamaz!";

TEST(FaturaMesajKontrolleri, EveryFailingCheckInOrderWithItsTextInteractiveAndUnattended) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("f.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    const QString arsiv = dir.path();
    const QString yok = dir.filePath("yok");
    using T = TFaturaMesajTipi;
    struct Durum {
        const char* ad;
        T tip;
        TFaturaMesajDurumu d;
        QStringList etkilesimli;  // a "?" marks a question
        QStringList otomatik;
    };
    auto d = [&](bool onay, bool gitti, bool imajGitti, QString yol, QString ithalat, QString ars,
                 bool tekrar) {
        return TFaturaMesajDurumu{onay, gitti, imajGitti, yol, ithalat, ars, tekrar};
    };
    const Durum durumlar[] = {
        {"data, ready", T::Data, d(true, false, false, "", "", "", false), {}, {}},
        {"data, not approved",
         T::Data,
         d(false, false, false, "", "", "", false),
         {kOnaysiz},
         {kOnaysiz}},
        {"data, sent, job order",
         T::Data,
         d(true, true, false, "", "IS1", "", false),
         {kDataSoru},
         {kDataBilgi}},
        {"data, sent, no job order",
         T::Data,
         d(true, true, false, "", " ", "", false),
         {kDataSoru, kIthalatNoYok},
         {kDataBilgi, kIthalatNoYok}},
        {"data, sent, again, no job order",
         T::Data,
         d(true, true, false, "", "", "", true),
         {kIthalatNoYok},
         {kIthalatNoYok}},
        {"data, unapproved and sent",
         T::Data,
         d(false, true, false, "", "IS1", "", false),
         {kOnaysiz, kDataSoru},
         {kOnaysiz, kDataBilgi}},
        {"data ignores the image state", T::Data, d(true, false, true, "", "", "", false), {}, {}},
        {"image, ready", T::Pdf, d(false, true, false, pdf, "", arsiv, false), {}, {}},
        {"image, no path, no archive",
         T::Pdf,
         d(true, false, false, "", "", " ", false),
         {kPdfYok, kArsivYok},
         {kPdfYok, kArsivYok}},
        {"image, missing file",
         T::Pdf,
         d(true, false, false, yok, "", arsiv, false),
         {kPdfBulunamadi},
         {kPdfBulunamadi}},
        {"image, archive no folder",
         T::Pdf,
         d(true, false, false, pdf, "", yok, false),
         {kArsivYok},
         {kArsivYok}},
        {"image, archive is the file",
         T::Pdf,
         d(true, false, false, pdf, "", pdf, false),
         {kArsivYok},
         {kArsivYok}},
        {"image, sent",
         T::Pdf,
         d(true, false, true, pdf, "", arsiv, false),
         {kPdfSoru},
         {kPdfBilgi}},
        {"image, sent, again", T::Pdf, d(true, false, true, pdf, "", arsiv, true), {}, {}},
    };
    for (const Durum& c : durumlar) {
        for (bool otomatik : {false, true}) {
            QStringList metinler;
            for (const TFaturaMesajEngeli& e : FaturaMesajEngelleri(c.tip, c.d, otomatik))
                metinler << (e.Soru ? QStringLiteral("?") : QString()) + e.Metin;
            EXPECT_EQ(metinler, otomatik ? c.otomatik : c.etkilesimli)
                << c.ad << (otomatik ? " (unattended)" : "");
        }
    }
}

TEST(FaturaMesajKontrolleri, MesajTipiNamesTheKind) {
    TFaturaMesajTipi t = TFaturaMesajTipi::Pdf;
    EXPECT_TRUE(FaturaMesajTipiCoz("FATURADATA", t));
    EXPECT_EQ(t, TFaturaMesajTipi::Data);
    EXPECT_TRUE(FaturaMesajTipiCoz("FATURAPDF", t));
    EXPECT_EQ(t, TFaturaMesajTipi::Pdf);
    for (const char* baska : {"", "faturadata", "FATURA"}) {
        EXPECT_FALSE(FaturaMesajTipiCoz(baska, t)) << baska;
        EXPECT_EQ(t, TFaturaMesajTipi::Pdf) << baska;  // left as it was
    }
}

}  // namespace
