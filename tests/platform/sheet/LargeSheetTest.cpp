// A sheet large enough to be parsed in parts on several cores must read exactly as one pass.
#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QTemporaryDir>

#include "SheetTestSupport.h"
#include "platform/sheet/WorkbookReader.h"
#include "support/QtPrint.h"

namespace ov {
namespace {

using test::SheetTest;

constexpr int kRows = 60000;

void addPart(QuaZip& zip, const QString& name, const QByteArray& data) {
    QuaZipFile f(&zip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
    f.write(data);
    f.close();
}

QString writePackage(const QString& path, bool rowNumbers) {
    QByteArray sheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">"
        "<sheetData>";
    for (int r = 1; r <= kRows; ++r) {
        if (r % 1000 == 7)
            continue;  // a gap, so the numbers are the file's, not a count
        // Excel marks rows with an attribute of a namespace declared on the root.
        sheet += rowNumbers ? "<row r=\"" + QByteArray::number(r) + "\" x14ac:dyDescent=\"0.25\">"
                            : QByteArray("<row x14ac:dyDescent=\"0.25\">");
        sheet += "<c t=\"inlineStr\"><is><t>satır " + QByteArray::number(r) + "</t></is></c>";
        sheet += "<c><v>" + QByteArray::number(r * 0.5) + "</v></c>";
        sheet += "<c t=\"s\"><v>" + QByteArray::number(r % 2) + "</v></c>";
        sheet += "<c s=\"1\"><v>" + QByteArray::number(45000 + r % 30) + "</v></c>";
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return QString();
    addPart(zip, "_rels/.rels",
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    addPart(zip, "xl/workbook.xml",
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"Büyük\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    const char* rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    addPart(zip, "xl/_rels/workbook.xml.rels",
            QByteArray("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rId1\" Type=\"") +
                rel +
                "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
                "Type=\"" +
                rel +
                "sharedStrings\" Target=\"sharedStrings.xml\"/>"
                "<Relationship Id=\"rId3\" Type=\"" +
                rel + "styles\" Target=\"styles.xml\"/></Relationships>");
    addPart(zip, "xl/sharedStrings.xml",
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<si><t>çift</t></si><si><t>tek</t></si></sst>");
    addPart(zip, "xl/styles.xml",
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>");
    addPart(zip, "xl/worksheets/sheet1.xml", sheet);
    zip.close();
    return zip.getZipError() == 0 ? path : QString();
}

TEST_F(SheetTest, LargeSheetReadsAsOnePass) {
    QTemporaryDir dir;
    // With row numbers the sheet is split; without them every part after the first cannot
    // number its rows, so the reader falls back to one pass.
    for (bool rowNumbers : {true, false}) {
        SCOPED_TRACE(rowNumbers ? "numbered rows" : "rows without numbers");
        QString path =
            writePackage(dir.filePath(QString::number(rowNumbers) + ".xlsx"), rowNumbers);
        ASSERT_FALSE(path.isEmpty());
        WorkbookReader reader = WorkbookReader::open(path);
        std::vector<int> written;  // the r of each row in the file, in order
        for (int r = 1; r <= kRows; ++r)
            if (r % 1000 != 7)
                written.push_back(r);
        std::size_t seen = 0;
        for (const SheetRow& row : reader.rows({.firstRow = 1, .columnCount = 4})) {
            ASSERT_LT(seen, written.size());
            const int r = written[seen++];
            // Without numbers the gaps close up: the n-th row written is row n.
            ASSERT_EQ(row.number, rowNumbers ? r : static_cast<int>(seen));
            ASSERT_EQ(row.cells,
                      QStringList({QStringLiteral("satır %1").arg(r),
                                   QString::number(r * 0.5).replace('.', ','),
                                   r % 2 ? QStringLiteral("tek") : QStringLiteral("çift"),
                                   QDate(1899, 12, 30)
                                       .addDays(45000 + r % 30)
                                       .toString(QStringLiteral("dd.MM.yyyy"))}))
                << "row " << row.number;
        }
        EXPECT_EQ(seen, written.size());
    }
}

}  // namespace
}  // namespace ov
