#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// The window of the two grouped BOOM reports ("BOOM Rapor"): the grid with "+" (expand all),
// "-" (collapse all), the xlsx export of every level and "&Kapat".
class TBOOMGrupluRapor : public QDialog {
    Q_OBJECT
public:
    QString FirmaID = QStringLiteral("0");
    QString AracNo;

    ov::DataGrid* cxGrid1;
    QPushButton* BitBtnAc;     // "+"
    QPushButton* BitBtnKapa;   // "-"
    QPushButton* BitBtnExcel;  // "Excel Dosyası Olarak Kaydet (.xlsx)"
    QPushButton* BitBtnKapat;

    void BitBtnExcelClick();

protected:
    TBOOMGrupluRapor(QWidget* parent, int genislik, int yukseklik);
};

// "BOOM Rapor": every BOOM row of the firm with each of its declaration movements, grouped by
// vehicle and then part code.
class TfrmBOOMRaporYeni2 : public TBOOMGrupluRapor {
    Q_OBJECT
public:
    explicit TfrmBOOMRaporYeni2(QWidget* parent = nullptr);
    ~TfrmBOOMRaporYeni2() override;

    QString ParcaKodu;
    QString ParcaTanimi;

    ov::Dataset* AQOV_BOOM() const { return AQOV_BOOM_.get(); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<ov::Dataset> AQOV_BOOM_;
    bool acildi_ = false;
};

// The proposed name of the detailed reports' xlsx file.
QString BOOMRaporDosyaAdi(const QString& AracNo);
