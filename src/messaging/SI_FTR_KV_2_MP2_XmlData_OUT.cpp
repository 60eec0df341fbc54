#include "messaging/SI_FTR_KV_2_MP2_XmlData_OUT.h"

#include <QFile>

#include "platform/net/XmlNames.h"

using Rfc = __FTR__IEI_FM_01_01_RfcExceptions;

namespace {

const char* const kRfcNames[] = {"DATA_ERROR", "WRONG_XML_TYPE", "XML_EMPTY_OR_NULL",
                                 "XML_TYPE_EMPTY_OR_NULL"};

pugi::xml_node child(pugi::xml_node parent, const char* local) {
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element && ov::xmlLocalName(c) == local)
            return c;
    return {};
}

QString text(pugi::xml_node node) {
    return QString::fromUtf8(node.text().get());
}

// The address of the service's port in a WSDL document.
QUrl addressFromWsdl(const QString& location, const QString& service, const QString& port) {
    QFile file(location);
    pugi::xml_document doc;
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    if (content.isEmpty() || !doc.load_buffer(content.constData(), content.size()))
        throw ov::SoapTransportError(QStringLiteral("WSDL okunamadı: ") + location);
    for (pugi::xml_node s : doc.document_element().children())
        if (ov::xmlLocalName(s) == "service" &&
            s.attribute("name").value() == service.toStdString())
            for (pugi::xml_node p : s.children())
                if (ov::xmlLocalName(p) == "port" &&
                    p.attribute("name").value() == port.toStdString())
                    if (pugi::xml_node a = child(p, "address"))
                        return QUrl(QString::fromUtf8(a.attribute("location").value()));
    throw ov::SoapTransportError(QStringLiteral("WSDL içinde servis adresi yok: ") + service + '/' +
                                 port);
}

}  // namespace

QString RfcExceptionsToWire(Rfc value) {
    const int i = static_cast<int>(value);
    return i >= 0 && i < 4 ? QString::fromLatin1(kRfcNames[i]) : QString();
}

Rfc RfcExceptionsFromWire(const QString& name) {
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(kRfcNames[i]))
            return static_cast<Rfc>(i);
    return kUnknownRfcException;
}

QByteArray PartnerServiceRequestEnvelope(const __FTR__IEI_FM_01_01& parameters) {
    return ov::soap11Envelope([&](pugi::xml_node body) {
        pugi::xml_node request =
            body.append_child((QByteArray("rfc:") + PartnerServiceWire::kRequest).constData());
        request.append_attribute("xmlns:rfc") = PartnerServiceWire::kRfcNamespace;
        // Unqualified children: no prefix, and no default namespace is in scope.
        const std::pair<const char*, const QString*> members[] = {{"CB", &parameters.CB},
                                                                  {"XMLDATA", &parameters.XMLDATA},
                                                                  {"XMLTYPE", &parameters.XMLTYPE}};
        for (const auto& [name, value] : members)
            request.append_child(name).text() = value->toUtf8().constData();
    });
}

std::optional<__FTR__IEI_FM_01_01_RfcException> PartnerServiceFaultDetail(
    const QString& detailDocument) {
    pugi::xml_document doc;
    const QByteArray xml = detailDocument.toUtf8();
    if (xml.isEmpty() || !doc.load_buffer(xml.constData(), xml.size()))
        return std::nullopt;
    pugi::xml_node exception;
    for (pugi::xml_node c : doc.document_element().children())
        if (c.type() == pugi::node_element &&
            ov::xmlLocalName(c) == PartnerServiceWire::kException &&
            ov::xmlNamespaceOf(c) == PartnerServiceWire::kRfcNamespace) {
            exception = c;
            break;
        }
    if (!exception)
        return std::nullopt;
    __FTR__IEI_FM_01_01_RfcException detail;
    if (pugi::xml_node name = child(exception, "Name"); name && !text(name).trimmed().isEmpty())
        detail.SetName_(RfcExceptionsFromWire(text(name).trimmed()));
    if (pugi::xml_node t = child(exception, "Text"))
        detail.SetText(text(t));
    if (pugi::xml_node m = child(exception, "Message")) {
        RfcException_Message message;
        if (pugi::xml_node id = child(m, "ID"))
            message.SetID(text(id));
        if (pugi::xml_node number = child(m, "Number"))
            message.SetNumber(text(number));
        detail.SetMessage_(message);
    }
    return detail;
}

__FTR__IEI_FM_01_01Response SI_FTR_KV_2_MP2_XmlData_OUTProxy::SI_FTR_KV_2_MP2_XmlData_OUT_(
    const __FTR__IEI_FM_01_01& parameters) {
    ov::SoapTransport transport = Transport;
    if (!WSDLLocation.isEmpty())
        transport.url = addressFromWsdl(WSDLLocation, Service, Port);
    try {
        ov::postSoap11(transport, PartnerServiceWire::kSoapAction,
                       PartnerServiceRequestEnvelope(parameters));
    } catch (const ov::SoapFaultException& fault) {
        if (auto detail = PartnerServiceFaultDetail(fault.faultDetailDocument()))
            throw __FTR__IEI_FM_01_01_Exception(fault, *detail);
        throw;
    }
    return {};
}

namespace {

QString servisAdresiYokMetni(const TPartnerServiceSettings& ayarlar) {
    const bool prod = ayarlar.SBT_WSTestProd != 0;
    return QStringLiteral(
               "HATA: Partner web servisinin adresi girilmemiş, mesaj gönderilemedi! "
               "Adresi \"Sabitler\" ekranının \"Web Servis\" sekmesindeki \"%1\" "
               "alanına giriniz (Web Servis Modu: %2).")
        .arg(prod ? QStringLiteral("Web Servis Adres") : QStringLiteral("Web Servis Test Adres"),
             prod ? QStringLiteral("PROD") : QStringLiteral("TEST"));
}

}  // namespace

TServisAdresiYok::TServisAdresiYok(const TPartnerServiceSettings& ayarlar)
    : std::runtime_error(servisAdresiYokMetni(ayarlar).toStdString()) {}

std::shared_ptr<SI_FTR_KV_2_MP2_XmlData_OUT> GetSI_FTR_KV_2_MP2_XmlData_OUT(
    const TPartnerServiceSettings& ayarlar, bool UseWSDL, const QString& Addr,
    std::shared_ptr<SI_FTR_KV_2_MP2_XmlData_OUTProxy> HTTPRIO) {
    const QString defaultEndpoint =
        ayarlar.SBT_WSTestProd != 0 ? ayarlar.SBT_WSServisAdres : ayarlar.SBT_WSServisAdresTest;
    QString addr = Addr;
    if (addr.isEmpty())
        addr = UseWSDL ? QString::fromLatin1(PartnerServiceWire::kWsdlLocation) : defaultEndpoint;
    if (addr.trimmed().isEmpty())
        throw TServisAdresiYok(ayarlar);
    std::shared_ptr<SI_FTR_KV_2_MP2_XmlData_OUTProxy> proxy =
        HTTPRIO ? std::move(HTTPRIO) : std::make_shared<SI_FTR_KV_2_MP2_XmlData_OUTProxy>();
    ov::SoapTransport& t = proxy->Transport;
    if (!ayarlar.SBT_WSWebServisUser.isEmpty()) {
        t.userName = ayarlar.SBT_WSWebServisUser;
        t.password = ayarlar.SBT_WSWebServisPassword;
    }
    if (!ayarlar.SBT_WSCertificateName.isEmpty()) {
        t.clientCertificate = ayarlar.SBT_WSCertificateName;
        t.clientCertificatePassword = ayarlar.SBT_WSCertificatePassword;
    }
    t.timeouts = ayarlar.ZamanAsimi;
    if (UseWSDL) {
        Q_INIT_RESOURCE(wsdl);  // the WSDL lives in this static library's resources
        proxy->WSDLLocation = addr;
        proxy->Service = QString::fromLatin1(PartnerServiceWire::kService);
        proxy->Port = QString::fromLatin1(PartnerServiceWire::kPort);
    } else {
        t.url = QUrl(addr);
    }
    return proxy;
}
