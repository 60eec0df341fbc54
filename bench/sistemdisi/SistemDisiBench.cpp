// Loading 1,000 e-invoice files of 50 lines each, shaped as the integrator's sample (cac:/cbc:
// prefixes, XAdES signature, base64 stylesheet attachment), into a database file, against
// parsing the same files and walking them with the UBL model alone, in the same run. Prints
// files per second and the ratio; the goals are under 20 s and a ratio of at most 5.

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "../../fuzz/ubl/UblInvoiceWalk.h"
#include "boom/SistemDisiFatura.h"
#include "core/schema/OravikSchema.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kDosya = 1000;
constexpr int kSatir = 50;

QByteArray satir(int n) {
    const QByteArray id = QByteArray::number(n);
    return "<cac:InvoiceLine><cbc:ID>" + id + "</cbc:ID><cbc:InvoicedQuantity unitCode=\"C62\">" +
           QByteArray::number(n % 7 + 1) +
           "</cbc:InvoicedQuantity><cbc:LineExtensionAmount currencyID=\"EUR\">" +
           QByteArray::number(n * 12.5, 'f', 2) +
           "</cbc:LineExtensionAmount><cac:Delivery><cac:DeliveryTerms><cbc:ID "
           "schemeID=\"INCOTERMS\">FCA</cbc:ID></cac:DeliveryTerms><cac:Shipment><cbc:ID>" +
           id +
           "</cbc:ID><cac:GoodsItem><cbc:RequiredCustomsID>8708.30.91.00.00"
           "</cbc:RequiredCustomsID></cac:GoodsItem></cac:Shipment></cac:Delivery>"
           "<cac:TaxTotal><cbc:TaxAmount currencyID=\"EUR\">0.00</cbc:TaxAmount></cac:TaxTotal>"
           "<cac:Item><cbc:Name>81.12345-" +
           id +
           " FREN BALATASI ÖN SOL</cbc:Name></cac:Item><cac:Price><cbc:PriceAmount "
           "currencyID=\"EUR\">12.50</cbc:PriceAmount></cac:Price></cac:InvoiceLine>";
}

// The sample with its one line replaced by kSatir lines and its identifiers made unique.
QByteArray fatura(const QByteArray& ornek, int n) {
    QByteArray t = ornek;
    const qsizetype bas = t.indexOf("<cac:InvoiceLine>");
    const qsizetype son =
        t.lastIndexOf("</cac:InvoiceLine>") + qsizetype(strlen("</cac:InvoiceLine>"));
    QByteArray satirlar;
    for (int i = 1; i <= kSatir; ++i)
        satirlar += satir(i);
    t.replace(bas, son - bas, satirlar);
    t.replace("6be7cd25-94de-44f9-9f30-1a0d346b7035",
              "6be7cd25-94de-44f9-9f30-" + QByteArray::number(100000000000LL + n));
    return t;
}

int okuVeGez(const QString& yol) {
    auto doc = ov::test::ubl::invoiceDocument(ov::xml::Document::fromFile(yol));
    return int(ov::test::ubl::readInvoice(GetInvoice(*doc)).lines.size());
}

}  // namespace

int main() {
    QTemporaryDir dir;
    QFile ornekDosya(QStringLiteral(OV_SOURCE_DIR "/tests/data/sistemdisi/FATURA_1.xml"));
    if (!ornekDosya.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sample invoice not found\n");
        return 1;
    }
    const QByteArray ornek = ornekDosya.readAll();
    QStringList yollar;
    qint64 bayt = 0;
    for (int i = 0; i < kDosya; ++i) {
        const QString yol = dir.filePath(QStringLiteral("f%1.xml").arg(i));
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        bayt += f.write(fatura(ornek, i));
        yollar << yol;
    }
    auto db = ov::Connection::sqlite(dir.filePath(QStringLiteral("bench.db")));
    db->open();
    CreateTesnarStandIn(*db);
    CreateOravikTables(*db);

    // The UBL model alone: parse, bind, walk what the load reads.
    QElapsedTimer t;
    t.start();
    int gezilen = 0;
    for (const QString& y : yollar)
        gezilen += okuVeGez(y);
    const double model = t.nsecsElapsed() / 1e9;

    t.restart();
    int okunan = 0;
    for (const QString& y : yollar)
        okunan += int(SistemDisiDosyaOku(y).Faturalar.value(0).Kalemler.size());
    const double okuma = t.nsecsElapsed() / 1e9;

    t.restart();
    const TSistemDisiYuklemeSonucu r = SistemDisiYukle(
        *db, yollar, ov::TDateTime::fromDateTime(QDateTime::currentDateTime()), 1, true);
    const double yukleme = t.nsecsElapsed() / 1e9;
    const int satirlar =
        db->scalar(QStringLiteral("SELECT COUNT(*) FROM SISTEMDISIFATURAKALEM")).toInt();

    std::printf("%d files of %d lines, %.1f MB\n", kDosya, kSatir, bayt / 1048576.0);
    std::printf("UBL model alone (parse and walk): %.2f s, %.0f files/s, %d lines found\n", model,
                kDosya / model, gezilen);
    std::printf("reading (prefixes off, fields): %.2f s, %.0f files/s, %d lines\n", okuma,
                kDosya / okuma, okunan);
    std::printf("load (read and store): %.2f s, %.0f files/s, %d invoices and %d lines stored\n",
                yukleme, kDosya / yukleme, r.Yuklenen, satirlar);
    std::printf("ratio load / model alone: %.2f (goal <= 5), load %s 20 s\n", yukleme / model,
                yukleme < 20 ? "under" : "OVER");
    if (r.Yuklenen != kDosya || satirlar != kDosya * kSatir || okunan != kDosya * kSatir) {
        std::fprintf(stderr, "the load did not store every invoice and line\n");
        return 1;
    }
    return 0;
}
