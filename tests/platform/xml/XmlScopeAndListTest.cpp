#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::xmlErrorOf;
using ov::xml::Document;
using ov::xml::Node;

namespace {

class TScopeLine : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(ID);
};

class TScopeHolder : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(Note);
    OV_XML_LIST(Line, TScopeLine);
    OV_XML_LIST(Other, TScopeLine);
};

std::string idsOf(ov::xml::List<TScopeLine>* lines) {
    std::string ids;
    for (int i = 0; i < lines->Count(); ++i) {
        ids += (i ? "," : "") + lines->Get_Item(i)->Get_ID().toStdString();
    }
    return ids;
}

}  // namespace

TEST(XmlInScope, AddsTheAncestorsDeclarationsAfterTheElementsOwn) {
    struct Case {
        const char* text;
        const char* path;  // child names from the root, separated by '/'
        const char* inScope;
    } cases[] = {
        // The root has no ancestor: the same text as xml().
        {"<a xmlns=\"urn:a\" k=\"1\"><b/></a>", "", "<a xmlns=\"urn:a\" k=\"1\"><b/></a>"},
        // Nearest ancestor first; a prefix declared twice counts at the nearest.
        {"<a xmlns:p=\"urn:p1\" xmlns:q=\"urn:q\"><b xmlns:p=\"urn:p2\"><p:c>t</p:c></b></a>",
         "b/c", "<p:c xmlns:p=\"urn:p2\" xmlns:q=\"urn:q\">t</p:c>"},
        // An own empty default namespace stays and is not overridden.
        {"<a xmlns=\"urn:a\"><b xmlns=\"\"><c/></b></a>", "b", "<b xmlns=\"\"><c/></b>"},
        // Values are written escaped again; comments and nested elements come along.
        {"<a xmlns:e=\"urn:x?a=1&amp;b=&quot;2&quot;\"><b><!--n--><c>1 &lt; 2</c></b></a>", "b",
         "<b xmlns:e=\"urn:x?a=1&amp;b=&quot;2&quot;\"><!--n--><c>1 &lt; 2</c></b>"},
        // Other attributes of the ancestors do not come along.
        {"<a id=\"1\" xmlnsx=\"no\"><b/></a>", "b", "<b/>"},
    };
    for (const Case& c : cases) {
        auto doc = Document::fromText(QString::fromUtf8(c.text));
        Node* node = doc->documentElement();
        for (const QString& name : QString::fromUtf8(c.path).split('/', Qt::SkipEmptyParts)) {
            node = node->findChild(name.toUtf8().constData());
            ASSERT_NE(node, nullptr) << c.text;
        }
        EXPECT_EQ(node->xmlInScope(), c.inScope) << c.text;
    }
}

TEST(XmlInScope, BuiltElementsWithTextParseOnTheirOwn) {
    Document doc;
    auto* holder = doc.bind<TScopeHolder>("Holder", "urn:holder");
    holder->Get_Line()->Add()->Set_ID("L-1");
    holder->Get_Line()->Add();  // empty, never read
    const QString first = holder->Get_Line()->Get_Item(0)->xmlInScope();
    EXPECT_EQ(first, "<Line xmlns=\"urn:holder\"><ID>L-1</ID></Line>");
    auto alone = Document::fromText(first);
    EXPECT_EQ(alone->documentElement()->namespaceURI(), "urn:holder");
    EXPECT_EQ(holder->Get_Line()->Get_Item(1)->xmlInScope(), "<Line xmlns=\"urn:holder\"/>");
    Node* id = holder->Get_Line()->Get_Item(0)->childNode("ID");
    EXPECT_EQ(id->xmlInScope(), "<ID xmlns=\"urn:holder\">L-1</ID>");
}

TEST(XmlList, PositionsFollowEveryChangeOfTheElements) {
    auto doc = Document::fromText(
        "<Holder><Line><ID>1</ID></Line><!--c--><Other><ID>x</ID></Other>"
        "<Line><ID>2</ID></Line><Line><ID>3</ID></Line></Holder>");
    auto* holder = doc->bind<TScopeHolder>("Holder", "");
    auto* lines = holder->Get_Line();
    EXPECT_EQ(idsOf(lines), "1,2,3");
    // Backwards and jumping after an in-order read.
    EXPECT_EQ(lines->Get_Item(2)->Get_ID(), "3");
    EXPECT_EQ(lines->Get_Item(0)->Get_ID(), "1");
    EXPECT_EQ(lines->Get_Item(1)->Get_ID(), "2");
    EXPECT_EQ(xmlErrorOf([&] { lines->Get_Item(3); }), "List index out of bounds (3)");

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* ids;
    } steps[] = {
        {"insert first", [&] { lines->Insert(0)->Set_ID("0"); }, "0,1,2,3"},
        {"delete second", [&] { lines->Delete(1); }, "0,2,3"},
        {"remove last", [&] { lines->Remove(lines->Get_Item(2)); }, "0,2"},
        {"add", [&] { lines->Add()->Set_ID("4"); }, "0,2,4"},
        // A change made through another list or the generic access counts as well.
        {"other list", [&] { holder->Get_Other()->Delete(0); }, "0,2,4"},
        {"insert between", [&] { lines->Insert(2)->Set_ID("1"); }, "0,1,2,4"},
        {"clear", [&] { lines->Clear(); }, ""},
        {"generic", [&] { holder->childNode("Line")->childNode("ID")->setText("5"); }, "5"},
        {"add after", [&] { lines->Add()->Set_ID("6"); }, "5,6"},
    };
    for (const Step& s : steps) {
        // Positions read before the change must not be taken for positions after it.
        if (lines->Count() > 0) {
            lines->Get_Item(0);
            lines->Get_Item(lines->Count() - 1);
        }
        s.change();
        EXPECT_EQ(idsOf(lines), s.ids) << s.what;
    }
    EXPECT_EQ(lines->Count(), 2);
}

TEST(XmlList, ItemsReadFromTwoListsOfOneHolderStayApart) {
    Document doc;
    auto* holder = doc.bind<TScopeHolder>("Holder", "");
    for (int i = 0; i < 4; ++i) {
        holder->Get_Line()->Add()->Set_ID(QString::number(i));
        holder->Get_Other()->Add()->Set_ID(QString::number(10 + i));
    }
    holder->Set_Note("n");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(holder->Get_Line()->Get_Item(i)->Get_ID(), QString::number(i));
        EXPECT_EQ(holder->Get_Other()->Get_Item(i)->Get_ID(), QString::number(10 + i));
    }
    EXPECT_EQ(holder->Get_Line()->Count(), 4);
    EXPECT_EQ(holder->Get_Other()->Count(), 4);
}

TEST(XmlRead, UnreadableFileIsRefusedWithItsPath) {
    // Opening succeeds, reading fails.
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    }
    EXPECT_EQ(xmlErrorOf([&] { Document::fromFile(path); }),
              "XML dosyası okunamadı: /proc/self/mem");
}

TEST(XmlRead, AttributesStayAsWrittenAlsoWhenANameComesTwice) {
    // The parser does not refuse a repeated attribute; the tree keeps both and reads the first.
    auto doc = Document::fromText("<a k=\"1\" m=\"x\" k=\"2\"/>");
    Node* a = doc->documentElement();
    EXPECT_EQ(a->xml(), "<a k=\"1\" m=\"x\" k=\"2\"/>");
    EXPECT_EQ(a->attributeText("k"), "1");
    a->setAttribute("k", "3");
    a->setAttribute("n", "4");
    EXPECT_EQ(a->xml(), "<a k=\"3\" m=\"x\" k=\"2\" n=\"4\"/>");
}

QByteArray nested(int depth) {
    QByteArray text = "<Holder><Line>";
    text.reserve(depth * 7 + 64);
    for (int i = 0; i < depth; ++i) {
        text += "<a>";
    }
    text += "x";
    for (int i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text + "</Line></Holder>";
}

TEST(XmlDeepDocument, LoadsWritesAndDeletesWithoutRecursion) {
    // A hostile file nests far deeper than any stack holds frames for.
    const QByteArray text = nested(1'000'000);
    auto doc = Document::fromUtf8(text);
    EXPECT_EQ(doc->toUtf8(), text);
    auto* holder = doc->bind<TScopeHolder>("Holder", "");
    holder->Get_Line()->Get_Item(0)->childNode("a");
    holder->Get_Line()->Delete(0);
    EXPECT_EQ(doc->xml(), "<Holder/>");
}

TEST(XmlDeepDocument, IndentsEveryLevel) {
    // Indented text grows with the square of the depth, so the depth stays moderate here.
    constexpr int kDepth = 3000;
    auto doc = Document::fromUtf8(nested(kDepth));
    doc->setNodeAutoIndent(true);
    const QByteArray indented = doc->toUtf8();
    const QByteArray inner = QByteArray(2 * (kDepth + 1), ' ') + "<a>x</a>\n";
    EXPECT_TRUE(indented.contains("\n" + inner + QByteArray(2 * kDepth, ' ') + "</a>\n"));
    EXPECT_TRUE(indented.startsWith("<Holder>\n  <Line>\n    <a>\n"));
    EXPECT_TRUE(indented.endsWith("    </a>\n  </Line>\n</Holder>\n"));
    EXPECT_EQ(indented.count('\n'), 2 * kDepth + 3);
}
