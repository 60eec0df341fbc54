#include "onbeyanname/OnBeyannameKurallari.h"

#include <gtest/gtest.h>

#include "core/Shares.h"
#include "support/QtPrint.h"

using ov::Currency;

namespace {

TSecilmisKalem tamKalem(const char* faturaNo = "F1", const char* sira = "1") {
    TSecilmisKalem k;
    k.FaturaNo = QString::fromUtf8(faturaNo);
    k.Sira = QString::fromUtf8(sira);
    k.GTIP = QStringLiteral("8708.99.97.90.00");
    k.Miktar = 2;
    k.MiktarBirimi = QStringLiteral("C62");
    k.Tutari = Currency::fromInt(100);
    k.BrutKG = 3;
    k.NetKG = 2.5;
    k.IstatistikiMiktar = 2;
    k.IstatistikiMiktarBirimi = QStringLiteral("NIU");
    return k;
}

TEST(OnBeyannameKurallari, LineRegimeByHeaderRegimeDiibCodeTypeAndLineRegime) {
    const struct {
        const char* ana;
        const char* diib;
        const char* tur;
        const char* kalemRejimi;
        const char* beklenen;
    } durumlar[] = {
        {"4000", "12.3.45678.901", "IM", "", "5100"},
        {"4000", "", "IM", "", "4000"},
        {"5100", "", "IM", "", "4000"},
        {"5100", "12.3", "IM", "", "5100"},
        {"4071", "12.3", "IM", "", "5171"},
        {"4071", "", "IM", "", "4071"},
        {"5171", "", "IM", "", "4071"},
        {"5171", "12.3", "IM", "", "5171"},
        {"3151", "12.3", "EX", "", "3151"},
        {"3151", "", "EX", "", "3151"},
        // the invoice line's own regime wins unless the pre-declaration is a warehouse one
        {"4000", "", "IM", "4071", "4071"},
        {"4000", "12.3", "IM", "4071", "4071"},
        {"4000", "12.3", "AN", "4071", "5100"},
        {"7100", "", "AN", "4000", "7100"},
        {"1000", "", "EX", "1042", "1042"},
        {"T100", "", "TR", "", "T100"},
        {"4000", " ", "IM", "", "5100"},  // any text counts as a DİİB code
    };
    for (const auto& d : durumlar) {
        TSecilmisKalem k;
        k.DIIBSatirKodu = QString::fromUtf8(d.diib);
        k.RejimKodu = QString::fromUtf8(d.kalemRejimi);
        EXPECT_EQ(KalemRejimi(QString::fromUtf8(d.ana), QString::fromUtf8(d.tur), k), d.beklenen)
            << d.ana << " / '" << d.diib << "' / " << d.tur << " / " << d.kalemRejimi;
    }
}

TEST(OnBeyannameKurallari, RegimeGivesTheDeclarationTypeAndItsIndex) {
    const struct {
        const char* rejim;
        const char* onceki;
        const char* tur;
        int indeks;
    } durumlar[] = {
        {"7100", "IM", "AN", 0}, {"4000", "AN", "IM", 1}, {"0100", "AN", "IM", 1},
        {"5100", "AN", "IM", 1}, {"6121", "AN", "IM", 1}, {"9000", "AN", "IM", 1},
        {"8000", "AN", "IM", 1}, {"8200", "AN", "IM", 1}, {"1000", "AN", "EX", 2},
        {"2100", "AN", "EX", 2}, {"3151", "AN", "EX", 2}, {"8100", "AN", "EX", 2},
        {"T100", "AN", "TR", 3}, {"8300", "EX", "EX", 2}, {"", "TR", "TR", 3},
        {"X1", "AN", "AN", 0},
    };
    for (const auto& d : durumlar) {
        const QString tur = RejimBeyanTuru(QString::fromUtf8(d.rejim), QString::fromUtf8(d.onceki));
        EXPECT_EQ(tur, d.tur) << d.rejim;
        EXPECT_EQ(BeyanTuruIndeksi(tur), d.indeks) << d.rejim;
    }
    EXPECT_EQ(BeyanTuruIndeksi(QString()), -1);
}

TEST(OnBeyannameKurallari, JobOrderListTakesIthalatNo2FirstDistinctInOrderMet) {
    const struct {
        QList<QPair<const char*, const char*>> nolar;  // IthalatNo, IthalatNo2
        const char* beklenen;
    } durumlar[] = {
        {{{"X", "A1"}, {"Y", "A1"}, {"B2", ""}}, "A1,B2"},
        {{{" B2 ", ""}, {"A1", ""}, {"B2", ""}}, "B2,A1"},
        {{{"", ""}, {"", ""}}, ""},
        {{{"C3", "  "}}, ""},  // a blank IthalatNo2 still counts as filled
        {{}, ""},
        {{{"", "A1"}, {"a1", ""}}, "A1,a1"},
    };
    for (const auto& d : durumlar) {
        QList<TSecilmisKalem> kalemler;
        for (const auto& [no, no2] : d.nolar) {
            TSecilmisKalem k;
            k.IthalatNo = QString::fromUtf8(no);
            k.IthalatNo2 = QString::fromUtf8(no2);
            kalemler << k;
        }
        EXPECT_EQ(IthalatNoListString(kalemler), d.beklenen);
    }
}

TEST(OnBeyannameKurallari, KontrolReportNamesEachMissingValueInOrder) {
    EXPECT_EQ(KalemKontrolRaporu({tamKalem(), tamKalem("F2", "2")}), "");

    TSecilmisKalem gtipNet = tamKalem("F-7", "3");
    gtipNet.GTIP.clear();
    gtipNet.NetKG = 0;
    TSecilmisKalem hepsi = tamKalem("F-8", "12");
    hepsi = TSecilmisKalem{};
    hepsi.FaturaNo = QStringLiteral("F-8");
    hepsi.Sira = QStringLiteral("12");
    const QString rapor = KalemKontrolRaporu({tamKalem(), gtipNet, hepsi});
    const QString p7 = QStringLiteral("F-7 nolu faturanın 3. satırının ");
    const QString p8 = QStringLiteral("F-8 nolu faturanın 12. satırının ");
    EXPECT_EQ(rapor, p7 + " G.T.İ.P. No alanı eksik!\r" + p7 + " Net Ağırlığı eksik!\r" + p8 +
                         " G.T.İ.P. No alanı eksik!\r" + p8 + " Miktar alanı eksik!\r" + p8 +
                         " Miktar birimi eksik!\r" + p8 + " Tutarı eksik!\r" + p8 +
                         " Brüt ağırlığı eksik!\r" + p8 + " Net Ağırlığı eksik!\r" + p8 +
                         " İstatistikimiktar alanı eksik!\r" + p8 +
                         " İstatistikimiktar Birimi eksik!");
    EXPECT_EQ(KalemKontrolMesaji(QStringLiteral("x")),
              "HATA: Hatalar mevcut. Ön beyanname oluşturulamaz.\rx");
}

TEST(OnBeyannameKurallari, DocumentWaitsWhileMarkedAndNumberOrDateMissing) {
    const ov::TDateTime tarih = ov::TDateTime::fromDate(QDate(2026, 3, 1));
    const struct {
        const char* rejim;
        bool kontrol;
    } rejimler[] = {{"7100", false}, {"7000", false}, {"4000", true},
                    {"1000", true},  {"T100", true},  {"", true}};
    for (const auto& r : rejimler)
        EXPECT_EQ(BelgeKontroluYapilir(QString::fromUtf8(r.rejim)), r.kontrol) << r.rejim;
    const struct {
        bool beklenecek;
        const char* no;
        bool tarihVar;
        bool bekliyor;
    } belgeler[] = {
        {true, "", false, true},     {true, "B-1", false, true}, {true, "", true, true},
        {true, "  ", true, true},    {true, "B-1", true, false}, {false, "", false, false},
        {false, "B-1", true, false},
    };
    for (const auto& b : belgeler)
        EXPECT_EQ(BelgeOnayiBekleniyor(b.beklenecek, QString::fromUtf8(b.no),
                                       b.tarihVar ? tarih : ov::TDateTime()),
                  b.bekliyor)
            << b.beklenecek << " '" << b.no << "' " << b.tarihVar;

    THataTipi_Array liste;
    HataEkle(liste, true, FaturaBelgesiBekliyor(QStringLiteral("F1"), QStringLiteral("N990")));
    HataEkle(
        liste, true,
        KalemBelgesiBekliyor(QStringLiteral("F1"), QStringLiteral("4"), QStringLiteral("3005")));
    EXPECT_EQ(BelgeKontrolMesaji(liste),
              "\r\n\r\nF1 nolu Faturadaki N990 kodlu belge onayı beklenmektedir."
              "\r\n\r\nF1 nolu Faturanın 4. kalemi için 3005 kodlu belge onayı beklenmektedir."
              "\r\rBu yüzden Ön Beyanname oluşturamazsınız!");
}

TEST(OnBeyannameKurallari, LineAmountLessDiscountShareAndPlusSideCostShare) {
    // Lines 60 and 40 of an invoice of 100 (discount 10 and side costs 5 included as given).
    TPayFaturasi f;
    f.FaturaTutari = Currency::fromInt(95);
    f.IskontoTutar = Currency::fromInt(10);
    f.TedarikDisiYanMasraf = Currency::fromInt(5);
    f.Kalemler = {{.FaturaKalemID = 1, .Sira = 1, .Tutari = Currency::fromInt(60), .Miktar = 1},
                  {.FaturaKalemID = 2, .Sira = 2, .Tutari = Currency::fromInt(40), .Miktar = 1}};
    const struct {
        int kalem;
        int iskonto;
        int yanMasraf;
        double beklenen;
    } durumlar[] = {
        {1, 10, 5, 60 - 6 + 3}, {2, 10, 5, 40 - 4 + 2}, {1, 0, 5, 63},
        {2, 0, 5, 42},          {1, 10, 0, 54},         {2, 0, 0, 40},
    };
    for (const auto& d : durumlar) {
        f.IskontoTutar = Currency::fromInt(d.iskonto);
        f.TedarikDisiYanMasraf = Currency::fromInt(d.yanMasraf);
        f.FaturaTutari = Currency::fromInt(100 - d.iskonto + d.yanMasraf);
        TSecilmisKalem k;
        k.FaturaKalemID = d.kalem;
        k.Miktar = 1;
        k.Tutari = f.Kalemler[d.kalem - 1].Tutari;
        k.IskontoTutar = f.IskontoTutar;
        k.TedarikDisiYanMasraf = f.TedarikDisiYanMasraf;
        EXPECT_EQ(KalemFaturaTutari(f, k), Currency::fromDouble(d.beklenen))
            << d.kalem << " " << d.iskonto << " " << d.yanMasraf;
    }
}

}  // namespace
