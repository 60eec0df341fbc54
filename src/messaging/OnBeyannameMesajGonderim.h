#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/Records.h"
#include "messaging/PaketOrtak.h"
#include "platform/text/DateTime.h"

namespace ov {
class Dataset;
}

// Sending the packages of a pre-declaration: the checks that hold for every kind, the loop that
// checks, builds, confirms, sends (or writes test files), flags and logs one kind, and the
// bulk run over several pre-declarations. No window of its own: the message form supplies the
// preview and the list refresh, ov::ui() shows the questions and errors.

// The package kinds; the numbers are those of the form's radio group.
enum TMesajTuru {
    mtTescil = 0,
    mtBeyanname = 1,
    mtHizmetFaturasi = 2,
    mtKapanis = 3,
    mtImajPDF = 4
};

struct TMesajTuruBilgisi {
    QString Onek;      // prefix of its error texts
    QString Ad;        // name in the confirmation and the preview
    QString DahaOnce;  // name in the already-sent texts
    QString XmlTipi;   // XMLTYPE of the request
    QString Bayrak;    // sent flag of OV_OnBeyanname
    QString LogTipi;   // MesajTipi of the log row
    QString SonucStr;  // result text of the log row
    QString XmlKok;    // stems of the test files
    QString Base64Kok;
    bool Numarali;  // test files carry "_i of N"
};
const TMesajTuruBilgisi& MesajTuruBilgisi(int Tur);

// The order in which the send command handles the kinds it was given.
inline constexpr int kMesajTuruSirasi[] = {mtTescil, mtKapanis, mtBeyanname, mtHizmetFaturasi,
                                           mtImajPDF};

// The declaration image package, its archive folders and the PDF look-up: by default the image
// unit's (ArsivPaketi.h) on the data module's settings; tests put their own in.
struct TBeyannameImajPaketSonucu {
    TMesajStrList Paketler;
    QString Md5;     // digest of the PDF's Base64 text, for the log page
    QByteArray Pdf;  // the PDF as read for the package: what the archive keeps
    QString Hata;    // not empty: refused (the PDF could not be read), nothing built
};
struct TBeyannameImajIslevleri {
    // Builds the image package of the pre-declaration at the dataset's current row.
    std::function<TBeyannameImajPaketSonucu(ov::Dataset& AQOV_OnBeyanname)> PaketHazirla;
    // The archive path of a sent PDF for the date (creating its folders); empty: no move.
    std::function<QString(const QString& DosyaAdi, ov::TDateTime Tarih)> ArsivPath;
    // The folder of the test files, ending in the separator; empty: the work folder.
    std::function<QString()> ArsivPathforTestFiles;
    // On opening the form: fills an empty BeyannameImagePath from the PDF source folder.
    std::function<void(ov::Dataset& AQOV_OnBeyanname)> BeyannamePDFCheck;
};
// Replaces the functions; a member left empty keeps the image unit's.
void BeyannameImajIslevleriniAyarla(TBeyannameImajIslevleri Islevler);
const TBeyannameImajIslevleri& BeyannameImajIslevleri();

// What the form's boxes and fields say for one send.
struct TMesajGonderimSecenekleri {
    bool Otomatik = false;           // OtomatikMesajGonder: nothing is asked or shown
    bool TekrarGonder = false;       // unattended: send a kind again that went before
    bool GostermedenGonder = true;   // ChkGostermedenGonder: one question per kind, no preview
    bool TestDosyasiKaydet = false;  // CheckBoxTestDosyasiKaydet
    bool HataOlustur = false;        // ChkHataOlustur: XMLTYPE "HATATEST"
    bool FZVsizlerideGonder = false;
    bool AcmalarKontrolEdilmesin = false;
    QString IsEmriSecimi;  // ComboBox1: one job-order number or "TÜMÜ"
};

// What the form lends the loop.
struct TMesajGonderimKancalari {
    // The package preview of position Kacinci of Toplam, its XML `Mesaj` (also written to
    // "temp_gidecekmesaj.xml"); true: "&Gönder". Unset: every package is confirmed.
    std::function<bool(int Kacinci, int Toplam, const QString& MesajTipi, const QString& Mesaj)>
        Onizle;
    // Called after each package that went (the message list).
    std::function<void()> ListeTazele;
};

struct TMesajPaketSonucu {
    int ToplamMesajSayisi = 0;
    int BasariliAdet = 0;   // went (sent, or saved as test files)
    int BasarisizAdet = 0;  // failed or declined
    // Why the kind did not go; for one that went, what was not recorded or not archived.
    QString HataMesaji;
    bool KayitEksik = false;  // a package went but its flag or log row could not be written
    bool Sonuc = false;       // at least one went and none failed
};

// Sends every package of one kind for the pre-declaration at the current row of
// AQOV_OnBeyanname (an updatable dataset over OV_OnBeyanname; it is left in edit mode).
// A builder's database error is thrown on; send failures are counted per package.
TMesajPaketSonucu MesajPaketGonder(int MesajGonderimTipi, ov::Dataset& AQOV_OnBeyanname,
                                   const TMesajGonderimSecenekleri& Secenekler,
                                   const TMesajGonderimKancalari& Kancalar = {});

// The kind's own preconditions (everything before the already-sent question); the first
// failing text, empty when they pass. Sorulacak: the service invoice's questions about a
// missing Tesnar invoice or receipt may be asked (interactive only); Sessiz is set when the
// user answered No.
QString MesajTuruOnKosulu(int Tur, ov::Dataset& AQOV_OnBeyanname, bool Otomatik, bool& Sessiz);

// The pre-declarations whose Tesnar files this one's lines open and which still miss one of
// their registration, declaration, closing or image packages; one line each. Empty: passes.
QStringList BeyannameAcmaKontrolListesi(int OnBeyannameID);
bool BeyannameAcmaKontrolOK(int OnBeyannameID, QStringList& Liste);

// The invoices behind the lines whose enriched data has not gone: "FaturaNo/date", once each.
QStringList FZVGonderilmemisFaturalar(int OnBeyannameID);

// Lines whose invoice job order (IthalatNo2 when set, else IthalatNo) differs from the part's
// TALIMATNO: "sıra(iş emri<>talimat)" each.
QStringList IsEmriUyumsuzKalemler(int OnBeyannameID);

struct TMesajGonderimToplami {
    bool MesajGitti = false;  // every kind handled went
    QString GitmemeNedeni;    // the failed check, or each failed kind's text after a CR
    int Toplam = 0;
    int Basarili = 0;
    int Basarisiz = 0;
    bool Durdu = false;  // a global check stopped the send
};

// The send command: the global checks, then every kind of Turler in the fixed order. Shows the
// failed check interactively; the totals are left to the form.
TMesajGonderimToplami OnBeyannameMesajlariniGonder(const QList<int>& Turler,
                                                   ov::Dataset& AQOV_OnBeyanname,
                                                   const TMesajGonderimSecenekleri& Secenekler,
                                                   const TMesajGonderimKancalari& Kancalar = {});

// ---- bulk run over pre-declarations

struct TTopluOnBeyanname {
    int OnBeyannameID = 0;
    QString OnBeyannameNoStr;  // as the list shows it, for the failure texts
};
struct TTopluOnBeyannameSonucu {
    bool MesajGitti = false;
    QString GitmemeNedeni;
};
struct TTopluGonderimRaporu {
    int Basarili = 0;
    QStringList Hatalar;  // one text per pre-declaration that did not go without problems
    // The failure texts (each followed by a line break); empty when there are none.
    QString HataMetni() const;
    QString SonucMetni() const;
};
// Runs Gonder (which opens the pre-declaration's screen unattended and returns its results)
// for each pre-declaration in order. One counts as sent without problems when MesajGitti is
// true and no reason came back; a reason with MesajGitti (a package went but was not fully
// recorded) is listed apart from the failures, so nobody sends it a second time. An error
// thrown by Gonder is that record's reason and the run goes on.
TTopluGonderimRaporu OnBeyannameTopluPaketGonder(
    const QList<TTopluOnBeyanname>& OnBeyannameler,
    const std::function<TTopluOnBeyannameSonucu(int OnBeyannameID)>& Gonder);
