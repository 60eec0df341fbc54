#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "exchangedocs/FieldTable.h"
#include "exchangedocs/VeriPaket.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::Field;
using ov::xml::ChildKind;
using ov::xml::Document;

namespace {

using R = TXMLVeriPaket;
using F = TXMLVeriPaket_Fatura;
using K = TXMLVeriPaket_Kalem;
using B = TXMLVeriPaket_Belge;
using M = TXMLVeriPaket_Masraf;
using Y = TXMLVeriPaket_YanMasraf;

// The simple elements in the order the package description gives them.
const std::vector<Field<R>>& rootFields() {
    static const std::vector<Field<R>> t = {OV_TEXT_FIELD(R, OlusturmaTarihi),
                                            OV_TEXT_FIELD(R, PaketiOlusturan)};
    return t;
}

const std::vector<Field<F>>& faturaFields() {
    static const std::vector<Field<F>> t = {OV_INT_FIELD(F, Sira),
                                            OV_TEXT_FIELD(F, BarkodNo),
                                            OV_TEXT_FIELD(F, IthalatNo),
                                            OV_TEXT_FIELD(F, LADAListNo),
                                            OV_TEXT_FIELD(F, GirisFaturaNo),
                                            OV_TEXT_FIELD(F, FaturaTarihi),
                                            OV_TEXT_FIELD(F, IthalataAitToplamFaturaTutari),
                                            OV_TEXT_FIELD(F, FaturaDovizTipi),
                                            OV_TEXT_FIELD(F, Plaka),
                                            OV_TEXT_FIELD(F, Bedelsiz),
                                            OV_TEXT_FIELD(F, TeslimSekli),
                                            OV_TEXT_FIELD(F, GumrukYeri),
                                            OV_TEXT_FIELD(F, TedarikciNo),
                                            OV_TEXT_FIELD(F, TedarikciAdi),
                                            OV_TEXT_FIELD(F, TedarikciAdres),
                                            OV_TEXT_FIELD(F, TedarikciPostaKodu),
                                            OV_TEXT_FIELD(F, TedarikciIlIlce),
                                            OV_TEXT_FIELD(F, TedarikciUlkeKodu),
                                            OV_TEXT_FIELD(F, TedarikciVergiDairesi),
                                            OV_TEXT_FIELD(F, TedarikciVergiNo),
                                            OV_TEXT_FIELD(F, TedarikciVergiNoTipi),
                                            OV_TEXT_FIELD(F, AliciFirmaNo),
                                            OV_TEXT_FIELD(F, AliciFirmaAdi),
                                            OV_TEXT_FIELD(F, AliciFirmaAdres),
                                            OV_TEXT_FIELD(F, AliciFirmaPostaKodu),
                                            OV_TEXT_FIELD(F, AliciFirmaIlIlce),
                                            OV_TEXT_FIELD(F, AliciFirmaUlkeKodu),
                                            OV_TEXT_FIELD(F, AliciFirmaVergiDairesi),
                                            OV_TEXT_FIELD(F, AliciFirmaVergiNo),
                                            OV_TEXT_FIELD(F, AliciFirmaVergiNoTipi),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaNo),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaAdi),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaAdres),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaPostaKodu),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaIlIlce),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaUlkeKodu),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaVergiDairesi),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaVergiNo),
                                            OV_TEXT_FIELD(F, NakliyeciFirmaNoTipi),
                                            OV_TEXT_FIELD(F, NakilAraciTuru),
                                            OV_TEXT_FIELD(F, UlkeKodu),
                                            OV_TEXT_FIELD(F, ATRFormNo),
                                            OV_TEXT_FIELD(F, ATRTarihi),
                                            OV_TEXT_FIELD(F, OdemeSekli),
                                            OV_TEXT_FIELD(F, ToplamIthalatBedeli),
                                            OV_TEXT_FIELD(F, CMRBelgeNo),
                                            OV_TEXT_FIELD(F, FaturaTipi),
                                            OV_TEXT_FIELD(F, IskontoTutar),
                                            OV_TEXT_FIELD(F, BrutKG),
                                            OV_TEXT_FIELD(F, NetKG),
                                            OV_INT_FIELD(F, KapAdet),
                                            OV_TEXT_FIELD(F, AraKonsimentoNo),
                                            OV_TEXT_FIELD(F, ProformaFaturaNo),
                                            OV_TEXT_FIELD(F, TedarikDisiYanMasraf),
                                            OV_TEXT_FIELD(F, TercihEdilenAntrepo),
                                            OV_TEXT_FIELD(F, TPSOnayKodu),
                                            OV_TEXT_FIELD(F, TPSOnayTarihi),
                                            OV_TEXT_FIELD(F, BankaYazisiNo),
                                            OV_TEXT_FIELD(F, OdemeTarihi),
                                            OV_TEXT_FIELD(F, BTBFormNo),
                                            OV_TEXT_FIELD(F, BTBFormTarihi),
                                            OV_TEXT_FIELD(F, BankaKodu),
                                            OV_TEXT_FIELD(F, AracGelisZamani),
                                            OV_TEXT_FIELD(F, KKDF)};
    return t;
}

const std::vector<Field<K>>& kalemFields() {
    static const std::vector<Field<K>> t = {OV_INT_FIELD(K, PozisyonNo),
                                            OV_TEXT_FIELD(K, Tutar),
                                            OV_TEXT_FIELD(K, KabulMiktari),
                                            OV_TEXT_FIELD(K, SatinalmaBirimi),
                                            OV_TEXT_FIELD(K, ParcaKodu),
                                            OV_TEXT_FIELD(K, ParcaAdi),
                                            OV_TEXT_FIELD(K, GTIP),
                                            OV_TEXT_FIELD(K, ParcaBirimFiyati),
                                            OV_TEXT_FIELD(K, SiparisNo),
                                            OV_TEXT_FIELD(K, IrsaliyeNo),
                                            OV_TEXT_FIELD(K, AmbarKabulNo),
                                            OV_TEXT_FIELD(K, AmbarKabulTarihi),
                                            OV_TEXT_FIELD(K, SiparisMiktari),
                                            OV_TEXT_FIELD(K, BrutKG),
                                            OV_TEXT_FIELD(K, NetKG),
                                            OV_TEXT_FIELD(K, IstatistikiMiktar),
                                            OV_TEXT_FIELD(K, IstatistikiMiktarBirimi),
                                            OV_TEXT_FIELD(K, MenseiUlke),
                                            OV_TEXT_FIELD(K, MalzemeSeriNo),
                                            OV_TEXT_FIELD(K, CevrimSonrasiMiktar),
                                            OV_TEXT_FIELD(K, CevrimSonrasiMiktarBirimi),
                                            OV_TEXT_FIELD(K, KDVOrani),
                                            OV_TEXT_FIELD(K, DIIBSatirKodu),
                                            OV_TEXT_FIELD(K, AracMotorNumarasi),
                                            OV_TEXT_FIELD(K, AracSaseNumarasi),
                                            OV_TEXT_FIELD(K, Marka_Turu),
                                            OV_TEXT_FIELD(K, Marka_TescilNo),
                                            OV_TEXT_FIELD(K, Marka_Adi),
                                            OV_TEXT_FIELD(K, Marka_ReferansNo),
                                            OV_TEXT_FIELD(K, Marka_ModelYili),
                                            OV_TEXT_FIELD(K, Marka_Model),
                                            OV_TEXT_FIELD(K, Marka_MotorHacmi),
                                            OV_INT_FIELD(K, Marka_SilindirAdedi),
                                            OV_TEXT_FIELD(K, Marka_Renk),
                                            OV_TEXT_FIELD(K, Marka_Vites),
                                            OV_TEXT_FIELD(K, Marka_MotorTipi),
                                            OV_INT_FIELD(K, Marka_MotorGucu)};
    return t;
}

const std::vector<Field<B>>& belgeFields() {
    static const std::vector<Field<B>> t = {OV_TEXT_FIELD(B, BelgeKodu), OV_TEXT_FIELD(B, BelgeAdi),
                                            OV_TEXT_FIELD(B, BelgeNo),
                                            OV_TEXT_FIELD(B, BelgeTarihi)};
    return t;
}

const std::vector<Field<M>>& masrafFields() {
    static const std::vector<Field<M>> t = {OV_TEXT_FIELD(M, Kodu), OV_TEXT_FIELD(M, Tutari),
                                            OV_TEXT_FIELD(M, Dovizi), OV_TEXT_FIELD(M, BelgeNo),
                                            OV_TEXT_FIELD(M, BelgeTarihi)};
    return t;
}

const std::vector<Field<Y>>& yanMasrafFields() {
    static const std::vector<Field<Y>> t = {OV_TEXT_FIELD(Y, Kodu), OV_TEXT_FIELD(Y, Aciklama),
                                            OV_TEXT_FIELD(Y, Tutar)};
    return t;
}

const QStringList kFaturaLists = {"FaturaBelgeler", "FaturaMasraflar", "FaturaYanMasraflar",
                                  "Kalemler"};
const QStringList kKalemLists = {"KalemBelgeler", "KalemMasraflar"};

// A package as the export writes it: invoice 1 with documents, costs, side costs and two lines
// (the first with its documents and costs), invoice 2 with nothing but its header.
void writeFullPackage(IXMLVeriPaket* root) {
    ov::test::fill(root, rootFields(), 1);
    IXMLVeriPaket_Fatura* f1 = root->Get_Faturalar()->Add();
    ov::test::fill(f1, faturaFields(), 10);
    for (int i = 0; i < 2; ++i) {
        ov::test::fill(f1->Get_FaturaBelgeler()->Add(), belgeFields(), 20 + i);
        ov::test::fill(f1->Get_FaturaMasraflar()->Add(), masrafFields(), 30 + i);
    }
    ov::test::fill(f1->Get_FaturaYanMasraflar()->Add(), yanMasrafFields(), 40);
    IXMLVeriPaket_Kalem* k1 = f1->Get_Kalemler()->Add();
    ov::test::fill(k1, kalemFields(), 50);
    ov::test::fill(k1->Get_KalemBelgeler()->Add(), belgeFields(), 60);
    ov::test::fill(k1->Get_KalemMasraflar()->Add(), masrafFields(), 70);
    ov::test::fill(k1->Get_KalemMasraflar()->Add(), masrafFields(), 71);
    ov::test::fill(f1->Get_Kalemler()->Add(), kalemFields(), 51);
    ov::test::fill(root->Get_Faturalar()->Add(), faturaFields(), 11);
}

void expectFullPackage(IXMLVeriPaket* root) {
    using ov::test::expectFilled;
    expectFilled(root, rootFields(), 1, "VeriPaket");
    ASSERT_EQ(root->Get_Faturalar()->Count(), 2);
    IXMLVeriPaket_Fatura* f1 = root->Get_Faturalar()->Get_Item(0);
    expectFilled(f1, faturaFields(), 10, "Fatura 1");
    ASSERT_EQ(f1->Get_FaturaBelgeler()->Count(), 2);
    ASSERT_EQ(f1->Get_FaturaMasraflar()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        expectFilled(f1->Get_FaturaBelgeler()->Get_Item(i), belgeFields(), 20 + i, "FaturaBelge");
        expectFilled(f1->Get_FaturaMasraflar()->Get_Item(i), masrafFields(), 30 + i,
                     "FaturaMasraf");
    }
    ASSERT_EQ(f1->Get_FaturaYanMasraflar()->Count(), 1);
    expectFilled(f1->Get_FaturaYanMasraflar()->Get_Item(0), yanMasrafFields(), 40,
                 "FaturaYanMasraf");
    ASSERT_EQ(f1->Get_Kalemler()->Count(), 2);
    IXMLVeriPaket_Kalem* k1 = f1->Get_Kalemler()->Get_Item(0);
    expectFilled(k1, kalemFields(), 50, "Kalem 1");
    ASSERT_EQ(k1->Get_KalemBelgeler()->Count(), 1);
    expectFilled(k1->Get_KalemBelgeler()->Get_Item(0), belgeFields(), 60, "KalemBelge");
    ASSERT_EQ(k1->Get_KalemMasraflar()->Count(), 2);
    expectFilled(k1->Get_KalemMasraflar()->Get_Item(0), masrafFields(), 70, "KalemMasraf");
    expectFilled(k1->Get_KalemMasraflar()->Get_Item(1), masrafFields(), 71, "KalemMasraf");
    expectFilled(f1->Get_Kalemler()->Get_Item(1), kalemFields(), 51, "Kalem 2");

    IXMLVeriPaket_Fatura* f2 = root->Get_Faturalar()->Get_Item(1);
    EXPECT_EQ(ov::test::childNames(f2), ov::test::namesOf(faturaFields()));
    expectFilled(f2, faturaFields(), 11, "Fatura 2");
    EXPECT_EQ(f2->Get_Kalemler()->Count(), 0);
}

}  // namespace

TEST(VeriPaket, DeclaresTheElementsOfThePackageInOrder) {
    ov::test::expectDeclaredAs(rootFields(), {"Faturalar"});
    ov::test::expectDeclaredAs(faturaFields(), kFaturaLists);
    ov::test::expectDeclaredAs(kalemFields(), kKalemLists);
    ov::test::expectDeclaredAs(belgeFields(), {});
    ov::test::expectDeclaredAs(masrafFields(), {});
    ov::test::expectDeclaredAs(yanMasrafFields(), {});

    // Counted by hand from the package description.
    struct Count {
        const char* element;
        std::span<const ov::xml::ChildRow> rows;
        int simple, integer;
    } counts[] = {
        {"VeriPaket", ov::xml::rowsOf<R>(), 2, 0},
        {"Fatura", ov::xml::rowsOf<F>(), 64, 2},
        {"Kalem", ov::xml::rowsOf<K>(), 37, 3},
        {"FaturaBelge/KalemBelge", ov::xml::rowsOf<B>(), 4, 0},
        {"FaturaMasraf/KalemMasraf", ov::xml::rowsOf<M>(), 5, 0},
        {"FaturaYanMasraf", ov::xml::rowsOf<Y>(), 3, 0},
    };
    for (const Count& c : counts) {
        int simple = 0, integer = 0;
        for (const ov::xml::ChildRow& row : c.rows) {
            simple += row.kind == ChildKind::Text || row.kind == ChildKind::Integer;
            integer += row.kind == ChildKind::Integer;
            EXPECT_NE(row.kind, ChildKind::Number) << row.name;
        }
        EXPECT_EQ(simple, c.simple) << c.element;
        EXPECT_EQ(integer, c.integer) << c.element;
    }

    Document doc;
    ov::test::KindCounts all;
    ov::test::countDeclared(GetVeriPaket(doc), all);
    EXPECT_EQ(all.simple(), 2 + 64 + 4 + 5 + 3 + 37 + 4 + 5);
    EXPECT_EQ(all.integer, 5);
    EXPECT_EQ(all.number, 0);
}

TEST(VeriPaket, FullPackageWrittenIndentedReadsBackUnchanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("BC_KVFATKON_01022024_101112123.xml");
    {
        Document doc;
        doc.setNodeAutoIndent(true);
        writeFullPackage(GetVeriPaket(doc));
        doc.saveToFile(path);

        // The order of first use: the header, then the lists in the order they were first
        // reached; invoice 2 reached none of its lists.
        IXMLVeriPaket* root = GetVeriPaket(doc);
        EXPECT_EQ(ov::test::childNames(root),
                  QStringList({"OlusturmaTarihi", "PaketiOlusturan", "Faturalar"}));
        EXPECT_EQ(ov::test::childNames(root->Get_Faturalar()->Get_Item(0)),
                  ov::test::namesOf(faturaFields()) + kFaturaLists);
        EXPECT_EQ(
            ov::test::childNames(root->Get_Faturalar()->Get_Item(0)->Get_Kalemler()->Get_Item(0)),
            ov::test::namesOf(kalemFields()) + kKalemLists);
        EXPECT_EQ(
            ov::test::childNames(root->Get_Faturalar()->Get_Item(0)->Get_Kalemler()->Get_Item(1)),
            ov::test::namesOf(kalemFields()));
        EXPECT_EQ(ov::test::childNames(root->Get_Faturalar()->Get_Item(1)),
                  ov::test::namesOf(faturaFields()));
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VeriPaket>\n  <"))
        << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.contains("\n    <Fatura>\n      <Sira>"));
    EXPECT_TRUE(bytes.contains("A&amp;B &lt;Ltd&gt;"));

    auto read = Document::fromFile(path);
    expectFullPackage(GetVeriPaket(*read));
}

TEST(VeriPaket, ValuesComeBackExactly) {
    const QString values[] = {
        "2024-02-29T23:59:59.123+03:00",
        "2023-12-31T00:00:00.000Z",
        "",
        "1234567.8901",
        "-0.0001",
        "  EVET ",
        "İĞÜŞÖÇ ığüşöç",
        "<Kalem>&amp;</Kalem> \"'",
        "]]>",
        "Satır 1\nSatır 2",
    };
    for (const QString& value : values) {
        Document doc;
        IXMLVeriPaket* root = GetVeriPaket(doc);
        IXMLVeriPaket_Fatura* f = root->Get_Faturalar()->Add();
        f->Set_Sira(1);
        f->Set_FaturaTarihi(value);
        f->Set_TedarikciAdi(value);
        f->Get_Kalemler()->Add()->Set_ParcaAdi(value);

        auto read = Document::fromUtf8(doc.toUtf8());
        IXMLVeriPaket_Fatura* back = GetVeriPaket(*read)->Get_Faturalar()->Get_Item(0);
        EXPECT_EQ(back->Get_FaturaTarihi(), value);
        EXPECT_EQ(back->Get_TedarikciAdi(), value);
        EXPECT_EQ(back->Get_Kalemler()->Get_Item(0)->Get_ParcaAdi(), value);
    }
}

TEST(VeriPaket, IntegersFailOnMissingEmptyOrNonNumericText) {
    const QString nullError = "Could not convert variant of type (Null) into type (Integer)";
    const QString stringError = "Could not convert variant of type (String) into type (Integer)";
    struct Case {
        const char* fatura;
        QString error;
    } cases[] = {
        {"<Sira>12</Sira><KapAdet>-3</KapAdet>", {}},
        {"<BarkodNo>X</BarkodNo>", nullError},
        {"<Sira/>", nullError},
        {"<Sira>1.5</Sira>", stringError},
        {"<Sira> 1</Sira>", stringError},
        {"<Sira>bir</Sira>", stringError},
        {"<Sira>99999999999</Sira>", stringError},
    };
    for (const Case& c : cases) {
        auto doc = Document::fromText(QStringLiteral("<VeriPaket><Faturalar><Fatura>%1</Fatura>"
                                                     "</Faturalar></VeriPaket>")
                                          .arg(QString::fromUtf8(c.fatura)));
        IXMLVeriPaket_Fatura* f = GetVeriPaket(*doc)->Get_Faturalar()->Get_Item(0);
        const QString error = QString::fromStdString(ov::test::xmlErrorOf([&] {
            EXPECT_EQ(f->Get_Sira(), 12);
            EXPECT_EQ(f->Get_KapAdet(), -3);
        }));
        EXPECT_EQ(error, c.error.isEmpty() ? "(no error)" : c.error) << c.fatura;
    }

    auto doc = Document::fromText(
        "<VeriPaket><Faturalar><Fatura><Sira>1</Sira><Kalemler><Kalem>"
        "<PozisyonNo></PozisyonNo></Kalem></Kalemler></Fatura>"
        "</Faturalar></VeriPaket>");
    IXMLVeriPaket_Kalem* k =
        GetVeriPaket(*doc)->Get_Faturalar()->Get_Item(0)->Get_Kalemler()->Get_Item(0);
    EXPECT_EQ(QString::fromStdString(ov::test::xmlErrorOf([&] { k->Get_PozisyonNo(); })),
              nullError);
    EXPECT_EQ(QString::fromStdString(ov::test::xmlErrorOf([&] { k->Get_Marka_MotorGucu(); })),
              nullError);
    EXPECT_EQ(k->Get_ParcaKodu(), "");
}

TEST(VeriPaket, ElementsStandInTheOrderOfFirstUse) {
    Document doc;
    IXMLVeriPaket* root = GetVeriPaket(doc);
    EXPECT_EQ(doc.xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VeriPaket/>");

    root->Set_PaketiOlusturan("KV");
    root->Set_OlusturmaTarihi("T1");
    IXMLVeriPaket_Fatura* f = root->Get_Faturalar()->Add();
    f->Set_KapAdet(4);
    f->Set_Sira(1);
    f->Set_KapAdet(5);  // a second set keeps the element's place
    f->Get_Kalemler()->Add()->Set_PozisyonNo(7);
    f->Set_KKDF("");
    root->Set_OlusturmaTarihi("T2");
    EXPECT_EQ(doc.documentElement()->xml(),
              "<VeriPaket><PaketiOlusturan>KV</PaketiOlusturan><OlusturmaTarihi>T2"
              "</OlusturmaTarihi><Faturalar><Fatura><KapAdet>5</KapAdet><Sira>1</Sira><Kalemler>"
              "<Kalem><PozisyonNo>7</PozisyonNo></Kalem></Kalemler><KKDF></KKDF></Fatura>"
              "</Faturalar></VeriPaket>");
}

TEST(VeriPaket, ReadsOnlyAVeriPaketRoot) {
    auto doc = Document::fromText("<Paket><Kaynak>X</Kaynak></Paket>");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { GetVeriPaket(*doc); }), "Interface not supported");

    auto ns = Document::fromText("<VeriPaket xmlns=\"urn:other\"/>");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { GetVeriPaket(*ns); }), "Interface not supported");

    auto ok = Document::fromText(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VeriPaket>\r\n"
        "  <Faturalar>\r\n    <Fatura>\r\n      <Sira> 3 </Sira>\r\n"
        "    </Fatura>\r\n  </Faturalar>\r\n</VeriPaket>\r\n");
    IXMLVeriPaket* root = GetVeriPaket(*ok);
    ASSERT_EQ(root->Get_Faturalar()->Count(), 1);
    EXPECT_EQ(root->Get_Faturalar()->Get_Item(0)->Get_BarkodNo(), "");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { root->Get_Faturalar()->Get_Item(1); }),
              "List index out of bounds (1)");
}
