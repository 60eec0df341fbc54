#include "platform/db/Dataset.h"

#include <algorithm>

#include "platform/db/DatasetInternal.h"
#include "platform/db/FieldText.h"
#include "platform/db/RowStore.h"
#include "platform/db/SqlTokenizer.h"

// The write-back half of the dataset: editing, and posting and deleting rows through the base
// tables of their columns.

namespace ov {

// ---- editing ----

void Dataset::edit() {
    checkActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (view_.empty())
        return append();
    // The row's values are read into the buffer as they are asked for: bulk work on lists
    // of many fields writes one or two of them.
    buffer_.assign(fields_.size(), QVariant());
    loaded_.assign(fields_.size(), 0);
    changed_.assign(fields_.size(), 0);
    modified_ = false;
    state_ = DatasetState::Edit;
}

void Dataset::append() {
    checkBrowseMode();
    buffer_.assign(fields_.size(), QVariant());
    loaded_.assign(fields_.size(), 1);
    changed_.assign(fields_.size(), 0);
    savedCur_ = cur_;
    state_ = DatasetState::Insert;
    if (onNewRecord)
        onNewRecord(*this);
    modified_ = false;
    eof_ = true;
    bof_ = false;
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::cancel() {
    checkActive();
    if (state_ == DatasetState::Browse)
        return;
    const bool wasEdit = state_ == DatasetState::Edit;
    state_ = DatasetState::Browse;
    buffer_.clear();
    changed_.clear();
    modified_ = false;
    if (wasEdit) {
        viewsChanged([this] { emit rowChanged(cur_); });
    } else {
        cur_ = savedCur_;
        eof_ = view_.empty();
        if (afterScroll)
            afterScroll(*this);
    }
}

void Dataset::checkWidths() {
    for (int c = 0; c < fieldCount(); ++c) {
        const Field& f = *fields_[c];
        if (!changed_[c] || f.dataType() != FieldType::String || f.size() <= 0)
            continue;
        QString v = buffer_[c].toString();
        while (v.endsWith(u' '))
            v.chop(1);
        if (v.size() > f.size())
            throw DbError(QStringLiteral("HATA: %1 alanı en fazla %2 karakter olabilir.")
                              .arg(f.fieldName())
                              .arg(f.size()));
    }
}

void Dataset::resolveBaseColumns() {
    if (baseResolved_)
        return;
    const size_t resultCount = columns_.size() - calcs_.size();
    std::vector<ColumnInfo> result(columns_.begin(), columns_.begin() + resultCount);
    connection_->describeBaseColumns(sql_, result);
    for (size_t i = 0; i < resultCount; ++i) {
        columns_[i] = result[i];
        fields_[i]->baseTable_ = result[i].baseTable;
        fields_[i]->baseColumn_ = result[i].baseColumn;
    }
    baseResolved_ = true;
}

QStringList Dataset::keysOf(const QString& table) {
    auto it = keyCache_.find(table);
    if (it == keyCache_.end())
        it = keyCache_.insert(table, connection_->keyColumns(table));
    return *it;
}

QString Dataset::identityOf(const QString& table) {
    auto it = identityCache_.find(table);
    if (it == identityCache_.end())
        it = identityCache_.insert(table, connection_->identityColumn(table));
    return *it;
}

const QString& Dataset::quoted(const QString& identifier) {
    // Bulk work posts row after row with the same few names. Quoted in T-SQL, as every
    // statement is written (and recorded for the T-SQL check); the dialect translates it.
    auto it = quotedCache_.constFind(identifier);
    if (it == quotedCache_.constEnd())
        it = quotedCache_.insert(identifier, tsqlQuoted(identifier));
    return *it;
}

int Dataset::columnOf(const QString& table, const QString& column) const {
    for (size_t i = 0; i < columns_.size() - calcs_.size(); ++i) {
        if (sameName(columns_[i].baseTable, table) && sameName(columns_[i].baseColumn, column))
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::pair<QString, int>> Dataset::whereColumns(const QString& table) {
    const QStringList keys = keysOf(table);
    std::vector<std::pair<QString, int>> where;
    if (keys.isEmpty()) {
        for (size_t i = 0; i < columns_.size() - calcs_.size(); ++i) {
            if (sameName(columns_[i].baseTable, table))
                where.push_back({columns_[i].baseColumn, int(i)});
        }
    } else {
        for (const QString& k : keys) {
            const int c = columnOf(table, k);
            if (c < 0)
                throw DbError(QStringLiteral("HATA: %1 tablosunun anahtar alanı (%2) sorguda "
                                             "yok; kayıt yazılamaz.")
                                  .arg(table, k));
            where.push_back({k, c});
        }
    }
    return where;
}

// " WHERE key = ? AND ..." locating `row` of the store in `table` by its loaded values.
void Dataset::appendWhere(const QString& table, int row, QString& sql, QVariantList& values) {
    QStringList parts;
    for (const auto& [name, c] : whereColumns(table)) {
        const QVariant v = store_->value(row, c);
        if (!v.isValid()) {
            parts << quoted(name) + QStringLiteral(" IS NULL");
        } else {
            parts << quoted(name) + QStringLiteral(" = ?");
            values << v;
        }
    }
    sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

namespace {

QString notFoundText() {
    return QStringLiteral(
        "HATA: Kayıt bulunamadı; başka bir kullanıcı tarafından değiştirilmiş "
        "ya da silinmiş olabilir.");
}

// A post or delete writes exactly the row it shows. A table without a key is located by all
// its columns, so identical rows match together: writing them all would change rows the user
// never touched. The caller's transaction rolls the statement back when this throws.
void expectOneRow(int affected, const QString& sql, bool deleting) {
    if (affected == 0)
        throw DbError(notFoundText(), sql);
    if (affected > 1)
        throw DbError(
            QStringLiteral("HATA: Kayıt tabloda tek satır olarak ayırt edilemiyor (%1 "
                           "satır aynı); hiçbiri %2.")
                .arg(affected)
                .arg(deleting ? QStringLiteral("silinmedi") : QStringLiteral("değiştirilmedi")),
            sql);
}

}  // namespace

// Tables in the order their first column appears, with the changed columns of each.
static std::vector<std::pair<QString, std::vector<int>>> groupByTable(
    const std::vector<ColumnInfo>& cols, const std::vector<int>& which) {
    std::vector<std::pair<QString, std::vector<int>>> out;
    for (int c : which) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const auto& g) { return sameName(g.first, cols[c].baseTable); });
        if (it == out.end())
            out.push_back({cols[c].baseTable, {c}});
        else
            it->second.push_back(c);
    }
    return out;
}

void Dataset::postUpdate() {
    std::vector<int> changed;
    for (int c = 0; c < fieldCount(); ++c) {
        if (changed_[c] && !fields_[c]->isCalculated())
            changed.push_back(c);
    }
    if (changed.empty())
        return;
    resolveBaseColumns();
    for (int c : changed) {
        if (columns_[c].baseTable.isEmpty())
            throw DbError(QStringLiteral("HATA: %1 alanı bir tablo sütunu değil; değiştirilemez.")
                              .arg(fields_[c]->fieldName()));
    }
    const int row = view_[cur_];
    // Bulk work posts the same columns row after row: the statements are made once.
    const QByteArray shape(reinterpret_cast<const char*>(changed.data()),
                           static_cast<qsizetype>(changed.size() * sizeof(int)));
    auto plans = updatePlans_.constFind(shape);
    if (plans == updatePlans_.constEnd()) {
        std::vector<UpdatePlan> made;
        for (const auto& [table, cols] : groupByTable(columns_, changed)) {
            UpdatePlan p{table, {}, cols, {}};
            QStringList sets, where;
            for (int c : cols)
                sets << quoted(columns_[c].baseColumn) + QStringLiteral(" = ?");
            for (const auto& [name, c] : whereColumns(table)) {
                where << quoted(name) + QStringLiteral(" = ?");
                p.where.push_back(c);
            }
            p.sql = QStringLiteral("UPDATE ") + quoted(table) + QStringLiteral(" SET ") +
                    sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                    where.join(QStringLiteral(" AND "));
            made.push_back(std::move(p));
        }
        plans = updatePlans_.insert(shape, std::move(made));
    }
    TransactionScope tx(*connection_);
    for (const UpdatePlan& p : *plans) {
        QVariantList values;
        values.reserve(static_cast<qsizetype>(p.sets.size() + p.where.size()));
        for (int c : p.sets)
            values << buffer_[c];
        bool nullKey = false;
        for (int c : p.where) {
            QVariant v = store_->value(row, c);
            nullKey = nullKey || !v.isValid();
            values << std::move(v);
        }
        if (!nullKey) {
            expectOneRow(connection_->exec(p.sql, values), p.sql, false);
            continue;
        }
        // A key value is null: located by IS NULL, the statement made for this row.
        QStringList sets;
        values.clear();
        for (int c : p.sets) {
            sets << quoted(columns_[c].baseColumn) + QStringLiteral(" = ?");
            values << buffer_[c];
        }
        QString sql = QStringLiteral("UPDATE ") + quoted(p.table) + QStringLiteral(" SET ") +
                      sets.join(QStringLiteral(", "));
        appendWhere(p.table, row, sql, values);
        expectOneRow(connection_->exec(sql, values), sql, false);
    }
    tx.commit();
}

void Dataset::postInsert() {
    resolveBaseColumns();
    std::vector<int> set;
    for (int c = 0; c < fieldCount(); ++c) {
        if (changed_[c] && !fields_[c]->isCalculated()) {
            if (columns_[c].baseTable.isEmpty())
                throw DbError(QStringLiteral("HATA: %1 alanı bir tablo sütunu değil; "
                                             "değiştirilemez.")
                                  .arg(fields_[c]->fieldName()));
            set.push_back(c);
        }
    }
    auto groups = groupByTable(columns_, set);
    if (groups.empty()) {
        for (const ColumnInfo& c : columns_) {
            if (!c.baseTable.isEmpty()) {
                groups.push_back({c.baseTable, {}});
                break;
            }
        }
    }
    if (groups.empty())
        throw DbError(QStringLiteral("HATA: Sorgunun yazılabilir bir tablosu yok."));
    TransactionScope tx(*connection_);
    for (const auto& [table, cols] : groups) {
        QString sql = QStringLiteral("INSERT INTO ") + quoted(table);
        QVariantList values;
        if (cols.empty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList names, marks;
            for (int c : cols) {
                names << quoted(columns_[c].baseColumn);
                marks << QStringLiteral("?");
                values << buffer_[c];
            }
            sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')';
        }
        const QString identity = identityOf(table);
        const int idColumn = identity.isEmpty() ? -1 : columnOf(table, identity);
        if (idColumn >= 0 && !changed_[idColumn])
            buffer_[idColumn] = toFieldValue(columns_[idColumn].type,
                                             connection_->insertReturningIdentity(sql, values));
        else
            connection_->exec(sql, values);
    }
    tx.commit();
}

void Dataset::addPendingInput(QObject* view, std::function<void()> take) {
    pendingInputs_.emplace_back(view, std::move(take));
}

void Dataset::post() {
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    std::erase_if(pendingInputs_, [](const auto& p) { return p.first.isNull(); });
    for (const auto& p : std::vector(pendingInputs_))
        if (p.first)
            p.second();
    if (beforePost)
        beforePost(*this);
    checkWidths();
    // A failure leaves the dataset in Edit/Insert with the typed values, and the database as
    // it was (the writes of one post run in one transaction).
    if (state_ == DatasetState::Edit) {
        postUpdate();
        const int row = view_[cur_];
        for (int c = 0; c < fieldCount(); ++c) {
            if (changed_[c])
                store_->setValue(row, c, buffer_[c]);
        }
        calcDone_[row] = 0;
        state_ = DatasetState::Browse;
        buffer_.clear();
        modified_ = false;
        viewsChanged([this] { emit rowChanged(cur_); });
    } else {
        postInsert();
        const int row = store_->appendRow();
        for (int c = 0; c < fieldCount(); ++c) {
            if (!fields_[c]->isCalculated())
                store_->setValue(row, c, buffer_[c]);
        }
        calcDone_.push_back(0);
        view_.push_back(row);
        state_ = DatasetState::Browse;
        buffer_.clear();
        modified_ = false;
        cur_ = static_cast<int>(view_.size()) - 1;
        eof_ = false;
        viewsChanged([this] { emit rowInserted(cur_); });
        viewsChanged([this] { emit currentChanged(cur_); });
    }
    if (afterPost)
        afterPost(*this);
}

void Dataset::deleteRecord() {
    checkActive();
    if (state_ == DatasetState::Insert)
        return cancel();
    if (state_ == DatasetState::Edit)
        cancel();
    if (view_.empty())
        throw DbError(QStringLiteral("HATA: Boş bir veri kümesinde silinecek kayıt yok."));
    resolveBaseColumns();
    QString table;
    for (const ColumnInfo& c : columns_) {
        if (!c.baseTable.isEmpty()) {
            table = c.baseTable;
            break;
        }
    }
    if (table.isEmpty())
        throw DbError(QStringLiteral("HATA: Sorgunun yazılabilir bir tablosu yok."));
    const int row = view_[cur_];
    QString sql = QStringLiteral("DELETE FROM ") + quoted(table);
    QVariantList values;
    appendWhere(table, row, sql, values);
    {
        TransactionScope tx(*connection_);
        expectOneRow(connection_->exec(sql, values), sql, true);
        tx.commit();
    }
    store_->removeRow(row);
    calcDone_.erase(calcDone_.begin() + row);
    const int removed = cur_;
    view_.erase(view_.begin() + cur_);
    for (int& r : view_) {
        if (r > row)
            --r;
    }
    viewsChanged([this, removed] { emit rowRemoved(removed); });
    if (cur_ >= static_cast<int>(view_.size()))
        cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = view_.empty();
    bof_ = cur_ <= 0;
    viewsChanged([this] { emit currentChanged(cur_); });
    if (afterScroll)
        afterScroll(*this);
}

}  // namespace ov
