#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "BOOM Rapor": every BOOM row of the firm with each of its declaration movements, grouped by
// vehicle and then part code.
class TfrmBOOMRaporYeni2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMRaporYeni2(QWidget* parent = nullptr);
    ~TfrmBOOMRaporYeni2() override;

    QString FirmaID = QStringLiteral("0");
    QString AracNo;
    QString ParcaKodu;
    QString ParcaTanimi;

    ov::Dataset* AQOV_BOOM() const { return AQOV_BOOM_.get(); }

    ov::DataGrid* cxGrid1;
    QPushButton* BitBtnAc;     // "+"
    QPushButton* BitBtnKapa;   // "-"
    QPushButton* BitBtnExcel;  // "Excel Dosyası Olarak Kaydet (.xlsx)"
    QPushButton* BitBtnKapat;

    void BitBtnExcelClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<ov::Dataset> AQOV_BOOM_;
    bool acildi_ = false;
};

// The proposed name of the detailed reports' xlsx file.
QString BOOMRaporDosyaAdi(const QString& AracNo);
