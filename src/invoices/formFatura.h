#pragma once

#include <QDialog>
#include <QString>

#include "invoices/FaturaKurallari.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QWidget;
class TAlanBaglayici;
class TRadioGroup;
struct TKodKutusu;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// "Fatura Giriş ve Güncelleme": one invoice header on DM1->AQOV_Fatura with its lines,
// documents and costs. The opener sets YeniKayit (and FaturaTipi for a new invoice) or leaves
// AQOV_Fatura on the invoice, shows the form modally and frees it. Nothing reaches the database
// before "Ka&ydet" (or Yes to the closing question).
class TfrmFatura : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFatura(QWidget* parent = nullptr);
    ~TfrmFatura() override;

    // Reopens AQOV_Fatura on the one invoice and shows the form modally on it; the dataset stays
    // on that invoice afterwards. The result carries nothing.
    static bool edit(int FaturaID);

    bool YeniKayit = false;
    int FaturaTipi = 0;  // new invoice: 0 "IM", otherwise "EX"

    // Automatic message mode: the opener sets these, shows the form and reads the results.
    bool OtomatikMesajGonder = false;
    bool TekrarGonder = false;
    bool TestDosyasiKaydet = false;
    QString MesajTipi = QStringLiteral("FATURADATA");
    bool MesajGitti = false;
    QString HataMesaji;
    QTimer* Timer1;  // closes the form 100 ms after an automatic send

    // ---- header
    TAlanBaglayici* Alanlar;
    QScrollArea* ScrollBox1;
    QLineEdit* DBEdit_FaturaGUID;
    QPushButton* BtnGUIDUret;
    TRadioGroup* DBRG_FaturaTipi;
    QLineEdit* DBEdit_FirmaIDStr;
    QPushButton* BtnFirmaSec;
    QLineEdit* DBEdit_FaturaNo;
    QLineEdit* DBEdit_FaturaTarihi;
    QLineEdit* DBEdit_KayitZamani;
    QLineEdit* DBEdit_FaturaTutari;
    TKodKutusu* FaturaDovizi;
    QLineEdit* DBEdit_IskontoTutar;
    QLineEdit* DBEdit_BrutKG;
    QLineEdit* DBEdit_NetKG;
    QLineEdit* DBEdit_KapAdet;
    TKodKutusu* TeslimSekli;
    QLineEdit* DBEdit_NavlunFarki;
    QLineEdit* DBEdit_SigortaFarki;
    QLineEdit* DBEdit_TedarikDisiYanMasraf;
    QPushButton* BitBtnFaturaYanMasrafDetay;
    QLineEdit* DBEdit_KKDFTutari;
    QPushButton* BtnKKDFHesapla;
    QCheckBox* DBCB_Bedelsiz;
    TKodKutusu* NakilAracTuru;
    TKodKutusu* TercihEdilenAntrepo;
    TKodKutusu* TicaretYapilanUlke;
    TKodKutusu* OdemeSekli;
    QPushButton* BtnOdemeSekliKopyala;
    TRadioGroup* DBRG_ATROrjinalKopya;
    QLineEdit* DBEdit_SaticiStr;
    QPushButton* BtnSaticiSec;
    QPushButton* BtnSaticiSil;
    QLineEdit* DBEdit_AliciStr;
    QPushButton* BtnAliciSec;
    QPushButton* BtnAliciSil;
    QLineEdit* DBEdit_TasiyiciStr;
    QPushButton* BtnTasiyiciSec;
    QPushButton* BtnTasiyiciSil;
    QLineEdit* DBEdit_FaturaImagePath;
    QPushButton* BitBtn6;  // ". . ." chooses the image PDF
    QPushButton* BitBtn7;  // "X" clears it

    // ---- top panel
    QWidget* PanelUst;
    QPushButton* BtnVeriGonderWS;
    QPushButton* BtnVeriGonderFTP;
    QPushButton* BtnYanMasraflar;
    QPushButton* BtnKalemGetir;
    QCheckBox* DBCB_TesellumOnayi;
    QCheckBox* DBCB_FaturaOnayli;
    QCheckBox* DBCB_FaturaKapali;

    // ---- tabs
    QTabWidget* PageControl1;
    ov::DataGrid* cxGridKalemler;
    QWidget* NavKalemler;
    QPushButton* BtnYeniKalem;
    QPushButton* BtnKalemGuncelle;
    QPushButton* BtnKalemSil;
    QPushButton* BtnBrutDagit;
    QPushButton* BtnNetDagit;
    QCheckBox* CB_NeteGore;
    QCheckBox* CB_BruteGore;
    QPushButton* BitBtn3;  // "MD Kontrol"
    QPushButton* BtnParcaKoduZEV;
    QPushButton* BtnSirala;
    QPushButton* BtnHizliGuncelle;
    QLineEdit* EditArama;
    ov::DataGrid* cxGridBelgeler;
    QWidget* NavBelgeler;
    QPushButton* BtnYeniBelge;
    QPushButton* BtnBelgeGuncelle;
    QPushButton* BtnBelgeSil;
    ov::DataGrid* cxGridMasraflar;
    QWidget* NavMasraflar;
    QPushButton* BtnYeniMasraf;
    QPushButton* BtnMasrafGuncelle;
    QPushButton* BtnMasrafSil;
    QLineEdit* EditOlusturan;
    QLineEdit* EditOlusturmaZamani;
    QLineEdit* EditGuncelleyen;
    QLineEdit* EditGuncellemeZamani;
    QLineEdit* EditKopyalayan;
    QLineEdit* EditKopyalamaZamani;

    // ---- bottom
    QPushButton* BitBtn1;  // "Ka&ydet"
    QPushButton* BitBtn2;  // "&Kapat"

    void Kaydet();
    void VeriGonderWS();
    void VeriGonderFTP();  // the invoice package of this invoice
    // The computations over the lines (also run by their buttons).
    void AgirlikDagit(bool brut);
    void KKDFHesapla();
    void MDKontrol();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ac();
    void cocukListeleriniAc();
    void listeDugmeleri();
    void saltOkunurUygula();
    void pdfYoluDoldur();
    bool yazilabilir() const;
    void alanYaz(const QString& alan, const QVariant& deger);
    void firmaSec();
    void tarafSec(const QString& alan, const QString& baslik, int adresTuru);
    void kalemSil();
    void kalemAc(bool yeni);
    void belgeAc(bool yeni);
    void masrafAc(bool yeni);
    void yanMasraflar();
    void islemBilgileri();
    void yesilBoya(QLineEdit* e, bool odakta);
    QWidget* odakKutusu(TFaturaOdak odak) const;
    TFaturaKayitGirdisi kayitGirdisi();
    void bedelsiz(bool secili);
    void odemeSekliKopyala();
    void parcaKoduZEV();
    void onayla(bool secili);
    void kapat(bool secili);
    void saltOkunurYap(bool saltOkunur);
    void kalemGetir();

    ov::Dataset* fatura_;
    QString FirmaID = QStringLiteral("0");
    bool DegerBulundu = false;
    bool acildi_ = false;
    bool kapandi_ = false;
    bool otomatikBasladi_ = false;
    QList<QLineEdit*> yesilKutular_;
    QList<QLineEdit*> tasarimdaSaltOkunur_;
    bool DBCB_FaturaOnayli_isExecuting = false;
    bool DBCB_FaturaOnayli_Checked = false;
};
