#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QCheckBox;
class QPushButton;
class QTabWidget;
struct TKalemKomutSonucu;
class TcxGridDBTableKeeper;
class TTesnarBaglantiPaneli;

namespace ov {
class Dataset;
class FieldBinder;
class DataGrid;
class DatasetModel;
}  // namespace ov

// "Ön Beyanname Oluşturma": the pre-declaration current in DM1->AQOV_OnBeyanname, its header
// edited in place (the row stays in edit state while the screen is open) and its lines, each
// with the invoice line it was made from.
class TfrmOnBeyanname : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOnBeyanname(QWidget* parent = nullptr);
    ~TfrmOnBeyanname() override;

    // Unattended send, set by the main window and read back by it.
    bool OtomatikMesajGonder = false;
    bool TestDosyasiKaydet = false;
    bool TekrarGonder = false;
    bool FZVsizlerideGonder = false;
    bool AcmalarKontrolEdilmesin = false;
    bool MesajTescil = false;
    bool MesajKapanis = false;
    bool MesajBeyanname = false;
    bool MesajHizmetFaturasi = false;
    bool MesajImajPDF = false;
    bool MesajGitti = false;
    QString GitmemeNedeni;
    TcxGridDBTableKeeper* FStatusKeeper;

    // --- header
    QLineEdit* DBEdit_KapAdeti;
    QLineEdit* DBEdit_RejimKodu;
    QPushButton* BitBtn_RejimKodu;
    QLabel* Label_RejimAdi;
    QComboBox* DBLookupComboBox_Personel;
    QLineEdit* DBEdit_GumrukKodu;
    QPushButton* BitBtn_GumrukKodu;
    QLabel* Label_GumrukAdi;
    QLineEdit* DBEdit_EsyaninBulunduguYer;
    QLineEdit* DBEdit_AntrepoKodu;
    QPushButton* BitBtn_Antrepo;
    QLabel* Label_AntrepoAdi;
    QLineEdit* DBEdit_BankaKodu;
    QPushButton* BitBtn_BankaKodu;
    QLabel* Label_BankaAdi;
    QLineEdit* DBEdit_IsEmriNo;
    QLabel* DBText_KayitZamani;
    QLabel* DBText_BeyanTuru;
    QLabel* DBText_OnBeyannameNo;
    QLabel* DBText_Firma;
    // Tesnar links, with the "Dekontlar" tab
    TTesnarBaglantiPaneli* TesnarPaneli;

    // --- lines
    QTabWidget* PageControl1;
    ov::DataGrid* cxGridOBDBTableView1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn_OBK_Guncelleme;
    QPushButton* BitBtn_OBK_Sil;
    QPushButton* BitBtn_Sil_IthallatNo_ILE;
    QPushButton* BitBtn3;
    QPushButton* BitBtn_OBK_KalemSiraNo;
    QCheckBox* CB_BirlestirmeYapma;
    QPushButton* BitBtn_MDKontrol;
    QPushButton* BitBtn5;
    QPushButton* Button1;
    QPushButton* Button2;  // "DİİB SKdolu olanlar", hidden
    QPushButton* BitBtn4;  // "DİİB Belirleme", hidden
    QPushButton* BitBtnFaturaKapat;
    QPushButton* BitBtnVeriGonder;
    QMenu* PopupMenu1;
    QMenu* MenuIslemler;

    void FormShow();
    void BitBtn1Click();  // "Ka&ydet"
    void BitBtn_RejimKoduClick();
    void BitBtn_GumrukKoduClick();
    void BitBtn_AntrepoClick();
    void BitBtn_BankaKoduClick();
    void BitBtn_OBK_SilClick();
    void BitBtn_OBK_GuncellemeClick();  // the line form on the current line
    void BitBtn_Sil_IthallatNo_ILEClick();
    void BitBtn3Click();  // "Kalem Kopyala"
    void BitBtn_OBK_KalemSiraNoClick();
    void AnaRejimKoduAtaClick();
    void Button1Click();  // "Kalem Rejim Belirle"
    void Button2Click();  // the lines without a DİİB line code
    void BitBtn4Click();  // "DİİB Belirleme"
    void BitBtn_MDKontrolClick();
    void AdvGlowButton1Click();  // "Veri Gönder (WS)"
    // The image (PDF) package of each of the pre-declaration's invoices not sent yet.
    void TopluFaturaImajPDFGonderClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    ov::Dataset& ob() const;
    ov::Dataset& kalem() const;
    QLineEdit* bagliKutu(const char* alan, int uzunluk);
    void kutulariDoldur();
    void alanYaz(const char* alan, const QString& deger);
    void adlariGoster();
    void kalemleriAc();
    QList<int> seciliKalemler() const;
    void komutSonucunuGoster(const TKalemKomutSonucu& s, bool herDurumdaAc = false);
    bool tesnaraBagliysaReddet();
    void kapanis();
    QString bankaSec(const QString& kod);
    ov::FieldBinder* baglayici_ = nullptr;
    ov::DatasetModel* kalemModel_ = nullptr;
    ov::DatasetModel* faturaKalemModel_ = nullptr;
    bool acildi_ = false;
    bool kapandi_ = false;
    bool dolduruluyor_ = false;
    bool otomatikBasladi_ = false;
};
