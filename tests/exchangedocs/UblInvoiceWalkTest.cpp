#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../fuzz/ubl/UblInvoiceWalk.h"
#include "exchangedocs/ubl/UBLInvoice21.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"
#include "support/TestPaths.h"

using ov::test::xmlErrorOf;
using ov::test::ubl::Coded;
using ov::test::ubl::invoiceDocument;
using ov::test::ubl::InvoiceRead;
using ov::test::ubl::readInvoice;
using ov::xml::Document;

namespace {

InvoiceRead readFile(const QString& name) {
    auto doc = invoiceDocument(Document::fromFile(ov::test::dataFile(name)));
    return readInvoice(GetInvoice(*doc));
}

// The prefixes the e-invoice import takes off its working copy, for a file as published.
QByteArray withoutPrefixes(QByteArray text) {
    for (const char* prefix : {"cac:", "cbc:"}) {
        text.replace(prefix, "");
    }
    for (const char* prefix : {"ext:", "ds:", "xades:"}) {
        text.replace(QByteArray("<") + prefix, "<");
        text.replace(QByteArray("</") + prefix, "</");
    }
    return text;
}

// Loads `path` with the address space capped a little above what the process uses, and exits
// with 0 when the load fails with the node layer's out-of-memory error.
[[noreturn]] void loadUnderMemoryLimit(const QString& path) {
    QFile status("/proc/self/statm");
    status.open(QIODevice::ReadOnly);
    const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
    const rlim_t limit = rlim_t(pages) * 4096 + (64 << 20);
    const rlimit cap{limit, limit};
    setrlimit(RLIMIT_AS, &cap);
    const std::string error = xmlErrorOf([&] { Document::fromFile(path); });
    std::fprintf(stderr, "%s\n", error.c_str());
    const bool clear = error.rfind("XML dosyası belleğe sığmıyor", 0) == 0 ||
                       error.rfind("XML çözümlenemedi: Could not allocate memory", 0) == 0;
    std::_Exit(clear ? 0 : 1);
}

}  // namespace

TEST(UblWalk, BareInvoiceGivesEveryValueTheImportReads) {
    const InvoiceRead r = readFile("ubl/bare-invoice.xml");
    EXPECT_EQ(r.uuid, "3f2c9a1e-7b4d-4e8a-9c61-0d5e2f7a8b90");
    EXPECT_EQ(r.issueDate, "2024-03-15");
    EXPECT_EQ(r.id, "SDF2024000000123");
    // The first signature of the root; the one inside the extension is not the root's.
    EXPECT_EQ(r.signatureId, "1234567890");
    EXPECT_EQ(r.signatoryName, "ÖRNEK PARÇA TİCARET A.Ş.");
    EXPECT_EQ(r.buyerIds, (std::vector<Coded>{{"0987654321000015", "MERSISNO"},
                                              {"9876543210", "VKN"},
                                              {"10000000146", "TCKN"}}));
    EXPECT_EQ(r.buyerName, "ZEV OTOMOTİV SANAYİ A.Ş.");
    EXPECT_EQ(r.calculationRate, "35.1234");
    ASSERT_EQ(r.lines.size(), 2u);

    const auto& first = r.lines[0];
    EXPECT_EQ(first.id, "1");
    EXPECT_EQ(first.amount, (Coded{"1250.00", "EUR"}));
    EXPECT_EQ(first.quantity, (Coded{"12.5", "C62"}));
    EXPECT_EQ(first.price, (Coded{"100.00", "EUR"}));
    EXPECT_EQ(first.name, "81.12345-6789 FREN BALATASI");
    EXPECT_EQ(first.description, "81.12345-6789");
    EXPECT_EQ(first.deliveryTerms, (std::vector<Coded>{{"FCA", "INCOTERMS"}, {"PESIN", "ODEME"}}));
    EXPECT_EQ(first.customsId, "870830910000");  // of the first goods item

    const auto& second = r.lines[1];
    EXPECT_EQ(second.quantity, (Coded{"4", "KGM"}));
    EXPECT_EQ(second.price, (Coded{"50.00", "USD"}));
    EXPECT_EQ(second.name, "T12 345678 CONTA");
    EXPECT_EQ(second.description, "");  // absent: read as empty
    EXPECT_EQ(second.deliveryTerms,
              (std::vector<Coded>{{"EXW", "INCOTERMS"}, {"DAP", "INCOTERMS"}}));
    EXPECT_EQ(second.customsId, "4016.93.00.00.19");
}

TEST(UblWalk, EnvelopedInvoiceReadsLikeABareOne) {
    const InvoiceRead r = readFile("ubl/enveloped-invoice.xml");
    EXPECT_EQ(r.uuid, "c1d2e3f4-a5b6-4c7d-8e9f-0a1b2c3d4e5f");
    EXPECT_EQ(r.issueDate, "2024-05-02");
    EXPECT_EQ(r.id, "ENV2024000000007");
    EXPECT_EQ(r.signatureId, "1234567890");
    EXPECT_EQ(r.signatoryName, "ÖRNEK PARÇA TİCARET A.Ş.");
    EXPECT_EQ(r.buyerIds, (std::vector<Coded>{{"9876543210", "VKN"}}));
    EXPECT_EQ(r.buyerName, "ZEV OTOMOTİV SANAYİ A.Ş.");
    EXPECT_EQ(r.calculationRate, "38.5");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].amount, (Coded{"75.30", "USD"}));
    EXPECT_EQ(r.lines[0].quantity, (Coded{"3", "NIU"}));
    EXPECT_EQ(r.lines[0].price, (Coded{"25.10", "USD"}));
    EXPECT_EQ(r.lines[0].name, "63.98765 FAR AMPULU");
    EXPECT_EQ(r.lines[0].description, "");
    EXPECT_EQ(r.lines[0].deliveryTerms, (std::vector<Coded>{{"CIF", "INCOTERMS"}}));
    EXPECT_EQ(r.lines[0].customsId, "8512.20.00.00.19");
}

TEST(UblWalk, InnerInvoiceTakesTheEnvelopesNamespaceDeclarations) {
    // The Invoice namespace is declared on the envelope only: the inner element's own text
    // has no namespace and does not bind, its text with the declarations in scope does.
    auto envelope = Document::fromText(
        "<StandardBusinessDocument "
        "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
        "xmlns:x=\"urn:x\"><Package><Elements><ElementList>"
        "<Invoice x:a=\"1\"><UUID>u-1</UUID></Invoice>"
        "</ElementList></Elements></Package></StandardBusinessDocument>");
    ov::xml::Node* inner = envelope->documentElement()
                               ->childNode("Package")
                               ->childNode("Elements")
                               ->childNode("ElementList")
                               ->childNode("Invoice");
    EXPECT_EQ(inner->xml(), "<Invoice x:a=\"1\"><UUID>u-1</UUID></Invoice>");
    EXPECT_EQ(inner->xmlInScope(),
              "<Invoice x:a=\"1\" "
              "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
              "xmlns:x=\"urn:x\"><UUID>u-1</UUID></Invoice>");
    auto own = Document::fromText(inner->xml());
    EXPECT_EQ(xmlErrorOf([&] { GetInvoice(*own); }), "Interface not supported");
    auto scoped = Document::fromText(inner->xmlInScope());
    EXPECT_EQ(GetInvoice(*scoped)->Get_UUID()->text(), "u-1");

    // A declaration the element makes itself wins over an ancestor's.
    auto nested = Document::fromText(
        "<a xmlns=\"urn:outer\" xmlns:p=\"urn:p1\"><b xmlns:p=\"urn:p2\"><c/></b></a>");
    ov::xml::Node* c = nested->documentElement()->childNode("b")->childNode("c");
    EXPECT_EQ(c->xmlInScope(), "<c xmlns:p=\"urn:p2\" xmlns=\"urn:outer\"/>");
}

TEST(UblWalk, PublishedInvoiceReadsOnceThePrefixesAreOff) {
    QFile file(ov::test::dataFile("ubl/efatura-FATURA_7.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    // As published, with prefixes, the typed model sees none of the data.
    auto published = Document::fromUtf8(text);
    EXPECT_EQ(GetInvoice(*published)->Get_UUID()->text(), "");

    auto doc = invoiceDocument(Document::fromUtf8(withoutPrefixes(text)));
    TXMLInvoiceType* inv = GetInvoice(*doc);
    const InvoiceRead r = readInvoice(inv);
    EXPECT_EQ(r.uuid, "54a317d1-4d88-48fc-8a61-e7f4b9bb13c8");
    EXPECT_EQ(r.issueDate, "2018-06-25");
    EXPECT_EQ(r.id, "DMY2018062513490");
    EXPECT_EQ(r.signatureId, "4840847211");
    EXPECT_EQ(r.signatoryName, "");  // the sample's signatory has no name
    EXPECT_TRUE(r.buyerIds.empty());
    EXPECT_EQ(r.calculationRate, "4.6688");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].id, "1");
    EXPECT_EQ(r.lines[0].amount, (Coded{"100", "USD"}));
    EXPECT_EQ(r.lines[0].quantity, (Coded{"1", "C62"}));
    EXPECT_EQ(r.lines[0].price, (Coded{"100", "USD"}));
    EXPECT_EQ(r.lines[0].name, "Ürün ");
    EXPECT_TRUE(r.lines[0].deliveryTerms.empty());
    // Beyond the import's paths.
    EXPECT_EQ(inv->Get_UBLExtensions()->Count(), 1);
    EXPECT_EQ(inv->Get_UBLExtensions()->Get_Item(0)->Get_ExtensionContent()->text(), "");
    EXPECT_EQ(inv->Get_InvoiceLine()
                  ->Get_Item(0)
                  ->Get_TaxTotal()
                  ->Get_TaxSubtotal()
                  ->Get_Item(0)
                  ->Get_TaxCategory()
                  ->Get_TaxScheme()
                  ->Get_TaxTypeCode()
                  ->text(),
              "0015");
    EXPECT_EQ(inv->Get_AccountingSupplierParty()->Get_Party()->Get_PartyIdentification()->Count(),
              3);
    EXPECT_EQ(inv->Get_LegalMonetaryTotal()->Get_PayableAmount()->attribute("currencyID"),
              QVariant(QStringLiteral("USD")));
}

TEST(UblWalk, BadFilesFailWithAClearError) {
    struct Case {
        const char* text;
        const char* error;  // the start of the error text
    } cases[] = {
        {"", "XML çözümlenemedi: No document element found"},
        {"<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"><ID>",
         "XML çözümlenemedi: "},
        {"<Invoice><ID>1</Invoice>", "XML çözümlenemedi: Start-end tags mismatch"},
        {"not xml at all", "XML çözümlenemedi: "},
        {"<CreditNote xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2\"/>",
         "Interface not supported"},
        {"<Invoice><ID>1</ID></Invoice>", "Interface not supported"},
        // An envelope without its inner invoice reads as an empty one that does not bind.
        {"<StandardBusinessDocument><Package/></StandardBusinessDocument>",
         "Interface not supported"},
        {"<StandardBusinessDocument><Package><Elements><ElementList><Invoice>"
         "</Invoice></ElementList></Elements></Package></StandardBusinessDocument>",
         "Interface not supported"},
    };
    for (const Case& c : cases) {
        const std::string error = xmlErrorOf([&] {
            auto doc = invoiceDocument(Document::fromUtf8(QByteArray(c.text)));
            GetInvoice(*doc);
        });
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    }
    EXPECT_EQ(xmlErrorOf([] { Document::fromFile("/nonexistent/fatura.xml"); }),
              "XML dosyası açılamadı: /nonexistent/fatura.xml");
}

TEST(UblWalkDeathTest, FileLargerThanTheMemoryLeftIsAnError) {
    // The child process gets an address-space limit far below what loading the file takes.
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.xml");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">");
        const QByteArray line = QByteArray("<InvoiceLine><ID>1</ID></InvoiceLine>").repeated(4096);
        for (int i = 0; i < 600; ++i) {  // about 90 MB: under the size refused unread
            file.write(line);
        }
        file.write("</Invoice>");
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadUnderMemoryLimit(path), testing::ExitedWithCode(0), "");
}
