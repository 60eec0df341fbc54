#pragma once

#include <QString>

// The demo database's day: on top of the generated invoices and files, Tesnar's lines of the
// registered files, and what the program's own loaders and runs make of them: the parts master
// data and basket data loaded from the maker's workbooks, a BOOM list
// uploaded and distributed onto those lines, out-of-system e-invoices loaded and matched to
// their declarations. Throws ov::DbError on failure.
void DemoAkislariniCalistir(const QString& Dosya);
