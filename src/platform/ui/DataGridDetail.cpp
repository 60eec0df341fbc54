#include "platform/ui/DataGrid.h"

#include "platform/ui/DataGridParts.h"
#include "platform/ui/KeyedRows.h"

// The master-detail half of the grid: expanding rows into their detail grids.

namespace ov {

// ---------------------------------------------------------------- master-detail

void DataGrid::setDetail(DetailModelProvider provider, std::function<void(DataGrid&)> setup) {
    dropDetails();
    detailProvider_ = std::move(provider);
    detailSetup_ = std::move(setup);
    view_->verticalHeader()->setVisible(bool(detailProvider_));
}

DataGrid::DetailModelProvider DataGrid::keyedDetail(QAbstractItemModel* detailModel,
                                                    int detailKeyColumn,
                                                    int masterKeyColumn) const {
    // One index over every detail row serves all master rows: a master's details are complete
    // whatever the detail model has handed over so far.
    auto index = std::make_shared<KeyedRowIndex>(detailModel, detailKeyColumn);
    return [this, index, masterKeyColumn](int masterRow) {
        return new KeyedRowsProxy(index, value(masterRow, masterKeyColumn).toString());
    };
}

void DataGrid::setExpanded(int row, bool expanded) {
    if (!hasDetail() || row < 0 || row >= rowCount() || isExpanded(row) == expanded)
        return;
    if (expanded) {
        auto d = std::make_unique<Detail>();
        d->master = QPersistentModelIndex(model_->index(row, 0));
        d->model.reset(detailProvider_(row));
        d->grid = new DataGrid(view_->viewport());
        d->grid->master_ = this;
        d->grid->setModel(d->model.get());
        if (detailSetup_)
            detailSetup_(*d->grid);
        if (hasDetailLayout_)
            d->grid->applyColumnLayout(detailLayout_);
        DataGrid* g = d->grid;
        const auto remember = [this, g] {
            detailLayout_ = g->columnLayout();
            hasDetailLayout_ = true;
        };
        connect(g->view()->horizontalHeader(), &QHeaderView::sectionResized, this, remember);
        connect(g->view()->horizontalHeader(), &QHeaderView::sectionMoved, this, remember);
        details_.push_back(std::move(d));
    } else {
        std::erase_if(details_,
                      [row](const std::unique_ptr<Detail>& d) { return d->master.row() == row; });
    }
    resetRowHeights();
    layoutDetails();
    // A nested detail grows or shrinks the rows that hold it, level by level up.
    for (DataGrid* m = master_; m; m = m->master_) {
        m->resetRowHeights();
        m->layoutDetails();
    }
    view_->verticalHeader()->viewport()->update();
    emit expandedChanged(row, expanded);
}

bool DataGrid::isExpanded(int row) const {
    return detailGrid(row) != nullptr;
}

void DataGrid::collapseAll(bool recursive) {
    if (recursive)
        for (const auto& d : details_)
            d->grid->collapseAll(true);
    const QList<int> rows = expandedRows();
    for (int row : rows)
        setExpanded(row, false);
}

QList<int> DataGrid::expandedRows() const {
    QList<int> rows;
    for (const auto& d : details_)
        if (d->master.isValid())
            rows << d->master.row();
    std::sort(rows.begin(), rows.end(), [this](int a, int b) { return viewRow(a) < viewRow(b); });
    return rows;
}

DataGrid* DataGrid::detailGrid(int row) const {
    for (const auto& d : details_)
        if (d->master.isValid() && d->master.row() == row)
            return d->grid;
    return nullptr;
}

GridLayout DataGrid::detailLayout() const {
    return detailLayout_;
}

void DataGrid::setDetailLayout(const GridLayout& layout) {
    detailLayout_ = layout;
    hasDetailLayout_ = true;
    for (const auto& d : details_)
        d->grid->applyColumnLayout(layout);
}

void DataGrid::dropDetails() {
    if (details_.empty())
        return;
    details_.clear();
    resetRowHeights();
}

int DataGrid::detailHeightFor(const DataGrid& detail) const {
    // Rows of the detail that hold their own expanded details count with their full height.
    const int n = detail.rowCount();
    const int rows = std::clamp(n, 1, kDetailMaxRows);
    int rowsHeight = 0;
    for (int vr = 0; vr < rows; ++vr)
        rowsHeight += vr < n ? detail.view()->rowHeight(vr) : detail.baseRowHeight();
    int h = detail.view()->horizontalHeader()->sizeHint().height() + rowsHeight +
            2 * detail.view()->frameWidth() + 4;
    if (!detail.sumDecimals_.isEmpty())
        h += detail.footer_->height();
    // Whether the columns will need a scroll bar is known before the detail is laid out.
    const bool genis = detail.view()->horizontalHeader()->length() +
                           detail.view()->verticalHeader()->width() +
                           2 * detail.view()->frameWidth() >
                       view_->viewport()->width() - kDetailIndent - 2;
    if (detail.rowCount() > kDetailMaxRows || genis ||
        detail.view()->horizontalScrollBar()->isVisible())
        h += detail.view()->horizontalScrollBar()->sizeHint().height();
    return h;
}

void DataGrid::resetRowHeights() {
    QHeaderView* vh = view_->verticalHeader();
    const int base = baseRowHeight();
    for (int vr : std::as_const(sizedViewRows_))
        if (vr < vh->count())
            vh->resizeSection(vr, base);
    sizedViewRows_.clear();
    for (const auto& d : details_) {
        const int vr = viewRow(d->master.row());
        if (vr < 0)
            continue;
        vh->resizeSection(vr, base + detailHeightFor(*d->grid));
        sizedViewRows_ << vr;
    }
}

void DataGrid::layoutDetails() {
    if (details_.empty())
        return;
    const int base = baseRowHeight();
    QWidget* port = view_->viewport();
    for (const auto& d : details_) {
        const int vr = d->master.isValid() ? viewRow(d->master.row()) : -1;
        if (vr < 0) {
            d->grid->hide();
            continue;
        }
        const int y = view_->rowViewportPosition(vr);
        const int h = view_->rowHeight(vr) - base;
        if (y + base + h < 0 || y > port->height() || h <= 0) {
            d->grid->hide();
            continue;
        }
        d->grid->setGeometry(kDetailIndent, y + base, port->width() - kDetailIndent - 2, h - 2);
        d->grid->show();
    }
}

}  // namespace ov
