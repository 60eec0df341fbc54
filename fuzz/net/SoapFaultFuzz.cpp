// Fuzz entry of the SOAP answer readers: any bytes from the partner must give a fault, no
// fault, or a detail record, nothing else.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "messaging/SI_FTR_KV_2_MP2_XmlData_OUT.h"
#include "platform/net/SoapCall.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray answer =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString code, string, actor, detail;
    if (ov::parseSoap11Fault(answer, &code, &string, &actor, &detail)) {
        const ov::SoapFaultException fault(code, string, actor, detail);
        qsizetype chars = fault.faultDetail().size() + fault.message().size();
        if (const auto partner = PartnerServiceFaultDetail(fault.faultDetailDocument()))
            chars += partner->Text().size() + (partner->Message_() ? 1 : 0);
        (void)chars;
    }
    // The detail reader also meets documents of its own.
    (void)PartnerServiceFaultDetail(QString::fromUtf8(answer));
    return 0;
}
