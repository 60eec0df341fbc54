#pragma once

#include <QDialog>

class QPushButton;

namespace ov {
class DataGrid;
}

// "BOOM Parça Bakiye Raporu": the user's rows of OV_BOOMRapor as the operations screen's part
// balance report wrote them.
class TfrmBoomIslemlerParcaBakiyeRaporu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBoomIslemlerParcaBakiyeRaporu(QWidget* parent = nullptr);

    // Show the "BOOM Giriş" and "BOOM Çıkış" columns.
    bool ChkBOOMGiris = true;
    bool ChkBOOMCikis = true;

    ov::DataGrid* cxGrid1;
    QPushButton* BitBtnExcel;
    QPushButton* BitBtnKapat;

    void BitBtnExcelClick();

protected:
    void showEvent(QShowEvent* event) override;
};
