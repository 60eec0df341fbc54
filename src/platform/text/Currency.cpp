#include "platform/text/Currency.h"

#include <cfenv>
#include <cmath>

namespace ov {

// rint and llrint round halves to even in the default rounding mode, which the program keeps;
// they spare floor's and the integer cast's switches of the x87 control word, which cost more
// than the rest of a conversion (package builders convert tens of thousands of amounts).
long double roundHalfEven(long double x) {
    const long double r = std::rint(x);
    // Zero keeps its sign only for a -0 itself: -0.4 gives 0, not -0.
    return r == 0 ? (x == 0 ? x : 0.0L) : r;
}

Currency Currency::fromDouble(double value) {
    return fromRaw(
        static_cast<std::int64_t>(std::llrint(static_cast<long double>(value) * kScale)));
}

Currency Currency::roundedTo2() const {
    std::int64_t q = raw_ / 100;
    std::int64_t r = raw_ % 100;  // same sign as raw_
    if (r > 50 || (r == 50 && (q % 2) != 0))
        ++q;
    else if (r < -50 || (r == -50 && (q % 2) != 0))
        --q;
    return fromRaw(q * 100);
}

QString Currency::toPlainString() const {
    std::int64_t a = raw_ < 0 ? -raw_ : raw_;
    QString s = QString::number(a / kScale);
    std::int64_t frac = a % kScale;
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return raw_ < 0 ? QLatin1Char('-') + s : s;
}

double roundToDecimals(double value, int decimals) {
    long double p = std::pow(10.0L, decimals);
    return static_cast<double>(roundHalfEven(static_cast<long double>(value) * p) / p);
}

double roundTo2(double value) {
    return static_cast<double>(roundHalfEven(static_cast<long double>(value) * 100.0L) * 0.01L);
}

}  // namespace ov
