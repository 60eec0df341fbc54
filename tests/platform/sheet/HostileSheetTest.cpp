// Workbooks made to hurt the reader, generated here: long runs of blanks or comments between
// elements, and parts that inflate far beyond anything a real sheet does. Each reads or is
// refused with a clear message, in time and memory far from what the file would ask for.
#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <zlib.h>

#include <QBuffer>

#include "SheetTestSupport.h"
#include "platform/sheet/WorkbookReader.h"
#include "support/QtPrint.h"
#include "support/ResourceCost.h"

namespace ov {
namespace {

using test::SheetTest;

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

struct Part {
    QString name;
    QByteArray data;
    bool stored = false;  // without compression
};

QByteArray zipOf(const std::vector<Part>& parts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const Part& p : parts) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(p.name), nullptr, 0,
                    p.stored ? 0 : Z_DEFLATED))
            return QByteArray();
        f.write(p.data);
        f.close();
    }
    zip.close();
    return bytes;
}

// A one-sheet workbook around the sheet part.
QByteArray workbook(const QByteArray& sheet, bool stored,
                    const QByteArray& sharedStrings = QByteArray()) {
    std::vector<Part> parts = {
        {"[Content_Types].xml", "<Types/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" +
             kRel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", QByteArray("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" +
                                kRel.chopped(1) +
                                "\"><sheets><sheet name=\"S\" sheetId=\"1\" "
                                "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" +
             kRel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>" +
             (sharedStrings.isEmpty() ? QByteArray()
                                      : "<Relationship Id=\"rId2\" Type=\"" + kRel +
                                            "sharedStrings\" Target=\"sharedStrings.xml\"/>") +
             "</Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet, stored},
    };
    if (!sharedStrings.isEmpty())
        parts.push_back({"xl/sharedStrings.xml", sharedStrings, stored});
    return zipOf(parts);
}

QByteArray sheetOf(const QByteArray& before, const QByteArray& data) {
    return QByteArray("<worksheet xmlns=\"") + kMain + "\">" + before + "<sheetData>" + data +
           "</sheetData></worksheet>";
}

const QByteArray kRow1 = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>bir</t></is></c></row>";
const QByteArray kRow2 = "<row r=\"2\"><c r=\"B2\"><v>2.5</v></c></row>";

QString cellsOf(const WorkbookReader& book) {
    return book.text(1, 1) + u'|' + book.text(2, 2);
}

// 48 MB of blanks or of comment text between elements, stored so that the part is as large
// as the file; one pass over them, as over any 48 MB sheet.
TEST_F(SheetTest, LongRunsOfBlanksOrCommentsReadInOnePass) {
    const qsizetype n = 48 * 1024 * 1024;
    const QByteArray blanks(n, ' ');
    const QByteArray comment = "<!--" + QByteArray(n, 'x') + "-->";
    const struct {
        const char* what;
        QByteArray sheet;
        QByteArray shared;
    } cases[] = {
        {"blanks between rows", sheetOf({}, kRow1 + blanks + kRow2), {}},
        {"blanks before the sheet data", sheetOf(blanks, kRow1 + kRow2), {}},
        {"blanks between cells",
         sheetOf({}, "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>bir</t></is></c>" + blanks +
                         "</row>" + kRow2),
         {}},
        {"line breaks between rows", sheetOf({}, kRow1 + QByteArray(n, '\n') + kRow2), {}},
        {"a comment between rows", sheetOf({}, kRow1 + comment + kRow2), {}},
        {"blanks in the shared strings",
         sheetOf({}, "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" + kRow2),
         QByteArray("<sst xmlns=\"") + kMain + "\">" + blanks + "<si><t>bir</t></si></sst>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = workbook(c.sheet, true, c.shared);
        ASSERT_FALSE(file.isEmpty());
        QString cells;
        const test::ResourceCost cost = test::costOf([&] {
            try {
                cells = cellsOf(WorkbookReader::fromData(file, QStringLiteral("bos.xlsx")));
            } catch (const SheetError& e) {
                cells = e.message();
            }
        });
        EXPECT_EQ(cells, "bir|2,5");
        EXPECT_LT(cost.ms, 20000);  // a quadratic scan took minutes
        EXPECT_LT(cost.peakBytes, 8 * static_cast<qint64>(file.size()));
    }
}

// A sheet part of `inflated` blanks deflated, made from one deflated megabyte repeated (each
// piece ends in a full flush, so every copy decodes alike), with its sizes and checksum.
struct Bomb {
    QByteArray deflated;
    qint64 size = 0;
    uLong crc = 0;
};

Bomb blankBomb(qint64 inflated) {
    const QByteArray sheet = sheetOf({}, kRow1);
    const qsizetype split = sheet.indexOf("</sheetData>");
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    auto put = [&](const QByteArray& in, int flush) {
        QByteArray out;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = static_cast<uInt>(in.size());
        do {
            char chunk[1 << 16];
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            deflate(&z, flush);
            out.append(chunk, static_cast<qsizetype>(sizeof chunk - z.avail_out));
        } while (z.avail_out == 0);
        return out;
    };
    auto crcOf = [](const QByteArray& b) {
        return crc32(0, reinterpret_cast<const Bytef*>(b.constData()), static_cast<uInt>(b.size()));
    };
    const QByteArray head = sheet.left(split);
    const QByteArray tail = sheet.mid(split);
    const QByteArray mega(1 << 20, ' ');
    Bomb b;
    b.deflated = put(head, Z_FULL_FLUSH);
    b.crc = crcOf(head);
    const QByteArray piece = put(mega, Z_FULL_FLUSH);
    const qint64 pieces = inflated / mega.size();
    for (qint64 i = 0; i < pieces; ++i) {
        b.deflated += piece;
        b.crc = crc32_combine(b.crc, crcOf(mega), mega.size());
    }
    b.deflated += put(tail, Z_FINISH);
    b.crc = crc32_combine(b.crc, crcOf(tail), tail.size());
    deflateEnd(&z);
    b.size = head.size() + pieces * mega.size() + tail.size();
    return b;
}

// The workbook with the bomb as its sheet part; its directory entry tells the true size or a
// small one.
QByteArray bomb(qint64 inflated, bool honestHeader) {
    const Bomb part = blankBomb(inflated);
    // The package with the sheet part written raw: its sizes as we say.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    const QByteArray plain = workbook(sheetOf({}, kRow1), false);
    QBuffer plainBuffer(const_cast<QByteArray*>(&plain));
    QuaZip source(&plainBuffer);
    source.open(QuaZip::mdUnzip);
    for (bool more = source.goToFirstFile(); more; more = source.goToNextFile()) {
        const QString name = source.getCurrentFileName();
        if (name == "xl/worksheets/sheet1.xml")
            continue;
        QuaZipFile in(&source);
        in.open(QIODevice::ReadOnly);
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        f.write(in.readAll());
        f.close();
    }
    QuaZipNewInfo info("xl/worksheets/sheet1.xml");
    info.uncompressedSize = honestHeader ? static_cast<ulong>(part.size) : 4096;
    QuaZipFile f(&zip);
    f.open(QIODevice::WriteOnly, info, nullptr, static_cast<quint32>(part.crc), Z_DEFLATED, 9,
           true);
    f.write(part.deflated);
    f.close();
    zip.close();
    return bytes;
}

TEST_F(SheetTest, APartOutOfProportionToItsCompressedSizeIsRefusedAtOnce) {
    const QString refused = QStringLiteral(
        "\"bomba.xlsx\" okunamıyor: sıkıştırılmış boyutunun 200 katından büyük açılan bir parça "
        "(xl/worksheets/sheet1.xml) desteklenmiyor.");
    const QString tooLarge = QStringLiteral(
        "\"bomba.xlsx\" okunamıyor: 512 MB'tan büyük bir parça (xl/worksheets/sheet1.xml) "
        "desteklenmiyor.");
    const QString damaged =
        QStringLiteral("\"bomba.xlsx\" çalışma kitabı bozuk (xl/worksheets/sheet1.xml okunamadı).");
    const struct {
        const char* what;
        qint64 inflated;
        bool honest;
        QString error;
    } cases[] = {
        {"3 GB of blanks in 3 MB", 3LL << 30, true, tooLarge},
        {"64 MB of blanks in 64 kB", 64LL << 20, true, refused},
        // The inflater stops at the size the directory gives: what follows is damage.
        {"3 GB of blanks said to be 4 kB", 3LL << 30, false, damaged},
        {"64 MB of blanks said to be 4 kB", 64LL << 20, false, damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = bomb(c.inflated, c.honest);
        QString error;
        const test::ResourceCost cost = test::costOf([&] {
            try {
                WorkbookReader::fromData(file, QStringLiteral("bomba.xlsx"));
            } catch (const SheetError& e) {
                error = e.message();
            }
        });
        EXPECT_EQ(error, c.error);
        EXPECT_LT(cost.ms, 20000);
        EXPECT_LT(cost.peakBytes, 256LL << 20);
    }
}

// Below the floor a part may inflate as far as deflate goes: a small sheet of blanks reads.
TEST_F(SheetTest, ASmallPartReadsHoweverWellItCompresses) {
    const QByteArray file = workbook(sheetOf({}, kRow1 + QByteArray(8 << 20, ' ') + kRow2), false);
    ASSERT_LT(file.size(), 64 * 1024);
    EXPECT_EQ(cellsOf(WorkbookReader::fromData(file, QStringLiteral("bos.xlsx"))), "bir|2,5");
}

}  // namespace
}  // namespace ov
