#include "platform/db/AdHocQuery.h"

#include <utility>

void TSorguKapatici::operator()(ov::Dataset* q) const {
    const std::unique_ptr<ov::Dataset> sahip(q);
    if (sahip)
        sahip->close();
}

TSorgu SorguAc(const QString& sql, ov::Connection& c, const QVariantList& params) {
    TSorgu q(new ov::Dataset(&c));
    try {
        q->setSql(sql);
        q->setParams(params);
        q->open();
    } catch (const ov::DbError&) {
        q->close();
    }
    return q;
}

bool SorguAc(ov::Dataset*& q, const QString& sql, ov::Connection& c) {
    return SorguAc(q, sql, {}, c);
}

bool SorguAc(ov::Dataset*& q, const QString& sql, const QVariantList& params, ov::Connection& c) {
    q = SorguAc(sql, c, params).release();
    return q->active();
}

void SorguKapat(ov::Dataset*& q) {
    TSorgu(std::exchange(q, nullptr));
}
