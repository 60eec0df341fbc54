#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/text/Currency.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// The lines of another invoice may go onto this one when they add up to its header: the gross
// and net sums equal its weights (as 15-significant-digit values) and the amount sum its value
// key. The refusal text, or empty when the transfer may go.
struct TKalemGetirToplamlari {
    double BrutKG = 0;
    double NetKG = 0;
    ov::Currency Tutar;
};
QString KalemGetirUyumsuzluk(const TKalemGetirToplamlari& Fatura,
                             const TKalemGetirToplamlari& Kalemler);

// The line columns a picked line brings along; every other column keeps its table default.
extern const QStringList kKalemGetirAlanlari;

// "Fatura Kalem Getirme": copies all lines of another invoice of the same type, found by its
// number and date among the firms the user may see, onto the invoice DM1->AQOV_Fatura stands on
// (appended to DM1->AQOV_FaturaKalem). AktarimYapildi tells the opener to reload its lines.
class TfrmFaturaKalemGetir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemGetir(QWidget* parent = nullptr);
    ~TfrmFaturaKalemGetir() override;

    bool AktarimYapildi = false;

    QLineEdit* EditFaturaTipi;
    QLineEdit* EditFaturaNo;
    QLineEdit* EditFaturaTarihi;
    QPushButton* BtnSorgula;
    QPushButton* BtnAktar;
    ov::DataGrid* cxGrid1DBTableView1;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtnKapat;
    std::unique_ptr<ov::Dataset> ADOQuery1;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sorgula();
    void aktar();
};
