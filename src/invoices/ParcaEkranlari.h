#pragma once

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

#include "platform/db/DatasetModel.h"
#include "platform/sheet/WorkbookReader.h"

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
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

// A button that is no default button; `genislik` 0 keeps its own width.
QPushButton* ParcaDugmesi(const QString& yazi, const char* ad, QWidget* parent,
                          const QString& ipucu = {}, int genislik = 0);

bool Duzenleniyor(const ov::Dataset& ds);

// The "Yükleme" tab: "Excel İçin İlk Satır:" ("2"), "Yükleme öncesi mevcut kayıtlar silinsin"
// and "Excel Dosyasından Yükle (.xls,.xlsx)"; a form adds its own options and buttons.
struct TYuklemeSekmesi {
    QLineEdit* EditIlkSatir;
    QCheckBox* CheckOncedenSil;
    QPushButton* BtnYukle;
    QVBoxLayout* secenekler;
    QHBoxLayout* dugmeler;
};
TYuklemeSekmesi YuklemeSekmesiEkle(QTabWidget* sekmeler);
// The export tab and its one button "Excel Dosyası Olarak Kaydet (.xls)".
QPushButton* CikarmaSekmesiEkle(QTabWidget* sekmeler, const QString& sekmeBasligi);
// "BUL" and "X" closing a row of search boxes.
void AramaDugmeleriEkle(QHBoxLayout* satir, QWidget* sayfa, QPushButton*& bul,
                        QPushButton*& temizle);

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
// user leaves it. `degisti` runs after every written cell. Typed text is read as users type it
// (parseTypedText); text that is no value is refused with its message and `reddedildi` gets the
// cell, whose editor data is that text until reddiBirak().
class TDuzenlenirListeModeli : public ov::DatasetModel {
public:
    TDuzenlenirListeModeli(ov::Dataset* ds, std::function<bool(const QString&)> duzenlenir,
                           QObject* parent);
    std::function<void()> degisti;
    std::function<void(const QModelIndex&)> reddedildi;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void reddiBirak() { reddedilen_ = QPersistentModelIndex(); }

private:
    std::function<bool(const QString&)> duzenlenir_;
    QPersistentModelIndex reddedilen_;
    QString reddedilenMetin_;
};

// After each opening of `ds`: the list shows these fields only, in this order, under these
// captions.
void ListeSutunlariniGoster(ov::Dataset& ds, ov::DataGrid* grid,
                            const QList<std::pair<QString, QString>>& alanBasliklari);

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
