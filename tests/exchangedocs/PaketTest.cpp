#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "exchangedocs/FieldTable.h"
#include "exchangedocs/Paket.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::Field;
using ov::xml::ChildKind;
using ov::xml::Document;

namespace {

using P = TXMLPaket;
using BY = TXMLPaket_Beyanname;
using K = TXMLPaket_Kalem;
using V = TXMLPaket_Vergi;
using PR = TXMLPaket_Parca;
using A = TXMLPaket_Atr;
using M = TXMLPaket_Masraf;
using B = TXMLPaket_Belge;
using Y = TXMLPaket_YanMasraf;

// The simple elements in the order the data file's tables give them.
const std::vector<Field<P>>& paketFields() {
    static const std::vector<Field<P>> t = {OV_TEXT_FIELD(P, PaketOlusturmaZamani),
                                            OV_TEXT_FIELD(P, Kaynak)};
    return t;
}

const std::vector<Field<BY>>& beyannameFields() {
    static const std::vector<Field<BY>> t = {OV_TEXT_FIELD(BY, TescilNo),
                                             OV_TEXT_FIELD(BY, TescilTarihi),
                                             OV_TEXT_FIELD(BY, RejimKodu),
                                             OV_TEXT_FIELD(BY, GumrukKodu),
                                             OV_TEXT_FIELD(BY, GumrukAdi),
                                             OV_TEXT_FIELD(BY, ReferansNo),
                                             OV_TEXT_FIELD(BY, Alici),
                                             OV_TEXT_FIELD(BY, AliciVergiNo),
                                             OV_TEXT_FIELD(BY, GidecegiUlke),
                                             OV_TEXT_FIELD(BY, GidecegiUlkeAdi),
                                             OV_TEXT_FIELD(BY, AracPlakasi),
                                             OV_TEXT_FIELD(BY, TeslimSekli),
                                             OV_INT_FIELD(BY, KapAdet),
                                             OV_NUM_FIELD(BY, BrutKG),
                                             OV_NUM_FIELD(BY, NetKG),
                                             OV_NUM_FIELD(BY, FaturaninDovizAlisi),
                                             OV_NUM_FIELD(BY, FaturaninDovizSatisi)};
    return t;
}

const std::vector<Field<K>>& kalemFields() {
    static const std::vector<Field<K>> t = {
        OV_INT_FIELD(K, KalemSiraNo),    OV_TEXT_FIELD(K, GTIP),
        OV_TEXT_FIELD(K, TicariTanim),   OV_TEXT_FIELD(K, TeslimSekli),
        OV_TEXT_FIELD(K, MenseiUlke),    OV_TEXT_FIELD(K, MenseiUlkeAdi),
        OV_TEXT_FIELD(K, DIIBSatirNo),   OV_TEXT_FIELD(K, DIIBMaddeIsmi),
        OV_INT_FIELD(K, KapAdet),        OV_NUM_FIELD(K, BrutKG),
        OV_NUM_FIELD(K, NetKG),          OV_TEXT_FIELD(K, KalemBirim),
        OV_TEXT_FIELD(K, KalemBirimAdi), OV_NUM_FIELD(K, KalemBirimMiktar),
        OV_NUM_FIELD(K, FaturaTutari),   OV_TEXT_FIELD(K, FaturaDovizi),
        OV_NUM_FIELD(K, Sigorta),        OV_TEXT_FIELD(K, SigortaDovizi),
        OV_NUM_FIELD(K, Navlun),         OV_TEXT_FIELD(K, NavlunDovizi),
        OV_NUM_FIELD(K, YurtDisi),       OV_TEXT_FIELD(K, YurtDisiDovizi),
        OV_NUM_FIELD(K, YurtIci)};
    return t;
}

const std::vector<Field<V>>& vergiFields() {
    static const std::vector<Field<V>> t = {OV_TEXT_FIELD(V, Kodu),  OV_TEXT_FIELD(V, Adi),
                                            OV_NUM_FIELD(V, Matrah), OV_NUM_FIELD(V, Oran),
                                            OV_NUM_FIELD(V, Tutar),  OV_TEXT_FIELD(V, OdemeSekli)};
    return t;
}

// The fixed part of Parca.
const std::vector<Field<PR>>& parcaFields() {
    static const std::vector<Field<PR>> t = {OV_TEXT_FIELD(PR, ParcaKodu),
                                             OV_TEXT_FIELD(PR, TalimatNo),
                                             OV_TEXT_FIELD(PR, GondericiFirma),
                                             OV_TEXT_FIELD(PR, GondericiFirmaUlke),
                                             OV_TEXT_FIELD(PR, GondericiFirmaUlkeAdi),
                                             OV_TEXT_FIELD(PR, GondericiFaturaNo),
                                             OV_TEXT_FIELD(PR, GondericiFaturaTarihi),
                                             OV_TEXT_FIELD(PR, ParcaBirim),
                                             OV_TEXT_FIELD(PR, ParcaBirimAdi),
                                             OV_NUM_FIELD(PR, ParcaMiktar),
                                             OV_NUM_FIELD(PR, ParcaKiymeti),
                                             OV_NUM_FIELD(PR, ParcaSigorta),
                                             OV_TEXT_FIELD(PR, ParcaSigortaDovizi),
                                             OV_NUM_FIELD(PR, ParcaNavlun),
                                             OV_TEXT_FIELD(PR, ParcaNavlunDovizi),
                                             OV_NUM_FIELD(PR, ParcaYurtDisi),
                                             OV_TEXT_FIELD(PR, ParcaYurtDisiDovizi),
                                             OV_NUM_FIELD(PR, ParcaYurtIci)};
    return t;
}

// The pre-declaration and invoice-line fields of Parca, new mode.
const std::vector<Field<PR>>& parcaFkFields() {
    static const std::vector<Field<PR>> t = {OV_NUM_FIELD(PR, ParcaMiktarZEV),
                                             OV_TEXT_FIELD(PR, ParcaBirimZEV),
                                             OV_INT_FIELD(PR, FK_Sira),
                                             OV_INT_FIELD(PR, FK_KagitFaturaSira),
                                             OV_NUM_FIELD(PR, FK_Tutari),
                                             OV_NUM_FIELD(PR, FK_BrutKG),
                                             OV_NUM_FIELD(PR, FK_NetKG),
                                             OV_NUM_FIELD(PR, FK_Miktar),
                                             OV_TEXT_FIELD(PR, FK_MiktarBirimi),
                                             OV_TEXT_FIELD(PR, FK_ParcaKodu),
                                             OV_TEXT_FIELD(PR, FK_ParcaTanimi),
                                             OV_TEXT_FIELD(PR, FK_GTIP),
                                             OV_NUM_FIELD(PR, FK_BirimFiyati),
                                             OV_NUM_FIELD(PR, FK_IstatistikiMiktar),
                                             OV_TEXT_FIELD(PR, FK_IstatistikiMiktarBirimi),
                                             OV_TEXT_FIELD(PR, FK_MenseiUlke),
                                             OV_TEXT_FIELD(PR, FK_TarifeMenseiUlke),
                                             OV_TEXT_FIELD(PR, FK_IrsaliyeNo),
                                             OV_TEXT_FIELD(PR, FK_MalzemeSeriNo),
                                             OV_NUM_FIELD(PR, FK_CevrimSonrasiMiktar),
                                             OV_TEXT_FIELD(PR, FK_CevrimSonrasiMiktarBirimi),
                                             OV_NUM_FIELD(PR, FK_KDVOrani),
                                             OV_TEXT_FIELD(PR, FK_DIIBSatirKodu),
                                             OV_TEXT_FIELD(PR, FK_AracMotorNumarasi),
                                             OV_TEXT_FIELD(PR, FK_AracSaseNumarasi),
                                             OV_TEXT_FIELD(PR, FK_Marka_Turu),
                                             OV_TEXT_FIELD(PR, FK_Marka_TescilNo),
                                             OV_TEXT_FIELD(PR, FK_Marka_Adi),
                                             OV_TEXT_FIELD(PR, FK_Marka_ReferansNo),
                                             OV_TEXT_FIELD(PR, FK_Marka_ModelYili),
                                             OV_TEXT_FIELD(PR, FK_Marka_Model),
                                             OV_TEXT_FIELD(PR, FK_Marka_MotorHacmi),
                                             OV_INT_FIELD(PR, FK_Marka_SilindirAdedi),
                                             OV_TEXT_FIELD(PR, FK_Marka_Renk),
                                             OV_TEXT_FIELD(PR, FK_Marka_Vites),
                                             OV_TEXT_FIELD(PR, FK_Marka_MotorTipi),
                                             OV_INT_FIELD(PR, FK_Marka_MotorGucu),
                                             OV_TEXT_FIELD(PR, FK_AmbarKabulNo),
                                             OV_TEXT_FIELD(PR, FK_AmbarKabulTarihi),
                                             OV_TEXT_FIELD(PR, FK_SiparisNo),
                                             OV_NUM_FIELD(PR, FK_SiparisMiktari),
                                             OV_TEXT_FIELD(PR, FK_Bedelsiz),
                                             OV_TEXT_FIELD(PR, FK_OdemeSekli)};
    return t;
}

// The invoice fields of Parca, new mode.
const std::vector<Field<PR>>& parcaFFields() {
    static const std::vector<Field<PR>> t = {OV_TEXT_FIELD(PR, F_FaturaGUID),
                                             OV_TEXT_FIELD(PR, F_IthalatNo),
                                             OV_TEXT_FIELD(PR, F_LadaListNo),
                                             OV_TEXT_FIELD(PR, F_CmrBelgeNo),
                                             OV_TEXT_FIELD(PR, F_FaturaNo),
                                             OV_TEXT_FIELD(PR, F_FaturaTarihi),
                                             OV_TEXT_FIELD(PR, F_FaturaTipi),
                                             OV_TEXT_FIELD(PR, F_Satici),
                                             OV_TEXT_FIELD(PR, F_SaticiAdi),
                                             OV_TEXT_FIELD(PR, F_Alici),
                                             OV_TEXT_FIELD(PR, F_AliciAdi),
                                             OV_TEXT_FIELD(PR, F_Tasiyici),
                                             OV_TEXT_FIELD(PR, F_TasiyiciAdi),
                                             OV_NUM_FIELD(PR, F_FaturaTutari),
                                             OV_TEXT_FIELD(PR, F_FaturaDovizi),
                                             OV_NUM_FIELD(PR, F_IskontoTutar),
                                             OV_NUM_FIELD(PR, F_BrutKG),
                                             OV_NUM_FIELD(PR, F_NetKG),
                                             OV_INT_FIELD(PR, F_KapAdet),
                                             OV_TEXT_FIELD(PR, F_Konsimento),
                                             OV_TEXT_FIELD(PR, F_AraKonsimento),
                                             OV_TEXT_FIELD(PR, F_Bedelsiz),
                                             OV_TEXT_FIELD(PR, F_TeslimSekli),
                                             OV_TEXT_FIELD(PR, F_TeslimYeri),
                                             OV_NUM_FIELD(PR, F_TedarikDisiYanMasrafToplam),
                                             OV_TEXT_FIELD(PR, F_NakilAraciTuru),
                                             OV_TEXT_FIELD(PR, F_TercihEdilenAntrepo),
                                             OV_TEXT_FIELD(PR, F_TicaretYapilanUlke),
                                             OV_TEXT_FIELD(PR, F_TPSOnayKodu),
                                             OV_TEXT_FIELD(PR, F_TPSOnayTarihi),
                                             OV_NUM_FIELD(PR, F_ToplamIthalatBedeli),
                                             OV_TEXT_FIELD(PR, F_BankaYazisiNo),
                                             OV_TEXT_FIELD(PR, F_BTBFormNo),
                                             OV_TEXT_FIELD(PR, F_BTBFormTarihi),
                                             OV_TEXT_FIELD(PR, F_OdemeSekli),
                                             OV_TEXT_FIELD(PR, F_OdemeTarihi),
                                             OV_TEXT_FIELD(PR, F_AracGelisZamani),
                                             OV_NUM_FIELD(PR, F_NavlunFarki),
                                             OV_NUM_FIELD(PR, F_SigortaFarki),
                                             OV_TEXT_FIELD(PR, F_KKDFBilgi)};
    return t;
}

const std::vector<Field<A>>& atrFields() {
    static const std::vector<Field<A>> t = {OV_TEXT_FIELD(A, AtrNo), OV_TEXT_FIELD(A, AtrTarihi)};
    return t;
}

const std::vector<Field<M>>& masrafFields() {
    static const std::vector<Field<M>> t = {OV_TEXT_FIELD(M, Kodu), OV_NUM_FIELD(M, Tutari),
                                            OV_TEXT_FIELD(M, Dovizi), OV_TEXT_FIELD(M, BelgeNo),
                                            OV_TEXT_FIELD(M, BelgeTarihi)};
    return t;
}

const std::vector<Field<B>>& belgeFields() {
    static const std::vector<Field<B>> t = {OV_TEXT_FIELD(B, BelgeKodu), OV_TEXT_FIELD(B, BelgeNo),
                                            OV_TEXT_FIELD(B, BelgeTarihi)};
    return t;
}

const std::vector<Field<Y>>& yanMasrafFields() {
    static const std::vector<Field<Y>> t = {OV_TEXT_FIELD(Y, Kodu), OV_TEXT_FIELD(Y, Aciklama),
                                            OV_NUM_FIELD(Y, Tutar)};
    return t;
}
const QStringList kFkLists = {"FK_FaturaKalemMasraflar", "FK_FaturaKalemBelgeler"};
const QStringList kFLists = {"F_TedarikDisiYanMasraflar", "F_FaturaMasraflar", "F_FaturaBelgeler"};
const QStringList kParcaEnd = {"AtrBilgi", "ParcaVergiler"};

// A part of the new mode with every optional element and every list filled.
void writeFullParca(IXMLPaket_Parca* p, int seed) {
    using ov::test::fill;
    fill(p, parcaFields(), seed);
    fill(p, parcaFkFields(), seed + 1);
    fill(p->Get_FK_FaturaKalemMasraflar()->Add(), masrafFields(), seed + 2);
    fill(p->Get_FK_FaturaKalemMasraflar()->Add(), masrafFields(), seed + 3);
    fill(p->Get_FK_FaturaKalemBelgeler()->Add(), belgeFields(), seed + 4);
    fill(p, parcaFFields(), seed + 5);
    for (int i = 0; i < 3; ++i) {
        fill(p->Get_F_TedarikDisiYanMasraflar()->Add(), yanMasrafFields(), seed + 6 + i);
    }
    fill(p->Get_F_FaturaMasraflar()->Add(), masrafFields(), seed + 9);
    fill(p->Get_F_FaturaBelgeler()->Add(), belgeFields(), seed + 10);
    fill(p->Get_AtrBilgi()->Add(), atrFields(), seed + 11);
    fill(p->Get_AtrBilgi()->Add(), atrFields(), seed + 12);
    fill(p->Get_ParcaVergiler()->Add(), vergiFields(), seed + 13);
    fill(p->Get_ParcaVergiler()->Add(), vergiFields(), seed + 14);
}

void expectFullParca(IXMLPaket_Parca* p, int seed) {
    using ov::test::expectFilled;
    EXPECT_EQ(ov::test::childNames(p), ov::test::namesOf(parcaFields()) +
                                           ov::test::namesOf(parcaFkFields()) + kFkLists +
                                           ov::test::namesOf(parcaFFields()) + kFLists + kParcaEnd);
    expectFilled(p, parcaFields(), seed, "Parca");
    expectFilled(p, parcaFkFields(), seed + 1, "Parca FK_");
    ASSERT_EQ(p->Get_FK_FaturaKalemMasraflar()->Count(), 2);
    expectFilled(p->Get_FK_FaturaKalemMasraflar()->Get_Item(0), masrafFields(), seed + 2,
                 "FK_FaturaKalemMasraf");
    expectFilled(p->Get_FK_FaturaKalemMasraflar()->Get_Item(1), masrafFields(), seed + 3,
                 "FK_FaturaKalemMasraf");
    ASSERT_EQ(p->Get_FK_FaturaKalemBelgeler()->Count(), 1);
    expectFilled(p->Get_FK_FaturaKalemBelgeler()->Get_Item(0), belgeFields(), seed + 4,
                 "FK_FaturaKalemBelge");
    expectFilled(p, parcaFFields(), seed + 5, "Parca F_");
    ASSERT_EQ(p->Get_F_TedarikDisiYanMasraflar()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        expectFilled(p->Get_F_TedarikDisiYanMasraflar()->Get_Item(i), yanMasrafFields(),
                     seed + 6 + i, "F_TedarikDisiYanMasraf");
    }
    ASSERT_EQ(p->Get_F_FaturaMasraflar()->Count(), 1);
    expectFilled(p->Get_F_FaturaMasraflar()->Get_Item(0), masrafFields(), seed + 9,
                 "F_FaturaMasraf");
    ASSERT_EQ(p->Get_F_FaturaBelgeler()->Count(), 1);
    expectFilled(p->Get_F_FaturaBelgeler()->Get_Item(0), belgeFields(), seed + 10, "F_FaturaBelge");
    ASSERT_EQ(p->Get_AtrBilgi()->Count(), 2);
    expectFilled(p->Get_AtrBilgi()->Get_Item(0), atrFields(), seed + 11, "Atr");
    expectFilled(p->Get_AtrBilgi()->Get_Item(1), atrFields(), seed + 12, "Atr");
    ASSERT_EQ(p->Get_ParcaVergiler()->Count(), 2);
    expectFilled(p->Get_ParcaVergiler()->Get_Item(0), vergiFields(), seed + 13, "ParcaVergi");
    expectFilled(p->Get_ParcaVergiler()->Get_Item(1), vergiFields(), seed + 14, "ParcaVergi");
}

// A file as the builder writes it: line 1 with two taxes, a part of the new mode and a
// classic part without A.TR; line 2 without taxes and parts.
void writeFullPaket(IXMLPaket* root) {
    using ov::test::fill;
    fill(root, paketFields(), 1);
    IXMLPaket_Beyanname* b = root->Get_Beyanname();
    fill(b, beyannameFields(), 2);
    IXMLPaket_Kalem* k1 = b->Get_Kalemler()->Add();
    fill(k1, kalemFields(), 3);
    fill(k1->Get_KalemVergiler()->Add(), vergiFields(), 4);
    fill(k1->Get_KalemVergiler()->Add(), vergiFields(), 5);
    writeFullParca(k1->Get_ParcaBilgiler()->Add(), 100);
    IXMLPaket_Parca* classic = k1->Get_ParcaBilgiler()->Add();
    fill(classic, parcaFields(), 200);
    classic->Get_AtrBilgi();
    fill(classic->Get_ParcaVergiler()->Add(), vergiFields(), 201);
    IXMLPaket_Kalem* k2 = b->Get_Kalemler()->Add();
    fill(k2, kalemFields(), 6);
    k2->Get_KalemVergiler();
    k2->Get_ParcaBilgiler();
}

void expectFullPaket(IXMLPaket* root) {
    using ov::test::expectFilled;
    EXPECT_EQ(ov::test::childNames(root),
              QStringList({"PaketOlusturmaZamani", "Kaynak", "Beyanname"}));
    expectFilled(root, paketFields(), 1, "Paket");
    IXMLPaket_Beyanname* b = root->Get_Beyanname();
    EXPECT_EQ(ov::test::childNames(b), ov::test::namesOf(beyannameFields()) << "Kalemler");
    expectFilled(b, beyannameFields(), 2, "Beyanname");
    ASSERT_EQ(b->Get_Kalemler()->Count(), 2);

    IXMLPaket_Kalem* k1 = b->Get_Kalemler()->Get_Item(0);
    const QStringList kalemNames = ov::test::namesOf(kalemFields()) << "KalemVergiler"
                                                                    << "ParcaBilgiler";
    EXPECT_EQ(ov::test::childNames(k1), kalemNames);
    expectFilled(k1, kalemFields(), 3, "Kalem 1");
    ASSERT_EQ(k1->Get_KalemVergiler()->Count(), 2);
    expectFilled(k1->Get_KalemVergiler()->Get_Item(0), vergiFields(), 4, "KalemVergi");
    expectFilled(k1->Get_KalemVergiler()->Get_Item(1), vergiFields(), 5, "KalemVergi");
    ASSERT_EQ(k1->Get_ParcaBilgiler()->Count(), 2);
    expectFullParca(k1->Get_ParcaBilgiler()->Get_Item(0), 100);

    IXMLPaket_Parca* classic = k1->Get_ParcaBilgiler()->Get_Item(1);
    EXPECT_EQ(ov::test::childNames(classic), ov::test::namesOf(parcaFields()) + kParcaEnd);
    expectFilled(classic, parcaFields(), 200, "classic Parca");
    EXPECT_EQ(classic->Get_AtrBilgi()->Count(), 0);
    ASSERT_EQ(classic->Get_ParcaVergiler()->Count(), 1);
    expectFilled(classic->Get_ParcaVergiler()->Get_Item(0), vergiFields(), 201, "ParcaVergi");

    IXMLPaket_Kalem* k2 = b->Get_Kalemler()->Get_Item(1);
    EXPECT_EQ(ov::test::childNames(k2), kalemNames);
    expectFilled(k2, kalemFields(), 6, "Kalem 2");
    EXPECT_EQ(k2->Get_KalemVergiler()->Count(), 0);
    EXPECT_EQ(k2->Get_ParcaBilgiler()->Count(), 0);
}

// Checks the text of every number element below the node: "." decimals, no exponent.
void expectPlainNumbers(ov::xml::Node* node, int& count) {
    static const QRegularExpression plain("^-?[0-9]+(\\.[0-9]+)?$");
    for (ov::xml::Node* child : node->childElements()) {
        const QByteArray name = child->localName().toUtf8();
        bool number = false;
        for (const ov::xml::ChildRow& row : node->childRows()) {
            number = number || (row.kind == ChildKind::Number && name == row.name);
        }
        if (number) {
            EXPECT_TRUE(plain.match(child->text()).hasMatch())
                << name.constData() << " = " << child->text().toStdString();
            ++count;
        } else {
            expectPlainNumbers(child, count);
        }
    }
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(Paket, DeclaresTheElementsOfTheDataFileInOrder) {
    ov::test::expectDeclaredAs(paketFields(), {"Beyanname"});
    ov::test::expectDeclaredAs(beyannameFields(), {"Kalemler"});
    ov::test::expectDeclaredAs(kalemFields(), {"KalemVergiler", "ParcaBilgiler"});
    ov::test::expectDeclaredAs(vergiFields(), {});
    std::vector<Field<PR>> parca = parcaFields();
    parca.insert(parca.end(), parcaFkFields().begin(), parcaFkFields().end());
    EXPECT_EQ(ov::test::declaredNames<PR>(), ov::test::namesOf(parca) + kFkLists +
                                                 ov::test::namesOf(parcaFFields()) + kFLists +
                                                 kParcaEnd);
    ov::test::expectDeclaredAs(atrFields(), {});
    ov::test::expectDeclaredAs(masrafFields(), {});
    ov::test::expectDeclaredAs(belgeFields(), {});
    ov::test::expectDeclaredAs(yanMasrafFields(), {});

    // Counted by hand from the tables of the data file: text, integer, number.
    struct Count {
        const char* element;
        std::span<const ov::xml::ChildRow> rows;
        int text, integer, number;
    } counts[] = {
        {"Paket", ov::xml::rowsOf<P>(), 2, 0, 0},
        {"Beyanname", ov::xml::rowsOf<BY>(), 12, 1, 4},
        {"Kalem", ov::xml::rowsOf<K>(), 13, 2, 8},
        {"Vergi", ov::xml::rowsOf<V>(), 3, 0, 3},
        {"Parca", ov::xml::rowsOf<PR>(), 12 + 29 + 31, 0 + 4 + 1, 6 + 10 + 8},
        {"Atr", ov::xml::rowsOf<A>(), 2, 0, 0},
        {"FK_FaturaKalemMasraf/F_FaturaMasraf", ov::xml::rowsOf<M>(), 4, 0, 1},
        {"FK_FaturaKalemBelge/F_FaturaBelge", ov::xml::rowsOf<B>(), 3, 0, 0},
        {"F_TedarikDisiYanMasraf", ov::xml::rowsOf<Y>(), 2, 0, 1},
    };
    for (const Count& c : counts) {
        int text = 0, integer = 0, number = 0;
        for (const ov::xml::ChildRow& row : c.rows) {
            text += row.kind == ChildKind::Text;
            integer += row.kind == ChildKind::Integer;
            number += row.kind == ChildKind::Number;
        }
        EXPECT_EQ(text, c.text) << c.element;
        EXPECT_EQ(integer, c.integer) << c.element;
        EXPECT_EQ(number, c.number) << c.element;
    }

    // Over the whole tree, where Vergi and the cost and document items stand in two places each.
    Document doc;
    ov::test::KindCounts all;
    ov::test::countDeclared(GetPaket(doc), all);
    EXPECT_EQ(all.integer, 8);
    EXPECT_EQ(all.number, 45);
    EXPECT_EQ(all.text, 123);
}

TEST(Paket, FullDataFileReadsBackUnchanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("temp_zvexport.xml");
    {
        Document doc;
        writeFullPaket(GetPaket(doc));
        expectFullPaket(GetPaket(doc));
        doc.saveToFile(path);
    }
    const QString text = readAll(path);
    EXPECT_TRUE(
        text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Paket><PaketOlusturmaZamani>"))
        << text.left(80).toStdString();
    EXPECT_FALSE(text.contains('\n' + QStringLiteral("<"))) << "not indented";
    EXPECT_TRUE(text.contains("<AtrBilgi/><ParcaVergiler><Vergi>"));
    EXPECT_TRUE(text.contains("<KalemVergiler/><ParcaBilgiler/></Kalem></Kalemler></Beyanname>"));

    auto read = Document::fromFile(path);
    int numbers = 0;
    expectPlainNumbers(GetPaket(*read), numbers);
    EXPECT_EQ(numbers, 4 + (8 + 2 * 3 + (24 + 2 + 3 + 1 + 2 * 3) + (6 + 3)) + 8);
    expectFullPaket(GetPaket(*read));
}

TEST(Paket, NumbersAreWrittenInOneForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {3.33, "3.33"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1234.5678, "1234.5678"},
        {-10, "-10"},
        {0, "0"},
        {1e-5, "0.00001"},
        {2e20, "200000000000000000000"},
    };
    for (const Case& c : cases) {
        Document doc;
        IXMLPaket_Vergi* v =
            GetPaket(doc)->Get_Beyanname()->Get_Kalemler()->Add()->Get_KalemVergiler()->Add();
        v->Set_Matrah(c.value);
        EXPECT_EQ(v->childNode("Matrah")->text(), c.text);
        auto read = Document::fromUtf8(doc.toUtf8());
        EXPECT_EQ(GetPaket(*read)
                      ->Get_Beyanname()
                      ->Get_Kalemler()
                      ->Get_Item(0)
                      ->Get_KalemVergiler()
                      ->Get_Item(0)
                      ->Get_Matrah(),
                  c.value);
    }
}

TEST(Paket, IntegerAndNumberGettersFailOnMissingEmptyOrOtherText) {
    const QString intNull = "Could not convert variant of type (Null) into type (Integer)";
    const QString intString = "Could not convert variant of type (String) into type (Integer)";
    const QString numNull = "Could not convert variant of type (Null) into type (Double)";
    const QString numString = "Could not convert variant of type (String) into type (Double)";
    struct Case {
        const char* beyanname;
        QString kapAdetError, brutKgError;
    } cases[] = {
        {"<KapAdet>12</KapAdet><BrutKG>1.25</BrutKG>", {}, {}},
        {"<TescilNo>X</TescilNo>", intNull, numNull},
        {"<KapAdet/><BrutKG></BrutKG>", intNull, numNull},
        {"<KapAdet>1.0</KapAdet><BrutKG>1,25</BrutKG>", intString, numString},
        {"<KapAdet>on</KapAdet><BrutKG>bir</BrutKG>", intString, numString},
    };
    for (const Case& c : cases) {
        auto doc = Document::fromText(
            QStringLiteral("<Paket><Beyanname>%1</Beyanname></Paket>").arg(c.beyanname));
        IXMLPaket_Beyanname* b = GetPaket(*doc)->Get_Beyanname();
        const auto errorOf = [](const std::function<void()>& f) {
            const std::string e = ov::test::xmlErrorOf(f);
            return e == "(no error)" ? QString() : QString::fromStdString(e);
        };
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(b->Get_KapAdet(), 12); }), c.kapAdetError) << c.beyanname;
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(b->Get_BrutKG(), 1.25); }), c.brutKgError) << c.beyanname;
        EXPECT_EQ(b->Get_RejimKodu(), "");
    }
}

TEST(Paket, RootIsBoundOnlyAsPaket) {
    Document doc;
    IXMLPaket* root = GetPaket(doc);
    EXPECT_EQ(GetPaket(doc), root);
    root->Set_Kaynak("ZEV");
    root->Set_PaketOlusturmaZamani("01.02.2024 10:11:12");
    EXPECT_EQ(doc.xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Paket><Kaynak>ZEV</Kaynak>"
              "<PaketOlusturmaZamani>01.02.2024 10:11:12</PaketOlusturmaZamani></Paket>");

    auto other = Document::fromText("<VeriPaket/>");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { GetPaket(*other); }), "Interface not supported");
}
