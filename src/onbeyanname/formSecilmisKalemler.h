#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TRadioGroup;
class TcxGridDBTableKeeper;

namespace ov {
class Dataset;
class DataGrid;
class DatasetModel;
}  // namespace ov

// "Ön Beyanname için Seçilmiş Fatura Kalemleri": the invoice lines the main window selected
// (DM1->master whole invoices, DM1->detail single lines), checked and written into a new
// pre-declaration. Afterwards onBeyannameOlusturuldu tells whether it was written; then
// DM1->KayitIDMaster holds its OnBeyannameID and DM1->KayitIDDetail its type's index.
class TfrmSecilmisKalemler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSecilmisKalemler(QWidget* parent = nullptr);
    ~TfrmSecilmisKalemler() override;

    bool onBeyannameOlusturuldu = false;
    bool onBeyannameKontrol = false;  // the last "Kontrol" passed
    TcxGridDBTableKeeper* FFStatusKeeper;

    QLineEdit* Edit_Rejim;
    QPushButton* BitBtn_Rejim;
    QPlainTextEdit* Memo1;
    TRadioGroup* RadioGroup_OB_BeyanTur;
    ov::DataGrid* cxGrid1DBTableView1;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtnKontrol;
    QPushButton* BitBtnOlustur;
    QPushButton* BitBtnKapat;
    QMenu* PopupMenu1;
    QAction* FaturaKalemBilgilendirme1;
    std::unique_ptr<ov::Dataset> AQOV_SecilmisFatura;

    void FormShow();
    void Edit_RejimExit();
    void BitBtn_RejimClick();
    void BitBtnKontrolClick();
    void BitBtnOlusturClick();
    // Writes the pre-declaration; a failure is shown and leaves nothing written.
    void OnBeyannameVeriKaydet();
    // The line information of the current line.
    void FaturaKalemBilgilendirmeClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString beyanTuru() const;
    bool rejimGecerli();
    void kullanilanlariOku();
    QSet<int> kullanilanlar_;
    ov::DatasetModel* model_ = nullptr;
    bool acildi_ = false;
};
