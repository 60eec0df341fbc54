#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Toplu Gönderim Sonuç Göster": the result file "TopluAktarimSonuc.txt" of the bulk data-file
// send, read from the work folder when it exists, with "Ka&ydet" to keep a copy.
class TfrmSonucGoster : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSonucGoster(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;  // "Ka&ydet"
    QPushButton* BitBtn2;  // "&Kapat"

    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
