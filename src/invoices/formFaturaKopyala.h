#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Fatura Kopyalama": a new invoice copied from the one DM1->AQOV_Fatura stands on, with its
// lines (each with its own documents and costs), documents, costs and side costs. Approval and
// closing are kept; the copy is never marked as sent and gets a new GUID, no image path and
// "kopya" after its number. Rows are posted one by one: an error stops the copy there, what
// was posted stays. Afterwards AQOV_Fatura stands on the copy.
class TfrmFaturaKopyala : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKopyala(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QLabel* Panel1;
    QLabel* Label1;
    QPushButton* BtnKopyala;
    QPushButton* BtnVazgec;

    // The copy itself; the new invoice's id.
    int Kopyala();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void yaz(const QString& satir);
};
