#include "core/Shares.h"

#include "core/CurrencyRules.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// a / b, or 0 where there is no ratio.
double ratio(double a, double b) {
    return b == 0 ? 0 : a / b;
}

// The lines in KagitFaturaSira, Sira order (ties keep the order given).
std::vector<const TPayKalemi*> inOrder(const QList<TPayKalemi>& lines) {
    std::vector<const TPayKalemi*> out;
    out.reserve(lines.size());
    for (const TPayKalemi& l : lines)
        out.push_back(&l);
    std::stable_sort(out.begin(), out.end(), [](const TPayKalemi* a, const TPayKalemi* b) {
        return std::tie(a->KagitFaturaSira, a->Sira) < std::tie(b->KagitFaturaSira, b->Sira);
    });
    return out;
}

ov::Currency share(const TPayFaturasi& invoice, int lineId, bool& isLast, ov::Currency& rest,
                   double quantity, ov::Currency amount,
                   const std::function<double(const TPayKalemi&)>& lineRatio) {
    isLast = false;
    rest = amount;
    ov::Currency result;
    const std::vector<const TPayKalemi*> lines = inOrder(invoice.Kalemler);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TPayKalemi& line = *lines[i];
        const ov::Currency lineShare = CarpVeYuvarla(amount, lineRatio(line));
        rest -= lineShare;
        if (line.FaturaKalemID != lineId)
            continue;
        const bool fullQuantity = quantity == line.Miktar;
        const double quantityRatio = ratio(quantity, line.Miktar);
        result = fullQuantity ? lineShare : CarpVeYuvarla(lineShare, quantityRatio);
        isLast = i + 1 == lines.size();
        if (isLast) {
            if (!fullQuantity)
                rest = CarpVeYuvarla(rest, quantityRatio);
            result += rest;
        }
    }
    if (!isLast)
        rest = ov::Currency();
    return result;
}

}  // namespace

ov::Currency KalemTutarPayi(const TPayFaturasi& Fatura, int FaturaKalemID, bool& SonKalem,
                            ov::Currency& Kalan, double Miktar, ov::Currency Tutar) {
    const double denominator =
        (Fatura.FaturaTutari + Fatura.IskontoTutar - Fatura.TedarikDisiYanMasraf).toDouble();
    return share(
        Fatura, FaturaKalemID, SonKalem, Kalan, Miktar, Tutar,
        [denominator](const TPayKalemi& l) { return ratio(l.Tutari.toDouble(), denominator); });
}

ov::Currency KalemAgirlikPayi(const TPayFaturasi& Fatura, int FaturaKalemID, bool& SonKalem,
                              ov::Currency& Kalan, double Miktar, ov::Currency Tutar) {
    return share(Fatura, FaturaKalemID, SonKalem, Kalan, Miktar, Tutar,
                 [&Fatura](const TPayKalemi& l) { return ratio(l.BrutKG, Fatura.BrutKG); });
}
