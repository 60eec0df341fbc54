#pragma once

#include "platform/db/ValueList.h"

// A piece of a WHERE clause with its values bound, never spliced into the text.
// `sql` uses positional `?` placeholders; `params` holds their values in the order the
// placeholders appear. A caller appends `sql` to its WHERE text and binds `params` in order
// after the values of any placeholders written before it. Date values are QDateTime in local
// wall-clock time; the database layer binds them in its dialect's date form. Lists of values
// come from the database layer's list helpers (ov::inList, ov::likeAny, ov::valueTable).
using TSqlKosul = ov::SqlPart;
