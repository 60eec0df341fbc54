#include "platform/net/SoapCall.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/QtPrint.h"
#include "support/peers/PythonPeer.h"

namespace ov {
namespace {

// A raw HTTP peer (tests/support/peers/http_raw_peer.py) that answers each request as its mode
// says and logs every request it got, so a test sees how often the send reached it.
class RawPeerTest : public ::testing::Test {
protected:
    void start(const QString& mode, const QStringList& extra = {}) {
        ASSERT_TRUE(dir_.isValid());
        log_ = dir_.filePath(QStringLiteral("posts.log"));
        peer_ = std::make_unique<test::PythonPeer>();
        ASSERT_TRUE(
            peer_->start(QStringLiteral("http_raw_peer.py"), QStringList{mode, log_} + extra))
            << peer_->error().toStdString();
    }
    SoapTransport transport(int receiveMs = 5000) const {
        SoapTransport t;
        t.url = QUrl(QStringLiteral("http://127.0.0.1:%1/soap").arg(peer_->port()));
        t.timeouts = {5000, 5000, receiveMs};
        return t;
    }
    // The requests the peer got, one "METHOD <body bytes>" each.
    QStringList requests() const {
        QFile f(log_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The answer's body, or the failure's text ("fault: ..." for a SOAP fault).
    static QString send(const SoapTransport& t, const QByteArray& envelope) {
        try {
            return QString::fromUtf8(postSoap11(t, "urn:islem", envelope));
        } catch (const SoapFaultException& e) {
            return QStringLiteral("fault: ") + e.faultCode() + QStringLiteral(" / ") + e.message();
        } catch (const SoapTransportError& e) {
            return QStringLiteral("error: ") + e.message();
        }
    }

    QTemporaryDir dir_;
    QString log_;
    std::unique_ptr<test::PythonPeer> peer_;
};

const QByteArray kEnvelope = soap11Envelope(
    [](pugi::xml_node body) { body.append_child("Paket").text() = "Şişli İĞDIR 1.234,56"; });

TEST_F(RawPeerTest, EachSendReachesThePeerOnceWhateverItAnswers) {
    const QString post = QStringLiteral("POST %1").arg(kEnvelope.size());
    const struct {
        const char* mode;
        QStringList extra;
        QString result;
    } cases[] = {
        // Closing before an answer is no reason to post again: the partner may have it.
        {"close", {}, "error: Bağlantı hatası: sunucu yanıt vermeden bağlantıyı kapattı"},
        {"close", {"--once"}, "error: Bağlantı hatası: sunucu yanıt vermeden bağlantıyı kapattı"},
        {"half-status", {}, "error: Bağlantı hatası: sunucunun yanıtı yarıda kesildi"},
        {"cut-headers", {}, "error: Bağlantı hatası: sunucunun yanıtı yarıda kesildi"},
        // A success status is the partner's acceptance; the rest of the body is never read.
        {"cut-body", {}, "<ok>12345"},
        {"cut-error", {}, "error: Sunucu hata döndürdü: HTTP 500 Internal Server Error"},
        {"chunked", {}, "<ok>gelen yanıt</ok>"},
        {"chunked-fault", {}, "fault: soap:Server / Paket reddedildi"},
        {"continue", {}, "<ok/>"},
        {"not-http", {}, "error: Bağlantı hatası: sunucunun yanıtı HTTP değil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QFile::remove(log_);
        start(QLatin1String(c.mode), c.extra);
        EXPECT_EQ(send(transport(), kEnvelope), c.result);
        EXPECT_EQ(requests(), QStringList{post});
    }
}

TEST_F(RawPeerTest, TheRequestCarriesHostActionAndCredentials) {
    // What the peer must see is checked by the spyne partner peer; here the raw bytes of the
    // header: one POST, basic credentials, the action quoted, the body's exact length.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    SoapTransport t;
    t.url = QUrl(QStringLiteral("http://127.0.0.1:%1/yol/servis?wsdl=1").arg(server.serverPort()));
    t.userName = QStringLiteral("kullanıcı");
    t.password = QStringLiteral("gizli:şifre");
    t.timeouts = {5000, 5000, 300};
    QByteArray received;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&, s] {
            received += s->readAll();
            if (received.endsWith(kEnvelope))
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        });
    });
    EXPECT_EQ(send(t, kEnvelope), QString());
    const QByteArray head = received.left(received.indexOf("\r\n\r\n"));
    const QList<QByteArray> lines = head.split('\n');
    EXPECT_EQ(lines.value(0).trimmed(), "POST /yol/servis?wsdl=1 HTTP/1.1");
    EXPECT_TRUE(head.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(server.serverPort())));
    EXPECT_TRUE(head.contains("\r\nSOAPAction: \"urn:islem\"\r\n"));
    EXPECT_TRUE(head.contains("\r\nAuthorization: Basic " +
                              QStringLiteral("kullanıcı:gizli:şifre").toUtf8().toBase64()));
    EXPECT_TRUE(head.contains("\r\nContent-Length: " + QByteArray::number(kEnvelope.size())));
    EXPECT_TRUE(received.endsWith("\r\n\r\n" + kEnvelope));
}

TEST_F(RawPeerTest, TheReceiveTimeoutFiresNotBeforeItsValue) {
    start(QStringLiteral("silent"));
    for (int ms : {150, 400}) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(send(transport(ms), kEnvelope),
                  QStringLiteral("error: Zaman aşımı: yanıt %1 ms içinde alınamadı.").arg(ms));
        EXPECT_GE(clock.elapsed(), ms);
    }
}

TEST_F(RawPeerTest, ClicksAndKeysDuringAPendingSendStartNoSecondOne) {
    start(QStringLiteral("slow"));  // answers after 1.5 s
    QWidget window;
    QPushButton button(QStringLiteral("Gönder"), &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    button.setFocus();
    int sends = 0;
    QStringList results;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++sends;
        results << send(transport(), kEnvelope);
    });
    // While the first send waits: a click, a double click, the space key, a close request.
    QTimer::singleShot(300, [&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseDClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        QCloseEvent close;
        QCoreApplication::instance()->notify(&window, &close);  // as the window manager does
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(results, QStringList{QStringLiteral("<ok/>")});
    EXPECT_EQ(requests().size(), 1);
    EXPECT_TRUE(window.isVisible());
    // Afterwards the window takes input again.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(sends, 2);
}

TEST(SoapCall, OnlyHttpAndHttpsAddressesAreCalled) {
    SoapTransport t;
    t.url = QUrl(QStringLiteral("ftp://127.0.0.1/paket"));
    try {
        postSoap11(t, "a", kEnvelope);
        ADD_FAILURE() << "an ftp address was called";
    } catch (const SoapTransportError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Bağlantı hatası: desteklenmeyen adres: ftp://127.0.0.1/paket"));
    }
}

}  // namespace
}  // namespace ov
