#include "platform/text/Currency.h"

#include <cfenv>
#include <cmath>

namespace ov {

long double roundHalfEven(long double x) {
    long double f = std::floor(x);
    long double diff = x - f;
    if (diff > 0.5L)
        return f + 1.0L;
    if (diff < 0.5L)
        return f;
    return std::fmod(f, 2.0L) == 0.0L ? f : f + 1.0L;
}

Currency Currency::fromDouble(double value) {
    long double scaled = static_cast<long double>(value) * kScale;
    return fromRaw(static_cast<std::int64_t>(roundHalfEven(scaled)));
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
