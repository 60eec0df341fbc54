#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The frame of the invoice subsystem's small read-only forms.

// A bold caption panel, named "Panel1".
QLabel* BaslikPaneli(QWidget* parent, const QString& metin = {});
// Adds the bottom row with "&Kapat" on the right (named "BitBtnKapat", closing the form as Esc
// does) to `ana`; the button.
QPushButton* KapatSatiriEkle(QDialog* form, QVBoxLayout* ana);
