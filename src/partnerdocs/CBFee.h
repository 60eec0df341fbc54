#pragma once

// Customs-broker fee message CBFee: one Documents element per fee document.
#include "partnerdocs/PartnerNamespace.h"
#include "partnerdocs/PartnerShared.h"

class TXMLCBFee_Documents_Expense : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ExpType);
    OV_XML_TEXT(ExpTypeDesc);
    OV_XML_TEXT(ExpAmountTL);
    OV_XML_TEXT(VatRatio);
    OV_XML_TEXT(PriceDiffFlag);
};

class TXMLCBFee_Documents_InfLet : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ExpType);
    OV_XML_TEXT(ExpTypeDesc);
    OV_XML_TEXT(ExpAmountTL);
    OV_XML_TEXT(ExpAmountwoVat);
    OV_XML_TEXT(VatAmount);
    OV_XML_TEXT(ExpAmount);
    OV_XML_TEXT(ExchangeRate);
    OV_XML_TEXT(ExpCompCode);
    OV_XML_TEXT(ExpCompName);
    OV_XML_TEXT(ExpCompTaxNo);
    OV_XML_TEXT(ExpCompTaxOff);
    OV_XML_TEXT(ExpCurr);
    OV_XML_TEXT(ExpDocNo);
    OV_XML_TEXT(ExpDocDate);
    OV_XML_TEXT(ExpReceiptNo);
    OV_XML_TEXT(Stoppage);
    OV_XML_TEXT(CustomsPaymentCard);
    OV_XML_TEXT(Paid);
};

class TXMLCBFee_Documents_Insurance : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(InsValue);
    OV_XML_TEXT(InsCurr);
    OV_XML_TEXT(InsValueTL);
};

class TXMLCBFee_Documents_Transport : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(TrnInvAmount);
    OV_XML_TEXT(TrnInvCurr);
    OV_XML_TEXT(TrnInvAmountTL);
    OV_XML_INTEGER(TrnNo);
    OV_XML_TEXT(TrnDesc);
    OV_XML_TEXT(Bol);
};

class TXMLCBFee_Documents_Calc : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(SummFlag);
    OV_XML_TEXT(SecondCustFlag);
    OV_XML_TEXT(SpecialTrans);
    OV_XML_TEXT(Engagement);
    OV_XML_TEXT(NCTSflag);  // kept: lower-case "flag", as the partner spells it
};

class TXMLCBFee_Documents : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Company);
    OV_XML_TEXT(Plant);
    OV_XML_TEXT(OperationCode);
    OV_XML_TEXT(DocumentType);
    OV_XML_TEXT(DeclarationDate);
    OV_XML_TEXT(DeclarationType);
    OV_XML_TEXT(DeclarationNo);
    OV_XML_TEXT(VendorNo);
    OV_XML_TEXT(VendorDocNo);
    OV_XML_TEXT(VendorDocDate);
    OV_XML_TEXT(VendorDocCurr);
    OV_XML_TEXT(VendorRefNo);
    OV_XML_LIST(Partners, TXMLPartner);
    OV_XML_TEXT(InfoLetterNo);
    OV_XML_TEXT(InfoLetterDate);
    OV_XML_TEXT(CustomTaxBaseUSD);
    OV_XML_TEXT(CustomTaxBaseTL);
    OV_XML_TEXT(ExchangeRateUSD);
    OV_XML_TEXT(TotAmount);
    OV_XML_TEXT(TotAmounTwoVat);  // kept: the partner's spelling, not TotAmountwoVat
    OV_XML_TEXT(AmountVat);
    OV_XML_TEXT(TotAmountInfLet);
    OV_XML_TEXT(TotAmountInfLetwoVat);
    OV_XML_TEXT(AmountInfLetVat);
    OV_XML_INTEGER(TrucksContainers);
    OV_XML_TEXT(BusinessCode);
    OV_XML_TEXT(Foc);
    OV_XML_INTEGER(NumberOfDecl);
    OV_XML_TEXT_BY_VALUE(DeclPrintOutFlag);  // read through the node value: empty fails
    OV_XML_TEXT(CbExplanation);
    OV_XML_LIST(Expense, TXMLCBFee_Documents_Expense);
    OV_XML_LIST(InfLet, TXMLCBFee_Documents_InfLet);
    OV_XML_ELEMENT(Insurance, TXMLCBFee_Documents_Insurance);
    OV_XML_ELEMENT(Transport, TXMLCBFee_Documents_Transport);
    OV_XML_ELEMENT(Calc, TXMLCBFee_Documents_Calc);
};

class TXMLCBFee : public ov::xml::Node {
    OV_XML_NODE();
    OV_PARTNER_HEADER_CHILDREN();
    OV_XML_LIST(Documents, TXMLCBFee_Documents);
};

using IXMLCBFee = TXMLCBFee;
using IXMLCBFee_Documents = TXMLCBFee_Documents;
using IXMLCBFee_Documents_Expense = TXMLCBFee_Documents_Expense;
using IXMLCBFee_Documents_InfLet = TXMLCBFee_Documents_InfLet;
using IXMLCBFee_Documents_Insurance = TXMLCBFee_Documents_Insurance;
using IXMLCBFee_Documents_Transport = TXMLCBFee_Documents_Transport;
using IXMLCBFee_Documents_Calc = TXMLCBFee_Documents_Calc;

using TXMLCBFee_DocumentsList = ov::xml::List<TXMLCBFee_Documents>;
using TXMLCBFee_Documents_ExpenseList = ov::xml::List<TXMLCBFee_Documents_Expense>;
using TXMLCBFee_Documents_InfLetList = ov::xml::List<TXMLCBFee_Documents_InfLet>;
using IXMLCBFee_DocumentsList = TXMLCBFee_DocumentsList;
using IXMLCBFee_Documents_ExpenseList = TXMLCBFee_Documents_ExpenseList;
using IXMLCBFee_Documents_InfLetList = TXMLCBFee_Documents_InfLetList;

// Binds the root "CBFee" of the document in the partner namespace (created on a new document).
IXMLCBFee* GetCBFee(ov::xml::Document& doc, const QString& ns = partnerNamespace());
