#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace ov {
class DataGrid;
class Dataset;
}  // namespace ov

// What the pre-declaration screen shows of its bound Tesnar records, as texts.
struct TTesnarDosyaGorunumu {
    QString DosyaNo, TescilNo, TescilTarihi, CikistakiArac;
};
struct TTesnarBelgeGorunumu {
    QString No, Tarih;
};
TTesnarDosyaGorunumu TesnarDosyaBilgileri(int TesnarDosyaID);
// `onceki`: what the number box held; an invoice of an unknown e-invoice type keeps it.
TTesnarBelgeGorunumu TesnarFaturaBilgileri(int TesnarFaturaID, const QString& onceki);
TTesnarBelgeGorunumu TesnarDekontBilgileri(int TesnarDekontID);

// The extra receipts of a pre-declaration (OV_EkDekontlar).
bool EkDekontMu(int OnBeyannameID, int TesnarDekontID);
// Appends the listed receipts, skipping the main one and those already bound; the count added.
int EkDekontlariEkle(int OnBeyannameID, int AnaDekontID, const QStringList& DekontIDleri);

// Runs a pick dialog (`calistir`) and applies what it returned (`uygula`) also when the run
// ended with an error, which is passed on afterwards: a choice the user made is not lost.
void SecimSonucunuUygula(const std::function<void()>& calistir,
                         const std::function<void()>& uygula);

// The Tesnar links of the screen's current pre-declaration (DM1->AQOV_OnBeyanname): file,
// service invoice, main receipt, the image PDF path and the two Tesnar tools. Each stored
// value is posted and the row put back into edit.
class TTesnarBaglantiPaneli : public QWidget {
    Q_OBJECT
public:
    explicit TTesnarBaglantiPaneli(QWidget* parent = nullptr);

    QLineEdit* EditTesnarDosyaNo;
    QLineEdit* EditTescilNo;
    QLineEdit* EditTescilTarihi;
    QLineEdit* EditCikistakiAracinKimligi;
    QLineEdit* EditFaturaNo;
    QLineEdit* EditFaturaTarihi;
    QLineEdit* EditDekontNo;
    QLineEdit* EditDekontTarihi;
    QLineEdit* DBEditBeyannameImagePath;
    QPushButton* BitBtnDosyaBagla;
    QPushButton* BitBtnFaturaBagla;
    QPushButton* BitBtnFaturaCoz;
    QPushButton* BitBtnDekontBagla;
    QPushButton* BitBtnDekontCoz;
    QPushButton* BitBtnImajSec;
    QPushButton* BitBtnImajSil;
    QPushButton* BitBtnTesnarParcaBagla;
    QPushButton* BitBtnKDIsEmriIsle;

    // The receipts tab: its list and buttons; shown or hidden with the tab.
    QWidget* DekontlarSekmesi;
    ov::DataGrid* cxGridEkDekontlar;
    QPushButton* BitBtnEkDekontBagla;
    QPushButton* BitBtnEkDekontKaldir;
    void DekontlarGosterildi(bool gorunur);

    // On showing the screen: the three displays and the image lookup.
    void Goster();
    void TesnarDosyaBilgileriGoster();
    void TesnarFaturaBilgileriGoster();
    void TesnarDekontBilgileriGoster();
    void BeyannamePDFCheck();
    void TesnarParcaBagla();
    void TesnarKDIsEmriIsle();

private:
    ov::Dataset& ob() const;
    int alan(const char* ad) const;
    void yaz(const char* ad, const QVariant& deger);
    void dosyaBagla();
    void faturaBagla();
    void faturaCoz();
    void dekontBagla();
    void dekontCoz();
    void imajSec();
    void imajSil();
    void ekDekontBagla();
    void ekDekontlariUygula(const QStringList& DekontIDList);
    void ekDekontKaldir();
};
