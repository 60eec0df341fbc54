#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "platform/db/FieldType.h"

namespace ov {

// The rows of an open dataset, column by column: one 8-byte cell and one null flag per value,
// the characters of a text column in one buffer. 100,000 rows of 50 columns fit in well under
// 100 MB plus their text.
class RowStore {
public:
    // How a column keeps its values. Variant is for expressions whose type the database does
    // not declare, and for calculated fields.
    enum class Kind { Text, Int, Bool, Real, Money, Date, Bytes, Variant };
    static Kind kindOf(FieldType t);

    explicit RowStore(std::vector<Kind> kinds);

    int rowCount() const { return static_cast<int>(ids_.size()); }
    int columnCount() const { return static_cast<int>(cols_.size()); }
    Kind kind(int col) const { return cols_[col].kind; }

    int appendRow();  // all null; returns the row
    void removeRow(int row);
    quint64 rowId(int row) const { return ids_[row]; }
    int findRow(quint64 id) const;  // -1 when gone

    bool isNull(int row, int col) const { return cols_[col].nulls[row] != 0; }
    qint64 intAt(int row, int col) const { return cols_[col].cells[row].i; }   // Int, Bool, Money
    double realAt(int row, int col) const { return cols_[col].cells[row].d; }  // Real, Date
    QStringView textAt(int row, int col) const;
    // Plain Qt values: QString, qlonglong, bool, double (Real and Money), QDateTime, QByteArray.
    QVariant value(int row, int col) const;

    void setNull(int row, int col) { cols_[col].nulls[row] = 1; }
    void setInt(int row, int col, qint64 v);
    void setReal(int row, int col, double v);  // Real, Date (days)
    void setText(int row, int col, QStringView v);
    void setTextUtf8(int row, int col, QByteArrayView v);  // a new row's value
    void setBytes(int row, int col, const QByteArray& v);
    void setVariant(int row, int col, const QVariant& v);
    // Converts a plain value to the column's kind.
    void setValue(int row, int col, const QVariant& v);

private:
    union Cell {
        qint64 i;
        double d;
        struct {
            quint32 offset;
            quint32 length;
        } s;
    };
    struct Column {
        Kind kind;
        std::vector<Cell> cells;
        std::vector<std::uint8_t> nulls;
        std::vector<char16_t> chars;    // Text
        std::vector<QVariant> objects;  // Bytes, Variant: cells[].i indexes here
    };
    std::vector<Column> cols_;
    std::vector<quint64> ids_;
    quint64 nextId_ = 1;
};

}  // namespace ov
