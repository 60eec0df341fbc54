#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// "Fatura Bilgilendirme": the pre-declarations built from the lines of the invoice
// DM1->AQOV_Fatura stands on, with their Tesnar file's registration.
class TfrmFaturaBilgilendirme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaBilgilendirme(QWidget* parent = nullptr);
    ~TfrmFaturaBilgilendirme() override;

    int exec() override;

    QLabel* Panel1;
    ov::DataGrid* cxGrid1DBTableView1;
    QPushButton* BitBtnKapat;
    std::unique_ptr<ov::Dataset> AQOnbeyannameKalem;
    std::unique_ptr<ov::Dataset> AQOnBeyanname;

private:
    void doldur();
};
