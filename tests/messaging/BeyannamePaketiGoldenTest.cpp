// Whole packages of an import and an export declaration compared element by element with the
// files under tests/data/messaging (OV_ALTIN_YAZ=1 rewrites them from the build, for review).
#include <QFile>

#include "messaging/BeyannamePaketiFixture.h"
#include "support/TestPaths.h"

namespace ov::test {
namespace {

class Altin : public BeyannamePaketiTest {
protected:
    // The parties, activity report, guarantee, earlier documents, costs and value declaration
    // every declaration of the two fixtures shares.
    int ortakDosya(const NamedValues& d) {
        const int gonderen = t->adres("ZEV AUTOMOTIVE GMBH", {}, 0, "DE123456789");
        const int alici = t->adres("ZEV OTOMOTİV A.Ş.", {}, 0, "9980012345");
        const int musavir = t->adres("ÖRNEK GÜMRÜK MÜŞAVİRLİĞİ", {}, 0, "1112223334");
        const int nakliye = t->adres("KARA NAKLİYAT LTD.", {}, 0, "5556667778");
        t->db().exec(
            "UPDATE ADRES SET CADDE = 'Werkstraße 1', ILILCE = 'Köln', "
            "ULKEKODU = '004', POSTAKODU = '50667' WHERE ADRESID = ?",
            {gonderen});
        t->db().exec(
            "UPDATE ADRES SET CADDE = 'Organize Sanayi 5. Cd.', ILILCE = "
            "'Nilüfer/Bursa', ULKEKODU = '052', POSTAKODU = '16140' WHERE ADRESID = ?",
            {alici});
        insert("KULLANICI",
               {{"WSKULLANICI", "BK-1"}, {"EDITAMADI", "AYŞE YILMAZ"}, {"KARNENO", "K-55"}});
        const int id = dosya(birlestir({{"REFERANSNUMARASI", "OV-2024-000001"},
                                        {"GONDERILENGUMRUKKODU", "160100"},
                                        {"YUKBELGELERISAYISI", 1},
                                        {"KALEMSAYISI", 3},
                                        {"KAPADEDI", 12},
                                        {"BRUTAGIRLIK", 1520.75},
                                        {"FATURATUTARI", 1000},
                                        {"FATURATLKARSILIGI", 5000},
                                        {"NAVLUNTUTARI", 100},
                                        {"NAVLUNDK", "USD"},
                                        {"NAVLUNTLKARSILIGI", 500},
                                        {"SIGORTATUTARI", 4},
                                        {"SIGORTATLKARSILIGI", 20},
                                        {"YURTDISIHARCAMALARTLKARSILIGI", 0},
                                        {"YURTDISIHARCAMALARDK", "EUR"},
                                        {"YURTICIHARCAMALARTUTARI", 150},
                                        {"BANKAKODU", "0010"},
                                        {"ODEMESEKLIKODU", "1"},
                                        {"ODEMESEKLIKODU2", "K"},
                                        {"ANTREPOKODU", "C34000001"},
                                        {"ESYANINBULUNDUGUYER", "GEMLİK LİMANI"},
                                        {"YUKLEMEBOSALTMAYERI", "GEMLİK"},
                                        {"ALICISATICIILISKISIKODU", "0"},
                                        {"SOZLESMETURUKODU", "11"},
                                        {"GONDERICIADRESID", gonderen},
                                        {"ALICIADRESID", alici},
                                        {"MALIMUSAVIRADRESID", musavir},
                                        {"BEYANSAHIBIADRESID", alici},
                                        {"SORUMLUADRESID", musavir},
                                        {"TESCILEGIDENBILGEKODU", "BK-1"},
                                        {"GIDECEGISEVKULKESIKODU", "004"},
                                        {"TICARETYAPILANULKEKODU", "004"},
                                        {"CIKISULKEKODU", "004"},
                                        {"GIDECEGIULKEKODU", "052"},
                                        {"KONTEYNER", true},
                                        {"SINIRGUMRUKKODU", "160100"},
                                        {"CIKISTAKIARACINTIPININKODU", "30"},
                                        {"CIKISTAKIARACINULKEKODU", "004"},
                                        {"CIKISTAKIARACINKIMLIGI", "K-AB 123"},
                                        {"DAHILITASIMASEKLIKODU", "3"},
                                        {"SINIRDAKIARACINTIPINIKODU", "30"},
                                        {"SINIRDAKIARACINULKESI", "004"},
                                        {"SINIRDAKIARACINKIMLIGI", "K-AB 123"},
                                        {"SINIRDAKITASIMASEKLIKODU", "3"},
                                        {"VARISGUMRUKKODU", "160100"}},
                                       d),
                             {{"BEYAN1", "IM"},
                              {"BEYAN2", "A"},
                              {"BEYAN3", "1"},
                              {"DOVIZKURU", 5},
                              {"BELGELER1", "0100 F-1 01.03.2024 "},
                              {"BELGELER2", "0300 M-7"},
                              {"EDIKULLANICIADI", "AYŞE YILMAZ"},
                              {"TESLIMSEKLI", "CIF"},
                              {"TESLIMYERI", "GEMLİK"},
                              {"BEYANYERITESCILTARIHI", "BURSA 15.03.2024"}});
        insert("TASIMAARACLARI", {{"KODU", "30"}, {"ADI", "KAMYON"}});
        insert("AMBALAJLAR", {{"KODU", "PK"}, {"ADI", "PAKET"}});
        insert("GMRAMBALAJLAR", {{"KODU", "CT"}, {"ADI", "KARTON"}});
        insert("SOZLESMETURLERI", {{"KODU", "11"}, {"ADI", "KESİN ALIM"}});
        insert("MUAFIYETLER", {{"KODU", "KITH"}, {"ADI", "KISMİ TEMİNATLI İTHALAT"}});
        insert("ALICISATICIILISKILERI", {{"KODU", "0"}, {"ADI", "İLİŞKİLİ"}});
        insert("TEMINATTURLERI", {{"KODU", "GLOBAL"}, {"ADI", "GLOBAL TEMİNAT"}});
        insert("GENELSEKRETERLIKLER", {{"KODU", "UIB"}, {"ADI", "ULUDAĞ İHRACATÇI BİRLİKLERİ"}});
        insert("FAALIYETRAPOREK", {{"DOSYAID", id},
                                   {"ISEMRINUMARASI", "IE-99"},
                                   {"TASIYICIFIRMAID", nakliye},
                                   {"ARACSAYISI", 1},
                                   {"MESAIONAYACIKLAMA", ""}});
        insert("TEMINAT", {{"DOSYAID", id},
                           {"TEMINATTURUKODU", "GLOBAL"},
                           {"TOPLAMTEMINATTUTARI", 250},
                           {"TEMINATDEGERYUZDESI", 50},
                           {"ORAN", 100},
                           {"GLOBALTEMINATNO", "GT-1"}});
        const int ozet = insert("OZETBEYAN", {{"DOSYAID", id},
                                              {"OZETBEYANNO", "24160100OB000042"},
                                              {"OZETBEYANTARIHI", "2024-03-10 00:00:00.000"},
                                              {"TASIMASENEDINO", "CMR-7"},
                                              {"TASIMASENEDITEKLICOKLU", 0},
                                              {"TSTUMUBIRKISMI", "3"}});
        insert("TASIMASENEDISATIRLARI", {{"OZETBEYANID", ozet},
                                         {"SATIRNO", 1},
                                         {"AMBARKODU", "34000001"},
                                         {"ACMAMIKTARI", 12}});
        insert("YURTDISITUTARDETAY", {{"DOSYAID", id}, {"KOMISYONLAR", 10}, {"GOZETIMTUTARI", 2}});
        insert("YURTICITUTARDETAY", {{"DOSYAID", id}, {"LIMAN", 100}, {"KKDF", 50}});
        const int g = insert("GUMRUKKIYMETLER", {{"DOSYAID", id},
                                                 {"FATURATARIHSAYISI", "F-1 01.03.2024"},
                                                 {"MUNASEBET", "H"},
                                                 {"EMSAL", "H"},
                                                 {"KISITLAMALAR", "H"},
                                                 {"EDIM", "H"},
                                                 {"ROYALTI", "H"},
                                                 {"SATICIYAINTIKAL", "H"},
                                                 {"SEHIRYER", "BURSA"}});
        vdfGumrukKiymetID = g;
        return id;
    }

    // Three lines: the first with every optional block, the second plain, the third a
    // re-export of returned goods.
    QList<int> kalemler(int id) {
        QList<int> k;
        const int imalatci = t->adres("ZEV WERK KÖLN");
        for (int sira = 1; sira <= 3; ++sira)
            k << insert("KALEMLER", {{"DOSYAID", id},
                                     {"KALEMSIRANO", sira},
                                     {"GTIP", sira == 1 ? "8708.29.90.00.19" : "8708.30.91.00.00"},
                                     {"FATURATUTARI", sira == 1 ? 500 : 250},
                                     {"FATURADK", "USD"},
                                     {"FATURATLKARSILIGI", sira == 1 ? 2500 : 1250},
                                     {"NAVLUNTUTARI", sira == 1 ? 50 : 25},
                                     {"NAVLUNDK", "USD"},
                                     {"SIGORTATUTARI", sira == 1 ? 2 : 1},
                                     {"SIGORTADK", "EUR"},
                                     {"YURTDISIHARCAMALARDK", "EUR"},
                                     {"CIFDOLAR", sira == 1 ? 552 : 276},
                                     {"ISTATISTIKIKIYMET", sira == 1 ? 550 : 275},
                                     {"NETAGIRLIK", 100.5},
                                     {"BRUTAGIRLIK", 110.25},
                                     {"MIKTAR31", 10},
                                     {"OLCUBIRIMI31", "C62"},
                                     {"MIKTARISTATISTIKI", 100.5},
                                     {"OLCUBIRIMIISTATISTIKI", "KGM"},
                                     {"MENSEIULKEKODU", "004"},
                                     {"AMBALAJKODU", "PK"},
                                     {"IMALATCIID", sira == 1 ? imalatci : 0},
                                     {"MAHRECEIADE", sira == 3 ? "1" : "0"},
                                     {"ODEMESEKLI", "1"},
                                     {"KALEMISLEMNITELIGI", "11"},
                                     {"ALTREJIM1KODU", sira == 1 ? "KITH" : ""},
                                     {"KAPADEDI", 4},
                                     {"KAPCINSI", "CT"},
                                     {"TICARITANIMIMUHTEVIYAT", sira == 1 ? "2 ADET" : ""},
                                     {"TICARITANIMI", "FREN DİSKİ"}});
        insert("KALEMODEMESEKLI", {{"KALEMID", k[0]}, {"ODEMESEKLIKODU", "1"}});
        insert("MARKA", {{"KALEMID", k[0]},
                         {"MARKA_TURU", "1"},
                         {"MARKA_ADI", "ZEV"},
                         {"REFERANS_NO", "WZEV000001"},
                         {"MODEL_YILI", "2024"},
                         {"MODEL", "Z1"},
                         {"MOTOR_HACMI", "1598"},
                         {"SILINDIR_ADEDI", 4},
                         {"RENK", "BEYAZ"}});
        insert("KALEMYURTDISITUTARDETAY", {{"KALEMID", k[0]},
                                           {"KOMISYONLAR", 10},
                                           {"GOZETIMTUTARI", 2},
                                           {"YURTDISIDETAYDIGERACIKLAMA", "Gözetim"}});
        insert("KALEMYURTICITUTARDETAY", {{"KALEMID", k[0]}, {"LIMAN", 100}, {"KKDF", 50.5}});
        insert("TCGBACMA", {{"KALEMID", k[0]},
                            {"ACILACAKBEYANNAMENUMARASI", "23160100AN000007"},
                            {"ACILACAKKALEMSIRANO", 2},
                            {"ACMAMIKTARI", 10},
                            {"BILGININTANIMI", "Antrepodan"}});
        insert("BELGELER", {{"KALEMID", k[0]},
                            {"BELGEKODU", "0100"},
                            {"BELGEADI", "FATURA"},
                            {"VARLIGI", "V"},
                            {"REFERANSI", "F-1"},
                            {"TAMAMLAMATARIHI", "2024-03-01 00:00:00.000"}});
        insert("KONTEYNER",
               {{"KALEMID", k[0]}, {"KONTEYNERNO", "MSCU1234567"}, {"ULKEKODU", "004"}});
        for (int i = 0; i < 2; ++i)
            insert("KIYMETKALEMLER", {{"GUMRUKKIYMETID", vdfGumrukKiymetID},
                                      {"KIYMETKALEMNO", i + 1},
                                      {"KALEMID", k[i]},
                                      {"TELLALIYE", 10},
                                      {"GIRISSONRASINAKLIYE", 5}});
        return k;
    }

    void vergi(int kalemID, const char* kod, double matrah, double oran, double tutar) {
        insert("KALEMGIDENVERGILER",
               {{"KALEMID", kalemID},
                {"VERGIKODU", kod},
                {"ACIKLAMA", QString(kod) == "10" ? "GÜMRÜK VERGİSİ" : "KATMA DEĞER VERGİSİ"},
                {"VERGIMATRAHI", matrah},
                {"ORAN", oran},
                {"MIKTAR", tutar},
                {"TIPI", "1"}});
    }

    void karsilastir(xml::Document& doc, const QString& dosyaAdi) {
        const QString yol = dataFile(QStringLiteral("messaging/") + dosyaAdi);
        if (qEnvironmentVariableIsSet("OV_ALTIN_YAZ")) {
            doc.setNodeAutoIndent(true);
            doc.saveToFile(yol);
        }
        auto altin = xml::Document::fromFile(yol);
        ASSERT_TRUE(altin) << yol.toStdString();
        esit(altin->documentElement(), doc.documentElement(), QStringLiteral("CustDec"));
    }

    // Element by element: the same names in the same order and the same texts.
    static void esit(xml::Node* beklenen, xml::Node* gercek, const QString& yol) {
        const std::vector<xml::Node*> b = beklenen->childElements();
        const std::vector<xml::Node*> g = gercek->childElements();
        if (b.empty() && g.empty()) {
            EXPECT_EQ(gercek->text(), beklenen->text()) << yol.toStdString();
            return;
        }
        const size_t n = std::min(b.size(), g.size());
        for (size_t i = 0; i < n; ++i) {
            const QString ad = QStringLiteral("%1/%2[%3]").arg(yol, b[i]->localName()).arg(i);
            if (b[i]->localName() != g[i]->localName()) {
                ADD_FAILURE() << ad.toStdString() << ": " << g[i]->localName().toStdString()
                              << " written";
                return;
            }
            esit(b[i], g[i], ad);
        }
        EXPECT_EQ(g.size(), b.size()) << yol.toStdString() << " child count";
    }

    int vdfGumrukKiymetID = 0;
};

TEST_F(Altin, ImportDeclaration) {
    const int id = ortakDosya({{"BEYANTURU", "IM"}, {"REJIMKODU", "5171"}});
    const QList<int> k = kalemler(id);
    vergi(k[0], "10", 2600, 2.5, 65);
    vergi(k[0], "40", 2665, 20, 533);
    vergi(k[1], "40", 1300, 20, 260);
    vergi(k[2], "40", 1300, 10, 130);
    const int f = insert("OV_Fatura", {{"Company", "0410"}, {"IthalatNo", "IE-1"}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", onBeyanname},
                                   {"FaturaKalemID", insert("OV_FaturaKalem", {{"FaturaID", f}})}});
    auto doc = paket(id);
    karsilastir(*doc, "CustDec_IM.xml");
}

TEST_F(Altin, ExportDeclarationWithApprovedResponse) {
    const int id =
        ortakDosya({{"BEYANTURU", "EX"}, {"REJIMKODU", "1000"}, {"FATURAFOBDOLAR", 900}});
    const QList<int> k = kalemler(id);
    insert("EBIRLIKMESAJ",
           {{"DOSYAID", id}, {"KACINCI", 1}, {"GENSEK", "UIB"}, {"CRYPTO", "CR-1"}});
    const int cevap = insert("DOSYACEVAP", {{"DOSYAID", id},
                                            {"CEVAPTURU", 2},
                                            {"ONAYLI", true},
                                            {"TEMINATABAGLANACAKTOPLAMVERGITUTARI", 1000},
                                            {"TOPLAMCIFDEGERITUTARI", 5520},
                                            {"TOPLAMGUMRUKVERGISIMATRAHITUTARI", 5500},
                                            {"TOPLAMGUMRUKVERGISITUTARI", 0},
                                            {"TOPLAMYURTICIHARCAMALARTUTARI", 150},
                                            {"TOPLAMYURTDISIHARCAMALARTUTARI", 0},
                                            {"TOPLAMKDVMATRAHITUTARI", 0}});
    for (int sira : {1, 3}) {
        const int kc = insert("KALEMCEVAP", {{"DOSYACEVAPID", cevap}, {"KALEMSIRANO", sira}});
        insert("KALEMVERGILER", {{"KALEMCEVAPID", kc},
                                 {"VERGIKODU", "10"},
                                 {"TANIMI", "GÜMRÜK VERGİSİ"},
                                 {"VERGIMATRAHI", sira == 1 ? 2760 : 1380},
                                 {"VERGININORANI", 0},
                                 {"TUTARI", 0},
                                 {"TIPI", "1"}});
        if (sira != 1)
            continue;
        insert("KALEMTARIFEMESAJLARI", {{"KALEMCEVAPID", kc},
                                        {"TIPI", "Q"},
                                        {"KOD", "S1"},
                                        {"MESAJ", "Eşya kullanılmış mı?"}});
        insert("KALEMTARIFEMESAJLARI",
               {{"KALEMCEVAPID", kc}, {"TIPI", "A"}, {"KOD", "W1"}, {"MESAJ", "Kontrol belgesi"}});
        insert("KALEMTARIFEMESAJLARI", {{"KALEMCEVAPID", kc},
                                        {"TIPI", "E"},
                                        {"KOD", "E1"},
                                        {"MESAJ", "TB1 bilgisini giriniz"}});
        insert("TARIFESORUSU", {{"KALEMID", k[0]}, {"TARIFESORUSUKODU", "S1"}, {"CEVAP", "0"}});
        insert("TAMAMLAYICIBILGILER", {{"KALEMID", k[0]},
                                       {"TAMAMLAYICIBILGIKODU", "TB1"},
                                       {"TAMAMLAYICIBILGININDEGERI", "12"}});
    }
    auto doc = paket(id);
    karsilastir(*doc, "CustDec_EX.xml");
}

}  // namespace
}  // namespace ov::test
