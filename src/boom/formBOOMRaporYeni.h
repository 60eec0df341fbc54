#pragma once

#include <QDialog>
#include <memory>

#include "core/SqlCondition.h"

class QPushButton;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "BOOM Rapor" in three levels: the parts of the operations screen's part list, each part's BOOM
// rows of the firm, each row's declaration movements.
class TfrmBOOMRaporYeni : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMRaporYeni(QWidget* parent = nullptr);
    ~TfrmBOOMRaporYeni() override;

    // The part list's query with its values.
    TSqlKosul AQBOOMParcaSQLText;
    QString FirmaID = QStringLiteral("0");
    QString AracNo;

    ov::Dataset* AQBOOMParca() const { return AQBOOMParca_.get(); }
    ov::Dataset* AQOV_BOOM() const { return AQOV_BOOM_.get(); }
    ov::Dataset* AQOV_BOOMTesnarHareket() const { return AQOV_BOOMTesnarHareket_.get(); }

    ov::DataGrid* cxGrid1;  // "Parça Listesi" > "BOOM Liste" > "Beyanname Bilgileri"
    QPushButton* BitBtnAc;
    QPushButton* BitBtnKapa;
    QPushButton* BitBtnExcel;
    QPushButton* BitBtnKapat;

    void BitBtnExcelClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ac();

    std::unique_ptr<ov::Dataset> AQBOOMParca_;
    std::unique_ptr<ov::Dataset> AQOV_BOOM_;
    std::unique_ptr<ov::Dataset> AQOV_BOOMTesnarHareket_;
    bool acildi_ = false;
};
