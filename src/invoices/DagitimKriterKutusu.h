#pragma once

#include <QGroupBox>

#include "invoices/DagitimSecimi.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;

// The "Dağıtım Kriterleri" group of a bulk dialog: only the criteria the dialog has, under the
// names and captions every dialog shares, with the seller and currency pickers and the loading
// of the invoice list from a text file or a workbook. Controls a dialog lacks stay null.
class TDagitimKriterKutusu : public QGroupBox {
public:
    TDagitimKriterKutusu(TTopluDialog dialog, QWidget* parent);

    TDagitimKriterleri kriterler() const;
    // The control the presence rule sends the focus to.
    QWidget* varlikOdagi() const;

    QDateEdit* DateTimePicker1 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    TRadioGroup* RGTarihSorguAlani = nullptr;
    QCheckBox* ChkAcikFaturalar = nullptr;
    TRadioGroup* RGBeyanTuru = nullptr;
    QLineEdit* EditLadaListNo = nullptr;
    QLineEdit* EditKonsimentoNo = nullptr;
    QLineEdit* EditIthalatNo = nullptr;
    QPushButton* Button2 = nullptr;  // seller ">"
    QPushButton* Button3 = nullptr;  // seller "X"
    QLineEdit* EditSaticiFirmaAdi = nullptr;
    QLineEdit* EditSaticiFirmaVergiNo = nullptr;
    QLineEdit* Edit_FaturaDovizi = nullptr;
    QPushButton* BitBtn6 = nullptr;  // currency ">"
    QPushButton* BitBtn7 = nullptr;  // currency "X"
    QLineEdit* Edit_FaturaDoviziText = nullptr;
    QPlainTextEdit* MemoFaturaListe = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Yükle" (workbook)
    QPushButton* BitBtn4 = nullptr;  // "TXT Yükle"

    QString SaticiFirmaID = QStringLiteral("0");

    void BitBtn1Click();  // the list from a workbook
    void BitBtn4Click();  // the list from a text file

private:
    TTopluDialog dialog_;
};

// A party picker over ADRES: ">" opens the lookup `baslik` for parties of `adresTuru` with *id
// as start value and takes the pick into *id, showing the party's name and tax number unless
// it is "0"; "X" sets *id to "0" and empties both.
void TarafSeciciBagla(QWidget* sahip, QPushButton* sec, QPushButton* sil, QLineEdit* ad,
                      QLineEdit* vergiNo, QString* id, const QString& baslik, int adresTuru);

// A line edit with its object name (tests and the focus rules find controls by it).
QLineEdit* adliEdit(const char* ad, QWidget* parent, bool saltOkunur = false);
QCheckBox* adliKutu(const char* ad, const QString& baslik, bool secili, QWidget* parent);
QPushButton* adliButon(const char* ad, const QString& baslik, QWidget* parent);
