#include <gtest/gtest.h>

#include "platform/xml/Xml.h"
#include "support/QtPrint.h"

using ov::xml::Document;
using ov::xml::Node;

namespace {

class TPrefixLine : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(ID);
    OV_XML_TEXT(Name);
};

class TPrefixRoot : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(ID);
    OV_XML_LIST(Line, TPrefixLine);
};

}  // namespace

// Children in other namespaces than their parent's are found once the names lose their
// prefixes; texts and attributes stay as written.
TEST(XmlRemoveElementPrefixes, NamesOnly) {
    struct Case {
        const char* text;
        const char* ids;    // the lines' IDs
        const char* names;  // the lines' names
        const char* xml;    // written back
    } cases[] = {
        {"<R xmlns=\"urn:r\" xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"><b:ID>r</b:ID>"
         "<a:Line><b:ID>1</b:ID><b:Name k=\"a:b\">a:x b:y</b:Name></a:Line>"
         "<a:Line><b:ID>2</b:ID></a:Line></R>",
         "1,2", "a:x b:y,",
         "<R xmlns=\"urn:r\" xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"><ID>r</ID>"
         "<Line><ID>1</ID><Name k=\"a:b\">a:x b:y</Name></Line><Line><ID>2</ID><Name></Name></Line>"
         "</R>"},
        // A prefixed root gets its namespace as the default.
        {"<p:R xmlns:p=\"urn:r\" xmlns:a=\"urn:a\"><a:Line><a:ID>7</a:ID></a:Line></p:R>", "7", "",
         "<R xmlns:p=\"urn:r\" xmlns:a=\"urn:a\" "
         "xmlns=\"urn:r\"><Line><ID>7</ID><Name></Name></Line>"
         "</R>"},
        // Nothing prefixed: unchanged.
        {"<R xmlns=\"urn:r\"><Line><ID>3</ID></Line></R>", "3", "",
         "<R xmlns=\"urn:r\"><Line><ID>3</ID><Name></Name></Line></R>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto doc = Document::fromText(QString::fromUtf8(c.text));
        doc->removeElementPrefixes();
        auto* root = doc->bind<TPrefixRoot>("R", QStringLiteral("urn:r"));
        QStringList ids;
        QStringList names;
        for (int i = 0; i < root->Get_Line()->Count(); ++i) {
            ids << root->Get_Line()->Get_Item(i)->Get_ID();
            names << root->Get_Line()->Get_Item(i)->Get_Name();
        }
        EXPECT_EQ(ids.join(','), QString::fromUtf8(c.ids));
        EXPECT_EQ(names.join(','), QString::fromUtf8(c.names));
        EXPECT_EQ(doc->toUtf8(), QByteArray(c.xml));
    }
}

// Without the step a prefixed child in another namespace is not found (the lists read empty).
TEST(XmlRemoveElementPrefixes, WithoutItForeignChildrenAreNotFound) {
    auto doc = Document::fromText(
        QStringLiteral("<R xmlns=\"urn:r\" xmlns:a=\"urn:a\"><a:Line><a:ID>1</a:ID></a:Line></R>"));
    EXPECT_EQ(doc->bind<TPrefixRoot>("R", QStringLiteral("urn:r"))->Get_Line()->Count(), 0);
}
