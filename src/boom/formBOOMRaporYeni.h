#pragma once

#include <memory>

#include "boom/formBOOMRaporYeni2.h"
#include "core/SqlCondition.h"

class QPushButton;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "BOOM Rapor" in three levels: the parts of the operations screen's part list, each part's BOOM
// rows of the firm, each row's declaration movements.
class TfrmBOOMRaporYeni : public TBOOMGrupluRapor {
    Q_OBJECT
public:
    explicit TfrmBOOMRaporYeni(QWidget* parent = nullptr);
    ~TfrmBOOMRaporYeni() override;

    // The part list's query with its values.
    TSqlKosul AQBOOMParcaSQLText;

    ov::Dataset* AQBOOMParca() const { return AQBOOMParca_.get(); }
    ov::Dataset* AQOV_BOOM() const { return AQOV_BOOM_.get(); }
    ov::Dataset* AQOV_BOOMTesnarHareket() const { return AQOV_BOOMTesnarHareket_.get(); }

    // cxGrid1: "Parça Listesi" > "BOOM Liste" > "Beyanname Bilgileri".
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
