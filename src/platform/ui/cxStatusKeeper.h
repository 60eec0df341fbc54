#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <memory>
#include <vector>

namespace ov {
class DataGrid;
}

class TViewInfos;

// The key of one saved row: the row's identifier as the grid gives it (its key values).
class TCustomRecordInfo {
public:
    virtual ~TCustomRecordInfo() = default;
    QVariant KeyValues;
};

// The saved state of one row and of the detail views under it.
class TRecordInfo : public TCustomRecordInfo {
public:
    TRecordInfo();
    ~TRecordInfo() override;

    bool IsData = false;
    bool IsSelected = false;
    bool IsFocused = false;
    bool IsExpanded = false;
    int Level = 0;
    TViewInfos& ViewInfos() { return *viewInfos_; }
    const TViewInfos& ViewInfos() const { return *viewInfos_; }

private:
    std::unique_ptr<TViewInfos> viewInfos_;
};

// Owning list of row states, in row order.
class TRecordInfos {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TRecordInfo* Items(int index) const { return items_.at(index).get(); }
    TRecordInfo* ItemByKey(const QVariant& key) const;
    TRecordInfo* Add(std::unique_ptr<TRecordInfo> item);
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TRecordInfo>> items_;
};

// The saved state of one grid view.
class TViewInfo {
public:
    int FocusedItemIndex = -1;  // the focused column, as an item index
    bool IsFocused = false;     // the view had the input focus
    int TopRecordIndex = -1;    // the top visible row, as a screen position
    TRecordInfos& RecordInfos() { return recordInfos_; }
    const TRecordInfos& RecordInfos() const { return recordInfos_; }

private:
    TRecordInfos recordInfos_;
};

// Owning list of view states, in detail-view order.
class TViewInfos {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TViewInfo* Items(int index) const { return items_.at(index).get(); }
    TViewInfo* Add(std::unique_ptr<TViewInfo> item);

private:
    std::vector<std::unique_ptr<TViewInfo>> items_;
};

// Keeps what the user sees of a grid across a refresh of its data.
class TcxCustomKeeper : public QObject {
public:
    explicit TcxCustomKeeper(QObject* owner);
    ~TcxCustomKeeper() override;

    virtual void Store() = 0;
    virtual void Restore() = 0;

protected:
    std::unique_ptr<TViewInfo> info_;
};

// The keeper of a DataGrid with its detail grids. Rows are found again by the grid's keys
// (DataGrid::setKeyColumns), or by their numbers when it has none.
class TcxGridDBTableKeeper : public TcxCustomKeeper {
public:
    explicit TcxGridDBTableKeeper(QObject* owner);

    bool LoadExpanding = false;
    bool LoadSelection = false;
    bool LoadFocus = false;
    bool LoadFocusedItem = false;
    bool LoadFocusedView = false;  // no effect on Store or Restore
    bool LoadTopRecord = false;
    bool LoadWithDetails = false;

    ov::DataGrid* View() const { return view_; }
    void SetView(ov::DataGrid* view) { view_ = view; }

    // Replaces the saved state with the current state of View and its detail grids.
    void Store() override;
    // Applies the saved state as far as the rows still exist; may be repeated.
    void Restore() override;
    bool RestoreFocus(ov::DataGrid* view, const TViewInfo& info);

    const TViewInfo& SavedState() const { return *info_; }

private:
    void storeView(ov::DataGrid* view, TViewInfo& info);
    void restoreExpanding(ov::DataGrid* view, const TViewInfo& info);

    QPointer<ov::DataGrid> view_;
};

// A keeper of `view` with all seven restore options on, as the forms keep their lists.
TcxGridDBTableKeeper* TamDurumSaklayici(QObject* owner, ov::DataGrid* view);
