#include "messaging/BeyannamePaketi.h"

#include <bit>
#include <limits>

#include "core/ExchangeRates.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/BeyannamePaketiIc.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace beyanname {

// ---- rows --------------------------------------------------------------------------------

int TSatir::TSonuc::sira(const char* kolon) const {
    // Open addressing on the literal's address; a slot once taken keeps its literal.
    std::size_t i = (reinterpret_cast<std::uintptr_t>(kolon) * 0x9E3779B97F4A7C15ull) >>
                    (64 - std::countr_zero(kIsaretSayisi));
    for (;; i = (i + 1) & (kIsaretSayisi - 1)) {
        const TIsaret& s = isaret[i];
        if (s.kolon == kolon)
            return s.sira;
        if (!s.kolon)
            break;
    }
    const QString adi = QString::fromLatin1(kolon).toUpper();
    const auto it = ad.constFind(adi);
    if (it == ad.constEnd())
        throw ov::DbError(QStringLiteral("HATA: Sorgu %1 alanını vermedi.").arg(adi));
    if (isaretDolu < kIsaretSayisi / 2) {
        isaret[i] = {kolon, *it};
        ++isaretDolu;
    }
    return *it;
}

const TSatir::THucre& TSatir::hucre(const char* kolon) const {
    if (!sonuc_)
        throw ov::DbError(QStringLiteral("HATA: Sorgu %1 alanını vermedi.").arg(kolon));
    return sonuc_->hucreler[ilk_ + sonuc_->sira(kolon)];
}

QString TSatir::metinOf(const THucre& h) const {
    switch (h.tur) {
        case THucre::Bos:
            return {};
        case THucre::Metin8:
            return QString::fromUtf8(sonuc_->metinler8.data() + h.yer[0], h.yer[1]);
        case THucre::Metin16:
            return QStringView(sonuc_->metinler16).mid(h.yer[0], h.yer[1]).toString();
        case THucre::Tarih:
            return ov::TDateTime(h.sayi).toDatabaseText();
        case THucre::Sayi:
            break;
    }
    return QString::number(h.sayi, 'g', 15);
}

bool TSatir::once(const TSatir& diger, const char* kolon) const {
    const auto sira = [](const THucre& h) {
        switch (h.tur) {
            case THucre::Bos:
                return 0;
            case THucre::Sayi:
            case THucre::Tarih:
                return 1;
            case THucre::Metin8:
            case THucre::Metin16:
                break;
        }
        return 2;
    };
    const THucre& a = hucre(kolon);
    const THucre& b = diger.hucre(kolon);
    if (sira(a) != sira(b))
        return sira(a) < sira(b);
    if (sira(a) == 1)
        return a.sayi < b.sayi;
    return sira(a) == 2 && metinOf(a) < diger.metinOf(b);
}

bool TSatir::isNull(const char* kolon) const {
    return hucre(kolon).tur == THucre::Bos;
}

QString TSatir::metin(const char* kolon) const {
    return metinOf(hucre(kolon));
}

bool TSatir::bos(const char* kolon) const {
    const THucre& h = hucre(kolon);
    switch (h.tur) {
        case THucre::Bos:
            return true;
        case THucre::Metin8:
        case THucre::Metin16:
            return h.yer[1] == 0;
        case THucre::Tarih:
        case THucre::Sayi:
            break;
    }
    return false;
}

double TSatir::sayi(const char* kolon) const {
    const THucre& h = hucre(kolon);
    if (h.tur == THucre::Metin8 || h.tur == THucre::Metin16)
        return metinOf(h).trimmed().toDouble();
    return h.sayi;
}

int TSatir::tam(const char* kolon) const {
    const THucre& h = hucre(kolon);
    if (h.tur == THucre::Metin8 || h.tur == THucre::Metin16)
        return metinOf(h).trimmed().toInt();
    return static_cast<int>(h.sayi);
}

ov::Currency TSatir::para(const char* kolon) const {
    return ov::Currency::fromDouble(sayi(kolon));
}

ov::TDateTime TSatir::tarih(const char* kolon) const {
    const THucre& h = hucre(kolon);
    switch (h.tur) {
        case THucre::Bos:
            return {};
        case THucre::Metin8:
        case THucre::Metin16:
            return ov::TDateTime::fromDatabaseText(metinOf(h));
        case THucre::Tarih:
        case THucre::Sayi:
            break;
    }
    return ov::TDateTime(h.sayi);
}

bool TSatir::mantik(const char* kolon) const {
    const THucre& h = hucre(kolon);
    if (h.tur == THucre::Metin8 || h.tur == THucre::Metin16) {
        const QString t = metinOf(h).trimmed();
        return t.compare(u"true", Qt::CaseInsensitive) == 0 || t.toInt() != 0;
    }
    return h.sayi != 0;
}

namespace {

// A place in a text buffer of a query; a query of more than 4 GB of text is refused.
quint32 yer(qsizetype n) {
    if (n > qsizetype(std::numeric_limits<quint32>::max()))
        throw ov::DbError(QStringLiteral("HATA: Sorgunun metinleri çok büyük."));
    return static_cast<quint32>(n);
}

}  // namespace

TSatirlar TSorgu::satirlar(ov::Connection& c, const QString& sql, const QVariantList& params) {
    using Cell = ov::Cursor::Cell;
    auto cur = c.cursor(sql, params);
    auto sonuc = std::make_shared<TSatir::TSonuc>();
    const auto& bilgi = cur->columns();
    const int n = static_cast<int>(bilgi.size());
    for (int i = 0; i < n; ++i)
        sonuc->ad.insert(bilgi[i].name.toUpper(), i);
    qsizetype satirSayisi = 0;
    while (cur->next()) {
        const qsizetype ilk = sonuc->hucreler.size();
        sonuc->hucreler.resize(ilk + n);
        ++satirSayisi;
        for (int i = 0; i < n; ++i) {
            TSatir::THucre& h = sonuc->hucreler[ilk + i];
            switch (cur->cell(i)) {
                case Cell::Null:
                    continue;
                case Cell::Number:
                    h.tur = TSatir::THucre::Sayi;
                    h.sayi = cur->toDouble(i);
                    continue;
                case Cell::Text:
                    // Kept as the database gives it; decoded when read.
                    if (const QByteArrayView u = cur->utf8(i); u.data()) {
                        h.tur = TSatir::THucre::Metin8;
                        h.yer[0] = yer(qsizetype(sonuc->metinler8.size()));
                        h.yer[1] = yer(u.size());
                        sonuc->metinler8.append(u.data(), size_t(u.size()));
                    } else {
                        const QStringView t = cur->text(i);
                        h.tur = TSatir::THucre::Metin16;
                        h.yer[0] = yer(sonuc->metinler16.size());
                        h.yer[1] = yer(t.size());
                        sonuc->metinler16.append(t);
                    }
                    continue;
                case Cell::Other:
                    break;
            }
            // Numbers, and the dates a server returns as such.
            const QVariant v = cur->value(i);
            if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
                h.tur = TSatir::THucre::Tarih;
                h.sayi = ov::TDateTime::fromDateTime(v.toDateTime()).days();
            } else {
                h.tur = TSatir::THucre::Sayi;
                h.sayi = v.toDouble();
            }
        }
    }
    TSatirlar sonucSatirlari;
    sonucSatirlari.reserve(satirSayisi);
    for (qsizetype r = 0; r < satirSayisi; ++r) {
        TSatir s;
        s.sonuc_ = sonuc;
        s.ilk_ = r * n;
        sonucSatirlari << std::move(s);
    }
    return sonucSatirlari;
}

std::optional<TSatir> TSorgu::ilkSatir(ov::Connection& c, const QString& sql,
                                       const QVariantList& params) {
    TSatirlar s = satirlar(c, sql, params);
    if (s.isEmpty())
        return std::nullopt;
    return s.first();
}

namespace {

// The length without trailing blanks.
qsizetype kirpikBoy(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return n;
}

}  // namespace

bool AyniMetin(const QString& a, const QString& b) {
    if (a == b)
        return true;
    // Letter by letter: the Turkish upper case maps each letter to one.
    const qsizetype n = kirpikBoy(a);
    if (n != kirpikBoy(b))
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (a.at(i) != b.at(i) && TurkceBuyukHarf(a.at(i)) != TurkceBuyukHarf(b.at(i)))
            return false;
    return true;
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

namespace {

// The rows of a table for every row of its parent table `ust` (joined on `anahtar`) whose
// `filtre` column is the bound value.
QString altSatirlarSorgusu(const TTablo& tablo, const char* ust, const char* anahtar,
                           const char* filtre) {
    QString sql = QStringLiteral("SELECT ");
    const QStringList kolonlar =
        QLatin1StringView(tablo.kolonlar).toString().split(QStringLiteral(", "));
    for (const QString& k : kolonlar) {
        if (&k != &kolonlar.first())
            sql += QStringLiteral(", ");
        sql += QStringLiteral("T.") + k;
    }
    return sql + QStringLiteral(
                     " FROM %1 AS T WITH(NOLOCK) INNER JOIN %2 AS U WITH(NOLOCK) ON "
                     "U.%3 = T.%3 WHERE U.%4 = ?")
                     .arg(QLatin1StringView(tablo.ad), QLatin1StringView(ust),
                          QLatin1StringView(anahtar), QLatin1StringView(filtre));
}

}  // namespace

namespace {

// The rows ordered by their `anahtar` column, rows of equal keys in the order given; `aralik`
// is told each key's first row and count.
template <class F>
std::vector<TSatir> grupla(const TSatirlar& satirlar, const char* anahtar, F&& aralik) {
    std::vector<std::pair<int, qsizetype>> sira;  // key and row
    sira.reserve(satirlar.size());
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        sira.emplace_back(satirlar.at(i).tam(anahtar), i);
    std::sort(sira.begin(), sira.end());
    std::vector<TSatir> sonuc;
    sonuc.reserve(sira.size());
    for (qsizetype bas = 0; bas < qsizetype(sira.size());) {
        qsizetype son = bas;
        for (; son < qsizetype(sira.size()) && sira[son].first == sira[bas].first; ++son)
            sonuc.push_back(satirlar.at(sira[son].second));
        aralik(sira[bas].first, bas, son - bas);
        bas = son;
    }
    return sonuc;
}

}  // namespace

qsizetype TDerleyici::kalemSirasi(int kalemID) {
    if (sonKalemSirasi_ == -2 || kalemID != sonKalemID_) {
        dosyaKalemleri();
        sonKalemID_ = kalemID;
        sonKalemSirasi_ = kalemSirasi_.value(kalemID, -1);
    }
    return sonKalemSirasi_;
}

TSatirAraligi TDerleyici::kalemSatirlari(const TTablo& tablo, int kalemID) {
    auto it = kalemAltSatirlari_.find(&tablo);
    if (it == kalemAltSatirlari_.end()) {
        TKalemTablosu t;
        t.kalemler.resize(dosyaKalemleri().size());
        t.satirlar = grupla(
            satirlar(altSatirlarSorgusu(tablo, "KALEMLER", "KALEMID", "DOSYAID"), {dosyaID_}),
            "KALEMID", [&](int id, qsizetype bas, qsizetype adet) {
                if (const auto sira = kalemSirasi_.constFind(id); sira != kalemSirasi_.constEnd())
                    t.kalemler[*sira] = {bas, adet};
            });
        it = kalemAltSatirlari_.emplace(&tablo, std::move(t)).first;
    }
    TKalemTablosu& t = it->second;
    if (const qsizetype sira = kalemSirasi(kalemID); sira >= 0)
        return TSatirAraligi(t.satirlar).subspan(t.kalemler[sira].bas, t.kalemler[sira].adet);
    // A line of another file (a value line may name one): read on its own.
    auto diger = t.digerleri.find(kalemID);
    if (diger == t.digerleri.end()) {
        const TSatirlar s = satirlar(QStringLiteral("SELECT ") + QLatin1String(tablo.kolonlar) +
                                         QStringLiteral(" FROM ") + QLatin1String(tablo.ad) +
                                         QStringLiteral(" WITH(NOLOCK) WHERE KALEMID = ?"),
                                     {kalemID});
        diger = t.digerleri.emplace(kalemID, std::vector<TSatir>(s.begin(), s.end())).first;
    }
    return diger->second;
}

TSatirAraligi TDerleyici::cevapSatirlari(const TTablo& tablo, int kalemCevapID) {
    if (!onayliCevap_)
        return {};
    auto it = cevapAltSatirlari_.find(&tablo);
    if (it == cevapAltSatirlari_.end()) {
        TCevapTablosu t;
        t.satirlar =
            grupla(satirlar(altSatirlarSorgusu(tablo, "KALEMCEVAP", "KALEMCEVAPID", "DOSYACEVAPID"),
                            {onayliCevap_->tam("DOSYACEVAPID")}),
                   "KALEMCEVAPID", [&](int id, qsizetype bas, qsizetype adet) {
                       t.cevaplar.insert(id, {bas, adet});
                   });
        it = cevapAltSatirlari_.emplace(&tablo, std::move(t)).first;
    }
    const TCevapTablosu& t = it->second;
    const auto yer = t.cevaplar.constFind(kalemCevapID);
    if (yer == t.cevaplar.constEnd())
        return {};
    return TSatirAraligi(t.satirlar).subspan(yer->bas, yer->adet);
}

const TSatirlar& TDerleyici::dosyaKalemleri() {
    if (!kalemler_) {
        // Ordered here: sorting the wide rows costs the database more than reading them.
        kalemler_ = satirlar(QStringLiteral("SELECT ") + QLatin1String(tablo::Kalemler.kolonlar) +
                                 QStringLiteral(" FROM KALEMLER WITH(NOLOCK) WHERE DOSYAID = ?"),
                             {dosyaID_});
        std::stable_sort(kalemler_->begin(), kalemler_->end(),
                         [](const TSatir& a, const TSatir& b) { return a.once(b, "KALEMSIRANO"); });
        for (int i = 0; i < kalemler_->size(); ++i)
            kalemSirasi_.insert(kalemler_->at(i).tam("KALEMID"), i);
    }
    return *kalemler_;
}

std::optional<TSatir> TDerleyici::kalemGetir(int kalemID) {
    const TSatirlar& k = dosyaKalemleri();
    if (const auto it = kalemSirasi_.constFind(kalemID); it != kalemSirasi_.constEnd())
        return k.at(*it);
    return ilkSatir(QStringLiteral("SELECT ") + QLatin1String(tablo::Kalemler.kolonlar) +
                        QStringLiteral(" FROM KALEMLER WITH(NOLOCK) WHERE KALEMID = ?"),
                    {kalemID});
}

std::optional<TSatir> TDerleyici::kalemCevabi(int kalemSiraNo) {
    if (!onayliCevap_)
        return std::nullopt;
    if (!kalemCevaplari_) {
        kalemCevaplari_.emplace();
        for (const TSatir& s : satirlar(
                 QStringLiteral("SELECT * FROM KALEMCEVAP WITH(NOLOCK) WHERE DOSYACEVAPID = ?"),
                 {onayliCevap_->tam("DOSYACEVAPID")}))
            if (!kalemCevaplari_->contains(s.tam("KALEMSIRANO")))
                kalemCevaplari_->insert(s.tam("KALEMSIRANO"), s);
    }
    const auto it = kalemCevaplari_->constFind(kalemSiraNo);
    if (it == kalemCevaplari_->constEnd())
        return std::nullopt;
    return *it;
}

QString TDerleyici::kodAdi(const char* tablo, const QString& kod) {
    if (kod.isEmpty())
        return {};
    QHash<QString, QString>& adlar = kodAdlari_[tablo];
    const auto it = adlar.constFind(kod);
    if (it != adlar.constEnd())
        return *it;
    const QString ad = KodAdiGetir(QLatin1String(tablo), kod);
    adlar.insert(kod, ad);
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
    auto k = dovizKurlari_.constFind(doviz);
    if (k == dovizKurlari_.constEnd())
        k = dovizKurlari_.insert(doviz, DovizKuruBul(beyanTuru_, doviz, kurSatiri()));
    if (k->Hata == TKurHatasi::Yok)
        return TutarCevirHesapla(doviz, tutar, k->Kur, k->USDKuru, k->EURKuru).TLTutar;
    if (tutar != ov::Currency())
        kurHatasi(k->Hata, doviz, kurTarihi_, eleman);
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
