#include "invoices/ParcaVeriYukleme.h"

#include <QDate>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/text/RegionalSettings.h"

namespace {

using K = TMDKural;

const QList<TMDSutun> kMasterDataSutunlari = {
    {"PARCAKODU", K::Anahtar, "Parça Kodu"},
    {"PARCAKODU2", K::Metin, "Parça Kodu 2"},
    {"PARCATANIMIORJ", K::Metin, "Parça Tanımı (Orjinal)"},
    {"PARCATANIMITR", K::Metin, "Parça Tanımı (Türkçe)"},
    {"GTIP", K::Metin, "GTİP"},
    {"TICARITANIMI", K::Metin, "Ticari Tanım"},
    {"MENSEIULKE", K::Metin, "Menşei Ülke"},
    {"TARIFEMENSEIULKE", K::Metin, "Tarife Menşei Ülke"},
    {"IHRBEYANTIPI", K::Metin, "İhr. Beyan Tipi"},
    {"IHRBEYANNO", K::Metin, "İhr. Beyan No"},
    {"IHRBEYANTARIHI", K::Tarih, "İhr. Beyan Tarihi"},
    {"KDVORANI", K::Sayi, "KDV Oranı"},
    {"KISITLAMALAR", K::Metin, "Kısıtlamalar"},
    {"DIIBYAPILMAYACAK", K::Bayrak, "DİİB'den yapılmayacak"},
    {"GOZETIMBELGESINO", K::Metin, "Gözetim Belgesi No"},
    {"GOZETIMBELGESITARIHI", K::Tarih, "Gözetim Belgesi Tarihi"},
    {"GOZETIMGRUBU", K::Metin, "Gözetim Grubu"},
    {"DIIBVAR", K::Bayrak, "DİİB'e girer"},
    {"ACIKLAMA1", K::Metin, "Açıklama 1"},
    {"ACIKLAMA2", K::Metin, "Açıklama 2"},
    {"EKLEMETARIH", K::Tarih, "Ekleme Tarihi"},
    {"IRISKAPSAMIESYA", K::Metin, "İris Kapsamı Eşya"},
    {"TAHLIL", K::Metin, "Tahlil"},
    {"GOZETIM", K::Metin, "Gözetim"},
    {"OLCUAYAR", K::Metin, "Ölçü Ayar"},
    {"KAYITBELGESI", K::Metin, "Kayıt Belgesi"},
    {"ZIRAIKARANTINAGIDATEMAS", K::Metin, "Zirai Karantina / Gıda Temas"},
    {"IHTISASTEBLIG", K::Metin, "İhtisas Tebliğ"},
    {"YETKILIITHALATCI", K::Metin, "Yetkili İthalatçı"},
    {"GAZYAZISIGEREKENLER", K::Metin, "Gaz Yazısı Gerekenler"},
    {"MENSEIBELGESIGEREKENLER", K::Metin, "Menşei Belgesi Gerekenler"},
    {"BANDROLGEREKENLER", K::Metin, "Bandrol Gerekenler"},
    {"ISGUM", K::Metin, "İSGÜM"},
    {"HARITABILGISIICERENLER", K::Metin, "Harita Bilgisi İçerenler"},
    {"IMEIKAYDIGEREKENLER", K::Metin, "IMEI Kaydı Gerekenler"},
    {"ASKERIESYAKAPSAMIPARCALAR", K::Metin, "Askeri Eşya Kapsamı Parçalar"},
    {"TAREKSTEBLIG", K::Metin, "TAREKS Tebliğ"},
    {"TAREKSNO", K::Metin, "TAREKS No"},
    {"TAREKSTARIH", K::Tarih, "TAREKS Tarih"},
    {"TAREKSIZINKODU", K::Metin, "TAREKS İzin Kodu"},
    {"DAGGTIP", K::Metin, "Dağ. GTİP"},
    {"SFTP", K::Metin, "SFTP"},
    {"KKDFMUAFPARCALAR", K::Bayrak, "KKDF Muaf Parça"},
    {"DAMPING", K::Bayrak, "Damping"},
    {"DAMPINGULKELER", K::Metin, "Damping Ülkeler"},
    {"EKMALIYUKUMLULUK", K::Bayrak, "Ek Mali Yükümlülük"},
    {"KOTA", K::Bayrak, "Kota"},
    {"AMBARGOLU", K::Bayrak, "Ambargolu"},
    {"IRISNO", K::Metin, "İris No"},
    {"IRISTARIH", K::Tarih, "İris Tarih"},
    {"GECERLILIKTARIH", K::Tarih, "Geçerlilik Tarih"},
    {"ITKIBDENETLEME", K::Bayrak, "ITKIB Denetleme"},
    {"SATIRKODU", K::Metin, "Satır Kodu"},
    {"DIIBISMI", K::Metin, "DİİB İsmi"},
    {"SATIRKODU2", K::Metin, "Satır Kodu (2)"},
    {"DIIBISMI2", K::Metin, "DİİB İsmi (2)"},
    {"SATIRKODU3", K::Metin, "Satır Kodu (3)"},
    {"DIIBISMI3", K::Metin, "DİİB İsmi (3)"},
    {"SATIRKODU4", K::Metin, "Satır Kodu (4)"},
    {"DIIBISMI4", K::Metin, "DİİB İsmi (4)"},
    {"SATIRKODU5", K::Metin, "Satır Kodu (5)"},
    {"DIIBISMI5", K::Metin, "DİİB İsmi (5)"},
    {"LISTENUMARASI", K::Metin, "Liste Numarası"},
    {"DEGISTIRMETARIHI", K::Tarih, "Değiştirme Tarihi"},
    {"ONCEKIGTIP", K::Metin, "Önceki GTİP"},
    {"NKIST", K::Bayrak, "NKIST"},
    {"AKTIFPARCA", K::Bayrak, "Aktif Parça"},
    {"KAST", K::Bayrak, "KAST"},
};

QString satirHatasi(int satir, const QString& neden) {
    QString n = neden;
    if (n.startsWith(QStringLiteral("HATA:")))
        n = n.mid(5).trimmed();
    return QStringLiteral("HATA: Excel'in %1. satırı yüklenemedi: %2").arg(satir).arg(n);
}

QVariant tarihDegeri(ov::TDateTime t) {
    return t.isNull() ? QVariant() : QVariant(t.toDateTime());
}

QVariant birinciDeger(ov::Connection& db, const QString& sql, const QVariantList& degerler) {
    const QVariant v = db.scalar(sql, degerler);
    return v.isValid() && !v.isNull() ? v : QVariant();
}

// The firm's part by its trimmed code (the first row); invalid when there is none.
QVariant masterDataID(ov::Connection& db, const QString& parcaKodu, int firmaID) {
    return birinciDeger(db,
                        QStringLiteral("SELECT MASTERDATAID FROM OV_MasterData WITH(NOLOCK) WHERE "
                                       "PARCAKODU = ? AND FIRMAID = ? ORDER BY MASTERDATAID"),
                        {parcaKodu, firmaID});
}

// Writes one row; throws ov::DbError to end the load.
using TSatirYazici = std::function<void(const ov::SheetRow&, TParcaYuklemeSonucu&)>;

// The frame of the three loads: the optional delete, the row loop and, with the delete, one
// transaction around both. `silSql` is a statement of this file with the firm as its only
// value (or none).
TParcaYuklemeSonucu parcaYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                               const TParcaYuklemeAyari& ayar, int sutunSayisi,
                               const QString& silSql, const QVariantList& silDegerleri,
                               const TSatirYazici& yaz) {
    TParcaYuklemeSonucu s;
    std::optional<ov::TransactionScope> islem;
    int satirNo = 0;
    try {
        if (ayar.OncedenSil && !silSql.isEmpty()) {
            islem.emplace(db);
            db.exec(silSql, silDegerleri);
        }
        for (const ov::SheetRow& satir : kitap.rows({.firstRow = ayar.IlkSatir,
                                         .columnCount = sutunSayisi,
                                         .stopAfterEmptyRows = 8,
                                         .trimCells = false})) {
            satirNo = satir.number;
            yaz(satir, s);
            if (ayar.ilerleme)
                ayar.ilerleme(satirNo);
        }
    } catch (const ov::DbError& e) {
        s.Hata = satirNo > 0 ? satirHatasi(satirNo, ov::userMessage(e)) : ov::userMessage(e);
    }
    if (islem) {
        if (s.basarili()) {
            islem->commit();
        } else {
            islem.reset();  // the delete goes back with the rows
            s.GeriAlindi = true;
            s.Eklenen = s.Guncellenen = 0;
        }
    }
    return s;
}

}  // namespace

const QList<TMDSutun>& MasterDataSutunlari() {
    return kMasterDataSutunlari;
}

QString MasterDataBayrak(const QString& hucre) {
    const QString t = hucre.trimmed();
    return t.isEmpty() || t == QStringLiteral(".") ? QStringLiteral(".") : QStringLiteral("X");
}

ov::TDateTime ExcelTarihCevir(const QString& hucre) {
    const ov::RegionalSettings& rs = ov::RegionalSettings::current();
    QString yalin = hucre;
    yalin.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    QString metin;
    for (const QChar c : yalin) {
        metin += c;
        if (metin.size() == 2 || metin.size() == 5)
            metin += rs.dateSeparator;
    }
    metin = metin.left(10);
    if (metin.trimmed().isEmpty())
        return {};
    const QDate d = QDate::fromString(metin.trimmed(), rs.shortDateFormat);
    if (!d.isValid())
        return {};
    const ov::TDateTime t = ov::TDateTime::fromDate(d);
    return t.days() < 0 ? ov::TDateTime() : t;
}

std::optional<double> BolgeselSayi(const QString& metin) {
    if (metin.trimmed().isEmpty())
        return std::nullopt;
    try {
        return ov::parseFieldText(ov::FieldType::Float, metin).toDouble();
    } catch (const ov::DbError&) {
        return std::nullopt;
    }
}

std::optional<double> NoktasizSayi(const QString& metin) {
    QString t = metin;
    return BolgeselSayi(t.remove(QLatin1Char('.')));
}

TParcaYuklemeSonucu MasterDataYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                    const TParcaYuklemeAyari& ayar) {
    const QList<TMDSutun>& sutunlar = MasterDataSutunlari();
    const auto yaz = [&](const ov::SheetRow& satir, TParcaYuklemeSonucu& s) {
        const auto hucre = [&](const char* alan) {
            for (int i = 0; i < sutunlar.size(); ++i)
                if (qstrcmp(sutunlar[i].alan, alan) == 0)
                    return satir.cell(i + 1);
            return QString();
        };
        const bool satirKodlu = !hucre("SATIRKODU").isEmpty() || !hucre("DIIBISMI").isEmpty() ||
                                !hucre("SATIRKODU2").isEmpty() || !hucre("DIIBISMI2").isEmpty();
        if (ayar.SadeceSatirKodlu ? !satirKodlu : satir.cell(1).isEmpty())
            return;
        const QString parcaKodu = satir.cell(1).trimmed();
        if (parcaKodu.isEmpty())
            return;
        const QVariant id = masterDataID(db, parcaKodu, ayar.FirmaID);
        QStringList adlar;
        QVariantList degerler;
        for (int i = 1; i < sutunlar.size(); ++i) {
            const QString metin = satir.cell(i + 1);
            QVariant v;
            switch (sutunlar[i].kural) {
                case K::Anahtar:
                case K::Metin:
                    v = metin;
                    break;
                case K::Bayrak:
                    v = MasterDataBayrak(metin);
                    break;
                case K::Tarih:
                    v = tarihDegeri(ExcelTarihCevir(metin));
                    break;
                case K::Sayi: {
                    const std::optional<double> n = BolgeselSayi(metin);
                    if (!n)
                        continue;  // the stored value stays
                    v = *n;
                    break;
                }
            }
            adlar << QString::fromLatin1(sutunlar[i].alan);
            degerler << v;
        }
        if (parcaKodu.size() < 3 && ayar.uyari)
            ayar.uyari(parcaKodu + QStringLiteral(" Satır: ") + QString::number(satir.number + 1));
        if (id.isValid()) {
            // The column names are the layout's own, never the workbook's.
            db.exec(QStringLiteral("UPDATE OV_MasterData SET ") +
                        adlar.join(QStringLiteral(" = ?, ")) +
                        QStringLiteral(" = ? WHERE MASTERDATAID = ?"),
                    degerler << id);
            ++s.Guncellenen;
        } else {
            QStringList yerler(adlar.size() + 2, QStringLiteral("?"));
            db.exec(QStringLiteral("INSERT INTO OV_MasterData (FIRMAID, PARCAKODU, ") +
                        adlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        yerler.join(QStringLiteral(", ")) + QStringLiteral(")"),
                    QVariantList{ayar.FirmaID, parcaKodu} + degerler);
            ++s.Eklenen;
        }
    };
    return parcaYukle(kitap, db, ayar, sutunlar.size(),
                      QStringLiteral("DELETE FROM OV_MasterData WHERE FIRMAID = ?"), {ayar.FirmaID},
                      yaz);
}

TParcaYuklemeSonucu IhrBeyanBilgiYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                                       const TParcaYuklemeAyari& ayar) {
    const auto yaz = [&](const ov::SheetRow& satir, TParcaYuklemeSonucu& s) {
        const QString parcaKodu = satir.cell(1).trimmed();
        if (parcaKodu.isEmpty())
            return;
        const QVariant id = masterDataID(db, parcaKodu, ayar.FirmaID);
        if (!id.isValid()) {
            ++s.Atlanan;
            return;
        }
        const ov::TDateTime tarih = ExcelTarihCevir(satir.cell(4));
        if (tarih.isNull())
            db.exec(QStringLiteral("UPDATE OV_MasterData SET IHRBEYANTIPI = ?, IHRBEYANNO = ? "
                                   "WHERE MASTERDATAID = ?"),
                    {satir.cell(2), satir.cell(3), id});
        else
            db.exec(QStringLiteral("UPDATE OV_MasterData SET IHRBEYANTIPI = ?, IHRBEYANNO = ?, "
                                   "IHRBEYANTARIHI = ? WHERE MASTERDATAID = ?"),
                    {satir.cell(2), satir.cell(3), tarih.toDateTime(), id});
        ++s.Guncellenen;
    };
    TParcaYuklemeAyari silmeden = ayar;
    silmeden.OncedenSil = false;
    return parcaYukle(kitap, db, silmeden, 4, {}, {}, yaz);
}

TParcaYuklemeSonucu SepetYukle(const ov::WorkbookReader& kitap, ov::Connection& db,
                               const TParcaYuklemeAyari& ayar) {
    const auto yaz = [&](const ov::SheetRow& satir, TParcaYuklemeSonucu& s) {
        TPLVSepetType r{satir.cell(1), satir.cell(2), satir.cell(3), satir.cell(4), satir.cell(5)};
        // Stored trimmed: a leading blank kept would make the next load of the same part
        // miss it and fail on the key.
        const QString parcaKodu = r.ParcaKodu.trimmed();
        if (parcaKodu.isEmpty())
            return;
        if (r.SepetKG.trimmed().isEmpty())
            r.SepetKG = QStringLiteral("1");
        QString kg = r.SepetKG;
        kg.remove(QLatin1Char('.'));
        const double sepetKG = ov::parseFieldText(ov::FieldType::Float, kg).toDouble();
        QString gtip = r.GTIP;
        gtip.remove(QLatin1Char('.'));
        const std::optional<double> kdv = BolgeselSayi(r.KDVORANI);
        const bool var = birinciDeger(db,
                                      QStringLiteral("SELECT PARCAKODU FROM OV_Sepet "
                                                     "WITH(NOLOCK) WHERE PARCAKODU = ?"),
                                      {parcaKodu})
                             .isValid();
        if (var) {
            if (kdv)
                db.exec(QStringLiteral("UPDATE OV_Sepet SET PARCAKODU = ?, SEPETKG = ?, "
                                       "TICARITANIMI = ?, GTIP = ?, KDVORANI = ? "
                                       "WHERE PARCAKODU = ?"),
                        {parcaKodu, sepetKG, r.TicariTanimi, gtip, *kdv, parcaKodu});
            else
                db.exec(QStringLiteral("UPDATE OV_Sepet SET PARCAKODU = ?, SEPETKG = ?, "
                                       "TICARITANIMI = ?, GTIP = ? WHERE PARCAKODU = ?"),
                        {parcaKodu, sepetKG, r.TicariTanimi, gtip, parcaKodu});
            ++s.Guncellenen;
        } else {
            db.exec(QStringLiteral("INSERT INTO OV_Sepet (PARCAKODU, FIRMAID, SEPETKG, "
                                   "TICARITANIMI, GTIP, KDVORANI) VALUES (?, ?, ?, ?, ?, ?)"),
                    {parcaKodu, ayar.FirmaID, sepetKG, r.TicariTanimi, gtip,
                     kdv ? QVariant(*kdv) : QVariant()});
            ++s.Eklenen;
        }
    };
    return parcaYukle(kitap, db, ayar, 5, QStringLiteral("DELETE FROM OV_Sepet"), {}, yaz);
}
