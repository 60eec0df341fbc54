#pragma once

#include <QString>
#include <QVariantList>

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

// Runs ad-hoc SQL: `q` receives a new dataset on `c` with the text, opened. True when it is
// open afterwards; an error is swallowed (nothing shown) and gives false, the dataset then
// exists closed. Either way the caller frees it with SorguKapat.
bool SorguAc(ov::Dataset*& q, const QString& sql, ov::Connection& c);
// The same with values for the `?` placeholders of `sql`.
bool SorguAc(ov::Dataset*& q, const QString& sql, const QVariantList& params, ov::Connection& c);
// Closes and frees the dataset; `q` becomes null.
void SorguKapat(ov::Dataset*& q);
