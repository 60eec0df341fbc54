#include "platform/db/AdHocQuery.h"

bool SorguAc(ov::Dataset*& q, const QString& sql, ov::Connection& c) {
    return SorguAc(q, sql, {}, c);
}

bool SorguAc(ov::Dataset*& q, const QString& sql, const QVariantList& params, ov::Connection& c) {
    q = new ov::Dataset(&c);
    try {
        q->setSql(sql);
        q->setParams(params);
        q->open();
    } catch (const ov::DbError&) {
        q->close();
    }
    return q->active();
}

void SorguKapat(ov::Dataset*& q) {
    if (!q)
        return;
    q->close();
    delete q;
    q = nullptr;
}
