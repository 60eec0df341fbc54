#pragma once

#include <QString>

namespace ov {

// The operating system's check of a domain account's password and the current user's logon
// name: LogonUserW / GetUserNameW on Windows, PAM and the password database elsewhere.
class DomainLogon {
public:
    virtual ~DomainLogon() = default;
    // True when the system accepts the password; otherwise `error` is the system's message.
    virtual bool verify(const QString& domain, const QString& user, const QString& password,
                        QString& error) = 0;
    virtual QString currentUserName() = 0;
};

// The system's service unless a test installed another.
DomainLogon& domainLogon();
// Installs `service` (not owned) and returns the previous one; nullptr restores the system's.
DomainLogon* setDomainLogon(DomainLogon* service);

// For tests: one account that the "system" accepts, and a fixed current user.
class FakeDomainLogon : public DomainLogon {
public:
    QString domain, user, password;  // the one account that logs on
    QString currentUser;
    QString refusal = QStringLiteral("Kullanıcı adı veya parola yanlış.");
    int calls = 0;
    QString lastPassword;  // what the check was given, to prove it was passed unchanged

    bool verify(const QString& d, const QString& u, const QString& p, QString& error) override;
    QString currentUserName() override { return currentUser; }
};

}  // namespace ov
