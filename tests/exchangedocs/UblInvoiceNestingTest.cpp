#include <gtest/gtest.h>

#include <cstring>

#include "exchangedocs/UblTestDocs.h"
#include "exchangedocs/ubl/UBLInvoice21.h"
#include "support/QtPrint.h"

// Types that hold each other: every list holds only its own node's children of its own name,
// and nesting is read as deep as the document goes.
TEST(UblNesting, ListsOfNestedTypesHoldOnlyTheirOwnChildren) {
    auto doc = ov::test::ublInvoiceOf(
        "<Delivery><ID>root</ID></Delivery><AllowanceCharge><Amount>r</Amount></AllowanceCharge>"
        "<InvoiceLine><ID>1</ID>"
        "<DespatchLineReference><LineID>d1</LineID></DespatchLineReference>"
        "<ReceiptLineReference><LineID>r1</LineID></ReceiptLineReference>"
        "<DespatchLineReference><LineID>d2</LineID></DespatchLineReference>"
        "<Delivery><ID>line</ID><Shipment>"
        "<FirstArrivalPortLocation><ID>first</ID></FirstArrivalPortLocation>"
        "<LastExitPortLocation><ID>last</ID></LastExitPortLocation>"
        "<GoodsItem><AllowanceCharge><Amount>no</Amount></AllowanceCharge>"
        "<FreightAllowanceCharge><Amount>f</Amount></FreightAllowanceCharge>"
        "<InvoiceLine><ID>g1</ID><SubInvoiceLine><ID>g1.1</ID></SubInvoiceLine></InvoiceLine>"
        "</GoodsItem>"
        "<TransportHandlingUnit><ActualPackage><ContainedPackage><GoodsItem><ID>p</ID>"
        "</GoodsItem></ContainedPackage></ActualPackage><ActualPackage/>"
        "</TransportHandlingUnit>"
        "<Delivery><Shipment><GoodsItem><RequiredCustomsID>deep</RequiredCustomsID></GoodsItem>"
        "</Shipment></Delivery>"
        "</Shipment></Delivery>"
        "<TaxTotal><TaxAmount>total</TaxAmount><TaxSubtotal><TaxAmount>sub</TaxAmount>"
        "</TaxSubtotal></TaxTotal>"
        "<Item><ItemInstance><AdditionalItemProperty><Name>i</Name></AdditionalItemProperty>"
        "<LotIdentification><AdditionalItemProperty><Name>l1</Name></AdditionalItemProperty>"
        "<AdditionalItemProperty><Name>l2</Name></AdditionalItemProperty></LotIdentification>"
        "</ItemInstance></Item>"
        "<SubInvoiceLine><ID>1.1</ID><SubInvoiceLine><ID>1.1.1</ID></SubInvoiceLine>"
        "</SubInvoiceLine></InvoiceLine>");
    TXMLInvoiceType* inv = GetInvoice(*doc);
    TXMLInvoiceLineType_cac* line = inv->Get_InvoiceLine()->Get_Item(0);
    TXMLShipmentType_cac* shipment = line->Get_Delivery()->Get_Item(0)->Get_Shipment();
    TXMLGoodsItemType_cac* goods = shipment->Get_GoodsItem()->Get_Item(0);
    TXMLTransportHandlingUnitType_cac* unit = shipment->Get_TransportHandlingUnit()->Get_Item(0);
    TXMLItemInstanceType_cac* instance = line->Get_Item()->Get_ItemInstance()->Get_Item(0);

    EXPECT_EQ(inv->Get_Delivery()->Count(), 1);
    EXPECT_EQ(inv->Get_Delivery()->Get_Item(0)->Get_ID()->text(), "root");
    EXPECT_EQ(line->Get_Delivery()->Count(), 1);
    EXPECT_EQ(line->Get_Delivery()->Get_Item(0)->Get_ID()->text(), "line");
    EXPECT_EQ(line->Get_AllowanceCharge()->Count(), 0);
    EXPECT_EQ(line->Get_DespatchLineReference()->Count(), 2);
    EXPECT_EQ(line->Get_DespatchLineReference()->Get_Item(1)->Get_LineID()->text(), "d2");
    EXPECT_EQ(line->Get_ReceiptLineReference()->Count(), 1);

    EXPECT_EQ(shipment->Get_FirstArrivalPortLocation()->Get_ID()->text(), "first");
    EXPECT_EQ(shipment->Get_LastExitPortLocation()->Get_ID()->text(), "last");
    EXPECT_EQ(goods->Get_FreightAllowanceCharge()->Count(), 1);
    EXPECT_EQ(goods->Get_FreightAllowanceCharge()->Get_Item(0)->Get_Amount()->text(), "f");
    EXPECT_EQ(dynamic_cast<TXMLAllowanceChargeType_cac*>(goods->childElements()[0]), nullptr);

    // A goods item's lines and their sub-lines are complete lines again.
    TXMLInvoiceLineType_cac* goodsLine = goods->Get_InvoiceLine()->Get_Item(0);
    EXPECT_EQ(goodsLine->Get_SubInvoiceLine()->Get_Item(0)->Get_ID()->text(), "g1.1");
    EXPECT_EQ(line->Get_SubInvoiceLine()
                  ->Get_Item(0)
                  ->Get_SubInvoiceLine()
                  ->Get_Item(0)
                  ->Get_ID()
                  ->text(),
              "1.1.1");

    // Packages in packages: one list class behind two element names.
    EXPECT_EQ(unit->Get_ActualPackage()->Count(), 2);
    TXMLPackageType_cac* contained =
        unit->Get_ActualPackage()->Get_Item(0)->Get_ContainedPackage()->Get_Item(0);
    EXPECT_EQ(unit->Get_ActualPackage()->Get_Item(0)->Get_ContainedPackage()->Count(), 1);
    EXPECT_EQ(contained->Get_GoodsItem()->Get_Item(0)->Get_ID()->text(), "p");
    EXPECT_EQ(shipment->Get_GoodsItem()->Count(), 1);  // the package's goods item is not here

    // A delivery in a shipment in a delivery, as deep as the document goes.
    EXPECT_EQ(shipment->Get_Delivery()
                  ->Get_Shipment()
                  ->Get_GoodsItem()
                  ->Get_Item(0)
                  ->Get_RequiredCustomsID()
                  ->text(),
              "deep");

    EXPECT_EQ(line->Get_TaxTotal()->Get_TaxAmount()->text(), "total");
    EXPECT_EQ(line->Get_TaxTotal()->Get_TaxSubtotal()->Get_Item(0)->Get_TaxAmount()->text(), "sub");
    EXPECT_EQ(instance->Get_AdditionalItemProperty()->Count(), 1);
    EXPECT_EQ(instance->Get_LotIdentification()->Get_AdditionalItemProperty()->Count(), 2);
}

TEST(UblNesting, TemperaturesKeepTheOrderOfEachTable) {
    // Minimum before maximum in a handling unit, the other way round in hazardous goods transit.
    auto rowIndex = [](std::span<const ov::xml::ChildRow> rows, const char* name) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (std::strcmp(rows[i].name, name) == 0) {
                return int(i);
            }
        }
        return -1;
    };
    const auto unit = ov::xml::rowsOf<TXMLTransportHandlingUnitType_cac>();
    const auto transit = ov::xml::rowsOf<TXMLHazardousGoodsTransitType_cac>();
    EXPECT_LT(rowIndex(unit, "MinimumTemperature"), rowIndex(unit, "MaximumTemperature"));
    EXPECT_GT(rowIndex(transit, "MinimumTemperature"), rowIndex(transit, "MaximumTemperature"));
    EXPECT_EQ(rowIndex(unit, "MinimumTemperature"), 14);
    EXPECT_EQ(rowIndex(transit, "MaximumTemperature"), 5);
}
