#include "messaging/FaturaMesajKontrolleri.h"

#include <QDir>
#include <QFileInfo>

#include "platform/db/Dataset.h"

bool FaturaMesajTipiCoz(const QString& MesajTipi, TFaturaMesajTipi& Tip) {
    if (MesajTipi == u"FATURADATA")
        Tip = TFaturaMesajTipi::Data;
    else if (MesajTipi == u"FATURAPDF")
        Tip = TFaturaMesajTipi::Pdf;
    else
        return false;
    return true;
}

TFaturaMesajDurumu FaturaMesajDurumu(ov::Dataset& Fatura, bool TekrarGonder,
                                     const QString& ArsivKlasoru) {
    auto alan = [&](const char* ad) -> ov::Field& { return Fatura.fieldByName(QLatin1String(ad)); };
    TFaturaMesajDurumu d;
    d.Onaylandi = alan("Onaylandi").asBoolean();
    d.Gonderildi = alan("Gonderildi").asBoolean();
    d.FaturaImageGonderildi = alan("FaturaImageGonderildi").asBoolean();
    d.FaturaImagePath = alan("FaturaImagePath").asString();
    d.IthalatNo = alan("IthalatNo").asString();
    d.ArsivKlasoru = ArsivKlasoru;
    d.TekrarGonder = TekrarGonder;
    return d;
}

QList<TFaturaMesajEngeli> FaturaMesajEngelleri(TFaturaMesajTipi Tip, const TFaturaMesajDurumu& D,
                                               bool Otomatik) {
    const bool data = Tip == TFaturaMesajTipi::Data;
    const bool pdf = !data;
    const QString arsiv = D.ArsivKlasoru.trimmed();
    struct Kontrol {
        bool kosul;
        const char* hata;
        const char* soru;  // interactive question instead of the text; null: always the text
    };
    const Kontrol kontroller[] = {
        {data && !D.Onaylandi, "HATA: Fatura henüz onaylanmamış! Mesaj gönderilemez.", nullptr},
        {pdf && D.FaturaImagePath.isEmpty(),
         "HATA: Fatura imaj PDF dosyası henüz seçilmemiş! Mesaj gönderilemez.", nullptr},
        {pdf && !D.FaturaImagePath.isEmpty() &&
             !QFileInfo(QDir::fromNativeSeparators(D.FaturaImagePath)).isFile(),
         "HATA: Fatura imaj PDF dosyası belirtilen yolda bulunamadı! Mesaj gönderilemez.", nullptr},
        {pdf && (arsiv.isEmpty() || !QFileInfo(QDir::fromNativeSeparators(arsiv)).isDir()),
         "HATA: Fatura arşiv yolu belirtilmemiş yada hatalı! Mesaj gönderilemez.", nullptr},
        {data && !D.TekrarGonder && D.Gonderildi,
         "BİLGİ: Faturanın FATURA DATA paketi daha önceden gönderildiği için tekrar "
         "gönderilmedi.",
         "Daha önceden FATURA DATA paketi gönderilmiş! Tekrar göndermek istiyor musunuz?"},
        {pdf && !D.TekrarGonder && D.FaturaImageGonderildi,
         "BİLGİ: Faturanın FATURA İMAJ PDF paketi daha önceden gönderildiği için tekrar "
         "gönderilmedi.",
         "Daha önceden FATURA İMAJ PDF paketi gönderilmiş! Tekrar göndermek istiyor musunuz?"},
        {data && D.Gonderildi && D.IthalatNo.trimmed().isEmpty(),
         "HATA: Faturanın daha önceden fatura gönderimi yapılmış ve henüz Ithalat/İhracat No "
         "bilgisi gelmemiş. Tekrar gönderim yapılamaz!",
         nullptr},
    };
    QList<TFaturaMesajEngeli> engeller;
    for (const Kontrol& k : kontroller) {
        if (!k.kosul)
            continue;
        if (k.soru && !Otomatik)
            engeller.append({QString::fromUtf8(k.soru), true});
        else
            engeller.append({QString::fromUtf8(k.hata), false});
    }
    return engeller;
}
