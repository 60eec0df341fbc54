#include "onbeyanname/OnBeyannameKopyalama.h"

#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/CodeRules.h"
#include "core/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/ValueList.h"
#include "platform/text/DateTime.h"

TOnBeyannameKopyaGirdileri KopyaVarsayilanlari(const TKopyaKaynagi& Ilk, int KapAdetiToplami,
                                               const QString& imGumrukKodu,
                                               const QString& exGumrukKodu,
                                               const QString& BankaKodu) {
    TOnBeyannameKopyaGirdileri g;
    g.KapAdeti = QString::number(KapAdetiToplami);
    g.RejimKodu = Ilk.RejimKodu;
    g.IsEmriNo = Ilk.IsEmriNo;
    g.GumrukKodu = !Ilk.GumrukKodu.isEmpty()              ? Ilk.GumrukKodu
                   : Ilk.BeyanTuru == QLatin1String("IM") ? imGumrukKodu
                                                          : exGumrukKodu;
    g.AntrepoKodu = Ilk.AntrepoKodu;
    g.BankaKodu = Ilk.BankaKodu.isEmpty() ? BankaKodu : Ilk.BankaKodu;
    return g;
}

QList<int> TekilKaynaklar(const QList<int>& Secilenler) {
    QList<int> out;
    for (int id : Secilenler)
        if (!out.contains(id))
            out << id;
    return out;
}

namespace {

// The line columns copied as they are, then those the copy reads besides.
const QStringList kKopyalananlar = {QStringLiteral("FaturaKalemID"),
                                    QStringLiteral("GTIP"),
                                    QStringLiteral("Miktar"),
                                    QStringLiteral("MiktarBirimi"),
                                    QStringLiteral("FaturaTutari"),
                                    QStringLiteral("BtutKG"),
                                    QStringLiteral("NetKG"),
                                    QStringLiteral("IstatistikiMiktar"),
                                    QStringLiteral("IstatistikiMiktarBirimi"),
                                    QStringLiteral("BOOM"),
                                    QStringLiteral("Kast"),
                                    QStringLiteral("DIIBSatirKodu"),
                                    QStringLiteral("MiktarZEV"),
                                    QStringLiteral("MiktarBirimiZEV")};

struct TAcma {
    QVariant BeyannameNo, SatirNo, Miktar;
};

struct TKaynakKalem {
    QVariantList Degerler;  // kKopyalananlar, then the regime
    std::vector<TAcma> Acmalar;
};

int sutun(const char* ad) {
    return static_cast<int>(kKopyalananlar.indexOf(QString::fromLatin1(ad)));
}

[[noreturn]] void reddet(const QString& neden) {
    throw ov::DbError(neden);
}

}  // namespace

int OnBeyannameKopyala(const QList<int>& Kaynaklar, int FirmaID,
                       const TOnBeyannameKopyaGirdileri& Girdiler, int KullaniciID,
                       const QDateTime& Simdi) {
    const QString rejim = Girdiler.RejimKodu.trimmed();
    if (rejim.isEmpty())
        reddet(QStringLiteral("HATA: Rejim kodu girilmemiş!"));
    QVariant kapAdeti;
    if (!Girdiler.KapAdeti.trimmed().isEmpty()) {
        bool sayi = false;
        kapAdeti = Girdiler.KapAdeti.trimmed().toInt(&sayi);
        if (!sayi)
            reddet(QStringLiteral("HATA: Kap Adeti tam sayı olmalıdır!"));
    }
    QString beyanTuru;
    BeyanTuruGetir(rejim, beyanTuru);
    const bool antrepo = beyanTuru == QLatin1String("AN");

    ov::Connection& c = TesnarBaglantisi();
    // Everything is read first, so the transaction only writes.
    std::vector<TKaynakKalem> kalemler;
    const QList<int> kaynaklar = TekilKaynaklar(Kaynaklar);
    if (!kaynaklar.isEmpty()) {
        const ov::SqlPart kosul =
            ov::inList(QStringLiteral("OnBeyannameID"), ov::toVariantList(kaynaklar));
        auto q = c.cursor(QStringLiteral("SELECT OnBeyannameKalemID, BeyannameKalemDigerID, "
                                         "RejimKodu, ") +
                              kKopyalananlar.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM OV_OnBeyannameKalem WITH(NOLOCK) WHERE ") +
                              kosul.sql +
                              QStringLiteral(" ORDER BY BeyannameKalemSiraNo, OnBeyannameID"),
                          kosul.params);
        std::vector<std::pair<qint64, qint64>> anahtarlar;  // line, matched Tesnar line
        while (q->next()) {
            TKaynakKalem k;
            for (int i = 0; i < kKopyalananlar.size(); ++i)
                k.Degerler << q->value(3 + i);
            k.Degerler << q->value(2);
            kalemler.push_back(std::move(k));
            anahtarlar.emplace_back(q->toInt64(0), q->isNull(1) ? 0 : q->toInt64(1));
        }
        q.reset();
        const int rejimSutunu = static_cast<int>(kKopyalananlar.size());
        for (size_t i = 0; i < kalemler.size(); ++i) {
            TKaynakKalem& k = kalemler[i];
            QString kalemRejimi =
                Girdiler.KalemRejimKodu == 1 ? k.Degerler[rejimSutunu].toString() : rejim;
            const int faturaKalem = k.Degerler[sutun("FaturaKalemID")].toInt();
            if (antrepo && faturaKalem > 0) {
                auto f = c.cursor(QStringLiteral("SELECT FaturaKalemID,DIIBSatirKodu FROM "
                                                 "OV_FaturaKalem WITH(NOLOCK) WHERE FaturaKalemID "
                                                 "= ?"),
                                  {faturaKalem});
                if (f->next()) {
                    const QVariant diib = f->value(1);
                    k.Degerler[sutun("DIIBSatirKodu")] = diib;
                    // A processing regime without its DİİB line falls back to release.
                    if (diib.toString().isEmpty()) {
                        if (kalemRejimi == QLatin1String("5100"))
                            kalemRejimi = QStringLiteral("4000");
                        else if (kalemRejimi == QLatin1String("5171"))
                            kalemRejimi = QStringLiteral("4071");
                    }
                }
            }
            k.Degerler[rejimSutunu] = kalemRejimi;
            if (Girdiler.TCGBAcmalar == 1) {
                auto a = c.cursor(QStringLiteral("SELECT AcilacakBeyannameNo, AcilacakSatirNo, "
                                                 "Miktar FROM OV_OnBeyannameAcma WITH(NOLOCK) "
                                                 "WHERE OnbeyannameKalemID = ? ORDER BY "
                                                 "OnBeyannameAcmaID"),
                                  {anahtarlar[i].first});
                while (a->next())
                    k.Acmalar.push_back({a->value(0), a->value(1), a->value(2)});
            } else if (Girdiler.TCGBAcmalar == 2 && anahtarlar[i].second > 0) {
                auto t = c.cursor(
                    QStringLiteral("SELECT KD.KALEMDIGERID,K.KALEMSIRANO,D.TESCILNO FROM "
                                   "KALEMDIGER AS KD WITH(NOLOCK) LEFT JOIN KALEMLER AS K "
                                   "WITH(NOLOCK) ON K.KALEMID = KD.KALEMID LEFT JOIN DOSYALAR "
                                   "AS D WITH(NOLOCK) ON D.DOSYAID = K.DOSYAID WHERE "
                                   "KD.KALEMDIGERID = ?"),
                    {anahtarlar[i].second});
                if (t->next() && !t->value(2).toString().trimmed().isEmpty())
                    k.Acmalar.push_back(
                        {t->value(2), t->value(1), k.Degerler[sutun("IstatistikiMiktar")]});
            }
        }
    }

    const int yil = Simdi.date().year();
    // Reserved on its own, as for every new pre-declaration: a failed copy leaves a gap.
    const int no = YeniOnBeyannameNo(yil, c);
    QStringList alanlar = {
        QStringLiteral("OnBeyannameYili"), QStringLiteral("OnBeyannameNo"),
        QStringLiteral("FirmaID"),         QStringLiteral("SorumluPersonelID"),
        QStringLiteral("KayitZamani"),     QStringLiteral("RejimKodu"),
        QStringLiteral("BeyanTuru"),       QStringLiteral("EsyaninBulunduguYer")};
    QVariantList degerler = {yil, no, FirmaID, KullaniciID,
                             QVariant::fromValue(ov::TDateTime::fromDateTime(Simdi)), rejim,
                             // a regime that gives no type leaves it empty, not unknown
                             beyanTuru.isEmpty() ? QStringLiteral("") : beyanTuru,
                             Girdiler.EsyaninBulunduguYer};
    const auto doluysa = [&](const char* alan, const QVariant& deger) {
        if (!deger.isNull() && !deger.toString().isEmpty()) {
            alanlar << QString::fromLatin1(alan);
            degerler << deger;
        }
    };
    doluysa("IsEmriNo", Girdiler.IsEmriNo);
    doluysa("BankaKodu", Girdiler.BankaKodu);
    doluysa("GumrukKodu", Girdiler.GumrukKodu);
    doluysa("KapAdeti", kapAdeti);
    doluysa("AntrepoKodu", Girdiler.AntrepoKodu);
    QStringList yerler;
    for (qsizetype i = 0; i < alanlar.size(); ++i)
        yerler << QStringLiteral("?");

    ov::TransactionScope islem(c);
    const int yeni = c.insertReturningIdentity(
                          QStringLiteral("INSERT INTO OV_OnBeyanname (") +
                              alanlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                              yerler.join(QStringLiteral(", ")) + QLatin1Char(')'),
                          degerler)
                         .toInt();
    QStringList kalemYerleri;
    for (qsizetype i = 0; i < kKopyalananlar.size() + 2; ++i)
        kalemYerleri << QStringLiteral("?");
    const QString kalemSql = QStringLiteral("INSERT INTO OV_OnBeyannameKalem (OnBeyannameID, ") +
                             kKopyalananlar.join(QStringLiteral(", ")) +
                             QStringLiteral(", RejimKodu) VALUES (") +
                             kalemYerleri.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (const TKaynakKalem& k : kalemler) {
        const int kalem =
            c.insertReturningIdentity(kalemSql, QVariantList{yeni} + k.Degerler).toInt();
        for (const TAcma& a : k.Acmalar)
            c.exec(QStringLiteral("INSERT INTO OV_OnBeyannameAcma (OnBeyannameKalemID, "
                                  "AcilacakBeyannameNo, AcilacakSatirNo, Miktar) VALUES (?, ?, ?, "
                                  "?)"),
                   {kalem, a.BeyannameNo, a.SatirNo, a.Miktar});
    }
    islem.commit();
    return yeni;
}
