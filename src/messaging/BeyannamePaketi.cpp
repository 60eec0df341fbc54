#include "messaging/BeyannamePaketi.h"

#include "core/ExchangeRates.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace beyanname {

// ---- rows --------------------------------------------------------------------------------

const QVariant& TSatir::deger(const char* kolon) const {
    const QString ad = QString::fromLatin1(kolon).toUpper();
    const auto it = kolonlar_ ? kolonlar_->constFind(ad) : QHash<QString, int>::const_iterator();
    if (!kolonlar_ || it == kolonlar_->constEnd())
        throw ov::DbError(QStringLiteral("HATA: Sorgu %1 alanını vermedi.").arg(ad));
    return degerler_.at(*it);
}

bool TSatir::isNull(const char* kolon) const {
    const QVariant& v = deger(kolon);
    return !v.isValid() || v.isNull();
}

QString TSatir::metin(const char* kolon) const {
    const QVariant& v = deger(kolon);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

int TSatir::tam(const char* kolon) const {
    const QVariant& v = deger(kolon);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toInt();
    return static_cast<int>(v.toDouble());
}

double TSatir::sayi(const char* kolon) const {
    const QVariant& v = deger(kolon);
    if (!v.isValid() || v.isNull())
        return 0;
    return v.toDouble();
}

ov::Currency TSatir::para(const char* kolon) const {
    return ov::Currency::fromDouble(sayi(kolon));
}

ov::TDateTime TSatir::tarih(const char* kolon) const {
    const QVariant& v = deger(kolon);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString)
        return ov::TDateTime::fromDatabaseText(v.toString());
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return ov::TDateTime::fromDateTime(v.toDateTime());
    return ov::TDateTime(v.toDouble());
}

bool TSatir::mantik(const char* kolon) const {
    const QVariant& v = deger(kolon);
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        return t.compare(u"true", Qt::CaseInsensitive) == 0 || t.toInt() != 0;
    }
    return v.toDouble() != 0;
}

TSatirlar TSorgu::satirlar(ov::Connection& c, const QString& sql, const QVariantList& params) {
    TSatirlar sonuc;
    auto cur = c.cursor(sql, params);
    auto kolonlar = std::make_shared<QHash<QString, int>>();
    const auto& bilgi = cur->columns();
    const int n = static_cast<int>(bilgi.size());
    for (int i = 0; i < n; ++i)
        kolonlar->insert(bilgi[i].name.toUpper(), i);
    while (cur->next()) {
        TSatir s;
        s.kolonlar_ = kolonlar;
        s.degerler_.reserve(n);
        for (int i = 0; i < n; ++i)
            s.degerler_ << (cur->isNull(i) ? QVariant() : cur->value(i));
        sonuc << std::move(s);
    }
    return sonuc;
}

std::optional<TSatir> TSorgu::ilkSatir(ov::Connection& c, const QString& sql,
                                       const QVariantList& params) {
    TSatirlar s = satirlar(c, sql, params);
    if (s.isEmpty())
        return std::nullopt;
    return s.first();
}

// ---- the build ---------------------------------------------------------------------------

TDerleyici::TDerleyici(ov::Connection& c, const TBeyannamePaketSecenekleri& s)
    : c_(c), secenekler_(s) {}

TSatirlar TDerleyici::satirlar(const QString& sql, const QVariantList& params) {
    return TSorgu::satirlar(c_, sql, params);
}

std::optional<TSatir> TDerleyici::ilkSatir(const QString& sql, const QVariantList& params) {
    return TSorgu::ilkSatir(c_, sql, params);
}

QString TDerleyici::kodAdi(const char* tablo, const QString& kod) {
    if (kod.isEmpty())
        return {};
    const QString anahtar = QLatin1String(tablo) + u'\x1f' + kod;
    const auto it = kodAdlari_.constFind(anahtar);
    if (it != kodAdlari_.constEnd())
        return *it;
    const QString ad = KodAdiGetir(QLatin1String(tablo), kod);
    kodAdlari_.insert(anahtar, ad);
    return ad;
}

const TAdresBilgileri& TDerleyici::adresBilgileri(int AdresID) {
    auto it = adresler_.find(AdresID);
    if (it == adresler_.end())
        it = adresler_.insert(AdresID, AdresBilgileriGetir(AdresID));
    return *it;
}

const TKurSatiri* TDerleyici::kurSatiri() {
    if (!kurOkundu_) {
        kurSatiri_ = GununKurlari(kurTarihi_);
        kurOkundu_ = true;
    }
    return kurSatiri_ ? &*kurSatiri_ : nullptr;
}

std::optional<ov::Currency> TDerleyici::tl(const QString& doviz, ov::Currency tutar,
                                           const char* eleman) {
    TCevrilmisTutar t;
    const TKurHatasi neden = TutarCevirSatirdan(beyanTuru_, doviz, kurSatiri(), tutar, t);
    if (neden == TKurHatasi::Yok)
        return t.TLTutar;
    if (tutar != ov::Currency())
        kurHatasi(neden, doviz, kurTarihi_, eleman);
    return std::nullopt;
}

void TDerleyici::kurHatasi(TKurHatasi neden, const QString& doviz, ov::TDateTime tarih,
                           const char* eleman) {
    const QString gun =
        tarih.isNull() ? QStringLiteral("(tarihsiz)") : tarih.date().toString(u"dd.MM.yyyy");
    QString metin;
    switch (neden) {
        case TKurHatasi::Yok:
            return;
        case TKurHatasi::SatirYok:
            metin = QStringLiteral("HATA: %1 tarihli %2 kuru bulunamadı!").arg(gun, doviz);
            break;
        case TKurHatasi::KodGecersiz:
            metin = QStringLiteral("HATA: Döviz kodu geçersiz: \"%1\"!").arg(doviz);
            break;
        case TKurHatasi::KurSifir:
            metin = QStringLiteral("HATA: %1 tarihli %2 kuru hatalı yada girilmemiş (0)!")
                        .arg(gun, doviz);
            break;
    }
    hata(metin + QStringLiteral(" (") + QLatin1String(eleman) + u')');
}

void TDerleyici::dolarKuruHatasi(const char* eleman) {
    const ov::TDateTime tescil = dosya_.tarih("TESCILTARIHI");
    if (tescil.days() <= 0)
        hata(QStringLiteral("HATA: Beyannamenin tescil tarihi yok, USD kuru alınamadı! (") +
             QLatin1String(eleman) + u')');
    else
        kurHatasi(dolarSatiri_ ? TKurHatasi::KurSifir : TKurHatasi::SatirYok, QStringLiteral("USD"),
                  tescil, eleman);
}

void TDerleyici::hata(const QString& metin) {
    for (const THataTipi& h : sonuc_.Hatalar.Hata)
        if (h.HataTipi == metin)
            return;
    HataEkle(sonuc_.Hatalar, true, metin);
}

TBeyannamePaketSonucu TDerleyici::derle(int OnBeyannameID, int TesnarDosyaID) {
    onBeyannameID_ = OnBeyannameID;
    ov::xml::Document doc;
    doc_ = GetCustDec(doc);

    std::optional<TSatir> dosya = ilkSatir(
        QStringLiteral("SELECT * FROM DOSYALAR WITH(NOLOCK) WHERE DOSYAID = ?"), {TesnarDosyaID});
    if (dosya) {
        dosya_ = *dosya;
        dosyaID_ = dosya_.tam("DOSYAID");
        std::optional<TSatir> beyan = ilkSatir(
            QStringLiteral("SELECT * FROM BEYANNAME1 WITH(NOLOCK) WHERE DOSYAID = ?"), {dosyaID_});
        if (!beyan) {
            hata(QStringLiteral(
                "HATA: Tesnar beyanname önyüzü henüz oluşturulmamış! Lütfen önce Tesnar üzerinden "
                "Beyanname ana form dökümünüzü alıp daha sonra paketinizi gönderiniz."));
            return sonuc_;
        }
        beyan_ = *beyan;

        const QString tur = dosya_.metin("BEYANTURU");
        beyanTuru_ = (tur == u"IM" || tur == u"EX") ? tur : QStringLiteral("DEFAULT");
        kurTarihi_ =
            dosya_.bos("TESCILTARIHI") ? dosya_.tarih("EVRAKTARIHI") : dosya_.tarih("TESCILTARIHI");
        ihracatRejimi_ = tur == u"EX" || dosya_.metin("REJIMKODU") == u"TREX";
        onayliCevap_ = ilkSatir(
            QStringLiteral("SELECT * FROM DOSYACEVAP WITH(NOLOCK) WHERE DOSYAID = ? AND CEVAPTURU "
                           "= 2 AND ONAYLI = 1"),
            {dosyaID_});
        const ov::TDateTime tescil = dosya_.tarih("TESCILTARIHI");
        if (tescil.days() > 0)
            dolarSatiri_ = DolarKuru(tescil, dolarAlis_, dolarSatis_);

        kok();
        baslikBasi();
        faaliyetRaporu();
        beyanname();
        taraflar();
        tasima();
        transit();
        teminat();
        garantorVeTemsilci();
        oncekiBelgeler();
        baslikHesap();
        if (beyanTuru_ == u"EX")
            ihracat();
        kiymetBeyani();
        kalemler();
        vergiToplamlari();
    }
    if (sonuc_.Hatalar.Sayisi == 0)
        sonuc_.Paketler << TMesajStrType{doc.xml(), QString()};
    return sonuc_;
}

void TDerleyici::kok() {
    const QUuid guid = secenekler_.Guid.isNull() ? QUuid::createUuid() : secenekler_.Guid;
    const ov::TDateTime simdi = secenekler_.Simdi.isNull()
                                    ? ov::TDateTime::fromDateTime(QDateTime::currentDateTime())
                                    : secenekler_.Simdi;
    doc_->Set_ActionCode(QStringLiteral("DECL"));
    doc_->Set_Guid(GUIDTiresiz(guid));
    doc_->Set_Source(QStringLiteral("Velmora"));
    doc_->Set_Cb(DM1->SBT_GumrukMusaviriKodu);
    doc_->Set_Version(QStringLiteral("1"));
    doc_->Set_CreatedAt(XMLTarihSaat(simdi));
    head_ = doc_->Get_Head();
}

}  // namespace beyanname

TBeyannamePaketSonucu Beyanname_PaketHazirla(int OnBeyannameID, int TesnarDosyaID,
                                             const TBeyannamePaketSecenekleri& Secenekler) {
    beyanname::TDerleyici d(TesnarBaglantisi(), Secenekler);
    return d.derle(OnBeyannameID, TesnarDosyaID);
}

TBeyannamePaketSonucu Beyanname_PaketHazirla(ov::Dataset& AQOV_OnBeyanname,
                                             const TBeyannamePaketSecenekleri& Secenekler) {
    return Beyanname_PaketHazirla(
        AQOV_OnBeyanname.fieldByName(QStringLiteral("OnBeyannameID")).asInteger(),
        AQOV_OnBeyanname.fieldByName(QStringLiteral("TesnarDosyaID")).asInteger(), Secenekler);
}
