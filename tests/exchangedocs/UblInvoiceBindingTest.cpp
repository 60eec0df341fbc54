#include <gtest/gtest.h>

#include "exchangedocs/UblTestDocs.h"
#include "exchangedocs/ubl/UBLInvoice21.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"
#include "support/TestPaths.h"

using ov::test::xmlErrorOf;
using ov::xml::Document;

namespace {

std::string lastChildName(ov::xml::Node* node) {
    const ov::xml::tree::XNode* last = node->element()->last;
    return last ? last->name.data : "";
}

}  // namespace

TEST(UblBinding, RootBindsOnlyAsInvoiceInTheInvoiceNamespace) {
    struct Case {
        const char* text;
        bool binds;
    } cases[] = {
        {"<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">"
         "<ID>A1</ID></Invoice>",
         true},
        // Namespaces compare without ASCII case; prefixes do not matter.
        {"<Invoice xmlns=\"URN:OASIS:names:specification:UBL:schema:xsd:Invoice-2\">"
         "<ID>A1</ID></Invoice>",
         true},
        {"<inv:Invoice xmlns:inv=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">"
         "<inv:ID>A1</inv:ID></inv:Invoice>",
         true},
        {"<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2\"/>", false},
        {"<Invoice/>", false},
        {"<invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"/>", false},
        {"<StandardBusinessDocument "
         "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"/>",
         false},
    };
    for (const Case& c : cases) {
        auto doc = Document::fromText(QString::fromUtf8(c.text));
        const std::string error = xmlErrorOf([&] { GetInvoice(*doc); });
        if (c.binds) {
            EXPECT_EQ(error, "(no error)") << c.text;
            EXPECT_EQ(GetInvoice(*doc)->Get_ID()->text(), "A1") << c.text;
        } else {
            EXPECT_EQ(error, "Interface not supported") << c.text;
        }
    }
}

TEST(UblBinding, EmptyDocumentGainsTheRootAndASecondBindingReadsTheSame) {
    Document doc;
    TXMLInvoiceType* inv = GetInvoice(doc);
    EXPECT_EQ(doc.xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"/>");
    inv->Get_InvoiceLine()->Add()->Get_ID()->setText("1");
    TXMLInvoiceType* again = GetInvoice(doc);
    EXPECT_EQ(again->element(), inv->element());
    EXPECT_EQ(again->Get_InvoiceLine()->Count(), 1);
    EXPECT_EQ(again->Get_InvoiceLine()->Get_Item(0)->Get_ID()->text(), "1");
}

TEST(UblLookup, AbsentChildrenAreCreatedEmptyAtTheEnd) {
    auto doc = ov::test::ublInvoiceOf("<ID>A1</ID><InvoiceLine><ID>1</ID></InvoiceLine>");
    TXMLInvoiceType* inv = GetInvoice(*doc);

    // The path the import reads for the rate: both levels are added, empty, last.
    EXPECT_EQ(inv->Get_PricingExchangeRate()->Get_CalculationRate()->text(), "");
    EXPECT_EQ(lastChildName(inv), "PricingExchangeRate");
    EXPECT_EQ(inv->Get_PricingExchangeRate()->xml(),
              "<PricingExchangeRate><CalculationRate></CalculationRate></PricingExchangeRate>");

    // Extensions come first in a document but are added where the first read stands.
    EXPECT_EQ(inv->Get_UBLExtensions()->Count(), 0);
    EXPECT_EQ(lastChildName(inv), "UBLExtensions");
    EXPECT_EQ(xmlErrorOf([&] { inv->Get_UBLExtensions()->Get_Item(0); }),
              "List index out of bounds (0)");

    // A getter called twice returns the same node object; a lookup finds the first child.
    EXPECT_EQ(inv->Get_ID(), inv->Get_ID());
    EXPECT_EQ(inv->Get_InvoiceLine()->Get_Item(0), inv->Get_InvoiceLine()->Get_Item(0));

    // Without automatic creation an absent child fails and nothing is added.
    doc->setNodeAutoCreate(false);
    const int before = inv->childNodeCount();
    EXPECT_EQ(xmlErrorOf([&] { inv->Get_UUID(); }), "Node \"UUID\" not found");
    EXPECT_EQ(inv->childNodeCount(), before);
    EXPECT_EQ(inv->Get_ID()->text(), "A1");
}

TEST(UblLookup, ChildClassesFollowTheDeclaredTypes) {
    auto doc = ov::test::ublInvoiceOf(
        "<AccountingSupplierParty><Party><PartyName><Name>S</Name></PartyName></Party>"
        "</AccountingSupplierParty><TaxExchangeRate/><PricingExchangeRate/><Unknown/>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    // One class under several names; each getter finds only its own element.
    EXPECT_NE(inv->Get_TaxExchangeRate(), inv->Get_PricingExchangeRate());
    // Children reached through the generic node interface get the same classes.
    std::vector<ov::xml::Node*> children = inv->childElements();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_NE(dynamic_cast<TXMLSupplierPartyType_cac*>(children[0]), nullptr);
    EXPECT_NE(dynamic_cast<TXMLExchangeRateType_cac*>(children[2]), nullptr);
    EXPECT_EQ(dynamic_cast<TXMLExchangeRateType_cac*>(children[3]), nullptr);
    EXPECT_EQ(children[0]
                  ->as<TXMLSupplierPartyType_cac>()
                  ->Get_Party()
                  ->Get_PartyName()
                  ->Get_Name()
                  ->text(),
              "S");
    EXPECT_EQ(xmlErrorOf([&] { children[3]->as<TXMLPartyType_cac>(); }), "Interface not supported");
}

TEST(UblLookup, NamesKeepTheirLetterCaseNamespacesDoNot) {
    auto doc = Document::fromText(
        "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">"
        "<uuid>lower</uuid>"
        "<IssueDate xmlns=\"URN:OASIS:NAMES:SPECIFICATION:UBL:SCHEMA:XSD:INVOICE-2\">2024-01-02"
        "</IssueDate><ID xmlns=\"urn:other\">other</ID><Note>n</Note></Invoice>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    EXPECT_EQ(inv->Get_UUID()->text(), "");
    EXPECT_EQ(lastChildName(inv), "UUID");
    EXPECT_EQ(inv->Get_IssueDate()->text(), "2024-01-02");
    EXPECT_EQ(inv->Get_ID()->text(), "");  // an ID in another namespace is not the root's
    EXPECT_EQ(inv->Get_Note()->Count(), 1);
}

TEST(UblLookup, PrefixedElementsOfOtherNamespacesAreNotSeen) {
    // The form invoices are published in: the model reads them only after the import has
    // taken the prefixes off.
    auto doc = Document::fromFile(ov::test::dataFile("ubl/UBL-Invoice-2.1-Example-Trivial.xml"));
    TXMLInvoiceType* inv = GetInvoice(*doc);
    EXPECT_EQ(inv->Get_ID()->text(), "");
    EXPECT_EQ(inv->Get_InvoiceLine()->Count(), 0);
    EXPECT_EQ(xmlErrorOf([&] { inv->Get_InvoiceLine()->Get_Item(0); }),
              "List index out of bounds (0)");
    EXPECT_EQ(inv->Get_AccountingSupplierParty()->Get_Party()->Get_PartyName()->Get_Name()->text(),
              "");
}

TEST(UblText, LeafTextFollowsTheSingleTextNodeRule) {
    auto doc = ov::test::ublInvoiceOf(
        "<ID>  A 1 </ID>"
        "<UUID><![CDATA[<b> & c]]></UUID>"
        "<IssueDate/>"
        "<IssueTime>\n    </IssueTime>"
        "<Note>a<![CDATA[b]]></Note>"
        "<Note>a<!-- c --></Note>"
        "<Note><![CDATA[]]></Note>"
        "<AccountingCost>&lt;&amp;&#x130;</AccountingCost>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    EXPECT_EQ(inv->Get_ID()->text(), "  A 1 ");  // kept as written, nothing trimmed
    EXPECT_EQ(inv->Get_UUID()->text(), "<b> & c");
    // An empty element reads as empty text and gains an empty text node.
    EXPECT_EQ(inv->Get_IssueDate()->text(), "");
    EXPECT_EQ(inv->Get_IssueDate()->childNodeCount(), 1);
    // White space alone is not kept when a file is loaded, as between the elements of an
    // indented file; a leaf holding only white space reads as empty.
    EXPECT_EQ(inv->Get_IssueTime()->text(), "");
    EXPECT_EQ(xmlErrorOf([&] { inv->Get_Note()->Get_Item(0)->text(); }),
              "Element \"Note\" does not contain a single text node");
    EXPECT_EQ(xmlErrorOf([&] { inv->Get_Note()->Get_Item(1)->text(); }),
              "Element \"Note\" does not contain a single text node");
    EXPECT_EQ(inv->Get_Note()->Get_Item(2)->text(), "");
    EXPECT_EQ(inv->Get_AccountingCost()->text(), "<&İ");
    // A complex element is no text.
    EXPECT_EQ(xmlErrorOf([&] { inv->text(); }),
              "Element \"Invoice\" does not contain a single text node");
}

TEST(UblText, AttributesAreReadByNameAndAbsentOnesAreNull) {
    auto doc = ov::test::ublInvoiceOf(
        "<InvoiceLine><InvoicedQuantity unitCode=\"KGM\">2.5</InvoicedQuantity>"
        "<LineExtensionAmount currencyID=\"EUR\">10.00</LineExtensionAmount>"
        "<Price><PriceAmount>4.00</PriceAmount></Price></InvoiceLine>"
        "<BuyerCustomerParty><Party><PartyIdentification><ID schemeID=\"\">1</ID>"
        "</PartyIdentification></Party></BuyerCustomerParty>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    TXMLInvoiceLineType_cac* line = inv->Get_InvoiceLine()->Get_Item(0);
    EXPECT_EQ(line->Get_InvoicedQuantity()->attribute("unitCode"), QVariant(QStringLiteral("KGM")));
    EXPECT_EQ(line->Get_LineExtensionAmount()->attribute("currencyID"),
              QVariant(QStringLiteral("EUR")));
    EXPECT_EQ(line->Get_LineExtensionAmount()->text(), "10.00");
    // An absent attribute is null and reads as empty text.
    QVariant absent = line->Get_Price()->Get_PriceAmount()->attribute("currencyID");
    EXPECT_TRUE(absent.isNull());
    EXPECT_EQ(absent.toString(), "");
    EXPECT_TRUE(line->Get_InvoicedQuantity()->attribute("UnitCode").isNull());  // case counts
    QVariant empty = inv->Get_BuyerCustomerParty()
                         ->Get_Party()
                         ->Get_PartyIdentification()
                         ->Get_Item(0)
                         ->Get_ID()
                         ->attribute("schemeID");
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.toString(), "");
    doc->setAttrNull(false);
    EXPECT_EQ(line->Get_Price()->Get_PriceAmount()->attribute("currencyID"), QVariant(QString()));
}
