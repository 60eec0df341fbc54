#include <gtest/gtest.h>

#include "core/Records.h"
#include "support/QtPrint.h"

using ov::Currency;

TEST(Records, HataEkleAppendsInCallOrder) {
    THataTipi_Array list;
    EXPECT_FALSE(list.mesajGonderilebilir);
    EXPECT_EQ(list.Sayisi, 0);
    HataEkle(list, false, "\r\nSeçilen Faturalar aynı FİRMA'ya ait değildir.");
    HataEkle(list, true, "\r\nİkinci");
    HataEkle(list, false, "\r\nÜçüncü");
    EXPECT_EQ(list.Sayisi, 3);
    ASSERT_EQ(list.Hata.size(), 3);
    EXPECT_EQ(list.Hata[0],
              (THataTipi{"", false, "\r\nSeçilen Faturalar aynı FİRMA'ya ait değildir."}));
    EXPECT_EQ(list.Hata[1], (THataTipi{"", true, "\r\nİkinci"}));
    EXPECT_EQ(list.Hata[2], (THataTipi{"", false, "\r\nÜçüncü"}));
    EXPECT_FALSE(list.mesajGonderilebilir);

    // It changes nothing else of the list.
    list.mesajGonderilebilir = true;
    HataEkle(list, false, "x");
    EXPECT_TRUE(list.mesajGonderilebilir);
}

TEST(Records, HataEkleFollowsTheCount) {
    // The list is resized to the count, so a count the caller moved wins.
    THataTipi_Array list;
    list.Sayisi = 2;
    HataEkle(list, false, "c");
    ASSERT_EQ(list.Hata.size(), 3);
    EXPECT_EQ(list.Hata[0], THataTipi{});
    EXPECT_EQ(list.Hata[2].HataTipi, "c");

    THataTipi_Array broken;
    broken.Sayisi = -4;
    HataEkle(broken, false, "a");
    EXPECT_EQ(broken.Sayisi, 1);
    ASSERT_EQ(broken.Hata.size(), 1);
}

TEST(Records, HataListesiMetni) {
    THataTipi_Array list;
    EXPECT_EQ(HataListesiMetni(list), "");
    HataEkle(list, false, "\r\nBir");
    list.Hata[0].AlanAdi = "FirmaID: ";
    HataEkle(list, false, "\r\nİki");
    EXPECT_EQ(HataListesiMetni(list), "\r\nFirmaID: \r\nBir\r\n\r\nİki");
}

TEST(Records, Char1KeepsOneCharacter) {
    struct Case {
        QString in, want;
    } cases[] = {{"XY", "X"}, {"", ""}, {".", "."}, {"İş", "İ"}};
    for (const Case& c : cases) {
        TChar1 v;
        v = c.in;
        EXPECT_EQ(v.text(), c.want) << c.in.toStdString();
        EXPECT_EQ(QString(TChar1(c.in)), c.want);
    }
    TOVMasterDataType md;
    EXPECT_TRUE(md.ITKIBDENETLEME.isEmpty());
    md.ITKIBDENETLEME = QString("X.");
    EXPECT_TRUE(md.ITKIBDENETLEME == QString("X"));
}

TEST(Records, DefaultsAreEmpty) {
    const TOVFaturaKalemType line;
    EXPECT_FALSE(line.found);
    EXPECT_FALSE(line.Fatura.found);
    EXPECT_FALSE(line.Fatura.SaticiAdres.found);
    EXPECT_EQ(line.FaturaKalemID, 0);
    EXPECT_EQ(line.Tutari, Currency());
    EXPECT_TRUE(line.IrsaliyeTarihi.isNull());
    EXPECT_TRUE(line.Belgeler.isEmpty());
    EXPECT_TRUE(line.Fatura.Masraflar.isEmpty());
    EXPECT_EQ(line.BrutKG, 0.0);
    const TOVOnBeyannameKalemType obLine;
    EXPECT_FALSE(obLine.found);
    EXPECT_FALSE(obLine.OnBeyanname.found);
    EXPECT_TRUE(obLine.Pay_MASRAF.isEmpty());
    EXPECT_EQ(TVergi{}.Matrah, Currency());
}

TEST(Records, NestedRecordsAreCopies) {
    TOVFaturaType invoice;
    invoice.FaturaNo = "F-1";
    invoice.Masraflar.append(TOVFaturaMasraf{1, 10, "NAVLUN", Currency::fromInt(5), "EUR", "",
                                             ov::TDateTime(), Currency()});
    invoice.found = true;

    TOVFaturaKalemType line;
    line.Fatura = invoice;
    TOVOnBeyannameKalemType obLine;
    obLine.FaturaKalem = line;
    TOVOnBeyannameKalemType copy = obLine;
    EXPECT_EQ(copy, obLine);

    // Changing the source or the copy leaves the others as they were.
    invoice.FaturaNo = "F-2";
    invoice.Masraflar[0].Tutari = Currency::fromInt(7);
    EXPECT_EQ(line.Fatura.FaturaNo, "F-1");
    EXPECT_EQ(line.Fatura.Masraflar[0].Tutari, Currency::fromInt(5));
    copy.FaturaKalem.Fatura.Masraflar[0].Kodu = "SİGORTA";
    copy.FaturaKalem.Fatura.Masraflar.append(TOVFaturaMasraf{});
    EXPECT_EQ(obLine.FaturaKalem.Fatura.Masraflar.size(), 1);
    EXPECT_EQ(obLine.FaturaKalem.Fatura.Masraflar[0].Kodu, "NAVLUN");
    EXPECT_NE(copy, obLine);
}

TEST(Records, OpeningsHoldTheirTransportDocuments) {
    TOVOzetBeyanAcmaType opening;
    opening.AmbarIci = QString("1");
    opening.OBTasimaSenetleri.append(
        TOVOBTasimaSenetType{"TS-1", {TOVOBTSTasimaSenediSatirType{1, 2.5, "A1"}}});
    TOVOnBeyannameType ob;
    ob.OzetBeyanAcmalar.append(opening);
    TOVOnBeyannameType copy = ob;
    copy.OzetBeyanAcmalar[0].OBTasimaSenetleri[0].OBTSTasimaSenediSatirlari[0].AcmaMiktari = 9;
    EXPECT_EQ(ob.OzetBeyanAcmalar[0].OBTasimaSenetleri[0].OBTSTasimaSenediSatirlari[0].AcmaMiktari,
              2.5);
    EXPECT_EQ(ob.OzetBeyanAcmalar[0].AmbarIci.text(), "1");
}
