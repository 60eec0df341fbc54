#include "platform/db/DatasetModel.h"

namespace ov {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent), ds_(dataset) {
    connect(ds_, &Dataset::reset, this, &DatasetModel::resetFromDataset);
    connect(ds_, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < fetched_)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(ds_, &Dataset::rowInserted, this, [this](int row) {
        // Only rows already fetched are announced; later ones come with fetchMore.
        if (row == fetched_) {
            beginInsertRows({}, row, row);
            ++fetched_;
            endInsertRows();
        }
    });
    connect(ds_, &Dataset::rowRemoved, this, [this](int row) {
        if (row < fetched_) {
            beginRemoveRows({}, row, row);
            --fetched_;
            endRemoveRows();
        }
    });
    resetFromDataset();
}

int DatasetModel::available() const {
    return ds_ && ds_->active() ? ds_->recordCount() : 0;
}

void DatasetModel::resetFromDataset() {
    beginResetModel();
    columns_.clear();
    if (ds_ && ds_->active()) {
        for (int f = 0; f < ds_->fieldCount(); ++f) {
            if (ds_->field(f).visible())
                columns_.push_back(f);
        }
    }
    fetched_ = std::min(available(), kFetchStep);
    endResetModel();
}

int DatasetModel::fieldOfColumn(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[column] : -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fetched_;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= fetched_ || !ds_ || !ds_->active())
        return {};
    const int field = columns_[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            return ds_->textAt(index.row(), field);
        case Qt::EditRole:
            return ds_->valueAt(index.row(), field);
        case Qt::TextAlignmentRole: {
            const FieldType t = ds_->field(field).dataType();
            const bool number = t == FieldType::Integer || t == FieldType::LargeInt ||
                                t == FieldType::Float || t == FieldType::Currency;
            return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter));
        }
        default:
            return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if ((role == HiddenByDefaultRole || role == FieldNameRole) && orientation == Qt::Horizontal) {
        const int field = fieldOfColumn(section);
        if (field < 0 || !ds_)
            return {};
        return role == FieldNameRole ? QVariant(ds_->field(field).fieldName())
                                     : QVariant(ds_->field(field).hiddenByDefault());
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const int field = fieldOfColumn(section);
    return field >= 0 && ds_ ? QVariant(ds_->field(field).displayLabel()) : QVariant();
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && fetched_ < available();
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid())
        return;
    const int more = std::min(available() - fetched_, kFetchStep);
    if (more <= 0)
        return;
    beginInsertRows({}, fetched_, fetched_ + more - 1);
    fetched_ += more;
    endInsertRows();
}

}  // namespace ov
