#pragma once

#include <QDialog>

#include "boom/BoomListeKomutlari.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TRadioGroup;

namespace ov {
class DataGrid;
}

// "BOOM Liste": the older screen for the BOOM rows of one firm (the data module's list), with
// its query, upload, exports, deletes, row edit, past quantity and balance report.
class TfrmBOOM : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOM(QWidget* parent = nullptr);
    ~TfrmBOOM() override;

    QString firmaID() const { return FirmaID; }

    // Firm box.
    QLineEdit* Edit3;               // name
    QLineEdit* Edit21;              // tax number
    QPushButton* BitBtnFirmaSec;    // ">"
    QPushButton* BitBtnFirmaIptal;  // "X"

    QTabWidget* PageControl1;
    // "Sorgulama".
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QCheckBox* CheckBoxTarihAraligi;
    QComboBox* ComboBox1;
    QLineEdit* EditArac;
    QLineEdit* EditParcaKodu;
    TRadioGroup* RadioGroup1;
    QLineEdit* EditDonenKayit;
    QPushButton* BitBtnSorgula;
    QPushButton* BitBtnTemizle;  // "X" ("Alanları temizle")
    // "Yükleme".
    QLineEdit* EditBaslangicSatir;
    QPushButton* BitBtnYukle;
    // "Veri Çıkarma".
    QPushButton* BitBtnExcel;
    QPushButton* BitBtnAlternatifExcel;  // created not visible

    QPushButton* BitBtnBakiyeRaporu;
    ov::DataGrid* cxGrid1;
    // Row card.
    QPushButton* BitBtnArac;
    QPushButton* BitBtnParcaKodu;
    QPushButton* BitBtnGUID;
    QPushButton* BitBtnEskiIslem;  // "Eski İşlem Gir >"
    QLineEdit* EditEskiIslemSayisi;
    QPushButton* BitBtnGuncelle;
    QPushButton* BitBtnKapat;

    // Menu "İşlemler".
    QAction* ExcelDosyasindanYukle1;
    QAction* ExcelDosyasiOlarakKaydet1;
    QAction* ParcayiSil1;
    QAction* AracNodanTopluKayitSil1;
    QAction* ParcaKodundanTopluKayitSil1;
    QAction* YuklemeGUIDdenTopluKayitSil1;
    // Grid menu.
    QMenu* PopupMenu1;
    QAction* AracNodanSorgula1;
    QAction* ParcaKodundanSorgula1;
    QAction* ParcaBOOMRapor1;
    QAction* YuklemeGUIDdenSorgula1;
    QAction* ParcaGuncelle1;
    QAction* EskiIslemGir1;

    void BitBtnSorgulaClick();
    void BitBtnYukleClick();
    void BitBtnExcelClick();
    void BitBtnAlternatifExcelClick();
    void BitBtnBakiyeRaporuClick();
    void BitBtnGuncelleClick();
    void BitBtnEskiIslemClick();
    void ParcayiSil1Click();
    void topluSil(const QString& alan);
    void PopupMenu1Popup();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void firmaGoster();
    void BitBtnFirmaSecClick();
    void BitBtnFirmaIptalClick();
    void BitBtnTemizleClick();
    void satirdanSorgula(const char* alan);
    void satirKarti();

    QString FirmaID = QStringLiteral("0");
    bool gosterildi_ = false;
    bool sorgulandi_ = false;
    TBOOMListeKutulari kutular_;
};
