#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "platform/text/DateTime.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class Dataset;
class DataGrid;
}  // namespace ov

// What the three Tesnar pick dialogs share: the year list, the firm filter, the list with its
// navigator and "&Seç" / "&Kapat". They only read; the opener stores what they return.
class TTesnarSecimFormu : public QDialog {
    Q_OBJECT
public:
    QString FirmaID = QStringLiteral("0");

    QComboBox* ComboBoxYil;
    QPushButton* BitBtn3;  // "S&orgula"
    QLineEdit* Edit3;      // firm name
    QLineEdit* Edit21;     // firm tax number
    QPushButton* Button5;  // ">"
    QPushButton* Button6;  // "X"
    ov::DataGrid* cxGrid1DBTableView1;
    QPushButton* BitBtn1;  // "&Seç"
    QPushButton* BitBtnKapat;
    std::unique_ptr<ov::Dataset> AQList;

    int exec() override;
    void Sorgula();
    int secilenYil() const;

protected:
    TTesnarSecimFormu(const QString& baslik, QWidget* parent);
    ~TTesnarSecimFormu() override;
    // Built by the subclass: the criteria above the common ones, then the list's columns.
    void duzenle(QWidget* ustKriterler);
    virtual void aramaYap() = 0;
    virtual void secimYap() = 0;
    virtual void gosterilirken() {}
    bool aramaSurebilir_ = false;  // searches wait until the dialog is shown

private:
    void firmaSec();
    void firmaSil();
};

// "Tesnar Dosya Bağla": a declaration file with as many part rows as the pre-declaration has
// lines.
class TfrmTesnarDosyaBagla : public TTesnarSecimFormu {
    Q_OBJECT
public:
    explicit TfrmTesnarDosyaBagla(QWidget* parent = nullptr);

    QString BeyanTuru;
    int DeclarationLinesRowCount = 0;
    int local_TesnarAccessID = 0;
    int local_TesnarDosyaYil = 0;
    int local_TesnarDosyaNo = 0;

    QLineEdit* Edit1;  // the declaration type
    QLineEdit* Edit4;  // regime code
    QPushButton* Button9;
    QLineEdit* Edit2;  // regime name

protected:
    void aramaYap() override;
    void secimYap() override;
    void gosterilirken() override;

private:
    void rejimGoster();
};

// "Tesnar Fatura Bağla": a service invoice.
class TfrmTesnarFaturaBagla : public TTesnarSecimFormu {
    Q_OBJECT
public:
    explicit TfrmTesnarFaturaBagla(QWidget* parent = nullptr);

    QString TescilNo;
    int FaturaID = 0;
    QString FaturaSeri;
    int FaturaNo = 0;
    ov::TDateTime FaturaTarihi;

    TRadioGroup* RadioGroup1;
    QLineEdit* EditTescilNo;
    QLineEdit* EditSeri;
    QLineEdit* EditFaturaNo;

protected:
    void aramaYap() override;
    void secimYap() override;
    void gosterilirken() override;
};

// "Dekont Bağla (TesnarFatura)": one receipt, or several with Multi.
class TfrmTesnarDekontBagla : public TTesnarSecimFormu {
    Q_OBJECT
public:
    explicit TfrmTesnarDekontBagla(QWidget* parent = nullptr);

    QString TescilNo;
    bool Multi = false;
    int DekontID = 0;
    int DekontSeri = 0;
    ov::TDateTime DekontTarihi;
    QStringList DekontIDList;

    TRadioGroup* RadioGroup1;
    QLineEdit* EditTescilNo;
    QLineEdit* EditDekontNo;
    QLabel* LabelCoklu;

protected:
    void aramaYap() override;
    void secimYap() override;
    void gosterilirken() override;
};
