#pragma once

#include <QDialog>

#include "invoices/FaturaHesaplari.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ov {
class Dataset;
}  // namespace ov

// "Faturalar Kıymet Özeti": the totals of the listed invoices per currency and in EUR. The
// opener fills it (Doldur) and shows it; the form itself only closes.
class TfrmKiymetOzeti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKiymetOzeti(QWidget* parent = nullptr);

    void Doldur(const TKiymetOzeti& Ozet);

    QLabel* Panel1;
    QTableWidget* ValueListEditor1;
    QLineEdit* EditEUROToplam;
    QLineEdit* EditEUROYUZDE3;
    QLineEdit* EditEUROY10;
    QPushButton* BitBtnKapat;
};

// The value summary of the invoice rows `Faturalar` holds (every row shown, without moving
// it): each row with both FaturaTutari and FaturaDovizi adds to its currency; a positive
// amount of a named currency is converted at today's rates (the data module's rate basis set
// to today and "DEFAULT", and left so) and its EUR added. A failed conversion tells the user
// itself and adds nothing.
TKiymetOzeti KiymetOzetiHesapla(ov::Dataset& Faturalar);
