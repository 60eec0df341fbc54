#pragma once

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QString>
#include <memory>

#include "messaging/VeriDosyasi.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace ov {
class DataGrid;
class FtpClient;
struct FtpSettings;
}  // namespace ov

// The FTP settings of the data file: SB_FTPSUNUCU ("host" or "host:port"), user, password and
// passive mode.
ov::FtpSettings VeriDosyasiFtpAyarlari(const TDM1Ayarlar& Ayarlar);

// The remote name of a data file: source, "_", ddMMyyyy, "_", HHmmss, "_", the registration
// number, ".xml"; made a plain file name (a registration number from data can hold anything),
// which leaves a normal one as it is.
QString VeriDosyasiUzakAdi(const QString& Kaynak, const QDateTime& Zaman, const QString& TescilNo);

// "Veri Gönderim": builds the declaration data file of the current row of DM1->AQDosyalar when
// shown, lists its earlier sends (ZEVEXPORT) and uploads it to the FTP server of the ZEVSABIT
// settings, recording each confirmed upload. With AutoSend it asks nothing, sends on showing,
// reports through Sended and ErrorText and closes itself 500 ms later.
class TfrmVeriGonder : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVeriGonder(QWidget* parent = nullptr);
    ~TfrmVeriGonder() override;

    // The per-part tax split the builder uses; set once at start-up.
    static void ParcaVergiKaynagiAyarla(TParcaVergiKaynagi Kaynak);

    bool AutoSend = false;  // in
    bool Sended = false;    // out: the server confirmed an upload (226)
    QString ErrorText;      // out: why not (and, after a send, why it was not recorded)

    // The flags and counts of the build.
    bool TutarsizKiymetVar = false;
    bool ParcaKoduGirilmemisKalemVar = false;
    bool TalimatNoGirilmemisKalemVar = false;
    bool HataliParcaKoduVar = false;
    bool TescilMesajiSilinmis = false;
    int ToplamFaturaSayisi = 0;
    int BarkodluFaturaSayisi = 0;

    QLabel* LabelVGM;
    QLabel* LabelToplamFatura;
    QLabel* LabelBarkodluFatura;
    QPlainTextEdit* WebBrowser1;  // the built file
    QWidget* PanelUyarilar;
    QTextEdit* RichEdit2;   // warnings
    ov::DataGrid* cxGrid1;  // sent files
    QAction* MesajGrntle1;
    QAction* Mesajkaydnsil1;
    QPushButton* BitBtn1;  // "Veri Gönder (F5)"
    QTextEdit* ftpKonsol;
    QPushButton* BitBtn2;  // "&Kapat"

    void YeniMesajOlustur();
    void BitBtn1Click();
    void MesajGrntle1Click();
    void Mesajkaydnsil1Click();

    bool ftpSiteBaglan();
    bool ftpSiteFileExists(const QString& UzakAd);
    bool ftpSiteDelete(const QString& UzakAd);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    QString dosyaOneki() const;
    void konsol(const QString& metin, const QColor& renk);
    void yanitYaz(bool basarili);
    QString hataNedeni() const;
    QString hataSatiri() const;
    bool kaydet(const QString& uzakAd, const QDateTime& zaman);
    void zevExportAc();

    std::unique_ptr<ov::FtpClient> ftp_;
    QByteArray dosya_;  // the built file; empty when the build failed
    QString olusturmaHatasi_;
    bool gosterildi_ = false;
};
