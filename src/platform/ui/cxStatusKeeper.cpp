#include "platform/ui/cxStatusKeeper.h"

#include <QSet>
#include <QTableView>

#include "platform/ui/DataGrid.h"

TRecordInfo::TRecordInfo() : viewInfos_(std::make_unique<TViewInfos>()) {}

TRecordInfo::~TRecordInfo() = default;

TRecordInfo* TRecordInfos::ItemByKey(const QVariant& key) const {
    for (const auto& item : items_)
        if (item->KeyValues == key)
            return item.get();
    return nullptr;
}

TRecordInfo* TRecordInfos::Add(std::unique_ptr<TRecordInfo> item) {
    items_.push_back(std::move(item));
    return items_.back().get();
}

TViewInfo* TViewInfos::Add(std::unique_ptr<TViewInfo> item) {
    items_.push_back(std::move(item));
    return items_.back().get();
}

TcxCustomKeeper::TcxCustomKeeper(QObject* owner)
    : QObject(owner), info_(std::make_unique<TViewInfo>()) {}

TcxCustomKeeper::~TcxCustomKeeper() = default;

TcxGridDBTableKeeper::TcxGridDBTableKeeper(QObject* owner) : TcxCustomKeeper(owner) {}

TcxGridDBTableKeeper* TamDurumSaklayici(QObject* owner, ov::DataGrid* view) {
    auto* k = new TcxGridDBTableKeeper(owner);
    k->LoadExpanding = k->LoadSelection = k->LoadFocus = k->LoadFocusedItem = k->LoadFocusedView =
        k->LoadTopRecord = k->LoadWithDetails = true;
    k->SetView(view);
    return k;
}

void TcxGridDBTableKeeper::Store() {
    info_ = std::make_unique<TViewInfo>();
    if (view_)
        storeView(view_, *info_);
}

void TcxGridDBTableKeeper::storeView(ov::DataGrid* view, TViewInfo& info) {
    info.TopRecordIndex = view->topViewRow();
    info.IsFocused = view->view()->hasFocus();
    info.FocusedItemIndex = view->itemIndex(view->focusedColumn());
    const int current = view->currentRow();
    const QList<int> selectedList = view->selectedRows();
    const QSet<int> selected(selectedList.begin(), selectedList.end());
    const int n = view->rowCount();
    for (int vr = 0; vr < n; ++vr) {
        const int row = view->modelRow(vr);
        auto record = std::make_unique<TRecordInfo>();
        record->Level = 0;
        record->KeyValues = view->rowKey(row);
        record->IsData = true;
        if (ov::DataGrid* detail = view->detailGrid(row))
            storeView(detail, *record->ViewInfos().Add(std::make_unique<TViewInfo>()));
        record->IsSelected = selected.contains(row);
        record->IsFocused = row == current;
        record->IsExpanded = view->isExpanded(row);
        info.RecordInfos().Add(std::move(record));
    }
}

void TcxGridDBTableKeeper::Restore() {
    if (!view_)
        return;
    restoreExpanding(view_, *info_);
    RestoreFocus(view_, *info_);
}

void TcxGridDBTableKeeper::restoreExpanding(ov::DataGrid* view, const TViewInfo& info) {
    view->collapseAll(true);
    const TRecordInfos& records = info.RecordInfos();
    for (int i = 0; i < records.Count(); ++i) {
        const TRecordInfo& record = *records.Items(i);
        int row = view->findRowByKey(record.KeyValues);
        if (row < 0)
            continue;
        view->setExpanded(row, LoadExpanding && record.IsExpanded);
        row = view->findRowByKey(record.KeyValues);
        if (row < 0 || !LoadWithDetails)
            continue;
        for (int d = 0; d < record.ViewInfos().Count(); ++d)
            if (ov::DataGrid* detail = d == 0 ? view->detailGrid(row) : nullptr)
                restoreExpanding(detail, *record.ViewInfos().Items(d));
    }
    if (LoadFocusedItem && info.FocusedItemIndex >= 0)
        view->setFocusedColumn(view->itemColumn(info.FocusedItemIndex));
    if (LoadTopRecord)
        view->setTopViewRow(info.TopRecordIndex);
}

bool TcxGridDBTableKeeper::RestoreFocus(ov::DataGrid* view, const TViewInfo& info) {
    bool result = false;
    if (info.IsFocused) {
        view->view()->setFocus();
        result = true;
    }
    QList<int> selected;
    QSet<int> unselected;
    int focused = -1;
    const TRecordInfos& records = info.RecordInfos();
    for (int i = 0; i < records.Count(); ++i) {
        const TRecordInfo& record = *records.Items(i);
        const int row = view->findRowByKey(record.KeyValues);
        if (row < 0)
            continue;
        if (info.IsFocused) {
            if (LoadFocus && record.IsFocused)
                focused = row;
            if (LoadSelection && record.IsSelected)
                selected << row;
            else if (LoadSelection)
                unselected.insert(row);
        } else {
            for (int d = 0; d < record.ViewInfos().Count(); ++d) {
                ov::DataGrid* detail = d == 0 ? view->detailGrid(row) : nullptr;
                if (!detail)
                    continue;
                result = RestoreFocus(detail, *record.ViewInfos().Items(d));
                if (result)
                    break;
            }
        }
    }
    // Rows found are given their saved selection in one step; a 100,000-row list stays quick.
    if (info.IsFocused) {
        if (focused >= 0)
            view->setCurrentRow(focused, false);  // the top row was restored already
        if (LoadSelection) {
            // Rows not saved (new ones) keep their selection.
            QList<int> rows;
            const QSet<int> chosen(selected.begin(), selected.end());
            for (int row : view->selectedRows())
                if (!unselected.contains(row) && !chosen.contains(row))
                    rows << row;
            view->setSelectedRows(rows + selected);
        }
    }
    return result;
}
