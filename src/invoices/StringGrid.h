#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <QVector>

// The import screens' text grid: RowCount rows of ColCount text cells, row 0 the fixed title
// row (shown as the column headers), rows 1.. the data rows (numbered in the row headers).
// Cells are addressed column first: Cells(col, row).
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    TStringGrid(int ColCount, QWidget* parent = nullptr);

    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // At least 1 (the title row); new rows are empty, rows beyond the count are removed.
    void setRowCount(int n);

    QString Cells(int Col, int Row) const;
    void setCells(int Col, int Row, const QString& Text);
    // A whole row at once (missing cells empty).
    QStringList RowCells(int Row) const { return rows_.value(Row); }
    void setRowCells(int Row, const QStringList& Cells);
    // Rows 1.. (everything but the title row).
    QList<QStringList> DataRows() const {
        return QList<QStringList>(rows_.begin() + 1, rows_.end());
    }

    void setColWidths(int Width);

    // While updating, views are not told of each change; EndUpdate shows everything once.
    void BeginUpdate();
    void EndUpdate();

private:
    class Model;
    void changed(int Row, int FirstCol, int LastCol);

    int colCount_;
    QVector<QStringList> rows_;
    Model* model_;
    int updating_ = 0;
};

class TStringGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TStringGrid& grid) : QAbstractTableModel(&grid), g_(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    friend class TStringGrid;
    TStringGrid& g_;
};
