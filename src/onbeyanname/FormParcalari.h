#pragma once

#include <QList>
#include <QString>
#include <utility>

class QPushButton;
class QWidget;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// Pieces the pre-declaration line, opening and search forms are built from.

// A push button named `ad` that is no default button.
QPushButton* FormDugmesi(QWidget* parent, const char* ad, const QString& yazi);

// The columns of a read-only list: (field, caption) pairs shown in that order, every other
// field of the open dataset left out. Call after opening.
using TListeSutunlari = QList<std::pair<QString, QString>>;
void ListeSutunlariniGoster(ov::DataGrid& grid, ov::Dataset& ds, const TListeSutunlari& sutunlar);
