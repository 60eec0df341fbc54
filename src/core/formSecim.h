#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

#include "core/SqlCondition.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace ov {
class Dataset;
class DataGrid;
class DatasetModel;
}  // namespace ov

// The one pick list of the program over a Tesnar code table or the parties of ADRES. Returns
// the key column's value of the picked row trimmed, or `MevcutDeger` exactly as given when
// nothing was picked. Parameters and result pass through the Secim fields of DM1.
// `AdresTuru`: 0-8 the parties of that ADRESSAHIBICINSI (ADRES only), 9 and above the whole
// table.
QString SecimYap(const QString& Baslik, const QString& Tablo, const QString& Listelenecek,
                 const QString& DonecekAlan, const QString& MevcutDeger, bool Trkli, int AdresTuru);
// The same, and sets SecimBeyanTuru (0 AN, 1 IM, 2 EX, 3 TR); the regime codes are limited to
// the declaration type's when AdresTuru is 20.
QString SecimYapBeyanTuru(const QString& Baslik, const QString& Tablo, const QString& Listelenecek,
                          const QString& DonecekAlan, const QString& MevcutDeger, bool Trkli,
                          int AdresTuru, int BeyanTuru);

// The list's SELECT for a table, its columns, an address kind and declaration type, with every
// value bound. `sadeceReferansNolular`: only parties with a firm reference (counts only while
// the address-kind bar is shown, i.e. kinds 0-6). Table and columns are names of the program's
// own code: anything but plain identifiers throws ov::DbError.
TSqlKosul SecimSQL(const QString& Tablo, const QString& Listelenecek, int AdresTuru, int BeyanTuru,
                   bool Trkli, bool sadeceReferansNolular);

// Moves `q` to the next row whose `Alan` text (Turkish upper case) begins with, or in
// `IcindeGecen` mode contains, `Aranan` + `Tus`, and whose `Alan2` does the same with
// `Aranan2` + `Tus2` (an empty `Aranan2` or `Alan2` matches every row). A null `Tus` adds
// nothing. From the first row when `Bastan`; otherwise from the row after the current one,
// wrapping around to the top once. Without a match the cursor stays. True when found.
bool KayitAra(ov::Dataset& q, const QString& Alan, QString Aranan, QChar Tus, const QString& Alan2,
              QString Aranan2, QChar Tus2, bool Bastan, bool IcindeGecen);

// "Seçim": the lookup dialog; opened only through SecimYap. Lists DM1->QryGenel.
class TfrmSecim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSecim(QWidget* parent = nullptr);
    ~TfrmSecim() override;

    // Opens the list again with the current Secim fields (done on show, on an address-kind
    // change and on the firm-reference check box).
    void ListeyiAc();

    QWidget* Panel6;
    QComboBox* ComboBox1;
    QCheckBox* ChkSadeceReferansNolular;
    ov::DataGrid* DBGrid1;
    ov::DatasetModel* DataSource1 = nullptr;
    QWidget* DBNavigator1;
    QWidget* Panel11;
    QPlainTextEdit* DBMemo1;
    QLineEdit* EditArastir;
    QLabel* Panel14;
    QLineEdit* EditSube;
    QPushButton* BitBtnArastir;
    QPushButton* BitBtnSonraki;
    QRadioButton* RBKod;
    QRadioButton* RBAd;
    QCheckBox* CheckBoxIcindeGecen;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void ara(QChar tus, QChar subeTusu, bool bastan);
    QString aramaAlani() const;
    void sutunlariAyarla();
    void satiraGit();
    void memoGuncelle();
    void sec();

    ov::Dataset& liste() const;
    bool kodVar_ = false;
    bool acildi_ = false;
    bool genislikAyarlandi_ = false;
};
