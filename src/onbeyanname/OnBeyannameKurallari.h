#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/Records.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

struct TPayFaturasi;

// The rules of building a pre-declaration from invoice lines, without a database: the regime
// of each line, the declaration type, the job-order list, the line check and the document
// check's texts. The forms and the writer read the rows and hand them in.

// Declaration types in the order of the type choices: 0 "AN", 1 "IM", 2 "EX", 3 "TR".
extern const QStringList kBeyanTurleri;
// The index of a declaration type in that order; -1 for anything else.
int BeyanTuruIndeksi(const QString& BeyanTuru);
// The declaration type a regime code gives; `Onceki` when the code gives none.
QString RejimBeyanTuru(const QString& RejimKodu, const QString& Onceki);

// One invoice line as the selection lists it, with what it uses of its invoice.
struct TSecilmisKalem {
    int FaturaKalemID = 0;
    int FaturaID = 0;
    int FirmaID = 0;
    QString FaturaNo;
    QString IthalatNo;
    QString IthalatNo2;
    ov::Currency IskontoTutar;
    ov::Currency TedarikDisiYanMasraf;
    QString Sira;  // as the field shows it
    QString GTIP;
    double Miktar = 0;
    QString MiktarBirimi;
    ov::Currency Tutari;
    double BrutKG = 0;
    double NetKG = 0;
    double IstatistikiMiktar = 0;
    QString IstatistikiMiktarBirimi;
    QString DIIBSatirKodu;
    bool Kast = false;
    bool BOOM = false;
    double MiktarZEV = 0;
    QString MiktarBirimiZEV;
    QString RejimKodu;  // the invoice line's own regime

    bool operator==(const TSecilmisKalem&) const = default;
};

// The line regime the header regime gives with or without a DİİB line code: 4000 and 5100,
// 4071 and 5171 turn into each other; any other regime stays.
QString ikiliRejim(const QString& AnaRejim, const QString& KalemDIIBSatirKodu);
// The regime written on a line: ikiliRejim, replaced by the invoice line's own regime unless
// the pre-declaration is a warehouse one ("AN") or the line has none.
QString KalemRejimi(const QString& AnaRejim, const QString& BeyanTuru, const TSecilmisKalem& Kalem);

// The job-order number of a line: IthalatNo2 when filled, else IthalatNo, trimmed.
QString IsEmriNo(const QString& IthalatNo, const QString& IthalatNo2);
// The distinct job-order numbers of the lines in the order first met, joined by ",".
QString IthalatNoListString(const QList<TSecilmisKalem>& Kalemler);

// The findings of "Kontrol", one per missing value, joined by "\r"; empty when none.
QString KalemKontrolRaporu(const QList<TSecilmisKalem>& Kalemler);
// The lines among `Kalemler` that are in `Kullanilanlar` (already in a pre-declaration of
// `BeyanTuru`), one finding each in the same form; empty when none.
QString KullanilmisKalemRaporu(const QList<TSecilmisKalem>& Kalemler,
                               const QSet<int>& Kullanilanlar, const QString& BeyanTuru);
// The message for a report with findings.
QString KalemKontrolMesaji(const QString& Rapor);

// Warehouse regimes (first character "7") are built without the document check.
bool BelgeKontroluYapilir(const QString& RejimKodu);
// A document still waits for its application result: marked so while its number or date is
// missing.
bool BelgeOnayiBekleniyor(bool BasvuruSonucuBeklenecek, const QString& BelgeNo,
                          ov::TDateTime BelgeTarihi);
// The entries of a waiting document of an invoice, and of an invoice line.
QString FaturaBelgesiBekliyor(const QString& FaturaNo, const QString& BelgeKodu);
QString KalemBelgesiBekliyor(const QString& FaturaNo, const QString& Sira,
                             const QString& BelgeKodu);
// The refusal shown for the waiting documents.
QString BelgeKontrolMesaji(const THataTipi_Array& Bekleyenler);

// The line's amount on the pre-declaration: its Tutari less its share of the invoice discount,
// plus its share of the costs outside supply (each share only when the amount is above 0).
ov::Currency KalemFaturaTutari(const TPayFaturasi& Fatura, const TSecilmisKalem& Kalem);
