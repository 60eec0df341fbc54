#include "core/OkumaSorgusu.h"

#include "core/Lookups.h"

OkumaSorgusu::OkumaSorgusu(const QString& sql, const QVariantList& params)
    : q_(&TesnarBaglantisi()) {
    q_.setSql(sql);
    q_.setParams(params);
    q_.open();
}

OkumaSorgusu::~OkumaSorgusu() {
    q_.close();
}
