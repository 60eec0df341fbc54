#pragma once

#include <QString>
#include <compare>
#include <cstdint>

namespace ov {

// Fixed-point money: an int64 count of ten-thousandths, as the database's money columns hold it.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    // From a binary floating value: rounded to 4 decimals, halves to the even neighbour.
    static Currency fromDouble(double value);
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    static constexpr Currency fromInt(std::int64_t units) { return fromRaw(units * kScale); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }
    constexpr bool isZero() const { return raw_ == 0; }

    // The program's one rounding to 2 decimals: halves to the even neighbour (0.125 -> 0.12,
    // 0.375 -> 0.38), for negative values too.
    Currency roundedTo2() const;

    // "1234.5" style text: '.' decimals, no grouping, trailing zeros dropped, at most 4 decimals.
    QString toPlainString() const;

    constexpr Currency operator-() const { return fromRaw(-raw_); }
    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    Currency& operator+=(Currency o) {
        raw_ += o.raw_;
        return *this;
    }
    Currency& operator-=(Currency o) {
        raw_ -= o.raw_;
        return *this;
    }
    // Products and quotients are computed in floating point and rounded back to the four
    // decimals a Currency keeps.
    Currency operator*(double f) const { return fromDouble(toDouble() * f); }
    Currency operator/(double d) const { return fromDouble(toDouble() / d); }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

// The nearest integer of an extended value, halves to the even one, whatever the FPU rounding
// mode: the one rounding rule every money and number rounding goes through.
long double roundHalfEven(long double x);
// Rounds a binary floating value to 2 decimals the program's way (x100 in extended precision,
// halves to even, x0.01).
double roundTo2(double value);
// Rounds to n decimals the same way.
double roundToDecimals(double value, int decimals);

}  // namespace ov
