#pragma once

#include <QDialog>
#include <memory>

#include "boom/BoomListeKomutlari.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Boom İşlemler": the working screen of BOOM tracking for one chosen firm: the part card (the
// firm's parts, a part's totals and balance, its BOOM rows and their declaration movements) and
// the BOOM row list with its query, row edit, upload, deletes and Excel export.
class TfrmBoomIslemler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBoomIslemler(QWidget* parent = nullptr);
    ~TfrmBoomIslemler() override;

    // The chosen firm's ADRESID; "0" when none.
    QString firmaID() const { return FirmaID; }

    // Firm.
    QLineEdit* EditFirmaAdi;
    QLineEdit* EditFirmaVergiNo;
    QPushButton* Button5;  // ">"
    QPushButton* Button6;  // "X"
    QTabWidget* PageControl1;
    QWidget* TabSheetBOOMParcaKart;
    QWidget* TabSheetBOOMListeYukleme;

    // Card tab.
    QLineEdit* EditParcaKodu;
    QLineEdit* EditParcaTanimi;
    QLineEdit* EditSaseNo;
    QPushButton* BitBtn1;  // "Arama sil" (part code)
    QPushButton* BitBtn3;  // "Arama sil" (description)
    QPushButton* BitBtn9;  // "Şase sil"
    QLabel* LabelParcaSayisi;
    ov::DataGrid* DBGrid1;  // parts
    QLabel* LabelParcaKodu;
    QPlainTextEdit* MemoParcaTanimlari;
    QLabel* LabelYuklemeSayisi;
    QLabel* LabelIlkBandZamani;
    QLabel* LabelYuklenenMiktar;
    QLabel* LabelBirimi;
    QLabel* LabelDigerIslemMiktar;
    QLabel* LabelBeyanEdilenMiktar;
    QLabel* LabelBakiye;
    QLabel* LabelSonIslemeTarihi;
    ov::DataGrid* DBGrid2;  // "Yüklemeler"
    ov::DataGrid* DBGrid3;  // "Tesnar Hareketler"
    QAction* YklemeGUIDdenBOOMListeGetir1;
    QAction* AraNodanBOOMListeGetir1;
    QAction* ParaNodanBOOMListeGetir1;

    // List tab.
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QCheckBox* CheckBoxTarihAraligi;
    QComboBox* ComboBox1;  // upload id
    QLineEdit* EditArac;
    QLineEdit* EditListeParcaKodu;
    TRadioGroup* RadioGroupMD;
    QLabel* LabelDonenKayit;
    QPushButton* BitBtn6;  // "X"
    QPushButton* BitBtnSorgu;
    ov::DataGrid* cxGrid1;
    QPushButton* BtnAracSorgula;
    QPushButton* BtnParcaSorgula;
    QPushButton* BtnGUIDSorgula;
    QPushButton* BitBtnListeGuncelle;
    QLineEdit* EditBaslangicSatir;
    QPushButton* BitBtn4;  // upload
    QPushButton* BitBtn7;  // export
    QAction* AraNodanSorgula1;
    QAction* ParaKodundanSorgula1;
    QAction* YklemeGUIDdenSorgula1;

    // Menu "İşlemler".
    QAction* ExcelDosyasindanYukle1;
    QAction* ExcelDosyasiOlarakKaydet1;
    QAction* ParcaGuncelle1;
    QAction* ParaySilTekKaytSil1;
    QAction* AraNoluKaytlarSil1;
    QAction* YklemeGUIDliKaytlarSil1;

    // Distribution.
    QPushButton* BitBtn10;  // "Beyannamelere İşle"
    QProgressBar* ProgressBarParca;
    QProgressBar* ProgressBarSatir;
    QLabel* LabelToplam;
    QLabel* LabelIslenen;
    QLabel* LabelKalan;
    QLabel* LabelCalisma;  // the part and line being processed
    QAction* DAITIMDatmSil1;

    // Reports.
    QPushButton* BitBtn2;  // "BOOM Parça Bakiye Raporu"
    QCheckBox* CheckBoxBOOMGiris;
    QCheckBox* CheckBoxBOOMCikis;
    QProgressBar* ProgressBarRapor;
    QLabel* LabelRaporSira;  // ". . / . ."
    QPushButton* BitBtnBOOMRapor;
    QAction* BOOMRapor1;      // "BOOM Rapor..."
    QAction* BOOMRaporTest1;  // "BOOM Rapor Test..."
    QAction* AracBOOMRapor1;  // list popup "Araç BOOM Rapor..."

    QPushButton* BitBtn8;  // "&Kapat"

    // Used by the distribution as well.
    ov::Dataset* AQBOOMParca() const { return AQBOOMParca_.get(); }
    ov::Dataset* AQOV_BOOM() const { return AQOV_BOOM_.get(); }

    void BOOMParca_Sorgula();
    void AQBOOMParcaAfterScroll();
    void BitBtnSorguClick();
    void BitBtn4Click();
    void BitBtn10Click();
    void DAITIMDatmSil1Click();
    void BitBtn2Click();
    void BitBtnBOOMRaporClick();
    void BOOMRaporTest1Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* kartSekmesi();
    QWidget* listeSekmesi();
    void kartAlanlariniSifirla();
    void firmaGoster();
    void Button5Click();
    void Button6Click();
    void listeDegisti();
    void listeyiGetir(const QString& alan, const QString& deger, bool listeSekmesine);
    void DBGrid2DblClick();
    void BitBtn6Click();
    void BitBtnListeGuncelleClick();
    void BitBtn7Click();
    void ParaySilTekKaytSil1Click();
    void topluSil(const QString& alan);

    QString FirmaID = QStringLiteral("0");
    std::unique_ptr<ov::Dataset> AQBOOMParca_;
    std::unique_ptr<ov::Dataset> AQOV_BOOM_;
    bool gosterildi_ = false;
    TBOOMListeKutulari kutular_;
};
