#include "partnerdocs/PartnerNamespace.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& hostMutex() {
    static QMutex mutex;
    return mutex;
}

QString& hostValue() {
    static QString host = QString::fromLatin1(kDefaultPartnerNamespaceHost);
    return host;
}

}  // namespace

void setPartnerNamespaceHost(const QString& host) {
    QMutexLocker lock(&hostMutex());
    hostValue() = host.trimmed().isEmpty() ? QString::fromLatin1(kDefaultPartnerNamespaceHost)
                                           : host.trimmed();
}

QString partnerNamespaceHost() {
    QMutexLocker lock(&hostMutex());
    return hostValue();
}

QString partnerNamespace() {
    return QStringLiteral("http://") + partnerNamespaceHost() +
           QString::fromLatin1(kPartnerNamespacePath);
}
