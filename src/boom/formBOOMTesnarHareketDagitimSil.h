#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Dağıtım Sil": the distribution runs, newest first, and the undo of the newest one.
class TfrmBOOMTesnarHareketDagitimSil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMTesnarHareketDagitimSil(QWidget* parent = nullptr);
    ~TfrmBOOMTesnarHareketDagitimSil() override;

    bool SilmeYapildi = false;

    ov::Dataset* AQDagitimSil() const { return AQDagitimSil_.get(); }
    ov::DataGrid* cxGrid1;  // "Dağıtımlar"
    QPushButton* BitBtn1;   // "DAĞITIM SİL"
    QPushButton* BitBtnKapat;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BitBtn1Click();

    std::unique_ptr<ov::Dataset> AQDagitimSil_;
    bool gosterildi_ = false;
};
