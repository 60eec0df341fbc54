#include "messaging/VeriDosyasi.h"

#include <QSet>
#include <memory>

#include "core/CodeRules.h"
#include "core/Loaders.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "exchangedocs/Paket.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"

namespace {

using ov::Currency;
using ov::Dataset;

std::unique_ptr<Dataset> sorgu(const QString& sql, const QVariantList& params) {
    auto q = std::make_unique<Dataset>(&TesnarBaglantisi());
    q->setSql(sql);
    q->setParams(params);
    q->open();
    return q;
}

QString yazi(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asString();
}
double sayi(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asFloat();
}
Currency para(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asCurrency();
}
int tam(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asInteger();
}
QString tarih(Dataset& d, const char* alan) {
    return DateTimeToXMLDateTime(d.fieldByName(QLatin1String(alan)).asDateTime());
}

QString ulkeAdi(const QString& kod) {
    return KodAdiGetir(QStringLiteral("ULKELER"), kod);
}
QString birimAdi(const QString& kod) {
    return KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), kod);
}
QString evetHayir(bool deger) {
    return deger ? QStringLiteral("EVET") : QStringLiteral("HAYIR");
}

// The freight, insurance and cost shares: rounded, not balanced over the parts.
double payR(Currency tutar, double pay) {
    return ov::roundTo2(tutar.toDouble() * pay);
}

// One tax row of a line, approved (KALEMVERGILER) or declared (KALEMGIDENVERGILER).
TVergi vergiSatiri(Dataset& d, int kalemSira, bool onayli) {
    TVergi v;
    v.KalemSira = kalemSira;
    v.VergiKodu = yazi(d, "VERGIKODU");
    v.Aciklama = yazi(d, onayli ? "TANIMI" : "ACIKLAMA");
    v.Matrah = para(d, "VERGIMATRAHI");
    v.Oran = sayi(d, onayli ? "VERGININORANI" : "ORAN");
    v.Tutar = para(d, onayli ? "TUTARI" : "MIKTAR");
    v.Tipi = yazi(d, "TIPI");
    return v;
}

void vergiYaz(IXMLPaket_Vergi* x, const TVergi& v) {
    x->Set_Kodu(v.VergiKodu);
    x->Set_Adi(v.Aciklama);
    x->Set_Matrah(v.Matrah.toDouble());
    x->Set_Oran(v.Oran);
    x->Set_Tutar(v.Tutar.toDouble());
    x->Set_OdemeSekli(v.Tipi);
}

// The DİİB item name of a line code; empty when the list has no such line.
QString diibMaddeIsmi(const QString& satirKodu) {
    QString ad;
    if (satirKodu.size() <= 2)
        return ad;
    const bool ihracat = satirKodu[2] == u'1' || satirKodu[2] == u'3';
    const QString sql = ihracat
                            ? QStringLiteral(
                                  "SELECT IHRACATLISTESIID,SATIRKODU,MADDEADI FROM IHRACATLISTESI "
                                  "WITH(NOLOCK) WHERE SATIRKODU = ?")
                            : QStringLiteral(
                                  "SELECT ITHALATLISTESIID,SATIRKODU,MADDEADI FROM ITHALATLISTESI "
                                  "WITH(NOLOCK) WHERE SATIRKODU = ?");
    PaylasilanSorguOku(TPaylasilanSorgu::QryGenel2, sql, {DIIBSatirKoduFormatla(satirKodu)},
                       [&](Dataset& q) { ad = yazi(q, "MADDEADI"); });
    return ad;
}

// A cost list of an invoice line or invoice; `kayit` null (not found): one empty item.
template <class Liste, class Kayit>
void masraflarYaz(Liste* liste, const Kayit* kayit) {
    if (!kayit) {
        liste->Add();
        return;
    }
    for (const auto& m : kayit->Masraflar) {
        IXMLPaket_Masraf* x = liste->Add();
        x->Set_Kodu(m.Kodu);
        x->Set_Tutari(m.Tutari.toDouble());
        x->Set_Dovizi(m.Dovizi);
        x->Set_BelgeNo(m.BelgeNo);
        x->Set_BelgeTarihi(DateTimeToXMLDateTime(m.BelgeTarihi));
    }
}

// The same for the document list.
template <class Liste, class Kayit>
void belgelerYaz(Liste* liste, const Kayit* kayit) {
    if (!kayit) {
        liste->Add();
        return;
    }
    for (const auto& b : kayit->Belgeler) {
        IXMLPaket_Belge* x = liste->Add();
        x->Set_BelgeKodu(b.BelgeKodu);
        x->Set_BelgeNo(b.BelgeNo);
        x->Set_BelgeTarihi(DateTimeToXMLDateTime(b.BelgeTarihi));
    }
}

// Table 5: the pre-declaration line and invoice line fields the flags ask for. `k` is null when
// the line or its invoice line was not found: the flagged elements are then written empty.
void onBeyannameVeFaturaKalemYaz(IXMLPaket_Parca* p, const TOVExportAlanlarType& a,
                                 const TOVOnBeyannameKalemType* k) {
    const TOVFaturaKalemType* fk = k ? &k->FaturaKalem : nullptr;
    auto metin = [&](auto deger) { return fk ? deger() : QString(); };
    auto num = [&](auto deger) { return fk ? static_cast<double>(deger()) : 0.0; };
    auto say = [&](auto deger) { return fk ? static_cast<int>(deger()) : 0; };

    if (a.OBK_ZEVMiktarBirim) {
        p->Set_ParcaMiktarZEV(k ? k->MiktarZEV : 0.0);
        p->Set_ParcaBirimZEV(k ? k->MiktarBirimiZEV : QString());
    }
    if (a.FK_Sira)
        p->Set_FK_Sira(say([&] { return fk->Sira; }));
    if (a.FK_KagitFaturaSira)
        p->Set_FK_KagitFaturaSira(say([&] { return fk->KagitFaturaSira; }));
    if (a.FK_Tutari)
        p->Set_FK_Tutari(num([&] { return fk->Tutari.toDouble(); }));
    if (a.FK_BrutKG)
        p->Set_FK_BrutKG(num([&] { return fk->BrutKG; }));
    if (a.FK_NetKG)
        p->Set_FK_NetKG(num([&] { return fk->NetKG; }));
    if (a.FK_Miktar) {
        p->Set_FK_Miktar(num([&] { return fk->MiktarZEV; }));
        p->Set_FK_MiktarBirimi(metin([&] { return fk->MiktarBirimiZEV; }));
    }
    if (a.FK_ParcaKodu)
        p->Set_FK_ParcaKodu(metin([&] { return IkinciNoktaTire(fk->ParcaKoduZEV); }));
    if (a.FK_ParcaTanimi)
        p->Set_FK_ParcaTanimi(metin([&] { return fk->ZEVParcaTanimi; }));
    if (a.FK_GTIP)
        p->Set_FK_GTIP(metin([&] { return fk->GTIP; }));
    if (a.FK_BirimFiyati)
        p->Set_FK_BirimFiyati(num([&] { return fk->BirimFiyati.toDouble(); }));
    if (a.FK_IstatistikiMiktar) {
        p->Set_FK_IstatistikiMiktar(num([&] { return fk->IstatistikiMiktar; }));
        p->Set_FK_IstatistikiMiktarBirimi(metin([&] { return fk->IstatistikiMiktarBirimi; }));
    }
    if (a.FK_MenseiUlke)
        p->Set_FK_MenseiUlke(metin([&] { return ulkeAdi(fk->MenseiUlke); }));
    if (a.FK_TarifeMenseiUlke)
        p->Set_FK_TarifeMenseiUlke(metin([&] { return ulkeAdi(fk->TarifeMenseiUlke); }));
    if (a.FK_IrsaliyeNo)
        p->Set_FK_IrsaliyeNo(metin([&] { return fk->IrsaliyeNo; }));
    if (a.FK_MalzemeSeriNo)
        p->Set_FK_MalzemeSeriNo(metin([&] { return fk->MalzemeSeriNo; }));
    if (a.FK_CevrimSonrasiMiktar) {
        p->Set_FK_CevrimSonrasiMiktar(num([&] { return fk->CevrimSonrasiMiktar; }));
        p->Set_FK_CevrimSonrasiMiktarBirimi(metin([&] { return fk->CevrimSonrasiMiktarBirimi; }));
    }
    if (a.FK_KDVOrani)
        p->Set_FK_KDVOrani(num([&] { return fk->KDVOrani; }));
    if (a.FK_DIIBSatirKodu)
        p->Set_FK_DIIBSatirKodu(metin([&] { return fk->DIIBSatirKodu; }));
    if (a.FK_AracMotorNumarasi)
        p->Set_FK_AracMotorNumarasi(metin([&] { return fk->AracMotorNumarasi; }));
    if (a.FK_AracSaseNumarasi)
        p->Set_FK_AracSaseNumarasi(metin([&] { return fk->AracSaseNumarasi; }));
    if (a.FK_Marka_Turu)
        p->Set_FK_Marka_Turu(metin([&] { return fk->Marka_Turu; }));
    if (a.FK_Marka_TescilNo)
        p->Set_FK_Marka_TescilNo(metin([&] { return fk->Marka_TescilNo; }));
    if (a.FK_Marka_Adi)
        p->Set_FK_Marka_Adi(metin([&] { return fk->Marka_Adi; }));
    if (a.FK_Marka_ReferansNo)
        p->Set_FK_Marka_ReferansNo(metin([&] { return fk->Marka_ReferansNo; }));
    if (a.FK_Marka_ModelYili)
        p->Set_FK_Marka_ModelYili(metin([&] { return fk->Marka_ModelYili; }));
    if (a.FK_Marka_Model)
        p->Set_FK_Marka_Model(metin([&] { return fk->Marka_Model; }));
    if (a.FK_Marka_MotorHacmi)
        p->Set_FK_Marka_MotorHacmi(metin([&] { return fk->Marka_MotorHacmi; }));
    if (a.FK_MarkaSilindirAdedi)
        p->Set_FK_Marka_SilindirAdedi(say([&] { return fk->Marka_SilindirAdedi; }));
    if (a.FK_Marka_Renk)
        p->Set_FK_Marka_Renk(metin([&] { return fk->Marka_Renk; }));
    if (a.FK_Marka_Vites)
        p->Set_FK_Marka_Vites(metin([&] { return fk->Marka_Vites; }));
    if (a.FK_Marka_MotorTipi)
        p->Set_FK_Marka_MotorTipi(metin([&] { return fk->Marka_MotorTipi; }));
    if (a.FK_Marka_MotorGucu)
        p->Set_FK_Marka_MotorGucu(say([&] { return fk->Marka_MotorGucu; }));
    if (a.FK_AmbarKabulNo)
        p->Set_FK_AmbarKabulNo(metin([&] { return fk->AmbarKabulNo; }));
    if (a.FK_AmbarKabulTarihi)
        p->Set_FK_AmbarKabulTarihi(
            metin([&] { return DateTimeToXMLDateTime(fk->AmbarKabulTarihi); }));
    if (a.FK_SiparisNo)
        p->Set_FK_SiparisNo(metin([&] { return fk->SiparisNo; }));
    if (a.FK_SiparisMiktari)
        p->Set_FK_SiparisMiktari(num([&] { return fk->SiparisMiktari; }));
    if (a.FK_Bedelsiz)
        p->Set_FK_Bedelsiz(metin([&] { return evetHayir(fk->Bedelsiz); }));
    if (a.FK_OdemeSekli)
        p->Set_FK_OdemeSekli(metin([&] { return fk->OdemeSekli; }));
    if (a.FK_FaturaKalemMasraf)
        masraflarYaz(p->Get_FK_FaturaKalemMasraflar(), fk);
    if (a.FK_FaturaKalemBelgeler)
        belgelerYaz(p->Get_FK_FaturaKalemBelgeler(), fk);
}

// Table 6: the invoice fields the flags ask for; `f` null when the invoice was not found.
void faturaYaz(IXMLPaket_Parca* p, const TOVExportAlanlarType& a, const TOVFaturaType* f) {
    auto metin = [&](auto deger) { return f ? deger() : QString(); };
    auto num = [&](auto deger) { return f ? static_cast<double>(deger()) : 0.0; };
    auto tarihMetni = [&](ov::TDateTime TOVFaturaType::*alan) {
        return f ? DateTimeToXMLDateTime(f->*alan) : QString();
    };
    auto yazilar = [&](bool bayrak, void (IXMLPaket_Parca::*set)(const QString&),
                       QString TOVFaturaType::*alan) {
        if (bayrak)
            (p->*set)(f ? f->*alan : QString());
    };
    auto taraf = [&](bool bayrak, void (IXMLPaket_Parca::*setKod)(const QString&),
                     void (IXMLPaket_Parca::*setAd)(const QString&), int TOVFaturaType::*id) {
        if (!bayrak)
            return;
        (p->*setKod)(metin([&] { return AdresFirmaReferansGetir(QString::number(f->*id)); }));
        (p->*setAd)(metin([&] { return AdresAdiGetir(QString::number(f->*id)); }));
    };

    yazilar(a.FaturaGUID, &IXMLPaket_Parca::Set_F_FaturaGUID, &TOVFaturaType::FaturaGUID);
    yazilar(a.IthalatNo, &IXMLPaket_Parca::Set_F_IthalatNo, &TOVFaturaType::IthalatNo);
    yazilar(a.LadaListNo, &IXMLPaket_Parca::Set_F_LadaListNo, &TOVFaturaType::LadaListNo);
    yazilar(a.CmrBelgeNo, &IXMLPaket_Parca::Set_F_CmrBelgeNo, &TOVFaturaType::CmrBelgeNo);
    yazilar(a.FaturaNo, &IXMLPaket_Parca::Set_F_FaturaNo, &TOVFaturaType::FaturaNo);
    if (a.FaturaTarihi)
        p->Set_F_FaturaTarihi(tarihMetni(&TOVFaturaType::FaturaTarihi));
    yazilar(a.FaturaTipi, &IXMLPaket_Parca::Set_F_FaturaTipi, &TOVFaturaType::FaturaTipi);
    taraf(a.Satici, &IXMLPaket_Parca::Set_F_Satici, &IXMLPaket_Parca::Set_F_SaticiAdi,
          &TOVFaturaType::SaticiID);
    taraf(a.Alici, &IXMLPaket_Parca::Set_F_Alici, &IXMLPaket_Parca::Set_F_AliciAdi,
          &TOVFaturaType::AliciID);
    taraf(a.Tasiyici, &IXMLPaket_Parca::Set_F_Tasiyici, &IXMLPaket_Parca::Set_F_TasiyiciAdi,
          &TOVFaturaType::TasiyiciID);
    if (a.FaturaTutari) {
        p->Set_F_FaturaTutari(num([&] { return f->FaturaTutari.toDouble(); }));
        p->Set_F_FaturaDovizi(metin([&] { return f->FaturaDovizi; }));
    }
    if (a.IskontoTutar)
        p->Set_F_IskontoTutar(num([&] { return f->IskontoTutar.toDouble(); }));
    if (a.BrutKG)
        p->Set_F_BrutKG(num([&] { return f->BrutKG; }));
    if (a.NetKG)
        p->Set_F_NetKG(num([&] { return f->NetKG; }));
    if (a.KapAdet)
        p->Set_F_KapAdet(f ? f->KapAdet : 0);
    yazilar(a.Konsimento, &IXMLPaket_Parca::Set_F_Konsimento, &TOVFaturaType::Konsimento);
    yazilar(a.AraKonsimento, &IXMLPaket_Parca::Set_F_AraKonsimento, &TOVFaturaType::AraKonsimento);
    if (a.Bedelsiz)
        p->Set_F_Bedelsiz(metin([&] { return evetHayir(f->Bedelsiz); }));
    yazilar(a.TeslimSekli, &IXMLPaket_Parca::Set_F_TeslimSekli, &TOVFaturaType::TeslimSekli);
    yazilar(a.TeslimYeri, &IXMLPaket_Parca::Set_F_TeslimYeri, &TOVFaturaType::TeslimYeri);
    if (a.TedarikDisiYanMasraf)
        p->Set_F_TedarikDisiYanMasrafToplam(
            num([&] { return f->TedarikDisiYanMasraf.toDouble(); }));
    yazilar(a.NakilAracTuru, &IXMLPaket_Parca::Set_F_NakilAraciTuru, &TOVFaturaType::NakilAracTuru);
    yazilar(a.TercihEdilenAntrepo, &IXMLPaket_Parca::Set_F_TercihEdilenAntrepo,
            &TOVFaturaType::TercihEdilenAntrepo);
    if (a.TicaretYapilanUlke)
        p->Set_F_TicaretYapilanUlke(metin([&] { return ulkeAdi(f->TicaretYapilanUlke); }));
    yazilar(a.TPSOnayKodu, &IXMLPaket_Parca::Set_F_TPSOnayKodu, &TOVFaturaType::TPSOnayKodu);
    if (a.TPSOnayTarihi)
        p->Set_F_TPSOnayTarihi(tarihMetni(&TOVFaturaType::TPSOnayTarihi));
    if (a.ToplamIthalatBedeli)
        p->Set_F_ToplamIthalatBedeli(num([&] { return f->ToplamIthalatBedeli.toDouble(); }));
    yazilar(a.BankaYazisiNo, &IXMLPaket_Parca::Set_F_BankaYazisiNo, &TOVFaturaType::BankaYazisiNo);
    yazilar(a.BTBFormNo, &IXMLPaket_Parca::Set_F_BTBFormNo, &TOVFaturaType::BTBFormNo);
    if (a.BTBFormTarihi)
        p->Set_F_BTBFormTarihi(tarihMetni(&TOVFaturaType::BTBFormTarihi));
    yazilar(a.OdemeSekli, &IXMLPaket_Parca::Set_F_OdemeSekli, &TOVFaturaType::OdemeSekli);
    if (a.OdemeTarihi)
        p->Set_F_OdemeTarihi(tarihMetni(&TOVFaturaType::OdemeTarihi));
    if (a.AracGelisZamani)
        p->Set_F_AracGelisZamani(tarihMetni(&TOVFaturaType::AracGelisZamani));
    if (a.NavlunFarki)
        p->Set_F_NavlunFarki(num([&] { return f->NavlunFarki.toDouble(); }));
    if (a.SigortaFarki)
        p->Set_F_SigortaFarki(num([&] { return f->SigortaFarki.toDouble(); }));
    if (a.KKDFBilgisi)
        p->Set_F_KKDFBilgi(metin([&] {
            return f->KKDFTutari > Currency() ? QStringLiteral("VAR") : QStringLiteral("YOK");
        }));
    if (a.TedarikDisiYanMasraf) {
        static const std::pair<const char*, const char*> kKodlar[] = {
            {"900", "NAVLUN"}, {"901", "GÜMRÜKLEME"}, {"902", "PAKETLEME"}};
        auto* liste = p->Get_F_TedarikDisiYanMasraflar();
        for (const auto& [kod, aciklama] : kKodlar) {
            Currency toplam;
            if (f)
                for (const TOVFaturaYanMasraf& y : f->YanMasraflar)
                    if (y.Kodu == QLatin1String(kod))
                        toplam += y.Tutar;
            IXMLPaket_YanMasraf* x = liste->Add();
            x->Set_Kodu(QString::fromUtf8(kod));
            x->Set_Aciklama(QString::fromUtf8(aciklama));
            x->Set_Tutar(toplam.toDouble());
        }
    }
    if (a.FaturaMasraflar)
        masraflarYaz(p->Get_F_FaturaMasraflar(), f);
    if (a.FaturaBelgeler)
        belgelerYaz(p->Get_F_FaturaBelgeler(), f);
}

}  // namespace

double VarsayilanParcaPayi(Currency ParcaTutari, Currency KalemTutari) {
    return KalemTutari.isZero() ? 0.0 : ParcaTutari.toDouble() / KalemTutari.toDouble();
}

QString DateTimeToXMLDateTime(ov::TDateTime Tarih) {
    return ov::fieldText(ov::FieldType::DateTime, Tarih.toDateTime());
}

TVeriDosyasi YeniMesajOlustur(int DosyaID, const TVeriDosyasiAyarlari& Ayarlar,
                              const TParcaVergiKaynagi& ParcaVergileri) {
    if (!ParcaVergileri.Vergiler || !ParcaVergileri.Pay)
        throw ov::DbError(QStringLiteral("HATA: Parça vergileri hesaplanamıyor."));
    TVeriDosyasi s;
    const bool yeniMod = Ayarlar.VeriModu == 1;
    const TOVExportAlanlarType& alan = Ayarlar.Alanlar;
    QSet<QString> faturalar;
    QSet<QString> barkodluFaturalar;
    auto uyar = [&](const QString& metin, bool kirmizi = false) {
        s.Uyarilar.append({metin, kirmizi});
    };

    auto dosya =
        sorgu(QStringLiteral("SELECT DOSYAID,TESCILNO,TESCILTARIHI,REJIMKODU,BEYANTURU,"
                             "GONDERILENGUMRUKKODU,REFERANSNUMARASI,ALICIADRESID,GIDECEGIULKEKODU,"
                             "CIKISTAKIARACINKIMLIGI,TESLIMSEKLI,KAPADEDI,BRUTAGIRLIK,NETAGIRLIK "
                             "FROM DOSYALAR WITH(NOLOCK) WHERE DOSYAID = ?"),
              {DosyaID});
    if (dosya->eof())
        throw ov::DbError(
            QStringLiteral("HATA: Tesnar dosyası bulunamadı! (DOSYAID = %1)").arg(DosyaID));
    Dataset& d = *dosya;
    const QString rejim = yazi(d, "REJIMKODU");
    const bool teslimSekliYazilir = IhracatBeyaniMi(yazi(d, "BEYANTURU"), rejim) &&
                                    rejim != QLatin1String("6121") &&
                                    rejim != QLatin1String("6123");
    const TParcaVergileri parcaVergileri = ParcaVergileri.Vergiler(DosyaID);

    ov::xml::Document doc;
    IXMLPaket* paket = GetPaket(doc);
    paket->Set_PaketOlusturmaZamani(DateTimeToXMLDateTime(Ayarlar.Simdi));
    paket->Set_Kaynak(Ayarlar.Kaynak);
    IXMLPaket_Beyanname* b = paket->Get_Beyanname();
    b->Set_TescilNo(yazi(d, "TESCILNO"));
    b->Set_TescilTarihi(tarih(d, "TESCILTARIHI"));
    b->Set_RejimKodu(rejim);
    b->Set_GumrukKodu(yazi(d, "GONDERILENGUMRUKKODU"));
    b->Set_GumrukAdi(KodAdiGetir(QStringLiteral("GUMRUKLER"), yazi(d, "GONDERILENGUMRUKKODU")));
    b->Set_ReferansNo(yazi(d, "REFERANSNUMARASI"));
    b->Set_Alici(AdresAdiGetir(yazi(d, "ALICIADRESID")));
    b->Set_AliciVergiNo(AdresVergiNoGetir(yazi(d, "ALICIADRESID")));
    b->Set_GidecegiUlke(yazi(d, "GIDECEGIULKEKODU"));
    b->Set_GidecegiUlkeAdi(ulkeAdi(yazi(d, "GIDECEGIULKEKODU")));
    b->Set_AracPlakasi(yazi(d, "CIKISTAKIARACINKIMLIGI"));
    b->Set_TeslimSekli(yazi(d, "TESLIMSEKLI"));
    b->Set_KapAdet(tam(d, "KAPADEDI"));
    b->Set_BrutKG(sayi(d, "BRUTAGIRLIK"));
    b->Set_NetKG(sayi(d, "NETAGIRLIK"));

    int cevapID = 0;
    {
        auto cevap = sorgu(
            QStringLiteral("SELECT DOSYACEVAPID,DOSYAID,FATURANINDOVIZALISI,FATURANINDOVIZSATISI "
                           "FROM DOSYACEVAP WITH(NOLOCK) WHERE DOSYAID = ? AND ONAYLI = 1 AND "
                           "CEVAPTURU = 2"),
            {DosyaID});
        if (cevap->eof()) {
            s.TescilMesajiSilinmis = true;
            b->Set_FaturaninDovizAlisi(0);
            b->Set_FaturaninDovizSatisi(0);
        } else {
            cevapID = tam(*cevap, "DOSYACEVAPID");
            b->Set_FaturaninDovizAlisi(sayi(*cevap, "FATURANINDOVIZALISI"));
            b->Set_FaturaninDovizSatisi(sayi(*cevap, "FATURANINDOVIZSATISI"));
        }
    }

    auto kalemler = sorgu(
        QStringLiteral("SELECT KALEMID,KALEMSIRANO,GTIP,TICARITANIMI,TESLIMSEKLIKODU,"
                       "MENSEIULKEKODU,SATIRKODU,KAPADEDI,BRUTAGIRLIK,NETAGIRLIK,OLCUBIRIMI31,"
                       "MIKTAR31,FATURATUTARI,FATURADK,SIGORTATUTARI,SIGORTADK,NAVLUNTUTARI,"
                       "NAVLUNDK,YURTDISIHARCAMALARTUTARI,YURTDISIHARCAMALARDK,"
                       "YURTICIHARCAMALARTUTARI FROM KALEMLER WITH(NOLOCK) WHERE DOSYAID = ? "
                       "ORDER BY KALEMSIRANO"),
        {DosyaID});
    auto* kalemListesi = b->Get_Kalemler();
    for (Dataset& l = *kalemler; !l.eof(); l.next()) {
        const int sira = tam(l, "KALEMSIRANO");
        const QString siraMetni = QString::number(sira);
        const Currency kalemTutari = para(l, "FATURATUTARI");
        IXMLPaket_Kalem* k = kalemListesi->Add();
        k->Set_KalemSiraNo(sira);
        k->Set_GTIP(yazi(l, "GTIP"));
        k->Set_TicariTanim(yazi(l, "TICARITANIMI"));
        const QString teslim = yazi(l, "TESLIMSEKLIKODU");
        k->Set_TeslimSekli(!teslim.isEmpty() && teslimSekliYazilir ? teslim : QString());
        k->Set_MenseiUlke(yazi(l, "MENSEIULKEKODU"));
        k->Set_MenseiUlkeAdi(ulkeAdi(yazi(l, "MENSEIULKEKODU")));
        k->Set_DIIBSatirNo(yazi(l, "SATIRKODU"));
        k->Set_DIIBMaddeIsmi(diibMaddeIsmi(yazi(l, "SATIRKODU")));
        k->Set_KapAdet(tam(l, "KAPADEDI"));
        k->Set_BrutKG(sayi(l, "BRUTAGIRLIK"));
        k->Set_NetKG(sayi(l, "NETAGIRLIK"));
        k->Set_KalemBirim(yazi(l, "OLCUBIRIMI31"));
        k->Set_KalemBirimAdi(birimAdi(yazi(l, "OLCUBIRIMI31")));
        k->Set_KalemBirimMiktar(sayi(l, "MIKTAR31"));
        k->Set_FaturaTutari(kalemTutari.toDouble());
        k->Set_FaturaDovizi(yazi(l, "FATURADK"));
        k->Set_Sigorta(sayi(l, "SIGORTATUTARI"));
        k->Set_SigortaDovizi(yazi(l, "SIGORTADK"));
        k->Set_Navlun(sayi(l, "NAVLUNTUTARI"));
        k->Set_NavlunDovizi(yazi(l, "NAVLUNDK"));
        k->Set_YurtDisi(sayi(l, "YURTDISIHARCAMALARTUTARI"));
        k->Set_YurtDisiDovizi(yazi(l, "YURTDISIHARCAMALARDK"));
        k->Set_YurtIci(sayi(l, "YURTICIHARCAMALARTUTARI"));

        // The approved taxes of the answer line, else the declared ones.
        int kalemCevapID = 0;
        if (cevapID > 0) {
            auto kc = sorgu(QStringLiteral("SELECT KALEMCEVAPID,DOSYACEVAPID,KALEMSIRANO FROM "
                                           "KALEMCEVAP WITH(NOLOCK) WHERE DOSYACEVAPID = ? AND "
                                           "KALEMSIRANO = ?"),
                            {cevapID, sira});
            if (!kc->eof())
                kalemCevapID = tam(*kc, "KALEMCEVAPID");
        }
        const bool onayli = kalemCevapID >= 1;
        auto vergiler =
            onayli ? sorgu(QStringLiteral("SELECT * FROM KALEMVERGILER WITH(NOLOCK) WHERE "
                                          "KALEMCEVAPID = ?"),
                           {kalemCevapID})
                   : sorgu(QStringLiteral("SELECT * FROM KALEMGIDENVERGILER WITH(NOLOCK) WHERE "
                                          "KALEMID = ?"),
                           {tam(l, "KALEMID")});
        TVergiler kalemVergileri;
        for (; !vergiler->eof(); vergiler->next())
            kalemVergileri.append(vergiSatiri(*vergiler, sira, onayli));
        auto* kalemVergiListesi = k->Get_KalemVergiler();
        for (const TVergi& v : kalemVergileri)
            vergiYaz(kalemVergiListesi->Add(), v);

        auto parcalar = sorgu(
            QStringLiteral("SELECT KALEMDIGERID,KALEMID,STOKKODU,STOKPARCAADETI,FATURATUTARI,"
                           "GONDERICIULKEKODU,GONDERICIFIRMASERBEST,GONDERICIFATURA,"
                           "GONDERICIFATURATARIHI,TALIMATNO,STOKPARCAOLCUBIRIMI FROM KALEMDIGER "
                           "WITH(NOLOCK) WHERE KALEMID = ?"),
            {tam(l, "KALEMID")});
        Dataset& pq = *parcalar;
        if (pq.eof()) {
            uyar(siraMetni +
                 QStringLiteral(". Sıra numaralı kaleme herhangi bir parça kodu girilmemiştir."));
            s.ParcaKoduGirilmemisKalemVar = true;
        } else {
            for (; !pq.eof(); pq.next())
                if (yazi(pq, "TALIMATNO").trimmed().isEmpty()) {
                    uyar(siraMetni +
                         QStringLiteral(". Sıra numaralı kalemde Talimat No girilmemiştir."));
                    s.TalimatNoGirilmemisKalemVar = true;
                }
            pq.first();
        }
        auto* parcaListesi = k->Get_ParcaBilgiler();
        Currency parcaToplami;
        for (; !pq.eof(); pq.next()) {
            const int kalemDigerID = tam(pq, "KALEMDIGERID");
            const Currency parcaTutari = para(pq, "FATURATUTARI");
            const double pay = ParcaVergileri.Pay(parcaTutari, kalemTutari);
            parcaToplami += parcaTutari;

            IXMLPaket_Parca* p = parcaListesi->Add();
            p->Set_ParcaKodu(IkinciNoktaTire(yazi(pq, "STOKKODU")));
            const QString parcaKodu = p->Get_ParcaKodu();
            if (parcaKodu.size() < 9) {
                uyar(siraMetni +
                     QStringLiteral(". Sıra numaralı kalemin parça kodu hatalıdır. -> ") +
                     parcaKodu);
                s.HataliParcaKoduVar = true;
            }
            p->Set_TalimatNo(yazi(pq, "TALIMATNO"));
            p->Set_GondericiFirma(yazi(pq, "GONDERICIFIRMASERBEST"));
            p->Set_GondericiFirmaUlke(yazi(pq, "GONDERICIULKEKODU"));
            p->Set_GondericiFirmaUlkeAdi(ulkeAdi(yazi(pq, "GONDERICIULKEKODU")));
            p->Set_GondericiFaturaNo(yazi(pq, "GONDERICIFATURA"));
            p->Set_GondericiFaturaTarihi(tarih(pq, "GONDERICIFATURATARIHI"));
            p->Set_ParcaBirim(yazi(pq, "STOKPARCAOLCUBIRIMI"));
            p->Set_ParcaBirimAdi(birimAdi(yazi(pq, "STOKPARCAOLCUBIRIMI")));
            p->Set_ParcaMiktar(sayi(pq, "STOKPARCAADETI"));
            p->Set_ParcaKiymeti(parcaTutari.toDouble());
            p->Set_ParcaSigorta(payR(para(l, "SIGORTATUTARI"), pay));
            p->Set_ParcaSigortaDovizi(yazi(l, "SIGORTADK"));
            p->Set_ParcaNavlun(payR(para(l, "NAVLUNTUTARI"), pay));
            p->Set_ParcaNavlunDovizi(yazi(l, "NAVLUNDK"));
            p->Set_ParcaYurtDisi(payR(para(l, "YURTDISIHARCAMALARTUTARI"), pay));
            p->Set_ParcaYurtDisiDovizi(yazi(l, "YURTDISIHARCAMALARDK"));
            p->Set_ParcaYurtIci(payR(para(l, "YURTICIHARCAMALARTUTARI"), pay));

            if (yeniMod) {
                int obkID = 0;
                {
                    auto obk = sorgu(QStringLiteral("SELECT OnBeyannameKalemID FROM "
                                                    "OV_OnBeyannameKalem WITH(NOLOCK) WHERE "
                                                    "BeyannameKalemDigerID = ?"),
                                     {kalemDigerID});
                    if (!obk->eof())
                        obkID = tam(*obk, "OnBeyannameKalemID");
                }
                TOVOnBeyannameKalemType obKalem;
                OnBeyannameKalemGetir(obkID, obKalem);
                const bool kalemVar = obKalem.found && obKalem.FaturaKalem.found;
                const bool faturaVar = kalemVar && obKalem.FaturaKalem.Fatura.found;
                if (faturaVar) {
                    const QString guid = obKalem.FaturaKalem.Fatura.FaturaGUID;
                    faturalar.insert(guid);
                    if (guid.size() < 30)
                        barkodluFaturalar.insert(guid);
                }
                onBeyannameVeFaturaKalemYaz(p, alan, kalemVar ? &obKalem : nullptr);
                faturaYaz(p, alan, faturaVar ? &obKalem.FaturaKalem.Fatura : nullptr);
            }

            auto atr = sorgu(QStringLiteral("SELECT ATRNO,ATRTARIHI FROM KALEMDIGERATR "
                                            "WITH(NOLOCK) WHERE KALEMDIGERID = ?"),
                             {kalemDigerID});
            auto* atrListesi = p->Get_AtrBilgi();
            for (; !atr->eof(); atr->next()) {
                IXMLPaket_Atr* x = atrListesi->Add();
                x->Set_AtrNo(yazi(*atr, "ATRNO"));
                x->Set_AtrTarihi(tarih(*atr, "ATRTARIHI"));
            }

            const TVergiler paylar = parcaVergileri.value(kalemDigerID);
            if (paylar.size() != kalemVergileri.size())
                throw ov::DbError(
                    QStringLiteral("HATA: %1. Sıra numaralı kalemin parça vergileri eksik "
                                   "hesaplanmış! (KALEMDIGERID = %2)")
                        .arg(siraMetni)
                        .arg(kalemDigerID));
            auto* parcaVergiListesi = p->Get_ParcaVergiler();
            for (const TVergi& v : paylar)
                vergiYaz(parcaVergiListesi->Add(), v);
        }

        if (parcaToplami != kalemTutari) {
            s.TutarsizKiymetVar = true;
            uyar(siraMetni + QStringLiteral(". Kalemin Kıymeti: ") + yazi(l, "FATURATUTARI") +
                     u' ' + yazi(l, "FATURADK") + QStringLiteral("  --> Parça Kıymet Toplamı: ") +
                     ov::fieldText(ov::FieldType::Currency, parcaToplami.toDouble()) + u' ' +
                     yazi(l, "FATURADK"),
                 true);
        }
    }

    s.Xml = doc.toUtf8();
    s.ToplamFaturaSayisi = static_cast<int>(faturalar.size());
    s.BarkodluFaturaSayisi = static_cast<int>(barkodluFaturalar.size());

    const QString gonderilemez = QStringLiteral("Bu beyanname için veri gönderimi yapılamaz.");
    if (s.TutarsizKiymetVar) {
        uyar(
            QStringLiteral("BAZI KALEMLERDEKİ PARÇA KIYMETLERİ TOPLAMI İLE KALEM KIYMETİ "
                           "TUTARSIZDIR! Parça vergileri bu kalemlerde hatalı "
                           "hesaplanmaktadır."));
        uyar(gonderilemez, true);
    }
    if (s.HataliParcaKoduVar) {
        uyar(QStringLiteral("BAZI KALEMLERDEKİ PARÇA KODLARI 9 KARAKTERDEN KÜÇÜK GİRİLMİŞTİR!"));
        uyar(gonderilemez, true);
    }
    if (s.TescilMesajiSilinmis) {
        uyar(
            QStringLiteral("BU BEYANNAMEYE AİT TESCİL MESAJI SİLİNMİŞTİR! Fatura Döviz Alış ve "
                           "Döviz Satış gönderilemeyecektir."));
        uyar(QStringLiteral("Tescil mesajlarını silmeyiniz."), true);
    }
    return s;
}
