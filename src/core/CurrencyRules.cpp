#include "core/CurrencyRules.h"

#include <QStringView>
#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

struct CurrencyCode {
    QStringView code;
    int column;  // KURLAR column; 0: fixed rate
};

constexpr CurrencyCode kCurrencies[] = {
    {u"TRY", 0},  {u"YTL", 0},  {u"TRL", 0},  {u"USD", 1},  {u"AUD", 2},  {u"DKK", 3},
    {u"GBP", 4},  {u"CHF", 5},  {u"SEK", 6},  {u"JPY", 7},  {u"CAD", 8},  {u"KWP", 9},
    {u"NOK", 10}, {u"SAR", 11}, {u"EUR", 12}, {u"DEM", 13}, {u"BEF", 14}, {u"LUF", 15},
    {u"ESP", 16}, {u"FRF", 17}, {u"FFR", 17}, {u"IEP", 18}, {u"ITL", 19}, {u"NLG", 20},
    {u"ATS", 21}, {u"PTE", 22}, {u"FIM", 23}, {u"BGL", 24}, {u"BGN", 24}, {u"IRR", 25},
    {u"ROL", 26}, {u"RON", 26}, {u"SRL", 27}, {u"JOD", 28}, {u"ILS", 29}, {u"YND", 30},
    {u"RUB", 31}, {u"AED", 32}, {u"CNY", 33}, {u"KRW", 34}, {u"PKR", 35}, {u"NGN", 36},
};
static_assert(std::size(kCurrencies) == 42);

constexpr int kUsdColumn = 1;
constexpr int kEurColumn = 12;

const CurrencyCode* findCurrency(QStringView code) {
    auto it = std::find_if(std::begin(kCurrencies), std::end(kCurrencies),
                           [code](const CurrencyCode& c) { return c.code == code; });
    return it == std::end(kCurrencies) ? nullptr : it;
}

bool isOneOf(QStringView text, std::initializer_list<QStringView> list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool isLira(QStringView code) {
    return isOneOf(code, {u"TRY", u"YTL", u"TRL"});
}

// The walk over a query's currencies: the current one, whether several differ, and whether
// "EUR" and "USD" occurred.
struct CurrencyWalk {
    QString current;
    bool several = false;
    bool eur = false;
    bool usd = false;

    void add(const QString& value) {
        const QString v = value.trimmed();
        if (v.isEmpty())
            return;
        eur = eur || v == u"EUR";
        usd = usd || v == u"USD";
        if (v != current) {
            several = several || !current.isEmpty();
            current = v;
        }
    }
};

CurrencyWalk walk(const QStringList& values) {
    CurrencyWalk w;
    for (const QString& v : values)
        w.add(v);
    return w;
}

// `invoiceCurrency` is empty when choosing the invoice currency itself.
QString choose(const CurrencyWalk& w, const QString& invoiceCurrency = QString()) {
    if (w.current.isEmpty())
        return QStringLiteral("EUR");
    QString result = w.current;
    if (w.several) {
        if (w.usd)
            result = QStringLiteral("USD");
        if (w.eur)
            result = QStringLiteral("EUR");
        if (invoiceCurrency == u"EUR" || invoiceCurrency == u"USD")
            result = invoiceCurrency;
    }
    return result;
}

// Ten-thousandths to whole cents, rounded, back to ten-thousandths.
ov::Currency centsOf(long double tenThousandths) {
    return ov::Currency::fromRaw(
        static_cast<std::int64_t>(ov::roundHalfEven(tenThousandths / 100)) * 100);
}

}  // namespace

ov::Currency CarpVeYuvarla(ov::Currency Tutar, double Carpan) {
    return centsOf(static_cast<long double>(Tutar.raw()) * Carpan);
}

ov::Currency BolVeYuvarla(ov::Currency Tutar, double Bolen) {
    return centsOf(static_cast<long double>(Tutar.raw()) / Bolen);
}

bool DovizKoduGecerli(const QString& Doviz) {
    return findCurrency(Doviz) != nullptr;
}

int DovizKurKolonu(const QString& Doviz) {
    const CurrencyCode* c = findCurrency(Doviz);
    return c ? c->column : 0;
}

QString KurKolonAdi(bool Alis, int Kolon) {
    return (Alis ? QStringLiteral("ALIS") : QStringLiteral("SATIS")) +
           QString::number(Kolon).rightJustified(2, QLatin1Char('0'));
}

double TablodanKur(const QString& Doviz, const std::array<double, 36>& Kolonlar) {
    if (Doviz == u"TRL")
        return 0.000001;
    const int column = DovizKurKolonu(Doviz);
    if (column == 0)
        return 1;
    const double value = Kolonlar.at(column - 1);
    return Doviz == u"ITL" ? value / 100 : value;  // the lira column holds 100 lire
}

bool KurSatirindanKurlar(const QString& Yon, const QString& Doviz, const TKurSatiri* Satir,
                         double& Kur, double& AlisKuru, double& USDKuru, double& EURKuru,
                         bool& KodGecerli) {
    const bool valid = DovizKoduGecerli(Doviz);
    bool result = Satir != nullptr;
    if (!Satir) {
        Kur = 1;
        USDKuru = 0;
        EURKuru = 0;
    } else {
        Kur = 1;
        if (Yon == u"DEFAULT" || Yon == u"IM") {
            Kur = TablodanKur(Doviz, Satir->SATIS);
            USDKuru = Satir->satis(kUsdColumn);
            EURKuru = Satir->satis(kEurColumn);
        } else if (Yon == u"EX") {
            Kur = TablodanKur(Doviz, Satir->ALIS);
            USDKuru = Satir->alis(kUsdColumn);
            EURKuru = Satir->alis(kEurColumn);
        }
        AlisKuru = TablodanKur(Doviz, Satir->ALIS);
    }
    if (!valid) {
        Kur = 1;
        USDKuru = 0;
        EURKuru = 0;
        result = false;
    }
    KodGecerli = valid;
    return result;
}

bool DovizKuruEksik(const QString& Doviz, double Kur, bool KodGecerli) {
    return !Doviz.isEmpty() && !isLira(Doviz) && Kur == 0 && KodGecerli;
}

TCevrilmisTutar TutarCevirHesapla(const QString& Doviz, ov::Currency Tutar, double Kur,
                                  double USDKuru, double EURKuru) {
    TCevrilmisTutar r;
    r.TLTutar = CarpVeYuvarla(Tutar, Kur);
    auto foreign = [&](QStringView code, double rate) {
        ov::Currency amount = rate > 0 ? BolVeYuvarla(r.TLTutar, rate) : ov::Currency();
        if (Doviz == code)
            amount = Tutar;
        return amount.roundedTo2();
    };
    r.USDTutar = foreign(u"USD", USDKuru);
    r.EURTutar = foreign(u"EUR", EURKuru);
    return r;
}

TNavlunSigorta TeslimSekliNavlunSigorta(const QString& TeslimSekli, const QString& BeyanTuru) {
    if (isOneOf(TeslimSekli, {u"CIF", u"CIP", u"DDU", u"DES", u"DEQ"}))
        return {false, false};
    if (isOneOf(TeslimSekli, {u"CPT", u"CF", u"DAT", u"DDP"}))
        return {false, true};
    if (TeslimSekli == u"CFR")
        return {false, BeyanTuru != u"EX"};
    if (TeslimSekli == u"CI")
        return {true, false};
    return {true, true};
}

TOnBeyannameDovizleri OnBeyannameDovizleriSec(const QStringList& FaturaDovizleri,
                                              const QList<TMasrafDovizi>& FaturaMasraflari,
                                              const QList<TMasrafDovizi>& KalemMasraflari) {
    TOnBeyannameDovizleri r;
    r.FaturaDovizi = choose(walk(FaturaDovizleri));

    QStringList insurance, freight, foreignCosts;
    auto listOf = [&](const QString& code) -> QStringList* {
        if (code == u"SİGORTA")
            return &insurance;
        if (code == u"NAVLUN")
            return &freight;
        if (code.startsWith(u"YD_"))
            return &foreignCosts;
        return nullptr;
    };
    // The invoices' pairs go in as read; the lines' only when their list lacks the currency.
    for (const TMasrafDovizi& m : FaturaMasraflari)
        if (QStringList* list = listOf(m.Kodu); list && !m.Dovizi.trimmed().isEmpty())
            list->append(m.Dovizi.trimmed());
    for (const TMasrafDovizi& m : KalemMasraflari)
        if (QStringList* list = listOf(m.Kodu);
            list && !m.Dovizi.trimmed().isEmpty() && !list->contains(m.Dovizi.trimmed()))
            list->append(m.Dovizi.trimmed());

    r.SigortaDovizi = choose(walk(insurance), r.FaturaDovizi);
    r.NavlunDovizi = choose(walk(freight), r.FaturaDovizi);
    r.YDMasrafDovizi = choose(walk(foreignCosts), r.FaturaDovizi);
    return r;
}

TDovizKuru DovizKuruBul(const QString& Yon, const QString& Doviz, const TKurSatiri* Satir) {
    TDovizKuru k;
    double AlisKuru = 0;
    bool KodGecerli = false;
    if (!KurSatirindanKurlar(Yon, Doviz, Satir, k.Kur, AlisKuru, k.USDKuru, k.EURKuru, KodGecerli))
        k.Hata = KodGecerli ? TKurHatasi::SatirYok : TKurHatasi::KodGecersiz;
    if (DovizKuruEksik(Doviz, k.Kur, KodGecerli))
        k.Hata = TKurHatasi::KurSifir;
    return k;
}

TKurHatasi TutarCevirSatirdan(const QString& Yon, const QString& Doviz, const TKurSatiri* Satir,
                              ov::Currency Tutar, TCevrilmisTutar& Sonuc) {
    const TDovizKuru k = DovizKuruBul(Yon, Doviz, Satir);
    Sonuc = TutarCevirHesapla(Doviz, Tutar, k.Kur, k.USDKuru, k.EURKuru);
    return k.Hata;
}
