#pragma once

// A CustDec of a given number of items built from values in memory: every simple child set,
// one item in every list. The reference of the package benchmarks.
#include "partnerdocs/CustDec.h"

namespace custdec_bench {

inline const QString kValue = QStringLiteral("1234.56");

// One fill per element type: every simple child set, one item in every list.
inline void fill(TXMLCustDec_Head_Item_Calc_InlExp* x, [[maybe_unused]] int i) {
    x->Set_ExpCode(kValue);
    x->Set_ExpDesc(kValue);
    x->Set_ExpAmountTl(kValue);
}

inline void fill(TXMLCustDec_Head_Item_Calc_PrevDecl* x, [[maybe_unused]] int i) {
    x->Set_DeclNo(kValue);
    x->Set_DeclItemNo(i);
    x->Set_DeclItemQty(kValue);
    x->Set_Explanation(kValue);
}

inline void fill(TXMLCustDec_Head_Item_Calc_Edi* x, [[maybe_unused]] int i) {
    x->Set_TypeCode(kValue);
    x->Set_TypeDesc(kValue);
    x->Set_EdiCode(kValue);
    x->Set_EdiDesc(kValue);
    x->Set_Answer(kValue);
    x->Set_DocumentNo(kValue);
    x->Set_DocumentDate(kValue);
}

inline void fill(TXMLDuty* x, [[maybe_unused]] int i) {
    x->Set_DutyCode(kValue);
    x->Set_DutyDesc(kValue);
    x->Set_DutyBase(kValue);
    x->Set_DutyRate(kValue);
    x->Set_DutyValue(kValue);
    x->Set_DutyPaymentType(kValue);
    x->Set_PaymentMethod(kValue);
}

inline void fill(TXMLCustDec_Head_Item_Calc_ComplInfo* x, [[maybe_unused]] int i) {
    x->Set_Usage(kValue);
    x->Set_UsageDesc(kValue);
    x->Set_TaxCodeGr1(kValue);
    x->Set_TaxRatioGr2(kValue);
}

inline void fill(TXMLCustDec_Head_Item_Calc_Packing* x, [[maybe_unused]] int i) {
    x->Set_PCount(i);
    x->Set_PType(kValue);
    x->Set_PTypeDesc(kValue);
    x->Set_PBrand(kValue);
    x->Set_PBrandNo(kValue);
    x->Set_TradeDef(kValue);
}

inline void fill(TXMLCustDec_Head_Item_Calc_Container* x, [[maybe_unused]] int i) {
    x->Set_ContNo(kValue);
    x->Set_ContCtry(kValue);
    x->Set_ContCtryDesc(kValue);
}

inline void fill(TXMLCustDec_Head_Item_Calc* x, [[maybe_unused]] int i) {
    x->Set_CifValue(kValue);
    x->Set_FreightCostsInt(kValue);
    x->Set_InsuranceCosts(kValue);
    x->Set_CustTaxBaseTL(kValue);
    x->Set_CustVATBaseTL(kValue);
    x->Set_CifOtherExpenses(kValue);
    x->Set_RoyaltyLicense(kValue);
    x->Set_RegDocDiffUSD(kValue);
    x->Set_RegDocDiffTL(kValue);
    x->Set_ValueCompl(kValue);
    x->Set_TotalOverseasExp(kValue);
    x->Set_OverseasExpDesc(kValue);
    x->Set_Banderole(kValue);
    x->Set_KKDF(kValue);
    x->Set_KKDFFlag(kValue);
    x->Set_TotalInlandExp(kValue);
    x->Set_StatisticalValue(kValue);
    x->Set_ExchangeRateUSD(kValue);
    fill(x->Get_InlExp()->Add(), i);
    fill(x->Get_PrevDecl()->Add(), i);
    fill(x->Get_Edi()->Add(), i);
    fill(x->Get_Duty()->Add(), i);
    fill(x->Get_ComplInfo()->Add(), i);
    fill(x->Get_Packing(), i);
    fill(x->Get_Container()->Add(), i);
}

inline void fill(TXMLCustDec_Head_Item* x, [[maybe_unused]] int i) {
    x->Set_HsCode(kValue);
    x->Set_DeclItemNo(i);
    x->Set_PrefRequestCode(kValue);
    x->Set_PrefRequestExpl(kValue);
    x->Set_SecondProcProdFlag(kValue);
    x->Set_Price(kValue);
    x->Set_PriceCurr(kValue);
    x->Set_PriceTL(kValue);
    x->Set_FobValue(kValue);
    x->Set_NetWeight(kValue);
    x->Set_GrossWeight(kValue);
    x->Set_MaterialQty(kValue);
    x->Set_MaterialQtyUomDesc(kValue);
    x->Set_StatQty(kValue);
    x->Set_StatQtyUomDesc(kValue);
    x->Set_ClosureQty(kValue);
    x->Set_ClosureQtyUomCode(kValue);
    x->Set_ClosureQtyUomDecs(kValue);
    x->Set_UomForMeasure1(kValue);
    x->Set_UomForMeasure1Code(kValue);
    x->Set_UomForMeasure2(kValue);
    x->Set_UomForMeasure2Code(kValue);
    x->Set_UomForMeasure3(kValue);
    x->Set_UomForMeasure3Code(kValue);
    x->Set_Coo(kValue);
    x->Set_PackageCode(kValue);
    x->Set_PackageCodeDesc(kValue);
    x->Set_Manufacturer(kValue);
    x->Set_ExporterUnionCode(kValue);
    x->Set_ExporterUnionDesc(kValue);
    x->Set_BtoFlag(kValue);
    x->Set_PaymentTypeCode(kValue);
    x->Set_PaymentTypeDesc(kValue);
    x->Set_TransactionTypeCode(kValue);
    x->Set_TransactionTypeDesc(kValue);
    x->Set_EnterExitReasonCode(kValue);
    x->Set_EnterExitReasonDesc(kValue);
    x->Set_UsageInfoCode(kValue);
    x->Set_UsagePurpose(kValue);
    x->Set_Cpc(kValue);
    x->Set_ImportQuota(kValue);
    x->Set_IprLineNo(kValue);
    x->Set_UsedMaterial(kValue);
    x->Set_ItemExplanation(kValue);
    x->Set_ExemptionCode1(kValue);
    x->Set_ExemptionCode1Desc(kValue);
    x->Set_ExemptionCode2(kValue);
    x->Set_ExemptionCode2Desc(kValue);
    x->Set_ExemptionCode3(kValue);
    x->Set_ExemptionCode3Desc(kValue);
    x->Set_AtrExplanation(kValue);
    x->Set_InvIncentiveNo(kValue);
    x->Set_InvIncentiveLineNo(kValue);
    x->Set_SurveillanceIncrease(kValue);
    x->Set_ValidationMethod(kValue);
    x->Set_Type(kValue);
    x->Set_RegistrationNo(kValue);
    x->Set_Brand(kValue);
    x->Set_ChassisNumber(kValue);
    x->Set_ModelYear(kValue);
    x->Set_Model(kValue);
    x->Set_EngineCapacity(kValue);
    x->Set_Cylinder(i);
    x->Set_Color(kValue);
    fill(x->Get_Calc(), i);
}

inline void fill(TXMLPartner* x, [[maybe_unused]] int i) {
    x->Set_PartnerType(kValue);
    x->Set_TINumber(kValue);
    x->Set_IIKS(kValue);
    x->Set_AddrNo(kValue);
    x->Set_AddrName(kValue);
    x->Set_AddrStreet(kValue);
    x->Set_AddrCity(kValue);
    x->Set_AddrCtry(kValue);
    x->Set_AddrState(kValue);
    x->Set_AddrZip(kValue);
    x->Set_AddrRelation(kValue);
}

inline void fill(TXMLCustDec_Head_IncoTerm* x, [[maybe_unused]] int i) {
    x->Set_Code(kValue);
    x->Set_Desc(kValue);
}

inline void fill(TXMLCustDec_Head_Supplier* x, [[maybe_unused]] int i) {
    x->Set_AddrName(kValue);
    x->Set_AddrStreet(kValue);
    x->Set_AddrLoc(kValue);
    x->Set_AddrCtry(kValue);
    x->Set_AddrZip(kValue);
    x->Set_AddrTaxNo(kValue);
}

inline void fill(TXMLCustDec_Head_Consignee* x, [[maybe_unused]] int i) {
    x->Set_AddrName(kValue);
    x->Set_AddrStreet(kValue);
    x->Set_AddrLoc(kValue);
    x->Set_AddrCtry(kValue);
    x->Set_AddrZip(kValue);
    x->Set_AddrTaxNo(kValue);
}

inline void fill(TXMLCustDec_Head_FinAdv* x, [[maybe_unused]] int i) {
    x->Set_AddrName(kValue);
    x->Set_AddrStreet(kValue);
    x->Set_AddrLoc(kValue);
    x->Set_AddrCtry(kValue);
    x->Set_AddrZip(kValue);
    x->Set_AddrTaxNo(kValue);
}

inline void fill(TXMLCustDec_Head_Declarant* x, [[maybe_unused]] int i) {
    x->Set_AddrName(kValue);
    x->Set_AddrStreet(kValue);
    x->Set_AddrLoc(kValue);
    x->Set_AddrCtry(kValue);
    x->Set_AddrZip(kValue);
    x->Set_AddrTaxNo(kValue);
}

inline void fill(TXMLCustDec_Head_CustTrans_MotInl* x, [[maybe_unused]] int i) {
    x->Set_Type(kValue);
    x->Set_Contry(kValue);
    x->Set_VehicleId(kValue);
    x->Set_Mode(kValue);
    x->Set_ModeDesc(kValue);
}

inline void fill(TXMLCustDec_Head_CustTrans_MontBrd* x, [[maybe_unused]] int i) {
    x->Set_Type(kValue);
    x->Set_Contry(kValue);
    x->Set_VehicleId(kValue);
    x->Set_Mode(kValue);
    x->Set_ModeDesc(kValue);
}

inline void fill(TXMLCustDec_Head_CustTrans* x, [[maybe_unused]] int i) {
    x->Set_LastDspcCtryDesc(kValue);
    x->Set_LastDspcCtry(kValue);
    x->Set_CotDesc(kValue);
    x->Set_Cot(kValue);
    x->Set_DspcCtryDesc(kValue);
    x->Set_DspcCtry(kValue);
    x->Set_DestPlaceDesc(kValue);
    x->Set_DestPlace(kValue);
    x->Set_ContInicator(kValue);
    x->Set_ContNo(kValue);
    x->Set_OfficeEntry(kValue);
    x->Set_OfficeEntryCode(kValue);
    fill(x->Get_MotInl(), i);
    fill(x->Get_MontBrd(), i);
}

inline void fill(TXMLCustDec_Head_Transit* x, [[maybe_unused]] int i) {
    x->Set_DspcCustOffCode(kValue);
    x->Set_DspcCustOffDesc(kValue);
    x->Set_DspcCustOffice(kValue);
    x->Set_DspcCustOfficeDesc(kValue);
    x->Set_FinalDestCustOff(kValue);
    x->Set_BtoFlag(kValue);
}

inline void fill(TXMLCustDec_Head_Bonds* x, [[maybe_unused]] int i) {
    x->Set_DepositCode(kValue);
    x->Set_Deposit(kValue);
    x->Set_CashAmount(kValue);
    x->Set_BankDepositAmount(kValue);
    x->Set_OtherDepositAmount(kValue);
    x->Set_TotalDepositAmount(kValue);
    x->Set_OtherDespositRef(kValue);
    x->Set_GlobalDepositRef(kValue);
    x->Set_DepositPercentage(kValue);
    x->Set_Explanation(kValue);
}

inline void fill(TXMLCustDec_Head_Guarantor* x, [[maybe_unused]] int i) {
    x->Set_AddrName(kValue);
    x->Set_AddrStreet(kValue);
    x->Set_AddrLoc(kValue);
    x->Set_AddrCtry(kValue);
    x->Set_AddrZip(kValue);
    x->Set_AddrTaxNo(kValue);
}

inline void fill(TXMLCustDec_Head_Repr* x, [[maybe_unused]] int i) {
    x->Set_RepPlace(kValue);
    x->Set_RepDate(kValue);
    x->Set_RepCBName(kValue);
    x->Set_RepCBId(kValue);
    x->Set_RepAuthCertNo(kValue);
}

inline void fill(TXMLCustDec_Head_PrevDecl* x, [[maybe_unused]] int i) {
    x->Set_DeclarationNo(kValue);
    x->Set_DeclarationDate(kValue);
    x->Set_HandlingInfo(kValue);
    x->Set_Warehouse(kValue);
    x->Set_Bwh(kValue);
    x->Set_BwhDesc(kValue);
    x->Set_Partial(kValue);
    x->Set_OtherRegime(kValue);
    x->Set_HandlingLineNo(i);
    x->Set_PackageCount(i);
}

inline void fill(TXMLCustDec_Head_Calc_OverseasExp* x, [[maybe_unused]] int i) {
    x->Set_ExpCode(kValue);
    x->Set_ExpDesc(kValue);
    x->Set_ExpAmount(kValue);
    x->Set_ExpCurr(kValue);
    x->Set_ExpAmountTL(kValue);
    x->Set_EMYTL(kValue);
    x->Set_IGVTL(kValue);
}

inline void fill(TXMLCustDec_Head_Calc_InlandExp* x, [[maybe_unused]] int i) {
    x->Set_ExpCode(kValue);
    x->Set_ExpDesc(kValue);
    x->Set_ExpAmountTL(kValue);
}

inline void fill(TXMLCustDec_Head_Calc* x, [[maybe_unused]] int i) {
    x->Set_DeclTotalAmountTl(kValue);
    x->Set_DeclFreightCostTl(kValue);
    x->Set_DeclFreightCost(kValue);
    x->Set_DeclFreightCostCurr(kValue);
    x->Set_DeclInsuranceCostTL(kValue);
    x->Set_CifValueTl(kValue);
    x->Set_BaseForCustTaxUSD(kValue);
    x->Set_OverSeaExpTL(kValue);
    x->Set_CustTaxBaseTL(kValue);
    x->Set_CustTaxValueTL(kValue);
    x->Set_TotalInlandExpTl(kValue);
    x->Set_TotalOverseasExpTL(kValue);
    x->Set_CustomsVATBaseEUR(kValue);
    x->Set_CustomsVATBaseTL(kValue);
    x->Set_CustomsVATWithoutCDBaseTL(kValue);
    x->Set_CustomsVATWithoutCDBaseEUR(kValue);
    x->Set_DefeerredPayment(kValue);
    x->Set_TaxPaymentCode(kValue);
    x->Set_TaxPaymentDesc(kValue);
    fill(x->Get_OverseasExp()->Add(), i);
    fill(x->Get_InlandExp()->Add(), i);
    fill(x->Get_Duty()->Add(), i);
}

inline void fill(TXMLCustDec_Head_Export* x, [[maybe_unused]] int i) {
    x->Set_ExportsUnionCode(kValue);
    x->Set_ExportsUnionDesc(kValue);
    x->Set_CriptoCode(kValue);
    x->Set_Consignee(kValue);
}

inline void fill(TXMLCustDec_Head_Vdf_VdfItem* x, [[maybe_unused]] int i) {
    x->Set_DeclItemNo(i);
    x->Set_HsCode(kValue);
    x->Set_Field11a(kValue);
    x->Set_Field11b(kValue);
    x->Set_Field11bExcRate(kValue);
    x->Set_Field12(kValue);
    x->Set_Field13a(kValue);
    x->Set_Field13b(kValue);
    x->Set_Field13c(kValue);
    x->Set_Field14a(kValue);
    x->Set_Field14b(kValue);
    x->Set_Field14c(kValue);
    x->Set_Field14d(kValue);
    x->Set_Field15(kValue);
    x->Set_Field16(kValue);
    x->Set_Field18(kValue);
    x->Set_Field17a(kValue);
    x->Set_Field17b(kValue);
    x->Set_Field19(kValue);
    x->Set_Field20(kValue);
    x->Set_Field21a(kValue);
    x->Set_Field21b(kValue);
    x->Set_Field22(kValue);
    x->Set_Field23(kValue);
    x->Set_Field24(kValue);
}

inline void fill(TXMLCustDec_Head_Vdf* x, [[maybe_unused]] int i) {
    x->Set_InvoiceNumber(kValue);
    x->Set_InvoiceDate(kValue);
    x->Set_Field7a(kValue);
    x->Set_Field7b(kValue);
    x->Set_Field7c(kValue);
    x->Set_Field7cDetail(kValue);
    x->Set_Field8a(kValue);
    x->Set_Field8b(kValue);
    x->Set_Field8bDetail(kValue);
    x->Set_Field9a(kValue);
    x->Set_Field9b(kValue);
    x->Set_Field10a(kValue);
    x->Set_Field10bPlace(kValue);
    x->Set_Field10bDate(kValue);
}

inline void fill(TXMLCustDec_Head* x, [[maybe_unused]] int i) {
    fill(x->Get_Partners()->Add(), i);
    x->Set_Company(kValue);
    x->Set_Plant(kValue);
    x->Set_JobOrderNo(kValue);
    x->Set_CbRefernceNo(kValue);
    x->Set_DeclarationNo(kValue);
    x->Set_DeclarationType(kValue);
    x->Set_DeclarationDate(kValue);
    x->Set_DeclCustOfficeCode(kValue);
    x->Set_DeclarationField1(kValue);
    x->Set_DeclarationField2(kValue);
    x->Set_NumberOfDeclForms(kValue);
    x->Set_CustomsProcedure(kValue);
    x->Set_BillOfLading(kValue);
    x->Set_NumberOfItems(i);
    x->Set_PackageCount(i);
    x->Set_TotalGrossWeight(kValue);
    x->Set_NumberOfVehicles(i);
    x->Set_DeclValue(kValue);
    x->Set_DeclCurrency(kValue);
    x->Set_ExchangeRate(kValue);
    x->Set_PaymentBankCode(kValue);
    x->Set_PaymentBank(kValue);
    x->Set_PaymentCode(kValue);
    x->Set_PaymentType(kValue);
    x->Set_BwhCode(kValue);
    x->Set_Bwh(kValue);
    x->Set_LocationOfGoods(kValue);
    x->Set_SimplifiedProcCode(kValue);
    x->Set_SimplifiedProcDesc(kValue);
    x->Set_DampingCompDesc(kValue);
    x->Set_DampingCompCode(kValue);
    x->Set_AddDefinition(kValue);
    x->Set_FaxInvoince(kValue);
    x->Set_TransportCompany(kValue);
    x->Set_PlaceOfLading(kValue);
    x->Set_BuyerSupplRelCode(kValue);
    x->Set_BuyerSupplRelDesc(kValue);
    x->Set_TransTypeCode(kValue);
    x->Set_TransTypeDesc(kValue);
    x->Set_CompensatoryTax(kValue);
    x->Set_UpdateExplanation(kValue);
    x->Set_NameOfCBOperator(kValue);
    x->Set_ExpiryDateOfTempImp(kValue);
    x->Set_TempImpExplanation(kValue);
    x->Set_OvertimeReason(kValue);
    fill(x->Get_IncoTerm()->Add(), i);
    fill(x->Get_Supplier()->Add(), i);
    fill(x->Get_Consignee()->Add(), i);
    fill(x->Get_FinAdv()->Add(), i);
    fill(x->Get_Declarant()->Add(), i);
    fill(x->Get_CustTrans()->Add(), i);
    fill(x->Get_Transit(), i);
    fill(x->Get_Bonds(), i);
    fill(x->Get_Guarantor(), i);
    fill(x->Get_Repr(), i);
    fill(x->Get_PrevDecl()->Add(), i);
    fill(x->Get_Calc(), i);
    fill(x->Get_Export(), i);
    fill(x->Get_Vdf(), i);
}

inline void buildCustDec(ov::xml::Document& doc, int items) {
    IXMLCustDec* c = GetCustDec(doc);
    c->Set_ActionCode(QStringLiteral("CREATE"));
    c->Set_Source(QStringLiteral("Velmora"));
    c->Set_Version(QStringLiteral("1"));
    c->Set_Guid(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    c->Set_CreatedAt(QStringLiteral("2024-03-05T10:11:12.123Z"));
    c->Set_Cb(QStringLiteral("CB01"));
    IXMLCustDec_Head* head = c->Get_Head();
    fill(head, items);
    for (int i = 1; i <= items; ++i) {
        fill(head->Get_Vdf()->Get_VdfItem()->Add(), i);
    }
    for (int i = 1; i <= items; ++i) {
        fill(head->Get_Item()->Add(), i);
    }
}

}  // namespace custdec_bench
