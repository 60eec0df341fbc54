#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "invoices/DagitimKriterKutusu.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What every bulk dialog is made of: the criteria group, the dialog's own value group, a row of
// buttons ending in "&Kapat", and the public DagitimYapildi the main window reads afterwards.
class TTopluDialogFormu : public QDialog {
public:
    bool DagitimYapildi = false;
    TDagitimKriterKutusu* Kriterler;
    QPushButton* BitBtnKapat = nullptr;

protected:
    // `gosterinceSifirla`: DagitimYapildi is reset whenever the form is shown (else only at
    // creation).
    TTopluDialogFormu(TTopluDialog dialog, const QString& baslik, QWidget* parent,
                      bool gosterinceSifirla = true);
    void showEvent(QShowEvent* e) override;

    // A value group under the criteria.
    QGroupBox* degerKutusu(const QString& baslik);
    // A button of the bottom row, before "&Kapat".
    QPushButton* buton(const char* ad, const QString& baslik);
    // "Dövizi": an upper-case currency code with its ">" picker "Kullanılacak Döviz", in a row.
    QHBoxLayout* dovizSatiri(QWidget* kutu, QLineEdit*& edit, QPushButton*& sec);
    // Runs a dialog's work: DagitimYapildi when it says it wrote, and also when a database error
    // stopped it (rows posted before the error stay, so the list is searched again).
    void calistir(const std::function<bool()>& is);
    // The presence rule: false after its message, with the focus on its field.
    bool secimVar();
    // The bottom row is complete: fixes the dialog's look.
    void bitir();

private:
    QVBoxLayout* govde_;
    QHBoxLayout* butonlar_;
    bool gosterinceSifirla_;
};

// Texts typed in the user's regional format; nothing when the text is no such value (an empty
// text included).
std::optional<double> SayiOku(const QString& metin);
std::optional<int> TamSayiOku(const QString& metin);
std::optional<ov::Currency> TutarOku(const QString& metin);
std::optional<ov::TDateTime> TarihOku(const QString& metin);

// Shows `mesaj` and puts the focus on `odak`; always false, for `return hata(...)`.
bool hataVeOdak(const QString& mesaj, QWidget* odak);
