#include "platform/db/FieldText.h"

#include <QDateTime>

#include "platform/db/DbError.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"
#include "platform/text/RegionalSettings.h"

namespace ov {

namespace {

QString withDecimalSeparator(QString s) {
    const QChar sep = RegionalSettings::current().decimalSeparator;
    if (sep != u'.')
        s.replace(u'.', sep);
    return s;
}

[[noreturn]] void invalid(const QString& text, const char* what) {
    throw DbError(
        QStringLiteral("HATA: '%1' geçerli bir %2 değil.").arg(text, QString::fromUtf8(what)));
}

double parseNumber(const QString& text) {
    QString t = text.trimmed();
    const QChar sep = RegionalSettings::current().decimalSeparator;
    if (sep != u'.')
        t.replace(sep, u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        invalid(text, "sayı");
    return d;
}

QDateTime parseDate(const QString& text) {
    const RegionalSettings& rs = RegionalSettings::current();
    const QString t = text.trimmed();
    const QString dateFormat = rs.shortDateFormat;
    const qsizetype space = t.indexOf(u' ');
    const QDate d = QDate::fromString(space < 0 ? t : t.left(space), dateFormat);
    if (d.isValid()) {
        if (space < 0)
            return TDateTime::fromDate(d).toDateTime();
        const QString rest = t.mid(space + 1).trimmed();
        for (const QString& f : {rs.timeFormat, QStringLiteral("HH:mm"), QStringLiteral("H:mm:ss"),
                                 QStringLiteral("H:mm")}) {
            const QTime time = QTime::fromString(rest, f);
            if (time.isValid())
                return TDateTime::fromDateAndTime(d, time).toDateTime();
        }
    }
    bool ok = false;
    const TDateTime x = TDateTime::fromDatabaseText(t, &ok);
    if (!ok)
        invalid(text, "tarih");
    return x.toDateTime();
}

}  // namespace

QString fieldText(FieldType type, const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    switch (type) {
        case FieldType::String:
            return v.toString();
        case FieldType::Integer:
        case FieldType::LargeInt:
            return QString::number(v.toLongLong());
        case FieldType::Float:
            return withDecimalSeparator(QString::number(v.toDouble(), 'g', 15));
        case FieldType::Currency:
            return withDecimalSeparator(Currency::fromDouble(v.toDouble()).toPlainString());
        case FieldType::DateTime: {
            const RegionalSettings& rs = RegionalSettings::current();
            const QDateTime d = v.toDateTime();
            QString s = d.date().toString(rs.shortDateFormat);
            if (d.time() != QTime(0, 0))
                s += u' ' + d.time().toString(rs.timeFormat);
            return s;
        }
        case FieldType::Boolean:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case FieldType::Blob:
            return QString::fromLatin1(v.toByteArray());
    }
    return v.toString();
}

QVariant parseFieldText(FieldType type, const QString& text) {
    if (type == FieldType::String)
        return text;
    if (text.trimmed().isEmpty())
        return QVariant();
    switch (type) {
        case FieldType::Integer: {
            bool ok = false;
            const int i = text.trimmed().toInt(&ok);
            if (!ok)
                invalid(text, "tam sayı");
            return i;
        }
        case FieldType::LargeInt: {
            bool ok = false;
            const qlonglong i = text.trimmed().toLongLong(&ok);
            if (!ok)
                invalid(text, "tam sayı");
            return i;
        }
        case FieldType::Float:
            return parseNumber(text);
        case FieldType::Currency:
            return Currency::fromDouble(parseNumber(text)).toDouble();
        case FieldType::DateTime:
            return parseDate(text);
        case FieldType::Boolean: {
            const QString t = text.trimmed().toLower();
            if (t == u"true" || t == u"1")
                return true;
            if (t == u"false" || t == u"0")
                return false;
            invalid(text, "mantıksal değer");
        }
        case FieldType::Blob:
            return text.toLatin1();
        case FieldType::String:
            break;
    }
    return text;
}

QVariant toFieldValue(FieldType type, const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QVariant();
    if (v.typeId() == QMetaType::QString && type != FieldType::String)
        return parseFieldText(type, v.toString());
    if (v.metaType() == QMetaType::fromType<Currency>())
        return toFieldValue(type, v.value<Currency>().toDouble());
    if (v.metaType() == QMetaType::fromType<TDateTime>())
        return toFieldValue(type, v.value<TDateTime>().toDateTime());
    switch (type) {
        case FieldType::String:
            if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
                return fieldText(FieldType::DateTime, v.toDateTime());
            if (v.typeId() == QMetaType::Double)
                return fieldText(FieldType::Float, v);
            return v.toString();
        case FieldType::Integer:
            return v.toInt();
        case FieldType::LargeInt:
            return v.toLongLong();
        case FieldType::Float:
            return v.toDouble();
        case FieldType::Currency:
            return Currency::fromDouble(v.toDouble()).toDouble();
        case FieldType::DateTime:
            if (v.typeId() == QMetaType::QDate)
                return QDateTime(v.toDate(), QTime(0, 0));
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime();
            return TDateTime(v.toDouble()).toDateTime();
        case FieldType::Boolean:
            return v.toBool();
        case FieldType::Blob:
            return v.toByteArray();
    }
    return v;
}

}  // namespace ov
