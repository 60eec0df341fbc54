#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "messaging/FaturaMesajKontrolleri.h"
#include "platform/text/DateTime.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
class FieldBinder;
}  // namespace ov

// "Fatura Gelen & Giden Mesaj": sends the data package (WoIn) or the image package (Archive
// with the PDF) of the current invoice row of DM1->AQOV_Fatura, which the opener keeps in
// edit state, and lists the invoice's logged messages. Unattended (OtomatikMesajGonder) it
// sends on showing without asking, reports through MesajGitti and HataMesaji and closes
// itself 500 ms later.
class TfrmMessagesFatura : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessagesFatura(QWidget* parent = nullptr);
    ~TfrmMessagesFatura() override;

    bool OtomatikMesajGonder = false;                  // in
    bool TekrarGonder = false;                         // in
    bool TestDosyasiKaydet = false;                    // in (unattended)
    QString MesajTipi = QStringLiteral("FATURADATA");  // in (unattended): or "FATURAPDF"
    bool MesajGitti = false;                           // out: the package went (unattended)
    QString HataMesaji;                                // out: why not, or what failed after it went

    std::unique_ptr<ov::Dataset> AQOV_MesajListe;

    TRadioGroup* RGMesajTipi;
    ov::DataGrid* cxGrid1;
    QCheckBox* CheckBoxGonderildi;
    QCheckBox* CheckBoxFaturaImageGonderildi;
    QCheckBox* CheckBoxFZVGonderildi;
    QCheckBox* CheckBoxTestDosyasiKaydet;
    QLineEdit* EditFaturaImagePath;
    QPushButton* BtnPDFSec;  // ". . ."
    QPushButton* BtnPDFSil;  // "X"
    QPushButton* BtnMesajGonder;
    QPushButton* BtnMesajGoster;
    QPushButton* BtnKapat;
    QLabel* LabelDataIsareti;  // the Ctrl+Alt+F hint, for super-users
    QAction* ActionDataIsaretiKaldir;

    void ListeTazele();
    void FaturaPDFCheck();
    void MesajGonder();
    void MesajGoster();
    void PDFSec();
    void PDFSil();
    void DataIsaretiKaldir();

    // The archive path of a sent PDF and the test-file folder, from the archive setting.
    QString ArsivPath(const QString& DosyaAdi, ov::TDateTime Tarih) const;
    QString ArsivPathforTestFiles() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ov::Dataset& fatura() const;
    void isaretleriGoster();
    void faturaKaydet();
    void durdur(const QString& metin);
    void kapanisiBaslat();
    bool onizle(const QString& xml, const QString& baslik);
    void testDosyalariYaz(TFaturaMesajTipi tip, const QString& xml, const QString& base64);
    void gonderimiKaydet(TFaturaMesajTipi tip, const QString& ansiXml, const QString& isEmriNo,
                         const QString& faturaNo, const QString& ozet, const QByteArray& pdf);
    void kalemleriIsle();

    ov::FieldBinder* baglayici_;  // the invoice's flags and PDF path
    bool gosterildi_ = false;
};
