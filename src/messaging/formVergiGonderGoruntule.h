#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Veri Gönderim Dosya Görüntüleme": the current ZEVEXPORT row of DM1->AQZevExport, its data
// written unchanged to a file in the work folder and shown.
class TfrmVergiGonderGoruntule : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVergiGonderGoruntule(QWidget* parent = nullptr);

    QLineEdit* DosyaAdi;
    QLineEdit* DosyaTipi;
    QLineEdit* GonderimZamani;
    QLineEdit* GonderenKullanici;
    QTabWidget* Sayfalar;
    QPlainTextEdit* WebBrowser1;  // "XML Paket"
    QPlainTextEdit* RichEdit1;    // "Text Paket"
    QPushButton* BitBtn1;         // "&Kapat"
};
