#include "onbeyanname/FormParcalari.h"

#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "core/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"

QPushButton* FormDugmesi(QWidget* parent, const char* ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    return b;
}

void ListeSutunlariniGoster(ov::DataGrid& grid, ov::Dataset& ds, const TListeSutunlari& sutunlar) {
    QStringList adlar;
    // The fields shown are the ones an export writes.
    for (int i = 0; i < ds.fieldCount(); ++i)
        ds.field(i).setVisible(false);
    for (const auto& [alan, baslik] : sutunlar) {
        adlar << alan;
        if (ov::Field* f = ds.findField(alan)) {
            f->setDisplayLabel(baslik);
            f->setVisible(true);
        }
    }
    grid.setItems(adlar);
    for (int i = 0; i < adlar.size(); ++i) {
        const int c = grid.columnByName(adlar[i]);
        if (c >= 0) {
            grid.setColumnCaption(c, sutunlar[i].second);
            grid.moveColumn(c, i);
        }
    }
    // Widths from the captions and the rows shown, within reason.
    for (const QString& ad : adlar) {
        const int c = grid.columnByName(ad);
        if (c < 0)
            continue;
        grid.view()->resizeColumnToContents(c);
        grid.setColumnWidth(c, std::clamp(grid.columnWidth(c) + 8, 60, 320));
    }
}

QString TAdresAdlari::ad(const QVariant& AdresID) {
    if (AdresID.isNull())
        return {};
    const int id = AdresID.toInt();
    auto it = adlar_.find(id);
    if (it == adlar_.end())
        it = adlar_.insert(id, AdresAdiGetir(id));
    return *it;
}
