#include "DemoFlows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>

#include "../RowInsert.h"
#include "boom/BoomDagitim.h"
#include "boom/BoomYukleme.h"
#include "boom/SistemDisiFatura.h"
#include "core/TDM1.h"
#include "invoices/ParcaVeriYukleme.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"

namespace {

int ekle(ov::Connection& db, const char* tablo, const ov::NamedValues& v) {
    return satirEkle(db, QString::fromUtf8(tablo), v);
}

const QStringList kGtipler = {"8708.30.91.00.19", "8708.99.97.90.00", "8483.10.95.00.00",
                              "8512.20.00.00.19"};

// One declared line of a registered file, as Tesnar holds it.
struct TesnarKalemi {
    QString Parca;
    QString Gtip;
    double Adet;
};

// Tesnar's lines, parts, documents, taxes and approval for every registered file that has
// none: one to four lines of the demo parts, each with the invoice as its document.
QList<TesnarKalemi> tesnarKalemleri(ov::Connection& db, QRandomGenerator& rnd) {
    QList<int> dosyalar;
    QStringList faturaNolari;
    {
        auto c =
            db.cursor(QStringLiteral("SELECT DOSYAID FROM DOSYALAR WITH(NOLOCK) WHERE "
                                     "DOSYAID NOT IN (SELECT DOSYAID FROM KALEMLER) "
                                     "ORDER BY DOSYAID"));
        while (c->next())
            dosyalar << c->value(0).toInt();
        auto f = db.cursor(QStringLiteral(
            "SELECT TOP 400 FaturaNo FROM OV_Fatura WITH(NOLOCK) ORDER BY FaturaID"));
        while (f->next())
            faturaNolari << f->value(0).toString();
    }
    QList<TesnarKalemi> kalemler;
    db.beginTransaction();
    for (int i = 0; i < dosyalar.size(); ++i) {
        const int dosya = dosyalar[i];
        const QString faturaNo =
            faturaNolari.value(i % std::max<qsizetype>(1, faturaNolari.size()));
        ekle(db, "FATURA", {{"DOSYAID", dosya}, {"FATURANO", faturaNo}});
        const int satirSayisi = 1 + int(rnd.bounded(4));
        for (int s = 1; s <= satirSayisi; ++s) {
            const TesnarKalemi t{QStringLiteral("1K0.%1.%2")
                                     .arg(int(rnd.bounded(60)), 3, 10, QLatin1Char('0'))
                                     .arg(int(rnd.bounded(10))),
                                 kGtipler[(i + s) % kGtipler.size()], double(5 + rnd.bounded(40))};
            const double tutar = 500 + rnd.bounded(20000);
            const int kalem = ekle(db, "KALEMLER",
                                   {{"DOSYAID", dosya},
                                    {"KALEMSIRANO", s},
                                    {"GTIP", t.Gtip},
                                    {"FATURATUTARI", tutar},
                                    {"FATURADK", "EUR"},
                                    {"MENSEIULKEKODU", "004"},
                                    {"SATIRKODU", ""},
                                    {"TICARITANIMI", "OTOMOTİV YEDEK PARÇASI"}});
            ekle(db, "KALEMDIGER",
                 {{"KALEMID", kalem},
                  {"STOKKODU", t.Parca},
                  {"STOKPARCAADETI", t.Adet},
                  {"TALIMATNO", "T" + QString::number(1 + i % 7)},
                  {"FATURATUTARI", tutar}});
            ekle(db, "BELGELER",
                 {{"KALEMID", kalem},
                  {"BELGEKODU", "0100"},
                  {"REFERANSI", faturaNo},
                  {"VARLIGI", "V"}});
            for (const auto& [kod, aciklama, oran] :
                 {std::tuple{"10", "GÜMRÜK VERGİSİ", 4.5}, std::tuple{"40", "KDV", 20.0}})
                ekle(db, "KALEMGIDENVERGILER",
                     {{"KALEMID", kalem},
                      {"VERGIKODU", kod},
                      {"ACIKLAMA", aciklama},
                      {"VERGIMATRAHI", tutar},
                      {"ORAN", oran},
                      {"MIKTAR", tutar * oran / 100},
                      {"TIPI", "1"}});
            kalemler << t;
        }
        if (i % 2 == 0)
            ekle(db, "DOSYACEVAP", {{"DOSYAID", dosya}, {"ONAYLI", true}, {"CEVAPTURU", 2}});
    }
    db.commit();
    return kalemler;
}

// The maker's BOOM list of the last weeks for the working firm, uploaded and distributed as
// the BOOM screen does.
void boom(ov::Connection& db, const QList<TesnarKalemi>& kalemler, int firma, int kullanici,
          QRandomGenerator& rnd) {
    QList<TPLVBOOMType> satirlar;
    const QDateTime simdi = QDateTime::currentDateTime();
    for (int i = 0; i < std::min<qsizetype>(600, kalemler.size() * 2); ++i) {
        const TesnarKalemi& k = kalemler[i % kalemler.size()];
        TPLVBOOMType s;
        s.Arac = "VF1" + QString::number(20000000 + i);
        s.BandaAlisZamani =
            BOOMZamanMetni(simdi.addSecs(-qint64(3600 * (1 + rnd.bounded(24 * 40)))));
        s.ParcaKodu = k.Parca;
        s.ParcaTanimi = QStringLiteral("PARÇA ") + k.Parca;
        s.Miktar = QString::number(1 + rnd.bounded(int(k.Adet)));
        s.MiktarBirimi = QStringLiteral("KG");
        s.TedarikciKodu = QStringLiteral("T1");
        s.TedarikciAdi = QStringLiteral("AUTOWERK PARTS GMBH");
        satirlar << s;
    }
    TBOOMYukleme y;
    y.FirmaID = firma;
    y.KullaniciId = kullanici;
    y.YuklemeGUID = QStringLiteral("DE40D0A0B0C0D0E0F000000000000001");
    y.Baslangic = simdi;
    TBOOMYuklemeSonuc ys;
    BOOMListeYaz(db, satirlar, y, ys);
    TBOOMDagitimSonuc ds;
    BOOMDagit(db, firma, kullanici, BOOMDagitimParcalari(db, firma), simdi, ds);
}

// Out-of-system e-invoices of the declared goods, written as the integrator sends them, loaded
// and scanned as the register's screen does.
void sistemDisi(ov::Connection& db, int kullanici) {
    QTemporaryDir klasor;
    QStringList dosyalar;
    auto c = db.cursor(QStringLiteral(
        "SELECT TOP 40 B.REFERANSI, K.GTIP FROM BELGELER AS B WITH(NOLOCK) INNER JOIN KALEMLER "
        "AS K WITH(NOLOCK) ON K.KALEMID = B.KALEMID WHERE B.BELGEKODU = '0100' ORDER BY "
        "B.BELGEID"));
    int i = 0;
    while (c->next()) {
        const QString no = c->value(0).toString();
        const QString gtip = c->value(1).toString();
        const QString xml =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:"
                "CommonAggregateComponents-2\" "
                "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-"
                "2\">"
                "<cbc:ID>%1</cbc:ID><cbc:UUID>demo-%2</cbc:UUID>"
                "<cbc:IssueDate>%3</cbc:IssueDate>"
                "<cac:Signature><cbc:ID schemeID=\"VKN_TCKN\">1234567890</cbc:ID>"
                "<cac:SignatoryParty><cac:PartyName><cbc:Name>ANADOLU NAKLİYE A.Ş.</cbc:Name>"
                "</cac:PartyName></cac:SignatoryParty></cac:Signature>"
                "<cac:InvoiceLine><cbc:ID>1</cbc:ID>"
                "<cbc:InvoicedQuantity unitCode=\"C62\">1</cbc:InvoicedQuantity>"
                "<cbc:LineExtensionAmount currencyID=\"TRY\">1250.00</cbc:LineExtensionAmount>"
                "<cac:Delivery><cac:Shipment><cac:GoodsItem><cbc:RequiredCustomsID>%4"
                "</cbc:RequiredCustomsID></cac:GoodsItem></cac:Shipment></cac:Delivery>"
                "<cac:Item><cbc:Name>NAKLİYE HİZMETİ</cbc:Name></cac:Item>"
                "<cac:Price><cbc:PriceAmount currencyID=\"TRY\">1250.00</cbc:PriceAmount>"
                "</cac:Price></cac:InvoiceLine></Invoice>")
                .arg(no)
                .arg(i)
                .arg(QDate::currentDate().addDays(-i % 20).toString(Qt::ISODate), gtip);
        const QString yol = klasor.filePath(QStringLiteral("efatura_%1.xml").arg(i++));
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly))
            f.write(xml.toUtf8());
        dosyalar << yol;
    }
    const ov::TDateTime simdi = ov::TDateTime::fromDateTime(QDateTime::currentDateTime());
    SistemDisiYukle(db, dosyalar, simdi, kullanici, true);
    TSistemDisiArama a;
    a.Baslangic = QDate::currentDate().addDays(-60);
    a.Bitis = QDate::currentDate();
    const TSqlKosul k = SistemDisiAramaKosulu(db, a);
    ov::Dataset liste(&db);
    liste.setSql(SistemDisiListeSql() + k.sql);
    liste.setParams(k.params);
    liste.open();
    SistemDisiBeyannameTara(liste, simdi);
}

// The firm's parts master data and basket data as the maker sends them: workbooks in the
// 68-column and 5-column layouts, loaded through the screens' loaders.
void parcaVerileri(ov::Connection& db, const QList<TesnarKalemi>& kalemler, int firma) {
    QTemporaryDir klasor;
    QStringList parcalar;
    for (const TesnarKalemi& k : kalemler)
        if (!parcalar.contains(k.Parca))
            parcalar << k.Parca;
    const QList<TMDSutun>& sutunlar = MasterDataSutunlari();
    ov::WorkbookWriter md(QStringLiteral("MasterData"));
    QStringList basliklar;
    for (const TMDSutun& s : sutunlar)
        basliklar << QString::fromUtf8(s.baslik);
    md.setHeader(basliklar);
    ov::WorkbookWriter sepet(QStringLiteral("Sepet"));
    sepet.setHeader({"Parça Kodu", "Sepet KG", "Ticari Tanımı", "GTİP", "KDV Oranı"});
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const TesnarKalemi& k =
            *std::find_if(kalemler.begin(), kalemler.end(),
                          [&](const TesnarKalemi& t) { return t.Parca == parcalar[i]; });
        std::vector<ov::CellValue> satir;
        for (const TMDSutun& s : sutunlar) {
            const QByteArray alan(s.alan);
            QString deger;
            if (alan == "PARCAKODU")
                deger = k.Parca;
            else if (alan == "PARCATANIMIORJ")
                deger = QStringLiteral("BRAKE PART ") + k.Parca;
            else if (alan == "PARCATANIMITR" || alan == "TICARITANIMI")
                deger = QStringLiteral("FREN PARÇASI");
            else if (alan == "GTIP")
                deger = k.Gtip;
            else if (alan == "MENSEIULKE" || alan == "TARIFEMENSEIULKE")
                deger = i % 3 == 0 ? QStringLiteral("DE") : QStringLiteral("CZ");
            else if (alan == "KDVORANI")
                deger = QStringLiteral("20");
            else if (s.kural == TMDKural::Bayrak)
                deger = i % 5 == 0 ? QStringLiteral("X") : QStringLiteral(".");
            satir.push_back(deger.isEmpty() ? ov::CellValue() : ov::CellValue::text(deger));
        }
        md.addRow(satir);
        sepet.addRow({ov::CellValue::text(k.Parca),
                      ov::CellValue::text(QString::number(1 + i % 9) + QStringLiteral(",5")),
                      ov::CellValue::text(QStringLiteral("FREN PARÇASI")),
                      ov::CellValue::text(k.Gtip), ov::CellValue::text(QStringLiteral("20"))});
    }
    TParcaYuklemeAyari ayar;
    ayar.FirmaID = firma;
    MasterDataYukle(ov::WorkbookReader::open(md.save(klasor.filePath(QStringLiteral("md.xlsx")))),
                    db, ayar);
    SepetYukle(ov::WorkbookReader::open(sepet.save(klasor.filePath(QStringLiteral("sepet.xlsx")))),
               db, ayar);
}

}  // namespace

void DemoAkislariniCalistir(const QString& Dosya) {
    auto db = ov::Connection::sqlite(Dosya);
    db->open();
    TDM1 dm;  // the runs read their settings and look-ups through it
    dm.TesnarDB = std::move(db);
    ov::Connection& c = *dm.TesnarDB;
    const int firma = c.scalar(QStringLiteral("SELECT SECILENFIRMA FROM ZEVSABIT")).toInt();
    const int kullanici =
        c.scalar(QStringLiteral("SELECT KULLANICIID FROM KULLANICI WHERE LOGONADI = 'DEMO'"))
            .toInt();
    // The BOOM screens open on the settings' working firm.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM OV_Sabitler")).toInt() == 0)
        ekle(c, "OV_Sabitler", {{"GenelCalisilanFirmaID", firma}});
    else
        c.exec(QStringLiteral("UPDATE OV_Sabitler SET GenelCalisilanFirmaID = ?"), {firma});
    QRandomGenerator rnd(20261227);
    const QList<TesnarKalemi> kalemler = tesnarKalemleri(c, rnd);
    if (kalemler.isEmpty())
        return;
    parcaVerileri(c, kalemler, firma);
    boom(c, kalemler, firma, kullanici, rnd);
    sistemDisi(c, kullanici);
}
