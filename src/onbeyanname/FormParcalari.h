#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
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
// field of the open dataset left out (of the list and of its export). Call after opening.
using TListeSutunlari = QList<std::pair<QString, QString>>;
void ListeSutunlariniGoster(ov::DataGrid& grid, ov::Dataset& ds, const TListeSutunlari& sutunlar);

// The ADRES names of the party ids of a list, each read once while the list stays open.
class TAdresAdlari {
public:
    QString ad(const QVariant& AdresID);
    void temizle() { adlar_.clear(); }

private:
    QHash<int, QString> adlar_;
};
