#pragma once

// Element types shared by several parents of the partner documents.
#include "platform/xml/Xml.h"

// The eleven children of a party; the invoice's own party class of WoIn starts with them too.
#define OV_PARTNER_CHILDREN() \
    OV_XML_TEXT(PartnerType); \
    OV_XML_TEXT(TINumber);    \
    OV_XML_TEXT(IIKS);        \
    OV_XML_TEXT(AddrNo);      \
    OV_XML_TEXT(AddrName);    \
    OV_XML_TEXT(AddrStreet);  \
    OV_XML_TEXT(AddrCity);    \
    OV_XML_TEXT(AddrCtry);    \
    OV_XML_TEXT(AddrState);   \
    OV_XML_TEXT(AddrZip);     \
    OV_XML_TEXT(AddrRelation)

// The seven header children of the WoIn and CBFee roots, in their order.
#define OV_PARTNER_HEADER_CHILDREN() \
    OV_XML_TEXT(ActionCode);         \
    OV_XML_TEXT(Source);             \
    OV_XML_TEXT(Version);            \
    OV_XML_TEXT(Guid);               \
    OV_XML_TEXT(CreatedAt);          \
    OV_XML_TEXT(ProcessType);        \
    OV_XML_TEXT(Cb)

class TXMLPartner : public ov::xml::Node {
    OV_XML_NODE();
    OV_PARTNER_CHILDREN();
};

class TXMLIsTakip : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(IsTakipKodu);
    OV_XML_TEXT(IsTakipAciklamasi);
    OV_XML_TEXT(IsTakipGirenKullanici);
    OV_XML_TEXT(Metin);
    OV_XML_TEXT(IsTakipTarihi);
};

class TXMLContainerInfo : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ContainerType);
    OV_XML_TEXT(ContainerNumber);
    OV_XML_TEXT(CountryKey);
};

class TXMLTirCarnet : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(TirCarnetNumber);
};

class TXMLDuty : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(DutyCode);
    OV_XML_TEXT(DutyDesc);
    OV_XML_TEXT(DutyBase);
    OV_XML_TEXT(DutyRate);
    OV_XML_TEXT(DutyValue);
    OV_XML_TEXT(DutyPaymentType);
    OV_XML_TEXT(PaymentMethod);
};

using IXMLPartner = TXMLPartner;
using IXMLIsTakip = TXMLIsTakip;
using IXMLContainerInfo = TXMLContainerInfo;
using IXMLTirCarnet = TXMLTirCarnet;
using IXMLDuty = TXMLDuty;

using TXMLPartnerList = ov::xml::List<TXMLPartner>;
using TXMLIsTakipList = ov::xml::List<TXMLIsTakip>;
using TXMLContainerInfoList = ov::xml::List<TXMLContainerInfo>;
using TXMLTirCarnetList = ov::xml::List<TXMLTirCarnet>;
using TXMLDutyList = ov::xml::List<TXMLDuty>;
using IXMLPartnerList = TXMLPartnerList;
using IXMLIsTakipList = TXMLIsTakipList;
using IXMLContainerInfoList = TXMLContainerInfoList;
using IXMLTirCarnetList = TXMLTirCarnetList;
using IXMLDutyList = TXMLDutyList;
