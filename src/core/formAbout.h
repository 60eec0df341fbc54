#pragma once

#include <QDialog>
#include <QLabel>

class QPushButton;

// The logo of the About box: a hand over it, no stretching while the mouse is on it, and a
// click opens the product's web page.
class TLogoResim : public QLabel {
    Q_OBJECT
public:
    explicit TLogoResim(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// "Pelvane Hakkında": product title, version, build and the logged-in user.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr char16_t kWebSayfasi[] = u"https://oravik.example/";

    explicit TfrmAbout(QWidget* parent = nullptr);

    TLogoResim* Image1;
    QLabel* LabelUrun;
    QLabel* LabelSurum;
    QLabel* LabelDerleme;
    QLabel* LabelKullanici;
    QPushButton* BitBtn1;
};
