#pragma once

#include <QDialog>

class QPushButton;

namespace ov {
class DataGrid;
}

// "Fatura Tedarik Dışı Yan Masraflar": the invoice's side costs. On closing their total becomes
// the invoice's TedarikDisiYanMasraf (written at once), unless the invoice is approved or
// closed, when the list is only shown.
class TfrmFaturaYanMasraflar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaYanMasraflar(QWidget* parent = nullptr);

    int exec() override;
    void done(int r) override;

    ov::DataGrid* cxGrid1;
    QPushButton* BtnYeni;
    QPushButton* BtnGuncelle;
    QPushButton* BtnSil;
    QPushButton* BtnKapat;
    QPushButton* BtnKapat2;

private:
    void giris(bool yeni);
    bool saltOkunur_ = false;
};
