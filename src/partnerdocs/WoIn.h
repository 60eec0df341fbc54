#pragma once

// Job-order message WoIn: the job order and its invoices with their lines.
#include "partnerdocs/PartnerNamespace.h"
#include "partnerdocs/PartnerShared.h"

// --- invoice line ---

class TXMLWoIn_Invoice_InvoiceLine_Item : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ItemNo);
    OV_XML_TEXT(ItemDesc);
    OV_XML_TEXT(UnitPrice);
    OV_XML_TEXT(HsCode);
    OV_XML_TEXT(StatisticalQuantity);
    OV_XML_TEXT(StatisticalUom);
    OV_XML_TEXT(Coo);
    OV_XML_TEXT(DelNoteNo);
    OV_XML_INTEGER(DelNoteLineNo);
    OV_XML_TEXT(DelNoteDate);
    OV_XML_TEXT(OrderNo);
    OV_XML_INTEGER(OrderLineNo);
};

class TXMLWoIn_Invoice_InvoiceLine_Document : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DocCode);
    OV_XML_TEXT(DocType);
    OV_XML_TEXT(DocNo);
    OV_XML_TEXT(DocDate);
    OV_XML_TEXT(Answer);
    OV_XML_TEXT(DocumentNo);
    OV_XML_TEXT(DocumentDate);
};

class TXMLWoIn_Invoice_InvoiceLine_PaymentInformation : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(PaymentType);
    OV_XML_TEXT(PaymentDate);
    OV_XML_TEXT(PaymentBankCode);
    OV_XML_TEXT(PaymentBankBranchCode);
    OV_XML_TEXT(PaymentGroupNumber);
    OV_XML_TEXT(PaymentGroupAmount);
};

class TXMLWoIn_Invoice_InvoiceLine_RegimeSpecific : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DeclarationType);
    OV_XML_TEXT(RefInvoiceNo);
    OV_XML_INTEGER(RefInvoiceLineNo);
    OV_XML_TEXT(RefRegistrationNo);
    OV_XML_TEXT(RefRegistrationDate);
    OV_XML_INTEGER(RefRegistrationLineNo);
    OV_XML_TEXT(Quantity);
    OV_XML_TEXT(QuantityUom);
    OV_XML_TEXT(BwhCode);
    OV_XML_TEXT(AddInfo);
    OV_XML_TEXT(IprCertificate);
    OV_XML_TEXT(IprLine);
};

class TXMLWoIn_Invoice_InvoiceLine_RegistrationInfo : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(RegistrationType);
    OV_XML_TEXT(RegistrationNumber);
    OV_XML_TEXT(RegistrationDate);
    OV_XML_INTEGER(RegistrationLineNo);
    OV_XML_INTEGER(RegistrationPackageCount);
    OV_XML_TEXT(LineInformation);
    OV_XML_TEXT(ClosureDate);
    OV_XML_TEXT(Tempstockexpirydate);  // kept: one capital only, as the partner spells it
};

class TXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(CustomCode);
    OV_XML_TEXT(ProofOfExitDate);
    OV_XML_TEXT(BwhCode);
    OV_XML_TEXT(BwhUnloadingDate);
    OV_XML_TEXT(BwhUnloadingQty);
    OV_XML_INTEGER(BwhUnloadingPackQty);
    OV_XML_TEXT(GeneralBWH);
    OV_XML_TEXT(DamagedMaterial);
    OV_XML_TEXT(BwhUnloadingComment);
    OV_XML_TEXT(AuthorizedInvoiceNumber);
    OV_XML_TEXT(CancelledInvoiceId);
    OV_XML_TEXT(TpsApprovalId);
    OV_XML_TEXT(TpsApprovalDate);
    OV_XML_TEXT(TaxReceiptNo);
    OV_XML_TEXT(TaxReceiptDate);
    OV_XML_TEXT(UrgentFlag);
    OV_XML_TEXT(RemovedLine);
};

class TXMLWoIn_Invoice_InvoiceLine_AdditionalFields : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Type);
    OV_XML_TEXT(Value);
};

class TXMLWoIn_Invoice_InvoiceLine : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ActionCode);
    OV_XML_INTEGER(LineNo);
    OV_XML_INTEGER(JobOrderLine);
    OV_XML_TEXT(Amount);
    OV_XML_TEXT(DiscountAmount);
    OV_XML_TEXT(CostAmount);
    OV_XML_TEXT(NWeight);  // the line has NWeight before GWeight, the invoice the other way
    OV_XML_TEXT(GWeight);
    OV_XML_TEXT(Quantity);
    OV_XML_TEXT(Unit);
    OV_XML_INTEGER(NumberOfPackages);
    OV_XML_TEXT(PackageType);
    OV_XML_TEXT(RegimeCode);
    OV_XML_ELEMENT(Item, TXMLWoIn_Invoice_InvoiceLine_Item);
    OV_XML_LIST(Document, TXMLWoIn_Invoice_InvoiceLine_Document);
    OV_XML_LIST(TirCarnet, TXMLTirCarnet);
    OV_XML_ELEMENT(PaymentInformation, TXMLWoIn_Invoice_InvoiceLine_PaymentInformation);
    OV_XML_LIST(IsTakip, TXMLIsTakip);
    OV_XML_LIST(RegimeSpecific, TXMLWoIn_Invoice_InvoiceLine_RegimeSpecific);
    OV_XML_LIST(RegistrationInfo, TXMLWoIn_Invoice_InvoiceLine_RegistrationInfo);
    OV_XML_LIST(Duty, TXMLDuty);
    OV_XML_ELEMENT(ProcessBasedFields, TXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields);
    OV_XML_LIST(ContainerInfo, TXMLContainerInfo);
    OV_XML_LIST(AdditionalFields, TXMLWoIn_Invoice_InvoiceLine_AdditionalFields);
};

// --- invoice ---

class TXMLWoIn_Invoice_Partners_PartnerAddress : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(AddrNo);
    OV_XML_TEXT(IIKS);
    OV_XML_TEXT(AddrName);
    OV_XML_TEXT(AddrStreet);
    OV_XML_TEXT(AddrCity);
    OV_XML_TEXT(AddrCtry);
    OV_XML_TEXT(AddrState);
    OV_XML_TEXT(AddrZip);
    OV_XML_TEXT(AddrRelation);
};

// The invoice's party: the shared party's children and an address block of its own.
class TXMLWoIn_Invoice_Partners : public ov::xml::Node {
    OV_XML_NODE();
    OV_PARTNER_CHILDREN();
    OV_XML_ELEMENT(PartnerAddress, TXMLWoIn_Invoice_Partners_PartnerAddress);
};

class TXMLWoIn_Invoice_AddCosts : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Type);
    OV_XML_TEXT(AddCostMethod);
    OV_XML_TEXT(Amount);
    OV_XML_TEXT(AddInvoiceNo);
    OV_XML_TEXT(AddInvoiceDate);
};

class TXMLWoIn_Invoice_ProcessBasedFields : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ContanierNo);  // kept: the partner expects the swapped letters
    OV_XML_TEXT(MotType);
    OV_XML_TEXT(PreferredBWH);
    OV_XML_TEXT(TradeCountry);
    OV_XML_TEXT(TnRegNo);
};

class TXMLWoIn_Invoice_AdditionalFields : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Type);
    OV_XML_TEXT(Value);
    OV_XML_TEXT(PointOfDestination);
    OV_XML_TEXT(PointOfLoading);
    OV_XML_TEXT(Loader);
};

class TXMLWoIn_Invoice : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ActionCode);
    OV_XML_TEXT(InvoiceNo);
    OV_XML_TEXT(InvoiceDate);
    OV_XML_TEXT(InvGUID);
    OV_XML_TEXT(Company);
    OV_XML_TEXT(Plant);
    OV_XML_TEXT(OperationGroup);
    OV_XML_TEXT(TotAmount);
    OV_XML_TEXT(GrossAmount);
    OV_XML_TEXT(Discount);
    OV_XML_TEXT(Currency);
    OV_XML_TEXT(GWeight);
    OV_XML_TEXT(NWeight);
    OV_XML_TEXT(InvCreator);
    OV_XML_TEXT(FocFlag);
    OV_XML_TEXT(ManualInvoice);
    OV_XML_INTEGER(NumberOfPackages);
    OV_XML_TEXT(PackageType);
    OV_XML_TEXT(BillOfLading);
    OV_XML_TEXT(HouseBillofLading);  // kept: lower-case "of", as the partner spells it
    OV_XML_TEXT(IncoTermCode);
    OV_XML_TEXT(IncoTermdesc);  // kept: lower-case "desc", as the partner spells it
    OV_XML_TEXT(ExpReg);
    OV_XML_LIST(Partners, TXMLWoIn_Invoice_Partners);
    OV_XML_LIST(Duty, TXMLDuty);
    OV_XML_LIST(AddCosts, TXMLWoIn_Invoice_AddCosts);
    OV_XML_ELEMENT(ProcessBasedFields, TXMLWoIn_Invoice_ProcessBasedFields);
    OV_XML_LIST(AdditionalFields, TXMLWoIn_Invoice_AdditionalFields);
    OV_XML_LIST(InvoiceLine, TXMLWoIn_Invoice_InvoiceLine);
};

// --- root and job order ---

class TXMLWoIn_JobOrder : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(JobOrderID);
    OV_XML_TEXT(JobOrderDate);
    OV_XML_TEXT(JoborderCreator);  // kept: lower-case "o", as the partner spells it
    OV_XML_TEXT(CustomCode);       // kept: not CustomsCode
    OV_XML_INTEGER(NumberOfPackages);
    OV_XML_TEXT(PackageType);
    OV_XML_TEXT(GWeight);
    OV_XML_TEXT(NWeight);
    OV_XML_TEXT(PartialLoading);
    OV_XML_TEXT(JobOrderComments);
    OV_XML_LIST(Partners, TXMLPartner);
    OV_XML_LIST(IsTakip, TXMLIsTakip);
    OV_XML_LIST(ContainerInfo, TXMLContainerInfo);
    OV_XML_LIST(TirCarnet, TXMLTirCarnet);
};

class TXMLWoIn : public ov::xml::Node {
    OV_XML_NODE();
    OV_PARTNER_HEADER_CHILDREN();
    OV_XML_ELEMENT(JobOrder, TXMLWoIn_JobOrder);
    OV_XML_LIST(Invoice, TXMLWoIn_Invoice);
};

using IXMLWoIn = TXMLWoIn;
using IXMLWoIn_JobOrder = TXMLWoIn_JobOrder;
using IXMLWoIn_Invoice = TXMLWoIn_Invoice;
using IXMLWoIn_Invoice_Partners = TXMLWoIn_Invoice_Partners;
using IXMLWoIn_Invoice_Partners_PartnerAddress = TXMLWoIn_Invoice_Partners_PartnerAddress;
using IXMLWoIn_Invoice_AddCosts = TXMLWoIn_Invoice_AddCosts;
using IXMLWoIn_Invoice_ProcessBasedFields = TXMLWoIn_Invoice_ProcessBasedFields;
using IXMLWoIn_Invoice_AdditionalFields = TXMLWoIn_Invoice_AdditionalFields;
using IXMLWoIn_Invoice_InvoiceLine = TXMLWoIn_Invoice_InvoiceLine;
using IXMLWoIn_Invoice_InvoiceLine_Item = TXMLWoIn_Invoice_InvoiceLine_Item;
using IXMLWoIn_Invoice_InvoiceLine_Document = TXMLWoIn_Invoice_InvoiceLine_Document;
using IXMLWoIn_Invoice_InvoiceLine_PaymentInformation =
    TXMLWoIn_Invoice_InvoiceLine_PaymentInformation;
using IXMLWoIn_Invoice_InvoiceLine_RegimeSpecific = TXMLWoIn_Invoice_InvoiceLine_RegimeSpecific;
using IXMLWoIn_Invoice_InvoiceLine_RegistrationInfo = TXMLWoIn_Invoice_InvoiceLine_RegistrationInfo;
using IXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields =
    TXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields;
using IXMLWoIn_Invoice_InvoiceLine_AdditionalFields = TXMLWoIn_Invoice_InvoiceLine_AdditionalFields;

using TXMLWoIn_InvoiceList = ov::xml::List<TXMLWoIn_Invoice>;
using TXMLWoIn_Invoice_PartnersList = ov::xml::List<TXMLWoIn_Invoice_Partners>;
using TXMLWoIn_Invoice_AddCostsList = ov::xml::List<TXMLWoIn_Invoice_AddCosts>;
using TXMLWoIn_Invoice_AdditionalFieldsList = ov::xml::List<TXMLWoIn_Invoice_AdditionalFields>;
using TXMLWoIn_Invoice_InvoiceLineList = ov::xml::List<TXMLWoIn_Invoice_InvoiceLine>;
using TXMLWoIn_Invoice_InvoiceLine_DocumentList =
    ov::xml::List<TXMLWoIn_Invoice_InvoiceLine_Document>;
using TXMLWoIn_Invoice_InvoiceLine_RegimeSpecificList =
    ov::xml::List<TXMLWoIn_Invoice_InvoiceLine_RegimeSpecific>;
using TXMLWoIn_Invoice_InvoiceLine_RegistrationInfoList =
    ov::xml::List<TXMLWoIn_Invoice_InvoiceLine_RegistrationInfo>;
using TXMLWoIn_Invoice_InvoiceLine_AdditionalFieldsList =
    ov::xml::List<TXMLWoIn_Invoice_InvoiceLine_AdditionalFields>;
using IXMLWoIn_InvoiceList = TXMLWoIn_InvoiceList;
using IXMLWoIn_Invoice_PartnersList = TXMLWoIn_Invoice_PartnersList;
using IXMLWoIn_Invoice_AddCostsList = TXMLWoIn_Invoice_AddCostsList;
using IXMLWoIn_Invoice_AdditionalFieldsList = TXMLWoIn_Invoice_AdditionalFieldsList;
using IXMLWoIn_Invoice_InvoiceLineList = TXMLWoIn_Invoice_InvoiceLineList;
using IXMLWoIn_Invoice_InvoiceLine_DocumentList = TXMLWoIn_Invoice_InvoiceLine_DocumentList;
using IXMLWoIn_Invoice_InvoiceLine_RegimeSpecificList =
    TXMLWoIn_Invoice_InvoiceLine_RegimeSpecificList;
using IXMLWoIn_Invoice_InvoiceLine_RegistrationInfoList =
    TXMLWoIn_Invoice_InvoiceLine_RegistrationInfoList;
using IXMLWoIn_Invoice_InvoiceLine_AdditionalFieldsList =
    TXMLWoIn_Invoice_InvoiceLine_AdditionalFieldsList;

// Binds the root "WoIn" of the document in the partner namespace (created on a new document).
IXMLWoIn* GetWoIn(ov::xml::Document& doc, const QString& ns = partnerNamespace());
