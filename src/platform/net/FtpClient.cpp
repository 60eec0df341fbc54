#include "platform/net/FtpClient.h"

#include <curl/curl.h>

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <chrono>
#include <cmath>

#include "platform/net/OffThread.h"

namespace ov {

namespace {

bool hasControlCharacter(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

long seconds(int ms) {
    return std::max(1L, static_cast<long>(std::ceil(ms / 1000.0)));
}

// What the server answered to PASS. The reply may repeat what it was sent, so its text is
// never kept: the code with a sentence of ours.
QString loginReplyText(int code) {
    if (code == 530)
        return QStringLiteral("Kullanıcı adı ya da şifre kabul edilmedi.");
    if (code >= 200 && code < 300)
        return QStringLiteral("Oturum açıldı.");
    if (code >= 300 && code < 400)
        return QStringLiteral("Sunucu oturum için başka bilgi istiyor.");
    if (code == 421)
        return QStringLiteral("Sunucu hizmet veremiyor.");
    return QStringLiteral("Oturum açılamadı.");
}

}  // namespace

bool FtpReplyReader::feed(const QByteArray& bytes) {
    bool completed = false;
    for (QString l : QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts)) {
        if (l.endsWith('\r'))
            l.chop(1);
        completed = line(l) || completed;
    }
    return completed;
}

void FtpReplyReader::complete() {
    replies_.append(pending_);
    pending_ = {};
    inMultiLine_ = false;
}

bool FtpReplyReader::finish() {
    if (!inMultiLine_)
        return false;
    complete();
    return true;
}

bool FtpReplyReader::line(const QString& line) {
    rawLines_.append(line);
    const bool coded = line.size() >= 3 && line[0].isDigit() && line[1].isDigit() &&
                       line[2].isDigit() && (line.size() == 3 || line[3] == ' ' || line[3] == '-');
    if (!inMultiLine_) {
        if (!coded)
            return false;
        pending_.code = line.left(3).toInt();
        pending_.lines.append(line.mid(4));
        if (line.size() > 3 && line[3] == '-') {
            inMultiLine_ = true;
            return false;
        }
        complete();
        return true;
    }
    const QString code = QString::number(pending_.code);
    if (line.startsWith(code + ' ') || line == code) {
        pending_.lines.append(line.mid(4));
        complete();
        return true;
    }
    pending_.lines.append(coded && line.startsWith(code + '-') ? line.mid(4) : line);
    return false;
}

void setFtpServer(FtpSettings& settings, const QString& server) {
    settings.host = server.trimmed();
    // "host:port"; an IPv6 address is written in brackets when it has a port.
    const qsizetype colon = settings.host.lastIndexOf(u':');
    if (colon > 0 && (settings.host.count(u':') == 1 || settings.host.startsWith(u'['))) {
        bool ok = false;
        const int port = settings.host.mid(colon + 1).toInt(&ok);
        if (ok && port > 0 && port < 65536) {
            settings.port = port;
            settings.host = settings.host.left(colon);
            if (settings.host.startsWith(u'[') && settings.host.endsWith(u']'))
                settings.host = settings.host.mid(1, settings.host.size() - 2);
        }
    }
}

QStringList ftpListingNames(const QByteArray& listing, const QString& remoteFolder) {
    QStringList names;
    for (QString line : QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts)) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Some servers answer with the folder in front, others without it.
        names.append(remoteFolder + line.mid(line.lastIndexOf('/') + 1));
    }
    return names;
}

struct FtpClient::Session {
    CURL* curl = nullptr;
    // Replies of the running call; the one answering the login is kept apart.
    FtpReplyReader reader;
    bool awaitingLoginReply = false;
    std::optional<FtpReply> loginReply;
    // The reply to PASS is read apart and reaches `reader` without the server's text.
    bool readingPassReply = false;
    FtpReplyReader passReader;
    // When bytes of a transfer last moved, to tell a stalled transfer from a silent server.
    std::chrono::steady_clock::time_point lastProgress;
    curl_off_t moved = 0;

    Session() { curl = curl_easy_init(); }
    ~Session() {
        if (curl)
            curl_easy_cleanup(curl);
    }

    // The first reply completed since `before` replies answers the login, when it was sent.
    void repliesCompleted(qsizetype before) {
        if (awaitingLoginReply && reader.replies().size() > before) {
            loginReply = reader.replies()[before];
            awaitingLoginReply = false;
        }
    }

    void startCall() {
        reader.clear();
        passReader.clear();
        readingPassReply = false;
        awaitingLoginReply = false;
        loginReply.reset();
        lastProgress = std::chrono::steady_clock::now();
        moved = 0;
    }

    void received(const QByteArray& lines) {
        const qsizetype before = reader.replies().size();
        if (!readingPassReply) {
            reader.feed(lines);
        } else if (passReader.feed(lines)) {
            passAnswered();
        }
        repliesCompleted(before);
    }

    // The connection ended inside a reply.
    void finish() {
        const qsizetype before = reader.replies().size();
        if (readingPassReply && passReader.finish())
            passAnswered();
        reader.finish();
        repliesCompleted(before);
    }

    void passAnswered() {
        const int code = passReader.replies().first().code;
        reader.line(QString::number(code) + u' ' + loginReplyText(code));
        passReader.clear();
        readingPassReply = false;
    }

    static int debug(CURL*, curl_infotype type, char* data, size_t size, void* me) {
        auto* s = static_cast<Session*>(me);
        if (type == CURLINFO_HEADER_IN) {
            s->received(QByteArray(data, static_cast<qsizetype>(size)));
        } else if (type == CURLINFO_HEADER_OUT) {
            // Only the command word is looked at; the PASS argument is never kept.
            const QByteArray cmd = QByteArray(data, static_cast<qsizetype>(size)).left(5);
            if (cmd.startsWith("USER ") || cmd.startsWith("PASS ") || cmd.startsWith("ACCT "))
                s->awaitingLoginReply = true;
            if (cmd.startsWith("PASS "))
                s->readingPassReply = true;
        }
        return 0;
    }

    static int progress(void* me, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
        auto* s = static_cast<Session*>(me);
        if (down + up != s->moved) {
            s->moved = down + up;
            s->lastProgress = std::chrono::steady_clock::now();
        }
        return 0;
    }
};

FtpClient::FtpClient(FtpSettings settings) : settings_(std::move(settings)) {}

FtpClient::~FtpClient() {
    disconnect();
}

void FtpClient::setSettings(const FtpSettings& settings) {
    disconnect();
    settings_ = settings;
}

bool FtpClient::perform(const QString& path, const std::function<void(void*)>& setUp) {
    if (!session_)
        session_ = std::make_unique<Session>();
    Session& s = *session_;
    errorText_.clear();
    replyLines_.clear();
    lastReply_ = {};
    s.startCall();
    if (!s.curl) {
        errorText_ = QStringLiteral("FTP istemcisi başlatılamadı.");
        return false;
    }

    CURL* c = s.curl;
    curl_easy_reset(c);  // options only: the connection stays open
    QString host = settings_.host.trimmed();
    if (host.contains(':') && !host.startsWith('['))
        host = '[' + host + ']';
    const QByteArray url = "ftp://" + host.toUtf8() + ':' + QByteArray::number(settings_.port) +
                           '/' + QUrl::toPercentEncoding(path, "/");
    const QByteArray user = settings_.user.toUtf8();
    const QByteArray password = settings_.password.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Without a user curl logs in as "anonymous", with its own e-mail-style password unless
    // one is given.
    if (!user.isEmpty() || !password.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.isEmpty() ? "anonymous" : user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);  // feeds the debug callback, prints nothing
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Session::debug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &s);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_FTPPORT, settings_.passive ? nullptr : "-");
    // The data connection goes to the server's own address, whatever the PASV reply names: a
    // server must not send the client to another host.
    curl_easy_setopt(c, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Session::progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &s);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.timeouts.connectMs));
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(settings_.timeouts.connectMs));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds(settings_.timeouts.responseMs));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, seconds(settings_.timeouts.stallMs));
    setUp(c);

    CURLcode rc = CURLE_OK;
    runOffUiThread([&] { rc = curl_easy_perform(c); });

    s.finish();
    replyLines_ = s.reader.rawLines();
    if (!s.reader.replies().isEmpty())
        lastReply_ = s.reader.replies().last();
    if (rc != CURLE_OK) {
        // Built from what we know only: neither curl's text nor anything holding the
        // credentials goes into it.
        errorText_ = failureText(rc);
        // A lost or refused session must log in again next time.
        if (rc != CURLE_QUOTE_ERROR && rc != CURLE_UPLOAD_FAILED &&
            rc != CURLE_REMOTE_ACCESS_DENIED && rc != CURLE_REMOTE_FILE_NOT_FOUND)
            connected_ = false;
        return false;
    }
    connected_ = true;
    return true;
}

QString FtpClient::failureText(int curlCode) const {
    const QString address =
        QStringLiteral("%1:%2").arg(settings_.host.trimmed()).arg(settings_.port);
    const FtpTimeouts& t = settings_.timeouts;
    const bool transferring = lastReply_.code >= 100 && lastReply_.code < 200;
    QString text;
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_COULDNT_RESOLVE_HOST:
            text = QStringLiteral("Bağlantı hatası: sunucu adı bulunamadı (%1)").arg(address);
            break;
        case CURLE_COULDNT_CONNECT:
            text = QStringLiteral("Bağlantı hatası: sunucuya bağlanılamadı (%1)").arg(address);
            break;
        case CURLE_OPERATION_TIMEDOUT: {
            curl_off_t connected = 0;
            curl_easy_getinfo(session_->curl, CURLINFO_CONNECT_TIME_T, &connected);
            const auto idle = std::chrono::steady_clock::now() - session_->lastProgress;
            if (connected == 0 && lastReply_.code == 0)
                text = QStringLiteral("Bağlantı hatası: sunucuya %1 saniyede bağlanılamadı (%2)")
                           .arg(seconds(t.connectMs))
                           .arg(address);
            else if (transferring && idle >= std::chrono::milliseconds(t.stallMs))
                text = QStringLiteral("Bağlantı hatası: aktarım %1 saniye ilerlemedi")
                           .arg(seconds(t.stallMs));
            else  // the greeting is waited for within the time to connect
                text = QStringLiteral("Bağlantı hatası: sunucu %1 saniyede yanıt vermedi")
                           .arg(seconds(lastReply_.code == 0 ? std::min(t.connectMs, t.responseMs)
                                                             : t.responseMs));
            break;
        }
        case CURLE_FTP_ACCEPT_TIMEOUT:
            text = QStringLiteral("Bağlantı hatası: sunucu veri bağlantısını %1 saniyede açmadı")
                       .arg(seconds(t.connectMs));
            break;
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_PORT_FAILED:
            text = QStringLiteral("Bağlantı hatası: etkin kipte veri bağlantısı kurulamadı");
            break;
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_CANT_GET_HOST:
            text = QStringLiteral("Bağlantı hatası: pasif kipte veri bağlantısı kurulamadı");
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            text = QStringLiteral("Bağlantı hatası: bağlantı koptu");
            break;
        case CURLE_LOGIN_DENIED:
        case CURLE_FTP_WEIRD_PASS_REPLY:
            text = QStringLiteral("Oturum açılamadı");
            break;
        case CURLE_REMOTE_ACCESS_DENIED:
            text = QStringLiteral("Sunucu erişime izin vermedi");
            break;
        case CURLE_UPLOAD_FAILED:
            text = QStringLiteral("Sunucu dosyayı kabul etmedi");
            break;
        case CURLE_REMOTE_DISK_FULL:
            text = QStringLiteral("Sunucunun diski dolu");
            break;
        case CURLE_QUOTE_ERROR:
            text = QStringLiteral("Sunucu komutu reddetti");
            break;
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_FTP_COULDNT_RETR_FILE:
            text = QStringLiteral("Sunucuda dosya ya da klasör bulunamadı");
            break;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_FTP_COULDNT_SET_TYPE:
        case CURLE_FTP_BAD_FILE_LIST:
            text = QStringLiteral("Bağlantı hatası: sunucunun yanıtı anlaşılamadı");
            break;
        case CURLE_READ_ERROR:
        case CURLE_ABORTED_BY_CALLBACK:
            text = QStringLiteral("Gönderilecek dosya okunamadı");
            break;
        case CURLE_OUT_OF_MEMORY:
            text = QStringLiteral("FTP aktarımı için bellek yetmedi");
            break;
        default:
            text = QStringLiteral("FTP aktarımı başarısız (hata %1)").arg(curlCode);
    }
    // The server's own refusal, where there is one, says the rest.
    if (lastReply_.code >= 400)
        text += QStringLiteral(": ") + QString::number(lastReply_.code) + u' ' +
                lastReply_.lines.join(u' ');
    return text;
}

bool FtpClient::connect() {
    if (connected_)
        return true;
    const bool ok = perform(QString(), [](void* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); });
    // What the session reports for a connection is the answer to the login.
    if (session_ && session_->loginReply)
        lastReply_ = *session_->loginReply;
    return ok;
}

void FtpClient::disconnect() {
    uploaded_ = false;
    if (!session_)
        return;
    std::unique_ptr<Session> closing = std::move(session_);
    if (connected_)
        runOffUiThread([&] { closing.reset(); });  // cleanup sends QUIT
    connected_ = false;
}

bool FtpClient::upload(const QString& localFile, const QString& remoteFolder,
                       const QString& remoteFileName) {
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        uploaded_ = false;
        errorText_ = QStringLiteral("Dosya açılamadı: ") + localFile;
        lastReply_ = {};
        replyLines_.clear();
        return false;
    }
    return uploadFrom(file, remoteFolder, remoteFileName);
}

bool FtpClient::uploadData(const QByteArray& data, const QString& remoteFolder,
                           const QString& remoteFileName) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return uploadFrom(buffer, remoteFolder, remoteFileName);
}

bool FtpClient::uploadFrom(QIODevice& source, const QString& remoteFolder,
                           const QString& remoteFileName) {
    uploaded_ = false;
    const QString name = plainFileName(remoteFileName);
    if (hasControlCharacter(remoteFolder) || name.isEmpty()) {
        errorText_ = QStringLiteral("Geçersiz uzak dosya adı: ") + remoteFolder + name;
        lastReply_ = {};
        replyLines_.clear();
        return false;
    }
    auto read = [](char* buffer, size_t size, size_t count, void* f) -> size_t {
        const qint64 got =
            static_cast<QIODevice*>(f)->read(buffer, static_cast<qint64>(size * count));
        return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
    };
    uploaded_ = perform(remoteFolder + name, [&](void* c) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, +read);
        curl_easy_setopt(c, CURLOPT_READDATA, &source);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(source.size()));
    });
    return uploaded_;
}

std::optional<QStringList> FtpClient::listNames(const QString& remoteFolder) {
    if (hasControlCharacter(remoteFolder)) {
        errorText_ = QStringLiteral("Geçersiz uzak klasör: ") + remoteFolder;
        return std::nullopt;
    }
    QByteArray listing;
    auto write = [](char* data, size_t size, size_t count, void* out) -> size_t {
        static_cast<QByteArray*>(out)->append(data, static_cast<qsizetype>(size * count));
        return size * count;
    };
    const bool ok = perform(remoteFolder, [&](void* c) {
        curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, +write);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &listing);
    });
    if (!ok)
        return std::nullopt;
    return ftpListingNames(listing, remoteFolder);
}

bool FtpClient::remove(const QString& remotePath) {
    if (hasControlCharacter(remotePath) || remotePath.isEmpty()) {
        errorText_ = QStringLiteral("Geçersiz uzak dosya adı: ") + remotePath;
        lastReply_ = {};
        replyLines_.clear();
        return false;
    }
    const QByteArray command = "DELE " + remotePath.toUtf8();
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    const bool ok = perform(QString(), [&](void* c) {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_QUOTE, commands);
    });
    curl_slist_free_all(commands);
    return ok;
}

QString FtpClient::plainFileName(const QString& name) {
    static const QString kReserved = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        out.append(c.unicode() < 0x20 || c.unicode() == 0x7F || kReserved.contains(c) ? QChar('_')
                                                                                      : c);
    qsizetype start = 0;
    while (start < out.size() && (out[start] == '.' || out[start] == ' '))
        ++start;
    out = out.mid(start);
    while (out.endsWith(' ') || out.endsWith('.'))
        out.chop(1);
    return out;
}

}  // namespace ov
