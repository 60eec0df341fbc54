#pragma once

// Customs declaration message CustDec: the header and one Head with everything of the
// declaration.
#include "partnerdocs/PartnerNamespace.h"
#include "partnerdocs/PartnerShared.h"

// --- head parties, transport, guarantees and previous declarations ---

class TXMLCustDec_Head_IncoTerm : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Code);
    OV_XML_TEXT(Desc);
};

// The six children of the head's party elements (five classes of their own).
#define OV_CUSTDEC_PARTY_CHILDREN() \
    OV_XML_TEXT(AddrName);          \
    OV_XML_TEXT(AddrStreet);        \
    OV_XML_TEXT(AddrLoc);           \
    OV_XML_TEXT(AddrCtry);          \
    OV_XML_TEXT(AddrZip);           \
    OV_XML_TEXT(AddrTaxNo)

class TXMLCustDec_Head_Supplier : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_PARTY_CHILDREN();
};

class TXMLCustDec_Head_Consignee : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_PARTY_CHILDREN();
};

class TXMLCustDec_Head_FinAdv : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_PARTY_CHILDREN();
};

class TXMLCustDec_Head_Declarant : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_PARTY_CHILDREN();
};

class TXMLCustDec_Head_Guarantor : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_PARTY_CHILDREN();
};

// The five children of a means of transport (two classes of their own).
#define OV_CUSTDEC_TRANSPORT_MEANS_CHILDREN()                          \
    OV_XML_TEXT(Type);                                                 \
    OV_XML_TEXT(Contry); /* kept: the partner's spelling of Country */ \
    OV_XML_TEXT(VehicleId);                                            \
    OV_XML_TEXT(Mode);                                                 \
    OV_XML_TEXT(ModeDesc)

class TXMLCustDec_Head_CustTrans_MotInl : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_TRANSPORT_MEANS_CHILDREN();
};

class TXMLCustDec_Head_CustTrans_MontBrd : public ov::xml::Node {
    OV_XML_NODE();
    OV_CUSTDEC_TRANSPORT_MEANS_CHILDREN();
};

class TXMLCustDec_Head_CustTrans : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(LastDspcCtryDesc);
    OV_XML_TEXT(LastDspcCtry);
    OV_XML_TEXT(CotDesc);
    OV_XML_TEXT(Cot);
    OV_XML_TEXT(DspcCtryDesc);
    OV_XML_TEXT(DspcCtry);
    OV_XML_TEXT(DestPlaceDesc);
    OV_XML_TEXT(DestPlace);
    OV_XML_TEXT(ContInicator);  // kept: the partner's spelling of ContIndicator
    OV_XML_TEXT(ContNo);
    OV_XML_TEXT(OfficeEntry);
    OV_XML_TEXT(OfficeEntryCode);
    OV_XML_ELEMENT(MotInl, TXMLCustDec_Head_CustTrans_MotInl);
    OV_XML_ELEMENT(MontBrd, TXMLCustDec_Head_CustTrans_MontBrd);
};

class TXMLCustDec_Head_Transit : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DspcCustOffCode);
    OV_XML_TEXT(DspcCustOffDesc);
    OV_XML_TEXT(DspcCustOffice);
    OV_XML_TEXT(DspcCustOfficeDesc);
    OV_XML_TEXT(FinalDestCustOff);
    OV_XML_TEXT(BtoFlag);
};

class TXMLCustDec_Head_Bonds : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DepositCode);
    OV_XML_TEXT(Deposit);
    OV_XML_TEXT(CashAmount);
    OV_XML_TEXT(BankDepositAmount);
    OV_XML_TEXT(OtherDepositAmount);
    OV_XML_TEXT(TotalDepositAmount);
    OV_XML_TEXT(OtherDespositRef);  // kept: the partner's spelling of OtherDepositRef
    OV_XML_TEXT(GlobalDepositRef);
    OV_XML_TEXT(DepositPercentage);
    OV_XML_TEXT(Explanation);
};

class TXMLCustDec_Head_Repr : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(RepPlace);
    OV_XML_TEXT(RepDate);
    OV_XML_TEXT(RepCBName);
    OV_XML_TEXT(RepCBId);
    OV_XML_TEXT(RepAuthCertNo);
};

class TXMLCustDec_Head_PrevDecl : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DeclarationNo);
    OV_XML_TEXT(DeclarationDate);
    OV_XML_TEXT(HandlingInfo);
    OV_XML_TEXT(Warehouse);
    OV_XML_TEXT(Bwh);
    OV_XML_TEXT(BwhDesc);
    OV_XML_TEXT(Partial);
    OV_XML_TEXT(OtherRegime);
    OV_XML_INTEGER(HandlingLineNo);
    OV_XML_INTEGER(PackageCount);
};

// --- head calculation and export ---

class TXMLCustDec_Head_Calc_OverseasExp : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ExpCode);
    OV_XML_TEXT(ExpDesc);
    OV_XML_TEXT(ExpAmount);
    OV_XML_TEXT(ExpCurr);
    OV_XML_TEXT(ExpAmountTL);
    OV_XML_TEXT(EMYTL);
    OV_XML_TEXT(IGVTL);
};

class TXMLCustDec_Head_Calc_InlandExp : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ExpCode);
    OV_XML_TEXT(ExpDesc);
    OV_XML_TEXT(ExpAmountTL);
};

class TXMLCustDec_Head_Calc : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DeclTotalAmountTl);
    OV_XML_TEXT(DeclFreightCostTl);
    OV_XML_TEXT(DeclFreightCost);
    OV_XML_TEXT(DeclFreightCostCurr);
    OV_XML_TEXT(DeclInsuranceCostTL);
    OV_XML_TEXT(CifValueTl);
    OV_XML_TEXT(BaseForCustTaxUSD);
    OV_XML_TEXT(OverSeaExpTL);
    OV_XML_TEXT(CustTaxBaseTL);
    OV_XML_TEXT(CustTaxValueTL);
    OV_XML_TEXT(TotalInlandExpTl);
    OV_XML_TEXT(TotalOverseasExpTL);
    OV_XML_TEXT(CustomsVATBaseEUR);
    OV_XML_TEXT(CustomsVATBaseTL);
    OV_XML_TEXT(CustomsVATWithoutCDBaseTL);
    OV_XML_TEXT(CustomsVATWithoutCDBaseEUR);
    OV_XML_TEXT(DefeerredPayment);  // kept: the partner's spelling, with a doubled e
    OV_XML_TEXT(TaxPaymentCode);
    OV_XML_TEXT(TaxPaymentDesc);
    OV_XML_LIST(OverseasExp, TXMLCustDec_Head_Calc_OverseasExp);
    OV_XML_LIST(InlandExp, TXMLCustDec_Head_Calc_InlandExp);
    OV_XML_LIST(Duty, TXMLDuty);
};

class TXMLCustDec_Head_Export : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ExportsUnionCode);
    OV_XML_TEXT(ExportsUnionDesc);
    OV_XML_TEXT(CriptoCode);  // kept: the partner's spelling of CryptoCode
    OV_XML_TEXT(Consignee);   // plain text, unlike the head's Consignee parties
};

// --- value declaration ---

class TXMLCustDec_Head_Vdf_VdfItem : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_INTEGER(DeclItemNo);
    OV_XML_TEXT(HsCode);
    OV_XML_TEXT(Field11a);
    OV_XML_TEXT(Field11b);
    OV_XML_TEXT(Field11bExcRate);
    OV_XML_TEXT(Field12);
    OV_XML_TEXT(Field13a);
    OV_XML_TEXT(Field13b);
    OV_XML_TEXT(Field13c);
    OV_XML_TEXT(Field14a);
    OV_XML_TEXT(Field14b);
    OV_XML_TEXT(Field14c);
    OV_XML_TEXT(Field14d);
    OV_XML_TEXT(Field15);
    OV_XML_TEXT(Field16);
    OV_XML_TEXT(Field18);  // declared before Field17a, as the partner orders them
    OV_XML_TEXT(Field17a);
    OV_XML_TEXT(Field17b);
    OV_XML_TEXT(Field19);
    OV_XML_TEXT(Field20);
    OV_XML_TEXT(Field21a);
    OV_XML_TEXT(Field21b);
    OV_XML_TEXT(Field22);
    OV_XML_TEXT(Field23);
    OV_XML_TEXT(Field24);
};

class TXMLCustDec_Head_Vdf : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(InvoiceNumber);
    OV_XML_TEXT(InvoiceDate);
    OV_XML_TEXT(Field7a);
    OV_XML_TEXT(Field7b);
    OV_XML_TEXT(Field7c);
    OV_XML_TEXT(Field7cDetail);
    OV_XML_TEXT(Field8a);
    OV_XML_TEXT(Field8b);
    OV_XML_TEXT(Field8bDetail);
    OV_XML_TEXT(Field9a);
    OV_XML_TEXT(Field9b);
    OV_XML_TEXT(Field10a);
    OV_XML_TEXT(Field10bPlace);
    OV_XML_TEXT(Field10bDate);
    OV_XML_LIST(VdfItem, TXMLCustDec_Head_Vdf_VdfItem);
};

// --- items ---

class TXMLCustDec_Head_Item_Calc_InlExp : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ExpCode);
    OV_XML_TEXT(ExpDesc);
    OV_XML_TEXT(ExpAmountTl);  // lower-case "l", unlike the head's InlandExp
};

class TXMLCustDec_Head_Item_Calc_PrevDecl : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DeclNo);
    OV_XML_INTEGER(DeclItemNo);
    OV_XML_TEXT(DeclItemQty);
    OV_XML_TEXT(Explanation);
};

class TXMLCustDec_Head_Item_Calc_Edi : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(TypeCode);
    OV_XML_TEXT(TypeDesc);
    OV_XML_TEXT(EdiCode);
    OV_XML_TEXT(EdiDesc);
    OV_XML_TEXT(Answer);
    OV_XML_TEXT(DocumentNo);
    OV_XML_TEXT(DocumentDate);
};

class TXMLCustDec_Head_Item_Calc_ComplInfo : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Usage);
    OV_XML_TEXT(UsageDesc);
    OV_XML_TEXT(TaxCodeGr1);
    OV_XML_TEXT(TaxRatioGr2);
};

class TXMLCustDec_Head_Item_Calc_Packing : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_INTEGER(PCount);
    OV_XML_TEXT(PType);
    OV_XML_TEXT(PTypeDesc);
    OV_XML_TEXT(PBrand);
    OV_XML_TEXT(PBrandNo);
    OV_XML_TEXT(TradeDef);
};

class TXMLCustDec_Head_Item_Calc_Container : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ContNo);
    OV_XML_TEXT(ContCtry);
    OV_XML_TEXT(ContCtryDesc);
};

// The item's calculation: another class than the head's Calc.
class TXMLCustDec_Head_Item_Calc : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(CifValue);
    OV_XML_TEXT(FreightCostsInt);
    OV_XML_TEXT(InsuranceCosts);
    OV_XML_TEXT(CustTaxBaseTL);
    OV_XML_TEXT(CustVATBaseTL);
    OV_XML_TEXT(CifOtherExpenses);
    OV_XML_TEXT(RoyaltyLicense);
    OV_XML_TEXT(RegDocDiffUSD);
    OV_XML_TEXT(RegDocDiffTL);
    OV_XML_TEXT(ValueCompl);
    OV_XML_TEXT(TotalOverseasExp);
    OV_XML_TEXT(OverseasExpDesc);
    OV_XML_TEXT(Banderole);
    OV_XML_TEXT(KKDF);
    OV_XML_TEXT(KKDFFlag);
    OV_XML_TEXT(TotalInlandExp);
    OV_XML_TEXT(StatisticalValue);
    OV_XML_TEXT(ExchangeRateUSD);
    OV_XML_LIST(InlExp, TXMLCustDec_Head_Item_Calc_InlExp);
    OV_XML_LIST(PrevDecl, TXMLCustDec_Head_Item_Calc_PrevDecl);
    OV_XML_LIST(Edi, TXMLCustDec_Head_Item_Calc_Edi);
    OV_XML_LIST(Duty, TXMLDuty);
    OV_XML_LIST(ComplInfo, TXMLCustDec_Head_Item_Calc_ComplInfo);
    OV_XML_ELEMENT(Packing, TXMLCustDec_Head_Item_Calc_Packing);
    OV_XML_LIST(Container, TXMLCustDec_Head_Item_Calc_Container);
};

class TXMLCustDec_Head_Item : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(HsCode);
    OV_XML_INTEGER(DeclItemNo);
    OV_XML_TEXT(PrefRequestCode);
    OV_XML_TEXT(PrefRequestExpl);
    OV_XML_TEXT(SecondProcProdFlag);
    OV_XML_TEXT(Price);
    OV_XML_TEXT(PriceCurr);
    OV_XML_TEXT(PriceTL);
    OV_XML_TEXT(FobValue);
    OV_XML_TEXT(NetWeight);
    OV_XML_TEXT(GrossWeight);
    OV_XML_TEXT(MaterialQty);
    OV_XML_TEXT(MaterialQtyUomDesc);
    OV_XML_TEXT(StatQty);
    OV_XML_TEXT(StatQtyUomDesc);
    OV_XML_TEXT(ClosureQty);
    OV_XML_TEXT(ClosureQtyUomCode);
    OV_XML_TEXT(ClosureQtyUomDecs);  // kept: the partner's spelling of ClosureQtyUomDesc
    OV_XML_TEXT(UomForMeasure1);
    OV_XML_TEXT(UomForMeasure1Code);
    OV_XML_TEXT(UomForMeasure2);
    OV_XML_TEXT(UomForMeasure2Code);
    OV_XML_TEXT(UomForMeasure3);
    OV_XML_TEXT(UomForMeasure3Code);
    OV_XML_TEXT(Coo);
    OV_XML_TEXT(PackageCode);
    OV_XML_TEXT(PackageCodeDesc);
    OV_XML_TEXT(Manufacturer);
    OV_XML_TEXT(ExporterUnionCode);
    OV_XML_TEXT(ExporterUnionDesc);
    OV_XML_TEXT(BtoFlag);
    OV_XML_TEXT(PaymentTypeCode);
    OV_XML_TEXT(PaymentTypeDesc);
    OV_XML_TEXT(TransactionTypeCode);
    OV_XML_TEXT(TransactionTypeDesc);
    OV_XML_TEXT(EnterExitReasonCode);
    OV_XML_TEXT(EnterExitReasonDesc);
    OV_XML_TEXT(UsageInfoCode);
    OV_XML_TEXT(UsagePurpose);
    OV_XML_TEXT(Cpc);
    OV_XML_TEXT(ImportQuota);
    OV_XML_TEXT(IprLineNo);
    OV_XML_TEXT(UsedMaterial);
    OV_XML_TEXT(ItemExplanation);
    OV_XML_TEXT(ExemptionCode1);
    OV_XML_TEXT(ExemptionCode1Desc);
    OV_XML_TEXT(ExemptionCode2);
    OV_XML_TEXT(ExemptionCode2Desc);
    OV_XML_TEXT(ExemptionCode3);
    OV_XML_TEXT(ExemptionCode3Desc);
    OV_XML_TEXT(AtrExplanation);
    OV_XML_TEXT(InvIncentiveNo);
    OV_XML_TEXT(InvIncentiveLineNo);
    OV_XML_TEXT(SurveillanceIncrease);
    OV_XML_TEXT(ValidationMethod);
    OV_XML_TEXT(Type);
    OV_XML_TEXT(RegistrationNo);
    OV_XML_TEXT(Brand);
    OV_XML_TEXT(ChassisNumber);
    OV_XML_TEXT(ModelYear);
    OV_XML_TEXT(Model);
    OV_XML_TEXT(EngineCapacity);
    OV_XML_INTEGER(Cylinder);
    OV_XML_TEXT(Color);
    OV_XML_ELEMENT(Calc, TXMLCustDec_Head_Item_Calc);
};

// --- root and head ---

class TXMLCustDec_Head : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_LIST(Partners, TXMLPartner);
    OV_XML_TEXT(Company);
    OV_XML_TEXT(Plant);
    OV_XML_TEXT(JobOrderNo);
    OV_XML_TEXT(CbRefernceNo);  // kept: the partner's spelling of CbReferenceNo
    OV_XML_TEXT(DeclarationNo);
    OV_XML_TEXT(DeclarationType);
    OV_XML_TEXT(DeclarationDate);
    OV_XML_TEXT(DeclCustOfficeCode);
    OV_XML_TEXT(DeclarationField1);
    OV_XML_TEXT(DeclarationField2);
    OV_XML_TEXT(NumberOfDeclForms);
    OV_XML_TEXT(CustomsProcedure);
    OV_XML_TEXT(BillOfLading);
    OV_XML_INTEGER(NumberOfItems);
    OV_XML_INTEGER(PackageCount);
    OV_XML_TEXT(TotalGrossWeight);
    OV_XML_INTEGER(NumberOfVehicles);
    OV_XML_TEXT(DeclValue);
    OV_XML_TEXT(DeclCurrency);
    OV_XML_TEXT(ExchangeRate);
    OV_XML_TEXT(PaymentBankCode);
    OV_XML_TEXT(PaymentBank);
    OV_XML_TEXT(PaymentCode);
    OV_XML_TEXT(PaymentType);
    OV_XML_TEXT(BwhCode);
    OV_XML_TEXT(Bwh);
    OV_XML_TEXT(LocationOfGoods);
    OV_XML_TEXT(SimplifiedProcCode);
    OV_XML_TEXT(SimplifiedProcDesc);
    OV_XML_TEXT(DampingCompDesc);
    OV_XML_TEXT(DampingCompCode);
    OV_XML_TEXT(AddDefinition);
    OV_XML_TEXT(FaxInvoince);  // kept: the partner's spelling of FaxInvoice
    OV_XML_TEXT(TransportCompany);
    OV_XML_TEXT(PlaceOfLading);
    OV_XML_TEXT(BuyerSupplRelCode);
    OV_XML_TEXT(BuyerSupplRelDesc);
    OV_XML_TEXT(TransTypeCode);
    OV_XML_TEXT(TransTypeDesc);
    OV_XML_TEXT(CompensatoryTax);
    OV_XML_TEXT(UpdateExplanation);
    OV_XML_TEXT(NameOfCBOperator);
    OV_XML_TEXT(ExpiryDateOfTempImp);
    OV_XML_TEXT(TempImpExplanation);
    OV_XML_TEXT(OvertimeReason);
    OV_XML_LIST(IncoTerm, TXMLCustDec_Head_IncoTerm);
    OV_XML_LIST(Supplier, TXMLCustDec_Head_Supplier);
    OV_XML_LIST(Consignee, TXMLCustDec_Head_Consignee);
    OV_XML_LIST(FinAdv, TXMLCustDec_Head_FinAdv);
    OV_XML_LIST(Declarant, TXMLCustDec_Head_Declarant);
    OV_XML_LIST(CustTrans, TXMLCustDec_Head_CustTrans);
    OV_XML_ELEMENT(Transit, TXMLCustDec_Head_Transit);
    OV_XML_ELEMENT(Bonds, TXMLCustDec_Head_Bonds);
    OV_XML_ELEMENT(Guarantor, TXMLCustDec_Head_Guarantor);
    OV_XML_ELEMENT(Repr, TXMLCustDec_Head_Repr);
    OV_XML_LIST(PrevDecl, TXMLCustDec_Head_PrevDecl);
    OV_XML_ELEMENT(Calc, TXMLCustDec_Head_Calc);
    OV_XML_ELEMENT(Export, TXMLCustDec_Head_Export);
    OV_XML_ELEMENT(Vdf, TXMLCustDec_Head_Vdf);
    OV_XML_LIST(Item, TXMLCustDec_Head_Item);
};

class TXMLCustDec : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ActionCode);
    OV_XML_TEXT(Source);
    OV_XML_TEXT(Version);
    OV_XML_TEXT(Guid);
    OV_XML_TEXT(CreatedAt);
    OV_XML_TEXT(Cb);
    OV_XML_ELEMENT(Head, TXMLCustDec_Head);
};

using IXMLCustDec = TXMLCustDec;
using IXMLCustDec_Head = TXMLCustDec_Head;
using IXMLCustDec_Head_IncoTerm = TXMLCustDec_Head_IncoTerm;
using IXMLCustDec_Head_Supplier = TXMLCustDec_Head_Supplier;
using IXMLCustDec_Head_Consignee = TXMLCustDec_Head_Consignee;
using IXMLCustDec_Head_FinAdv = TXMLCustDec_Head_FinAdv;
using IXMLCustDec_Head_Declarant = TXMLCustDec_Head_Declarant;
using IXMLCustDec_Head_Guarantor = TXMLCustDec_Head_Guarantor;
using IXMLCustDec_Head_CustTrans = TXMLCustDec_Head_CustTrans;
using IXMLCustDec_Head_CustTrans_MotInl = TXMLCustDec_Head_CustTrans_MotInl;
using IXMLCustDec_Head_CustTrans_MontBrd = TXMLCustDec_Head_CustTrans_MontBrd;
using IXMLCustDec_Head_Transit = TXMLCustDec_Head_Transit;
using IXMLCustDec_Head_Bonds = TXMLCustDec_Head_Bonds;
using IXMLCustDec_Head_Repr = TXMLCustDec_Head_Repr;
using IXMLCustDec_Head_PrevDecl = TXMLCustDec_Head_PrevDecl;
using IXMLCustDec_Head_Calc = TXMLCustDec_Head_Calc;
using IXMLCustDec_Head_Calc_OverseasExp = TXMLCustDec_Head_Calc_OverseasExp;
using IXMLCustDec_Head_Calc_InlandExp = TXMLCustDec_Head_Calc_InlandExp;
using IXMLCustDec_Head_Export = TXMLCustDec_Head_Export;
using IXMLCustDec_Head_Vdf = TXMLCustDec_Head_Vdf;
using IXMLCustDec_Head_Vdf_VdfItem = TXMLCustDec_Head_Vdf_VdfItem;
using IXMLCustDec_Head_Item = TXMLCustDec_Head_Item;
using IXMLCustDec_Head_Item_Calc = TXMLCustDec_Head_Item_Calc;
using IXMLCustDec_Head_Item_Calc_InlExp = TXMLCustDec_Head_Item_Calc_InlExp;
using IXMLCustDec_Head_Item_Calc_PrevDecl = TXMLCustDec_Head_Item_Calc_PrevDecl;
using IXMLCustDec_Head_Item_Calc_Edi = TXMLCustDec_Head_Item_Calc_Edi;
using IXMLCustDec_Head_Item_Calc_ComplInfo = TXMLCustDec_Head_Item_Calc_ComplInfo;
using IXMLCustDec_Head_Item_Calc_Packing = TXMLCustDec_Head_Item_Calc_Packing;
using IXMLCustDec_Head_Item_Calc_Container = TXMLCustDec_Head_Item_Calc_Container;

using TXMLCustDec_Head_IncoTermList = ov::xml::List<TXMLCustDec_Head_IncoTerm>;
using TXMLCustDec_Head_SupplierList = ov::xml::List<TXMLCustDec_Head_Supplier>;
using TXMLCustDec_Head_ConsigneeList = ov::xml::List<TXMLCustDec_Head_Consignee>;
using TXMLCustDec_Head_FinAdvList = ov::xml::List<TXMLCustDec_Head_FinAdv>;
using TXMLCustDec_Head_DeclarantList = ov::xml::List<TXMLCustDec_Head_Declarant>;
using TXMLCustDec_Head_CustTransList = ov::xml::List<TXMLCustDec_Head_CustTrans>;
using TXMLCustDec_Head_PrevDeclList = ov::xml::List<TXMLCustDec_Head_PrevDecl>;
using TXMLCustDec_Head_Calc_OverseasExpList = ov::xml::List<TXMLCustDec_Head_Calc_OverseasExp>;
using TXMLCustDec_Head_Calc_InlandExpList = ov::xml::List<TXMLCustDec_Head_Calc_InlandExp>;
using TXMLCustDec_Head_Vdf_VdfItemList = ov::xml::List<TXMLCustDec_Head_Vdf_VdfItem>;
using TXMLCustDec_Head_ItemList = ov::xml::List<TXMLCustDec_Head_Item>;
using TXMLCustDec_Head_Item_Calc_InlExpList = ov::xml::List<TXMLCustDec_Head_Item_Calc_InlExp>;
using TXMLCustDec_Head_Item_Calc_PrevDeclList = ov::xml::List<TXMLCustDec_Head_Item_Calc_PrevDecl>;
using TXMLCustDec_Head_Item_Calc_EdiList = ov::xml::List<TXMLCustDec_Head_Item_Calc_Edi>;
using TXMLCustDec_Head_Item_Calc_ComplInfoList =
    ov::xml::List<TXMLCustDec_Head_Item_Calc_ComplInfo>;
using TXMLCustDec_Head_Item_Calc_ContainerList =
    ov::xml::List<TXMLCustDec_Head_Item_Calc_Container>;
using IXMLCustDec_Head_IncoTermList = TXMLCustDec_Head_IncoTermList;
using IXMLCustDec_Head_SupplierList = TXMLCustDec_Head_SupplierList;
using IXMLCustDec_Head_ConsigneeList = TXMLCustDec_Head_ConsigneeList;
using IXMLCustDec_Head_FinAdvList = TXMLCustDec_Head_FinAdvList;
using IXMLCustDec_Head_DeclarantList = TXMLCustDec_Head_DeclarantList;
using IXMLCustDec_Head_CustTransList = TXMLCustDec_Head_CustTransList;
using IXMLCustDec_Head_PrevDeclList = TXMLCustDec_Head_PrevDeclList;
using IXMLCustDec_Head_Calc_OverseasExpList = TXMLCustDec_Head_Calc_OverseasExpList;
using IXMLCustDec_Head_Calc_InlandExpList = TXMLCustDec_Head_Calc_InlandExpList;
using IXMLCustDec_Head_Vdf_VdfItemList = TXMLCustDec_Head_Vdf_VdfItemList;
using IXMLCustDec_Head_ItemList = TXMLCustDec_Head_ItemList;
using IXMLCustDec_Head_Item_Calc_InlExpList = TXMLCustDec_Head_Item_Calc_InlExpList;
using IXMLCustDec_Head_Item_Calc_PrevDeclList = TXMLCustDec_Head_Item_Calc_PrevDeclList;
using IXMLCustDec_Head_Item_Calc_EdiList = TXMLCustDec_Head_Item_Calc_EdiList;
using IXMLCustDec_Head_Item_Calc_ComplInfoList = TXMLCustDec_Head_Item_Calc_ComplInfoList;
using IXMLCustDec_Head_Item_Calc_ContainerList = TXMLCustDec_Head_Item_Calc_ContainerList;

// Binds the root "CustDec" of the document in the partner namespace (created on a new document).
IXMLCustDec* GetCustDec(ov::xml::Document& doc, const QString& ns = partnerNamespace());
