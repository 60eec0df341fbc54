// Files declared in the Turkish single-byte encodings (as older tools and partners write them)
// read with their letters; an encoding that cannot be read is refused, never turned into
// replacement characters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/text/TurkishText.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::xml::Document;

namespace {

const QString kLetters = QStringLiteral("ĞÜŞİÖÇ ğüşıöç");

// The document's text and its Ad attribute, "|" between; the error's text when it fails.
std::string readBack(const QByteArray& bytes) {
    std::string out;
    const std::string error = ov::test::xmlErrorOf([&] {
        auto doc = Document::fromUtf8(bytes);
        ov::xml::Node* root = doc->documentElement();
        out = (root->text() + u'|' + root->attributeText("Ad")).toStdString();
    });
    return error == "(no error)" ? out : error;
}

QByteArray declared(const char* encoding, const QByteArray& body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>" + body;
}

TEST(XmlEncoding, TurkishSingleByteFilesReadWithTheirLetters) {
    const QByteArray cp1254 = ov::toCp1254(kLetters);
    const QByteArray element = "<Firma Ad=\"" + cp1254 + "\">" + cp1254 + "</Firma>";
    const std::string both = (kLetters + u'|' + kLetters).toStdString();
    const struct {
        QByteArray file;
        std::string read;
    } cases[] = {
        {declared("windows-1254", element), both},
        {declared("WINDOWS-1254", element), both},
        {declared("cp1254", element), both},
        {"<?xml version='1.0' encoding = 'ISO-8859-9' ?>" + element, both},
        {declared("latin5", element), both},
        // Where the two differ: 0x80 is the euro sign in 1254, a control character in 8859-9.
        {declared("windows-1254", "<F>\x80 100</F>"), "€ 100|"},
        {declared("ISO-8859-9", "<F>\xDD\xFD\xE9</F>"), "İıé|"},
        // A byte 1254 has no character for is refused, not replaced.
        {declared("windows-1254", "<F>a\x81</F>"),
         "XML dosyası windows-1254 kodlamasıyla okunamadı: konum 49 (0x81)"},
        // Latin-1 and UTF-8 as before.
        {declared("ISO-8859-1", "<F>\xE9\xFC</F>"), "éü|"},
        {declared("UTF-8", "<F Ad=\"" + kLetters.toUtf8() + "\">" + kLetters.toUtf8() + "</F>"),
         both},
        {"<F>" + kLetters.toUtf8() + "</F>", kLetters.toStdString() + "|"},
        // Another single-byte encoding: ASCII reads the same, anything else is refused.
        {declared("windows-1252", "<F>abc</F>"), "abc|"},
        {declared("windows-1252", "<F>\xE9</F>"),
         "XML dosyasının karakter kodlaması desteklenmiyor: windows-1252 (UTF-8, windows-1254, "
         "ISO-8859-9 ya da ISO-8859-1 olmalı)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readBack(c.file), c.read) << c.file.toStdString();
}

TEST(XmlEncoding, AFileReadFrom1254IsSavedAsUtf8SayingSo) {
    QTemporaryDir dir;
    const QString in = QDir(dir.path()).filePath("eski.xml");
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(declared("windows-1254", "<Firma>" + ov::toCp1254(kLetters) + "</Firma>"));
    }
    auto doc = Document::fromFile(in);
    EXPECT_EQ(doc->documentElement()->text(), kLetters);
    const QByteArray saved = doc->toUtf8();
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains(kLetters.toUtf8()));
    EXPECT_EQ(Document::fromUtf8(saved)->documentElement()->text(), kLetters);
}

TEST(TurkishText, Iso88599DiffersFrom1254OnlyInTheC1Range) {
    for (int b = 1; b < 256; ++b) {  // NUL has no place in either
        const QByteArray byte(1, char(b));
        const QString iso = ov::fromIso88599(byte);
        if (b >= 0x80 && b < 0xA0)
            EXPECT_EQ(iso, QString(QChar(b))) << b;
        else
            EXPECT_EQ(iso, ov::fromCp1254(byte)) << b;
    }
    EXPECT_EQ(ov::fromIso88599("\xD0\xDD\xDE\xF0\xFD\xFE"), QStringLiteral("ĞİŞğış"));
    EXPECT_EQ(ov::firstUndefinedCp1254Byte("ab\x8D\x81"), 2);
    EXPECT_EQ(ov::firstUndefinedCp1254Byte(ov::toCp1254(kLetters + QStringLiteral("€"))), -1);
}

}  // namespace
