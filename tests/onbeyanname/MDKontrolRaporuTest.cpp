#include <gtest/gtest.h>

#include <QFile>

#include "onbeyanname/KalemKomutlariFixture.h"
#include "onbeyanname/MDKontrolRaporu.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/WorkFolder.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {
namespace {

QByteArray dosya(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(MDKontrol, DatedNumberText) {
    const TDateTime tarih = TDateTime::fromDate(QDate(2026, 1, 5));
    EXPECT_EQ(TarihliNoMetni(" ABC ", tarih), "(ABC/05.01.2026) ");
    EXPECT_EQ(TarihliNoMetni("ABC", TDateTime()), "ABC");
    EXPECT_EQ(TarihliNoMetni("", tarih), "(05.01.2026) ");
    EXPECT_EQ(TarihliNoMetni("", TDateTime()), "");
}

using MDKontrolTest = KalemKomutlariTest;

// One part with every requirement of the master data, one with a few, one without master data.
TEST_F(MDKontrolTest, WritesTheReportFileInTheAnsiCodePageAndOpensIt) {
    insert("OV_MasterData", {{"FIRMAID", firma},
                             {"PARCAKODU", "P-1"},
                             {"TICARITANIMI", "FREN DİSKİ"},
                             {"GTIP", "8708.30.91.00.00"},
                             {"TAHLIL", "T"},
                             {"GOZETIMBELGESINO", " GZ-7 "},
                             {"GOZETIMBELGESITARIHI", QDate(2026, 1, 5)},
                             {"OLCUAYAR", "O"},
                             {"KAYITBELGESI", "K"},
                             {"ZIRAIKARANTINAGIDATEMAS", "Z"},
                             {"YETKILIITHALATCI", "Y"},
                             {"GAZYAZISIGEREKENLER", "G"},
                             {"BANDROLGEREKENLER", "B"},
                             {"MENSEIBELGESIGEREKENLER", "M"},
                             {"ISGUM", "İ"},
                             {"HARITABILGISIICERENLER", "H"},
                             {"IMEIKAYDIGEREKENLER", "I"},
                             {"AMBARGOLU", "X"},
                             {"ASKERIESYAKAPSAMIPARCALAR", "ASK"},
                             {"TAREKSNO", "TR-1"},
                             {"TAREKSTARIH", QDate(2026, 2, 1)},
                             {"TAREKSTEBLIG", "2026/5"},
                             {"ITKIBDENETLEME", "x"},
                             {"IRISNO", "IR-1"},
                             {"IRISKAPSAMIESYA", "EŞYA"},
                             {"KKDFMUAFPARCALAR", "X"},
                             {"DAMPING", "X"},
                             {"DAMPINGULKELER", "CN"},
                             {"EKMALIYUKUMLULUK", "X"},
                             {"KOTA", "X"},
                             {"DIIBYAPILMAYACAK", "X"}});
    insert("OV_MasterData", {{"FIRMAID", firma},
                             {"PARCAKODU", "P-2"},
                             {"TICARITANIMI", "CIVATA"},
                             {"GTIP", "870899979000"},
                             {"DIIBVAR", "."}});
    const int fk1 = faturaKalemi("P-1");
    const int fk2 = faturaKalemi("P-2", "DE", {{"DIIBSatirKodu", "10.1.12345.678"}});
    const int fk3 = faturaKalemi("P-3");
    kalem(fk3, {{"BeyannameKalemSiraNo", 3}});
    kalem(fk1, {{"BeyannameKalemSiraNo", 1}});
    kalem(fk2, {{"BeyannameKalemSiraNo", 2}});
    kalem(fk1, {{"BeyannameKalemSiraNo", 4}});  // a copy: the first number is shown

    const QString yol = workFile(QStringLiteral("OB_MD_Kontrol.txt"));
    QFile::remove(yol);
    ScriptedUiGuard ui;
    ui->expectOpenWith(yol);
    const TKalemKomutSonucu r = MDKontrol(baslik());
    EXPECT_TRUE(r.Mesaj.isEmpty());
    const QByteArray beklenen =
        dosya(QStringLiteral(OV_TESTDATA_DIR "/onbeyanname/OB_MD_Kontrol.txt"));
    ASSERT_FALSE(beklenen.isEmpty());
    const QByteArray yazilan = dosya(yol);
    EXPECT_EQ(fromCp1254(yazilan).toStdString(), fromCp1254(beklenen).toStdString());
    EXPECT_EQ(yazilan, beklenen);
}

TEST_F(MDKontrolTest, NoInvoiceLinesWritesNoFile) {
    ScriptedUiGuard ui;
    EXPECT_TRUE(MDKontrol(baslik()).Mesaj.isEmpty());
}

TEST_F(MDKontrolTest, AnUnnumberedLineSaysNotFound) {
    kalem(faturaKalemi("P-1"), {{"BeyannameKalemSiraNo", 2}});
    kalem(faturaKalemi("P-2"));
    const QStringList rapor = MDKontrolRaporu(baslik());
    EXPECT_EQ(rapor.filter(QStringLiteral("Kalem Sıra No")),
              (QStringList{"Kalem Sıra No      : 2", "Kalem Sıra No      :  Bulunamadı"}));
}

TEST(MDKontrol, LineWithoutPreDeclarationLineSaysNotFound) {
    TOVFaturaKalemType k;
    k.Sira = 5;
    k.ParcaKodu = "P";
    k.GTIP = "87089997";
    const QStringList b = MDKontrolBlogu(k, std::nullopt, TOVMasterDataType());
    EXPECT_EQ(b.mid(5),
              (QStringList{"Kalem Sıra No      :  Bulunamadı", "Fatura Sıra        : 5",
                           "Parça Kodu         : P", "MBT GTİP           : 8708.99.97",
                           "Bu parçaya ait MD kaydı bulunamamıştır!", "--------------------", ""}));
}

}  // namespace
}  // namespace ov::test
