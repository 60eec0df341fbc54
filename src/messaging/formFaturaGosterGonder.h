#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The name of the preview file in the work folder, which the invoice message form writes and
// this dialog shows.
QString GidecekMesajDosyasi();
// Writes `xml` into the preview file as UTF-8 without byte-order mark, replacing it; false
// when it could not be written.
bool GidecekMesajYaz(const QString& xml);

// "Fatura Mesaj Gönderim": shows the preview file; with OnayAl asks whether it goes and sets
// Onaylandi when "&Faturayı Gönder" is pressed.
class TfrmFaturaGosterGonder : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaGosterGonder(QWidget* parent = nullptr);

    QString MesajTipi;       // in: the package's title ("FATURA DATA", ...)
    bool OnayAl = false;     // in
    bool Onaylandi = false;  // out
    // in: the package's text, shown instead of the preview file when set (that file is shared
    // by every instance of the program; the user confirms what is sent).
    QString Mesaj;

    QLabel* PanelBaslik;
    QPlainTextEdit* WebBrowser1;
    QLabel* PanelSoru;
    QPushButton* BtnGonder;  // "&Faturayı Gönder"
    QPushButton* BtnKapat;   // "&Kapat"

protected:
    void showEvent(QShowEvent* event) override;
};
