#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::xmlErrorOf;
using ov::xml::Document;
using ov::xml::Node;

namespace {

class TNumberRoot : public Node {
    OV_XML_NODE();
    OV_XML_TEXT(Name);
    OV_XML_NUMBER(Amount);
};

TNumberRoot* bindNumbers(Document& doc) {
    return doc.bind<TNumberRoot>("Root", QString());
}

QString amountXml(double value) {
    Document doc;
    bindNumbers(doc)->Set_Amount(value);
    return doc.documentElement()->findChild("Amount")->text();
}

}  // namespace

TEST(XmlNumber, WritesPlainDecimalTextThatReadsBackExactly) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-12.5, "-12.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1234567.891, "1234567.891"},
        {1e21, "1000000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789012.3456, "123456789012.3456"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(amountXml(c.value), c.text) << c.text;
    }

    for (double v : {0.1 + 0.2, 1.0 / 3, -2.0 / 3, 1e300, tiny, 5e-324 * 7, 19.999999999999996}) {
        Document doc;
        TNumberRoot* root = bindNumbers(doc);
        root->Set_Amount(v);
        const QString text = QString::fromStdString(ov::xml::numberText(v));
        EXPECT_FALSE(text.contains('e') || text.contains('E') || text.contains(','))
            << text.toStdString();
        EXPECT_EQ(root->Get_Amount(), v) << text.toStdString();
    }
    Document doc;
    TNumberRoot* root = bindNumbers(doc);
    root->Set_Amount(std::nan(""));
    EXPECT_TRUE(std::isnan(root->Get_Amount()));
}

TEST(XmlNumber, TextDoesNotFollowTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString text = amountXml(1234.5);
    QLocale::setDefault(before);
    EXPECT_EQ(text, "1234.5");
}

TEST(XmlNumber, ReadsDecimalTextAndFailsLikeTheIntegerGetter) {
    const QString nullError = "Could not convert variant of type (Null) into type (Double)";
    const QString stringError = "Could not convert variant of type (String) into type (Double)";
    struct Case {
        const char* xml;
        double value;
        QString error;
    } cases[] = {
        {"<Root><Amount>12.25</Amount></Root>", 12.25, {}},
        {"<Root><Amount>+3</Amount></Root>", 3, {}},
        {"<Root><Amount>-0.5</Amount></Root>", -0.5, {}},
        {"<Root><Amount>1.5E3</Amount></Root>", 1500, {}},
        {"<Root><Amount>-INF</Amount></Root>", -std::numeric_limits<double>::infinity(), {}},
        {"<Root><Name>x</Name></Root>", 0, nullError},
        {"<Root><Amount></Amount></Root>", 0, nullError},
        {"<Root><Amount>12,25</Amount></Root>", 0, stringError},
        {"<Root><Amount> 1</Amount></Root>", 0, stringError},
        {"<Root><Amount>1 </Amount></Root>", 0, stringError},
        {"<Root><Amount>+-1</Amount></Root>", 0, stringError},
        {"<Root><Amount>+</Amount></Root>", 0, stringError},
        {"<Root><Amount>abc</Amount></Root>", 0, stringError},
        {"<Root><Amount>1e999</Amount></Root>", 0, stringError},
    };
    for (const Case& c : cases) {
        auto doc = Document::fromText(QString::fromUtf8(c.xml));
        TNumberRoot* root = bindNumbers(*doc);
        if (c.error.isEmpty()) {
            EXPECT_EQ(root->Get_Amount(), c.value) << c.xml;
        } else {
            EXPECT_EQ(QString::fromStdString(xmlErrorOf([&] { root->Get_Amount(); })), c.error)
                << c.xml;
        }
    }
}

TEST(XmlNumber, RowKindAndOrderOfFirstTouch) {
    const auto rows = ov::xml::rowsOf<TNumberRoot>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].kind, ov::xml::ChildKind::Number);

    Document doc;
    TNumberRoot* root = bindNumbers(doc);
    root->Set_Amount(2.5);
    root->Set_Name("N");
    root->Set_Amount(3);
    EXPECT_EQ(doc.documentElement()->xml(), "<Root><Amount>3</Amount><Name>N</Name></Root>");
}
