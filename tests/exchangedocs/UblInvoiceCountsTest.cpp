#include <gtest/gtest.h>

#include <set>

#include "exchangedocs/ubl/UBLInvoice21.h"
#include "support/QtPrint.h"

using ov::xml::ChildKind;
using ov::xml::ChildRow;
using ov::xml::NodeFactory;
using ov::xml::rowsOf;

namespace {

struct TypeFigures {
    const char* name;
    NodeFactory make;
    std::span<const ChildRow> rows;
    int children;  // rows of the type's table
    int repeated;  // of them repeated, each with its list object
};

// Every complex type with the figures of its table, counted from the type tables.
const TypeFigures kTypes[] = {
    {"TXMLInvoiceType", &ov::xml::makeNode<TXMLInvoiceType>, rowsOf<TXMLInvoiceType>(), 44, 14},
    {"TXMLUBLExtensionType_ext", &ov::xml::makeNode<TXMLUBLExtensionType_ext>,
     rowsOf<TXMLUBLExtensionType_ext>(), 1, 0},
    {"TXMLPeriodType_cac", &ov::xml::makeNode<TXMLPeriodType_cac>, rowsOf<TXMLPeriodType_cac>(), 6,
     0},
    {"TXMLOrderReferenceType_cac", &ov::xml::makeNode<TXMLOrderReferenceType_cac>,
     rowsOf<TXMLOrderReferenceType_cac>(), 5, 0},
    {"TXMLDocumentReferenceType_cac", &ov::xml::makeNode<TXMLDocumentReferenceType_cac>,
     rowsOf<TXMLDocumentReferenceType_cac>(), 8, 1},
    {"TXMLAttachmentType_cac", &ov::xml::makeNode<TXMLAttachmentType_cac>,
     rowsOf<TXMLAttachmentType_cac>(), 2, 0},
    {"TXMLExternalReferenceType_cac", &ov::xml::makeNode<TXMLExternalReferenceType_cac>,
     rowsOf<TXMLExternalReferenceType_cac>(), 1, 0},
    {"TXMLPartyType_cac", &ov::xml::makeNode<TXMLPartyType_cac>, rowsOf<TXMLPartyType_cac>(), 12,
     2},
    {"TXMLPartyIdentificationType_cac", &ov::xml::makeNode<TXMLPartyIdentificationType_cac>,
     rowsOf<TXMLPartyIdentificationType_cac>(), 1, 0},
    {"TXMLPartyNameType_cac", &ov::xml::makeNode<TXMLPartyNameType_cac>,
     rowsOf<TXMLPartyNameType_cac>(), 1, 0},
    {"TXMLAddressType_cac", &ov::xml::makeNode<TXMLAddressType_cac>, rowsOf<TXMLAddressType_cac>(),
     13, 0},
    {"TXMLCountryType_cac", &ov::xml::makeNode<TXMLCountryType_cac>, rowsOf<TXMLCountryType_cac>(),
     2, 0},
    {"TXMLLocationType_cac", &ov::xml::makeNode<TXMLLocationType_cac>,
     rowsOf<TXMLLocationType_cac>(), 2, 0},
    {"TXMLPartyTaxSchemeType_cac", &ov::xml::makeNode<TXMLPartyTaxSchemeType_cac>,
     rowsOf<TXMLPartyTaxSchemeType_cac>(), 3, 0},
    {"TXMLTaxSchemeType_cac", &ov::xml::makeNode<TXMLTaxSchemeType_cac>,
     rowsOf<TXMLTaxSchemeType_cac>(), 3, 0},
    {"TXMLPartyLegalEntityType_cac", &ov::xml::makeNode<TXMLPartyLegalEntityType_cac>,
     rowsOf<TXMLPartyLegalEntityType_cac>(), 8, 0},
    {"TXMLCorporateRegistrationSchemeType_cac",
     &ov::xml::makeNode<TXMLCorporateRegistrationSchemeType_cac>,
     rowsOf<TXMLCorporateRegistrationSchemeType_cac>(), 4, 1},
    {"TXMLContactType_cac", &ov::xml::makeNode<TXMLContactType_cac>, rowsOf<TXMLContactType_cac>(),
     7, 1},
    {"TXMLCommunicationType_cac", &ov::xml::makeNode<TXMLCommunicationType_cac>,
     rowsOf<TXMLCommunicationType_cac>(), 3, 0},
    {"TXMLPersonType_cac", &ov::xml::makeNode<TXMLPersonType_cac>, rowsOf<TXMLPersonType_cac>(), 8,
     0},
    {"TXMLFinancialAccountType_cac", &ov::xml::makeNode<TXMLFinancialAccountType_cac>,
     rowsOf<TXMLFinancialAccountType_cac>(), 4, 0},
    {"TXMLBranchType_cac", &ov::xml::makeNode<TXMLBranchType_cac>, rowsOf<TXMLBranchType_cac>(), 2,
     0},
    {"TXMLFinancialInstitutionType_cac", &ov::xml::makeNode<TXMLFinancialInstitutionType_cac>,
     rowsOf<TXMLFinancialInstitutionType_cac>(), 1, 0},
    {"TXMLSupplierPartyType_cac", &ov::xml::makeNode<TXMLSupplierPartyType_cac>,
     rowsOf<TXMLSupplierPartyType_cac>(), 2, 0},
    {"TXMLCustomerPartyType_cac", &ov::xml::makeNode<TXMLCustomerPartyType_cac>,
     rowsOf<TXMLCustomerPartyType_cac>(), 2, 0},
    {"TXMLBillingReferenceType_cac", &ov::xml::makeNode<TXMLBillingReferenceType_cac>,
     rowsOf<TXMLBillingReferenceType_cac>(), 8, 1},
    {"TXMLBillingReferenceLineType_cac", &ov::xml::makeNode<TXMLBillingReferenceLineType_cac>,
     rowsOf<TXMLBillingReferenceLineType_cac>(), 3, 1},
    {"TXMLAllowanceChargeType_cac", &ov::xml::makeNode<TXMLAllowanceChargeType_cac>,
     rowsOf<TXMLAllowanceChargeType_cac>(), 7, 0},
    {"TXMLSignatureType_cac", &ov::xml::makeNode<TXMLSignatureType_cac>,
     rowsOf<TXMLSignatureType_cac>(), 3, 0},
    {"TXMLDeliveryType_cac", &ov::xml::makeNode<TXMLDeliveryType_cac>,
     rowsOf<TXMLDeliveryType_cac>(), 15, 1},
    {"TXMLDespatchType_cac", &ov::xml::makeNode<TXMLDespatchType_cac>,
     rowsOf<TXMLDespatchType_cac>(), 8, 0},
    {"TXMLDeliveryTermsType_cac", &ov::xml::makeNode<TXMLDeliveryTermsType_cac>,
     rowsOf<TXMLDeliveryTermsType_cac>(), 3, 0},
    {"TXMLShipmentType_cac", &ov::xml::makeNode<TXMLShipmentType_cac>,
     rowsOf<TXMLShipmentType_cac>(), 22, 4},
    {"TXMLGoodsItemType_cac", &ov::xml::makeNode<TXMLGoodsItemType_cac>,
     rowsOf<TXMLGoodsItemType_cac>(), 28, 6},
    {"TXMLItemType_cac", &ov::xml::makeNode<TXMLItemType_cac>, rowsOf<TXMLItemType_cac>(), 12, 3},
    {"TXMLItemIdentificationType_cac", &ov::xml::makeNode<TXMLItemIdentificationType_cac>,
     rowsOf<TXMLItemIdentificationType_cac>(), 1, 0},
    {"TXMLCommodityClassificationType_cac", &ov::xml::makeNode<TXMLCommodityClassificationType_cac>,
     rowsOf<TXMLCommodityClassificationType_cac>(), 1, 0},
    {"TXMLItemInstanceType_cac", &ov::xml::makeNode<TXMLItemInstanceType_cac>,
     rowsOf<TXMLItemInstanceType_cac>(), 8, 1},
    {"TXMLItemPropertyType_cac", &ov::xml::makeNode<TXMLItemPropertyType_cac>,
     rowsOf<TXMLItemPropertyType_cac>(), 13, 3},
    {"TXMLItemPropertyGroupType_cac", &ov::xml::makeNode<TXMLItemPropertyGroupType_cac>,
     rowsOf<TXMLItemPropertyGroupType_cac>(), 3, 0},
    {"TXMLDimensionType_cac", &ov::xml::makeNode<TXMLDimensionType_cac>,
     rowsOf<TXMLDimensionType_cac>(), 5, 1},
    {"TXMLItemPropertyRangeType_cac", &ov::xml::makeNode<TXMLItemPropertyRangeType_cac>,
     rowsOf<TXMLItemPropertyRangeType_cac>(), 2, 0},
    {"TXMLLotIdentificationType_cac", &ov::xml::makeNode<TXMLLotIdentificationType_cac>,
     rowsOf<TXMLLotIdentificationType_cac>(), 3, 1},
    {"TXMLInvoiceLineType_cac", &ov::xml::makeNode<TXMLInvoiceLineType_cac>,
     rowsOf<TXMLInvoiceLineType_cac>(), 14, 8},
    {"TXMLOrderLineReferenceType_cac", &ov::xml::makeNode<TXMLOrderLineReferenceType_cac>,
     rowsOf<TXMLOrderLineReferenceType_cac>(), 5, 0},
    {"TXMLLineReferenceType_cac", &ov::xml::makeNode<TXMLLineReferenceType_cac>,
     rowsOf<TXMLLineReferenceType_cac>(), 3, 0},
    {"TXMLPriceType_cac", &ov::xml::makeNode<TXMLPriceType_cac>, rowsOf<TXMLPriceType_cac>(), 1, 0},
    {"TXMLTaxTotalType_cac", &ov::xml::makeNode<TXMLTaxTotalType_cac>,
     rowsOf<TXMLTaxTotalType_cac>(), 2, 1},
    {"TXMLTaxSubtotalType_cac", &ov::xml::makeNode<TXMLTaxSubtotalType_cac>,
     rowsOf<TXMLTaxSubtotalType_cac>(), 8, 0},
    {"TXMLTaxCategoryType_cac", &ov::xml::makeNode<TXMLTaxCategoryType_cac>,
     rowsOf<TXMLTaxCategoryType_cac>(), 4, 0},
    {"TXMLTemperatureType_cac", &ov::xml::makeNode<TXMLTemperatureType_cac>,
     rowsOf<TXMLTemperatureType_cac>(), 3, 1},
    {"TXMLShipmentStageType_cac", &ov::xml::makeNode<TXMLShipmentStageType_cac>,
     rowsOf<TXMLShipmentStageType_cac>(), 8, 2},
    {"TXMLTransportMeansType_cac", &ov::xml::makeNode<TXMLTransportMeansType_cac>,
     rowsOf<TXMLTransportMeansType_cac>(), 13, 2},
    {"TXMLStowageType_cac", &ov::xml::makeNode<TXMLStowageType_cac>, rowsOf<TXMLStowageType_cac>(),
     3, 2},
    {"TXMLAirTransportType_cac", &ov::xml::makeNode<TXMLAirTransportType_cac>,
     rowsOf<TXMLAirTransportType_cac>(), 1, 0},
    {"TXMLRoadTransportType_cac", &ov::xml::makeNode<TXMLRoadTransportType_cac>,
     rowsOf<TXMLRoadTransportType_cac>(), 1, 0},
    {"TXMLRailTransportType_cac", &ov::xml::makeNode<TXMLRailTransportType_cac>,
     rowsOf<TXMLRailTransportType_cac>(), 2, 0},
    {"TXMLMaritimeTransportType_cac", &ov::xml::makeNode<TXMLMaritimeTransportType_cac>,
     rowsOf<TXMLMaritimeTransportType_cac>(), 8, 1},
    {"TXMLTransportHandlingUnitType_cac", &ov::xml::makeNode<TXMLTransportHandlingUnitType_cac>,
     rowsOf<TXMLTransportHandlingUnitType_cac>(), 20, 8},
    {"TXMLPackageType_cac", &ov::xml::makeNode<TXMLPackageType_cac>, rowsOf<TXMLPackageType_cac>(),
     9, 4},
    {"TXMLTransportEquipmentType_cac", &ov::xml::makeNode<TXMLTransportEquipmentType_cac>,
     rowsOf<TXMLTransportEquipmentType_cac>(), 3, 0},
    {"TXMLHazardousGoodsTransitType_cac", &ov::xml::makeNode<TXMLHazardousGoodsTransitType_cac>,
     rowsOf<TXMLHazardousGoodsTransitType_cac>(), 7, 0},
    {"TXMLCustomsDeclarationType_cac", &ov::xml::makeNode<TXMLCustomsDeclarationType_cac>,
     rowsOf<TXMLCustomsDeclarationType_cac>(), 2, 0},
    {"TXMLPaymentMeansType_cac", &ov::xml::makeNode<TXMLPaymentMeansType_cac>,
     rowsOf<TXMLPaymentMeansType_cac>(), 6, 0},
    {"TXMLPaymentTermsType_cac", &ov::xml::makeNode<TXMLPaymentTermsType_cac>,
     rowsOf<TXMLPaymentTermsType_cac>(), 6, 0},
    {"TXMLExchangeRateType_cac", &ov::xml::makeNode<TXMLExchangeRateType_cac>,
     rowsOf<TXMLExchangeRateType_cac>(), 4, 0},
    {"TXMLMonetaryTotalType_cac", &ov::xml::makeNode<TXMLMonetaryTotalType_cac>,
     rowsOf<TXMLMonetaryTotalType_cac>(), 7, 0},
};

}  // namespace

TEST(UblCounts, EveryComplexTypeHasTheRowsOfItsTable) {
    int children = 0;
    for (const TypeFigures& t : kTypes) {
        int repeated = 0;
        std::set<std::string> names;
        for (const ChildRow& row : t.rows) {
            repeated += row.kind == ChildKind::List;
            EXPECT_TRUE(row.kind == ChildKind::List || row.kind == ChildKind::Element) << t.name;
            EXPECT_TRUE(names.insert(row.name).second) << t.name << " " << row.name;
            EXPECT_NE(row.make, nullptr) << t.name << " " << row.name;
        }
        EXPECT_EQ(int(t.rows.size()), t.children) << t.name;
        EXPECT_EQ(repeated, t.repeated) << t.name;
        children += int(t.rows.size());
    }
    EXPECT_EQ(std::size(kTypes), 67u);
    EXPECT_EQ(children, 430);
}

TEST(UblCounts, TheModelHas311Classes) {
    // Every class reached from a table is a complex type of the table above, the extension
    // wrapper, or a leaf: a node class that declares no child.
    ov::xml::Document doc;
    ov::xml::Node* root = GetInvoice(doc);
    const ov::xml::NodeInit init = doc.initFor(root, root->element());
    std::set<NodeFactory> complexTypes, listItems, leaves, wrappers;
    for (const TypeFigures& t : kTypes) {
        complexTypes.insert(t.make);
    }
    for (const TypeFigures& t : kTypes) {
        for (const ChildRow& row : t.rows) {
            if (row.kind == ChildKind::List) {
                listItems.insert(row.make);  // one list class per item class
            }
            if (complexTypes.count(row.make)) {
                continue;
            }
            // Node objects live in the document's memory and go with it.
            ov::xml::Node* node = row.make(init);
            if (node->childRows().empty()) {
                leaves.insert(row.make);
            } else {
                wrappers.insert(row.make);
                EXPECT_NE(dynamic_cast<TXMLUBLExtensionsType_ext*>(node), nullptr) << row.name;
            }
        }
    }
    EXPECT_EQ(complexTypes.size(), 67u);
    EXPECT_EQ(listItems.size(), 46u);
    EXPECT_EQ(wrappers.size(), 1u);
    EXPECT_EQ(leaves.size(), 197u);
    EXPECT_EQ(complexTypes.size() + listItems.size() + wrappers.size() + leaves.size(), 311u);
}

TEST(UblCounts, TheRootTableInOrder) {
    const char* expected[] = {"UBLExtensions",
                              "UBLVersionID",
                              "CustomizationID",
                              "ProfileID",
                              "ID",
                              "CopyIndicator",
                              "UUID",
                              "IssueDate",
                              "IssueTime",
                              "InvoiceTypeCode",
                              "Note",
                              "DocumentCurrencyCode",
                              "TaxCurrencyCode",
                              "PricingCurrencyCode",
                              "PaymentCurrencyCode",
                              "PaymentAlternativeCurrencyCode",
                              "AccountingCost",
                              "LineCountNumeric",
                              "InvoicePeriod",
                              "OrderReference",
                              "BillingReference",
                              "DespatchDocumentReference",
                              "ReceiptDocumentReference",
                              "OriginatorDocumentReference",
                              "ContractDocumentReference",
                              "AdditionalDocumentReference",
                              "Signature",
                              "AccountingSupplierParty",
                              "AccountingCustomerParty",
                              "BuyerCustomerParty",
                              "SellerSupplierParty",
                              "TaxRepresentativeParty",
                              "Delivery",
                              "PaymentMeans",
                              "PaymentTerms",
                              "AllowanceCharge",
                              "TaxExchangeRate",
                              "PricingExchangeRate",
                              "PaymentExchangeRate",
                              "PaymentAlternativeExchangeRate",
                              "TaxTotal",
                              "WithholdingTaxTotal",
                              "LegalMonetaryTotal",
                              "InvoiceLine"};
    std::span<const ChildRow> rows = rowsOf<TXMLInvoiceType>();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].name, expected[i]) << i;
    }
    // The root holds one exchange-rate class under four names.
    int exchangeRates = 0;
    for (const ChildRow& row : rows) {
        exchangeRates += row.make == &ov::xml::makeNode<TXMLExchangeRateType_cac>;
    }
    EXPECT_EQ(exchangeRates, 4);
}
