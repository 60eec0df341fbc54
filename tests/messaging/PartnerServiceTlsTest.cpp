#include <gtest/gtest.h>

#include <QSslCertificate>
#include <QSslSocket>
#include <QTemporaryDir>

#include "messaging/PartnerServisGonderim.h"
#include "messaging/SI_FTR_KV_2_MP2_XmlData_OUT.h"
#include "support/QtPrint.h"
#include "support/peers/PythonPeer.h"

namespace {

// The partner over HTTPS, asking for a client certificate.
class PartnerTlsPeer : public ::testing::Test {
protected:
    void SetUp() override {
        QString missing = ov::test::pythonModuleMissing("spyne");
        if (missing.isEmpty())
            missing = ov::test::pythonModuleMissing("cryptography");
        if (missing.isEmpty() && !QSslSocket::supportsSsl())
            missing = "Qt has no TLS backend here";
        if (!missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(peer_.start(
            "soap_peer.py",
            {QStringLiteral(OV_SOURCE_DIR "/src/messaging/wsdl/SI_FTR_KV_2_MP2_XmlData_OUT.wsdl"),
             dir_.filePath("log.jsonl"), "--tls", dir_.path()}))
            << peer_.error().toStdString();
    }

    // Calls the service with the certificate file; the empty text on success.
    QString call(const QString& certificate, const QString& password = {}) {
        TPartnerServiceSettings a;
        a.SBT_WSServisAdresTest = QStringLiteral("https://127.0.0.1:%1/").arg(peer_.port());
        a.SBT_WSCertificateName = certificate.isEmpty() ? QString() : dir_.filePath(certificate);
        a.SBT_WSCertificatePassword = password;
        a.ZamanAsimi = {5000, 5000, 5000};
        auto proxy = std::make_shared<SI_FTR_KV_2_MP2_XmlData_OUTProxy>();
        proxy->Transport.extraCaCertificates = QSslCertificate::fromPath(dir_.filePath("ca.pem"));
        __FTR__IEI_FM_01_01 request;
        request.CB = "1";
        request.XMLDATA = PaketBase64("<T/>");
        request.XMLTYPE = "WOIN";
        try {
            GetSI_FTR_KV_2_MP2_XmlData_OUT(a, false, {}, proxy)
                ->SI_FTR_KV_2_MP2_XmlData_OUT_(request);
            return {};
        } catch (...) {
            return ServisHataMetni(std::current_exception());
        }
    }

    QTemporaryDir dir_;
    ov::test::PythonPeer peer_;
};

TEST_F(PartnerTlsPeer, PresentsThePemOrPkcs12ClientCertificate) {
    EXPECT_EQ(call("client.pem"), QString());
    EXPECT_EQ(call("client.p12", "p12 parola"), QString());
}

TEST_F(PartnerTlsPeer, WithoutAUsableCertificateTheCallFails) {
    EXPECT_EQ(call("client.p12", "yanlis"), "HATA -> İstemci sertifikası okunamadı: client.p12");
    const QString none = call({});
    EXPECT_TRUE(none.startsWith("HATA -> Bağlantı hatası: ")) << none.toStdString();
}

}  // namespace
