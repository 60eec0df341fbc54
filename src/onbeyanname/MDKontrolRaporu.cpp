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

}  // namespace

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
    r << MDKontrolSatirlari(k.Sira, k.ParcaKodu, k.GTIP, k.DIIBSatirKodu, md) << QString();
    return r;
}

QStringList MDKontrolRaporu(const TOnBeyannameBasligi& Baslik) {
    // The item number of the first line made from each invoice line, as the lines are ordered;
    // none while that line has no number yet.
    QHash<int, std::optional<int>> siraNo;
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
                const ov::Field& no = s.alan("BeyannameKalemSiraNo");
                siraNo.insert(fk, no.isNull() ? std::nullopt : std::optional(no.asInteger()));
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
    return MDKontrolDosyasiYaz(QStringLiteral("OB_MD_Kontrol.txt"), Rapor);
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
