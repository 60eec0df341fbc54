#include "platform/sheet/WorkbookReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "SheetTestSupport.h"
#include "support/QtPrint.h"

namespace ov {
namespace {

using test::sheetFile;
using test::SheetTest;

std::map<QString, QString> labelledValues(const WorkbookReader& reader) {
    std::map<QString, QString> values;
    for (const SheetRow& row : reader.rows({.firstRow = 2, .columnCount = 2}))
        values[row.cell(1)] = row.cell(2);
    return values;
}

// The same workbook from three writers: openpyxl, LibreOffice's xlsx and its xls.
class TypesTest : public SheetTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypesTest, CellsReadAsExcelShowsThem) {
    const QString file = QString::fromLatin1(GetParam());
    WorkbookReader reader = WorkbookReader::open(sheetFile(file));
    EXPECT_EQ(reader.sheetNames(), QStringList({"Kapak", "Veri", "Son"}));
    EXPECT_EQ(reader.activeSheetName(), "Veri");

    // openpyxl stores formulas without a result, so its file has none to read.
    const QString formula = file == "types.xlsx" ? QString() : QStringLiteral("2501");
    const std::map<QString, QString> expected = {
        {"metin sayı gibi", "00123"},
        {"ondalık", "1250,5"},
        {"0.1+0.2", "0,3"},
        {"tarih", "15.03.2024"},
        {"tarih saat", "15.03.2024 14:30:00"},
        {"gece yarısı", "15.03.2024"},
        {"hazır tarih biçimi", "15.03.2024"},
        {"saat", "14:30:05"},
        {"mantıksal", "True"},
        {"türkçe", "Şişli İĞDIR ığüşöç"},
        {"eksi tamsayı", "-42"},
        {"büyük", "1E+20"},
        {"küçük", "1,2E-05"},
        {"17 hane", "1,23456789012346E+17"},
        {"boşluklu", "  boşluk  "},
        {"binlik biçimli", "1250,5"},
        {"1 Ocak 1900", "01.01.1900"},
        {"1 Mart 1900", "01.03.1900"},
        {"virgüllü metin", "1250,5"},
        {"hata", "#N/A"},
        {"yüzde", "0,125"},
        {"bilimsel", "12345,678"},
        {"tırnaklı biçim", "7"},
        {"formül", formula},
    };
    std::map<QString, QString> got = labelledValues(reader);
    for (const auto& [label, text] : expected) {
        ASSERT_TRUE(got.count(label)) << label.toStdString();
        EXPECT_EQ(got[label], text) << label.toStdString();
    }
    EXPECT_EQ(reader.text(1, 1), "Açıklama");
    // A styled cell without a value is no value and does not widen the used range.
    EXPECT_EQ(reader.text(5, 4), "");
    SheetRange used = reader.usedRange();
    EXPECT_EQ(used.lastColumn, 2);
    EXPECT_EQ(used.lastRow, 25);
}

TEST_P(TypesTest, FollowsTheRegionalSettings) {
    RegionalSettings us = RegionalSettings::turkish();
    us.decimalSeparator = QLatin1Char('.');
    us.shortDateFormat = QStringLiteral("M/d/yyyy");
    us.timeFormat = QStringLiteral("h:mm:ss AP");
    RegionalSettings::setCurrent(us);
    std::map<QString, QString> got =
        labelledValues(WorkbookReader::open(sheetFile(QString::fromLatin1(GetParam()))));
    EXPECT_EQ(got["ondalık"], "1250.5");
    EXPECT_EQ(got["tarih"], "3/15/2024");
    EXPECT_EQ(got["tarih saat"], "3/15/2024 2:30:00 PM");
}

INSTANTIATE_TEST_SUITE_P(Writers, TypesTest,
                         ::testing::Values("types.xlsx", "types-lo.xlsx", "types.xls"));

TEST_F(SheetTest, HandWrittenPackageParts) {
    // Inline and rich strings, formula strings, errors, ISO dates, cells without addresses.
    for (const char* file : {"handmade.xlsx", "handmade1904.xlsx"}) {
        SCOPED_TRACE(file);
        WorkbookReader r = WorkbookReader::open(sheetFile(QString::fromLatin1(file)));
        EXPECT_EQ(r.activeSheetName(), "Elle");
        EXPECT_EQ(r.text(1, 1), "satır içi");
        EXPECT_EQ(r.text(1, 2), "düz");
        EXPECT_EQ(r.text(1, 3), "kalın ve düz");  // the phonetic run is no text
        EXPECT_EQ(r.text(2, 1), "abcd");
        EXPECT_EQ(r.text(2, 2), "#DIV/0!");
        EXPECT_EQ(r.text(2, 3), "False");
        EXPECT_EQ(r.text(2, 4), "15.03.2024 14:30:00");
        QStringList row3;
        for (int c = 1; c <= 6; ++c)
            row3 << r.text(3, c);
        EXPECT_EQ(row3, QStringList({"1", "2", "", "", "5", "6"}));
        EXPECT_EQ(r.text(5, 1), "a\rb");
        EXPECT_EQ(r.text(5, 4), "");  // a formula never calculated
        SheetRange used = r.usedRange();
        EXPECT_EQ(
            std::vector<int>({used.firstRow, used.firstColumn, used.lastRow, used.lastColumn}),
            std::vector<int>({1, 1, 5, 6}));
    }
    WorkbookReader r1900 = WorkbookReader::open(sheetFile("handmade.xlsx"));
    EXPECT_EQ(r1900.text(5, 2), "15.03.2024");  // a custom format with a locale tag
    EXPECT_EQ(r1900.text(5, 3), "15.03.2024 12:00:00");
    WorkbookReader r1904 = WorkbookReader::open(sheetFile("handmade1904.xlsx"));
    EXPECT_EQ(r1904.text(5, 2), "16.03.2028");
}

TEST_F(SheetTest, Dates1904) {
    for (const char* file : {"date1904.xlsx", "date1904.xls"}) {
        SCOPED_TRACE(file);
        WorkbookReader r = WorkbookReader::open(sheetFile(QString::fromLatin1(file)));
        EXPECT_EQ(r.text(1, 1), "15.03.2024");
        EXPECT_EQ(r.text(2, 1), "01.01.2000 06:00:00");
    }
}

TEST_F(SheetTest, FormulaTextLongerThanOneRecord) {
    // The .xls result runs on in a continuation record, 8- or 16-bit anew.
    const QString text = WorkbookReader::open(sheetFile("long-formula.xls")).text(1, 1);
    EXPECT_EQ(text, QString("ab").repeated(6000) + "!");
}

TEST_F(SheetTest, DatesExcelCannotShowGiveTheCellsOwnNumber) {
    // In the 1904 system the serial is not the day count the reader keeps.
    WorkbookReader r = WorkbookReader::open(sheetFile("beyond-dates1904.xlsx"));
    EXPECT_EQ(r.text(1, 1), "2958000");              // after 31.12.9999
    EXPECT_EQ(r.text(1, 2), "-1500");                // before 30.12.1899
    EXPECT_EQ(r.text(1, 3), "31.12.9999 12:00:00");  // the last day Excel shows
}

struct LoopCase {
    const char* what;
    RowLoop loop;
    std::vector<int> rows;
};

class RowLoopTest : public SheetTest, public ::testing::WithParamInterface<const char*> {};

// rows.* holds data in rows 1-4, column 3 alone in 5, 13, blanks in column 1 of 14, 22 and
// 31: gaps of 7 (6-12), 7 or 8 (15-21, with 14) and 8 (23-30) empty rows.
TEST_P(RowLoopTest, StopsAfterConsecutiveEmptyRows) {
    WorkbookReader reader = WorkbookReader::open(sheetFile(QString::fromLatin1(GetParam())));
    const LoopCase cases[] = {
        {"seven empty rows do not stop, eight do",
         {.firstRow = 2, .columnCount = 3},
         {2, 3, 4, 5, 13, 14, 22}},
        {"blank text is empty once trimmed",
         {.firstRow = 2, .columnCount = 3, .trimCells = true},
         {2, 3, 4, 5, 13}},
        {"three empty rows stop the quick update",
         {.firstRow = 2, .columnCount = 3, .stopAfterEmptyRows = 3},
         {2, 3, 4, 5}},
        {"from the title row", {.firstRow = 1, .columnCount = 3}, {1, 2, 3, 4, 5, 13, 14, 22}},
        {"only the read columns count", {.firstRow = 2, .columnCount = 1}, {2, 3, 4}},
        {"nine empty rows allowed reach the end",
         {.firstRow = 2, .columnCount = 3, .stopAfterEmptyRows = 9},
         {2, 3, 4, 5, 13, 14, 22, 31}},
        {"past the last row", {.firstRow = 40, .columnCount = 3}, {}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> got;
        for (const SheetRow& row : reader.rows(c.loop)) {
            ASSERT_EQ(row.cells.size(), c.loop.columnCount);
            got.push_back(row.number);
        }
        EXPECT_EQ(got, c.rows);
    }
    auto it = reader.rows({.firstRow = 2, .columnCount = 4}).begin();
    EXPECT_EQ(it->cells, QStringList({"1", "B1", "a", ""}));
    SheetRange used = reader.usedRange();
    EXPECT_EQ(used.lastRow, 31);
    EXPECT_EQ(used.lastColumn, 3);
    EXPECT_EQ(reader.text(31, 2), "B6");
    EXPECT_EQ(reader.text(31, 9), "");
    EXPECT_EQ(reader.text(5000, 1), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, RowLoopTest, ::testing::Values("rows.xlsx", "rows.xls"));

TEST_F(SheetTest, TrimCutsBlanksAndControlCharacters) {
    EXPECT_EQ(trimBlanksAndControls(QStringLiteral("\t x y\r\n ")), "x y");
    EXPECT_EQ(trimBlanksAndControls(QStringLiteral(" \x01")), "");
    EXPECT_EQ(trimBlanksAndControls(QStringLiteral("\u00A0a")), "\u00A0a");  // not a blank to Trim
}

struct BadFile {
    const char* file;
    const char* message;
};

TEST_F(SheetTest, BadInputGivesOneClearError) {
    const BadFile cases[] = {
        {"bad/not-a-workbook.xlsx", "bir Excel çalışma kitabı değil."},
        {"bad/no-workbook.xlsx", "bir Excel çalışma kitabı değil."},
        {"bad/truncated.xlsx", "çalışma kitabı bozuk (arşiv açılamadı, dosya eksik olabilir)."},
        {"bad/truncated.xls", "çalışma kitabı bozuk (dosya eksik ya da kısmen silinmiş)."},
        // Sector chains that loop must not be followed into gigabytes of memory.
        {"bad/cyclic-chains.xls", "çalışma kitabı bozuk (dosya eksik ya da kısmen silinmiş)."},
        {"bad/crc.xlsx", "çalışma kitabı bozuk (xl/worksheets/sheet1.xml okunamadı)."},
        {"bad/missing-sheet.xlsx", "çalışma kitabının \"Elle\" sayfası bulunamadı."},
        {"bad/no-sheets.xlsx", "çalışma kitabında okunacak sayfa yok."},
        {"bad/broken-xml.xlsx", "çalışma kitabı bozuk (xl/worksheets/sheet1.xml, satır 2:"},
        {"bad/bad-shared-index.xlsx", "paylaşılan metin 7 yok)."},
        {"bad/bad-number.xlsx", "sayı okunamadı: 12abc)."},
        {"bad/bad-row.xlsx", "geçersiz satır numarası)."},
        {"bad/chart-active.xlsx",
         "çalışma kitabının etkin sayfası \"Elle\" bir tablo sayfası değil."},
        {"bad/encrypted.xlsx", "okunamıyor: parola korumalı çalışma kitabı desteklenmiyor."},
        {"bad/calc.xlsx", "okunamıyor: OpenDocument (.ods) çalışma kitabı desteklenmiyor."},
        {"yok.xlsx", "dosyası bulunamadı."},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = sheetFile(QString::fromUtf8(c.file));
        try {
            WorkbookReader::open(path);
            ADD_FAILURE() << "no error";
        } catch (const SheetError& e) {
            EXPECT_TRUE(e.message().startsWith("\"" + path + "\"")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message)))
                << e.message().toStdString();
        }
    }
}

TEST_F(SheetTest, ReadsFromMemoryAsFromDisk) {
    for (const char* file : {"types-lo.xlsx", "types.xls"}) {
        SCOPED_TRACE(file);
        QFile f(sheetFile(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        WorkbookReader r = WorkbookReader::fromData(f.readAll(), QStringLiteral("ek.xlsx"));
        EXPECT_EQ(r.activeSheetName(), "Veri");
        EXPECT_EQ(labelledValues(r), labelledValues(WorkbookReader::open(f.fileName())));
    }
    try {
        WorkbookReader::fromData(QByteArray("PK\x03\x04garbage", 11), QStringLiteral("ek.xlsx"));
        ADD_FAILURE() << "no error";
    } catch (const SheetError& e) {
        EXPECT_TRUE(e.message().startsWith("\"ek.xlsx\" çalışma kitabı bozuk"))
            << e.message().toStdString();
    }
}

// As make-sheet-fixtures.py writes them.
QString stringOfRow(int i) {
    QString text = QStringLiteral("satır %1 ").arg(i);
    for (int k = 0; k < 1 + i % 4; ++k)
        text += i % 3 == 0 ? QStringLiteral("ĞÜŞİÖÇ ğüşıöç") : QStringLiteral("plain ascii text");
    return text;
}

TEST_F(SheetTest, LongStringTables) {
    // In .xls the table runs over continuation records, switching between 8 and 16 bits.
    for (const char* file : {"strings.xlsx", "strings.xls"}) {
        SCOPED_TRACE(file);
        WorkbookReader r = WorkbookReader::open(sheetFile(QString::fromLatin1(file)));
        int rows = 0;
        for (const SheetRow& row : r.rows({.firstRow = 1, .columnCount = 1})) {
            ASSERT_EQ(row.cell(1), stringOfRow(row.number));
            ++rows;
        }
        EXPECT_EQ(rows, 1200);
    }
    // A formula that gives text; openpyxl's copy holds no result.
    EXPECT_EQ(WorkbookReader::open(sheetFile("strings.xls")).text(1, 2), stringOfRow(1) + "!");
    EXPECT_EQ(WorkbookReader::open(sheetFile("strings.xlsx")).text(1, 2), "");
}

}  // namespace
}  // namespace ov
