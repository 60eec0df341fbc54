#include "boom/BoomYukleme.h"

#include "core/CodeRules.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"
#include "platform/sheet/WorkbookReader.h"

QString BOOMZamanMetni(const QDateTime& zaman) {
    return ov::fieldText(ov::FieldType::DateTime, zaman);
}

QDateTime BOOMZamanOku(const QString& metin) {
    if (metin.trimmed().isEmpty())
        return {};
    try {
        return ov::parseFieldText(ov::FieldType::DateTime, metin).toDateTime();
    } catch (const ov::DbError&) {
        return {};
    }
}

QList<TPLVBOOMType> BOOMListeOku(const ov::WorkbookReader& kitap, int ilkSatir, int kolonSayisi,
                                 const QString& secilenZaman, const QString& baslangicZamani) {
    const bool sekiz = kolonSayisi == kBOOMSekizKolon;
    QString hatirlanan = baslangicZamani;
    QList<TPLVBOOMType> satirlar;
    for (const ov::SheetRow& r : kitap.rows(
             {.firstRow = ilkSatir, .columnCount = sekiz ? 8 : 7, .stopAfterEmptyRows = 8})) {
        TPLVBOOMType s;
        s.Arac = r.cell(1);
        const int k = sekiz ? 1 : 0;  // the 8-column layout has the time in column 2
        s.ParcaKodu = r.cell(2 + k);
        s.ParcaTanimi = r.cell(3 + k);
        s.Miktar = r.cell(4 + k);
        s.MiktarBirimi = r.cell(5 + k);
        s.TedarikciKodu = r.cell(6 + k);
        s.TedarikciAdi = r.cell(7 + k);
        if (!sekiz) {
            s.BandaAlisZamani = secilenZaman;
        } else {
            if (!r.cell(2).isEmpty())
                hatirlanan = r.cell(2);
            s.BandaAlisZamani = hatirlanan;
        }
        satirlar.append(s);
    }
    return satirlar;
}

void BOOMListeYaz(ov::Connection& db, const QList<TPLVBOOMType>& satirlar,
                  const TBOOMYukleme& yukleme, TBOOMYuklemeSonuc& sonuc,
                  const std::function<void(int)>& ilerleme) {
    const ov::TDateTime bugun = ov::TDateTime::fromDate(yukleme.Baslangic.date());
    const TSqlKosul pencere =
        TarihAraligiSQL(QStringLiteral("YuklemeZamani"), ov::TDateTime(bugun.days() - 15), bugun);
    ov::Dataset q(&db);
    q.setSql(QStringLiteral("SELECT * FROM OV_BOOM WITH(NOLOCK) WHERE Arac = ? AND ParcaKodu = ? "
                            "AND ") +
             pencere.sql + QStringLiteral(" ORDER BY BOOMID"));
    int sira = 0;
    for (const TPLVBOOMType& s : satirlar) {
        ++sira;
        const QString arac = s.Arac.trimmed();
        const QString parca = s.ParcaKodu.trimmed();
        if (arac.isEmpty() || parca.isEmpty()) {
            if (ilerleme)
                ilerleme(sira);
            continue;
        }
        q.close();
        q.setParams(QVariantList{arac, parca} + pencere.params);
        q.open();
        if (q.isEmpty()) {
            q.append();
            q.fieldByName(QStringLiteral("FIRMAID")).setAsInteger(yukleme.FirmaID);
            q.fieldByName(QStringLiteral("KullaniciId")).setAsInteger(yukleme.KullaniciId);
            q.fieldByName(QStringLiteral("YuklemeGUID")).setValue(yukleme.YuklemeGUID);
            const QDateTime zaman = BOOMZamanOku(s.BandaAlisZamani.trimmed());
            q.fieldByName(QStringLiteral("YuklemeZamani"))
                .setValue(zaman.isValid() ? zaman : yukleme.Baslangic);
        } else {
            q.first();
            q.edit();
        }
        q.fieldByName(QStringLiteral("Arac")).setValue(arac);
        q.fieldByName(QStringLiteral("ParcaKodu")).setValue(parca);
        q.fieldByName(QStringLiteral("ParcaTanimi")).setValue(s.ParcaTanimi.trimmed());
        const QString birim = s.MiktarBirimi.trimmed();
        q.fieldByName(QStringLiteral("ZEVMiktarBirimi")).setValue(birim);
        const QString miktarMetni = s.Miktar.trimmed();
        if (!miktarMetni.isEmpty()) {
            QVariant miktar;
            try {
                miktar = ov::parseFieldText(ov::FieldType::Float, miktarMetni);
            } catch (const ov::DbError&) {
                // not a number: the quantities stay as they were
            }
            if (miktar.isValid()) {
                const double zev = miktar.toDouble();
                q.fieldByName(QStringLiteral("ZEVMiktar")).setAsFloat(zev);
                const TBirimMiktar c = BirimCevir(QStringLiteral("IN"), birim, QString(), zev);
                q.fieldByName(QStringLiteral("Miktar")).setAsFloat(c.Miktar);
                q.fieldByName(QStringLiteral("MiktarBirimi")).setValue(c.Birim);
            }
        }
        q.fieldByName(QStringLiteral("TedarikciKodu")).setValue(s.TedarikciKodu.trimmed());
        q.fieldByName(QStringLiteral("TedarikciAdi")).setValue(s.TedarikciAdi.trimmed());
        const bool yeni = q.state() == ov::DatasetState::Insert;
        try {
            q.post();
        } catch (...) {
            q.cancel();
            throw;
        }
        ++(yeni ? sonuc.Yeni : sonuc.Guncellenen);
        if (ilerleme)
            ilerleme(sira);
    }
}

QString BOOMYuklemeSonucMetni(const TBOOMYuklemeSonuc& sonuc) {
    return QStringLiteral("Toplam ") + QString::number(sonuc.Yeni) +
           QStringLiteral(" adet satır yeni parça olarak yüklenmiştir.") + QChar(13) +
           QStringLiteral("Toplam ") + QString::number(sonuc.Guncellenen) +
           QStringLiteral(" adet satır güncellenmiştir.");
}
