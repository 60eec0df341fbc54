#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "Fatura Kapatma": the invoices whose lines one pre-declaration used, each ticked; the ticked
// approved ones are marked closed. The opener sets OnBeyannameID before exec().
class TfrmFaturaKapatma : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKapatma(QWidget* parent = nullptr);

    int OnBeyannameID = 0;

    int exec() override;

    QLabel* Panel1;
    QPushButton* BtnHepsiniSec;
    QPushButton* BtnHepsiniKaldir;
    QListWidget* CheckListBox1;
    QPushButton* BtnKapat;  // "Seçili Olan Faturaları Kapat"
    QPushButton* BitBtnKapat;

private:
    void doldur();
    void hepsi(bool secili);
    void kapat();
};
