#pragma once

#include <QDate>
#include <QStandardItemModel>
#include <memory>

#include "platform/ui/DataGrid.h"

namespace ov::test {

// Invoices and their lines as plain item models, with field names in FieldNameRole.
inline std::unique_ptr<QStandardItemModel> makeTable(const QStringList& fields,
                                                     const QStringList& captions,
                                                     const QList<QVariantList>& rows) {
    auto m = std::make_unique<QStandardItemModel>(static_cast<int>(rows.size()),
                                                  static_cast<int>(fields.size()));
    for (int c = 0; c < fields.size(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, captions.value(c, fields[c]));
        m->setHeaderData(c, Qt::Horizontal, fields[c], ov::FieldNameRole);
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < fields.size(); ++c) {
            auto* item = new QStandardItem;
            item->setData(rows[r].value(c), Qt::EditRole);
            m->setItem(r, c, item);
        }
    return m;
}

inline std::unique_ptr<QStandardItemModel> invoices() {
    return makeTable({"FaturaID", "FaturaNo", "FaturaTarihi", "FaturaTutari", "BrutKG"},
                     {"Fatura ID", "Fatura No", "Fatura Tarihi", "Fatura Tutarı", "Brüt KG"},
                     {{1, "FTR-003", QDate(2024, 1, 3), 1500.5, 12.25},
                      {2, "FTR-001", QDate(2024, 1, 1), 250.0, 3.5},
                      {3, "FTR-002", QDate(2024, 1, 2), 1000000.0, 100.0},
                      {4, "ÇKS-010", QDate(2024, 1, 4), 10.25, 0.125}});
}

inline std::unique_ptr<QStandardItemModel> lines() {
    return makeTable({"FaturaKalemID", "FaturaID", "Sira", "ParcaKodu", "Tutari"},
                     {"Kalem ID", "Fatura ID", "Sıra", "Parça Kodu", "Tutarı"},
                     {{10, 1, 1, "P-100", 500.5},
                      {11, 1, 2, "P-101", 1000.0},
                      {12, 2, 1, "P-200", 250.0},
                      {13, 3, 1, "P-300", 1000000.0},
                      {14, 1, 3, "P-102", 0.0}});
}

}  // namespace ov::test
