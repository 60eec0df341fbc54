#pragma once

// Hand-written e-invoice files for the out-of-system invoice tests: prefixed as real files are.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace sdtest {

inline const QString kNs = QStringLiteral(
    "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
    "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
    "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\"");

// A line: id, quantity, amount, delivery block (may be empty), item block.
inline QString satir(const QString& id, const QString& miktar, const QString& tutar,
                     const QString& teslim, const QString& mal, const QString& fiyat = "10") {
    return QStringLiteral(
               "<cac:InvoiceLine><cbc:ID>%1</cbc:ID>"
               "<cbc:InvoicedQuantity unitCode=\"C62\">%2</cbc:InvoicedQuantity>"
               "<cbc:LineExtensionAmount currencyID=\"EUR\">%3</cbc:LineExtensionAmount>%4"
               "<cac:Item>%5</cac:Item>"
               "<cac:Price><cbc:PriceAmount currencyID=\"USD\">%6</cbc:PriceAmount></cac:Price>"
               "</cac:InvoiceLine>")
        .arg(id, miktar, tutar, teslim, mal, fiyat);
}

inline QString teslim(const QString& icerik) {
    return QStringLiteral("<cac:Delivery>") + icerik + QStringLiteral("</cac:Delivery>");
}

// The invoice element; `ad` its qualified name, `ns` its declarations.
inline QString faturaOgesi(const QString& no, const QString& uuid, const QString& govde,
                           const QString& ad = QStringLiteral("Invoice"), const QString& ns = kNs) {
    return QStringLiteral(
               "<%1 %2><cbc:ID>%3</cbc:ID><cbc:UUID>%4</cbc:UUID>"
               "<cbc:IssueDate>2024-03-07</cbc:IssueDate>%5</%1>")
        .arg(ad, ns, no, uuid, govde);
}

// A full header: signature, three buyer identifications, a pricing rate when `kur` is given.
inline QString baslik(const QString& kur = {}) {
    QString s = QStringLiteral(
        "<cac:Signature><cbc:ID schemeID=\"VKN_TCKN\">1234567890</cbc:ID><cac:SignatoryParty>"
        "<cac:PartyName><cbc:Name>Örnek Şirket A.Ş.</cbc:Name></cac:PartyName>"
        "</cac:SignatoryParty></cac:Signature>"
        "<cac:BuyerCustomerParty><cac:Party>"
        "<cac:PartyIdentification><cbc:ID schemeID=\"VKN\">1111111111</cbc:ID>"
        "</cac:PartyIdentification>"
        "<cac:PartyIdentification><cbc:ID schemeID=\"TCKN\">22222222222</cbc:ID>"
        "</cac:PartyIdentification>"
        "<cac:PartyIdentification><cbc:ID schemeID=\"MERSISNO\">333</cbc:ID>"
        "</cac:PartyIdentification>"
        "<cac:PartyName><cbc:Name>Alıcı Ltd.</cbc:Name></cac:PartyName>"
        "</cac:Party></cac:BuyerCustomerParty>");
    if (!kur.isEmpty())
        s += QStringLiteral("<cac:PricingExchangeRate><cbc:CalculationRate>") + kur +
             QStringLiteral("</cbc:CalculationRate></cac:PricingExchangeRate>");
    return s;
}

// The rich bare invoice of most tests: two lines, the first with delivery terms and a tariff
// code, the second with only an item description.
inline QString zenginFatura(const QString& uuid = QStringLiteral("uuid-zengin"),
                            const QString& no = QStringLiteral("SDF2024000001"),
                            const QString& ikinciAd = QStringLiteral("  Kılavuz Şiş  ")) {
    const QString t = teslim(QStringLiteral(
        "<cac:DeliveryTerms><cbc:ID schemeID=\"INCOTERMS\">FOB</cbc:ID></cac:DeliveryTerms>"
        "<cac:DeliveryTerms><cbc:ID schemeID=\"DIGER\">XYZ</cbc:ID></cac:DeliveryTerms>"
        "<cac:DeliveryTerms><cbc:ID schemeID=\"INCOTERMS\">CIF</cbc:ID></cac:DeliveryTerms>"
        "<cac:Shipment><cac:GoodsItem><cbc:RequiredCustomsID>8708.30.91.00.19"
        "</cbc:RequiredCustomsID></cac:GoodsItem></cac:Shipment>"));
    return faturaOgesi(
        no, uuid,
        baslik(QStringLiteral("4.6688")) +
            satir("1", "12.5", "1234.567", t,
                  QStringLiteral("<cbc:Name>81.12345-6789 FREN BALATASI cac:ÖZEL</cbc:Name>"),
                  "98.765") +
            satir("2", "3", "30", {},
                  QStringLiteral("<cbc:Description>12-34567/89</cbc:Description><cbc:Name>") +
                      ikinciAd + QStringLiteral("</cbc:Name>")));
}

inline QString bildirimli(const QString& govde, const QString& kodlama = QStringLiteral("UTF-8")) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(kodlama) + govde;
}

// The standard business document envelope around the given invoice elements.
inline QString zarf(const QString& faturalar, const QString& ekNs = {}) {
    return QStringLiteral(
               "<sh:StandardBusinessDocument "
               "xmlns:sh=\"http://www.unece.org/cefact/namespaces/StandardBusinessDocumentHeader\" "
               "xmlns:ef=\"http://www.efatura.gov.tr/package-namespace\" %1>"
               "<sh:StandardBusinessDocumentHeader><sh:HeaderVersion>1.0</sh:HeaderVersion>"
               "</sh:StandardBusinessDocumentHeader>"
               "<ef:Package><Elements><ElementType>INVOICE</ElementType>"
               "<ElementList>%2</ElementList></Elements></ef:Package>"
               "</sh:StandardBusinessDocument>")
        .arg(ekNs, faturalar);
}

// Turkish letters in windows-1254 (ISO-8859-9 gives them the same bytes); the rest ASCII.
inline QByteArray turkce8Bit(const QString& s) {
    QByteArray r;
    for (QChar c : s) {
        switch (c.unicode()) {
            case 0x011F:
                r += char(0xF0);
                break;  // ğ
            case 0x011E:
                r += char(0xD0);
                break;  // Ğ
            case 0x0131:
                r += char(0xFD);
                break;  // ı
            case 0x0130:
                r += char(0xDD);
                break;  // İ
            case 0x015F:
                r += char(0xFE);
                break;  // ş
            case 0x015E:
                r += char(0xDE);
                break;  // Ş
            case 0x00E7:
                r += char(0xE7);
                break;  // ç
            case 0x00C7:
                r += char(0xC7);
                break;  // Ç
            case 0x00F6:
                r += char(0xF6);
                break;  // ö
            case 0x00D6:
                r += char(0xD6);
                break;  // Ö
            case 0x00FC:
                r += char(0xFC);
                break;  // ü
            case 0x00DC:
                r += char(0xDC);
                break;  // Ü
            default:
                r += char(c.unicode() < 0x80 ? c.unicode() : '?');
        }
    }
    return r;
}

inline QString yaz(const QTemporaryDir& dir, const QString& ad, const QByteArray& icerik) {
    const QString yol = dir.filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.write(icerik);
    return yol;
}

inline QString yaz(const QTemporaryDir& dir, const QString& ad, const QString& icerik) {
    return yaz(dir, ad, icerik.toUtf8());
}

}  // namespace sdtest
