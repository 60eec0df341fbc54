// Documents the program must refuse, generated here: bytes that are not the UTF-8 they claim,
// DOCTYPEs that declare entities, files over the size limit. Each is refused with its reason,
// fast and without taking memory for what it would have held.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"
#include "support/ResourceCost.h"

using ov::xml::Document;

namespace {

std::string loadError(const QByteArray& bytes) {
    return ov::test::xmlErrorOf([&] { Document::fromUtf8(bytes); });
}

TEST(XmlHostile, BytesThatAreNoUtf8AreRefusedWithTheirPosition) {
    const struct {
        QByteArray file;
        std::string error;
    } cases[] = {
        // The invoice number "A??B" of a UBL file, once with a declaration and once without.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><ID>A\xFF\xFE"
         "B</ID>",
         "XML dosyası UTF-8 olarak okunamadı: konum 43 (0xff)"},
        {"<ID>A\xC3</ID>", "XML dosyası UTF-8 olarak okunamadı: konum 5 (0xc3)"},
        {"\xEF\xBB\xBF<ID>\x80</ID>", "XML dosyası UTF-8 olarak okunamadı: konum 7 (0x80)"},
        {"<ID>\xC0\xAF</ID>", "XML dosyası UTF-8 olarak okunamadı: konum 4 (0xc0)"},  // overlong
        {"<ID>\xED\xA0\x80</ID>",
         "XML dosyası UTF-8 olarak okunamadı: konum 4 (0xed)"},  // surrogate
        {"<ID Ad=\"\xF4\x90\x80\x80\"/>", "XML dosyası UTF-8 olarak okunamadı: konum 8 (0xf4)"},
        {"<?xml version='1.0' encoding='us-ascii'?><ID>\xE9</ID>",
         "XML dosyası UTF-8 olarak okunamadı: konum 45 (0xe9)"},
        // Valid UTF-8 and files declared in another encoding read as before.
        {"<ID>A\xC4\x9E"
         "B</ID>",
         "(no error)"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ID>\xE9</ID>", "(no error)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadError(c.file), c.error) << c.file.toStdString();
}

QByteArray billionLaughs() {
    QByteArray dtd = "<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += "&lol" + QByteArray::number(i - 1) + ';';
        dtd += "\">";
    }
    return "<?xml version=\"1.0\"?><!DOCTYPE Invoice [" + dtd +
           "]><Invoice><ID>&lol9;</ID></Invoice>";
}

TEST(XmlHostile, ADoctypeThatDeclaresEntitiesIsRefused) {
    const std::string refused =
        "XML dosyasının DOCTYPE bölümü varlık (ENTITY) tanımlıyor; böyle bir dosya okunmaz.";
    const struct {
        const char* what;
        QByteArray file;
        std::string error;
    } cases[] = {
        {"billion laughs", billionLaughs(), refused},
        {"external entity", "<!DOCTYPE ID [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><ID>&x;</ID>",
         refused},
        {"parameter entity",
         "<!DOCTYPE ID [<!ENTITY % p SYSTEM \"http://127.0.0.1:1/x.dtd\"> %p;]><ID/>", refused},
        {"a DOCTYPE without entities", "<!DOCTYPE ID [<!ELEMENT ID (#PCDATA)>]><ID>1</ID>",
         "(no error)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const ov::test::ResourceCost cost = ov::test::costOf([&] { error = loadError(c.file); });
        EXPECT_EQ(error, c.error);
        EXPECT_LT(cost.ms, 5000);
        EXPECT_LT(cost.peakBytes, 64LL << 20);
    }
}

TEST(XmlHostile, AFileOverTheLimitIsRefusedUnread) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("buyuk.xml");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Invoice>");
        ASSERT_TRUE(f.resize(Document::kMaxBytes + 1));  // sparse: no disk, no time
    }
    std::string error;
    const ov::test::ResourceCost cost =
        ov::test::costOf([&] { error = ov::test::xmlErrorOf([&] { Document::fromFile(path); }); });
    EXPECT_EQ(error,
              "XML dosyası çok büyük: " + path.toStdString() + ", 100 MB (en çok 100 MB okunur)");
    EXPECT_LT(cost.ms, 5000);
    EXPECT_LT(cost.peakBytes, 16LL << 20);

    // The same from bytes in memory (left untouched, so they take no memory either).
    QByteArray big(Document::kMaxBytes + 1, Qt::Uninitialized);
    std::memcpy(big.data(), "<ID/>", 5);
    EXPECT_EQ(loadError(big), "XML dosyası çok büyük: 100 MB (en çok 100 MB okunur)");
}

}  // namespace
