#pragma once

// The partner's foreign-trade SOAP service: its one operation, the request, response and fault
// types, and the proxy that calls it. The type names are the partner's (double underscores
// included) so that they read like its WSDL (wsdl/SI_FTR_KV_2_MP2_XmlData_OUT.wsdl).

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

#include "messaging/PartnerServiceSettings.h"
#include "platform/net/SoapCall.h"

// Names on the wire.
namespace PartnerServiceWire {
inline constexpr const char* kInterfaceNamespace =
    "http://zev.com.tr/FTR_S4075_OSTREL_ForeignTrade";
inline constexpr const char* kRfcNamespace = "urn:sap-com:document:sap:rfc:functions";
inline constexpr const char* kSoapAction = "http://sap.com/xi/WebService/soap1.1";
inline constexpr const char* kRequest = "_-FTR_-IEI_FM_01_01";
inline constexpr const char* kResponse = "_-FTR_-IEI_FM_01_01Response";
inline constexpr const char* kRfcExceptions = "_-FTR_-IEI_FM_01_01.RfcExceptions";
inline constexpr const char* kRfcException = "_-FTR_-IEI_FM_01_01.RfcException";
inline constexpr const char* kMessageNumber = "RfcException.Message.Number";
inline constexpr const char* kException = "_-FTR_-IEI_FM_01_01.Exception";
inline constexpr const char* kString = "string";
inline constexpr const char* kMessage = "RfcException.Message";
inline constexpr const char* kService = "SI_FTR_KV_2_MP2_XmlData_OUTService";
inline constexpr const char* kPort = "HTTP_Port";
// The WSDL kept with the client, for the getter's WSDL branch.
inline constexpr const char* kWsdlLocation = ":/messaging/wsdl/SI_FTR_KV_2_MP2_XmlData_OUT.wsdl";
}  // namespace PartnerServiceWire

using string_ = QString;
using RfcException_Message_Number = QString;

// Optional members carry a flag that their setter raises; only flagged members are written, and
// on reading only those present are flagged.
class RfcException_Message {
public:
    const string_& ID() const { return id_; }
    void SetID(const string_& value) {
        id_ = value;
        idSpecified_ = true;
    }
    bool ID_Specified() const { return idSpecified_; }
    const RfcException_Message_Number& Number() const { return number_; }
    void SetNumber(const RfcException_Message_Number& value) {
        number_ = value;
        numberSpecified_ = true;
    }
    bool Number_Specified() const { return numberSpecified_; }

private:
    string_ id_;
    bool idSpecified_ = false;
    RfcException_Message_Number number_;
    bool numberSpecified_ = false;
};

enum class __FTR__IEI_FM_01_01_RfcExceptions {
    DATA_ERROR,
    WRONG_XML_TYPE,
    XML_EMPTY_OR_NULL,
    XML_TYPE_EMPTY_OR_NULL,
};
// The partner may send a name this client does not know; it is kept as this value.
inline constexpr auto kUnknownRfcException = static_cast<__FTR__IEI_FM_01_01_RfcExceptions>(-1);
// The enumeration travels as its value names.
QString RfcExceptionsToWire(__FTR__IEI_FM_01_01_RfcExceptions value);
__FTR__IEI_FM_01_01_RfcExceptions RfcExceptionsFromWire(const QString& name);

class __FTR__IEI_FM_01_01_RfcException {
public:
    // Written and read on the wire as "Name"; the first value when the element is missing.
    __FTR__IEI_FM_01_01_RfcExceptions Name_() const { return name_; }
    void SetName_(__FTR__IEI_FM_01_01_RfcExceptions value) { name_ = value; }
    const string_& Text() const { return text_; }
    void SetText(const string_& value) {
        text_ = value;
        textSpecified_ = true;
    }
    bool Text_Specified() const { return textSpecified_; }
    // Written and read as "Message"; null when not given.
    const RfcException_Message* Message_() const { return message_ ? &*message_ : nullptr; }
    void SetMessage_(const RfcException_Message& value) { message_ = value; }
    bool Message_Specified() const { return message_.has_value(); }

private:
    __FTR__IEI_FM_01_01_RfcExceptions name_ = __FTR__IEI_FM_01_01_RfcExceptions::DATA_ERROR;
    string_ text_;
    bool textSpecified_ = false;
    std::optional<RfcException_Message> message_;
};

// The partner's refusal of a package: a SOAP fault whose detail holds its exception element.
class __FTR__IEI_FM_01_01_Exception : public ov::SoapFaultException,
                                      public __FTR__IEI_FM_01_01_RfcException {
public:
    __FTR__IEI_FM_01_01_Exception(const ov::SoapFaultException& fault,
                                  const __FTR__IEI_FM_01_01_RfcException& detail)
        : ov::SoapFaultException(fault), __FTR__IEI_FM_01_01_RfcException(detail) {}
};

// The request: its own element is the SOAP body, its members unqualified children in order.
class __FTR__IEI_FM_01_01 {
public:
    string_ CB;
    string_ XMLDATA;
    string_ XMLTYPE;
};

// The answer has no members and is never read.
class __FTR__IEI_FM_01_01Response {};

class SI_FTR_KV_2_MP2_XmlData_OUT {
public:
    virtual ~SI_FTR_KV_2_MP2_XmlData_OUT() = default;
    // The operation SI_FTR_KV_2_MP2_XmlData_OUT (the trailing "_" only because C++ keeps the
    // class's own name for constructors). Returns when the partner accepted the package;
    // throws __FTR__IEI_FM_01_01_Exception for the partner's fault, ov::SoapFaultException for
    // any other fault and ov::SoapTransportError for transport failures.
    virtual __FTR__IEI_FM_01_01Response SI_FTR_KV_2_MP2_XmlData_OUT_(
        const __FTR__IEI_FM_01_01& parameters) = 0;
};

// The SOAP 1.1 document/literal proxy over HTTP.
class SI_FTR_KV_2_MP2_XmlData_OUTProxy : public SI_FTR_KV_2_MP2_XmlData_OUT {
public:
    ov::SoapTransport Transport;
    // With a WSDL location the endpoint is the address of Service/Port in that WSDL.
    QString WSDLLocation;
    QString Service;
    QString Port;

    __FTR__IEI_FM_01_01Response SI_FTR_KV_2_MP2_XmlData_OUT_(
        const __FTR__IEI_FM_01_01& parameters) override;
};

// The settings name no endpoint for their mode: nothing can be sent until it is entered on the
// settings screen. what() is the message for the user, in UTF-8.
class TServisAdresiYok : public std::runtime_error {
public:
    explicit TServisAdresiYok(const TPartnerServiceSettings& ayarlar);
};

// The configured proxy: endpoint, credentials, certificate and time-outs from the settings.
// Every caller passes false, an empty address and no proxy. Throws TServisAdresiYok when the
// settings' endpoint is empty.
std::shared_ptr<SI_FTR_KV_2_MP2_XmlData_OUT> GetSI_FTR_KV_2_MP2_XmlData_OUT(
    const TPartnerServiceSettings& ayarlar, bool UseWSDL = false, const QString& Addr = {},
    std::shared_ptr<SI_FTR_KV_2_MP2_XmlData_OUTProxy> HTTPRIO = nullptr);

// The request element written into a SOAP body, and the partner's exception element read from
// a fault detail (none when the detail does not hold it).
QByteArray PartnerServiceRequestEnvelope(const __FTR__IEI_FM_01_01& parameters);
std::optional<__FTR__IEI_FM_01_01_RfcException> PartnerServiceFaultDetail(
    const QString& detailDocument);
