#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::xml::Document;
using ov::xml::Node;

namespace {

const QString kNs = QStringLiteral("urn:test:invoice");

class TReadParty : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(Name);
};

class TReadInvoice : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(ID);
    OV_XML_ELEMENT(Party, TReadParty);
    OV_XML_LIST(Note, Node);
};

class TPaketKalem : public Node {
    OV_XML_NODE();
    OV_XML_INTEGER(PozisyonNo);
};

class TPaket : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(OlusturmaTarihi);
    OV_XML_LIST_ELEMENT(Kalemler, Kalem, TPaketKalem);
};

}  // namespace

TEST(XmlRead, RootBindsOnlyInItsNameAndNamespace) {
    struct Case {
        const char* text;
        bool binds;
    } cases[] = {
        {"<Invoice xmlns=\"urn:test:invoice\"><ID>1</ID></Invoice>", true},
        {"<Invoice xmlns=\"URN:Test:Invoice\"><ID>1</ID></Invoice>", true},  // ASCII case of URI
        {"<inv:Invoice xmlns:inv=\"urn:test:invoice\"><inv:ID>1</inv:ID></inv:Invoice>", true},
        {"<Invoice xmlns=\"urn:other\"><ID>1</ID></Invoice>", false},
        {"<Invoice><ID>1</ID></Invoice>", false},
        {"<StandardBusinessDocument xmlns=\"urn:test:invoice\"/>", false},
        {"<invoice xmlns=\"urn:test:invoice\"/>", false},  // element names keep their case
    };
    for (const Case& c : cases) {
        auto doc = Document::fromText(QString::fromUtf8(c.text));
        const std::string error =
            ov::test::xmlErrorOf([&] { doc->bind<TReadInvoice>("Invoice", kNs); });
        if (c.binds) {
            EXPECT_EQ(error, "(no error)") << c.text;
            EXPECT_EQ(doc->bind<TReadInvoice>("Invoice", kNs)->Get_ID(), "1") << c.text;
        } else {
            EXPECT_EQ(error, "Interface not supported") << c.text;
        }
    }
}

TEST(XmlRead, SecondBindingReachesTheSameRoot) {
    Document doc;
    TReadInvoice* first = doc.bind<TReadInvoice>("Invoice", kNs);
    first->Set_ID("7");
    TReadInvoice* second = doc.bind<TReadInvoice>("Invoice", kNs);
    EXPECT_EQ(second->Get_ID(), "7");
    EXPECT_EQ(doc.xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Invoice xmlns=\"urn:test:invoice\"><ID>7</ID></Invoice>");
    // A document that already holds another root does not bind.
    EXPECT_EQ(ov::test::xmlErrorOf([&] { doc.bind<TPaket>("Paket", ""); }),
              "Interface not supported");
}

TEST(XmlRead, LookupFollowsNamespacesNotPrefixes) {
    // Children in the root's namespace are found under any prefix; a child in another
    // namespace is not, and the getter adds a new empty element instead.
    auto doc = Document::fromText(
        "<a:Invoice xmlns:a=\"urn:test:invoice\" xmlns:b=\"urn:other\">"
        "<b:ID>other</b:ID><a:Party><a:Name>P</a:Name></a:Party><a:Note>n1</a:Note>"
        "<a:Note>n2</a:Note><Note>no namespace</Note></a:Invoice>");
    TReadInvoice* inv = doc->bind<TReadInvoice>("Invoice", kNs);
    EXPECT_EQ(inv->Get_Party()->Get_Name(), "P");
    // List items compare the qualified name; only a prefix on either side brings the
    // namespace in, so the unprefixed Note in no namespace counts as well.
    EXPECT_EQ(inv->Get_Note()->Count(), 3);
    EXPECT_EQ(inv->Get_Note()->Get_Item(1)->text(), "n2");
    EXPECT_EQ(inv->Get_Note()->Get_Item(2)->text(), "no namespace");
    EXPECT_EQ(inv->Get_ID(), "");
    EXPECT_EQ(inv->childElements().back()->nodeName(), "a:ID");  // created with the prefix
}

TEST(XmlRead, ChildInNoNamespaceTakesTheAncestorsNamespace) {
    // An element whose own namespace is empty counts as in its nearest ancestor's.
    auto doc = Document::fromText(
        "<Invoice xmlns=\"urn:test:invoice\"><Party xmlns=\"\"><Name>X</Name></Party></Invoice>");
    EXPECT_EQ(doc->bind<TReadInvoice>("Invoice", kNs)->Get_Party()->Get_Name(), "X");
}

TEST(XmlRead, TextAttributesCdataAndOuterXml) {
    auto doc = Document::fromText(
        "<Invoice xmlns=\"urn:test:invoice\"><ID schemeID=\"VKN\">  12 </ID>"
        "<Note><![CDATA[a < b]]></Note><Party><Name>A</Name><!-- c --></Party></Invoice>");
    TReadInvoice* inv = doc->bind<TReadInvoice>("Invoice", kNs);
    EXPECT_EQ(inv->Get_ID(), "  12 ");
    Node* id = inv->childNode("ID");
    EXPECT_EQ(id->attribute("schemeID"), QVariant(QStringLiteral("VKN")));
    EXPECT_TRUE(id->attribute("unitCode").isNull());
    EXPECT_EQ(id->attributeText("unitCode"), "");
    EXPECT_EQ(inv->Get_Note()->Get_Item(0)->text(), "a < b");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { inv->Get_Party()->Get_Name(); }), "(no error)");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { inv->Get_Party()->text(); }),
              "Element \"Party\" does not contain a single text node");
    EXPECT_EQ(inv->Get_Party()->childNodeCount(), 2);
    EXPECT_EQ(id->xml(), "<ID schemeID=\"VKN\">  12 </ID>");
    EXPECT_EQ(inv->Get_Party()->xml(), "<Party><Name>A</Name><!-- c --></Party>");
    doc->setAttrNull(false);
    EXPECT_EQ(id->attribute("unitCode"), QVariant(QString()));
}

TEST(XmlRead, NamesDifferingInCaseAreOtherElements) {
    auto doc = Document::fromText("<Invoice xmlns=\"urn:test:invoice\"><id>1</id></Invoice>");
    TReadInvoice* inv = doc->bind<TReadInvoice>("Invoice", kNs);
    EXPECT_EQ(inv->Get_ID(), "");
    EXPECT_EQ(inv->childElements().size(), 2u);
}

TEST(XmlRead, ParseErrorsAndMissingFiles) {
    EXPECT_NE(
        ov::test::xmlErrorOf([] { Document::fromText("<a><b></a>"); }).find("XML çözümlenemedi"),
        std::string::npos);
    EXPECT_NE(
        ov::test::xmlErrorOf([] { Document::fromFile("/nonexistent/x.xml"); }).find("açılamadı"),
        std::string::npos);
}

TEST(XmlWrapperList, ItemsStandInTheirOwnElementAndIndentOnRequest) {
    Document doc;
    doc.setNodeAutoIndent(true);
    TPaket* paket = doc.bind<TPaket>("Paket", "");
    EXPECT_EQ(doc.xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Paket />\n");
    paket->Set_OlusturmaTarihi("2024-01-02");
    auto* kalemler = paket->Get_Kalemler();
    EXPECT_EQ(kalemler, paket->Get_Kalemler());
    kalemler->Add()->Set_PozisyonNo(1);
    kalemler->Add()->Set_PozisyonNo(2);
    EXPECT_EQ(kalemler->Count(), 2);
    EXPECT_EQ(kalemler->Get_Item(1)->Get_PozisyonNo(), 2);
    EXPECT_EQ(doc.xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Paket>\n"
              "  <OlusturmaTarihi>2024-01-02</OlusturmaTarihi>\n"
              "  <Kalemler>\n"
              "    <Kalem>\n"
              "      <PozisyonNo>1</PozisyonNo>\n"
              "    </Kalem>\n"
              "    <Kalem>\n"
              "      <PozisyonNo>2</PozisyonNo>\n"
              "    </Kalem>\n"
              "  </Kalemler>\n"
              "</Paket>\n");
}

TEST(XmlWrapperList, WrittenFileReadsBackWithoutByteOrderMark) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("paket.xml");
    {
        Document doc;
        TPaket* paket = doc.bind<TPaket>("Paket", "");
        paket->Get_Kalemler()->Add()->Set_PozisyonNo(5);
        doc.saveToFile(path);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<?xml"));
    auto back = Document::fromFile(path);
    TPaket* paket = back->bind<TPaket>("Paket", "");
    EXPECT_EQ(paket->Get_Kalemler()->Count(), 1);
    EXPECT_EQ(paket->Get_Kalemler()->Get_Item(0)->Get_PozisyonNo(), 5);
}

TEST(XmlWrapperList, AFullDiskIsAWriteError) {
    // The bytes sit in the file's buffer until it is flushed; a flush that fails must not
    // pass for a written file.
    if (!QFile::exists("/dev/full")) {
        GTEST_SKIP() << "/dev/full is missing";
    }
    Document doc;
    doc.bind<TPaket>("Paket", "")->Set_OlusturmaTarihi("2024-01-02");
    EXPECT_EQ(ov::test::xmlErrorOf([&] { doc.saveToFile("/dev/full"); }),
              "XML dosyası yazılamadı: /dev/full");
}

TEST(XmlRows, DeclarationLinesBecomeRowsInOrder) {
    const auto rows = ov::xml::rowsOf<TReadInvoice>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[0].name, "ID");
    EXPECT_EQ(rows[0].kind, ov::xml::ChildKind::Text);
    EXPECT_EQ(rows[1].kind, ov::xml::ChildKind::Element);
    EXPECT_EQ(rows[1].make, &ov::xml::makeNode<TReadParty>);
    EXPECT_EQ(rows[2].kind, ov::xml::ChildKind::List);
    // Generic access makes a child with its registered class.
    Document doc;
    TReadInvoice* inv = doc.bind<TReadInvoice>("Invoice", kNs);
    EXPECT_NE(dynamic_cast<TReadParty*>(inv->childNode("Party")), nullptr);
    EXPECT_EQ(inv->childNode("Party"), inv->Get_Party());
}

TEST(XmlWriter, LoadedDocumentsWriteBackAsRead) {
    // Node kinds a loaded file may hold, with the escapes the writer applies.
    const QString text = QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE r><r a=\"x&lt;&amp;&quot;y\" "
        "b=\"t&#09;\"><!-- c --><?pi data?><t>a &lt; b &amp; c &gt; d \xC3\xA7</t>"
        "<![CDATA[x]]]]><![CDATA[>y]]><e/></r>");
    auto doc = Document::fromText(text);
    EXPECT_EQ(doc->xml(), text);
    EXPECT_EQ(doc->documentElement()->childNode("t")->text(), QString::fromUtf8("a < b & c > d ç"));
}

TEST(XmlWriter, ControlCharactersXmlCannotHoldAreDropped) {
    // Tab, line feed and carriage return stay (as references in attributes); every other
    // control character, NUL too, has no form in XML 1.0, not even as a reference, and is
    // left out so that the peer can parse what is sent.
    Document doc;
    Node* root = doc.bind<TReadParty>("Party", "");
    root->childNode("Name")->setText(QStringLiteral("a\tb\r\nc") + QChar(1) + QChar(0) + "d" +
                                     QChar(0x1F));
    root->setAttribute("k", QStringLiteral("1\t2\"3>") + QChar(0x0B) + QChar(0) + "4");
    const QString expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Party k=\"1&#09;2&quot;3>4\">"
        "<Name>a\tb\r\ncd</Name></Party>";
    EXPECT_EQ(doc.xml(), expected);
    // The tree keeps the values as given.
    EXPECT_EQ(root->childNode("Name")->text().size(), 10);
}

TEST(XmlWriter, IndentingLeavesTextAlone) {
    auto doc = Document::fromText("<a><b>x<c/>y</b><d><e/></d></a>");
    doc->setNodeAutoIndent(true);
    EXPECT_EQ(doc->xml(), "<a>\n  <b>x<c/>y</b>\n  <d>\n    <e />\n  </d>\n</a>\n");
}

TEST(XmlNodeText, AnElementWithTextThatGainsAChildNoLongerReadsAsText) {
    Document doc;
    Node* root = doc.bind<TReadParty>("Party", "");
    TReadParty* party = root->as<TReadParty>();
    party->Set_Name("N");
    Node* name = root->childNode("Name");
    EXPECT_TRUE(name->isTextElement());
    EXPECT_EQ(name->childNodeCount(), 1);
    name->childNode("Sub");
    EXPECT_EQ(name->childNodeCount(), 2);
    EXPECT_EQ(ov::test::xmlErrorOf([&] { party->Get_Name(); }),
              "Element \"Name\" does not contain a single text node");
    EXPECT_EQ(doc.xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Party><Name>N<Sub/></Name></Party>");
}

namespace {

// Leaf classes as the UBL model declares them: no children of their own, values read as text
// and attributes by name.
class TLeafAmount : public Node {
    OV_XML_NODE();
};

class TLeafLine : public Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LineExtensionAmount, TLeafAmount);
};

}  // namespace

TEST(XmlRead, LeafClassesGiveTextAndAttributes) {
    EXPECT_TRUE(ov::xml::rowsOf<TLeafAmount>().empty());
    auto doc = Document::fromText(
        "<Line xmlns=\"urn:l\"><LineExtensionAmount currencyID=\"EUR\">10.50"
        "</LineExtensionAmount></Line>");
    TLeafLine* line = doc->bind<TLeafLine>("Line", "urn:l");
    TLeafAmount* amount = line->Get_LineExtensionAmount();
    EXPECT_EQ(amount->text(), "10.50");
    EXPECT_EQ(amount->attributeText("currencyID"), "EUR");
    EXPECT_EQ(amount, line->Get_LineExtensionAmount());
}
