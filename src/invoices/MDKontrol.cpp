#include "invoices/MDKontrol.h"

#include <QFile>

#include "core/Loaders.h"
#include "core/TextHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/text/RegionalSettings.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/WorkFolder.h"

namespace {

QString gtip(const QString& g) {
    return GTIPFormatla(NoktaSil(g));
}

}  // namespace

QString TarihliNoMetni(const QString& No, ov::TDateTime Tarih) {
    const QString no = No.trimmed();
    if (Tarih.days() <= 0)
        return no;
    return QStringLiteral("(") + no + (no.isEmpty() ? QString() : QStringLiteral("/")) +
           Tarih.date().toString(ov::RegionalSettings::current().shortDateFormat) +
           QStringLiteral(") ");
}

QStringList MDKontrolSatirlari(int Sira, const QString& ParcaKodu, const QString& GTIP,
                               const QString& DIIBSatirKodu, const TOVMasterDataType& md) {
    QStringList r;
    if (!md.found) {
        r << QStringLiteral("Fatura Sıra        : ") + QString::number(Sira)
          << QStringLiteral("Parça Kodu         : ") + ParcaKodu
          << QStringLiteral("MBT GTİP           : ") + gtip(GTIP)
          << QStringLiteral("Bu parçaya ait MD kaydı bulunamamıştır!")
          << QStringLiteral("--------------------");
        return r;
    }
    r << QStringLiteral("Fatura Sıra        : ") + QString::number(Sira)
      << QStringLiteral("Parça Kodu         : ") + ParcaKodu + QStringLiteral("  ") +
             md.TICARITANIMI
      << QStringLiteral("MD GTİP            : ") + gtip(md.GTIP)
      << QStringLiteral("Fatura Kalem GTİP  : ") + gtip(GTIP);
    if (!md.GTIP.isEmpty() && NoktaSil(md.GTIP) != NoktaSil(GTIP))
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
    // The document's number decides, not its text: a date without a number shows nothing.
    for (const auto& [etiket, deger] : dolular)
        if (deger == &gozetim ? !md.GOZETIMBELGESINO.isEmpty() : !deger->isEmpty())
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
    if (!DIIBSatirKodu.isEmpty() && !md.DIIBVAR)
        r << QStringLiteral(
            "DİİB               : Bu parça için fatura kaleminde SATIR kodu "
            "girilmiş fakat MD'de DİİB yok!");
    if (md.DIIBYAPILMAYACAK)
        r << QStringLiteral("DİİB               : Yapılmayacak ");
    r << QStringLiteral("--------------------");
    return r;
}

QStringList FaturaMDKontrolRaporu(const QString& FaturaNo, const QString& FaturaTarihi,
                                  const QString& FaturaGUID, int FirmaID, ov::Dataset& Kalemler) {
    QStringList r;
    r << QStringLiteral("Fatura No          : ") + FaturaNo
      << QStringLiteral("Fatura Tarihi      : ") + FaturaTarihi
      << QStringLiteral("Fatura GUID        : ") + FaturaGUID << QString();
    for (Kalemler.first(); !Kalemler.eof(); Kalemler.next()) {
        const QString parca = Kalemler.fieldByName(QStringLiteral("ParcaKodu")).asString();
        TOVMasterDataType md;
        MasterDataGetir(FirmaID, parca, md);
        r << MDKontrolSatirlari(Kalemler.fieldByName(QStringLiteral("Sira")).asInteger(), parca,
                                Kalemler.fieldByName(QStringLiteral("GTIP")).asString(),
                                Kalemler.fieldByName(QStringLiteral("DIIBSatirKodu")).asString(),
                                md);
    }
    return r;
}

QString MDKontrolDosyasiYaz(const QString& DosyaAdi, const QStringList& Rapor) {
    const QString yol = ov::workFile(DosyaAdi);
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
