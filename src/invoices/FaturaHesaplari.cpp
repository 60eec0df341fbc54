#include "invoices/FaturaHesaplari.h"

#include "core/CurrencyRules.h"
#include "platform/db/FieldText.h"

namespace {

const QString kSifiraBolme = QStringLiteral("HATA: Sıfıra bölme hatası!");

}  // namespace

TAgirlikDagitimSonucu AgirlikPaylari(const TAgirlikDagitimGirdisi& g) {
    TAgirlikDagitimSonucu s;
    const int n = static_cast<int>(g.Kalemler.size());
    if (n == 0) {
        // An export invoice would divide its weight by no lines.
        s.Hata = QStringLiteral("HATA: Faturada ağırlığı dağıtılacak kalem bulunamadı!");
        return s;
    }
    const bool esit = g.Ihracat && !g.EsasaGore;
    if ((g.EsasaGore && g.BaslikEsas == 0) || (!g.EsasaGore && !esit && g.DegerAnahtari.isZero())) {
        s.Hata = kSifiraBolme;
        return s;
    }
    const double esitPay = esit ? ov::roundTo2(g.BaslikAgirlik / n) : 0;
    double toplam = 0;
    for (int i = 0; i < n; ++i) {
        const TAgirlikDagitimKalemi& k = g.Kalemler.at(i);
        double yeni = esitPay;
        if (!esit) {
            const double oran = g.EsasaGore ? k.Esas / g.BaslikEsas
                                            : k.Tutari.toDouble() / g.DegerAnahtari.toDouble();
            yeni = ov::roundTo2(g.BaslikAgirlik * oran);
        }
        if (yeni < 0)
            yeni = 0;
        toplam += yeni;
        if (i == n - 1)
            yeni += g.BaslikAgirlik - toplam;
        s.Agirliklar << yeni;
    }
    return s;
}

QString AgirlikMetni(double v) {
    return ov::fieldText(ov::FieldType::Float, v);
}

int GetFaturaID(const QString& Metin) {
    const int p = Metin.indexOf(QLatin1Char(')'));
    if (p < 0)
        return 0;
    bool sayi = false;
    const int id = Metin.mid(1, p - 1).trimmed().toInt(&sayi);
    return sayi ? id : 0;
}

void TKiymetOzeti::ekle(const QString& Doviz, ov::Currency Tutar) {
    for (TKiymetSatiri& s : Dovizler)
        if (s.Doviz == Doviz) {
            s.Tutar += Tutar;
            return;
        }
    Dovizler.append({Doviz, Tutar});
}

ov::Currency TKiymetOzeti::EuroYuzde3() const {
    return BolVeYuvarla(ov::Currency::fromRaw(EuroToplam.raw() * 3), 100);
}

ov::Currency TKiymetOzeti::EuroYuzde10() const {
    return BolVeYuvarla(ov::Currency::fromRaw(EuroToplam.raw() * 10), 100);
}
