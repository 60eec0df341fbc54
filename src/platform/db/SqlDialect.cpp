#include "platform/db/SqlDialect.h"

#include <QDateTime>

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

namespace ov {

namespace {

QString quoted(const QString& name, QChar open, QChar close) {
    QString n = name;
    n.replace(close, QString(close) + close);
    return open + n + close;
}

}  // namespace

QString SqliteDialect::quoteIdentifier(const QString& name) const {
    return quoted(name, u'"', u'"');
}

QVariant SqliteDialect::toDatabase(const QVariant& v) const {
    switch (v.typeId()) {
        case QMetaType::QDateTime:
            return TDateTime::fromDateTime(v.toDateTime()).toDatabaseText();
        case QMetaType::QDate:
            return TDateTime::fromDate(v.toDate()).toDatabaseText();
        default:
            break;
    }
    if (v.metaType() == QMetaType::fromType<TDateTime>())
        return v.value<TDateTime>().toDatabaseText();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toDouble();
    return v;
}

QString SqlServerDialect::quoteIdentifier(const QString& name) const {
    return quoted(name, u'[', u']');
}

QString SqlServerDialect::writeLockStatement() const {
    // Owned by the transaction: released by its commit or rollback, also when the client
    // is gone.
    return QStringLiteral(
        "SET NOCOUNT ON; DECLARE @granted int; EXEC @granted = sp_getapplock @Resource = ?, "
        "@LockMode = 'Exclusive', @LockOwner = 'Transaction', @LockTimeout = 10000; "
        "SELECT @granted");
}

QVariant SqlServerDialect::toDatabase(const QVariant& v) const {
    if (v.metaType() == QMetaType::fromType<TDateTime>())
        return v.value<TDateTime>().toDateTime();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toDouble();
    return v;
}

}  // namespace ov
