#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

// Closes and frees an ad-hoc query.
struct TSorguKapatici {
    void operator()(ov::Dataset* q) const;
};
// An ad-hoc query that closes and frees itself at the end of its scope.
using TSorgu = std::unique_ptr<ov::Dataset, TSorguKapatici>;

// Runs ad-hoc SQL: a new dataset on `c` with the text and the values for its `?` placeholders,
// opened. Never null: after an error (swallowed, nothing shown) the dataset exists closed, so
// `active()` tells whether it opened.
TSorgu SorguAc(const QString& sql, ov::Connection& c, const QVariantList& params = {});

// The same for callers that hold the dataset themselves: `q` receives it; true when it is
// open. Either way the caller frees it with SorguKapat.
bool SorguAc(ov::Dataset*& q, const QString& sql, ov::Connection& c);
bool SorguAc(ov::Dataset*& q, const QString& sql, const QVariantList& params, ov::Connection& c);
// Closes and frees the dataset; `q` becomes null.
void SorguKapat(ov::Dataset*& q);
