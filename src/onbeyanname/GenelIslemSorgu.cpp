#include "onbeyanname/GenelIslemSorgu.h"

#include <QStringList>

#include "core/TextHelpers.h"

namespace {

// The codes of a box, one trimmed code per line: a box whose whole text is blank gives none;
// otherwise every line counts, an empty one as an empty code.
QStringList kodlar(const QString& kutu) {
    if (kutu.trimmed().isEmpty())
        return {};
    QStringList out;
    for (const QString& satir : kutu.split(u'\n'))
        out << satir.trimmed();
    return out;
}

void kodKosulu(TSqlKosul& s, const char* alan, const QString& kutu) {
    const TSqlKosul k = ov::inList(QLatin1String(alan), ov::toVariantList(kodlar(kutu)));
    if (k.sql.isEmpty())
        return;
    s.sql += QStringLiteral(" AND ") + k.sql + u'\n';
    s.params += k.params;
}

void tekKosul(TSqlKosul& s, const char* alan, const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return;
    s.sql += QStringLiteral(" AND ") + QLatin1String(alan) + QStringLiteral(" = ?\n");
    s.params << t;
}

}  // namespace

std::optional<QString> GenelIslemSorguReddi(const TGenelIslemKriterleri& k, int SuperKullanici) {
    if (SuperKullanici == 1)
        return std::nullopt;
    for (const QString* m : {&k.OnBeyannameRejimleri, &k.KalemRejimleri, &k.ParcaKodlari, &k.GTIP,
                             &k.TescilNo, &k.IthalatNo})
        if (!m->trimmed().isEmpty())
            return std::nullopt;
    return QStringLiteral(
        "HATA: Tarih aralığı dışında en az bir kriter belirtilmek zorundadır! "
        "Sorgulama yapılamaz.");
}

const QString& GenelIslemSorguSecimi() {
    static const QString sql = QStringLiteral(
        "SELECT\n"
        "OVF.FaturaGUID as [FATURA GUID],OVF.IthalatNo AS [İTHALAT NO],OVF.LadaListNo as [LADE "
        "LİSTE NO],OVF.CmrBelgeNo as [CMR BELGE NO],OVF.FaturaNo as [FATURA NO],OVF.FaturaTarihi "
        "as [FATURA TARİHİ],OVF.FaturaTipi as [FATURA TİPİ],\n"
        "OVFS.FIRMAREFERANS AS [FATURA SATICI FİRMA REFERANS],OVFS.ADI AS [FATURA SATICI FİRMA "
        "ADI],OVFA.FIRMAREFERANS AS [FATURA ALICI FİRMA REFERANS],OVFA.ADI AS [FATURA ALICI FİRMA "
        "ADI],\n"
        "OVF.FaturaTutari AS [FATURA TUTARI],OVF.FaturaDovizi as [FATURA DÖVİZİ],OVF.IskontoTutar "
        "as [İSKONTO TUTARI],OVF.BrutKG as [FATURA BRUT KG],OVF.NetKG as [FATURA NET "
        "KG],OVF.KapAdet as [KAP ADETİ],\n"
        "OVF.Konsimento as [KONŞİMENTO NO],OVF.TeslimSekli as [FATURA TESLİM ŞEKLİ],OVF.TeslimYeri "
        "as [FATURA TESLİM YERİ],OVF.ProformaFaturaNo as [PROFORMA "
        "FAT.NO],OVF.TedarikDisiYanMasraf as [TED.DIŞI YAN MASRAF],OVF.ToplamIthalatBedeli as "
        "[TOP.İTHALAT BEDELİ],\n"
        "OVF.NakilAracTuru as [NAKİL ARAÇ TÜRÜ],OVF.TicaretYapilanUlke as [TİC.YAPILAN "
        "ÜLKE],OVF.TPSOnayKodu as [TPS ONAY KODU],OVF.TPSOnayTarihi as [TPS ONAY TARİHİ],OVF.ATRNo "
        "as [ATR NO],OVF.ATRTarihi as [ATR TARİHİ],\n"
        "OVF.BankaYazisiNo as [BANKA YAZISI NO],OVF.OdemeTarihi as [ÖDEME TARİHİ],OVF.OdemeSekli "
        "as [ÖDEME ŞEKLİ],OVF.BankaKodu as [BANKA KODU],OVF.BTBFormNo as [BTB FORM "
        "NO],OVF.BTBFormTarihi as [BTB FORM TARİHİ],\n"
        "OVF.AracGelisZamani as [ARAÇ GELİŞ ZAMANI],OVF.IhrBeyanTipi as [FAT.İHR.BEYAN "
        "TİPİ],OVF.IhrBeyanNo as [FAT.İHR.BEYAN NO],OVF.IhrBeyanTarihi as [FAT.İHR.BEYAN "
        "TARİHİ],OVF.NavlunFarki as [FAT.NAVLUN FARKI],OVF.SigortaFarki as [FAT.SİGORTA FARKI],\n"
        "IIF(OVF.Bedelsiz = 1,'BEDELSİZ','') AS [FAT.BEDELSİZ],\n"
        "OVF.Gonderildi as [FAT.DATA GİTTİ], OVF.FaturaImageGonderildi as [FAT.IMAJ PDF GİTTİ], "
        "OVF.FZVGonderildi as [FAT.ZEN.VERİ GİTTİ],\n"
        "OVFK.Sira as [FK POZİSYON NO],OVFK.Tutari as [FK TUTARI],OVFK.BrutKG as [FK BRÜT "
        "KG],OVFK.NetKG as [FK NET KG],OVFK.Miktar AS [FK MİKTAR],OVFK.MiktarBirimi as [FK MİKTAR "
        "BİRİMİ],\n"
        "OVFK.ParcaKodu as [FK PARÇA KODU],OVFK.ParcaTanimi as [FK PARÇA TANIMI],OVFK.GTIP as [FK "
        "G.T.İ.P],OVFK.BirimFiyati as [FK BİRİM FİYATI],OVFK.IstatistikiMiktar as [FK "
        "İST.MİKTAR],OVFK.IstatistikiMiktarBirimi as [FK İST.BİRİM],\n"
        "OVFK.MenseiUlke as [FK MENŞEİ ÜLKE],OVFK.TarifeMenseiUlke as [FK TRF.MENŞEİ "
        "ÜLKE],OVFK.IrsaliyeNo as [FK İRSALİYE NO],OVFK.MalzemeSeriNo as [FK MALZEME SERİ "
        "NO],OVFK.KDVOrani as [FK KDV ORANI],OVFK.DIIBSatirKodu as [FK DIIB SATIR KODU],\n"
        "OVFK.AracMotorNumarasi as [FK ARAÇ MOTO NO],OVFK.AracSaseNumarasi as [FK ARAÇ ŞASE NO],\n"
        "OVFK.AmbarKabulNo as [FK AMBAR KABUL NO],OVFK.AmbarKabulTarihi as [FK AMBAR KABUL "
        "TARİHİ],OVFK.SiparisNo AS [FK SİPARİŞ NO],OVFK.SiparisMiktari AS [FK SİPARİŞ "
        "MİKTARI],IIF(OVFK.Bedelsiz = 1,'BEDELSİZ','') AS [FK BEDELSİZ],\n"
        "OVOB.OnBeyannameYili AS [ÖB YILI],OVOB.OnBeyannameNo as [ÖB NO],OVOB.BeyanTuru as [ÖB "
        "BEYAN TÜRÜ],OVOB.RejimKodu as [ÖB REJİM KODU],\n"
        "OVOBK.BeyannameKalemSiraNo AS [ÖBK BEY.KAL.SIRA NO],OVOBK.GTIP AS [ÖBK "
        "G.T.İ.P],OVOBK.Miktar AS [ÖBK MİKTAR],OVOBK.MiktarBirimi AS [ÖBK MİKTAR "
        "BİRİMİ],OVOBK.FaturaTutari as [ÖBK FATURA TUTARI],OVOBK.BtutKG AS [ÖBK BRÜT "
        "KG],OVOBK.NetKG as [ÖBK NET KG],\n"
        "OVOBK.IstatistikiMiktar AS [ÖBK İST.MİKTAR],OVOBK.IstatistikiMiktarBirimi AS [ÖBK "
        "İST.MİKTAR BİRİMİ],OVOBK.RejimKodu AS [ÖBK REJİM KODU],\n"
        "D.TESCILNO AS [TESCİL NO], D.TESCILTARIHI AS [TESCİL TARİHİ] ,\n"
        "D.EVRAKTARIHI AS [EVRAK TARİHİ],D.GONDERILENGUMRUKKODU AS [GÖN.GÜMRÜK KODU],G1.ADI AS "
        "[GÖN.GÜMRÜK ADI],D.REJIMKODU AS [BEY.REJİM KODU],A1.ADI AS [BEY.GÖNDERİCİ],A2.ADI AS "
        "[BEY.ALICI],\n"
        "A3.ADI AS [BEY.BEYAN SAHİBİ],A4.ADI AS [MALİ MÜŞAVİR],A5.ADI AS [SORUMLU],D.BASITUSULKODU "
        "AS [BAS.US.KODU],D.SINIRGUMRUKKODU AS [SINIR GÜM.KODU],G2.ADI AS [SINIR GÜMRÜK ADI],\n"
        "D.ESYANINBULUNDUGUYER AS [EŞYANIN BULUNDUĞU YER],D.YUKLEBOSALTGUMRUKKODU AS "
        "[YÜK.BOŞALT.GÜMRÜK KODU],G3.ADI AS [YÜK.BOŞALT.GÜMRÜK ADI],D.YUKLEMEBOSALTMAYERI AS "
        "[YÜKLEME BOŞALTMA YERİ],\n"
        "D.CIKISULKEKODU AS [ÇIKIŞ ÜLKE KODU],U1.ADI AS [ÇIKIŞ ÜLKE ADI],D.TICARETYAPILANULKEKODU "
        "AS [TİC.YAP.ÜLKE KODU],U2.ADI AS [TİC.YAP.ÜLKE ADI],D.GIDECEGIULKEKODU AS [GİD.ÜLKE "
        "KODU],U3.ADI AS [GİD.ÜLKE ADI],\n"
        "D.TRANSITGUZERGAHI AS [TRANSİT GÜZERGAHI],D.VARISGUMRUKKODU AS [VARIŞ GÜMRÜK KODU],G4.ADI "
        "AS [VARIŞ GÜMRÜK ADI],D.ANTREPOKODU AS [ANTREPO KODU],D.SOZLESMETURUKODU AS "
        "[SÖZ.TÜR.KODU],D.BANKAKODU AS [BANKA KODU],D.ODEMESEKLIKODU AS [ÖDEME ŞEKLİ KODU],\n"
        "D.ALICISATICIILISKISIKODU AS [AL.SAT.İLŞK.KODU],D.KONTEYNER AS "
        "[KONTEYNER],D.BEYANSAHIBIACIKLAMASI AS [BEY.SAH.AÇIKLAMALAR],D.SINIRDAKITASIMASEKLIKODU "
        "AS [SIN.TAŞ.ŞEKLİ],D.DAHILITASIMASEKLIKODU AS [DAH.TAŞ.ŞEKLİ],\n"
        "D.CIKISTAKIARACINTIPININKODU AS [ÇIK.ARAÇ.TİPİ],D.CIKISTAKIARACINKIMLIGI AS "
        "[ÇIK.ARAÇ.KİMLİĞİ],D.CIKISTAKIARACINULKEKODU AS [ÇIK.ARAÇ.ÜLKE "
        "KODU],D.SINIRDAKIARACINTIPINIKODU AS [SIN.ARAÇ.TİPİ],D.SINIRDAKIARACINKIMLIGI AS "
        "[SIN.ARAÇ.KİMLİĞİ],\n"
        "D.SINIRDAKIARACINULKESI AS [SIN.ARAÇ.ÜLKE KODU],D.TESLIMSEKLI AS [TESLİM "
        "ŞEKLİ],D.TESLIMYERI AS [TESLİM YERİ],D.REFERANSNUMARASI AS [REFERANS "
        "NUMARASI],D.FATURATUTARI AS [FATURA TUTARI],D.FATURADK AS [FATURA "
        "DÖVİZ],D.FATURATLKARSILIGI AS [FATURA TL],\n"
        "D.FATURAFOBDOLAR AS [FATURA FOB$],D.FATURAFOBDOLARTLKARSILIGI AS [FATURA FOB "
        "TL],D.NAVLUNTUTARI AS [NAVLUN TUTARI],D.NAVLUNDK AS [NAVLUN DÖVİZ],D.NAVLUNTLKARSILIGI AS "
        "[NAVLUN TL],\n"
        "D.SIGORTATUTARI AS [SİGORTA TUTARI],D.SIGORTADK AS [SİGORTA DÖVİZ],D.SIGORTATLKARSILIGI "
        "AS [SİGORTA TL],D.YURTDISIHARCAMALARTUTARI AS [YURT DIŞI "
        "HARC.TUTARI],D.YURTDISIHARCAMALARDK AS [YURT DIŞI HARC.DÖVİZ],\n"
        "D.YURTICIHARCAMALARTUTARI AS [YURT İÇİ HARC.TUTARI],D.KAPADEDI AS [KAP "
        "ADET],D.ODEMEARACIKODU AS [ÖDEME ARACI KODU],D.BRUTAGIRLIK AS [BRÜT KG],D.NETAGIRLIK AS "
        "[NET KG],D.DOSYAKAPATILDI AS [DOSYA KAPATILDI],\n"
        "D.KAPANMATARIHI AS [KAPANMA TARİHİ],KUL1.ADISOYADI AS [BEYANNAMEYİ "
        "OLUŞTURAN],KUL2.ADISOYADI AS [BEY.TESCİL ALAN],D.BEYANNAMEIPTAL AS [BEYANNAME "
        "İPTAL],D.BEYANNAMEIPTALACIKLAMA AS [BEYANNAME İPTAL AÇIKLAMA],\n"
        "D.KALEMSAYISI AS [KALEM SAYISI],D.MUAYENEMEMURU AS [MUAYENE "
        "MEMURU],DC.FATURANINDOVIZALISI AS [FATURA DÖVİZ ALIŞ],DC.FATURANINDOVIZSATISI AS [FATURA "
        "DÖVİZ SATIŞ],\n"
        "K.GTIP [KALEM GTİP],K.EKKOD AS [EK KOD],K.IMALATCIFIRMAVARMI AS [İMALATÇI FİRMA "
        "VAR],K.KAPESYATANIMI AS [KAP EŞYA TANIMI],K.TICARITANIMIMUHTEVIYAT AS [TİCARİ TANIM ÖN "
        "BİLGİ],K.MENSEIULKEKODU AS [BEY.KALEM.MENŞEİ ÜLKE],\n"
        "K.KAPCINSI AS [KAP CİNSİ],K.KAPADEDI AS [KALEM KAP ADET],K.BEDELLIBEDELSIZ AS [BEDELLİ "
        "BEDELSİZ],K.MIKTAR31 AS [MİKTAR 31],K.OLCUBIRIMI31 AS [OLÇÜ BİRİMİ "
        "31],K.MIKTARISTATISTIKI AS [İSTATİSTİKİ MİKTAR],K.OLCUBIRIMIISTATISTIKI AS [İSTATİSTİKİ "
        "ÖLÇÜ BİRİMİ],\n"
        "K.MIKTARALGILAMA1 AS [ALGILAMA 1 MİKTAR],K.OLCUBIRIMIALGILAMA1 AS [ALGILAMA 1 ÖLÇÜ "
        "BİRİMİ],K.MIKTARALGILAMA2 AS [ALGILAMA 2 MİKTAR],K.OLCUBIRIMIALGILAMA2 AS [ALGILAMA 2 "
        "ÖLÇÜ BİRİMİ],\n"
        "K.MIKTARALGILAMA3 AS [ALGILAMA 3 MİKTAR],K.OLCUBIRIMIALGILAMA3 AS [ALGILAMA 3 ÖLÇÜ "
        "BİRİMİ],\n"
        "K.KAPATMAMIKTARI AS [KAPATMA MİKTAR],K.KAPATMABIRIMI AS [KAPATMA BİRİMİ],K.BRUTAGIRLIK AS "
        "[KALEM BRÜT KG],K.NETAGIRLIK AS [KALEM NET KG],K.FATURATUTARI AS [KALEM FATURA "
        "TUTARI],K.FATURADK AS [KAL.FAT.DÖVİZ],K.FATURATLKARSILIGI AS [KAL.FATURA TL],\n"
        "K.NAVLUNTUTARI AS [KALEM NAVLUN TUTARI],K.NAVLUNDK AS [KAL.NAV.DÖVİZ],K.NAVLUNTLKARSILIGI "
        "AS [KAL.NAVLUN TL],K.SIGORTATUTARI AS [KALEM SİGORTA TUTARI],K.SIGORTADK AS "
        "[KAL.SİG.DÖVİZ],K.SIGORTATLKARSILIGI AS [KAL.SİGORTA TL],\n"
        "K.YURTDISIHARCAMALARTUTARI AS [KALEM YURTDIŞI HARCAMALAR],K.YURTDISIHARCAMALARDK AS "
        "[KAL.YRTDIŞ.DÖVİZ],K.YURTDISIHARCAMALARTLKARSILIGI AS [KAL.YURTDIŞI "
        "TL],K.YURTICIHARCAMALARTUTARI AS [KALEM YURT İÇİ HARCAMALAR],\n"
        "K.SINIRGECISUCRETI AS [SINIR GEÇİŞ ÜCRETİ],K.ISTATISTIKIKIYMET AS [İSTATİSTİKİ "
        "KIYMET],K.CIFDOLAR AS [CIF DOLAR],K.TESLIMSEKLIKODU AS [KALEM TESLİM "
        "ŞEKLİ],K.ULUSLARARASIANLASMAKODU AS [ULUSLARARASI ANLAŞMA KODU],K.ACIKLAMA_44 AS "
        "[AÇIKLAMA 44],\n"
        "K.ALTREJIM1KODU AS [MUAFIYET 1],K.ALTREJIM2KODU AS [MUAFIYET 2],K.ALTREJIM3KODU AS "
        "[MUAFIYET 3],K.ALTREJIM4KODU AS [MUAFİYET 4],K.SATIRKODU AS [KALEM SATIR "
        "KODU],K.MAHRECEIADE AS [MAHRECE İADE],K.IKINCILISLEMGORMUS AS [İKİNCİL İŞLEM GÖRMÜŞ],\n"
        "K.KOTAKODU AS [KOTA KODU],K.KAPKONTEYNERMARKASI AS [KAP/KONT "
        "MARKASI],K.KAPKONTEYNERNUMARASI AS [KAP/KONT NUMARASI],K.KDVKODU AS [KDV "
        "KODU],K.ESYABELIRTECI AS [KUL.EŞYA BELİRTECİ],K.URETIMYILI AS [E.B.ÜRETİM "
        "YILI],K.THREADTYPE AS [E.B.İPLİK KODU],\n"
        "K.AMBALAJKODU AS [E.B.AMBALAJ KODU],K.TRANSPORTERTAXID AS [E.B.TAŞIYICI VERGİ "
        "NO],K.ITKIBALTINISCILIKBEDELI AS [E.B.ALTIN İŞÇİLİK BEDELİ],\n"
        "FT.EFATURAINVOICEID AS [HİZ.E-FATURA NO],FT.FTFATURATARIHI AS "
        "[HİZ.E-FAT.TARİHİ],DK.FTDSIRANO AS [DEKONT NO],DK.FTDTARIH AS [DEKONT TARİH], OVF. "
        "Onaylandi, OVF.Kapatildi\n"
        "FROM OV_OnBeyannameKalem AS OVOBK WITH(NOLOCK)\n"
        "LEFT JOIN OV_OnBeyanname AS OVOB WITH(NOLOCK) ON OVOB.OnBeyannameID = "
        "OVOBK.OnBeyannameID\n"
        "LEFT JOIN OV_FaturaKalem AS OVFK WITH(NOLOCK) ON OVFK.FaturaKalemID = "
        "OVOBK.FaturaKalemID\n"
        "LEFT JOIN OV_Fatura AS OVF WITH(NOLOCK) ON OVF.FaturaID = OVFK.FaturaID\n"
        "LEFT JOIN ADRES AS OVFS WITH(NOLOCK) ON OVFS.ADRESID = OVF.SaticiID\n"
        "LEFT JOIN ADRES AS OVFA WITH(NOLOCK) ON OVFA.ADRESID = OVF.AliciID\n"
        "LEFT JOIN KALEMDIGER AS KD WITH(NOLOCK) ON KD.KALEMDIGERID = OVOBK.BeyannameKalemDigerID\n"
        "LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID\n"
        "LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = K.DOSYAID\n"
        "LEFT JOIN GUMRUKLER AS G1 WITH(NOLOCK) ON G1.KODU = D.GONDERILENGUMRUKKODU\n"
        "LEFT JOIN ADRES AS A1 WITH(NOLOCK) ON D.GONDERICIADRESID = A1.ADRESID\n"
        "LEFT JOIN ADRES AS A2 WITH(NOLOCK) ON D.ALICIADRESID = A2.ADRESID\n"
        "LEFT JOIN ADRES AS A3 WITH(NOLOCK) ON D.BEYANSAHIBIADRESID = A3.ADRESID\n"
        "LEFT JOIN ADRES AS A4 WITH(NOLOCK) ON D.MALIMUSAVIRADRESID = A4.ADRESID\n"
        "LEFT JOIN ADRES AS A5 WITH(NOLOCK) ON D.SORUMLUADRESID = A5.ADRESID\n"
        "LEFT JOIN GUMRUKLER AS G2 WITH(NOLOCK) ON G2.KODU = D.SINIRGUMRUKKODU\n"
        "LEFT JOIN GUMRUKLER AS G3 WITH(NOLOCK) ON G3.KODU = D.YUKLEBOSALTGUMRUKKODU\n"
        "LEFT JOIN ULKELER AS U1 WITH(NOLOCK) ON U1.KODU = D.CIKISULKEKODU\n"
        "LEFT JOIN ULKELER AS U2 WITH(NOLOCK) ON U2.KODU = D.TICARETYAPILANULKEKODU\n"
        "LEFT JOIN ULKELER AS U3 WITH(NOLOCK) ON U3.KODU = D.GIDECEGIULKEKODU\n"
        "LEFT JOIN GUMRUKLER AS G4 WITH(NOLOCK) ON G4.KODU = D.VARISGUMRUKKODU\n"
        "LEFT JOIN KULLANICI AS KUL1 WITH(NOLOCK) ON KUL1.KULLANICIID = D.BEYANNAMEOLUSTURAN\n"
        "LEFT JOIN KULLANICI AS KUL2 WITH(NOLOCK) ON KUL2.KULLANICIID = D.BEYANNAMETESCILALAN\n"
        "LEFT JOIN FTFATURA AS FT WITH(NOLOCK) ON FT.FTDOSYAYIL = D.DOSYAYIL AND FT.FTDOSYANO = "
        "D.DOSYANO\n"
        "LEFT JOIN FTDEKONT AS DK WITH(NOLOCK) ON DK.FTDTESCILNO = D.TESCILNO\n"
        "LEFT JOIN DOSYACEVAP AS DC WITH(NOLOCK) ON DC.DOSYAID = D.DOSYAID AND ONAYLI = 1\n");
    return sql;
}

TSqlKosul GenelIslemSorgusu(const TGenelIslemKriterleri& k) {
    TSqlKosul s{GenelIslemSorguSecimi(), {}};
    const TSqlKosul tarih =
        TarihAraligiSQL(QStringLiteral("D.TESCILTARIHI"), ov::TDateTime::fromDate(k.Baslangic),
                        ov::TDateTime::fromDate(k.Bitis));
    s.sql += QStringLiteral("WHERE ") + tarih.sql + u'\n';
    s.params += tarih.params;
    kodKosulu(s, "OVOB.RejimKodu", k.OnBeyannameRejimleri);
    kodKosulu(s, "OVOBK.RejimKodu", k.KalemRejimleri);
    kodKosulu(s, "OVFK.ParcaKodu", k.ParcaKodlari);
    tekKosul(s, "K.GTIP", k.GTIP);
    tekKosul(s, "D.TESCILNO", k.TescilNo);
    tekKosul(s, "OVF.IthalatNo", k.IthalatNo);
    if (k.OnaysizFaturalariGoster)
        s.sql += QStringLiteral(" AND OVF.Onaylandi = 1\n");
    if (!k.KapaliFaturalariGoster)
        s.sql += QStringLiteral(" AND OVF.Kapatildi = 0\n");
    s.sql += k.SatirSiralama == 1
                 ? QStringLiteral("ORDER BY OVFK.ParcaKodu,D.TESCILNO,K.KALEMSIRANO")
                 : QStringLiteral("ORDER BY D.TESCILNO,K.KALEMSIRANO");
    return s;
}
