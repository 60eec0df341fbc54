#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

#include "invoices/FaturaVeriPaketi.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class TRadioGroup;

namespace ov {
class FtpClient;
}

// "Fatura Veri Çıkarma & Gönderme": the invoices of FaturaListe, the ticked ones written into
// one invoice package that is uploaded to the FTP server of the settings (the invoices then
// marked sent) or saved to a file.
class TfrmFaturaVeriCikar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaVeriCikar(QWidget* parent = nullptr);
    ~TfrmFaturaVeriCikar() override;

    // in: one FaturaID per entry, as decimal text; emptied when the form is shown.
    QStringList FaturaListe;

    QLabel* PanelBaslik;
    QPushButton* Button3;  // "+ Hepsini seç"
    QPushButton* Button4;  // "- Hepsini kaldır"
    QListWidget* CheckListBox1;
    TRadioGroup* RadioGroup1;  // 0 FTP, 1 disk
    QLineEdit* EditFTPSunucuAdi;
    QLineEdit* EditFTPKlasor;
    QLineEdit* EditFTPKullaniciAdi;
    QLineEdit* EditFTPSifre;
    QCheckBox* CheckBoxPassiveMode;
    QTextEdit* ftpKonsol;
    QPushButton* BitBtn1;  // "İşlemi YAP"
    QPushButton* BitBtn2;  // "&Kapat"

    static int GetFaturaID(const QString& Bilgi) { return TFaturaVeriPaketi::GetFaturaID(Bilgi); }

    void FormCreate();
    void FormShow();
    void Button3Click();
    void Button4Click();
    void BitBtn1Click();
    bool ftpSiteBaglan();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> isaretliFaturalar() const;
    void konsol(const QString& metin, const QColor& renk);
    QString yanitSatiri() const;
    QString hataSatiri() const;
    void ftpGonder(const TFaturaVeriPaketi& paket);
    void diskeKaydet(const TFaturaVeriPaketi& paket);
    // Marks the invoices sent with one time; the error text, empty when marked.
    QString gonderildiIsaretle(const QList<int>& faturalar);
    void sutunlariAyarla();

    std::unique_ptr<ov::FtpClient> ftp_;
    bool gosterildi_ = false;
};
