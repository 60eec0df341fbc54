#pragma once

#include <QString>

namespace ov {
class Dataset;
class Field;
}  // namespace ov

// The Turkish caption of a table column, formed from its name: words of a mixed-case name
// are spelt out ("TeslimSekli" -> "Teslim Şekli", "FaturaID" -> "Fatura ID"); names written
// in capitals stay as they are.
QString VeritabaniAlanEtiketi(const QString& alan);

// Key columns (ids) and flag columns, which a list shows only where it names them.
bool VarsayilanGizliAlan(const ov::Field& alan);

// From every opening on, the table columns of `ds` that still carry their bare name get their
// Turkish caption, and its key and flag columns are hidden by default.
void AlanEtiketleriniBagla(ov::Dataset& ds);
