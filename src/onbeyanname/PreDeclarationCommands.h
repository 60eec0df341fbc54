#pragma once

#include <QList>

class QWidget;
class TDM1;
class TKomutKayitlari;

namespace ov {
class DataGrid;
}

// The main window's part of the hand-over of invoice lines to a new pre-declaration; the main
// window implements it, the hand-over (OnBeyannameDevriYap) drives it.
class TOnBeyannameDevirPenceresi {
public:
    virtual ~TOnBeyannameDevirPenceresi() = default;
    // Opens the pre-declaration list when it is not open.
    virtual void OnBeyannameListesiniHazirla() = 0;
    // Empties the selection fields of the data module and fills them from the invoice list:
    // master the selected invoices, detail the selected lines of the expanded ones, with the
    // last invoice and line met in KayitIDMaster and KayitIDDetail.
    virtual void FaturaSeciminiTopla() = 0;
    // The invoice list shows imports.
    virtual bool IthalatFaturalari() const = 0;
    virtual void FaturaListesiDurumunuSakla() = 0;
    virtual void FaturaListesiDurumunuGeriYukle() = 0;
    // Shows the pre-declaration list of a declaration type (0 AN, 1 IM, 2 EX, 3 TR) standing
    // on the pre-declaration.
    virtual void OnBeyannameListesineGec(int BeyanTuruIndeksi, int OnBeyannameID) = 0;
    // The selected rows of the pre-declaration list (rows of the data module's
    // AQOV_OnBeyanname) in the order they were selected; empty when the list is not open.
    virtual QList<int> SeciliOnBeyannameSatirlari() const = 0;
    // Focuses a row of the list, the data module's dataset moving with it.
    virtual void OnBeyannameSatirinaGit(int Satir) = 0;
    // Runs the pre-declaration search again.
    virtual void OnBeyannameleriYenidenAra() = 0;
    // The pre-declaration list's grid, its line level under each opened row; null when the
    // window shows none.
    virtual ov::DataGrid* OnBeyannameIzgarasi() { return nullptr; }
};

// The hand-over: the selection's checks with their refusal or question, the build dialog,
// and the new pre-declaration opened in its screen. True when one was built.
bool OnBeyannameDevriYap(TOnBeyannameDevirPenceresi& Pencere, QWidget* Sahip, TDM1& DM);
// The pre-declaration screen, modal, on the current pre-declaration of the data module.
void OnBeyannameGuncelle(QWidget* Sahip);

// The bulk send of the selected pre-declarations' packages: the options dialog, then each
// pre-declaration's screen unattended, the list searched again and the outcome shown.
void OnBeyannameTopluPaketGonderimi(TOnBeyannameDevirPenceresi& Pencere, QWidget* Sahip, TDM1& DM);

// The copy's selection from the pre-declaration list: empties the data module's selection
// fields, then for every row in screen order a selected pre-declaration goes into master, and
// each selected line of an opened one puts its pre-declaration into master once more and
// itself into detail, the last met in KayitIDMaster and KayitIDDetail.
void OnBeyannameKopyaSeciminiTopla(ov::DataGrid& Izgara, TDM1& DM);
// The selected pre-declarations belong to more than one firm.
bool SecilenOnBeyannameFirmaIDInfo(const QList<int>& master);
// The main window's copy: the selection, its checks and the copy form.
void OnBeyannameKopyalaYap(ov::DataGrid& Izgara, QWidget* Sahip, TDM1& DM);

// The pre-declarations' commands of the main window: the hand-over of the invoice list and
// the bulk send.
void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k);
