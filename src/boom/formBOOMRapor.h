#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "BOOM Parça Rapor": the older balance report over a list of part codes of one firm, with the
// BOOM rows and the declaration lines of the current part.
class TfrmBOOMRapor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMRapor(QWidget* parent = nullptr);
    ~TfrmBOOMRapor() override;

    QString FirmaID = QStringLiteral("0");

    QLabel* LabelFirma;
    QLabel* LabelParcaKodu;
    QPlainTextEdit* MemoParcaKodu;
    QPushButton* BitBtnFirmaParcalari;  // "<<"
    QPushButton* BitBtnTemizle;         // "X"
    QLineEdit* EditVehicleID;
    QPushButton* BitBtnAracParcalari;  // "<<"
    TRadioGroup* RadioGroupSorguKapsam;
    QDateEdit* DateTimePicker1;  // dated start
    TRadioGroup* RadioGroupFiltre;
    QPushButton* BitBtnSorgula;
    QProgressBar* ProgressBar1;

    QGroupBox* PanelRapor;
    ov::DataGrid* cxGridRapor;
    QPushButton* BitBtnExcelRapor;
    QGroupBox* PanelBOOM;
    ov::DataGrid* cxGridBOOM;
    QPushButton* BitBtnExcelBOOM;
    QGroupBox* PanelBeyanname;
    TRadioGroup* RadioGroupBeyannameTuru;
    QDateEdit* DateTimePicker2;  // back-scan date
    QCheckBox* CheckBoxGunKisitiVar;
    QPushButton* BitBtnGeriGit;  // ">"
    ov::DataGrid* cxGridBeyanname;
    QPushButton* BitBtnExcelBeyanname;
    QPushButton* BitBtnKapat;

    ov::Dataset* AQOV_BOOMRapor() const { return AQOV_BOOMRapor_.get(); }
    ov::Dataset* AQOV_BOOM() const { return AQOV_BOOM_.get(); }
    ov::Dataset* AQTesnarDosya() const { return AQTesnarDosya_.get(); }

    void BitBtnSorgulaClick();
    void AQTesnarDosyaFiltreDuzenle();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void parcalariDoldur(bool aracli);
    void filtreUygula();
    void detaylariDoldur();
    void disaAktar(ov::Dataset& d, const char* kok, const QStringList& gizli = {});
    void parcaSayisiGoster();
    void raporuAc();

    bool EkDosyalariAc = true;
    bool gosterildi_ = false;
    QString tarihliEtiket_;
    QSplitter* bolucu_ = nullptr;
    std::unique_ptr<ov::Dataset> AQOV_BOOMRapor_;
    std::unique_ptr<ov::Dataset> AQOV_BOOM_;
    std::unique_ptr<ov::Dataset> AQTesnarDosya_;
};
