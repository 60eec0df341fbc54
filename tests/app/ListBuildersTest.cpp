// Every statement that takes a list of the user's selection or input (invoices, lines,
// pre-declarations, numbers, codes) works from one value to 5,000 on the embedded database,
// which refuses what SQL Server refuses (over 2,100 parameters): each finds the rows a direct
// count finds.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <functional>

#include "MainFixture.h"
#include "app/forms/BulkInvoiceCommands.h"
#include "app/forms/SearchSql.h"
#include "boom/BoomRapor.h"
#include "boom/SistemDisiFatura.h"
#include "core/InvoiceApproval.h"
#include "core/TDM1Lookups.h"
#include "invoices/DagitimSecimi.h"
#include "invoices/FaturaVeriPaketi.h"
#include "onbeyanname/GenelIslemSorgu.h"
#include "onbeyanname/OnBeyannameDevri.h"
#include "onbeyanname/OnBeyannameKalemIslemleri.h"
#include "onbeyanname/OnBeyannameKopyalama.h"
#include "onbeyanname/OnBeyannameOlustur.h"
#include "onbeyanname/PreDeclarationCommands.h"
#include "onbeyanname/TedarikciBeyanYukleme.h"
#include "platform/db/Dataset.h"
#include "support/QtPrint.h"

namespace {

constexpr int kEnCok = 5000;

QString no(const char* onek, int i) {
    return QString::fromLatin1(onek) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}

// kEnCok invoices of one line each, every line in a pre-declaration of its own and matched to
// a registered declaration line; out-of-system invoices with the same numbers. The last invoice
// (and its pre-declaration) belongs to another firm and is in USD; odd invoices are approved.
class ListBuilders : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        f = new MainFixture;
        auto& t = f->t;
        satici = t.adres(QStringLiteral("SATICI"), QStringLiteral("SATICI"));
        digerFirma = t.adres(QStringLiteral("BAŞKA FİRMA"));
        const QString bugun = MainFixture::zaman(QDate::currentDate());
        t->beginTransaction();
        for (int i = 1; i <= kEnCok; ++i) {
            const bool son = i == kEnCok;
            const int firma = son ? digerFirma : 1;
            const int fatura = t.insert("OV_Fatura", {{"FaturaNo", no("FT-", i)},
                                                      {"FirmaID", firma},
                                                      {"SaticiID", satici},
                                                      {"FaturaTipi", "IM"},
                                                      {"FaturaDovizi", son ? "USD" : "EUR"},
                                                      {"FaturaTarihi", bugun},
                                                      {"KayitZamani", bugun},
                                                      {"Onaylandi", i % 2 == 1},
                                                      {"Kapatildi", false}});
            const int kalem = t.insert(
                "OV_FaturaKalem", {{"FaturaID", fatura}, {"Sira", 1}, {"ParcaKodu", no("P-", i)}});
            const int dosya =
                t.insert("DOSYALAR",
                         {{"TESCILNO", no("T", i)}, {"TESCILTARIHI", bugun}, {"BEYANTURU", "IM"}});
            t.insert("FATURA", {{"FATURANO", no("B-", i)}, {"DOSYAID", dosya}});
            const int beyanKalemi = t.insert("KALEMLER", {{"DOSYAID", dosya}, {"KALEMSIRANO", 1}});
            const int kalemDiger =
                t.insert("KALEMDIGER", {{"KALEMID", beyanKalemi}, {"STOKKODU", no("P-", i)}});
            const int ob = t.insert("OV_OnBeyanname", {{"FirmaID", firma},
                                                       {"BeyanTuru", "IM"},
                                                       {"RejimKodu", "4000"},
                                                       {"OnBeyannameYili", 2026},
                                                       {"OnBeyannameNo", i}});
            const int obKalem =
                t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                                 {"FaturaKalemID", kalem},
                                                 {"BeyannameKalemDigerID", kalemDiger},
                                                 {"BeyannameKalemSiraNo", 1},
                                                 {"RejimKodu", "4000"}});
            const int sdf = t.insert("SISTEMDISIFATURA",
                                     {{"FATURANO", no("FT-", i)}, {"YUKLEMEZAMANI", bugun}});
            t.insert("SISTEMDISIFATURAKALEM",
                     {{"SISTEMDISIFATURAID", sdf}, {"FATURASIRANO", 1}, {"TESCILNO", no("T", i)}});
            faturalar << fatura;
            kalemler << kalem;
            onBeyannameler << ob;
            onBeyannameKalemleri << obKalem;
        }
        t->commit();
    }
    static void TearDownTestSuite() {
        delete f;
        f = nullptr;
    }

    static ov::Connection& db() { return *f->dm.TesnarDB; }
    static int say(const QString& sql, const QVariantList& p = {}) {
        return db().scalar(sql, p).toInt();
    }
    static int satirlar(const TSqlKosul& s) {
        ov::Dataset q(&db());
        q.setSql(s.sql);
        q.setParams(s.params);
        q.open();
        return q.recordCount();
    }
    static QStringList numaralar(const char* onek, int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << no(onek, i);
        return l;
    }
    // The direct count over the first n rows of a table of one row per invoice.
    static int ilkleri(const char* tablo, const char* anahtar, const QList<int>& idler, int n,
                       const QString& ek = {}) {
        return say(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 BETWEEN ? AND ?%3")
                       .arg(QLatin1String(tablo), QLatin1String(anahtar), ek),
                   {idler.first(), idler[n - 1]});
    }

    static inline MainFixture* f = nullptr;
    static inline int satici = 0, digerFirma = 0;
    static inline QList<int> faturalar, kalemler, onBeyannameler, onBeyannameKalemleri;
};

TEST_F(ListBuilders, EveryListFromOneValueToFiveThousandFindsWhatADirectCountFinds) {
    const QDate bugun = QDate::currentDate();
    using Sayim = std::function<int(int n)>;
    const struct {
        const char* ad;
        Sayim liste, dogrudan;
    } durumlar[] = {
        {"distribution selection: invoice numbers",
         [&](int n) {
             TDagitimKriterleri k;
             k.Tarih1 = k.Tarih2 = ov::TDateTime::fromDate(bugun);
             k.FaturaListeMetni = numaralar("FT-", n).join(u'\n');
             return satirlar(DagitimSecimSQL(k));
         },
         [&](int n) { return n; }},
        {"search memo: equal values",
         [&](int n) {
             const TSqlKosul k = AlternatifKosulu(numaralar("ft-", n).join(u'\n'),
                                                  QStringLiteral("F.FaturaNo"), false);
             return say(QStringLiteral("SELECT COUNT(*) FROM OV_Fatura AS F WHERE ") + k.sql,
                        k.params);
         },
         [&](int n) { return n; }},
        {"search memo: prefixes",
         [&](int n) {
             const TSqlKosul k = AlternatifKosulu(numaralar("FT-", n).join(u'\n'),
                                                  QStringLiteral("F.FaturaNo"), true);
             return say(QStringLiteral("SELECT COUNT(*) FROM OV_Fatura AS F WHERE ") + k.sql,
                        k.params);
         },
         [&](int n) { return n; }},
        {"out-of-system search: invoice numbers",
         [&](int n) {
             TSistemDisiArama a;
             a.Baslangic = a.Bitis = bugun;
             a.FaturaNolari = numaralar("FT-", n).join(u'\n');
             const TSqlKosul k = SistemDisiAramaKosulu(db(), a);
             return satirlar({SistemDisiListeSql() + k.sql, k.params});
         },
         [&](int n) { return n; }},
        {"out-of-system search: declarations' invoice numbers",
         [&](int n) {
             TSistemDisiArama a;
             a.Baslangic = a.Bitis = bugun;
             a.BeyanFaturaNolari = numaralar("B-", n).join(u'\n');
             a.KalemBelge = false;
             const TSqlKosul k = SistemDisiAramaKosulu(db(), a);
             return satirlar({SistemDisiListeSql() + k.sql, k.params});
         },
         [&](int n) { return n; }},
        {"pre-declaration selection: whole invoices",
         [&](int n) { return satirlar(SecilmisKalemlerSQL(faturalar.mid(0, n), {})); },
         [&](int n) { return ilkleri("OV_FaturaKalem", "FaturaID", faturalar, n); }},
        {"pre-declaration selection: lines",
         [&](int n) { return satirlar(SecilmisKalemlerSQL({}, kalemler.mid(0, n))); },
         [&](int n) { return n; }},
        {"hand-over check: firms of the selected invoices",
         [&](int n) { return int(SecilenFaturalarinFirmaIDInfo(faturalar.mid(0, n), {})); },
         [&](int n) { return int(n == kEnCok); }},
        {"hand-over check: currencies of the selected lines' invoices",
         [&](int n) { return int(SecilenFaturalarinBirimInfo({}, kalemler.mid(0, n))); },
         [&](int n) { return int(n == kEnCok); }},
        {"pre-declaration screen: lines level",
         [&](int n) {
             return satirlar(OnBeyannameFaturaKalemleriSQL(ov::toVariantList(kalemler.mid(0, n))));
         },
         [&](int n) { return n; }},
        {"pre-declaration list: firms of the selected pre-declarations",
         [&](int n) { return int(SecilenOnBeyannameFirmaIDInfo(onBeyannameler.mid(0, n))); },
         [&](int n) { return int(n == kEnCok); }},
        {"supplier declarations: parts of any seller",
         [&](int n) {
             QList<TParcaListeType> liste;
             for (const QString& p : numaralar("P-", n))
                 liste.append({QString(), p});
             const TSqlKosul k = TedarikciBeyanParcaKosulu(liste, [](const QString&) { return 0; });
             return say(QStringLiteral("SELECT COUNT(*) FROM KALEMDIGER AS KD WHERE ") + k.sql,
                        k.params);
         },
         [&](int n) { return n; }},
        {"supplier declarations: parts of a known seller",
         [&](int n) {
             QList<TParcaListeType> liste;
             for (const QString& p : numaralar("P-", n))
                 liste.append({QStringLiteral("SATICI"), p});
             const TSqlKosul k =
                 TedarikciBeyanParcaKosulu(liste, [](const QString&) { return satici; });
             return say(QStringLiteral(
                            "SELECT COUNT(*) FROM KALEMDIGER AS KD LEFT JOIN OV_OnBeyannameKalem "
                            "AS OBK ON OBK.BeyannameKalemDigerID = KD.KALEMDIGERID LEFT JOIN "
                            "OV_FaturaKalem AS FK ON FK.FaturaKalemID = OBK.FaturaKalemID LEFT "
                            "JOIN OV_Fatura AS F ON F.FaturaID = FK.FaturaID WHERE ") +
                            k.sql,
                        k.params);
         },
         [&](int n) { return n; }},
        {"general query: part codes",
         [&](int n) {
             TGenelIslemKriterleri k;
             k.Baslangic = k.Bitis = bugun;
             k.ParcaKodlari = numaralar("P-", n).join(u'\n');
             return satirlar(GenelIslemSorgusu(k));
         },
         [&](int n) { return n; }},
        {"BOOM report: part codes",
         [&](int n) {
             const TSqlKosul k =
                 BOOMDegerListesiKosulu(QStringLiteral("FK.ParcaKodu"), numaralar("P-", n));
             return say(QStringLiteral("SELECT COUNT(*) FROM OV_FaturaKalem AS FK WHERE ") + k.sql,
                        k.params);
         },
         [&](int n) { return n; }},
        {"bulk commands: fresh flag counts",
         [&](int n) {
             return TazeBayrakSay(db(), faturalar.mid(0, n), QStringLiteral("Onaylandi"), true);
         },
         [&](int n) {
             return ilkleri("OV_Fatura", "FaturaID", faturalar, n,
                            QStringLiteral(" AND Onaylandi = 1"));
         }},
        {"bulk approval: invoices in pre-declarations",
         [&](int n) {
             const QList<int> secilen = faturalar.mid(0, n);
             TFaturaOnayCalismasi calisma;
             calisma.Oku(secilen, true);
             return int(std::count_if(secilen.cbegin(), secilen.cend(),
                                      [&](int id) { return calisma.Kullanilmis(id); }));
         },
         [&](int n) { return n; }},
        {"invoice package: the selected invoices",
         [&](int n) {
             const TSqlKosul k = FaturaIDKosulu(faturalar.mid(0, n));
             return say(QStringLiteral("SELECT COUNT(*) FROM OV_Fatura WHERE ") + k.sql, k.params);
         },
         [&](int n) { return n; }},
        {"data module lookups: keys of a list",
         [&](int n) {
             int bulunan = 0;
             tdm1::listeIleOku(db(),
                               QStringLiteral("SELECT FaturaID FROM OV_Fatura WITH(NOLOCK) WHERE "
                                              "FirmaID = ? AND FaturaID IN (%1)"),
                               {1}, ov::toVariantList(faturalar.mid(0, n)),
                               [&](ov::Dataset&) { ++bulunan; });
             return bulunan;
         },
         [&](int n) {
             return ilkleri("OV_Fatura", "FaturaID", faturalar, n,
                            QStringLiteral(" AND FirmaID = 1"));
         }},
        {"pre-declaration copy: the sources' lines",
         [&](int n) {
             ov::TransactionScope geriAl(db());
             TOnBeyannameKopyaGirdileri g;
             g.RejimKodu = QStringLiteral("4000");
             const int yeni = OnBeyannameKopyala(onBeyannameler.mid(0, n), 1, g, 1,
                                                 QDateTime::currentDateTime());
             return say(
                 QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ?"),
                 {yeni});
         },
         [&](int n) { return n; }},
        {"pre-declaration lines: delete",
         [&](int n) {
             ov::TransactionScope geriAl(db());
             const int once = say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem"));
             OnBeyannameKalemleriSil(onBeyannameKalemleri.mid(0, n));
             return once - say(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem"));
         },
         [&](int n) { return n; }},
    };
    for (const auto& d : durumlar)
        for (const int n : {1, 100, 101, 2101, kEnCok}) {
            SCOPED_TRACE(testing::Message() << d.ad << ", " << n << " values");
            try {
                EXPECT_EQ(d.liste(n), d.dogrudan(n));
            } catch (const ov::DbError& e) {
                ADD_FAILURE() << e.text().toStdString();
            }
        }
}

}  // namespace
