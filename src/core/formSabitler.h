#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "platform/ui/FieldBinder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ov {
class Dataset;
}

// The export field choice of the declaration data file: a screen of a later part, registered at
// start-up. Without one the settings screen's "Alan &Seç" stays disabled.
using TAlanSecimEkrani = std::function<void(QWidget* parent)>;
void AlanSecimEkraniAyarla(TAlanSecimEkrani Ekran);

// "Sabitler": the OV_Sabitler and ZEVSABIT rows of the data module (AQOV_Sabitler, AQZevSabit),
// both held in edit mode while the screen is open. "Ka&ydet" posts both and closes; any other
// way of closing discards what was not posted. Closing reloads the ZEVSABIT settings of DM1;
// the opener reloads the OV_Sabitler settings (SabitleriYukle) afterwards.
class TfrmSabitler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSabitler(QWidget* parent = nullptr);
    ~TfrmSabitler() override;

    // An address column with its picker ">", its clear button "X" and the boxes it shows.
    struct TAdresSecici {
        QPushButton* Sec = nullptr;
        QPushButton* Temizle = nullptr;
        QLineEdit* Adi = nullptr;
        QLineEdit* VergiNo = nullptr;  // null where the screen shows no tax number
    };
    // A code column with its edit box, picker ">" and name box.
    struct TKodSecici {
        QLineEdit* Kod = nullptr;
        QPushButton* Sec = nullptr;
        QLineEdit* Adi = nullptr;
    };

    QTabWidget* PageControl1;
    TAdresSecici GenelCalisilanFirma;
    TAdresSecici GumrukMusaviri;
    TAdresSecici GenelTasiyiciFirma;
    TAdresSecici SecilenFirma;  // ZEVSABIT.SECILENFIRMA, held in SecilenFirmaID until the save
    TKodSecici Banka;
    TKodSecici ImGumruk;
    TKodSecici ExGumruk;
    QPushButton* BtnAlanSec;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;

    // The edit box, check box, radio group or combo box of a column ("FTPSifre", "TESTMODU").
    QLineEdit* Edit(const QString& kolon) const { return edits_.value(kolon); }
    QCheckBox* Check(const QString& kolon) const { return checks_.value(kolon); }
    QButtonGroup* Radio(const QString& kolon) const { return radios_.value(kolon); }
    QComboBox* GumrukMusaviriKodu;

    void done(int result) override;

private:
    struct Adres;
    void kur();
    void ac();
    void kapat();
    void kaydet();
    QLineEdit* kutu(const QString& kolon, bool sifre);
    QLineEdit* metin(ov::Dataset* ds, const QString& kolon, bool sifre = false);
    QCheckBox* secim(ov::Dataset* ds, const QString& kolon, const QString& baslik);
    TAdresSecici adresSecici(ov::Dataset* ds, const QString& kolon, const QString& baslik,
                             const QString& listelenecek, int adresTuru, bool vergiNo);
    TKodSecici kodSecici(ov::Dataset* ds, const QString& kolon, const QString& baslik,
                         const QString& tablo, const QString& listelenecek, bool trkli);
    void adresGoster(const TAdresSecici& s, int id);
    void kodAdiGoster(const TKodSecici& s, const QString& tablo);
    void alanlariDoldur();

    int SecilenFirmaID = 0;
    bool DegerBulundu = false;
    bool acik_ = false;
    QHash<QString, QLineEdit*> edits_;
    QHash<QString, QCheckBox*> checks_;
    QHash<QString, QButtonGroup*> radios_;
    // The controls of the two rows' columns.
    ov::FieldBinder baglayici_;
};
