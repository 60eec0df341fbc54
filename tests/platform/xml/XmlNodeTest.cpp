#include <gtest/gtest.h>

#include <functional>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::xml::Document;
using ov::xml::Node;

namespace {

const QString kNs = QStringLiteral("http://test.example/2019/XMLSchema");
const QString kDecl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// A small document type of the same family as the partner documents.
class TTestLine : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(Code);
    OV_XML_INTEGER(Qty);
};

class TTestHead : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(Name);
    OV_XML_TEXT_BY_VALUE(Flag);
};

class TTestRoot : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(ActionCode);
    OV_XML_TEXT(Source);
    OV_XML_INTEGER(Count);
    OV_XML_ELEMENT(Head, TTestHead);
    OV_XML_LIST(Line, TTestLine);
};

TTestRoot* bindTest(Document& doc) {
    return doc.bind<TTestRoot>("Root", kNs);
}

QString wrap(const QString& inner) {
    if (inner.isEmpty()) {
        return kDecl + "<Root xmlns=\"" + kNs + "\"/>";
    }
    return kDecl + "<Root xmlns=\"" + kNs + "\">" + inner + "</Root>";
}

}  // namespace

TEST(XmlNode, OperationScriptsGiveExactXml) {
    struct Case {
        const char* name;
        std::function<void(TTestRoot*)> script;
        QString want;
    } cases[] = {
        {"new root", [](TTestRoot*) {}, wrap("")},
        {"order of first touch",
         [](TTestRoot* r) {
             r->Set_Source("S");
             r->Set_ActionCode("A");
         },
         wrap("<Source>S</Source><ActionCode>A</ActionCode>")},
        {"second set keeps place",
         [](TTestRoot* r) {
             r->Set_ActionCode("A");
             r->Set_Source("S");
             r->Set_ActionCode("B");
         },
         wrap("<ActionCode>B</ActionCode><Source>S</Source>")},
        {"text getter adds empty child", [](TTestRoot* r) { EXPECT_EQ(r->Get_Source(), ""); },
         wrap("<Source></Source>")},
        {"empty text set", [](TTestRoot* r) { r->Set_Source(""); }, wrap("<Source></Source>")},
        {"integer decimal text",
         [](TTestRoot* r) {
             r->Set_Count(-5);
             EXPECT_EQ(r->Get_Count(), -5);
         },
         wrap("<Count>-5</Count>")},
        {"complex child once",
         [](TTestRoot* r) {
             EXPECT_EQ(r->Get_Head(), r->Get_Head());
             r->Get_Head()->Set_Name("N");
         },
         wrap("<Head><Name>N</Name></Head>")},
        {"untouched complex child is empty element", [](TTestRoot* r) { r->Get_Head(); },
         wrap("<Head/>")},
        {"list getter adds nothing", [](TTestRoot* r) { EXPECT_EQ(r->Get_Line()->Count(), 0); },
         wrap("")},
        {"items are siblings",
         [](TTestRoot* r) {
             r->Get_Line()->Add()->Set_Code("1");
             r->Get_Line()->Add()->Set_Code("2");
             r->Get_Line()->Add()->Set_Qty(3);
             EXPECT_EQ(r->Get_Line()->Count(), 3);
             EXPECT_EQ(r->Get_Line()->Get_Item(1)->Get_Code(), "2");
         },
         wrap("<Line><Code>1</Code></Line><Line><Code>2</Code></Line><Line><Qty>3</Qty></Line>")},
        {"insert 0 goes before every child",
         [](TTestRoot* r) {
             r->Set_ActionCode("A");
             r->Set_Source("S");
             r->Get_Line()->Insert(0)->Set_Code("X");
             EXPECT_EQ(r->Get_Line()->Get_Item(0)->Get_Code(), "X");
         },
         wrap("<Line><Code>X</Code></Line><ActionCode>A</ActionCode><Source>S</Source>")},
        {"insert counts all child nodes",
         [](TTestRoot* r) {
             r->Get_Line()->Add()->Set_Code("1");
             r->Set_ActionCode("A");
             r->Get_Line()->Add()->Set_Code("3");
             r->Get_Line()->Insert(2)->Set_Code("2");  // before the second Line
             r->Get_Line()->Insert(-1)->Set_Code("4");
             r->Get_Line()->Insert(5)->Set_Code("5");  // equal to the child count: appends
             QStringList codes;
             for (int i = 0; i < r->Get_Line()->Count(); ++i) {
                 codes << r->Get_Line()->Get_Item(i)->Get_Code();
             }
             EXPECT_EQ(codes.join(','), "1,2,3,4,5");
         },
         wrap("<Line><Code>1</Code></Line><ActionCode>A</ActionCode><Line><Code>2</Code></Line>"
              "<Line><Code>3</Code></Line><Line><Code>4</Code></Line><Line><Code>5</Code></Line>")},
        {"markup escaped by the writer only",
         [](TTestRoot* r) {
             r->Set_Source("a<b>&\"c'");
             EXPECT_EQ(r->Get_Source(), "a<b>&\"c'");
         },
         wrap("<Source>a&lt;b&gt;&amp;\"c'</Source>")},
        {"utf8 text", [](TTestRoot* r) { r->Set_Source(QStringLiteral("İş Emri ğüşçö")); },
         wrap(QStringLiteral("<Source>İş Emri ğüşçö</Source>"))},
        {"removals",
         [](TTestRoot* r) {
             auto* lines = r->Get_Line();
             lines->Add()->Set_Code("1");
             r->Set_ActionCode("A");
             TTestLine* second = lines->Add();
             second->Set_Code("2");
             lines->Add()->Set_Code("3");
             EXPECT_EQ(lines->Remove(second), 1);
             lines->Delete(0);
             EXPECT_EQ(lines->Count(), 1);
             lines->Add();
             lines->Clear();
             EXPECT_EQ(lines->Count(), 0);
         },
         wrap("<ActionCode>A</ActionCode>")},
    };
    for (const Case& c : cases) {
        Document doc;
        c.script(bindTest(doc));
        EXPECT_EQ(doc.xml(), c.want) << c.name;
    }
}

TEST(XmlNode, ErrorsCarryThePlatformTexts) {
    struct Case {
        const char* name;
        std::function<void(Document&, TTestRoot*)> script;
        std::string want;
    } cases[] = {
        {"integer of missing child", [](Document&, TTestRoot* r) { r->Get_Count(); },
         "Could not convert variant of type (Null) into type (Integer)"},
        {"integer of an item child never set",
         [](Document&, TTestRoot* r) { r->Get_Line()->Add()->Get_Qty(); },
         "Could not convert variant of type (Null) into type (Integer)"},
        {"integer not a number",
         [](Document&, TTestRoot* r) {
             r->Set_Source("12a");
             r->childNode("Count")->setText("12a");
             r->Get_Count();
         },
         "Could not convert variant of type (String) into type (Integer)"},
        {"integer out of range",
         [](Document&, TTestRoot* r) {
             r->childNode("Count")->setText("2147483648");
             r->Get_Count();
         },
         "Could not convert variant of type (String) into type (Integer)"},
        {"value text of empty child", [](Document&, TTestRoot* r) { r->Get_Head()->Get_Flag(); },
         "Could not convert variant of type (Null) into type (String)"},
        {"text of complex child",
         [](Document&, TTestRoot* r) {
             r->Get_Head()->Set_Name("N");
             r->Get_Head()->text();
         },
         "Element \"Head\" does not contain a single text node"},
        {"item beyond count",
         [](Document&, TTestRoot* r) {
             r->Get_Line()->Add();
             r->Get_Line()->Get_Item(1);
         },
         "List index out of bounds (1)"},
        {"negative item", [](Document&, TTestRoot* r) { r->Get_Line()->Get_Item(-1); },
         "List index out of bounds (-1)"},
        {"insert beyond child count",
         [](Document&, TTestRoot* r) {
             r->Set_Source("S");
             r->Get_Line()->Insert(2);
         },
         "List index out of bounds (2)"},
        {"insert below -1", [](Document&, TTestRoot* r) { r->Get_Line()->Insert(-2); },
         "List index out of bounds (-2)"},
        {"no auto create",
         [](Document& d, TTestRoot* r) {
             d.setNodeAutoCreate(false);
             r->Get_Source();
         },
         "Node \"Source\" not found"},
        {"cast to another class", [](Document&, TTestRoot* r) { r->Get_Head()->as<TTestLine>(); },
         "Interface not supported"},
    };
    for (const Case& c : cases) {
        Document doc;
        TTestRoot* root = bindTest(doc);
        EXPECT_EQ(ov::test::xmlErrorOf([&] { c.script(doc, root); }), c.want) << c.name;
    }
}
