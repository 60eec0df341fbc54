#pragma once

#include <QAbstractTableModel>
#include <QDate>

#include "platform/ui/DataGrid.h"

// A wide invoice-like table computed on the fly, so the grid, not the data, is measured.
class SampleModel : public QAbstractTableModel {
public:
    SampleModel(int rows, int columns) : rows_(rows), columns_(columns) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const int r = index.row();
        switch (index.column() % 5) {
            case 0:
                return r + 1;
            case 1:
                return QStringLiteral("FTR-%1").arg((r * 7919) % 1000003, 7, 10, QLatin1Char('0'));
            case 2:
                return QDate(2024, 1, 1).addDays(r % 365);
            case 3:
                return ((r * 37) % 100000) / 100.0;
            default:
                return QStringLiteral("Satıcı Firma %1").arg(r % 97);
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return QStringLiteral("Alan %1").arg(section);
        if (role == ov::FieldNameRole)
            return QStringLiteral("Alan%1").arg(section);
        return {};
    }

private:
    int rows_;
    int columns_;
};
