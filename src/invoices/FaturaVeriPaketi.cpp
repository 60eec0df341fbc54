#include "invoices/FaturaVeriPaketi.h"

#include <QSet>

#include "core/CodeRules.h"
#include "core/Lookups.h"
#include "core/TextHelpers.h"
#include "exchangedocs/VeriPaket.h"
#include "messaging/PaketDegerleri.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace {

using ov::Dataset;

QString metin(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asString();
}
QString tutar(Dataset& d, const char* alan) {
    return CurrencyToXMLDecimal(d.fieldByName(QLatin1String(alan)).asCurrency());
}
QString ondalik(Dataset& d, const char* alan) {
    return TFaturaVeriPaketi::DoubleToXMLDecimal(d.fieldByName(QLatin1String(alan)).asFloat());
}
int tamsayi(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asInteger();
}

class Yazici {
public:
    Yazici(ov::Connection& db, const QTimeZone& bolge)
        : bolge_(bolge),
          belgeler_(&db),
          masraflar_(&db),
          yanMasraflar_(&db),
          kalemler_(&db),
          kalemBelgeler_(&db),
          kalemMasraflar_(&db) {
        belgeler_.setSql(
            QStringLiteral("SELECT * FROM OV_FaturaBelgeler WHERE FaturaID = :FaturaID"));
        masraflar_.setSql(
            QStringLiteral("SELECT * FROM OV_FaturaMasraf WHERE FaturaID = :FaturaID"));
        yanMasraflar_.setSql(
            QStringLiteral("SELECT * FROM OV_FaturaYanMasraf WHERE FaturaID = :FaturaID"));
        kalemler_.setSql(QStringLiteral(
            "SELECT * FROM OV_FaturaKalem WHERE FaturaID = :FaturaID ORDER BY Sira"));
        kalemBelgeler_.setSql(QStringLiteral(
            "SELECT * FROM OV_FaturaKalemBelgeler WHERE FaturaKalemID = :FaturaKalemID"));
        kalemMasraflar_.setSql(QStringLiteral(
            "SELECT * FROM OV_FaturaKalemMasraf WHERE FaturaKalemID = :FaturaKalemID"));
    }

    QString tarih(Dataset& d, const char* alan) const {
        return TFaturaVeriPaketi::DateTimeToXMLDateTime(
            d.fieldByName(QLatin1String(alan)).asDateTime(), bolge_);
    }

    void fatura(IXMLVeriPaket_Fatura* x, Dataset& f, int sira) {
        x->Set_Sira(sira);
        x->Set_BarkodNo(metin(f, "FaturaGUID"));
        x->Set_IthalatNo(metin(f, "IthalatNo"));
        x->Set_LADAListNo(metin(f, "LadaListNo"));
        x->Set_GirisFaturaNo(metin(f, "FaturaNo"));
        x->Set_FaturaTarihi(tarih(f, "FaturaTarihi"));
        x->Set_IthalataAitToplamFaturaTutari(tutar(f, "FaturaTutari"));
        x->Set_FaturaDovizTipi(metin(f, "FaturaDovizi"));
        x->Set_Plaka(metin(f, "Konsimento"));
        x->Set_Bedelsiz(f.fieldByName(QStringLiteral("Bedelsiz")).asBoolean()
                            ? QStringLiteral("EVET")
                            : QStringLiteral("HAYIR"));
        x->Set_TeslimSekli(metin(f, "TeslimSekli"));
        x->Set_GumrukYeri(metin(f, "TeslimYeri"));
        const int satici = tamsayi(f, "SaticiID");
        x->Set_TedarikciNo(AdresFirmaReferansGetir(satici));
        x->Set_TedarikciAdi(AdresAdiGetir(satici));
        x->Set_AliciFirmaNo(AdresFirmaReferansGetir(tamsayi(f, "AliciID")));
        x->Set_NakliyeciFirmaNo(AdresFirmaReferansGetir(tamsayi(f, "TasiyiciID")));
        x->Set_NakilAraciTuru(metin(f, "NakilAracTuruZEV"));
        x->Set_UlkeKodu(metin(f, "TicaretYapilanUlke"));
        x->Set_ATRFormNo(metin(f, "ATRNo"));
        x->Set_ATRTarihi(tarih(f, "ATRTarihi"));
        x->Set_OdemeSekli(OdemeSekliMusteriKodu(metin(f, "OdemeSekli")));
        x->Set_ToplamIthalatBedeli(tutar(f, "ToplamIthalatBedeli"));
        x->Set_CMRBelgeNo(metin(f, "CmrBelgeNo"));
        x->Set_FaturaTipi(metin(f, "FaturaTipi"));
        x->Set_IskontoTutar(tutar(f, "IskontoTutar"));
        x->Set_BrutKG(ondalik(f, "BrutKG"));
        x->Set_NetKG(ondalik(f, "NetKG"));
        x->Set_KapAdet(tamsayi(f, "KapAdet"));
        x->Set_AraKonsimentoNo(metin(f, "AraKonsimento"));
        x->Set_ProformaFaturaNo(metin(f, "ProformaFaturaNo"));
        x->Set_TedarikDisiYanMasraf(tutar(f, "TedarikDisiYanMasraf"));
        x->Set_TercihEdilenAntrepo(metin(f, "TercihEdilenAntrepo"));
        x->Set_TPSOnayKodu(metin(f, "TPSOnayKodu"));
        x->Set_TPSOnayTarihi(tarih(f, "TPSOnayTarihi"));
        x->Set_BankaYazisiNo(metin(f, "BankaYazisiNo"));
        x->Set_OdemeTarihi(tarih(f, "OdemeTarihi"));
        x->Set_BTBFormNo(metin(f, "BTBFormNo"));
        x->Set_BTBFormTarihi(tarih(f, "BTBFormTarihi"));
        x->Set_BankaKodu(metin(f, "BankaKodu"));
        x->Set_AracGelisZamani(tarih(f, "AracGelisZamani"));

        const int id = tamsayi(f, "FaturaID");
        // A list element is written only for a list with items: its getter creates it.
        satirlar(
            belgeler_, "FaturaID", id, [&] { return x->Get_FaturaBelgeler()->Add(); },
            [&](IXMLVeriPaket_Belge* b, Dataset& d) { belge(b, d); });
        satirlar(
            masraflar_, "FaturaID", id, [&] { return x->Get_FaturaMasraflar()->Add(); },
            [&](IXMLVeriPaket_Masraf* m, Dataset& d) { masraf(m, d); });
        satirlar(
            yanMasraflar_, "FaturaID", id, [&] { return x->Get_FaturaYanMasraflar()->Add(); },
            [&](IXMLVeriPaket_YanMasraf* y, Dataset& d) {
                y->Set_Kodu(metin(d, "Kodu"));
                y->Set_Aciklama(metin(d, "Aciklama"));
                y->Set_Tutar(tutar(d, "Tutar"));
            });
        satirlar(
            kalemler_, "FaturaID", id, [&] { return x->Get_Kalemler()->Add(); },
            [&](IXMLVeriPaket_Kalem* k, Dataset& d) { kalem(k, d); });
    }

private:
    template <class Ekle, class Doldur>
    void satirlar(Dataset& q, const char* anahtar, int id, Ekle ekle, Doldur doldur) {
        q.close();
        q.paramByName(QLatin1String(anahtar)).setValue(id);
        q.open();
        for (q.first(); !q.eof(); q.next())
            doldur(ekle(), q);
        q.close();
    }

    void belge(IXMLVeriPaket_Belge* b, Dataset& d) {
        const QString kod = metin(d, "BelgeKodu");
        b->Set_BelgeKodu(kod);
        b->Set_BelgeAdi(KodAdiGetir(QStringLiteral("BELGEKODLARI"), kod));
        b->Set_BelgeNo(metin(d, "BelgeNo"));
        b->Set_BelgeTarihi(tarih(d, "BelgeTarihi"));
    }

    void masraf(IXMLVeriPaket_Masraf* m, Dataset& d) {
        m->Set_Kodu(metin(d, "Kodu"));
        m->Set_Tutari(tutar(d, "Tutari"));
        m->Set_Dovizi(metin(d, "Dovizi"));
        const QString belgeNo = metin(d, "BelgeNo");
        if (belgeNo.isEmpty())
            return;
        m->Set_BelgeNo(belgeNo);
        if (d.fieldByName(QStringLiteral("BelgeTarihi")).asDateTime().days() > 0)
            m->Set_BelgeTarihi(tarih(d, "BelgeTarihi"));
    }

    void kalem(IXMLVeriPaket_Kalem* k, Dataset& d) {
        k->Set_PozisyonNo(tamsayi(d, "Sira"));
        k->Set_Tutar(tutar(d, "Tutari"));
        k->Set_KabulMiktari(ondalik(d, "MiktarZEV"));
        k->Set_SatinalmaBirimi(metin(d, "MiktarBirimiZEV"));
        const QString zevKodu = metin(d, "ParcaKoduZEV");
        k->Set_ParcaKodu(zevKodu.isEmpty() ? metin(d, "ParcaKodu") : zevKodu);
        const QString zevTanimi = metin(d, "ZEVParcaTanimi");
        k->Set_ParcaAdi(zevTanimi.isEmpty() ? metin(d, "ParcaTanimi") : zevTanimi);
        k->Set_GTIP(metin(d, "GTIP"));
        k->Set_ParcaBirimFiyati(tutar(d, "BirimFiyati"));
        k->Set_SiparisNo(metin(d, "SiparisNo"));
        k->Set_IrsaliyeNo(metin(d, "IrsaliyeNo"));
        k->Set_AmbarKabulNo(metin(d, "AmbarKabulNo"));
        k->Set_AmbarKabulTarihi(tarih(d, "AmbarKabulTarihi"));
        k->Set_SiparisMiktari(ondalik(d, "SiparisMiktari"));
        k->Set_BrutKG(ondalik(d, "BrutKG"));
        k->Set_NetKG(ondalik(d, "NetKG"));
        k->Set_IstatistikiMiktar(ondalik(d, "IstatistikiMiktar"));
        k->Set_IstatistikiMiktarBirimi(metin(d, "IstatistikiMiktarBirimi"));
        k->Set_MenseiUlke(metin(d, "MenseiUlke"));
        k->Set_MalzemeSeriNo(metin(d, "MalzemeSeriNo"));
        k->Set_CevrimSonrasiMiktar(ondalik(d, "CevrimSonrasiMiktar"));
        k->Set_CevrimSonrasiMiktarBirimi(metin(d, "CevrimSonrasiMiktarBirimi"));
        k->Set_KDVOrani(ondalik(d, "KDVOrani"));
        k->Set_DIIBSatirKodu(metin(d, "DIIBSatirKodu"));
        k->Set_AracMotorNumarasi(metin(d, "AracMotorNumarasi"));
        k->Set_AracSaseNumarasi(metin(d, "AracSaseNumarasi"));
        k->Set_Marka_Turu(metin(d, "Marka_Turu"));
        k->Set_Marka_TescilNo(metin(d, "Marka_TescilNo"));
        k->Set_Marka_Adi(metin(d, "Marka_Adi"));
        k->Set_Marka_ReferansNo(metin(d, "Marka_ReferansNo"));
        k->Set_Marka_ModelYili(metin(d, "Marka_ModelYili"));
        k->Set_Marka_Model(metin(d, "Marka_Model"));
        k->Set_Marka_MotorHacmi(metin(d, "Marka_MotorHacmi"));
        k->Set_Marka_SilindirAdedi(tamsayi(d, "Marka_SilindirAdedi"));
        k->Set_Marka_Renk(metin(d, "Marka_Renk"));
        k->Set_Marka_Vites(metin(d, "Marka_Vites"));
        k->Set_Marka_MotorTipi(metin(d, "Marka_MotorTipi"));
        k->Set_Marka_MotorGucu(tamsayi(d, "Marka_MotorGucu"));

        const int id = tamsayi(d, "FaturaKalemID");
        satirlar(
            kalemBelgeler_, "FaturaKalemID", id, [&] { return k->Get_KalemBelgeler()->Add(); },
            [&](IXMLVeriPaket_Belge* b, Dataset& q) { belge(b, q); });
        satirlar(
            kalemMasraflar_, "FaturaKalemID", id, [&] { return k->Get_KalemMasraflar()->Add(); },
            [&](IXMLVeriPaket_Masraf* m, Dataset& q) { masraf(m, q); });
    }

    QTimeZone bolge_;
    Dataset belgeler_, masraflar_, yanMasraflar_, kalemler_, kalemBelgeler_, kalemMasraflar_;
};

}  // namespace

QString TFaturaVeriPaketi::DateTimeToXMLDateTime(ov::TDateTime Tarih, const QTimeZone& Bolge) {
    if (Tarih.days() <= 0)
        return {};
    const QDateTime yerel(Tarih.date(), Tarih.time(), Bolge);
    const int fark = Bolge.offsetFromUtc(yerel);
    QString s = Tarih.date().toString(QStringLiteral("yyyy-MM-dd")) + u'T' +
                Tarih.time().toString(QStringLiteral("HH:mm:ss.zzz"));
    if (fark == 0)
        return s + u'Z';
    const int dakika = qAbs(fark) / 60;
    return s + (fark > 0 ? u'+' : u'-') + SayiSifirDoldur(dakika / 60, 2) + u':' +
           SayiSifirDoldur(dakika % 60, 2);
}

QString TFaturaVeriPaketi::DoubleToXMLDecimal(double Deger) {
    return XMLOndalik(Deger);
}

int TFaturaVeriPaketi::GetFaturaID(const QString& Bilgi) {
    const qsizetype kapanis = Bilgi.indexOf(u')');
    if (kapanis < 0)
        return 0;
    return Bilgi.mid(1, kapanis - 1).trimmed().toInt();
}

TFaturaVeriPaketi FaturaVeriPaketiOlustur(ov::Connection& db, const QList<int>& FaturaIDleri,
                                          ov::TDateTime Simdi, const QTimeZone& Bolge) {
    ov::xml::Document doc;
    doc.setNodeAutoIndent(true);
    IXMLVeriPaket* paket = GetVeriPaket(doc);
    paket->Set_OlusturmaTarihi(TFaturaVeriPaketi::DateTimeToXMLDateTime(Simdi, Bolge));
    paket->Set_PaketiOlusturan(QStringLiteral("KV"));

    // Each invoice once, however often it was asked for.
    QList<int> kimlikler;
    QSet<int> gorulen;
    for (int id : FaturaIDleri)
        if (!gorulen.contains(id)) {
            gorulen.insert(id);
            kimlikler << id;
        }

    TFaturaVeriPaketi sonuc;
    Yazici yazici(db, Bolge);
    if (const TSqlKosul kosul = FaturaIDKosulu(kimlikler); !kosul.sql.isEmpty()) {
        Dataset f(&db);
        f.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE ") + kosul.sql);
        f.setParams(kosul.params);
        f.open();
        for (f.first(); !f.eof(); f.next()) {
            ++sonuc.FaturaSayisi;
            yazici.fatura(paket->Get_Faturalar()->Add(), f, sonuc.FaturaSayisi);
            sonuc.FaturaIDleri << tamsayi(f, "FaturaID");
        }
        f.close();
    }
    sonuc.Xml = doc.toUtf8();
    return sonuc;
}

TSqlKosul FaturaIDKosulu(const QList<int>& FaturaIDleri) {
    return ov::inList(QStringLiteral("FaturaID"), ov::toVariantList(FaturaIDleri));
}

QString FaturaVeriPaketiDosyaAdi(const QDateTime& Zaman) {
    const QDate g = Zaman.date();
    const QTime s = Zaman.time();
    return QStringLiteral("BC_KVFATKON_") + SayiSifirDoldur(g.day(), 2) +
           SayiSifirDoldur(g.month(), 2) + SayiSifirDoldur(g.year(), 4) + u'_' +
           SayiSifirDoldur(s.hour(), 2) + SayiSifirDoldur(s.minute(), 2) +
           SayiSifirDoldur(s.second(), 2) + SayiSifirDoldur(s.msec(), 3) + QStringLiteral(".xml");
}

QString FaturaVeriPaketiUzakKlasor(const QString& KlasorAyari, const QString& YazilanKlasor) {
    if (KlasorAyari.trimmed().isEmpty() || YazilanKlasor.isEmpty())
        return {};
    return YazilanKlasor.endsWith(u'/') ? YazilanKlasor : YazilanKlasor + u'/';
}
