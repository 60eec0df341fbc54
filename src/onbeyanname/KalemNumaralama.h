#pragma once

#include <QString>
#include <vector>

#include "onbeyanname/KalemKomutlari.h"
#include "platform/text/DateTime.h"

// Declaration item numbers of a pre-declaration's lines: lines that agree in every attribute a
// declaration asks per item share one number.

// One line as read for the numbering: the line, its invoice line, its invoice and the part's
// master data.
struct TNumaralamaGirdisi {
    int OnBeyannameKalemID = 0;
    QString GTIP;
    QString MiktarBirimi;
    QString IstatistikiMiktarBirimi;
    QString DIIBSatirKodu;  // the line's own
    bool Birlestirilmesin = false;
    // invoice line
    bool Bedelsiz = false;
    QString FKMiktarBirimi;
    QString MenseiUlke;
    QString TarifeMenseiUlke;
    QString FKDIIBSatirKodu;
    // invoice
    QString IthalatNo;
    QString OdemeSekli;
    QString TicaretYapilanUlke;
    QString ATRNo;
    // master data
    bool MDBulundu = false;
    QString IHRBEYANTIPI;
    ov::TDateTime IHRBEYANTARIHI;
    QString GOZETIMBELGESINO;
    QString GOZETIMGRUBU;
    QString TAREKSTEBLIG;
};

// The working entry of one line.
struct OVLineType {
    int ID = 0;
    int KalemSiraNo = 0;
    QString TalimatNo;
    QString GTIP;
    bool Bedelsiz = false;
    QString MiktarBirimi;
    QString FKMiktarMiktarBirimi;
    QString MenseiUlke;
    QString TarifeMenseiUlke;
    QString ihrbeyantipi;
    ov::TDateTime ihrbeyantarihi;
    QString IstatistikiMiktarBirimi;
    QString RejimKodu;
    QString GozetimBelgesiNo;
    QString DIIBSatirKodu;
    QString OdemeSekli;
    QString GozetimGrubu;
    QString TicaretYapilanUlke;
    bool ATRNo = false;
    QString TareksTeblig;
    bool Birlestirilmesin = false;
    bool Setted = false;
};
using OVLinesType = std::vector<OVLineType>;

// The refusal of the numbering when a line lacks a value it needs; empty when none lacks.
QString KalemSiraNoEksikMesaji(const std::vector<TNumaralamaGirdisi>& Girdiler,
                               const QString& RejimKodu);

// The entry of one line; every entry carries the header's regime code.
OVLineType OVLineOlustur(const TNumaralamaGirdisi& Girdi, const TOnBeyannameBasligi& Baslik);

// Regime code descending, then job order and GTIP ascending, compared by character code;
// equal entries keep their order.
void OVLinesSirala(OVLinesType& Satirlar);

// Numbers sorted entries: each entry without a number opens the next one and takes every other
// entry without a number that agrees in every merge key, wherever it stands; an entry marked
// Birlestirilmesin neither joins nor is joined. BirlestirmeYapma: 1, 2, 3 ... in order.
void OVLinesNumarala(OVLinesType& Satirlar, bool BirlestirmeYapma);

// The entries of the lines, sorted and numbered.
OVLinesType KalemSiraNolariniHesapla(const std::vector<TNumaralamaGirdisi>& Girdiler,
                                     const TOnBeyannameBasligi& Baslik, bool BirlestirmeYapma);

// The pre-declaration's lines in the order of the screen's lines (item number, then line id),
// each with its invoice line, invoice and master data, on the data module's connection.
std::vector<TNumaralamaGirdisi> NumaralamaGirdileriniOku(const TOnBeyannameBasligi& Baslik);

// "&Kalem Sıra No Belirleme": checks the lines, asks, and writes every line's number in one
// transaction (all or none). The screen then reopens its lines and returns to its row.
TKalemKomutSonucu KalemSiraNoBelirle(const TOnBeyannameBasligi& Baslik, bool BirlestirmeYapma,
                                     const TOnay& Onayla = UiOnayi(ov::Ui::Buttons::OkCancel));
