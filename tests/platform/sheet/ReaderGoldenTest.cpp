// Every fixture, fuzz corpus file and odd-but-legal sheet reads exactly as recorded in
// tests/data/sheet/reader-golden.txt: names, range, every cell's text, or the error message.
// OV_WRITE_SHEET_GOLDEN=1 rewrites the record from the reader as it is (only after checking by
// hand that a change of the record is intended).
#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <vector>

#include "SheetTestSupport.h"
#include "platform/sheet/WorkbookReader.h"
#include "support/QtPrint.h"

namespace ov {
namespace {

using test::SheetTest;

QString escaped(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0x7F)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// What the reader makes of one file, as lines; random access is checked against the rows.
QString dump(const QByteArray& bytes, const QString& name) {
    QString out = QStringLiteral("== %1\n").arg(name);
    try {
        WorkbookReader reader = WorkbookReader::fromData(bytes, name);
        SheetRange used = reader.usedRange();
        out += QStringLiteral("sheets: %1\nactive: %2\nrange: %3 %4 %5 %6\n")
                   .arg(escaped(reader.sheetNames().join(u'|')), escaped(reader.activeSheetName()))
                   .arg(used.firstRow)
                   .arg(used.firstColumn)
                   .arg(used.lastRow)
                   .arg(used.lastColumn);
        RowLoop loop{.firstRow = 1,
                     .columnCount = std::min(used.lastColumn, 80),
                     .stopAfterEmptyRows = 1 << 21};
        for (const SheetRow& row : reader.rows(loop)) {
            QStringList cells;
            for (int c = 1; c <= loop.columnCount; ++c) {
                cells << escaped(row.cell(c));
                EXPECT_EQ(reader.text(row.number, c), row.cell(c))
                    << name.toStdString() << " row " << row.number << " column " << c;
            }
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            out += QStringLiteral("%1: %2\n").arg(row.number).arg(cells.join(u'\t'));
        }
        out +=
            QStringLiteral("last: %1\n").arg(escaped(reader.text(used.lastRow, used.lastColumn)));
    } catch (const SheetError& e) {
        out += QStringLiteral("error: %1\n").arg(escaped(e.message()));
    }
    return out;
}

QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>>& parts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const auto& [name, data] : parts) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            return QByteArray();
        f.write(data);
        f.close();
    }
    zip.close();
    return bytes;
}

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A workbook of one sheet with the given sheet part and shared strings.
QByteArray package(const QByteArray& sheet, const QByteArray& sharedStrings) {
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return zipOf({
        {"[Content_Types].xml", "<Types/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" +
             rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", QByteArray("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" +
                                rel.chopped(1) +
                                "\"><sheets><sheet name=\"Tuhaf\" sheetId=\"1\" "
                                "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" +
             rel +
             "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
             rel +
             "sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId3\" Type=\"" +
             rel + "styles\" Target=\"styles.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", sharedStrings},
        {"xl/styles.xml", QByteArray("<styleSheet xmlns=\"") + kMain +
                              "\"><numFmts><numFmt numFmtId=\"164\" formatCode=\"hh:mm\"/>"
                              "</numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                              "<xf numFmtId=\"164\"/><xf numFmtId=\"4\"/></cellXfs></styleSheet>"},
        {"xl/worksheets/sheet1.xml", sheet},
    });
}

const QByteArray kShared = QByteArray("<sst xmlns=\"") + kMain +
                           "\" count=\"5\" uniqueCount=\"4\"><si><t>bir</t></si>"
                           "<si><r><rPr><b/></rPr><t>kalın</t></r><r><t xml:space=\"preserve\"> "
                           "düz</t></r><rPh sb=\"0\" eb=\"1\"><t>OKUNUŞ</t></rPh></si>"
                           "<si><t>a_x000D_b_x005F_x0041_</t></si><si><t/></si></sst>";

QByteArray sheetOf(const QByteArray& data, const QByteArray& before = QByteArray()) {
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<worksheet xmlns=\"") +
           kMain +
           "\" xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">" +
           before + "<sheetData>" + data + "</sheetData><mergeCells count=\"0\"/></worksheet>";
}

// Sheets a reader must get right although few writers make them, and damaged ones.
std::vector<std::pair<QString, QByteArray>> oddSheets() {
    std::vector<std::pair<QString, QByteArray>> sheets = {
        {"types",
         sheetOf("<row r=\"1\" spans=\"1:9\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"s\"><v>0</v>"
                 "</c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
                 "<c r=\"D1\" t=\"b\"><v>1</v></c><c r=\"E1\" t=\"b\"><v>0</v></c>"
                 "<c r=\"F1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"G1\" s=\"1\"><v>45366.5</v></c>"
                 "<c r=\"H1\" s=\"2\"><v>0.75</v></c><c r=\"I1\" s=\"3\"><v>1234.5</v></c></row>"
                 "<row r=\"2\"><c r=\"A2\" t=\"d\"><v>2024-03-15T14:30:00</v></c>"
                 "<c r=\"B2\" t=\"n\"><v>-0.000012</v></c><c r=\"C2\"><v>1e20</v></c>"
                 "<c r=\"D2\"><v> 12 </v></c><c r=\"E2\" t=\"s\"><v>3</v></c>"
                 "<c r=\"F2\" s=\"9\"><v>7</v></c><c r=\"G2\" s=\"1\"><v>-5</v></c>"
                 "<c r=\"H2\" s=\"1\"><v>3000000</v></c></row>")},
        {"formulas",
         sheetOf("<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c><c r=\"B1\"><f t=\"shared\" "
                 "ref=\"B1:B2\" si=\"0\">A1*2</f></c><c r=\"C1\" t=\"str\"><f>\"x\"</f><v>metin"
                 "</v></c><c r=\"D1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c><c r=\"E1\" s=\"1\">"
                 "<f>TODAY()</f><v>45000</v></c></row><row r=\"2\"><c r=\"B2\"><f t=\"shared\" "
                 "si=\"0\"/><v>4</v></c><c r=\"C2\" t=\"str\"><f>A1</f><v></v></c></row>")},
        {"inline and escapes",
         sheetOf("<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>a &amp; b &lt;c&gt; &quot;d&quot;"
                 " &apos;e&apos; &#x130;&#305;&#8364;</t></is></c><c r=\"B3\" t=\"inlineStr\"><is>"
                 "<r><t>iki</t></r><r><rPr><i/></rPr><t xml:space=\"preserve\"> parça</t></r>"
                 "</is></c><c r=\"C3\" t=\"str\"><v>x_x0009_y_x000a_z_x00</v></c>"
                 "<c r=\"D3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  boşluk  </t></is></c>"
                 "<c r=\"E3\"><is><t>türsüz</t></is></c><c r=\"F3\" t=\"inlineStr\"/>"
                 "<c r=\"G3\" t=\"inlineStr\"><is><t></t></is></c>"
                 "<c r=\"H3\" t=\"str\"><v>&#x1F600; emoji</v></c></row>")},
        {"layout",
         sheetOf("\n  <row r=\"2\">\n    <c r=\"B2\"><v>1</v></c>\n    <c><v>2</v></c>\n"
                 "    <c r=\"$E$2\"><v>3</v></c><c><v>4</v></c>\n  </row>\n  <row>"
                 "<c><v>5</v></c></row><row r=\"1\"><c r=\"C1\"><v>0</v></c></row>"
                 "<row r=\"2\"><c r=\"B2\"><v>9</v></c><c r=\"A2\"><v>8</v></c></row>"
                 "<row r=\"5\"/><row r=\"6\"><c r=\"A6\"/><c r=\"B6\" s=\"1\"/><c r=\"C6\">"
                 "<v/></c><c r=\"D6\"><v></v></c></row><row r=\"7\" customHeight='1'>"
                 "<c r='B7' t='s'><v>0</v></c><c  r = \"C7\"  t = \"s\" ><v >1</v ></c></row>"
                 "<row r=\"9\"><c r=\"ZZ9\"><v>10</v></c></row>",
                 "<dimension ref=\"A1:Z99\"/><sheetViews><sheetView workbookViewId=\"0\"/>"
                 "</sheetViews><cols><col min=\"1\" max=\"2\" width=\"9\"/></cols>")},
        {"markup",
         sheetOf("<!-- yorum --><row r=\"1\"><c r=\"A1\" t=\"str\"><v><![CDATA[x<y & z]]></v></c>"
                 "<?islem veri?><c r=\"B1\" t=\"inlineStr\"><is><t>a\r\nb\rc</t></is></c>"
                 "<c r=\"C1\"><v>1<!-- ara -->2</v></c><c r=\"D1\" t=\"str\"><v>u<b>v</b>w</v></c>"
                 "<c r=\"E1\"><extLst><ext uri=\"x\"><c><v>99</v></c></ext></extLst><v>6</v></c>"
                 "</row><row r=\"2\"><extLst/><c r=\"A2\"><v>7</v></c></row>")},
        {"prefixed", QByteArray("<x:worksheet xmlns:x=\"") + kMain +
                         "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c>"
                         "<x:c r=\"B1\"><x:v>2.5</x:v></x:c></x:row></x:sheetData></x:worksheet>"},
        {"strict namespace",
         "<worksheet xmlns=\"http://purl.oclc.org/ooxml/spreadsheetml/main\"><sheetData>"
         "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>"},
        {"doctype entity",
         "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY ad "
         "\"Oravik\">]><worksheet><sheetData>"
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&ad;</t></is></c></row></sheetData>"
         "</worksheet>"},
        {"line breaks",
         sheetOf("\r\n<row r=\"1\"\r\n><c r=\"A1\" t=\"inlineStr\"><is><t>a\rb</t></is></c>"
                 "\r\n</row>")},
        {"phonetic inline",
         sheetOf("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>漢</t></r><rPh sb=\"0\" "
                 "eb=\"1\"><t>かん</t></rPh><phoneticPr fontId=\"1\"/></is></c>"
                 "<c r=\"B1\" t=\"inlineStr\"><is><t>x</t><t>y</t></is><v>z</v></c>"
                 "<c r=\"C1\" t=\"str\"><is><t>iç</t></is><v>dış</v></c>"
                 "<c r=\"D1\"><is><t>yalnız</t></is></c><c r=\"E1\" t=\"s\"><v>0</v><v>1</v>"
                 "</c></row>")},
        {"references in attributes",
         sheetOf("<row r=\"1\" spans=\"1:&#50;\" x14ac:dyDescent=\"&lt;0&gt;\"><c r=\"A1\" "
                 "cm=\"a&amp;b\"><v>1</v></c><c r=\"&#66;1\"><v>2</v></c></row>")},
        {"byte order mark",
         "\xEF\xBB\xBF" + sheetOf("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")},
        {"empty sheet part", QByteArray()},
        {"after data", sheetOf("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>") + "<unclosed>"},
        {"no sheet data", QByteArray("<worksheet xmlns=\"") + kMain + "\"/>"},
        {"empty sheet data",
         QByteArray("<worksheet xmlns=\"") + kMain + "\"><sheetData/></worksheet>"},
        {"bad number", sheetOf("<row r=\"1\"><c r=\"A1\"><v>1,5</v></c></row>")},
        {"bad hex number", sheetOf("<row r=\"1\"><c r=\"A1\"><v>0x10</v></c></row>")},
        {"bad type", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"q\"><v>1</v></c></row>")},
        {"bad date", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"d\"><v>dün</v></c></row>")},
        {"bad address", sheetOf("<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>")},
        {"column past the limit", sheetOf("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")},
        {"column past the limit by count",
         sheetOf("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>")},
        {"row past the limit", sheetOf("<row r=\"1048577\"><c><v>1</v></c></row>")},
        {"row zero", sheetOf("<row r=\"0\"><c><v>1</v></c></row>")},
        {"last row", sheetOf("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")},
        {"cell outside a row", sheetOf("<c r=\"A1\"><v>1</v></c>")},
        {"shared index past the table",
         sheetOf("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row>")},
        {"negative shared index", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>")},
        {"mismatched tags", sheetOf("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")},
        {"bare ampersand", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a&b</v></c></row>")},
        {"unknown entity", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>&nbsp;</v></c></row>")},
        {"bad utf-8", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a\xC3(b</v></c></row>")},
        {"control character", sheetOf("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a\x01</v></c></row>")},
        {"bad character reference",
         sheetOf("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>&#xD800;</v></c></row>")},
        {"truncated", sheetOf("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>").left(150)},
        {"unquoted attribute", sheetOf("<row r=1><c r=\"A1\"><v>1</v></c></row>")},
        {"duplicate attribute", sheetOf("<row r=\"1\" r=\"2\"><c r=\"A1\"><v>1</v></c></row>")},
        {"undeclared prefix", sheetOf("<row r=\"1\" y:z=\"1\"><c r=\"A1\"><v>1</v></c></row>")},
    };
    // The same text in UTF-16, which the XML declaration announces.
    QString utf16 = QString::fromUtf8(sheetOf("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>"
                                              "çalışma</t></is></c><c r=\"B1\"><v>3.25</v></c>"
                                              "</row>"))
                        .replace(QLatin1String("UTF-8"), QLatin1String("UTF-16"));
    QByteArray utf16Bytes("\xFF\xFE", 2);
    utf16Bytes.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    sheets.emplace_back("utf-16", utf16Bytes);
    return sheets;
}

QString goldenPath() {
    return test::sheetFile(QStringLiteral("reader-golden.txt"));
}

QString readEverything() {
    QString out;
    const QDir data(test::dataDir());
    std::vector<std::pair<QString, QString>> files;  // the name recorded, the path
    for (const QString& folder : {QStringLiteral("sheet"), QStringLiteral("sheet/bad")})
        for (const QString& f :
             QDir(data.filePath(folder)).entryList({"*.xls", "*.xlsx"}, QDir::Files, QDir::Name))
            files.emplace_back(folder + u'/' + f, data.filePath(folder + u'/' + f));
    const QString corpus = data.filePath(QStringLiteral("../../fuzz/sheet/corpus/xlsx_reader"));
    for (const QString& f : QDir(corpus).entryList(QDir::Files, QDir::Name))
        files.emplace_back(QStringLiteral("corpus/") + f, corpus + u'/' + f);
    for (const auto& [name, path] : files) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        out += dump(file.readAll(), name);
    }
    for (const auto& [name, sheet] : oddSheets())
        out += dump(package(sheet, kShared), QStringLiteral("odd/") + name);
    const QByteArray plain = sheetOf("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    out += dump(package(plain, QByteArray()), QStringLiteral("odd/empty shared strings"));
    out +=
        dump(package(plain, "<sst><si><t>a</t></si>"), QStringLiteral("odd/broken shared strings"));
    return out;
}

TEST_F(SheetTest, EveryKnownFileReadsAsRecorded) {
    const QString now = readEverything();
    ASSERT_TRUE(now.contains(QLatin1String("== corpus/stored.xlsx")));
    if (qEnvironmentVariableIsSet("OV_WRITE_SHEET_GOLDEN")) {
        QFile out(goldenPath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(now.toUtf8());
        return;
    }
    QFile golden(goldenPath());
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath().toStdString();
    const QStringList want = QString::fromUtf8(golden.readAll()).split(u'\n');
    const QStringList got = now.split(u'\n');
    // The first line that differs, under the name of its file.
    QString file;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString w = want.value(i, QStringLiteral("<none>"));
        if (w.startsWith(QLatin1String("== ")))
            file = w;
        ASSERT_EQ(got.value(i, QStringLiteral("<none>")), w)
            << file.toStdString() << ", line " << i + 1;
    }
}

}  // namespace
}  // namespace ov
