#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

#include "platform/db/Dataset.h"

namespace ov {

// Header roles: the name of the field behind a column, and true for a column that views show
// only where they name it.
inline constexpr int FieldNameRole = Qt::UserRole + 100;
inline constexpr int HiddenByDefaultRole = Qt::UserRole + 101;

// A grid's model over a dataset: one column per visible field (header: display label), rows
// fetched in steps as the view scrolls, so the first screen costs the same for any row count.
// DisplayRole gives the field's text, EditRole its value. The model follows the dataset's
// changes unless its controls are disabled.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFetchStep = 256;

    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return ds_; }
    // The dataset field shown in a model column, -1 when none.
    int fieldOfColumn(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void resetFromDataset();
    int available() const;

    QPointer<Dataset> ds_;
    std::vector<int> columns_;  // field index per model column
    int fetched_ = 0;
};

}  // namespace ov
