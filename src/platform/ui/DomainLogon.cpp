#include "platform/ui/DomainLogon.h"

#include "platform/ui/Replaceable.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace ov {

namespace {

#ifdef _WIN32

class SystemDomainLogon : public DomainLogon {
public:
    bool verify(const QString& domain, const QString& user, const QString& password,
                QString& error) override {
        HANDLE token = nullptr;
        const BOOL ok = LogonUserW(reinterpret_cast<LPCWSTR>(user.utf16()),
                                   reinterpret_cast<LPCWSTR>(domain.utf16()),
                                   reinterpret_cast<LPCWSTR>(password.utf16()),
                                   LOGON32_LOGON_INTERACTIVE, LOGON32_PROVIDER_DEFAULT, &token);
        if (ok) {
            CloseHandle(token);
            return true;
        }
        const DWORD code = GetLastError();
        wchar_t* text = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                           FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
        error = text ? QString::fromWCharArray(text).trimmed() : QString::number(code);
        if (text)
            LocalFree(text);
        return false;
    }

    QString currentUserName() override {
        wchar_t name[257];
        DWORD size = 257;
        if (!GetUserNameW(name, &size) || size == 0)
            return QString();
        return QString::fromWCharArray(name, int(size) - 1);  // size counts the closing zero
    }
};

#else

// The PAM service the check runs as; without /etc/pam.d/oravik the system's "other" applies.
constexpr char kPamService[] = "oravik";

struct PamReply {
    const QByteArray* password;
};

// Answers PAM's password prompts with the typed password; PAM frees the copies.
int conversation(int count, const pam_message** messages, pam_response** responses, void* data) {
    const auto* reply = static_cast<const PamReply*>(data);
    auto* out = static_cast<pam_response*>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!out)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF ||
            messages[i]->msg_style == PAM_PROMPT_ECHO_ON)
            out[i].resp = strdup(reply->password->constData());
    }
    *responses = out;
    return PAM_SUCCESS;
}

class SystemDomainLogon : public DomainLogon {
public:
    bool verify(const QString& domain, const QString& user, const QString& password,
                QString& error) override {
        // Domain accounts reach PAM (SSSD, winbind) in their user@domain form.
        const QString account =
            domain.isEmpty() || domain == QLatin1String(".") ? user : user + '@' + domain;
        const QByteArray name = account.toUtf8();
        QByteArray secret = password.toUtf8();
        PamReply reply{&secret};
        pam_conv conv{&conversation, &reply};
        pam_handle_t* handle = nullptr;
        int rc = pam_start(kPamService, name.constData(), &conv, &handle);
        if (rc == PAM_SUCCESS)
            rc = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
        if (rc == PAM_SUCCESS)
            rc = pam_acct_mgmt(handle, PAM_SILENT);
        if (rc != PAM_SUCCESS)
            error = QString::fromLocal8Bit(pam_strerror(handle, rc));
        if (handle)
            pam_end(handle, rc);
        secret.fill('\0');
        return rc == PAM_SUCCESS;
    }

    QString currentUserName() override {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
            return QString::fromLocal8Bit(found->pw_name);
        return qEnvironmentVariable("USER");
    }
};

#endif

using Service = Replaceable<DomainLogon, SystemDomainLogon>;

}  // namespace

DomainLogon& domainLogon() {
    return Service::get();
}

DomainLogon* setDomainLogon(DomainLogon* service) {
    return Service::set(service);
}

bool FakeDomainLogon::verify(const QString& d, const QString& u, const QString& p, QString& error) {
    ++calls;
    lastPassword = p;
    if (d == domain && u == user && p == password)
        return true;
    error = refusal;
    return false;
}

}  // namespace ov
