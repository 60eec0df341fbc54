#include "invoices/FaturaKurallari.h"

#include <QStringList>
#include <QUuid>

#include "core/CurrencyRules.h"
#include "core/Lookups.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Clock.h"

const QString kYesilAlanlarMesaji =
    QStringLiteral("YEŞİL ile belirtilen alanları boş geçemezsiniz?");
const QString kSaticisizYeniFaturaMesaji = QStringLiteral(
    "HATA: Satıcı firma seçilmeden yeni fatura kaydedilemez! Lütfen önce satıcı firmayı "
    "seçiniz.");

namespace {

using O = TFaturaOdak;

QString ayniNoMesaji(const QString& no) {
    return no + QStringLiteral(
                    " no''lu fatura numarasından daha önceden girilmiş Lütfen kontrol ediniz!");
}

// A difference field counts as entered when its edit holds anything, zero included.
bool farkGirilmis(const QString& metin, ov::Currency deger) {
    return deger > ov::Currency() || !metin.isEmpty();
}

std::optional<int> ilkID(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

}  // namespace

TFaturaKayitSonucu FaturaKayitDenetle(const TFaturaKayitGirdisi& g,
                                      const TFaturaKayitSorgulari& s) {
    const QString tip = g.ihracat ? QStringLiteral("EX") : QStringLiteral("IM");
    if (g.faturaGUID.trimmed().isEmpty())
        return {QStringLiteral("HATA: Fatura GUID (Barkod No) alanı boş olamaz!"), O::FaturaGUID};
    if (s.ayniGUID(g.firmaID, g.faturaGUID, tip, g.yeniKayit ? 0 : g.faturaID))
        return {g.faturaGUID + QStringLiteral(" no''lu FaturaGUID (Barkod) numarasından daha "
                                              "önceden girilmiş Lütfen kontrol ediniz!"),
                O::FaturaGUID};
    if (g.teslimSekli.trimmed().isEmpty())
        return {QStringLiteral("HATA: Teslim Şekli girişi zorunludur!"), O::TeslimSekli};
    const TNavlunSigorta ns = TeslimSekliNavlunSigorta(g.teslimSekli, g.faturaTipi);
    const bool navlunFarki = farkGirilmis(g.navlunFarkiMetni, g.navlunFarki);
    const bool sigortaFarki = farkGirilmis(g.sigortaFarkiMetni, g.sigortaFarki);
    if (!g.ihracat && navlunFarki)
        return {QStringLiteral("HATA: İhracat (EX) Faturaları dışında NAVLUN farkı girilemez!"),
                O::NavlunFarki};
    if (!g.ihracat && sigortaFarki)
        return {QStringLiteral("HATA: İhracat (EX) Faturaları dışında SİGORTA farkı girilemez!"),
                O::SigortaFarki};
    if (g.ihracat && ns.NavlunEkle && navlunFarki)
        return {QStringLiteral("HATA: ") + g.teslimSekli +
                    QStringLiteral(" Teslim şeklinde \"Navlun Farkı\" girilemez!"),
                O::NavlunFarki};
    if (g.ihracat && ns.SigortaEkle && sigortaFarki)
        return {QStringLiteral("HATA: ") + g.teslimSekli +
                    QStringLiteral(" Teslim şeklinde \"Sigorta Farkı\" girilemez!"),
                O::SigortaFarki};
    if (!g.faturaDovizi.isEmpty() && !s.dovizVar(g.faturaDovizi))
        return {QStringLiteral("HATA:  Fatura Para Birimi Hatalı LÜTFEN düzeltiniz!"),
                O::FaturaDovizi};
    if (g.ihracat && g.saticiID > 0 && !g.faturaDovizi.isEmpty()) {
        const QString saticiDovizi = s.saticiDovizi(g.saticiID);
        if (!saticiDovizi.isEmpty() && saticiDovizi != g.faturaDovizi)
            return {QStringLiteral("HATA: Satıcı firma fatura dövizi (") + saticiDovizi +
                        QStringLiteral(") ile fatura dövizi (") + g.faturaDovizi +
                        QStringLiteral(") farklı olamaz!"),
                    O::FaturaDovizi};
    }
    for (const QString* yesil : {&g.firmaAdi, &g.faturaNo, &g.brutKG, &g.netKG, &g.kapAdet})
        if (yesil->trimmed().isEmpty())
            return {kYesilAlanlarMesaji, O::Yok};
    if (g.yeniKayit) {
        // The number is unique per seller on a new invoice: without a seller there is nothing
        // to test against, and the row would go in unchecked.
        if (g.saticiID <= 0)
            return {kSaticisizYeniFaturaMesaji, O::Satici};
        if (s.ayniNoSatici(g.saticiID, g.faturaNo, tip))
            return {ayniNoMesaji(g.faturaNo), O::FaturaNo};
    } else if (s.ayniNoFirma(g.firmaID, g.faturaNo, tip, g.faturaID)) {
        return {ayniNoMesaji(g.faturaNo), O::FaturaNo};
    }
    return {};
}

TFaturaKayitSorgulari FaturaKayitSorgulari(ov::Connection& db) {
    ov::Connection* c = &db;
    TFaturaKayitSorgulari s;
    s.ayniGUID = [c](int firma, const QString& guid, const QString& tip, int haric) {
        return ilkID(c->scalar(
            QStringLiteral("SELECT TOP 1 FaturaID FROM OV_Fatura WITH(NOLOCK) WHERE FirmaID = ? "
                           "AND FaturaGUID = ? AND FaturaTipi = ? AND FaturaID <> ?"),
            {firma, guid, tip, haric}));
    };
    s.dovizVar = [](const QString& doviz) {
        bool bulundu = false;
        KodAdiGetir(QStringLiteral("DOVIZCINSLERI"), doviz, bulundu);
        return bulundu;
    };
    s.saticiDovizi = [](int satici) { return AdresFaturaDovizGetir(satici); };
    s.ayniNoSatici = [c](int satici, const QString& no, const QString& tip) {
        return ilkID(c->scalar(
            QStringLiteral("SELECT TOP 1 FaturaID FROM OV_Fatura WITH(NOLOCK) WHERE SaticiID = ? "
                           "AND FaturaNo = ? AND FaturaTipi = ?"),
            {satici, no, tip}));
    };
    s.ayniNoFirma = [c](int firma, const QString& no, const QString& tip, int haric) {
        return ilkID(c->scalar(
            QStringLiteral("SELECT TOP 1 FaturaID FROM OV_Fatura WITH(NOLOCK) WHERE FirmaID = ? "
                           "AND FaturaNo = ? AND FaturaTipi = ? AND FaturaID <> ?"),
            {firma, no, tip, haric}));
    };
    return s;
}

void YeniFaturaVarsayilanlari(ov::Dataset& f, const TYeniFaturaGirdisi& g) {
    const ov::TDateTime simdi = ov::TDateTime::fromDateTime(ov::clock().now());
    f.fieldByName(QStringLiteral("KayitZamani")).setAsDateTime(simdi);
    const bool ihracat = g.faturaTipi != 0;
    f.fieldByName(QStringLiteral("FaturaTipi"))
        .setAsString(ihracat ? QStringLiteral("EX") : QStringLiteral("IM"));
    for (const char* bayrak : {"Bedelsiz", "Kapatildi", "Onaylandi", "TesellumOnayi", "Gonderildi"})
        f.fieldByName(QString::fromLatin1(bayrak)).setAsBoolean(false);
    f.fieldByName(QStringLiteral("ATROrjinalKopya")).setAsInteger(0);
    f.fieldByName(QStringLiteral("FaturaOlusturanID")).setAsInteger(g.kullaniciId);
    f.fieldByName(QStringLiteral("FaturaOlusturmaZamani")).setAsDateTime(simdi);
    if (g.globalFirmaID > 0) {
        f.fieldByName(QStringLiteral("FirmaID")).setAsInteger(g.globalFirmaID);
        f.fieldByName(ihracat ? QStringLiteral("SaticiID") : QStringLiteral("AliciID"))
            .setAsInteger(g.globalFirmaID);
    }
    // The owner firm is the settings' working firm even when the party came from the main
    // window's choice.
    f.fieldByName(QStringLiteral("FirmaID")).setAsInteger(g.calisilanFirmaID);
    if (g.tasiyiciFirmaID > 0)
        f.fieldByName(QStringLiteral("TasiyiciID")).setAsInteger(g.tasiyiciFirmaID);
}

QString FaturaGUIDUret(const QString& mevcut) {
    if (!mevcut.trimmed().isEmpty())
        return mevcut;
    return GUIDTiresiz(QUuid::createUuid());
}

// ---- lines --------------------------------------------------------------------------------

const QString kKarsidaKalemSorusu = QStringLiteral(
    "Bu fatura Web Servis ile gönderilmiş yada web servis üzerinden alınmıştır veya bu kalem "
    "karşı tarafa gönderilmiştir!\rBu fatura satırının silinmesi için silindi olarak "
    "işaretlenerek web servis ile tekrar gönderilmesi gerekmektedir.\rBu şekilde fatura satırı "
    "karşılıklı olarak silinmiş olacaktır.\rWeb servis gönderimi yapıldıktan sonra fatura satırı "
    "otomatik olarak silinecektir.\rFatura satırının silindi olarak işaretlenmesini istiyor "
    "musunuz?");
QString KalemGetirmeEngeli(bool onaylandi, bool kapatildi, bool kalemVar) {
    if (onaylandi)
        return QStringLiteral("HATA: Onaylanmış faturalara başka faturadan kalem getirilemez!");
    if (kapatildi)
        return QStringLiteral("HATA: Kapatılmış faturalara başka faturadan kalem getirilemez!");
    if (kalemVar)
        return QStringLiteral(
            "HATA: Başka faturadan kalem getirebilmek için bu faturaya herhangi "
            "bir fatura kalem girişi yapılmamış olmalıdır!");
    return {};
}

const QString kKalemSilSorusu = QStringLiteral("Bu Fatura Kalemi Silinsin mi?");
const QString kGonderilmisFaturaUyarisi = QStringLiteral(
    "UYARI: Bu fatura karşı tarafa gönderilmiş yada karşı taraftan bu tarafa gönderilmiş bir "
    "faturadır!\rFakat bu kalem karşıdan gelmemiş yada karşıya gönderilmemiş olarak "
    "görünmektedir. Eski tip kayıtlarda durum bu şekilde görüntülenebilir.\rEğer bu fatura "
    "kalemi karşıda olan bir kalem ise silme işlemini yapmamanız gerekir. Lütfen dikkat "
    "ediniz.\r\r");

QString KalemSilSorusu(bool gonderildi, const QString& invGUID) {
    return (gonderildi || !invGUID.isEmpty()) ? kGonderilmisFaturaUyarisi + kKalemSilSorusu
                                              : kKalemSilSorusu;
}

QString KalemIsaretlendiMesaji(int sira) {
    return QStringLiteral("Faturanın ") + QString::number(sira) +
           QStringLiteral(
               " sıra nolu kalemi silinmek üzere işaretlenmiştir. İlk başarılı fatura "
               "servis gönderiminde bu kalem silinecektir.");
}

void KalemSilindiIsaretle(ov::Dataset& k) {
    if (k.state() != ov::DatasetState::Edit && k.state() != ov::DatasetState::Insert)
        k.edit();
    k.fieldByName(QStringLiteral("RemovedLine")).setAsBoolean(true);
    k.post();
}

void KalemCocuklariylaSil(ov::Connection& db, ov::Dataset& k,
                          const std::function<void()>& oncekiCommit) {
    const QVariantList id{k.fieldByName(QStringLiteral("FaturaKalemID")).asInteger()};
    try {
        ov::TransactionScope t(db);
        db.exec(QStringLiteral("DELETE FROM OV_FaturaKalemBelgeler WHERE FaturaKalemID = ?"), id);
        db.exec(QStringLiteral("DELETE FROM OV_FaturaKalemMasraf WHERE FaturaKalemID = ?"), id);
        k.deleteRecord();
        if (oncekiCommit)
            oncekiCommit();
        t.commit();
    } catch (const ov::DbError&) {
        // The list dropped the row before the rollback brought it back.
        k.requery();
        throw;
    }
}

// ---- costs and side costs -----------------------------------------------------------------

const QStringList& MasrafKodlari() {
    static const QStringList v = {
        QStringLiteral("NAVLUN"),         QStringLiteral("SİGORTA"),
        QStringLiteral("YD_KOMİSYONLAR"), QStringLiteral("YD_DEPOLAMA"),
        QStringLiteral("YD_ROYALTİ"),     QStringLiteral("YD_FAİZ(BANKA)"),
        QStringLiteral("YD_GÖZETİM"),     QStringLiteral("YD_KKBF"),
        QStringLiteral("YD_DİĞER"),       QStringLiteral("Yİ_BANKAKOMİSYONU"),
        QStringLiteral("Yİ_DEPOLAMA"),    QStringLiteral("Yİ_TAHLİYE"),
        QStringLiteral("Yİ_LİMAN"),       QStringLiteral("Yİ_KÜLTÜRFONU"),
        QStringLiteral("Yİ_KKDF"),        QStringLiteral("Yİ_ÇEVRE"),
        QStringLiteral("Yİ_DİĞER"),
    };
    return v;
}

bool MasrafDoviziKilitli(const QString& kodu) {
    return kodu.left(2) == QStringLiteral("Yİ");
}

QString MasrafKayitDenetle(const QString& teslimSekli, const QString& faturaTipi,
                           const QString& kodu) {
    const bool navlun = kodu == QLatin1String("NAVLUN");
    const bool sigorta = kodu == QStringLiteral("SİGORTA");
    if (teslimSekli.trimmed().isEmpty() && (navlun || sigorta))
        return QStringLiteral(
            "HATA: Faturanın \"Teslim Şekli\" belirlenmeden NAVLUN,SİGORTA girişi yapılamaz!");
    const TNavlunSigorta ns = TeslimSekliNavlunSigorta(teslimSekli, faturaTipi);
    if (!ns.NavlunEkle && navlun)
        return QStringLiteral("HATA: ") + teslimSekli +
               QStringLiteral(" Teslim şeklinde NAVLUN girişi yapılamaz!");
    if (!ns.SigortaEkle && sigorta)
        return QStringLiteral("HATA: ") + teslimSekli +
               QStringLiteral(" Teslim şeklinde SİGORTA girişi yapılamaz!");
    return {};
}

namespace {
const char* const kYanMasrafKodlari[] = {"900", "901", "902"};
const char* const kYanMasrafAciklamalari[] = {"NAVLUN", "GÜMRÜKLEME", "PAKETLEME"};
}  // namespace

QString YanMasrafKodu(int i) {
    return i >= 0 && i < 3 ? QString::fromLatin1(kYanMasrafKodlari[i]) : QString();
}

QString YanMasrafAciklamasi(int i) {
    return i >= 0 && i < 3 ? QString::fromUtf8(kYanMasrafAciklamalari[i]) : QString();
}

int YanMasrafKodIndeksi(const QString& kodu) {
    for (int i = 0; i < 3; ++i)
        if (kodu.trimmed() == QLatin1String(kYanMasrafKodlari[i]))
            return i;
    return -1;
}

ov::Currency YanMasrafToplami(ov::Dataset& y) {
    ov::Currency toplam;
    if (!y.active())
        return toplam;
    const ov::Bookmark yer = y.bookmark();
    y.disableControls();
    for (y.first(); !y.eof(); y.next())
        toplam += y.fieldByName(QStringLiteral("Tutar")).asCurrency();
    if (y.bookmarkValid(yer))
        y.gotoBookmark(yer);
    y.enableControls();
    return toplam;
}

bool YanMasrafToplaminiIsle(ov::Dataset& f, ov::Dataset& y) {
    if (f.fieldByName(QStringLiteral("Onaylandi")).asBoolean() ||
        f.fieldByName(QStringLiteral("Kapatildi")).asBoolean())
        return false;
    const ov::Currency toplam = YanMasrafToplami(y);
    ov::Field& alan = f.fieldByName(QStringLiteral("TedarikDisiYanMasraf"));
    if (toplam == alan.asCurrency())  // an empty total reads as 0
        return false;
    if (f.state() != ov::DatasetState::Edit && f.state() != ov::DatasetState::Insert)
        f.edit();
    alan.setAsCurrency(toplam);
    f.post();
    f.edit();
    return true;
}
