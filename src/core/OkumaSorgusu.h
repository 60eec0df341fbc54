#pragma once

#include <QString>
#include <QVariantList>

#include "platform/db/Dataset.h"

// One query of a loader or package builder on the data module's connection, open from
// construction and closed with the object. Values are bound; a failing statement throws
// ov::DbError, which reaches the caller.
class OkumaSorgusu {
public:
    OkumaSorgusu(const QString& sql, const QVariantList& params);
    ~OkumaSorgusu();
    OkumaSorgusu(const OkumaSorgusu&) = delete;
    OkumaSorgusu& operator=(const OkumaSorgusu&) = delete;

    ov::Dataset& q() { return q_; }
    bool bos() const { return q_.isEmpty(); }
    bool sonda() const { return q_.eof(); }
    void sonraki() { q_.next(); }

    ov::Field& alan(const char* ad) { return q_.fieldByName(QLatin1String(ad)); }
    // Texts only: numeric columns are read with tam/para/ondalik, never through the regional
    // text of a field.
    QString metin(const char* ad) { return alan(ad).asString(); }
    int tam(const char* ad) { return alan(ad).asInteger(); }
    double ondalik(const char* ad) { return alan(ad).asFloat(); }
    ov::Currency para(const char* ad) { return alan(ad).asCurrency(); }
    ov::TDateTime tarih(const char* ad) { return alan(ad).asDateTime(); }
    bool bayrak(const char* ad) { return alan(ad).asBoolean(); }

private:
    ov::Dataset q_;
};
