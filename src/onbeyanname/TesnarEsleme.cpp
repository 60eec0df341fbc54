#include "onbeyanname/TesnarEsleme.h"

#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

TEslemeDurumu EslemeDurumu(bool bagli, int adaySayisi) {
    if (bagli)
        return TEslemeDurumu::Bagli;
    if (adaySayisi == 0)
        return TEslemeDurumu::KayitYok;
    return adaySayisi == 1 ? TEslemeDurumu::Eslenebilir : TEslemeDurumu::FazlaAlternatif;
}

namespace {

bool dosyadaBagli(int kalemDigerID, int dosyaID) {
    if (kalemDigerID == 0)
        return false;
    OkumaSorgusu s(
        QStringLiteral("SELECT KD.KALEMDIGERID,K.KALEMID,D.DOSYAID,D.TESCILNO FROM KALEMDIGER AS "
                       "KD WITH(NOLOCK) LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = "
                       "KD.KALEMID LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = K.DOSYAID "
                       "WHERE KD.KALEMDIGERID = ? AND D.DOSYAID = ?"),
        {kalemDigerID, dosyaID});
    return !s.bos();
}

}  // namespace

TEslemeSonucu TesnarKalemEsle(int OnBeyannameID, int TesnarDosyaID, bool yaz) {
    TEslemeSonucu r;
    OkumaSorgusu k(
        QStringLiteral(
            "SELECT OBK.OnBeyannameKalemID,OBK.FaturaKalemID,OBK.BeyannameKalemDigerID,"
            "OBK.BeyannameKalemSiraNo,OBK.Miktar,OBK.MiktarBirimi,OBK.FaturaTutari,OBK.GTIP,"
            "OB.TesnarDosyaID,FK.Sira,FK.ParcaKodu,F.FaturaNo,F.FaturaTarihi,F.invGUID,"
            "F.IthalatNo,F.IthalatNo2 FROM OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
            "LEFT JOIN OV_OnBeyanname AS OB WITH(NOLOCK) ON OB.OnBeyannameID = OBK.OnBeyannameID "
            "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID "
            "LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID "
            "WHERE OBK.OnBeyannameID = ? ORDER BY OBK.OnBeyannameKalemID"),
        {OnBeyannameID});
    r.KalemSayisi = k.q().recordCount();
    if (r.KalemSayisi == 0)
        return r;
    if (!yaz)
        r.Rapor << QStringLiteral("Ön Beyanname kalem sayısı: ") + QString::number(r.KalemSayisi);
    for (; !k.sonda(); k.sonraki()) {
        const QString ithalatNo = k.metin("IthalatNo");
        const QString ithalatNo2 = k.metin("IthalatNo2");
        const QString ayrinti = QStringLiteral(" Fatura No: ") + k.metin("FaturaNo") +
                                QStringLiteral(" Fatura Satır No: ") + k.metin("Sira") +
                                QStringLiteral(" Malzeme No: ") + k.metin("ParcaKodu") +
                                QStringLiteral(" GTİP No: ") + k.metin("GTIP");
        const bool bagli = dosyadaBagli(k.tam("BeyannameKalemDigerID"), TesnarDosyaID);
        int adaySayisi = 0;
        int adayID = 0;
        int adaySiraNo = 0;
        if (!bagli) {
            OkumaSorgusu a(
                QStringLiteral(
                    "SELECT KD.KALEMDIGERID,K.KALEMID,K.KALEMSIRANO,D.DOSYAID,D.TESCILNO FROM "
                    "KALEMDIGER AS KD WITH(NOLOCK) LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON "
                    "K.KALEMID = KD.KALEMID LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = "
                    "K.DOSYAID WHERE (KD.TALIMATNO = ? OR KD.TALIMATNO = ?) AND "
                    "KD.GONDERICIFATURA = ? AND KD.STOKKODU = ? AND KD.STOKPARCAADETI = ? AND "
                    "KD.STOKPARCAOLCUBIRIMI = ? AND D.DOSYAID = ?"),
                {ithalatNo, ithalatNo2, k.metin("FaturaNo"), k.metin("ParcaKodu"),
                 k.ondalik("Miktar"), k.metin("MiktarBirimi"), TesnarDosyaID});
            adaySayisi = a.q().recordCount();
            if (adaySayisi == 1) {
                adayID = a.tam("KALEMDIGERID");
                adaySiraNo = a.tam("KALEMSIRANO");
            }
        }
        switch (EslemeDurumu(bagli, adaySayisi)) {
            case TEslemeDurumu::Bagli:
                ++r.Bagli;
                break;
            case TEslemeDurumu::Eslenebilir: {
                ++r.Bagsiz;
                ++r.Eslenebilir;
                if (!yaz)
                    break;
                const int id = k.tam("OnBeyannameKalemID");
                OkumaSorgusu satir(QStringLiteral("SELECT OnBeyannameKalemID,BeyannameKalemDigerID,"
                                                  "BeyannameKalemSiraNo FROM OV_OnBeyannameKalem "
                                                  "WITH(NOLOCK) WHERE OnBeyannameKalemID = ?"),
                                   {id});
                if (satir.bos())
                    break;  // gone meanwhile: skipped
                DM1->TesnarDB->exec(
                    QStringLiteral("UPDATE OV_OnBeyannameKalem SET "
                                   "BeyannameKalemDigerID = ?, BeyannameKalemSiraNo = "
                                   "? WHERE OnBeyannameKalemID = ?"),
                    {adayID, adaySiraNo, id});
                ++r.Yazilan;
                break;
            }
            case TEslemeDurumu::KayitYok:
                ++r.Bagsiz;
                ++r.Eslenemez;
                if (!yaz)
                    r.Rapor << QStringLiteral(
                                   "HATA: Eşlenemez. Kayıt yok! İş Emri No(İthalat No): ") +
                                   ithalatNo + QStringLiteral("  İthalatNo 2: ") + ithalatNo2 +
                                   ayrinti;
                break;
            case TEslemeDurumu::FazlaAlternatif:
                ++r.Bagsiz;
                ++r.Eslenemez;
                if (!yaz)
                    r.Rapor << QStringLiteral(
                                   "HATA: Eşlenemez. Fazla alternatif! İş Emri No -> İthalat No:") +
                                   ithalatNo + QStringLiteral(" İthalat No 2: ") + ithalatNo2 +
                                   ayrinti;
                break;
        }
    }
    if (yaz) {
        r.Rapor << QStringLiteral("SONUÇ: ") + QString::number(r.Yazilan) +
                       QStringLiteral(" Adet ön beyanname kaydı tesnar dosyası ile eşlenmiştir.");
        return r;
    }
    r.Rapor << QStringLiteral("Tesnar dosyasına bağlanmış parça sayısı : ") +
                   QString::number(r.Bagli)
            << QStringLiteral("Tesnar dosyasına bağlanmamış parça sayısı : ") +
                   QString::number(r.Bagsiz)
            << QStringLiteral("Tesnar dosyası ile eşlenebilecek parça sayısı : ") +
                   QString::number(r.Eslenebilir)
            << QStringLiteral("Tesnar dosyası ile eşlenemeyecek parça sayısı : ") +
                   QString::number(r.Eslenemez);
    if (r.Eslenebilir > 0)
        r.Rapor << QStringLiteral("SONUÇ: ") + QString::number(r.Eslenebilir) +
                       QStringLiteral(" Adet ön beyanname kaydı tesnar dosya ile eşlenebilir.");
    else if (r.Eslenemez > 0 && r.Eslenemez == r.Bagsiz)
        r.Rapor << QStringLiteral(
            "SONUÇ: Bağsız kayıtlar var fakat hiçbiri tesnar dosyası ile "
            "eşleştirilemiyor.");
    else if (r.Bagli == r.KalemSayisi)
        r.Rapor << QStringLiteral(
            "SONUÇ: Bütün ön beyanname satırları zaten tesnar dosyası ile "
            "eşlenmiş. İşleme gerek yok.");
    return r;
}

TIsEmriKarari IsEmriKarari(const QString& talimatNo, const QString& isEmriNo, bool farkliGuncelle,
                           bool yazim) {
    TIsEmriKarari k;
    if (!talimatNo.isEmpty()) {
        k.TesnarDolu = true;
        k.Farkli = talimatNo != isEmriNo;
        k.Yaz = yazim && k.Farkli && farkliGuncelle && !isEmriNo.isEmpty();
    } else {
        k.TesnarBos = !yazim;
        k.Yaz = yazim && !isEmriNo.isEmpty();
    }
    return k;
}

TIsEmriSayilari IsEmriRakamlari(ov::Dataset& kalemler, bool yaz, bool farkliGuncelle) {
    TIsEmriSayilari s;
    s.Kalem = kalemler.recordCount();
    if (kalemler.isEmpty())
        return s;
    const ov::Bookmark yer = kalemler.bookmark();
    kalemler.disableControls();
    struct Geri {
        ov::Dataset& d;
        const ov::Bookmark& b;
        ~Geri() {
            if (d.bookmarkValid(b))
                d.gotoBookmark(b);
            d.enableControls();
        }
    } geri{kalemler, yer};
    for (kalemler.first(); !kalemler.eof(); kalemler.next()) {
        QString isEmri;
        {
            OkumaSorgusu f(
                QStringLiteral(
                    "SELECT FK.FaturaKalemID,F.FaturaID,F.IthalatNo,F.IthalatNo2 FROM "
                    "OV_FaturaKalem AS FK WITH(NOLOCK) LEFT JOIN OV_Fatura AS F "
                    "WITH(NOLOCK) ON FK.FaturaID = F.FaturaID WHERE FK.FaturaKalemID = ?"),
                {kalemler.fieldByName(QStringLiteral("FaturaKalemID")).asInteger()});
            if (!f.bos())
                isEmri =
                    f.metin("IthalatNo2").isEmpty() ? f.metin("IthalatNo") : f.metin("IthalatNo2");
        }
        ++(isEmri.isEmpty() ? s.FaturaBos : s.FaturaDolu);
        OkumaSorgusu t(QStringLiteral("SELECT KALEMDIGERID,TALIMATNO FROM KALEMDIGER WITH(NOLOCK) "
                                      "WHERE KALEMDIGERID = ?"),
                       {kalemler.fieldByName(QStringLiteral("BeyannameKalemDigerID")).asInteger()});
        if (t.bos())
            continue;
        ++s.TesnarParca;
        const TIsEmriKarari k = IsEmriKarari(t.metin("TALIMATNO"), isEmri, farkliGuncelle, yaz);
        s.TesnarDolu += k.TesnarDolu;
        s.Farkli += k.Farkli;
        s.TesnarBos += k.TesnarBos;
        if (k.Yaz) {
            DM1->TesnarDB->exec(
                QStringLiteral("UPDATE KALEMDIGER SET TALIMATNO = ? WHERE KALEMDIGERID = ?"),
                {isEmri, t.tam("KALEMDIGERID")});
            ++s.Yazilan;
        }
    }
    return s;
}

bool IsEmriDugmesiSayimdan(bool etkin, const TIsEmriSayilari& s) {
    return s.FaturaDolu == s.TesnarDolu ? false : etkin;
}

bool IsEmriDugmesiKutudan(bool etkin, bool isaretli, const TIsEmriSayilari& s) {
    if (!isaretli)
        return s.FaturaDolu != s.TesnarDolu;
    return s.Farkli != 0 ? true : etkin;
}
