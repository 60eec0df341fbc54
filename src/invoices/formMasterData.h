#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "invoices/ParcaVeriYukleme.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TParcaFirmaKutusu;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Master Data": the parts master data of a firm, its search, the 68-column load, the load of
// exporter's declarations of existing parts and the export. Works on DM1->AQOV_MasterData.
class TfrmMasterData : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMasterData(QWidget* parent = nullptr);

    TParcaFirmaKutusu* GroupFirma;
    QTabWidget* PageControl1;
    // "Sorgulama"
    QLineEdit* EditParcaKodu;
    QLineEdit* EditParcaTanimiOrj;
    QLineEdit* EditParcaTanimiTR;
    QLineEdit* EditGTIP;
    QLineEdit* EditTicariTanimi;
    QComboBox* ComboBeyanTipi;  // "TÜMÜ", "BOŞ", "DOLU"
    QPushButton* BtnBul;
    QPushButton* BtnAraTemizle;
    // "Yükleme"
    QLineEdit* EditIlkSatir;
    QCheckBox* CheckOncedenSil;
    QCheckBox* CheckSadeceSatirKodu;
    QPushButton* BtnYukle;
    QPushButton* BtnIhrBeyanYukle;
    // "Veri Çıkartma"
    QPushButton* BtnExcelKaydet;
    ov::DataGrid* cxGrid1;
    QPushButton* BtnKapat;
    QPushButton* BtnYeniParca;
    QPushButton* BtnParcaGuncelle;
    QPushButton* BtnParcaSil;

    QString FirmaID() const;

    void Ara();           // "BUL"
    void AramaTemizle();  // "X" of the search tab
    void YeniParca();
    void ParcaGuncelle();
    void ParcaSil();
    void ExceldenYukle();
    void IhrBeyanYukle();
    void ExceleKaydet();

protected:
    void done(int result) override;

private:
    using TYukleyici = std::function<TParcaYuklemeSonucu(const ov::WorkbookReader&, ov::Connection&,
                                                         const TParcaYuklemeAyari&)>;
    void yukle(const QString& baslik, const QString& onay, const TYukleyici& yukleyici,
               const QString& sonMesaj);
    void FirmaYenile();
    ov::Dataset& ds_;
};
