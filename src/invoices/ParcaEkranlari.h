#pragma once

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/db/DatasetModel.h"
#include "platform/sheet/WorkbookReader.h"

class QPushButton;
class QWidget;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov
struct TParcaYuklemeSonucu;

// What the master-data, basket and quick-update screens share.

// " Çalışılan Firma ": ">" picks the firm (the user's own firms for a user with firm rights who
// is no super-user, else the domestic firms), "X" drops it. FirmaID is the firm's ADRESID as
// text, "0" for none.
class TParcaFirmaKutusu : public QGroupBox {
    Q_OBJECT
public:
    explicit TParcaFirmaKutusu(QWidget* parent);

    QString FirmaID = QStringLiteral("0");
    QPushButton* BtnFirmaSec;
    QLineEdit* Edit3;   // name
    QLineEdit* Edit21;  // tax number
    QPushButton* BtnFirmaIptal;

    bool secili() const { return FirmaID != QStringLiteral("0"); }
    // Shows the firm's name and tax number (nothing for "0"); no signal.
    void FirmaAyarla(const QString& firmaID);

signals:
    void secildi();    // a firm was picked
    void birakildi();  // "X"
};

// The workbook of a load: an open dialog with `baslik`, an existing file and OK to the file
// name followed by `onay`. Empty when any of them failed.
QString YuklenecekParcaKitabi(const QString& baslik, const QString& onay);

// The workbook of a load, or nothing after the message why it cannot be read.
std::optional<ov::WorkbookReader> ParcaKitabiAc(const QString& dosya);

// "Excel İçin İlk Satır:" as a row number; 0 (after an error message) when it is no whole
// number of at least 1.
int ParcaIlkSatir(const QString& metin);

// Runs `yukle` with `dugmeler` disabled; however it ends, they are enabled again and `sonra`
// runs (the list is read again) before its result or its error goes on.
TParcaYuklemeSonucu DugmelerKapaliYukle(const QList<QWidget*>& dugmeler,
                                        const std::function<TParcaYuklemeSonucu()>& yukle,
                                        const std::function<void()>& sonra);

// Shows the error of a failed load (and that the delete was undone with it).
void ParcaYuklemeHatasiGoster(const TParcaYuklemeSonucu& s);

// Asks for the file (proposing `onerilen`), writes every field of the list's dataset to it,
// tells its name and opens it. False when nothing was written.
bool ParcaListesiniKaydet(ov::Dataset& ds, const QString& baslik, const QString& onerilen);

// A list model whose cells are edited in place (cells of `duzenlenir` columns only); a cell
// edit puts the row into edit mode and writes the field; the grid posts the row when the
// user leaves it. `degisti` runs after every written cell.
class TDuzenlenirListeModeli : public ov::DatasetModel {
public:
    TDuzenlenirListeModeli(ov::Dataset* ds, std::function<bool(const QString&)> duzenlenir,
                           QObject* parent);
    std::function<void()> degisti;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::function<bool(const QString&)> duzenlenir_;
};

// The cell editor of the edited lists: a text box with the value in the regional format, given
// back as text for the field to parse (a weight keeps its four decimals).
class TMetinHucreEditoru : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QVariant deger READ deger WRITE setDeger USER true)
public:
    using QLineEdit::QLineEdit;
    QVariant deger() const { return text(); }
    void setDeger(const QVariant& v);
};
// Cells of `grid` are edited in TMetinHucreEditoru boxes; Enter moves on to the next cell.
void HucreDuzenleyiciKur(ov::DataGrid* grid);
