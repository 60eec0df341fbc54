#include "invoices/HizliGuncellemeKurallari.h"

#include <stdexcept>

#include "invoices/ParcaVeriYukleme.h"
#include "platform/sheet/WorkbookReader.h"

namespace {

double dortHane(double v) {
    return ov::roundToDecimals(v, 4);
}

}  // namespace

std::optional<QList<TKalemAgirligi>> AgirlikDagitimi(const QList<TKalemAgirligi>& kalemler,
                                                     double faturaBrutKG, double faturaNetKG,
                                                     ov::Currency faturaTutari) {
    double brut = 0, net = 0;
    for (const TKalemAgirligi& k : kalemler) {
        brut += k.BrutKG;
        net += k.NetKG;
    }
    if (ov::roundTo2(brut) == ov::roundTo2(faturaBrutKG) &&
        ov::roundTo2(net) == ov::roundTo2(faturaNetKG))
        return std::nullopt;
    if (faturaTutari == ov::Currency())
        throw std::domain_error("Fatura tutarı 0 olduğu için ağırlıklar dağıtılamaz.");
    QList<TKalemAgirligi> sonuc = kalemler;
    brut = net = 0;
    for (TKalemAgirligi& k : sonuc) {
        const double oran = k.Tutari.toDouble() / faturaTutari.toDouble();
        k.BrutKG = dortHane(faturaBrutKG * oran);
        k.NetKG = dortHane(faturaNetKG * oran);
        brut += k.BrutKG;
        net += k.NetKG;
    }
    if (!sonuc.isEmpty()) {
        const double brutEksik = dortHane(faturaBrutKG - brut);
        const double netEksik = dortHane(faturaNetKG - net);
        if (brutEksik > 0)
            sonuc.last().BrutKG = dortHane(sonuc.last().BrutKG + brutEksik);
        if (netEksik > 0)
            sonuc.last().NetKG = dortHane(sonuc.last().NetKG + netEksik);
    }
    return sonuc;
}

std::optional<QList<ov::Currency>> FOBDagitimi(const QList<ov::Currency>& tutarlar,
                                               ov::Currency faturaTutari,
                                               ov::Currency faturaTutariFOB) {
    ov::Currency toplam;
    for (const ov::Currency t : tutarlar)
        toplam += t;
    if (faturaTutari - toplam <= ov::Currency::fromRaw(9900))
        return std::nullopt;
    if (faturaTutariFOB == ov::Currency())
        throw std::domain_error("Fatura FOB tutarı 0 olduğu için dağıtım yapılamaz.");
    ov::Currency kalan = faturaTutari - faturaTutariFOB;
    const double carpan = kalan.toDouble() / faturaTutariFOB.toDouble();
    QList<ov::Currency> sonuc = tutarlar;
    for (ov::Currency& t : sonuc) {
        const ov::Currency ek = (t * carpan).roundedTo2();
        t += ek;
        kalan -= ek;
    }
    if (!sonuc.isEmpty() && kalan != ov::Currency())
        sonuc.last() += kalan;
    return sonuc;
}

TExcelDesenType HizliGuncellemeSatiri(const ov::SheetRow& satir) {
    return {satir.cell(1), satir.cell(2), satir.cell(3), satir.cell(4), satir.cell(5),
            satir.cell(6), satir.cell(7), satir.cell(8), satir.cell(9), satir.cell(10)};
}

THizliSatirDegerleri HizliSatirDegerleri(const TExcelDesenType& r, int menseGenisligi) {
    THizliSatirDegerleri d;
    if (menseGenisligi > 0 && r.Mense.size() > menseGenisligi)
        d.hatalar << r.KalemSiraNo + QStringLiteral(". parça Menşe hatalı.");
    else
        d.MenseiUlke = r.Mense;
    d.BrutKG = NoktasizSayi(r.brutAgirlik);
    if (!d.BrutKG)
        d.hatalar << r.KalemSiraNo + QStringLiteral(". parça Brüt KG hatalı.");
    d.NetKG = NoktasizSayi(r.netAgirlik);
    if (!d.NetKG)
        d.hatalar << r.KalemSiraNo + QStringLiteral(". parça Net KG hatalı.");
    return d;
}
