#include "platform/net/FtpClient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "support/QtPrint.h"
#include "support/peers/PythonPeer.h"

using ov::FtpClient;
using ov::FtpSettings;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class FtpPeerTest : public ::testing::Test {
protected:
    void startPeer(const QStringList& extra = {}) {
        const QString missing = ov::test::pythonModuleMissing("pyftpdlib");
        if (!missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir("out"));
        ASSERT_TRUE(peer_.start("ftp_peer.py", QStringList{root_.path()} + extra))
            << peer_.error().toStdString();
        local_ = work_.filePath("paket.xml");
        writeFile(local_, "<Paket>1</Paket>");
    }

    FtpSettings settings(const QString& user = "oravik", const QString& password = "gizli") {
        FtpSettings s;
        s.host = "127.0.0.1";
        s.port = peer_.port();
        s.user = user;
        s.password = password;
        s.timeouts = {5000, 5000, 5000};
        return s;
    }

    QString remoteFile(const QString& name) { return root_.filePath(name); }

    QTemporaryDir root_;
    QTemporaryDir work_;
    QString local_;
    ov::test::PythonPeer peer_;
};

TEST_F(FtpPeerTest, ConnectsLogsInAndReportsTheLoginReply) {
    startPeer();
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect()) << ftp.errorText().toStdString();
    EXPECT_TRUE(ftp.isConnected());
    EXPECT_EQ(ftp.lastReply().code, 230);
    EXPECT_FALSE(ftp.lastReply().lines.isEmpty());
    // The greeting is among the lines for the log.
    ASSERT_FALSE(ftp.replyLines().isEmpty());
    EXPECT_TRUE(ftp.replyLines().first().startsWith("220"))
        << ftp.replyLines().first().toStdString();
    EXPECT_TRUE(ftp.connect());  // already connected: nothing to do
    ftp.disconnect();
    EXPECT_FALSE(ftp.isConnected());
}

TEST_F(FtpPeerTest, UploadsIntoAFolderOrTheLoginFolderAndReplaces) {
    startPeer();
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect());
    ASSERT_TRUE(ftp.upload(local_, "out/", "ABC_05032021_140709_21341300IM012345.xml"))
        << ftp.errorText().toStdString();
    EXPECT_TRUE(ftp.uploadConfirmed());
    EXPECT_EQ(ftp.lastReply().code, 226);
    EXPECT_EQ(readFile(remoteFile("out/ABC_05032021_140709_21341300IM012345.xml")),
              "<Paket>1</Paket>");

    ASSERT_TRUE(ftp.upload(local_, "", "kok.xml"));
    EXPECT_EQ(readFile(remoteFile("kok.xml")), "<Paket>1</Paket>");

    writeFile(local_, "<Paket>2</Paket>");
    ASSERT_TRUE(ftp.upload(local_, "", "kok.xml"));
    EXPECT_TRUE(ftp.uploadConfirmed());
    EXPECT_EQ(readFile(remoteFile("kok.xml")), "<Paket>2</Paket>");  // replaced, not appended
}

TEST_F(FtpPeerTest, ListsAndDeletes) {
    startPeer();
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect());
    ASSERT_TRUE(ftp.upload(local_, "out/", "a.xml"));
    ASSERT_TRUE(ftp.upload(local_, "out/", "b.xml"));
    auto names = ftp.listNames("out/");
    ASSERT_TRUE(names.has_value()) << ftp.errorText().toStdString();
    names->sort();
    EXPECT_EQ(*names, (QStringList{"out/a.xml", "out/b.xml"}));

    ASSERT_TRUE(ftp.remove("out/a.xml")) << ftp.errorText().toStdString();
    EXPECT_EQ(ftp.lastReply().code, 250);
    EXPECT_FALSE(QFile::exists(remoteFile("out/a.xml")));
    names = ftp.listNames("out/");
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, QStringList{"out/b.xml"});

    auto root = ftp.listNames("");
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(*root, QStringList{"out"});
}

TEST_F(FtpPeerTest, ARefusedDeleteFailsWithTheServersReply) {
    startPeer();
    writeFile(remoteFile("out/x.xml"), "x");
    FtpClient ftp(settings("okur", "okur"));
    ASSERT_TRUE(ftp.connect());
    EXPECT_FALSE(ftp.remove("out/x.xml"));
    EXPECT_EQ(ftp.lastReply().code, 550);
    EXPECT_FALSE(ftp.errorText().isEmpty());
    EXPECT_TRUE(QFile::exists(remoteFile("out/x.xml")));
    // The session survives a refused command.
    EXPECT_TRUE(ftp.listNames("out/").has_value());
}

// A server may repeat the password in its reply to PASS (this one does): neither that reply,
// nor any other line, nor the error text carries it, and short passwords leave the other
// texts as they are.
TEST_F(FtpPeerTest, NoMessageCarriesThePasswordWhateverTheServerRepeats) {
    startPeer({"--echo-password"});
    const struct {
        const char* user;
        const char* password;
        bool accepted;
    } cases[] = {
        {"k1", "1", true},  {"k2", "12", true},  {"oravik", "gizli", true},
        {"k1", "2", false}, {"k2", "13", false}, {"oravik", "yanlis-sifre", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        FtpClient ftp(settings(c.user, c.password));
        const QString echoed = QStringLiteral("Sifre %1 ").arg(c.password);
        ASSERT_EQ(ftp.connect(), c.accepted) << ftp.errorText().toStdString();
        if (c.accepted) {
            EXPECT_EQ(ftp.lastReply().code, 230);
            EXPECT_EQ(ftp.lastReply().lines, QStringList{"Oturum açıldı."});
            EXPECT_TRUE(ftp.replyLines().contains("230 Oturum açıldı."));
            EXPECT_TRUE(ftp.errorText().isEmpty());
            // The session goes on after the withheld reply.
            ASSERT_TRUE(ftp.upload(local_, "out/", "a.xml")) << ftp.errorText().toStdString();
            EXPECT_TRUE(ftp.uploadConfirmed());
        } else {
            EXPECT_EQ(ftp.lastReply().code, 530);
            EXPECT_EQ(ftp.errorText(),
                      "Oturum açılamadı: 530 Kullanıcı adı ya da şifre kabul edilmedi.");
        }
        for (const QString& line : ftp.replyLines())
            EXPECT_FALSE(line.contains(echoed)) << line.toStdString();
        EXPECT_FALSE(ftp.errorText().contains(echoed));
    }
}

// The data connection goes to the server the client connected to, whatever address the
// passive reply names.
TEST_F(FtpPeerTest, APassiveReplyNamingAnotherAddressIsNotFollowed) {
    QTcpServer elsewhere;  // another loopback address, on the port the reply names
    if (!elsewhere.listen(QHostAddress(QStringLiteral("127.0.0.2"))))
        GTEST_SKIP() << "127.0.0.2 cannot be listened on here";
    const QString port = QString::number(elsewhere.serverPort());
    startPeer({"--pasv-address", "127.0.0.2", "--pasv-port", port});
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect()) << ftp.errorText().toStdString();
    ASSERT_TRUE(ftp.upload(local_, "out/", "a.xml")) << ftp.errorText().toStdString();
    EXPECT_TRUE(ftp.uploadConfirmed());
    EXPECT_TRUE(ftp.replyLines().join('\n').contains("127,0,0,2")) << "the reply named it";
    EXPECT_EQ(readFile(remoteFile("out/a.xml")), "<Paket>1</Paket>");
    EXPECT_FALSE(elsewhere.waitForNewConnection(0));
    EXPECT_FALSE(elsewhere.hasPendingConnections());
}

TEST_F(FtpPeerTest, ARefusedUploadSaysSoWithTheServersReply) {
    startPeer();
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect());
    EXPECT_FALSE(ftp.upload(local_, "yok/", "a.xml"));
    EXPECT_GE(ftp.lastReply().code, 500);
    const QString reply =
        QString::number(ftp.lastReply().code) + u' ' + ftp.lastReply().lines.join(u' ');
    EXPECT_EQ(ftp.errorText(), "Sunucu dosyayı kabul etmedi: " + reply);
}

TEST_F(FtpPeerTest, ABreakDuringTheTransferIsALostConnection) {
    startPeer({"--stor-reset"});
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect());
    EXPECT_FALSE(ftp.upload(local_, "out/", "a.xml"));
    EXPECT_EQ(ftp.errorText(), "Bağlantı hatası: bağlantı koptu");
}

TEST_F(FtpPeerTest, AStoreConfirmedWith250IsNotCountedAsSent) {
    startPeer({"--stor-reply", "250"});
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect());
    EXPECT_TRUE(ftp.upload(local_, "out/", "a.xml")) << ftp.errorText().toStdString();
    EXPECT_EQ(ftp.lastReply().code, 250);
    EXPECT_FALSE(ftp.uploadConfirmed());
}

TEST_F(FtpPeerTest, AnonymousWithoutAPasswordLogsIn) {
    startPeer();
    FtpClient ftp(settings("", ""));
    ASSERT_TRUE(ftp.connect()) << ftp.errorText().toStdString();
    EXPECT_EQ(ftp.lastReply().code, 230);
}

TEST_F(FtpPeerTest, AnonymousAndActiveModeWork) {
    startPeer();
    FtpSettings s = settings("", "oravik@localhost");
    s.passive = false;
    FtpClient ftp(s);
    ASSERT_TRUE(ftp.connect()) << ftp.errorText().toStdString();
    ASSERT_TRUE(ftp.upload(local_, "out/", "aktif.xml")) << ftp.errorText().toStdString();
    EXPECT_TRUE(ftp.uploadConfirmed());
    EXPECT_EQ(readFile(remoteFile("out/aktif.xml")), "<Paket>1</Paket>");
}

TEST_F(FtpPeerTest, ANameFromDataCannotLeaveTheFolder) {
    startPeer();
    FtpClient ftp(settings());
    ASSERT_TRUE(ftp.connect());
    ASSERT_TRUE(ftp.upload(local_, "out/", "../../kacak.xml"));
    EXPECT_TRUE(QFile::exists(remoteFile("out/_.._kacak.xml")));
    EXPECT_FALSE(QFile::exists(remoteFile("kacak.xml")));
}

TEST(FtpClient, NoServerGivesAnEmptyReplyAndTheReason) {
    QTcpServer probe;  // a port that was free a moment ago and has no listener now
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();
    FtpSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.timeouts = {3000, 3000, 3000};
    for (const char* password : {"", "1", "12", "gizli"}) {
        s.user = password[0] ? "oravik" : "";
        s.password = password;
        FtpClient ftp(s);
        EXPECT_FALSE(ftp.connect());
        EXPECT_EQ(ftp.lastReply().code, 0);
        // In our words, the address whole: no text of the password was ever taken out of it.
        EXPECT_EQ(
            ftp.errorText(),
            QStringLiteral("Bağlantı hatası: sunucuya bağlanılamadı (127.0.0.1:%1)").arg(port))
            << password;
    }
}

TEST(FtpClient, PlainFileName) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"ABC_05032021_140709_21341300IM012345.xml", "ABC_05032021_140709_21341300IM012345.xml"},
        {"../../x.xml", "_.._x.xml"},
        {"a/b\\c:d*e?f\"g<h>i|j.xml", "a_b_c_d_e_f_g_h_i_j.xml"},
        {"satır\r\nDELE x", "satır__DELE x"},
        {"  .gizli. ", "gizli"},
        {"ÇĞİÖŞÜ.xml", "ÇĞİÖŞÜ.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FtpClient::plainFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
}

}  // namespace

namespace {

TEST(FtpClient, AServerThatNeverGreetsRunsIntoTheResponseTimeout) {
    QTcpServer silent;  // accepts (through the backlog) and never says a word
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    FtpSettings s;
    s.host = "127.0.0.1";
    s.port = silent.serverPort();
    s.timeouts = {2000, 1000, 1000};
    FtpClient ftp(s);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ftp.connect());
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(ftp.lastReply().code, 0);
    EXPECT_EQ(ftp.errorText(), "Bağlantı hatası: sunucu 1 saniyede yanıt vermedi");
}

}  // namespace

namespace {

TEST(FtpReplyReader, ReadsSingleAndMultiLineRepliesAsTheyArrive) {
    const struct {
        QByteArray text;
        QList<QPair<int, QStringList>> replies;  // code and lines of each completed reply
        bool openAtEnd;
    } cases[] = {
        {"220 hazır\r\n331 Şifre\r\n230 Tamam\r\n",
         {{220, {"hazır"}}, {331, {"Şifre"}}, {230, {"Tamam"}}},
         false},
        // A multi-line reply ends only at its own code followed by a blank.
        {"230-Hoş geldiniz\r\n 230 içeride\r\n230-ara\r\n231 başka\r\n230 Son\r\n",
         {{230, {"Hoş geldiniz", " 230 içeride", "ara", "231 başka", "Son"}}},
         false},
        {"226\n", {{226, {""}}}, false},
        // Text without a code outside a reply is no reply.
        {"merhaba\r\n12 kısa\r\n1234 uzun\r\n", {}, false},
        // A reply cut off by the connection is ended by finish().
        {"150-Açılıyor\r\nyarım", {{150, {"Açılıyor", "yarım"}}}, true},
    };
    for (const auto& c : cases) {
        ov::FtpReplyReader r;
        r.feed(c.text);
        EXPECT_EQ(r.finish(), c.openAtEnd) << c.text.toStdString();
        QList<QPair<int, QStringList>> got;
        for (const ov::FtpReply& reply : r.replies())
            got.append({reply.code, reply.lines});
        EXPECT_EQ(got, c.replies) << c.text.toStdString();
        EXPECT_EQ(r.rawLines().size(), c.text.count('\n') + (c.text.endsWith('\n') ? 0 : 1));
    }
}

TEST(FtpListing, NamesGetTheFolderWhetherTheServerGaveItOrNot) {
    EXPECT_EQ(ov::ftpListingNames("/out/a.xml\r\nb.xml\n\r\n\nalt/klasör/c.xml\r\n", "/out/"),
              QStringList({"/out/a.xml", "/out/b.xml", "/out/c.xml"}));
    EXPECT_EQ(ov::ftpListingNames("", "/out/"), QStringList());
}

}  // namespace
