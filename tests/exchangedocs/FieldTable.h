#pragma once

// Shared by the exchange document tests: element tables typed by hand from the document
// descriptions, values to fill them with, and counts over a declared document tree.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <climits>
#include <vector>

#include "platform/xml/Xml.h"
#include "support/QtPrint.h"

namespace ov::test {

using ov::xml::ChildKind;

// One simple element of class C with its typed accessors.
template <class C>
struct Field {
    const char* name;
    ChildKind kind;
    void (C::*setText)(const QString&) = nullptr;
    QString (C::*getText)() = nullptr;
    void (C::*setInt)(int) = nullptr;
    int (C::*getInt)() = nullptr;
    void (C::*setNum)(double) = nullptr;
    double (C::*getNum)() = nullptr;
};

#define OV_TEXT_FIELD(C, N)                                      \
    ::ov::test::Field<C> {                                       \
#N, ::ov::xml::ChildKind::Text, &C::Set_##N, &C::Get_##N \
    }
#define OV_INT_FIELD(C, N)                                                            \
    ::ov::test::Field<C> {                                                            \
#N, ::ov::xml::ChildKind::Integer, nullptr, nullptr, &C::Set_##N, &C::Get_##N \
    }
#define OV_NUM_FIELD(C, N)                                                                 \
    ::ov::test::Field<C> {                                                                 \
#N, ::ov::xml::ChildKind::Number, nullptr, nullptr, nullptr, nullptr, &C::Set_##N, \
            &C::Get_##N                                                                    \
    }

// Values that must come back unchanged: dates, decimals, Turkish letters, markup characters,
// blanks around the text.
inline QString textValue(int seed, int index) {
    static const char* const samples[] = {
        "2024-02-29T23:59:59.123+03:00",
        "1234567.8901",
        "ŞİŞE Ğıda Ürünleri İç ve Dış Tic. A.Ş. çöü",
        "A&B <Ltd> \"x\" 'y' ]]> &amp;",
        "  EVET ",
        "81-123-45",
        "29.02.2024 14:05:00",
        "Satır 1\nSatır 2\tsekme",
    };
    constexpr int n = sizeof samples / sizeof *samples;
    return QString::fromUtf8(samples[(seed + index) % n]) +
           QStringLiteral(" #%1.%2").arg(seed).arg(index);
}

inline int intValue(int seed, int index) {
    static const int samples[] = {0, 1, -7, INT_MAX, INT_MIN, 2024, 999999};
    constexpr int n = sizeof samples / sizeof *samples;
    const int base = samples[(seed + index) % n];
    return base == INT_MAX || base == INT_MIN ? base : base + seed * 100 + index;
}

inline double numValue(int seed, int index) {
    static const double samples[] = {0.1 + 0.2,         1234567.891, -0.5,    1.5e-7,
                                     123456789012.3456, 3.33,        1.0 / 3, 1e21};
    constexpr int n = sizeof samples / sizeof *samples;
    return samples[(seed + index) % n] + seed * 1000 + index;
}

// Sets every element of the table, in table order, from the values of the seed.
template <class C>
void fill(C* node, const std::vector<Field<C>>& table, int seed) {
    for (int i = 0; i < int(table.size()); ++i) {
        const Field<C>& f = table[i];
        switch (f.kind) {
            case ChildKind::Integer:
                (node->*f.setInt)(intValue(seed, i));
                break;
            case ChildKind::Number:
                (node->*f.setNum)(numValue(seed, i));
                break;
            default:
                (node->*f.setText)(textValue(seed, i));
        }
    }
}

// Reads every element of the table back and compares it with the values of the seed.
template <class C>
void expectFilled(C* node, const std::vector<Field<C>>& table, int seed, const char* where) {
    for (int i = 0; i < int(table.size()); ++i) {
        const Field<C>& f = table[i];
        switch (f.kind) {
            case ChildKind::Integer:
                EXPECT_EQ((node->*f.getInt)(), intValue(seed, i)) << where << "/" << f.name;
                break;
            case ChildKind::Number:
                EXPECT_EQ((node->*f.getNum)(), numValue(seed, i)) << where << "/" << f.name;
                break;
            default:
                EXPECT_EQ((node->*f.getText)(), textValue(seed, i)) << where << "/" << f.name;
        }
    }
}

template <class C>
QStringList namesOf(const std::vector<Field<C>>& table) {
    QStringList names;
    for (const Field<C>& f : table) {
        names << QString::fromUtf8(f.name);
    }
    return names;
}

// The declared children of class C: names and kinds, in declared order.
template <class C>
QStringList declaredNames() {
    QStringList names;
    for (const ov::xml::ChildRow& row : ov::xml::rowsOf<C>()) {
        names << QString::fromUtf8(row.name);
    }
    return names;
}

// The table's kinds must be the declared kinds, element by element.
template <class C>
void expectDeclaredAs(const std::vector<Field<C>>& table, const QStringList& lists) {
    const auto rows = ov::xml::rowsOf<C>();
    EXPECT_EQ(declaredNames<C>(), namesOf(table) + lists);
    for (std::size_t i = 0; i < rows.size() && i < table.size(); ++i) {
        EXPECT_EQ(int(rows[i].kind), int(table[i].kind)) << rows[i].name;
    }
}

inline QStringList childNames(ov::xml::Node* node) {
    QStringList names;
    for (ov::xml::Node* child : node->childElements()) {
        names << child->localName();
    }
    return names;
}

// Simple elements by kind, over every place in the document tree that a declaration reaches
// (an element class used in two places counts twice).
struct KindCounts {
    int text = 0;
    int integer = 0;
    int number = 0;
    int simple() const { return text + integer + number; }
};

inline void countDeclared(ov::xml::Node* node, KindCounts& counts) {
    for (const ov::xml::ChildRow& row : node->childRows()) {
        switch (row.kind) {
            case ChildKind::Text:
            case ChildKind::TextByValue:
                ++counts.text;
                break;
            case ChildKind::Integer:
                ++counts.integer;
                break;
            case ChildKind::Number:
                ++counts.number;
                break;
            case ChildKind::Element:
            case ChildKind::List:
                countDeclared(node->childNode(row.name), counts);
        }
    }
}

}  // namespace ov::test
