#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QVariantList>

#include "onbeyanname/IhrBeyanYukleme.h"
#include "platform/ui/FieldBinder.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QHBoxLayout;
class QVBoxLayout;

namespace ov {
class DataGrid;
class Dataset;
class WorkbookReader;
}  // namespace ov

// " Çalışılan Firma ": ">" picks the firm (the user's own firms for a user with firm rights who
// is no super-user, else the domestic firms), "X" clears it. FirmaID is the firm's ADRES id as
// text, "0" for none.
class TCalisilanFirmaKutusu : public QGroupBox {
    Q_OBJECT
public:
    explicit TCalisilanFirmaKutusu(QWidget* parent);

    QString FirmaID = QStringLiteral("0");
    QPushButton* BtnSec;
    QLineEdit* EditFirmaAdi;
    QLineEdit* EditVergiNo;
    QPushButton* BtnIptal;

    // Shows the firm's name and tax number (nothing for "0"); no signal.
    void FirmaAyarla(const QString& firmaID);
    void Sec();
    void Iptal();

signals:
    void degisti();
};

// Asks where to save the list of `ds` (proposing `onerilen`), writes its visible fields to the
// workbook, tells the name written and opens it. The name written, empty when nothing was.
QString ListeyiExceleKaydet(ov::Dataset& ds, const QString& baslik, const QString& onerilen);

// The workbook of a load: the first row checked (`ilkSatir`), a file picked and the load
// confirmed with its name before `onay`. Empty when refused or cancelled.
QString YuklenecekKitap(const QString& ilkSatirMetni, const QString& onay, int& ilkSatir);

// What the register screens share: the firm group, the search, load and export tabs, the
// register list with its navigator and a record strip under it where the current row is
// edited (the list itself is read-only).
class TBeyanSicilFormu : public QDialog {
    Q_OBJECT
public:
    TCalisilanFirmaKutusu* GroupFirma;
    QTabWidget* PageControl1;
    QLineEdit* EditAra1;
    QLineEdit* EditAra2;
    QLineEdit* EditAra3;
    QPushButton* BtnBul;
    QPushButton* BtnAraTemizle;
    QLineEdit* EditIlkSatir;
    QCheckBox* CheckOncedenSil;
    QPushButton* BtnYukle;
    QPushButton* BtnKaydet;
    ov::DataGrid* cxGrid1;
    QPushButton* BtnEkle;
    QPushButton* BtnSil;
    QPushButton* BtnDuzelt;
    QPushButton* BtnOnayla;
    QPushButton* BtnVazgec;
    QPushButton* BtnKapat;

    void Ara();
    void AramaTemizle();
    void Ekle();
    void ExceldenYukle();
    void ExceleKaydet();

    struct Tanim {
        QString baslik;
        QString tablo;
        // search boxes: caption, field, upper case
        struct Arama {
            QString baslik;
            QString alan;
            bool buyukHarf;
        };
        QList<Arama> aramalar;
        // list columns; the editable ones also stand in the record strip
        enum class Tur { Metin, Tarih, Bayrak, SaltOkunur };
        struct Sutun {
            QString alan;
            QString baslik;
            Tur tur;
        };
        QList<Sutun> sutunlar;
        QString yukleOnayi;  // after the file name
        QString kaydetBasligi;
        QString dosyaKoku;  // "IhrBeyan_"
        QString dosyaUzantisi;
    };

protected:
    TBeyanSicilFormu(ov::Dataset& ds, Tanim tanim, QWidget* parent);

    // The list's SQL for the firm with its values.
    virtual QString AramaSql(QVariantList& degerler) const = 0;
    virtual TBeyanYuklemeSonucu Yukle(const ov::WorkbookReader& kitap,
                                      const TBeyanYuklemeAyari& ayar) = 0;
    // Saves the list under a name the user picks, `onerilen` proposed (ListeyiExceleKaydet).
    virtual void Kaydet(const QString& onerilen);
    // Extra text shown after a load that ran through; empty: nothing.
    virtual QString YuklemeSonuMetni(const TBeyanYuklemeSonucu&) const { return {}; }

    // After each opening of the list.
    virtual void Acildi(ov::Dataset&) {}
    // Fills the firm's fields of a row added in the list.
    virtual void YeniKayit(ov::Dataset& ds) const;
    void done(int result) override;

    ov::Dataset& ds_;
    Tanim tanim_;
    ov::FieldBinder baglayici_;
    QVBoxLayout* aramaSayfasi_;
    QHBoxLayout* altDugmeler_;          // the bottom row, before "&Kapat"
    QWidget* seritAlani_;               // the record strip
    QList<QWidget*> yuklemeDugmeleri_;  // disabled during a load
};

// "Ihracat Beyanı": the exporter's declarations of a firm.
class TfrmIhrBeyan : public TBeyanSicilFormu {
    Q_OBJECT
public:
    explicit TfrmIhrBeyan(QWidget* parent = nullptr);

    QCheckBox* CheckTamamlananlar;  // "İşlemi tamamlananlarıda göster"

protected:
    QString AramaSql(QVariantList& degerler) const override;
    TBeyanYuklemeSonucu Yukle(const ov::WorkbookReader& kitap,
                              const TBeyanYuklemeAyari& ayar) override;
};
