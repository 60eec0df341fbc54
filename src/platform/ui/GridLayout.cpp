#include "platform/ui/GridLayout.h"

#include <QSettings>

namespace ov {

const GridColumnState* GridLayout::find(const QString& name) const {
    for (const GridColumnState& s : items)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

std::optional<GridLayout> GridLayout::read(const QString& iniFile, const QString& section) {
    QSettings ini(iniFile, QSettings::IniFormat);
    if (!ini.childGroups().contains(section))
        return std::nullopt;
    ini.beginGroup(section);
    GridLayout layout;
    const QStringList names = ini.value(QStringLiteral("Items")).toStringList();
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        ini.beginGroup(name);
        GridColumnState s;
        s.name = name;
        s.visible = ini.value(QStringLiteral("Visible"), true).toBool();
        s.width = ini.value(QStringLiteral("Width"), 0).toInt();
        s.index = ini.value(QStringLiteral("Index"), layout.items.size()).toInt();
        ini.endGroup();
        layout.items.append(s);
    }
    layout.sortColumn = ini.value(QStringLiteral("SortColumn")).toString();
    layout.sortDescending = ini.value(QStringLiteral("SortDescending"), false).toBool();
    return layout;
}

bool GridLayout::write(const QString& iniFile, const QString& section) const {
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.remove(section);
    ini.beginGroup(section);
    QStringList names;
    for (const GridColumnState& s : items)
        names << s.name;
    ini.setValue(QStringLiteral("Items"), names);
    for (const GridColumnState& s : items) {
        ini.beginGroup(s.name);
        ini.setValue(QStringLiteral("Visible"), s.visible);
        ini.setValue(QStringLiteral("Width"), s.width);
        ini.setValue(QStringLiteral("Index"), s.index);
        ini.endGroup();
    }
    if (!sortColumn.isEmpty()) {
        ini.setValue(QStringLiteral("SortColumn"), sortColumn);
        ini.setValue(QStringLiteral("SortDescending"), sortDescending);
    }
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

}  // namespace ov
