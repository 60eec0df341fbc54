#include "invoices/StringGrid.h"

#include <QHeaderView>

TStringGrid::TStringGrid(int ColCount, QWidget* parent)
    : QTableView(parent), colCount_(ColCount), model_(new Model(*this)) {
    rows_.resize(2);
    for (QStringList& r : rows_)
        r = QStringList(colCount_, QString());
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColWidths(120);
}

void TStringGrid::setRowCount(int n) {
    n = std::max(n, 1);
    if (n == RowCount())
        return;
    const bool bildir = updating_ == 0;
    if (n > RowCount()) {
        if (bildir)
            model_->beginInsertRows({}, RowCount() - 1, n - 2);
        rows_.resize(n, QStringList(colCount_, QString()));
        if (bildir)
            model_->endInsertRows();
    } else {
        if (bildir)
            model_->beginRemoveRows({}, n - 1, RowCount() - 2);
        rows_.resize(n);
        if (bildir)
            model_->endRemoveRows();
    }
}

QString TStringGrid::Cells(int Col, int Row) const {
    if (Row < 0 || Row >= RowCount() || Col < 0 || Col >= colCount_)
        return {};
    return rows_.at(Row).at(Col);
}

void TStringGrid::setCells(int Col, int Row, const QString& Text) {
    if (Row < 0 || Col < 0 || Col >= colCount_)
        return;
    if (Row >= RowCount())
        setRowCount(Row + 1);
    rows_[Row][Col] = Text;
    changed(Row, Col, Col);
}

void TStringGrid::setRowCells(int Row, const QStringList& Cells) {
    if (Row < 0)
        return;
    if (Row >= RowCount())
        setRowCount(Row + 1);
    QStringList r = Cells.mid(0, colCount_);
    while (r.size() < colCount_)
        r.append(QString());
    rows_[Row] = std::move(r);
    changed(Row, 0, colCount_ - 1);
}

void TStringGrid::setColWidths(int Width) {
    horizontalHeader()->setDefaultSectionSize(Width);
    for (int c = 0; c < colCount_; ++c)
        setColumnWidth(c, Width);
}

void TStringGrid::BeginUpdate() {
    if (updating_++ == 0)
        model_->beginResetModel();
}

void TStringGrid::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0)
        model_->endResetModel();
}

void TStringGrid::changed(int Row, int FirstCol, int LastCol) {
    if (updating_ > 0)
        return;
    if (Row == 0)
        emit model_->headerDataChanged(Qt::Horizontal, FirstCol, LastCol);
    else
        emit model_->dataChanged(model_->index(Row - 1, FirstCol), model_->index(Row - 1, LastCol));
}

int TStringGrid::Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : g_.RowCount() - 1;
}

int TStringGrid::Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : g_.colCount_;
}

QVariant TStringGrid::Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return g_.Cells(index.column(), index.row() + 1);
}

QVariant TStringGrid::Model::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal)
        return g_.Cells(section, 0);
    return section + 1;
}
