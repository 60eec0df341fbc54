#include "onbeyanname/OzetBeyanIslemleri.h"

#include "core/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/text/DateTime.h"

QString OzetBeyanEklemeKontrolu(int Mevcut) {
    return Mevcut >= kOzetBeyanSiniri
               ? QStringLiteral("HATA: Bir ön beyannamede en fazla 99 kalem ÖZBY girebilirsiniz!")
               : QString();
}

QString TasimaSenediSatiriEklemeKontrolu(int Mevcut) {
    return Mevcut >= kOzetBeyanSiniri
               ? QStringLiteral(
                     "HATA: Bir ÖZBY içerisinde en fazla 99 adet taşıma senedi açma "
                     "satırı girebilirsiniz!")
               : QString();
}

void YeniOzetBeyanDegerleri(ov::Dataset& Acma, int OnBeyannameID, ov::TDateTime Simdi) {
    Acma.fieldByName(QStringLiteral("OnBeyannameID")).setAsInteger(OnBeyannameID);
    // Kept as the float date-time the column has always held.
    Acma.fieldByName(QStringLiteral("Kayit")).setAsFloat(Simdi.days());
    Acma.fieldByName(QStringLiteral("AmbarIci")).setAsString(QStringLiteral("0"));
    Acma.fieldByName(QStringLiteral("BaskaBirRejIleAcilacak")).setAsString(QStringLiteral("0"));
    Acma.fieldByName(QStringLiteral("TSTumuBirKismi")).setAsString(QStringLiteral("2"));
    Acma.fieldByName(QStringLiteral("TasimaSenediTekliCoklu")).setAsInteger(0);
}

namespace {

const QString kBelgeSatirlariniSil = QStringLiteral(
    "DELETE FROM OV_OBTSTasimaSenediSatirlari WHERE TasimaSenetID IN (SELECT TasimaSenetID FROM "
    "OV_OBTasimaSenetleri WHERE OzetBeyanID = ?)");

}  // namespace

void OzetBeyanSil(int OzetBeyanID) {
    ov::Connection& c = TesnarBaglantisi();
    ov::TransactionScope islem(c);
    c.exec(QStringLiteral("DELETE FROM OV_TasimaSenediSatirlari WHERE OzetBeyanID = ?"),
           {OzetBeyanID});
    c.exec(kBelgeSatirlariniSil, {OzetBeyanID});
    c.exec(QStringLiteral("DELETE FROM OV_OBTasimaSenetleri WHERE OzetBeyanID = ?"), {OzetBeyanID});
    c.exec(QStringLiteral("DELETE FROM OV_OzetBeyan WHERE OzetBeyanID = ?"), {OzetBeyanID});
    islem.commit();
}

void OBTasimaSenediSil(int TasimaSenetID) {
    ov::Connection& c = TesnarBaglantisi();
    ov::TransactionScope islem(c);
    c.exec(QStringLiteral("DELETE FROM OV_OBTSTasimaSenediSatirlari WHERE TasimaSenetID = ?"),
           {TasimaSenetID});
    c.exec(QStringLiteral("DELETE FROM OV_OBTasimaSenetleri WHERE TasimaSenetID = ?"),
           {TasimaSenetID});
    islem.commit();
}

TAmbarKoduDurumu AmbarKoduDenetle(const QString& Kod) {
    TAmbarKoduDurumu d;
    bool bulundu = false;
    d.Adi = KodAdiGetir(QStringLiteral("AMBARLAR"), Kod, bulundu);
    if (!Kod.isEmpty())
        d.Renk = bulundu ? QColor(Qt::white) : QColor(Qt::red);
    return d;
}

bool AmbarIcinde(ov::Dataset& Acma) {
    return Acma.active() && !Acma.isEmpty() &&
           Acma.fieldByName(QStringLiteral("AmbarIci")).asString() == QLatin1String("1");
}
