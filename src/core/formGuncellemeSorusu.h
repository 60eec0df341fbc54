#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Yeni Derleme": shows the program file on disk beside the build on the server and asks
// whether to update.
class TfrmGuncellemeSorusu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuncellemeSorusu(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QPushButton* BitBtn1;  // "&EVET"
    QPushButton* BitBtn2;  // "&Hayır"

    bool GuncellemeYap = false;

protected:
    void showEvent(QShowEvent* event) override;
};
