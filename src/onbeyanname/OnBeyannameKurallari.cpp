#include "onbeyanname/OnBeyannameKurallari.h"

#include "core/CodeRules.h"
#include "core/Shares.h"

const QStringList kBeyanTurleri = {QStringLiteral("AN"), QStringLiteral("IM"), QStringLiteral("EX"),
                                   QStringLiteral("TR")};

int BeyanTuruIndeksi(const QString& BeyanTuru) {
    return static_cast<int>(kBeyanTurleri.indexOf(BeyanTuru));
}

QString RejimBeyanTuru(const QString& RejimKodu, const QString& Onceki) {
    QString tur = Onceki;
    BeyanTuruGetir(RejimKodu, tur);
    return tur;
}

QString ikiliRejim(const QString& AnaRejim, const QString& KalemDIIBSatirKodu) {
    const bool diib = !KalemDIIBSatirKodu.isEmpty();
    if (diib && AnaRejim == QLatin1String("4000"))
        return QStringLiteral("5100");
    if (!diib && AnaRejim == QLatin1String("5100"))
        return QStringLiteral("4000");
    if (diib && AnaRejim == QLatin1String("4071"))
        return QStringLiteral("5171");
    if (!diib && AnaRejim == QLatin1String("5171"))
        return QStringLiteral("4071");
    return AnaRejim;
}

QString KalemRejimi(const QString& AnaRejim, const QString& BeyanTuru,
                    const TSecilmisKalem& Kalem) {
    if (BeyanTuru != QLatin1String("AN") && !Kalem.RejimKodu.isEmpty())
        return Kalem.RejimKodu;
    return ikiliRejim(AnaRejim, Kalem.DIIBSatirKodu);
}

QString IsEmriNo(const QString& IthalatNo, const QString& IthalatNo2) {
    return (IthalatNo2.isEmpty() ? IthalatNo : IthalatNo2).trimmed();
}

QString IthalatNoListString(const QList<TSecilmisKalem>& Kalemler) {
    QStringList nolar;
    for (const TSecilmisKalem& k : Kalemler) {
        const QString no = IsEmriNo(k.IthalatNo, k.IthalatNo2);
        if (!no.isEmpty() && !nolar.contains(no))
            nolar << no;
    }
    return nolar.join(QLatin1Char(','));
}

QString KalemKontrolRaporu(const QList<TSecilmisKalem>& Kalemler) {
    QStringList bulgular;
    for (const TSecilmisKalem& k : Kalemler) {
        const QString onEk = k.FaturaNo + QStringLiteral(" nolu faturanın ") + k.Sira +
                             QStringLiteral(". satırının ");
        const struct {
            bool eksik;
            const char* metin;
        } kurallar[] = {
            {k.GTIP.isEmpty(), " G.T.İ.P. No alanı eksik!"},
            {k.Miktar == 0, " Miktar alanı eksik!"},
            {k.MiktarBirimi.isEmpty(), " Miktar birimi eksik!"},
            {k.Tutari == ov::Currency(), " Tutarı eksik!"},
            {k.BrutKG == 0, " Brüt ağırlığı eksik!"},
            {k.NetKG == 0, " Net Ağırlığı eksik!"},
            {k.IstatistikiMiktar == 0, " İstatistikimiktar alanı eksik!"},
            {k.IstatistikiMiktarBirimi.isEmpty(), " İstatistikimiktar Birimi eksik!"},
        };
        for (const auto& kural : kurallar)
            if (kural.eksik)
                bulgular << onEk + QString::fromUtf8(kural.metin);
    }
    return bulgular.join(QLatin1Char('\r'));
}

QString KullanilmisKalemRaporu(const QList<TSecilmisKalem>& Kalemler,
                               const QSet<int>& Kullanilanlar, const QString& BeyanTuru) {
    QStringList bulgular;
    for (const TSecilmisKalem& k : Kalemler)
        if (Kullanilanlar.contains(k.FaturaKalemID))
            bulgular << k.FaturaNo + QStringLiteral(" nolu faturanın ") + k.Sira +
                            QStringLiteral(". satırı başka bir ") + BeyanTuru +
                            QStringLiteral(" ön beyannamesinde kullanılmış!");
    return bulgular.join(QLatin1Char('\r'));
}

QString KalemKontrolMesaji(const QString& Rapor) {
    return QStringLiteral("HATA: Hatalar mevcut. Ön beyanname oluşturulamaz.\r") + Rapor;
}

bool BelgeKontroluYapilir(const QString& RejimKodu) {
    return !RejimKodu.startsWith(QLatin1Char('7'));
}

bool BelgeOnayiBekleniyor(bool BasvuruSonucuBeklenecek, const QString& BelgeNo,
                          ov::TDateTime BelgeTarihi) {
    return BasvuruSonucuBeklenecek && (BelgeNo.trimmed().isEmpty() || BelgeTarihi.days() <= 0);
}

QString FaturaBelgesiBekliyor(const QString& FaturaNo, const QString& BelgeKodu) {
    return QStringLiteral("\r\n") + FaturaNo + QStringLiteral(" nolu Faturadaki ") + BelgeKodu +
           QStringLiteral(" kodlu belge onayı beklenmektedir.");
}

QString KalemBelgesiBekliyor(const QString& FaturaNo, const QString& Sira,
                             const QString& BelgeKodu) {
    return QStringLiteral("\r\n") + FaturaNo + QStringLiteral(" nolu Faturanın ") + Sira +
           QStringLiteral(". kalemi için ") + BelgeKodu +
           QStringLiteral(" kodlu belge onayı beklenmektedir.");
}

QString BelgeKontrolMesaji(const THataTipi_Array& Bekleyenler) {
    return HataListesiMetni(Bekleyenler) +
           QStringLiteral("\r\rBu yüzden Ön Beyanname oluşturamazsınız!");
}

ov::Currency KalemFaturaTutari(const TPayFaturasi& Fatura, const TSecilmisKalem& Kalem) {
    ov::Currency tutar = Kalem.Tutari;
    const auto pay = [&](ov::Currency miktar) {
        bool son = false;
        ov::Currency kalan;
        return KalemTutarPayi(Fatura, Kalem.FaturaKalemID, son, kalan, Kalem.Miktar, miktar);
    };
    if (Kalem.IskontoTutar > ov::Currency())
        tutar -= pay(Kalem.IskontoTutar);
    if (Kalem.TedarikDisiYanMasraf > ov::Currency())
        tutar += pay(Kalem.TedarikDisiYanMasraf);
    return tutar;
}
