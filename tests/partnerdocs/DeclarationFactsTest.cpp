// The declarations checked against facts counted by hand from the message descriptions: the
// number of children, the operations of each interface (getters of all children and setters of
// the simple ones), the integer children, the names spelt as the partner spells them and the
// shared classes reused under their parents.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "partnerdocs/Archive.h"
#include "partnerdocs/CBFee.h"
#include "partnerdocs/CustDec.h"
#include "partnerdocs/WoIn.h"

using ov::xml::ChildKind;
using ov::xml::ChildRow;

namespace {

struct Facts {
    const char* cls;
    std::span<const ChildRow> rows;
    int children;
    int operations;  // as the interface counts them: one getter per child, one setter per simple
    std::set<std::string> integers;
    std::vector<std::string> spelledSo;  // odd forms that must stand exactly so
};

#define FACTS(Class, children, operations, ...)                               \
    Facts {                                                                   \
#Class, ov::xml::rowsOf < Class>(), children, operations, __VA_ARGS__ \
    }

bool isSimple(ChildKind k) {
    return k == ChildKind::Text || k == ChildKind::TextByValue || k == ChildKind::Integer;
}

void check(const Facts& f) {
    SCOPED_TRACE(f.cls);
    EXPECT_EQ(int(f.rows.size()), f.children);
    int simple = 0;
    std::set<std::string> integers;
    std::set<std::string> names;
    for (const ChildRow& r : f.rows) {
        simple += isSimple(r.kind) ? 1 : 0;
        if (r.kind == ChildKind::Integer) {
            integers.insert(r.name);
        }
        EXPECT_TRUE(names.insert(r.name).second) << "twice: " << r.name;
        EXPECT_EQ(r.make != nullptr, !isSimple(r.kind)) << r.name;
    }
    EXPECT_EQ(int(f.rows.size()) + simple, f.operations);
    EXPECT_EQ(integers, f.integers);
    for (const std::string& n : f.spelledSo) {
        EXPECT_TRUE(names.count(n)) << "missing " << n;
    }
}

// The class a complex or repeated child is made with.
template <class C>
ov::xml::NodeFactory classOf(const char* child) {
    for (const ChildRow& r : ov::xml::rowsOf<C>()) {
        if (std::string(r.name) == child) {
            return r.make;
        }
    }
    return nullptr;
}

}  // namespace

TEST(DeclarationFacts, SharedTypes) {
    for (const Facts& f : {
             FACTS(TXMLPartner, 11, 22, {}, {"IIKS", "TINumber", "AddrCtry"}),
             FACTS(TXMLIsTakip, 5, 10, {}, {"IsTakipGirenKullanici", "Metin"}),
             FACTS(TXMLContainerInfo, 3, 6, {}, {"CountryKey"}),
             FACTS(TXMLTirCarnet, 1, 2, {}, {"TirCarnetNumber"}),
             FACTS(TXMLDuty, 7, 14, {}, {"DutyPaymentType", "PaymentMethod"}),
         }) {
        check(f);
    }
}

int indexOf(std::span<const ChildRow> rows, const char* name) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (std::string(rows[i].name) == name) {
            return int(i);
        }
    }
    return -1;
}

TEST(DeclarationFacts, WoIn) {
    for (const Facts& f : {
             FACTS(TXMLWoIn, 9, 16, {}, {"Cb", "Guid"}),
             FACTS(TXMLWoIn_JobOrder, 14, 24, {"NumberOfPackages"},
                   {"JoborderCreator", "CustomCode", "JobOrderID"}),
             FACTS(TXMLWoIn_Invoice, 29, 52, {"NumberOfPackages"},
                   {"HouseBillofLading", "IncoTermdesc", "InvGUID"}),
             FACTS(TXMLWoIn_Invoice_Partners, 12, 23, {}, {"PartnerAddress"}),
             FACTS(TXMLWoIn_Invoice_Partners_PartnerAddress, 9, 18, {}, {"IIKS"}),
             FACTS(TXMLWoIn_Invoice_AddCosts, 5, 10, {}, {"AddCostMethod"}),
             FACTS(TXMLWoIn_Invoice_ProcessBasedFields, 5, 10, {}, {"ContanierNo", "PreferredBWH"}),
             FACTS(TXMLWoIn_Invoice_AdditionalFields, 5, 10, {}, {"PointOfDestination"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine, 24, 37,
                   {"LineNo", "JobOrderLine", "NumberOfPackages"}, {"RegimeCode"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_Item, 12, 24, {"DelNoteLineNo", "OrderLineNo"},
                   {"Coo", "HsCode", "StatisticalUom"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_Document, 7, 14, {},
                   {"DocNo", "DocDate", "DocumentNo", "DocumentDate"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_PaymentInformation, 6, 12, {},
                   {"PaymentBankBranchCode"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_RegimeSpecific, 12, 24,
                   {"RefInvoiceLineNo", "RefRegistrationLineNo"}, {"BwhCode", "IprLine"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_RegistrationInfo, 8, 16,
                   {"RegistrationLineNo", "RegistrationPackageCount"}, {"Tempstockexpirydate"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields, 17, 34, {"BwhUnloadingPackQty"},
                   {"GeneralBWH", "TpsApprovalId", "CancelledInvoiceId", "BwhUnloadingComment"}),
             FACTS(TXMLWoIn_Invoice_InvoiceLine_AdditionalFields, 2, 4, {}, {"Type", "Value"}),
         }) {
        check(f);
    }
    // The line lists NWeight before GWeight, the invoice the other way round.
    EXPECT_LT(indexOf(ov::xml::rowsOf<TXMLWoIn_Invoice_InvoiceLine>(), "NWeight"),
              indexOf(ov::xml::rowsOf<TXMLWoIn_Invoice_InvoiceLine>(), "GWeight"));
    EXPECT_LT(indexOf(ov::xml::rowsOf<TXMLWoIn_Invoice>(), "GWeight"),
              indexOf(ov::xml::rowsOf<TXMLWoIn_Invoice>(), "NWeight"));
}

TEST(DeclarationFacts, WoInReusesTheSharedTypes) {
    const auto duty = &ov::xml::makeNode<TXMLDuty>;
    EXPECT_EQ(classOf<TXMLWoIn_Invoice>("Duty"), duty);
    EXPECT_EQ(classOf<TXMLWoIn_Invoice_InvoiceLine>("Duty"), duty);
    EXPECT_EQ(classOf<TXMLWoIn_JobOrder>("Partners"), &ov::xml::makeNode<TXMLPartner>);
    EXPECT_EQ(classOf<TXMLWoIn_Invoice>("Partners"), &ov::xml::makeNode<TXMLWoIn_Invoice_Partners>);
    for (const char* shared : {"IsTakip", "ContainerInfo", "TirCarnet"}) {
        EXPECT_EQ(classOf<TXMLWoIn_JobOrder>(shared), classOf<TXMLWoIn_Invoice_InvoiceLine>(shared))
            << shared;
    }
}

TEST(DeclarationFacts, CBFee) {
    for (const Facts& f : {
             FACTS(TXMLCBFee, 8, 15, {}, {"Cb"}),
             FACTS(TXMLCBFee_Documents, 35, 64, {"TrucksContainers", "NumberOfDecl"},
                   {"TotAmounTwoVat", "TotAmountInfLetwoVat", "CustomTaxBaseUSD"}),
             FACTS(TXMLCBFee_Documents_Expense, 5, 10, {}, {"VatRatio", "PriceDiffFlag"}),
             FACTS(TXMLCBFee_Documents_InfLet, 18, 36, {}, {"ExpAmountwoVat", "ExpCompTaxOff"}),
             FACTS(TXMLCBFee_Documents_Insurance, 3, 6, {}, {"InsValueTL"}),
             FACTS(TXMLCBFee_Documents_Transport, 6, 12, {"TrnNo"}, {"Bol"}),
             FACTS(TXMLCBFee_Documents_Calc, 5, 10, {}, {"NCTSflag"}),
         }) {
        check(f);
    }
    const auto rows = ov::xml::rowsOf<TXMLCBFee_Documents>();
    EXPECT_STREQ(rows[12].name, "Partners");  // 12 simple children, then the parties
    EXPECT_EQ(rows[indexOf(rows, "DeclPrintOutFlag")].kind, ChildKind::TextByValue);
    EXPECT_EQ(classOf<TXMLCBFee_Documents>("Partners"), &ov::xml::makeNode<TXMLPartner>);
}

TEST(DeclarationFacts, CustDec) {
    const std::vector<std::string> party = {"AddrLoc", "AddrTaxNo"};
    const std::vector<std::string> means = {"Contry", "VehicleId"};
    for (const Facts& f : {
             FACTS(TXMLCustDec, 7, 13, {}, {"Cb", "Head"}),
             FACTS(TXMLCustDec_Head, 61, 106, {"NumberOfItems", "PackageCount", "NumberOfVehicles"},
                   {"CbRefernceNo", "FaxInvoince", "NumberOfDeclForms"}),
             FACTS(TXMLCustDec_Head_IncoTerm, 2, 4, {}, {"Code", "Desc"}),
             FACTS(TXMLCustDec_Head_Supplier, 6, 12, {}, party),
             FACTS(TXMLCustDec_Head_Consignee, 6, 12, {}, party),
             FACTS(TXMLCustDec_Head_FinAdv, 6, 12, {}, party),
             FACTS(TXMLCustDec_Head_Declarant, 6, 12, {}, party),
             FACTS(TXMLCustDec_Head_Guarantor, 6, 12, {}, party),
             FACTS(TXMLCustDec_Head_CustTrans, 14, 26, {}, {"ContInicator", "OfficeEntryCode"}),
             FACTS(TXMLCustDec_Head_CustTrans_MotInl, 5, 10, {}, means),
             FACTS(TXMLCustDec_Head_CustTrans_MontBrd, 5, 10, {}, means),
             FACTS(TXMLCustDec_Head_Transit, 6, 12, {}, {"DspcCustOffice", "BtoFlag"}),
             FACTS(TXMLCustDec_Head_Bonds, 10, 20, {}, {"OtherDespositRef"}),
             FACTS(TXMLCustDec_Head_Repr, 5, 10, {}, {"RepCBId", "RepAuthCertNo"}),
             FACTS(TXMLCustDec_Head_PrevDecl, 10, 20, {"HandlingLineNo", "PackageCount"},
                   {"OtherRegime"}),
             FACTS(TXMLCustDec_Head_Calc, 22, 41, {},
                   {"DefeerredPayment", "DeclTotalAmountTl", "DeclInsuranceCostTL", "OverSeaExpTL",
                    "TotalOverseasExpTL", "CustomsVATWithoutCDBaseEUR"}),
             FACTS(TXMLCustDec_Head_Calc_OverseasExp, 7, 14, {}, {"EMYTL", "IGVTL"}),
             FACTS(TXMLCustDec_Head_Calc_InlandExp, 3, 6, {}, {"ExpAmountTL"}),
             FACTS(TXMLCustDec_Head_Export, 4, 8, {}, {"CriptoCode", "Consignee"}),
             FACTS(TXMLCustDec_Head_Vdf, 15, 29, {}, {"Field7cDetail", "Field10bPlace"}),
             FACTS(TXMLCustDec_Head_Vdf_VdfItem, 25, 50, {"DeclItemNo"},
                   {"Field11bExcRate", "Field18"}),
             FACTS(TXMLCustDec_Head_Item, 65, 129, {"DeclItemNo", "Cylinder"},
                   {"ClosureQtyUomDecs", "UomForMeasure3Code", "Cpc"}),
             FACTS(TXMLCustDec_Head_Item_Calc, 25, 43, {}, {"KKDFFlag", "FreightCostsInt"}),
             FACTS(TXMLCustDec_Head_Item_Calc_InlExp, 3, 6, {}, {"ExpAmountTl"}),
             FACTS(TXMLCustDec_Head_Item_Calc_PrevDecl, 4, 8, {"DeclItemNo"}, {"DeclItemQty"}),
             FACTS(TXMLCustDec_Head_Item_Calc_Edi, 7, 14, {}, {"EdiCode"}),
             FACTS(TXMLCustDec_Head_Item_Calc_ComplInfo, 4, 8, {}, {"TaxCodeGr1", "TaxRatioGr2"}),
             FACTS(TXMLCustDec_Head_Item_Calc_Packing, 6, 12, {"PCount"}, {"PBrandNo"}),
             FACTS(TXMLCustDec_Head_Item_Calc_Container, 3, 6, {}, {"ContCtryDesc"}),
         }) {
        check(f);
    }
    const auto vdfItem = ov::xml::rowsOf<TXMLCustDec_Head_Vdf_VdfItem>();
    EXPECT_EQ(indexOf(vdfItem, "Field18") + 1, indexOf(vdfItem, "Field17a"));
    EXPECT_EQ(indexOf(vdfItem, "Field16") + 1, indexOf(vdfItem, "Field18"));
    const auto headRows = ov::xml::rowsOf<TXMLCustDec_Head>();
    EXPECT_STREQ(headRows[0].name, "Partners");
    EXPECT_STREQ(headRows[46].name, "IncoTerm");  // after the 45 simple children
    EXPECT_NE(classOf<TXMLCustDec_Head>("Calc"), classOf<TXMLCustDec_Head_Item>("Calc"));
    EXPECT_NE(classOf<TXMLCustDec_Head>("PrevDecl"),
              classOf<TXMLCustDec_Head_Item_Calc>("PrevDecl"));
    EXPECT_EQ(classOf<TXMLCustDec_Head_Calc>("Duty"), &ov::xml::makeNode<TXMLDuty>);
    EXPECT_EQ(classOf<TXMLCustDec_Head_Item_Calc>("Duty"), &ov::xml::makeNode<TXMLDuty>);
    EXPECT_EQ(classOf<TXMLCustDec_Head>("Partners"), &ov::xml::makeNode<TXMLPartner>);
    EXPECT_EQ(classOf<TXMLCustDec_Head>("Guarantor"),
              &ov::xml::makeNode<TXMLCustDec_Head_Guarantor>);
}

TEST(DeclarationFacts, Archive) {
    for (const Facts& f : {
             FACTS(TXMLArchive, 7, 13, {}, {"ActionCode", "ProcessType", "Cb"}),
             FACTS(TXMLArchive_JobOrder, 6, 10, {}, {"CustomsRefNo", "ERPRefNo", "SendingDate"}),
             FACTS(TXMLArchive_JobOrder_AdditionalFields, 2, 4, {}, {"Type", "Value"}),
             FACTS(TXMLArchive_JobOrder_Documents, 3, 6, {}, {"Description", "DocType", "Data"}),
         }) {
        check(f);
    }
}
