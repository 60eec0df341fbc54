#include "messaging/PaketDegerleri.h"

#include <cstdint>
#include <stdexcept>

#include "core/TextHelpers.h"

namespace {

using u64 = std::uint64_t;

// |a| x |b| / |c| as a quotient in ten-thousandths and the remainder, in 128 bits written
// out by hand (no compiler extension, so the Windows build computes the same).
struct Bolum {
    u64 bolum = 0;
    u64 kalan = 0;
};

Bolum carpBol(u64 a, u64 b, u64 c) {
    // 64 x 64 -> 128 bits from 32-bit halves.
    const u64 aL = a & 0xffffffffu, aH = a >> 32, bL = b & 0xffffffffu, bH = b >> 32;
    const u64 ll = aL * bL, lh = aL * bH, hl = aH * bL, hh = aH * bH;
    const u64 orta = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    const u64 lo = (ll & 0xffffffffu) | (orta << 32);
    const u64 hi = hh + (lh >> 32) + (hl >> 32) + (orta >> 32);
    // c < 2^63, so the running remainder shifted once still fits 64 bits.
    Bolum r;
    for (int i = 127; i >= 0; --i) {
        const u64 bit = i >= 64 ? (hi >> (i - 64)) & 1u : (lo >> i) & 1u;
        r.kalan = (r.kalan << 1) | bit;
        if (r.bolum >> 62)
            throw std::overflow_error("share of an amount out of range");
        r.bolum <<= 1;
        if (r.kalan >= c) {
            r.kalan -= c;
            r.bolum |= 1u;
        }
    }
    return r;
}

u64 mutlak(std::int64_t v) {
    return v < 0 ? u64(0) - static_cast<u64>(v) : static_cast<u64>(v);
}

bool negatif(ov::Currency a, ov::Currency b, ov::Currency c) {
    return ((a.raw() < 0) != (b.raw() < 0)) != (c.raw() < 0);
}

ov::Currency isaretli(bool eksi, u64 kurus) {
    const auto raw = static_cast<std::int64_t>(kurus * 100);
    return ov::Currency::fromRaw(eksi ? -raw : raw);
}

// A count of units rounded by its last digit (0..9) and what lies below it: above half up,
// below down, an exact half to the even neighbour.
u64 yuvarla(u64 birim, u64 sonHane, bool altindaKalanVar) {
    if (sonHane > 5 || (sonHane == 5 && (altindaKalanVar || (birim % 2) != 0)))
        return birim + 1;
    return birim;
}

}  // namespace

QString XMLOndalik(double Deger) {
    return CurrencyToXMLDecimal(ov::Currency::fromDouble(Deger));
}

ov::Currency OranliPay(ov::Currency Tutar, ov::Currency Pay, ov::Currency Payda) {
    if (Payda.isZero())
        return {};
    const Bolum b = carpBol(mutlak(Tutar.raw()), mutlak(Pay.raw()), mutlak(Payda.raw()));
    // b.bolum is in ten-thousandths; its last two digits and the remainder decide the cent.
    const u64 kurus = b.bolum / 100, alt = b.bolum % 100;
    u64 sonuc = kurus;
    if (alt > 50 || (alt == 50 && (b.kalan != 0 || (kurus % 2) != 0)))
        sonuc = kurus + 1;
    return isaretli(negatif(Tutar, Pay, Payda), sonuc);
}

ov::Currency KesikOranliPay(ov::Currency Tutar, ov::Currency Pay, ov::Currency Payda) {
    if (Payda.isZero())
        return {};
    const Bolum b = carpBol(mutlak(Tutar.raw()), mutlak(Pay.raw()), mutlak(Payda.raw()));
    const u64 binde = b.bolum / 10;  // cut toward zero to 3 decimals
    return isaretli(negatif(Tutar, Pay, Payda), yuvarla(binde / 10, binde % 10, false));
}
