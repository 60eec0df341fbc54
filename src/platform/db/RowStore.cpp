#include "platform/db/RowStore.h"

#include <QStringDecoder>
#include <algorithm>

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

namespace ov {

RowStore::Kind RowStore::kindOf(FieldType t) {
    switch (t) {
        case FieldType::String:
            return Kind::Text;
        case FieldType::Integer:
        case FieldType::LargeInt:
            return Kind::Int;
        case FieldType::Boolean:
            return Kind::Bool;
        case FieldType::Float:
            return Kind::Real;
        case FieldType::Currency:
            return Kind::Money;
        case FieldType::DateTime:
            return Kind::Date;
        case FieldType::Blob:
            return Kind::Bytes;
    }
    return Kind::Variant;
}

RowStore::RowStore(std::vector<Kind> kinds) {
    cols_.resize(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        cols_[i].kind = kinds[i];
}

int RowStore::appendRow() {
    for (Column& c : cols_) {
        c.cells.push_back(Cell{0});
        c.nulls.push_back(1);
    }
    ids_.push_back(nextId_++);
    return rowCount() - 1;
}

void RowStore::removeRow(int row) {
    for (Column& c : cols_) {
        c.cells.erase(c.cells.begin() + row);
        c.nulls.erase(c.nulls.begin() + row);
    }
    ids_.erase(ids_.begin() + row);
}

int RowStore::findRow(quint64 id) const {
    // Ids grow with the row index, so a binary search finds them.
    const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    return it != ids_.end() && *it == id ? static_cast<int>(it - ids_.begin()) : -1;
}

QStringView RowStore::textAt(int row, int col) const {
    const Column& c = cols_[col];
    const Cell& cell = c.cells[row];
    return QStringView(c.chars.data() + cell.s.offset, cell.s.length);
}

QVariant RowStore::value(int row, int col) const {
    const Column& c = cols_[col];
    if (c.nulls[row])
        return QVariant();
    const Cell& cell = c.cells[row];
    switch (c.kind) {
        case Kind::Text:
            return textAt(row, col).toString();
        case Kind::Int:
            return QVariant(qlonglong(cell.i));
        case Kind::Bool:
            return QVariant(cell.i != 0);
        case Kind::Real:
            return cell.d;
        case Kind::Money:
            return Currency::fromRaw(cell.i).toDouble();
        case Kind::Date:
            return TDateTime(cell.d).toDateTime();
        case Kind::Bytes:
        case Kind::Variant:
            return c.objects[cell.i];
    }
    return QVariant();
}

void RowStore::setInt(int row, int col, qint64 v) {
    cols_[col].cells[row].i = v;
    cols_[col].nulls[row] = 0;
}

void RowStore::setReal(int row, int col, double v) {
    cols_[col].cells[row].d = v;
    cols_[col].nulls[row] = 0;
}

void RowStore::setText(int row, int col, QStringView v) {
    Column& c = cols_[col];
    Cell& cell = c.cells[row];
    // A shorter or equal new text reuses the old place (edits of loaded rows).
    if (!c.nulls[row] && cell.s.length >= v.size()) {
        std::copy(v.utf16(), v.utf16() + v.size(), c.chars.begin() + cell.s.offset);
    } else {
        cell.s.offset = static_cast<quint32>(c.chars.size());
        c.chars.insert(c.chars.end(), v.utf16(), v.utf16() + v.size());
    }
    cell.s.length = static_cast<quint32>(v.size());
    c.nulls[row] = 0;
}

void RowStore::setTextUtf8(int row, int col, QByteArrayView v) {
    // Decoded straight into the column's buffer: UTF-16 never needs more units than UTF-8 bytes.
    static thread_local QStringDecoder decoder(QStringDecoder::Utf8,
                                               QStringDecoder::Flag::Stateless);
    Column& c = cols_[col];
    Cell& cell = c.cells[row];
    const size_t start = c.chars.size();
    c.chars.resize(start + v.size());
    QChar* begin = reinterpret_cast<QChar*>(c.chars.data() + start);
    const QChar* end = decoder.appendToBuffer(begin, v);
    c.chars.resize(start + (end - begin));
    cell.s.offset = static_cast<quint32>(start);
    cell.s.length = static_cast<quint32>(end - begin);
    c.nulls[row] = 0;
}

void RowStore::setBytes(int row, int col, const QByteArray& v) {
    setVariant(row, col, v);
}

void RowStore::setVariant(int row, int col, const QVariant& v) {
    Column& c = cols_[col];
    if (!v.isValid() || v.isNull()) {
        c.nulls[row] = 1;
        return;
    }
    if (!c.nulls[row]) {
        c.objects[c.cells[row].i] = v;
    } else {
        c.cells[row].i = static_cast<qint64>(c.objects.size());
        c.objects.push_back(v);
    }
    c.nulls[row] = 0;
}

void RowStore::setValue(int row, int col, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        if (cols_[col].kind == Kind::Bytes || cols_[col].kind == Kind::Variant)
            setVariant(row, col, QVariant());
        setNull(row, col);
        return;
    }
    switch (cols_[col].kind) {
        case Kind::Text:
            return setText(row, col, v.toString());
        case Kind::Int:
            return setInt(row, col, v.toLongLong());
        case Kind::Bool:
            return setInt(row, col, v.toBool() ? 1 : 0);
        case Kind::Real:
            return setReal(row, col, v.toDouble());
        case Kind::Money:
            return setInt(row, col, Currency::fromDouble(v.toDouble()).raw());
        case Kind::Date:
            return setReal(row, col, TDateTime::fromDateTime(v.toDateTime()).days());
        case Kind::Bytes:
            return setVariant(row, col, v.toByteArray());
        case Kind::Variant:
            return setVariant(row, col, v);
    }
}

}  // namespace ov
