#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Ön Beyanname Mesaj Gönderim": one package of a pre-declaration, read from
// "temp_gidecekmesaj.xml" in the work folder; with OnayAl the user sends it ("&Gönder") or not.
class TfrmOnBeyannameGosterGonder : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOnBeyannameGosterGonder(QWidget* parent = nullptr);

    bool OnayAl = false;     // in: ask whether to send
    bool Onaylandi = false;  // out: "&Gönder" was pressed
    QString MesajTipi;       // in: the kind's display name
    int ToplamMesaj = 0;
    int Kacinci = 0;
    // in: the package's text, shown instead of the file when set: the preview file is shared
    // by every instance of the program, and the user confirms what is sent.
    QString Mesaj;

    QLabel* PanelMesajTipi;
    QPlainTextEdit* WebBrowser1;
    QLabel* PanelMesajSoru;
    QPushButton* BitBtnGonderim;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;
};
