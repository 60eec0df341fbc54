#pragma once

#include <QStringList>
#include <QVariantList>

#include "platform/db/Connection.h"

// Inserts one fixture row (column → value, every value bound) and returns its identity.
inline int satirEkle(ov::Connection& c, const QString& tablo, const ov::NamedValues& v) {
    QStringList kolonlar, yerler;
    QVariantList degerler;
    for (const auto& [k, d] : v) {
        kolonlar << k;
        yerler << QStringLiteral("?");
        degerler << d;
    }
    return c
        .insertReturningIdentity(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                                     kolonlar.join(u',') + QStringLiteral(") VALUES (") +
                                     yerler.join(u',') + u')',
                                 degerler)
        .toInt();
}
