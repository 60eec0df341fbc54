#pragma once

#include <QDialog>

class QDateTimeEdit;
class QPushButton;
class QRadioButton;

// "Banda Alış Zamanı Belirleme": the line time of a 7-column list, or the 8-column layout that
// carries its own. Secim: 0 none, 1 seven columns, 2 eight columns.
class TfrmBOOMBandaAlisZamaniSecimi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBOOMBandaAlisZamaniSecimi(QWidget* parent = nullptr);

    quint8 Secim = 0;

    QRadioButton* RBBenBelirleyecegim;
    QRadioButton* RBDosyadan;
    QDateTimeEdit* DateTimePicker1;
    QPushButton* BitBtnSec;
    QPushButton* BitBtnVazgec;
};
