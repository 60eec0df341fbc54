#pragma once

#include <QAbstractProxyModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>

namespace ov {

// The rows of a model by the text of one column's value (EditRole), built over every row of
// the model: a model that hands its rows over lazily is read whole first, so a key's rows are
// complete whatever a view has fetched. Rebuilt when the model changes.
class KeyedRowIndex : public QObject {
    Q_OBJECT
public:
    KeyedRowIndex(QAbstractItemModel* model, int keyColumn);

    QAbstractItemModel* model() const { return model_; }
    // The model's rows with this key, in model order.
    const QList<int>& rows(const QString& key);
    // While the index reads the model whole, the model's signals are its own.
    bool building() const { return building_; }

signals:
    void changed();

private:
    void invalidate();

    QPointer<QAbstractItemModel> model_;
    int keyColumn_;
    QHash<QString, QList<int>> rows_;
    bool valid_ = false;
    bool building_ = false;
};

// The rows of one key, as a model of their own; follows the model under the index.
class KeyedRowsProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    KeyedRowsProxy(std::shared_ptr<KeyedRowIndex> rowIndex, const QString& key);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    // The columns are the source's: its captions and field names, also without rows.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex&) const override { return false; }
    void fetchMore(const QModelIndex&) override {}

private:
    void refresh();

    std::shared_ptr<KeyedRowIndex> index_;
    QString key_;
    QList<int> rows_;
};

}  // namespace ov
