#include "onbeyanname/FormParcalari.h"

#include <QPushButton>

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
    for (const auto& [alan, baslik] : sutunlar) {
        adlar << alan;
        if (ov::Field* f = ds.findField(alan))
            f->setDisplayLabel(baslik);
    }
    grid.setItems(adlar);
    for (int i = 0; i < adlar.size(); ++i) {
        const int c = grid.columnByName(adlar[i]);
        if (c >= 0) {
            grid.setColumnCaption(c, sutunlar[i].second);
            grid.moveColumn(c, i);
        }
    }
}
