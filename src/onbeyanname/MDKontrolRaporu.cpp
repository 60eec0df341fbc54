#include "onbeyanname/MDKontrolRaporu.h"

#include <QFile>
#include <QHash>

#include "core/Loaders.h"
#include "core/OkumaSorgusu.h"
#include "core/TextHelpers.h"
#include "platform/db/DbError.h"
#include "platform/text/RegionalSettings.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/WorkFolder.h"

namespace {

QString kisaTarih(ov::TDateTime t) {
    return t.days() > 0 ? t.date().toString(ov::RegionalSettings::current().shortDateFormat)
                        : QString();
}

QString gtip(const QString& g) {
    return GTIPFormatla(NoktaSil(g));
}

}  // namespace

QString TarihliNoMetni(const QString& No, ov::TDateTime Tarih) {
    const QString no = No.trimmed();
    if (Tarih.days() <= 0)
        return no;
    return QStringLiteral("(") + no + (no.isEmpty() ? QString() : QStringLiteral("/")) +
           kisaTarih(Tarih) + QStringLiteral(") ");
}

QStringList MDKontrolBlogu(const TOVFaturaKalemType& k, std::optional<int> KalemSiraNo,
                           const TOVMasterDataType& md) {
    const TOVFaturaType& f = k.Fatura;
    QStringList r;
    r << QStringLiteral("Fatura İthalat No  : ") + f.IthalatNo
      << QStringLiteral("Fatura No          : ") + f.FaturaNo
      << QStringLiteral("Fatura Tarihi      : ") + kisaTarih(f.FaturaTarihi)
      << QStringLiteral("Fatura GUID        : ") + f.FaturaGUID << QString()
      << (KalemSiraNo ? QStringLiteral("Kalem Sıra No      : ") + QString::number(*KalemSiraNo)
                      : QStringLiteral("Kalem Sıra No      :  Bulunamadı"));
    if (!md.found) {
        r << QStringLiteral("Fatura Sıra        : ") + QString::number(k.Sira)
          << QStringLiteral("Parça Kodu         : ") + k.ParcaKodu
          << QStringLiteral("MBT GTİP           : ") + gtip(k.GTIP)
          << QStringLiteral("Bu parçaya ait MD kaydı bulunamamıştır!")
          << QStringLiteral("--------------------") << QString();
        return r;
    }
    r << QStringLiteral("Fatura Sıra        : ") + QString::number(k.Sira)
      << QStringLiteral("Parça Kodu         : ") + k.ParcaKodu + QStringLiteral("  ") +
             md.TICARITANIMI
      << QStringLiteral("MD GTİP            : ") + gtip(md.GTIP)
      << QStringLiteral("Fatura Kalem GTİP  : ") + gtip(k.GTIP);
    if (!md.GTIP.isEmpty() && NoktaSil(md.GTIP) != NoktaSil(k.GTIP))
        r << QStringLiteral("GTİP Uyarı         : Fatura kalem GTİP ve MD GTİP uyuşmuyor.");
    const QString gozetim = TarihliNoMetni(md.GOZETIMBELGESINO, md.GOZETIMBELGESITARIHI);
    const std::pair<const char*, const QString*> dolular[] = {
        {"Tahlil             : ", &md.TAHLIL},
        {"Gözetim            : ", &gozetim},
        {"Ölçü Ayar          : ", &md.OLCUAYAR},
        {"Kayıt Belgesi      : ", &md.KAYITBELGESI},
        {"Zir.Karantina      : ", &md.ZIRAIKARANTINAGIDATEMAS},
        {"Yet.İthalatçı      : ", &md.YETKILIITHALATCI},
        {"Gaz.Yaz.Gerekenler : ", &md.GAZYAZISIGEREKENLER},
        {"Bandrol Gerekenler : ", &md.BANDROLGEREKENLER},
        {"Menş.Bel.Gerekenler: ", &md.MENSEIBELGESIGEREKENLER},
        {"İŞGÜM              : ", &md.ISGUM},
        {"Harita Bilgisi İç. : ", &md.HARITABILGISIICERENLER},
        {"IMEI Kay.Gerekenler: ", &md.IMEIKAYDIGEREKENLER},
    };
    for (const auto& [etiket, deger] : dolular)
        if (!deger->isEmpty())
            r << QString::fromUtf8(etiket) + *deger;
    if (md.AMBARGOLU)
        r << QStringLiteral("Ambargolu          : Evet - ") + md.ASKERIESYAKAPSAMIPARCALAR;
    if (!md.TAREKSTEBLIG.isEmpty() || !md.TAREKSNO.isEmpty())
        r << QStringLiteral("TAREKS             : ") + TarihliNoMetni(md.TAREKSNO, md.TAREKSTARIH) +
                 md.TAREKSTEBLIG;
    if (TurkceUpperCase(md.ITKIBDENETLEME.text()) == QLatin1String("X"))
        r << QStringLiteral("İTKİB Denetleme    :  Var");
    if (!md.IRISKAPSAMIESYA.isEmpty() || !md.IRISNO.isEmpty())
        r << QStringLiteral("İRİS Kapsamı Eşya  :  ") + TarihliNoMetni(md.IRISNO, md.IRISTARIH) +
                 md.IRISKAPSAMIESYA;
    if (md.KKDFMUAFPARCALAR)
        r << QStringLiteral("KKDF Muafiyet      : Var");
    if (md.DAMPING)
        r << QStringLiteral("Damping            : Var ") + md.DAMPINGULKELER;
    if (md.EKMALIYUKUMLULUK)
        r << QStringLiteral("Ek Mali Yükümlülük : Var");
    if (md.KOTA)
        r << QStringLiteral("Kota               : Var");
    if (!k.DIIBSatirKodu.isEmpty() && !md.DIIBVAR)
        r << QStringLiteral(
            "DİİB               : Bu parça için fatura kaleminde SATIR kodu "
            "girilmiş fakat MD'de DİİB yok!");
    if (md.DIIBYAPILMAYACAK)
        r << QStringLiteral("DİİB               : Yapılmayacak ");
    r << QStringLiteral("--------------------") << QString();
    return r;
}

QStringList MDKontrolRaporu(const TOnBeyannameBasligi& Baslik) {
    // The item number of the first line made from each invoice line, as the lines are ordered.
    QHash<int, int> siraNo;
    QList<int> faturaKalemleri;
    {
        OkumaSorgusu s(QStringLiteral("SELECT FaturaKalemID, BeyannameKalemSiraNo "
                                      "FROM OV_OnBeyannameKalem WITH(NOLOCK) "
                                      "WHERE OnBeyannameID = ? "
                                      "ORDER BY BeyannameKalemSiraNo, OnBeyannameKalemID"),
                       {Baslik.OnBeyannameID});
        for (; !s.sonda(); s.sonraki()) {
            const int fk = s.tam("FaturaKalemID");
            if (!siraNo.contains(fk)) {
                siraNo.insert(fk, s.tam("BeyannameKalemSiraNo"));
                faturaKalemleri << fk;
            }
        }
    }
    std::sort(faturaKalemleri.begin(), faturaKalemleri.end());
    QStringList rapor;
    for (int id : faturaKalemleri) {
        TOVFaturaKalemType k;
        FaturaKalemGetir(id, k);
        if (!k.found)
            continue;
        TOVMasterDataType md;
        MasterDataGetir(k.Fatura.FirmaID, k.ParcaKodu, md);
        rapor << MDKontrolBlogu(k, siraNo.value(id), md);
    }
    return rapor;
}

QString MDKontrolDosyasiYaz(const QStringList& Rapor) {
    const QString yol = ov::workFile(QStringLiteral("OB_MD_Kontrol.txt"));
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QString metin;
    for (const QString& satir : Rapor)
        metin += satir + QStringLiteral("\r\n");
    f.write(ov::toCp1254(metin));
    f.close();
    return f.error() == QFileDevice::NoError ? yol : QString();
}

TKalemKomutSonucu MDKontrol(const TOnBeyannameBasligi& Baslik) {
    TKalemKomutSonucu sonuc;
    try {
        const QStringList rapor = MDKontrolRaporu(Baslik);
        if (rapor.isEmpty())
            return sonuc;
        const QString yol = MDKontrolDosyasiYaz(rapor);
        if (yol.isEmpty())
            sonuc.Mesaj = QStringLiteral("HATA: ") +
                          ov::workFile(QStringLiteral("OB_MD_Kontrol.txt")) +
                          QStringLiteral(" dosyası yazılamadı!");
        else if (QFile::exists(yol))
            ov::ui().openWithAssociatedProgram(yol);
    } catch (const ov::DbError& e) {
        sonuc.Mesaj = ov::userMessage(e);
    }
    return sonuc;
}
