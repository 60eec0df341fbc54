#include "core/Kripto.h"

#include <QRandomGenerator>
#include <cstdint>

namespace {

constexpr std::uint32_t kBaslangicDurum = 0x2A6D3F19u;
constexpr int kBaslangicSayac = 0;
constexpr std::uint32_t kMaske = 0x007FFFFFu;  // the low part that is kept
constexpr int kKaydirma = 23;                  // where the mixed-in top bits start
constexpr std::uint32_t kKarisim = 0x1Fu;      // which of them are mixed in
constexpr int kSayacSiniri = 57;

constexpr int kIlk = 32;
constexpr int kSon = 126;
constexpr int kAlfabe = kSon - kIlk + 1;  // 95 printable characters
constexpr int kOnekUzunlugu = 9;

class Karistirici {
public:
    // One printable character in, its replacement out.
    char16_t adim(char16_t x) {
        durum_ = (durum_ & kMaske) ^ ((durum_ >> kKaydirma) & kKarisim);
        const int d = static_cast<int>(durum_ / kAlfabe);
        int kod = (d - x + kIlk) % kAlfabe;
        if (kod < 0)
            kod += kAlfabe;
        const char16_t y = static_cast<char16_t>(kod + kIlk);
        if (++sayac_ > kSayacSiniri)
            sayac_ = 0;
        durum_ =
            2u * durum_ + static_cast<std::uint32_t>(y ^ x) + static_cast<std::uint32_t>(sayac_);
        return y;
    }

private:
    std::uint32_t durum_ = kBaslangicDurum;
    int sayac_ = kBaslangicSayac;
};

bool yazdirilabilir(char16_t c) {
    return c >= kIlk && c <= kSon;
}

}  // namespace

void AnahtarliDonustur(const QString& metin, const QString& anahtar, QString& sonuc) {
    Karistirici k;
    for (QChar c : anahtar) {
        if (yazdirilabilir(c.unicode()))
            k.adim(c.unicode());
    }
    sonuc.resize(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        sonuc[i] = yazdirilabilir(c) ? QChar(k.adim(c)) : QChar(c);
    }
}

void MetinKaristir(const QString& metin, const QString& anahtar, bool karistir, QString& sonuc) {
    if (karistir) {
        QString onek = QString::number(QRandomGenerator::system()->bounded(999999999u));
        onek = onek.leftJustified(kOnekUzunlugu, QLatin1Char('0'));
        AnahtarliDonustur(onek + metin, anahtar, sonuc);
        return;
    }
    AnahtarliDonustur(metin, anahtar, sonuc);
    sonuc.remove(0, kOnekUzunlugu);
}
