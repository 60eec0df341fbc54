#include "invoices/FaturaKalemKurallari.h"

#include <QStringList>

#include "core/Lookups.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

QList<TKalemRed> KalemAlanKurallari(const TKalemDegerleri& k) {
    QList<TKalemRed> r;
    const bool ayniBirimFarkliMiktar =
        k.miktarBirimi == k.istatistikiMiktarBirimi && k.miktar != k.istatistikiMiktar;
    if (ayniBirimFarkliMiktar)
        r << TKalemRed{QStringLiteral("HATA: Miktar Birimi ve İstatistiki Birimi aynı olan "
                                      "kalemlerin Miktarı ve İstatistiki Miktarı FARKLI olamaz."),
                       TKalemOdak::Miktar};
    if (k.netKG > k.brutKG)
        r << TKalemRed{QStringLiteral("HATA: Net KG, Brüt KG'den büyük olamaz."),
                       TKalemOdak::NetKG};
    if (k.istatistikiMiktarBirimi == QStringLiteral("KGM") && k.istatistikiMiktar != k.netKG)
        r << TKalemRed{QStringLiteral("HATA: İstatistiki Miktar biriminiz KGM ise İstatistiki "
                                      "Miktar ve Net KG aynı olmalıdır."),
                       TKalemOdak::IstatistikiMiktar};
    if (ayniBirimFarkliMiktar)
        r << TKalemRed{QStringLiteral("HATA: İstatistiki Miktar biriminiz ile Miktar Biriminiz "
                                      "aynı ise, her iki MİKTAR birbirine eşit olmalıdır."),
                       TKalemOdak::IstatistikiMiktar};
    if (k.sira < 1)
        r << TKalemRed{QStringLiteral("HATA: Kalem Sıra No boş olamaz."), TKalemOdak::Sira};
    if (k.tutari <= 0)
        r << TKalemRed{QStringLiteral("HATA: Kalem Tutarı boş olamaz."), TKalemOdak::Tutari};
    return r;
}

QList<TKalemRed> KalemKayitDenetle(const TKalemDegerleri& k, const TKalemKayitSorgulari& s) {
    QList<TKalemRed> r = KalemAlanKurallari(k);
    if (!r.isEmpty())
        return r;
    const bool diibDolu = !k.diibNo.isEmpty() || !k.diibSatirKodu.isEmpty();
    if (k.kalemBedelsiz && diibDolu)
        return {{QStringLiteral("Kaydedebilmek için Bedelsiz Fatura kalemi için DİİB No ve DİİB "
                                "Satır kodu boş olmalıdır."),
                 TKalemOdak::Bedelsiz}};
    if (k.faturaBedelsiz && diibDolu)
        return {{QStringLiteral("Kayıt edilemedi! Kaydedebilmek için Faturaki Bedelsiz "
                                "işaretini kaldırın, yada  DİİB No ve DİİB Satır Kodu "
                                "alanlarının boş olduğundan emin olunuz."),
                 TKalemOdak::Bedelsiz}};
    if (!k.miktarBirimi.isEmpty() && !s.birimVar(k.miktarBirimi))
        return {
            {QStringLiteral("HATA: Miktar birimi tanımsız! Kayıt yapılamaz."), TKalemOdak::Birim}};
    if (!k.istatistikiMiktarBirimi.isEmpty() && !s.birimVar(k.istatistikiMiktarBirimi))
        return {{QStringLiteral("HATA: İstatistiki miktar birimi tanımsız! Kayıt yapılamaz."),
                 TKalemOdak::IstatistikiBirim}};
    if (!k.diibSatirKodu.isEmpty()) {
        const QString birim = s.diibBirim(k.diibSatirKodu);
        if (!birim.isEmpty() && birim != k.istatistikiMiktarBirimi)
            return {{QStringLiteral("HATA: DIIB belgesi biriminiz (") + birim +
                         QStringLiteral(") ile istatistiki miktar biriminiz (") +
                         k.istatistikiMiktarBirimi + QStringLiteral(") farklı! Kayıt yapılamaz."),
                     TKalemOdak::IstatistikiBirim}};
        const QString kod = DIIBSatirKoduFormatla(NoktaSil(k.diibSatirKodu));
        if (s.diibKapali(kod))
            return {{QStringLiteral("HATA: ") + kod +
                         QStringLiteral(" Satır koduna ait DIIB Belgesi kapatılmış! Bu belgeye "
                                        "ait satır kodu kullanılamaz."),
                     TKalemOdak::Yok}};
    }
    return {};
}

int DIIBListeTuru(const QString& noktasizKod) {
    const QChar c = noktasizKod.size() >= 3 ? noktasizKod.at(2) : QChar();
    return c == u'1' || c == u'3' ? 1 : 2;
}

namespace {

// The first register row of a dotted code, from the list its code belongs to.
QString DIIBListeSorgusu(const QString& kod) {
    const bool ihracat = DIIBListeTuru(NoktaSil(kod)) == 1;
    return ihracat ? QStringLiteral(
                         "SELECT I.BIRIM AS BIRIM, DI.KAPATILDI AS KAPATILDI FROM IHRACATLISTESI "
                         "AS I WITH(NOLOCK) LEFT JOIN DAHILDEISLEME AS DI WITH(NOLOCK) ON "
                         "DI.DAHILDEISLEMEID = I.DAHILDEISLEMEID WHERE I.SATIRKODU = ?")
                   : QStringLiteral(
                         "SELECT I.BIRIM AS BIRIM, DI.KAPATILDI AS KAPATILDI FROM ITHALATLISTESI "
                         "AS I WITH(NOLOCK) LEFT JOIN DAHILDEISLEME AS DI WITH(NOLOCK) ON "
                         "DI.DAHILDEISLEMEID = I.DAHILDEISLEMEID WHERE I.SATIRKODU = ?");
}

int EnBuyukArtiBir(ov::Connection& db, const QString& sql, int faturaID) {
    const QVariant v = db.scalar(sql, {faturaID});
    return (v.isNull() ? 0 : v.toInt()) + 1;
}

}  // namespace

TKalemKayitSorgulari KalemKayitSorgulari(ov::Connection& db) {
    TKalemKayitSorgulari s;
    s.birimVar = [](const QString& birim) {
        bool bulundu = false;
        KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), birim, bulundu);
        return bulundu;
    };
    s.diibBirim = [&db](const QString& kod) {
        ov::Dataset q(&db);
        q.setSql(DIIBListeSorgusu(kod));
        q.setParams({kod});
        q.open();
        return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("BIRIM")).asString();
    };
    s.diibKapali = [&db](const QString& kod) {
        ov::Dataset q(&db);
        q.setSql(DIIBListeSorgusu(kod));
        q.setParams({kod});
        q.open();
        return !q.isEmpty() && q.fieldByName(QStringLiteral("KAPATILDI")).asBoolean();
    };
    return s;
}

int YeniPozisyonNo(ov::Connection& db, int faturaID) {
    return EnBuyukArtiBir(db,
                          QStringLiteral("SELECT MAX(Sira) AS Sira FROM OV_FaturaKalem "
                                         "WITH(NOLOCK) WHERE FaturaID = ?"),
                          faturaID);
}

int YeniKagitFaturaSira(ov::Connection& db, int faturaID) {
    return EnBuyukArtiBir(db,
                          QStringLiteral("SELECT MAX(KagitFaturaSira) AS KagitFaturaSira FROM "
                                         "OV_FaturaKalem WITH(NOLOCK) WHERE FaturaID = ?"),
                          faturaID);
}

void KalemCocuklariniKopyala(ov::Connection& db, int kaynakID, int yeniID) {
    struct Tablo {
        const char* ad;
        const char* anahtar;
    };
    for (const Tablo& t :
         {Tablo{"OV_FaturaKalemBelgeler", "BelgeID"}, Tablo{"OV_FaturaKalemMasraf", "MasrafID"}}) {
        const QString tablo = QLatin1String(t.ad);
        ov::Dataset q(&db);
        q.setSql(QStringLiteral("SELECT * FROM ") + tablo +
                 QStringLiteral(" WITH(NOLOCK) WHERE FaturaKalemID = ?"));
        q.setParams({kaynakID});
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QStringList kolonlar, yerler;
            QVariantList degerler;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const ov::Field& f = q.field(i);
                if (f.isCalculated() || f.fieldName() == QLatin1String(t.anahtar))
                    continue;
                kolonlar << f.fieldName();
                yerler << QStringLiteral("?");
                degerler << (f.fieldName() == QStringLiteral("FaturaKalemID") ? QVariant(yeniID)
                                                                              : f.value());
            }
            db.exec(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                        kolonlar.join(u',') + QStringLiteral(") VALUES (") + yerler.join(u',') +
                        QStringLiteral(")"),
                    degerler);
        }
    }
}

QString MasterDataTeklifi(bool kayitVar, int firmaID, const QString& parcaKodu, const QString& gtip,
                          const QString& diibSatirKodu, const QString& parcaTanimi) {
    if (kayitVar || firmaID <= 0 || parcaKodu.isEmpty() || gtip.isEmpty() ||
        diibSatirKodu.isEmpty() || parcaTanimi.isEmpty())
        return {};
    return QStringLiteral("Bu ") + parcaKodu +
           QStringLiteral(" parça koduna ait Master Data kaydı bulunamamıştır.\r") +
           QStringLiteral(
               "İlgili kalemin parça tanımı, gtip'i ve DİİB Satır Kodu bilgileri "
               "mevcuttur.\r") +
           QStringLiteral(
               "Bu bilgiler kullanılarak ilgili parçanın Master Data verisi "
               "oluşturulsun mu?");
}
