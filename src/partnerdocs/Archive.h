#pragma once

// Archive message: a document image (a PDF in Base64) with the references of its job order.
// The partner's archive format is declared as far as the image packages use it.
#include "partnerdocs/PartnerNamespace.h"
#include "platform/xml/Xml.h"

class TXMLArchive_JobOrder_AdditionalFields : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Type);
    OV_XML_TEXT(Value);
};

class TXMLArchive_JobOrder_Documents : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Description);
    OV_XML_TEXT(DocType);
    OV_XML_TEXT(Data);  // the PDF's bytes in Base64, megabytes long
};

class TXMLArchive_JobOrder : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(CustomsRefNo);
    OV_XML_TEXT(ERPRefNo);
    OV_XML_TEXT(SendingDate);
    OV_XML_TEXT(DeclarationNo);
    OV_XML_LIST(AdditionalFields, TXMLArchive_JobOrder_AdditionalFields);
    OV_XML_LIST(Documents, TXMLArchive_JobOrder_Documents);
};

class TXMLArchive : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ActionCode);
    OV_XML_TEXT(ProcessType);
    OV_XML_TEXT(Source);
    OV_XML_TEXT(Version);
    OV_XML_TEXT(CreatedAt);
    OV_XML_TEXT(Cb);
    OV_XML_ELEMENT(JobOrder, TXMLArchive_JobOrder);
};

using IXMLArchive = TXMLArchive;
using IXMLArchive_JobOrder = TXMLArchive_JobOrder;
using IXMLArchive_JobOrder_AdditionalFields = TXMLArchive_JobOrder_AdditionalFields;
using IXMLArchive_JobOrder_Documents = TXMLArchive_JobOrder_Documents;
using TXMLArchive_JobOrder_AdditionalFieldsList =
    ov::xml::List<TXMLArchive_JobOrder_AdditionalFields>;
using TXMLArchive_JobOrder_DocumentsList = ov::xml::List<TXMLArchive_JobOrder_Documents>;
using IXMLArchive_JobOrder_AdditionalFieldsList = TXMLArchive_JobOrder_AdditionalFieldsList;
using IXMLArchive_JobOrder_DocumentsList = TXMLArchive_JobOrder_DocumentsList;

// Binds the root "Archive" of the document in the partner namespace (created on a new document).
IXMLArchive* GetArchive(ov::xml::Document& doc, const QString& ns = partnerNamespace());
