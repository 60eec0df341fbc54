#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace ov {

struct FtpTimeouts {
    int connectMs = 30000;   // opening the control connection
    int responseMs = 60000;  // waiting for one reply of the server
    int stallMs = 60000;     // a transfer that moves no byte for this long is given up
};

struct FtpSettings {
    QString host;
    int port = 21;
    QString user;  // empty: anonymous, with `password` as the e-mail-style password
    QString password;
    bool passive = true;
    FtpTimeouts timeouts;
};

// A server setting "host", "host:port" or "[v6 address]:port" into `settings`' host and port;
// a text without a valid port is taken as the host alone.
void setFtpServer(FtpSettings& settings, const QString& server);

// One reply of the server: its code and its text lines without the code.
struct FtpReply {
    int code = 0;
    QStringList lines;
};

// The server's replies as its control connection gives them: "123 text", or "123-text"
// opening a multi-line reply that ends with a line "123 text". Lines without a code outside
// a reply are kept in rawLines() only.
class FtpReplyReader {
public:
    // Bytes of whole lines, "\r\n" or "\n" ended; true when a reply was completed.
    bool feed(const QByteArray& bytes);
    bool line(const QString& line);
    // Ends a reply still open (the connection closed inside it); true when there was one.
    bool finish();
    void clear() { *this = {}; }
    const QList<FtpReply>& replies() const { return replies_; }
    const QStringList& rawLines() const { return rawLines_; }

private:
    void complete();
    QList<FtpReply> replies_;
    QStringList rawLines_;
    FtpReply pending_;
    bool inMultiLine_ = false;
};

// The names of a name-only listing (NLST) of `remoteFolder` ("/out/"), each with that folder
// in front whether the server gave it or not.
QStringList ftpListingNames(const QByteArray& listing, const QString& remoteFolder);

// An FTP session over libcurl. Every call runs on a worker thread while the caller waits in a
// local event loop (runOffUiThread). After each call lastReply() is the server's last reply
// of that call and replyLines() every reply line it received, for the coloured logs; when the
// server could not be reached at all the reply is empty (code 0) and errorText() says why.
class FtpClient {
public:
    // The reply that confirms a completed upload.
    static constexpr int kTransferComplete = 226;

    explicit FtpClient(FtpSettings settings);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    const FtpSettings& settings() const { return settings_; }
    void setSettings(const FtpSettings& settings);

    // Connects and logs in unless already connected. The reply is that of the login.
    bool connect();
    bool isConnected() const { return connected_; }
    // Sends QUIT and closes the connection.
    void disconnect();

    // Stores the local file as `remoteFolder` + `remoteFileName`, replacing a file of that name.
    // The folder (a setting) is put in front unchanged; the name, which is built from data, is
    // cleaned to a plain file name first. True when the transfer raised no error; whether the
    // server confirmed it is uploadConfirmed().
    bool upload(const QString& localFile, const QString& remoteFolder,
                const QString& remoteFileName);
    // The same for bytes held in memory: exactly these bytes are stored.
    bool uploadData(const QByteArray& data, const QString& remoteFolder,
                    const QString& remoteFileName);
    // The last upload went without error and the server answered 226.
    bool uploadConfirmed() const { return uploaded_ && lastReply_.code == kTransferComplete; }

    // The names in the folder ("" for the login folder, else ending in "/"), each given as
    // folder + name. Empty optional on an error.
    std::optional<QStringList> listNames(const QString& remoteFolder);

    // Deletes a remote file (a full remote name: folder + name).
    bool remove(const QString& remotePath);

    const FtpReply& lastReply() const { return lastReply_; }
    const QStringList& replyLines() const { return replyLines_; }
    const QString& errorText() const { return errorText_; }

    // A name taken from data, made a plain file name: no folders, no control or reserved
    // characters (each becomes "_"), no leading dots or blanks.
    static QString plainFileName(const QString& name);

    struct Session;  // the curl side

private:
    bool perform(const QString& path, const std::function<void(void*)>& setUp);
    // The cause of a failed call in the program's words, the server's refusal after it.
    QString failureText(int curlCode) const;
    bool uploadFrom(QIODevice& source, const QString& remoteFolder, const QString& name);

    FtpSettings settings_;
    std::unique_ptr<Session> session_;
    bool connected_ = false;
    bool uploaded_ = false;
    FtpReply lastReply_;
    QStringList replyLines_;
    QString errorText_;
};

}  // namespace ov
