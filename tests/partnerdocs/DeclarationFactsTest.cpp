// The declarations checked against facts counted by hand from the message descriptions: the
// number of children, the operations of each interface (getters of all children and setters of
// the simple ones), the integer children, the names spelt as the partner spells them and the
// shared classes reused under their parents.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
    auto indexOf = [](std::span<const ChildRow> rows, const char* name) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (std::string(rows[i].name) == name) {
                return int(i);
            }
        }
        return -1;
    };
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
