#include "platform/net/SoapCall.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <sstream>

#include "platform/net/OffThread.h"
#include "platform/net/XmlNames.h"

namespace ov {

SoapTransportError::SoapTransportError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace {
QString innerXml(pugi::xml_node node);
}

SoapFaultException::SoapFaultException(const QString& faultCode, const QString& faultString,
                                       const QString& faultActor, const QString& detailDocument)
    : std::runtime_error(faultString.toStdString()),
      faultCode_(faultCode),
      faultActor_(faultActor),
      detailDocument_(detailDocument) {
    pugi::xml_document doc;
    const QByteArray text = detailDocument.toUtf8();
    if (!text.isEmpty() && doc.load_buffer(text.constData(), text.size()))
        faultDetail_ = innerXml(doc.document_element());
}

QByteArray soap11Envelope(const std::function<void(pugi::xml_node body)>& fillBody) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = kSoap11EnvelopeNs;
    fillBody(env.append_child("soap:Body"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

namespace {

QString innerXml(pugi::xml_node node) {
    std::ostringstream out;
    for (pugi::xml_node child : node.children())
        child.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// The element as a document of its own, carrying the namespace declarations of its ancestors.
QString selfContainedXml(pugi::xml_node node) {
    pugi::xml_document copy;
    pugi::xml_node root = copy.append_copy(node);
    for (pugi::xml_node up = node.parent(); up; up = up.parent())
        for (pugi::xml_attribute a : up.attributes()) {
            const QByteArray name(a.name());
            if ((name == "xmlns" || name.startsWith("xmlns:")) && !root.attribute(a.name()))
                root.append_attribute(a.name()) = a.value();
        }
    std::ostringstream out;
    copy.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return QString::fromStdString(out.str());
}

pugi::xml_node childNamed(pugi::xml_node parent, const char* local, const char* ns) {
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element && xmlLocalName(c) == local &&
            (!ns || xmlNamespaceOf(c) == ns))
            return c;
    return {};
}

QString timeoutText(int phase, int ms) {
    static const char* const kWhat[] = {"bağlantı %1 ms içinde kurulamadı",
                                        "istek %1 ms içinde gönderilemedi",
                                        "yanıt %1 ms içinde alınamadı"};
    return QStringLiteral("Zaman aşımı: ") + QString::fromUtf8(kWhat[phase]).arg(ms) + '.';
}

QSslConfiguration sslConfiguration(const SoapTransport& t) {
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    if (!t.extraCaCertificates.isEmpty())
        conf.addCaCertificates(t.extraCaCertificates);
    if (t.clientCertificate.isEmpty())
        return conf;
    const QString unreadable = QStringLiteral("İstemci sertifikası okunamadı: ") +
                               QFileInfo(t.clientCertificate).fileName();
    QFile file(t.clientCertificate);
    if (!file.open(QIODevice::ReadOnly))
        throw SoapTransportError(unreadable);
    const QByteArray pass = t.clientCertificatePassword.toUtf8();
    QSslKey key;
    QSslCertificate cert;
    QList<QSslCertificate> chain;
    const QString suffix = QFileInfo(t.clientCertificate).suffix().toLower();
    if (suffix == "p12" || suffix == "pfx") {
        if (!QSslCertificate::importPkcs12(&file, &key, &cert, &chain, pass))
            throw SoapTransportError(unreadable);
    } else {
        const QByteArray pem = file.readAll();
        const QList<QSslCertificate> certs = QSslCertificate::fromData(pem, QSsl::Pem);
        for (QSsl::KeyAlgorithm alg : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
            key = QSslKey(pem, alg, QSsl::Pem, QSsl::PrivateKey, pass);
            if (!key.isNull())
                break;
        }
        if (certs.isEmpty() || key.isNull())
            throw SoapTransportError(unreadable);
        cert = certs.first();
        chain = certs.mid(1);
    }
    conf.setLocalCertificate(cert);
    conf.setPrivateKey(key);
    if (!chain.isEmpty())
        conf.setLocalCertificateChain(QList<QSslCertificate>{cert} + chain);
    return conf;
}

// The whole call, on the worker thread.
QByteArray postOnThisThread(const SoapTransport& t, const QByteArray& soapAction,
                            const QByteArray& envelope) {
    QNetworkRequest request(t.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    request.setRawHeader("SOAPAction", '"' + soapAction + '"');
    if (!t.userName.isEmpty())
        request.setRawHeader("Authorization",
                             "Basic " + (t.userName + ':' + t.password).toUtf8().toBase64());
    // A redirect would carry the credentials elsewhere: it is reported, not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (t.url.scheme().compare("https", Qt::CaseInsensitive) == 0)
        request.setSslConfiguration(sslConfiguration(t));

    QNetworkAccessManager manager;
    manager.setAutoDeleteReplies(false);
    std::unique_ptr<QNetworkReply> reply(manager.post(request, envelope));

    const int limits[] = {t.timeouts.connectMs, t.timeouts.sendMs, t.timeouts.receiveMs};
    int phase = 0;
    int timedOut = -1;
    QTimer timer;
    timer.setSingleShot(true);
    auto arm = [&](int p) {
        phase = p;
        timer.start(limits[p]);
    };
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        timedOut = phase;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, [&](qint64 sent, qint64) {
        if (sent > 0 && phase < 2)
            arm(1);
    });
    QObject::connect(reply.get(), &QNetworkReply::requestSent, [&] { arm(2); });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] { arm(2); });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, [&] { arm(2); });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    arm(0);
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    if (timedOut >= 0)
        throw SoapTransportError(timeoutText(timedOut, limits[timedOut]));
    const QByteArray answer = reply->readAll();
    QString code, string, actor, detail;
    if (parseSoap11Fault(answer, &code, &string, &actor, &detail))
        throw SoapFaultException(code, string, actor, detail);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300)
        return answer;
    if (status != 0) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        throw SoapTransportError(
            QStringLiteral("Sunucu hata döndürdü: HTTP %1 %2").arg(status).arg(reason).trimmed());
    }
    QString message = reply->errorString();
    if (!t.password.isEmpty())
        message.replace(t.password, QStringLiteral("****"));
    throw SoapTransportError(QStringLiteral("Bağlantı hatası: ") + message);
}

}  // namespace

bool parseSoap11Fault(const QByteArray& answer, QString* code, QString* string, QString* actor,
                      QString* detail) {
    pugi::xml_document doc;
    if (answer.isEmpty() || !doc.load_buffer(answer.constData(), answer.size()))
        return false;
    pugi::xml_node env = doc.document_element();
    if (xmlLocalName(env) != "Envelope" || xmlNamespaceOf(env) != kSoap11EnvelopeNs)
        return false;
    pugi::xml_node fault =
        childNamed(childNamed(env, "Body", kSoap11EnvelopeNs), "Fault", kSoap11EnvelopeNs);
    if (!fault)
        return false;
    *code = QString::fromUtf8(childNamed(fault, "faultcode", nullptr).text().get()).trimmed();
    *string = QString::fromUtf8(childNamed(fault, "faultstring", nullptr).text().get());
    *actor = QString::fromUtf8(childNamed(fault, "faultactor", nullptr).text().get());
    const pugi::xml_node d = childNamed(fault, "detail", nullptr);
    *detail = d ? selfContainedXml(d) : QString();
    return true;
}

QByteArray postSoap11(const SoapTransport& transport, const QByteArray& soapAction,
                      const QByteArray& envelope) {
    QByteArray answer;
    runOffUiThread([&] { answer = postOnThisThread(transport, soapAction, envelope); });
    return answer;
}

}  // namespace ov
