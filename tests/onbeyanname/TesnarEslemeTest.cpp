#include "onbeyanname/TesnarEsleme.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/formTesnarEsleme.h"
#include "platform/db/Dataset.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;

namespace {

TEST(EslemeDurumu, BoundFirstThenByTheNumberOfCandidates) {
    const struct {
        bool bagli;
        int aday;
        TEslemeDurumu durum;
    } durumlar[] = {{true, 0, TEslemeDurumu::Bagli},
                    {true, 2, TEslemeDurumu::Bagli},
                    {false, 0, TEslemeDurumu::KayitYok},
                    {false, 1, TEslemeDurumu::Eslenebilir},
                    {false, 2, TEslemeDurumu::FazlaAlternatif},
                    {false, 5, TEslemeDurumu::FazlaAlternatif}};
    for (const auto& d : durumlar)
        EXPECT_EQ(EslemeDurumu(d.bagli, d.aday), d.durum) << d.bagli << d.aday;
}

TEST(IsEmriKarari, AFilledJobOrderIsOverwrittenOnlyWhenAskedAndNeverCleared) {
    const struct {
        const char* talimat;
        const char* isEmri;
        bool farkliGuncelle;
        bool yazim;
        bool tesnarDolu, farkli, tesnarBos, yaz;
    } durumlar[] = {
        // counting
        {"IE1", "IE1", false, false, true, false, false, false},
        {"IE1", "IE2", true, false, true, true, false, false},
        {"", "IE2", false, false, false, false, true, false},
        {"", "", false, false, false, false, true, false},
        // writing
        {"IE1", "IE1", true, true, true, false, false, false},  // equal: left alone
        {"IE1", "IE2", false, true, true, true, false, false},  // differs, box unticked
        {"IE1", "IE2", true, true, true, true, false, true},    // differs, box ticked
        {"IE1", "", true, true, true, true, false, false},      // never cleared
        {"", "IE2", false, true, false, false, false, true},    // empty is filled
        {"", "", true, true, false, false, false, false},
    };
    for (const auto& d : durumlar) {
        const TIsEmriKarari k =
            IsEmriKarari(QString::fromLatin1(d.talimat), QString::fromLatin1(d.isEmri),
                         d.farkliGuncelle, d.yazim);
        const auto ad = std::string(d.talimat) + "/" + d.isEmri + "/" +
                        std::to_string(d.farkliGuncelle) + std::to_string(d.yazim);
        EXPECT_EQ(k.TesnarDolu, d.tesnarDolu) << ad;
        EXPECT_EQ(k.Farkli, d.farkli) << ad;
        EXPECT_EQ(k.TesnarBos, d.tesnarBos) << ad;
        EXPECT_EQ(k.Yaz, d.yaz) << ad;
    }
}

TEST(IsEmriDugmesi, EqualFilledCountsDisableTheBoxReenables) {
    TIsEmriSayilari esit;
    esit.FaturaDolu = esit.TesnarDolu = 3;
    esit.Farkli = 1;
    TIsEmriSayilari farkliSayi = esit;
    farkliSayi.TesnarDolu = 2;
    TIsEmriSayilari farksiz = esit;
    farksiz.Farkli = 0;
    EXPECT_FALSE(IsEmriDugmesiSayimdan(true, esit));
    EXPECT_TRUE(IsEmriDugmesiSayimdan(true, farkliSayi));
    EXPECT_FALSE(IsEmriDugmesiSayimdan(false, farkliSayi));
    EXPECT_TRUE(IsEmriDugmesiKutudan(false, true, esit));      // ticked, some differ
    EXPECT_FALSE(IsEmriDugmesiKutudan(false, true, farksiz));  // ticked, none differ: kept
    EXPECT_TRUE(IsEmriDugmesiKutudan(true, true, farksiz));
    EXPECT_FALSE(IsEmriDugmesiKutudan(true, false, esit));  // unticked: by the counts
    EXPECT_TRUE(IsEmriDugmesiKutudan(false, false, farkliSayi));
}

// A pre-declaration bound to a Tesnar file; each line with its invoice line and part rows.
class TesnarEslemeTest : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        dosyaID = insert("DOSYALAR", {{"DOSYAYIL", 2024},
                                      {"DOSYANO", 57},
                                      {"TESCILNO", "22341300IM000123"},
                                      {"TESCILTARIHI", "2024-05-06 00:00:00.000"}});
        kalemID = insert("KALEMLER", {{"DOSYAID", dosyaID}, {"KALEMSIRANO", 7}});
        const int baskaDosya = insert("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 58}});
        baskaKalemID = insert("KALEMLER", {{"DOSYAID", baskaDosya}, {"KALEMSIRANO", 1}});
        ob = insert("OV_OnBeyanname",
                    {{"FirmaID", firma}, {"BeyanTuru", "IM"}, {"TesnarDosyaID", dosyaID}});
    }
    // An invoice line and its pre-declaration line.
    int satir(const char* faturaNo, const char* ithalat2, const char* parca, double miktar,
              int kalemDigerID = 0) {
        const int f = fatura(QString::fromLatin1(faturaNo), {{"IthalatNo2", ithalat2}});
        const int fk = kalem(f, 1, {{"ParcaKodu", parca}});
        NamedValues v = {{"OnBeyannameID", ob},
                         {"FaturaKalemID", fk},
                         {"Miktar", miktar},
                         {"MiktarBirimi", "C62"},
                         {"GTIP", "870899979000"}};
        if (kalemDigerID)
            v.push_back({"BeyannameKalemDigerID", kalemDigerID});
        return insert("OV_OnBeyannameKalem", v);
    }
    int parca(const char* talimat, const char* faturaNo, const char* stok, double adet,
              int kalem = 0) {
        return insert("KALEMDIGER", {{"KALEMID", kalem ? kalem : kalemID},
                                     {"TALIMATNO", talimat},
                                     {"GONDERICIFATURA", faturaNo},
                                     {"STOKKODU", stok},
                                     {"STOKPARCAADETI", adet},
                                     {"STOKPARCAOLCUBIRIMI", "C62"}});
    }
    QVariant kalemDiger(int obk) {
        return scalar(
            "SELECT BeyannameKalemDigerID FROM OV_OnBeyannameKalem WHERE "
            "OnBeyannameKalemID = ?",
            {obk});
    }
    void ekranAc() {
        dm->AQOV_OnBeyanname->open();
        ASSERT_TRUE(dm->AQOV_OnBeyanname->locate(QStringLiteral("OnBeyannameID"), ob));
        ov::Dataset& k = *dm->AQOV_OnBeyannameKalem;
        k.close();
        k.paramByName(QStringLiteral("OnBeyannameID")).setValue(ob);
        k.open();
    }
    int dosyaID = 0, kalemID = 0, baskaKalemID = 0, ob = 0;
};

TEST_F(TesnarEslemeTest, AnalysisClassifiesEachLineAndTheMatchWritesTheUniqueOnes) {
    const int kdBagli = parca("IT-F1", "F1", "P-A", 2);
    parca("IT-F1", "F1", "P-A", 2);  // a second candidate the bound line ignores
    const int bagli = satir("F1", "", "P-A", 2, kdBagli);
    const int kdBaska = parca("IT-F2", "F2", "P-B", 3, baskaKalemID);  // another file
    const int kdB = parca("IT-F2", "F2", "P-B", 3);
    const int baskaDosyada = satir("F2", "", "P-B", 3, kdBaska);
    const int kayitYok = satir("F3", "", "P-C", 1);
    parca("IT-F4", "F4", "P-D", 4);
    parca("X", "F4", "P-D", 4);
    parca("IE-F4", "F4", "P-D", 4);
    const int fazla = satir("F4", "IE-F4", "P-D", 4);  // matched by IthalatNo and by IthalatNo2
    // the row the bound line already points at stays a candidate of this line
    const int ayniParca = satir("F1", "", "P-A", 2);
    parca("", "F6", "P-F", 6);  // an empty TALIMATNO meets an empty IthalatNo2
    const int bosIkinci = satir("F6", "", "P-F", 6);

    const TEslemeSonucu a = TesnarKalemEsle(ob, dosyaID, false);
    EXPECT_EQ(a.KalemSayisi, 6);
    EXPECT_EQ(a.Bagli, 1);
    EXPECT_EQ(a.Bagsiz, 5);
    EXPECT_EQ(a.Eslenebilir, 2);  // baskaDosyada, bosIkinci
    EXPECT_EQ(a.Eslenemez, 3);    // kayitYok, fazla, ayniParca (two candidates)
    EXPECT_EQ(a.Yazilan, 0);
    const QStringList beklenen = {
        "Ön Beyanname kalem sayısı: 6",
        "HATA: Eşlenemez. Kayıt yok! İş Emri No(İthalat No): IT-F3  İthalatNo 2:  Fatura No: F3 "
        "Fatura Satır No: 1 Malzeme No: P-C GTİP No: 870899979000",
        "HATA: Eşlenemez. Fazla alternatif! İş Emri No -> İthalat No:IT-F4 İthalat No 2: IE-F4 "
        "Fatura No: F4 Fatura Satır No: 1 Malzeme No: P-D GTİP No: 870899979000",
        "HATA: Eşlenemez. Fazla alternatif! İş Emri No -> İthalat No:IT-F1 İthalat No 2:  "
        "Fatura No: F1 Fatura Satır No: 1 Malzeme No: P-A GTİP No: 870899979000",
        "Tesnar dosyasına bağlanmış parça sayısı : 1",
        "Tesnar dosyasına bağlanmamış parça sayısı : 5",
        "Tesnar dosyası ile eşlenebilecek parça sayısı : 2",
        "Tesnar dosyası ile eşlenemeyecek parça sayısı : 3",
        "SONUÇ: 2 Adet ön beyanname kaydı tesnar dosya ile eşlenebilir.",
    };
    EXPECT_EQ(a.Rapor, beklenen);
    EXPECT_FALSE(kalemDiger(baskaDosyada).toInt() == kdB);  // analysis writes nothing

    const TEslemeSonucu y = TesnarKalemEsle(ob, dosyaID, true);
    EXPECT_EQ(y.Yazilan, 2);
    EXPECT_EQ(y.Rapor,
              QStringList({"SONUÇ: 2 Adet ön beyanname kaydı tesnar dosyası ile eşlenmiştir."}));
    EXPECT_EQ(kalemDiger(bagli).toInt(), kdBagli);
    EXPECT_EQ(kalemDiger(baskaDosyada).toInt(), kdB);
    EXPECT_EQ(scalar("SELECT BeyannameKalemSiraNo FROM OV_OnBeyannameKalem WHERE "
                     "OnBeyannameKalemID = ?",
                     {baskaDosyada})
                  .toInt(),
              7);
    EXPECT_TRUE(kalemDiger(kayitYok).isNull());
    EXPECT_TRUE(kalemDiger(fazla).isNull());
    EXPECT_TRUE(kalemDiger(ayniParca).isNull());
    EXPECT_FALSE(kalemDiger(bosIkinci).isNull());
}

TEST_F(TesnarEslemeTest, SingleCandidateSharedWithABoundLineIsMatchable) {
    const int kd = parca("IT-F1", "F1", "P-A", 2);
    satir("F1", "", "P-A", 2, kd);
    const int ikinci = satir("F1", "", "P-A", 2);
    const TEslemeSonucu a = TesnarKalemEsle(ob, dosyaID, false);
    EXPECT_EQ(a.Bagli, 1);
    EXPECT_EQ(a.Eslenebilir, 1);
    TesnarKalemEsle(ob, dosyaID, true);
    EXPECT_EQ(kalemDiger(ikinci).toInt(), kd);
}

TEST_F(TesnarEslemeTest, DialogAnalysesOnceAndMatchesOnce) {
    parca("IT-F1", "F1", "P-A", 2);
    const int k1 = satir("F1", "", "P-A", 2);
    ekranAc();
    ScriptedUiGuard ui;
    TfrmTesnarEsleme f;
    ov::test::onModal<TfrmTesnarEsleme>([&](TfrmTesnarEsleme& d) {
        EXPECT_EQ(d.EditDosyaNo->text(), "2024/000057");
        EXPECT_EQ(d.EditTescilNo->text(), "22341300IM000123");
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
        EXPECT_FALSE(d.SpeedButton1->isEnabled());
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        EXPECT_EQ(d.EditEslenebilir->text(), "1");
        EXPECT_TRUE(d.Memo1->toPlainText().startsWith("Analiz ediliyor...\n"));
        ui->expectAsk(
            "1 Adet ön beyanname kaydı tesnar dosyası ile eşleştirilecektir! Devam "
            "etmek istiyor musunuz?",
            Ui::Answer::Cancel);
        QTest::mouseClick(d.SpeedButton2, Qt::LeftButton);
        ui.verify();
        EXPECT_TRUE(kalemDiger(k1).isNull());
        ui->expectAsk(startsWith("1 Adet"), Ui::Answer::Ok);
        QTest::mouseClick(d.SpeedButton2, Qt::LeftButton);
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        EXPECT_TRUE(d.Memo1->toPlainText().endsWith(
            "\n\n1 Adet eşleme yapılıyor...\nSONUÇ: 1 Adet ön beyanname kaydı tesnar dosyası ile "
            "eşlenmiştir."));
        QTest::mouseClick(d.BitBtnKapat, Qt::LeftButton);
    });
    f.exec();
    EXPECT_FALSE(kalemDiger(k1).isNull());
}

TEST_F(TesnarEslemeTest, EveryLineBoundNeedsNoMatch) {
    const int kd = parca("IT-F1", "F1", "P-A", 2);
    satir("F1", "", "P-A", 2, kd);
    const TEslemeSonucu a = TesnarKalemEsle(ob, dosyaID, false);
    EXPECT_EQ(a.Rapor.last(),
              "SONUÇ: Bütün ön beyanname satırları zaten tesnar dosyası ile "
              "eşlenmiş. İşleme gerek yok.");
    EXPECT_EQ(a.Eslenebilir, 0);
}

TEST_F(TesnarEslemeTest, JobOrderWriteBackByClicks) {
    // IthalatNo2 wins over IthalatNo
    const int kdBos = parca("", "F1", "P-A", 2);
    const int kdFarkli = parca("ESKI", "F2", "P-B", 2);
    const int kdAyni = parca("IE-3", "F3", "P-C", 2);
    const int kdNumarasiz = parca("DOLU", "F4", "P-D", 2);
    satir("F1", "IE-1", "P-A", 2, kdBos);
    satir("F2", "IE-2", "P-B", 2, kdFarkli);
    satir("F3", "IE-3", "P-C", 2, kdAyni);
    const int f4 = fatura(QStringLiteral("F4"), {{"IthalatNo", ""}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                   {"FaturaKalemID", kalem(f4, 1)},
                                   {"BeyannameKalemDigerID", kdNumarasiz}});
    satir("F5", "", "P-E", 2);  // no part row
    ekranAc();
    auto talimat = [&](int kd) {
        return scalar("SELECT TALIMATNO FROM KALEMDIGER WHERE KALEMDIGERID = ?", {kd}).toString();
    };
    ScriptedUiGuard ui;
    TfrmTesnarKDIsEmriIsle f;
    ov::test::onModal<TfrmTesnarKDIsEmriIsle>([&](TfrmTesnarKDIsEmriIsle& d) {
        EXPECT_EQ(d.EditKalem->text(), "5");
        EXPECT_EQ(d.EditTesnarParca->text(), "4");
        EXPECT_EQ(d.EditFaturaDolu->text(), "4");
        EXPECT_EQ(d.EditTesnarDolu->text(), "3");
        EXPECT_EQ(d.EditFaturaBos->text(), "1");
        EXPECT_EQ(d.EditTesnarBos->text(), "1");
        EXPECT_EQ(d.EditFarkli->text(), "2");
        EXPECT_TRUE(d.BitBtn2->isEnabled());
        ui->expectAsk("Aktarım işlemini onaylıyormusunuz?", Ui::Answer::Ok);
        ui->expectMessage(
            "Toplam iş emri no (Talimat No) aktarılan Tesnar Beyanname Kalem Diğer "
            "sayısı: 1");
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
        ui.verify();
        EXPECT_EQ(talimat(kdBos), "IE-1");
        EXPECT_EQ(talimat(kdFarkli), "ESKI");
        EXPECT_EQ(d.EditTesnarDolu->text(), "4");
        EXPECT_FALSE(d.BitBtn2->isEnabled());  // 4 = 4 though two differ
        QTest::mouseClick(d.CheckBoxFarkliGuncelle, Qt::LeftButton, {},
                          QPoint(8, d.CheckBoxFarkliGuncelle->height() / 2));
        EXPECT_TRUE(d.BitBtn2->isEnabled());
        ui->expectAsk("Aktarım işlemini onaylıyormusunuz?", Ui::Answer::Ok);
        ui->expectMessage(
            startsWith("Toplam iş emri no (Talimat No) aktarılan Tesnar Beyanname "
                       "Kalem Diğer sayısı: 1"));
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
        ui.verify();
        EXPECT_EQ(talimat(kdFarkli), "IE-2");
        EXPECT_EQ(talimat(kdAyni), "IE-3");
        EXPECT_EQ(talimat(kdNumarasiz), "DOLU");  // never cleared
        QTest::mouseClick(d.BitBtnKapat, Qt::LeftButton);
    });
    f.exec();
}

}  // namespace
