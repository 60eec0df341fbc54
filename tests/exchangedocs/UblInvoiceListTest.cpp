#include <gtest/gtest.h>

#include <type_traits>

#include "exchangedocs/UblTestDocs.h"
#include "exchangedocs/ubl/UBLInvoice21.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::xmlErrorOf;
using ov::xml::Document;

namespace {

// The IDs of a list's items, joined by ",".
template <class L>
QString idsOf(L* list) {
    QStringList ids;
    for (int i = 0; i < list->Count(); ++i) {
        ids << list->Get_Item(i)->Get_ID()->text();
    }
    return ids.join(',');
}

}  // namespace

TEST(UblLists, ListsSharingAClassCountOnlyTheirOwnElementName) {
    auto doc = ov::test::ublInvoiceOf(
        "<DespatchDocumentReference><ID>d1</ID></DespatchDocumentReference>"
        "<AdditionalDocumentReference><ID>a1</ID></AdditionalDocumentReference>"
        "<DespatchDocumentReference><ID>d2</ID></DespatchDocumentReference>"
        "<ContractDocumentReference><ID>c1</ID></ContractDocumentReference>"
        "<AdditionalDocumentReference><ID>a2</ID></AdditionalDocumentReference>"
        "<AdditionalDocumentReference><ID>a3</ID></AdditionalDocumentReference>"
        "<TaxTotal><TaxAmount>1</TaxAmount></TaxTotal>"
        "<WithholdingTaxTotal><TaxAmount>2</TaxAmount></WithholdingTaxTotal>"
        "<WithholdingTaxTotal><TaxAmount>3</TaxAmount></WithholdingTaxTotal>"
        "<BillingReference><AdditionalDocumentReference><ID>b1</ID>"
        "</AdditionalDocumentReference></BillingReference>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    static_assert(std::is_same_v<decltype(inv->Get_DespatchDocumentReference()),
                                 TXMLDocumentReferenceType_cacList*>);
    static_assert(std::is_same_v<decltype(inv->Get_AdditionalDocumentReference()),
                                 TXMLDocumentReferenceType_cacList*>);
    static_assert(
        std::is_same_v<decltype(inv->Get_TaxTotal()), decltype(inv->Get_WithholdingTaxTotal())>);

    EXPECT_EQ(idsOf(inv->Get_DespatchDocumentReference()), "d1,d2");
    EXPECT_EQ(idsOf(inv->Get_ReceiptDocumentReference()), "");
    EXPECT_EQ(idsOf(inv->Get_OriginatorDocumentReference()), "");
    EXPECT_EQ(idsOf(inv->Get_ContractDocumentReference()), "c1");
    EXPECT_EQ(idsOf(inv->Get_AdditionalDocumentReference()), "a1,a2,a3");
    EXPECT_NE(inv->Get_DespatchDocumentReference(), inv->Get_AdditionalDocumentReference());
    EXPECT_EQ(inv->Get_DespatchDocumentReference(), inv->Get_DespatchDocumentReference());

    EXPECT_EQ(inv->Get_TaxTotal()->Count(), 1);
    EXPECT_EQ(inv->Get_WithholdingTaxTotal()->Count(), 2);
    EXPECT_EQ(inv->Get_WithholdingTaxTotal()->Get_Item(1)->Get_TaxAmount()->text(), "3");
    EXPECT_EQ(xmlErrorOf([&] { inv->Get_TaxTotal()->Get_Item(1); }),
              "List index out of bounds (1)");

    // Under a billing reference the same element is one single child.
    EXPECT_EQ(inv->Get_BillingReference()
                  ->Get_Item(0)
                  ->Get_AdditionalDocumentReference()
                  ->Get_ID()
                  ->text(),
              "b1");
}

TEST(UblLists, RootAndLineNotesAreSeparateLists) {
    auto doc = ov::test::ublInvoiceOf(
        "<Note>r1</Note><Note>r2</Note>"
        "<InvoiceLine><ID>1</ID><Note>l1</Note></InvoiceLine>"
        "<InvoiceLine><ID>2</ID></InvoiceLine><Note>r3</Note>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    static_assert(std::is_same_v<decltype(inv->Get_Note()), TXMLNoteType_cbcList*>);
    static_assert(std::is_same_v<decltype(inv->Get_InvoiceLine()->Get_Item(0)->Get_Note()),
                                 TXMLNoteType_cbcList*>);
    EXPECT_EQ(inv->Get_Note()->Count(), 3);
    EXPECT_EQ(inv->Get_Note()->Get_Item(2)->text(), "r3");
    TXMLNoteType_cbcList* first = inv->Get_InvoiceLine()->Get_Item(0)->Get_Note();
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(first->Get_Item(0)->text(), "l1");
    EXPECT_EQ(inv->Get_InvoiceLine()->Get_Item(1)->Get_Note()->Count(), 0);
    EXPECT_NE(static_cast<void*>(first), static_cast<void*>(inv->Get_Note()));
}

TEST(UblLists, BoundsAddAndInsertFollowTheHolder) {
    auto doc = ov::test::ublInvoiceOf(
        "<ID>A1</ID><AdditionalDocumentReference><ID>a</ID>"
        "<DocumentDescription>1</DocumentDescription><DocumentDescription>2</DocumentDescription>"
        "<DocumentDescription>3</DocumentDescription></AdditionalDocumentReference>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    TXMLDocumentDescriptionType_cbcList* descriptions =
        inv->Get_AdditionalDocumentReference()->Get_Item(0)->Get_DocumentDescription();
    EXPECT_EQ(descriptions->Count(), 3);
    EXPECT_EQ(descriptions->Get_Item(2)->text(), "3");
    for (int bad : {3, -1, 1000}) {
        EXPECT_EQ(xmlErrorOf([&] { descriptions->Get_Item(bad); }),
                  QStringLiteral("List index out of bounds (%1)").arg(bad).toStdString());
    }

    // Items added between two reads are seen at once; Insert(0) comes before every child.
    TXMLInvoiceLineType_cacList* lines = inv->Get_InvoiceLine();
    EXPECT_EQ(lines->Count(), 0);
    lines->Add()->Get_ID()->setText("2");
    EXPECT_EQ(lines->Count(), 1);
    TXMLInvoiceLineType_cac* first = lines->Insert(0);
    first->Get_ID()->setText("1");
    EXPECT_EQ(inv->element()->first, first->element());
    EXPECT_EQ(idsOf(lines), "1,2");
    // Insert counts every child node of the holder: -1 and the node count append.
    lines->Insert(inv->childNodeCount())->Get_ID()->setText("3");
    lines->Insert(-1)->Get_ID()->setText("4");
    EXPECT_EQ(idsOf(lines), "1,2,3,4");
    for (int bad : {-2, 100}) {
        EXPECT_EQ(xmlErrorOf([&] { lines->Insert(bad); }),
                  QStringLiteral("List index out of bounds (%1)").arg(bad).toStdString());
    }
    // The wrapper list works the same over UBLExtension children.
    TXMLUBLExtensionsType_ext* extensions = inv->Get_UBLExtensions();
    extensions->Add()->Get_ExtensionContent()->setText("x");
    EXPECT_EQ(extensions->Count(), 1);
    EXPECT_EQ(extensions->Get_Item(0)->Get_ExtensionContent()->text(), "x");
    EXPECT_EQ(extensions->xml(),
              "<UBLExtensions><UBLExtension><ExtensionContent>x</ExtensionContent></UBLExtension>"
              "</UBLExtensions>");
}

// Eight element names are single under one parent and repeated under another.
TEST(UblLists, ElementsSingleInOneParentAndRepeatedInAnother) {
    auto doc = ov::test::ublInvoiceOf(
        "<Note>r1</Note><Note>r2</Note>"
        "<AccountingSupplierParty><Party><Contact><Note>c1</Note><Note>c2</Note></Contact>"
        "</Party></AccountingSupplierParty>"
        "<BillingReference><AdditionalDocumentReference><ID>b1</ID></AdditionalDocumentReference>"
        "<AdditionalDocumentReference><ID>b2</ID></AdditionalDocumentReference>"
        "</BillingReference>"
        "<AdditionalDocumentReference><ID>a1</ID></AdditionalDocumentReference>"
        "<AdditionalDocumentReference><ID>a2</ID></AdditionalDocumentReference>"
        "<Delivery><ID>d1</ID><Shipment><Delivery><ID>s1</ID></Delivery>"
        "<GoodsItem><Description>g1</Description><Description>g2</Description>"
        "<Item><Name>i1</Name></Item><Item><Name>i2</Name></Item></GoodsItem>"
        "<ShipmentStage><Instructions>x1</Instructions><Instructions>x2</Instructions>"
        "<TransportMeans><JourneyID>t1</JourneyID></TransportMeans>"
        "<TransportMeans><JourneyID>t2</JourneyID></TransportMeans></ShipmentStage>"
        "<TransportHandlingUnit><TransportMeans><JourneyID>h1</JourneyID></TransportMeans>"
        "<TransportMeans><JourneyID>h2</JourneyID></TransportMeans></TransportHandlingUnit>"
        "</Shipment>"
        "<Despatch><Instructions>y1</Instructions><Instructions>y2</Instructions></Despatch>"
        "</Delivery>"
        "<Delivery><ID>d2</ID></Delivery>"
        "<TaxTotal><TaxAmount>t</TaxAmount></TaxTotal><TaxTotal><TaxAmount>u</TaxAmount></TaxTotal>"
        "<InvoiceLine><ID>1</ID><TaxTotal><TaxAmount>l1</TaxAmount></TaxTotal>"
        "<TaxTotal><TaxAmount>l2</TaxAmount></TaxTotal>"
        "<Item><Name>n1</Name><Description>p1</Description><Description>p2</Description></Item></"
        "InvoiceLine>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    TXMLDeliveryType_cac* delivery = inv->Get_Delivery()->Get_Item(0);
    TXMLShipmentType_cac* shipment = delivery->Get_Shipment();
    TXMLGoodsItemType_cac* goods = shipment->Get_GoodsItem()->Get_Item(0);
    TXMLShipmentStageType_cac* stage = shipment->Get_ShipmentStage()->Get_Item(0);
    TXMLInvoiceLineType_cac* line = inv->Get_InvoiceLine()->Get_Item(0);
    struct Case {
        const char* element;
        int repeatedCount;
        QString firstRepeated;
        QString single;
    } cases[] = {
        {"Note", inv->Get_Note()->Count(), inv->Get_Note()->Get_Item(0)->text(),
         inv->Get_AccountingSupplierParty()->Get_Party()->Get_Contact()->Get_Note()->text()},
        {"AdditionalDocumentReference", inv->Get_AdditionalDocumentReference()->Count(),
         inv->Get_AdditionalDocumentReference()->Get_Item(0)->Get_ID()->text(),
         inv->Get_BillingReference()
             ->Get_Item(0)
             ->Get_AdditionalDocumentReference()
             ->Get_ID()
             ->text()},
        {"Delivery", inv->Get_Delivery()->Count(), delivery->Get_ID()->text(),
         shipment->Get_Delivery()->Get_ID()->text()},
        {"TaxTotal", inv->Get_TaxTotal()->Count(),
         inv->Get_TaxTotal()->Get_Item(0)->Get_TaxAmount()->text(),
         line->Get_TaxTotal()->Get_TaxAmount()->text()},
        {"Description", goods->Get_Description()->Count(),
         goods->Get_Description()->Get_Item(0)->text(),
         line->Get_Item()->Get_Description()->text()},
        {"Instructions", stage->Get_Instructions()->Count(),
         stage->Get_Instructions()->Get_Item(0)->text(),
         delivery->Get_Despatch()->Get_Instructions()->text()},
        {"Item", goods->Get_Item()->Count(), goods->Get_Item()->Get_Item(0)->Get_Name()->text(),
         line->Get_Item()->Get_Name()->text()},
        {"TransportMeans",
         shipment->Get_TransportHandlingUnit()->Get_Item(0)->Get_TransportMeans()->Count(),
         shipment->Get_TransportHandlingUnit()
             ->Get_Item(0)
             ->Get_TransportMeans()
             ->Get_Item(0)
             ->Get_JourneyID()
             ->text(),
         stage->Get_TransportMeans()->Get_JourneyID()->text()},
    };
    const char* expected[][3] = {
        {"2", "r1", "c1"}, {"2", "a1", "b1"}, {"2", "d1", "s1"}, {"2", "t", "l1"},
        {"2", "g1", "p1"}, {"2", "x1", "y1"}, {"2", "i1", "n1"}, {"2", "h1", "t1"},
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(QString::number(cases[i].repeatedCount), expected[i][0]) << cases[i].element;
        EXPECT_EQ(cases[i].firstRepeated, expected[i][1]) << cases[i].element;
        EXPECT_EQ(cases[i].single, expected[i][2]) << cases[i].element;
    }
}

TEST(UblLists, ItemPositionsFollowEveryChange) {
    auto doc = ov::test::ublInvoiceOf("<Note>a</Note><ID>1</ID><Note>b</Note><Note>c</Note>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    TXMLNoteType_cbcList* notes = inv->Get_Note();
    auto texts = [&] {
        QStringList t;
        for (int i = 0; i < notes->Count(); ++i) {
            t << notes->Get_Item(i)->text();
        }
        return t.join(',');
    };
    // Reads in any order, forwards and back.
    EXPECT_EQ(notes->Get_Item(2)->text(), "c");
    EXPECT_EQ(notes->Get_Item(0)->text(), "a");
    EXPECT_EQ(notes->Get_Item(1)->text(), "b");
    notes->Delete(0);
    EXPECT_EQ(texts(), "b,c");
    notes->Insert(0)->setText("z");
    EXPECT_EQ(texts(), "z,b,c");
    notes->Remove(notes->Get_Item(1));
    EXPECT_EQ(texts(), "z,c");
    // An element that a lookup of the item name adds is an item at once, here the last.
    notes->Get_Item(1);
    inv->childNode("Note");
    EXPECT_EQ(texts(), "z,c");  // found, nothing added
    doc->documentElement()->findChild("ID");
    TXMLInvoiceLineType_cacList* lines = inv->Get_InvoiceLine();
    EXPECT_EQ(lines->Count(), 0);
    inv->childNode("InvoiceLine");
    EXPECT_EQ(lines->Count(), 1);
    notes->Clear();
    EXPECT_EQ(notes->Count(), 0);
    EXPECT_EQ(xmlErrorOf([&] { notes->Get_Item(0); }), "List index out of bounds (0)");
    EXPECT_EQ(inv->Get_ID()->text(), "1");
}
