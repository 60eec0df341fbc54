#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace ov {

// The stored column layout of one grid view: one item per column, keyed by field name.
struct GridColumnState {
    QString name;
    bool visible = true;
    int width = 0;
    int index = 0;  // position among the view's items
};

struct GridLayout {
    QList<GridColumnState> items;
    QString sortColumn;  // empty: not sorted
    bool sortDescending = false;

    const GridColumnState* find(const QString& name) const;

    // One section per view in an INI file. Reading a missing section gives nullopt; writing
    // replaces the section and leaves the others.
    static std::optional<GridLayout> read(const QString& iniFile, const QString& section);
    bool write(const QString& iniFile, const QString& section) const;
};

}  // namespace ov
