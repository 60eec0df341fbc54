#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// "Fatura Bilgilendirme": the pre-declaration lines made from one invoice line, with their
// pre-declaration, Tesnar file and item number. Set SecilenFaturaKalemID before exec().
class TfrmSKFaturaBilgilendirme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSKFaturaBilgilendirme(QWidget* parent = nullptr);
    ~TfrmSKFaturaBilgilendirme() override;

    int SecilenFaturaKalemID = 0;

    int exec() override;

    QLabel* Panel1;
    ov::DataGrid* cxGrid1DBTableView1;
    QPushButton* BitBtnKapat;
    std::unique_ptr<ov::Dataset> AQOnbeyannameKalem;
};
