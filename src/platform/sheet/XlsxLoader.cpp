#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <map>
#include <thread>

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetLoaders.h"
#include "platform/text/DateTime.h"

namespace ov {

namespace {

// No part of a workbook this program reads comes near this; a larger one is a zip bomb.
#ifndef OV_SHEET_MAX_PART_BYTES
#define OV_SHEET_MAX_PART_BYTES (512LL * 1024 * 1024)
#endif
constexpr qint64 kMaxPartBytes = OV_SHEET_MAX_PART_BYTES;

bool endsWith(QStringView text, const char* suffix) {
    return text.endsWith(QLatin1String(suffix));
}

// The zip package of the workbook, read part by part.
class Package {
public:
    Package(QIODevice& device, const QString& name) : zip_(&device), name_(name) {
        // The content began like a zip archive, so a failure here is a damaged file.
        if (!zip_.open(QuaZip::mdUnzip))
            throw sheet_errors::damaged(name_,
                                        QStringLiteral("arşiv açılamadı, dosya eksik olabilir"));
    }

    bool has(const QString& part) { return zip_.setCurrentFile(part, QuaZip::csInsensitive); }

    // An empty array when the part is missing and not required.
    QByteArray read(const QString& part, bool required) {
        if (!has(part)) {
            if (required)
                throw sheet_errors::damaged(name_, QStringLiteral("%1 eksik").arg(part));
            return QByteArray();
        }
        QuaZipFile file(&zip_);
        if (!file.open(QIODevice::ReadOnly))
            throw sheet_errors::damaged(name_, QStringLiteral("%1 açılamadı").arg(part));
        QByteArray data;
        qint64 expected = file.usize();
        // The size in the archive is the file's word; trust it only so far.
        if (expected > 0)
            data.reserve(std::min<qint64>(expected, 64 * 1024 * 1024));
        char chunk[1 << 16];
        for (;;) {
            qint64 n = file.read(chunk, sizeof chunk);
            if (n < 0)
                throw sheet_errors::damaged(name_, QStringLiteral("%1 okunamadı").arg(part));
            if (n == 0)
                break;
            if (data.size() + n > kMaxPartBytes)
                throw sheet_errors::unsupported(name_, QStringLiteral("bu büyüklükte bir sayfa"));
            data.append(chunk, n);
        }
        file.close();
#ifndef OV_SHEET_FUZZING  // the fuzzer changes stored parts; a checksum would stop it there
        if (file.getZipError() != UNZ_OK)
            throw sheet_errors::damaged(name_, QStringLiteral("%1 okunamadı").arg(part));
#endif
        return data;
    }

    const QString& name() const {
        return name_;
    }

private:
    QuaZip zip_;
    QString name_;
};

QString folderOf(const QString& part) {
    int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target made a part name: relative to the source's folder unless it starts
// with "/", with "." and ".." resolved.
QString resolvePart(const QString& folder, const QString& target) {
    QString full = target.startsWith(QLatin1Char('/')) ? target.mid(1) : folder + target;
    QStringList out;
    for (const QString& seg : full.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (seg == QLatin1String(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (seg != QLatin1String("."))
            out.append(seg);
    }
    return out.join(QLatin1Char('/'));
}

QString relsPartOf(const QString& part) {
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) +
           QStringLiteral(".rels");
}

struct Relationship {
    QString type;
    QString part;
};

void failOnXmlError(const QXmlStreamReader& xml, const Package& pkg, const QString& part) {
    if (xml.hasError())
        throw sheet_errors::damaged(pkg.name(), QStringLiteral("%1, satır %2: %3")
                                                    .arg(part)
                                                    .arg(xml.lineNumber())
                                                    .arg(xml.errorString()));
}

std::map<QString, Relationship> readRelationships(Package& pkg, const QString& sourcePart) {
    std::map<QString, Relationship> rels;
    QString relsPart = relsPartOf(sourcePart);
    QByteArray data = pkg.read(relsPart, false);
    if (data.isEmpty())
        return rels;
    QString folder = folderOf(sourcePart);
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        auto a = xml.attributes();
        if (a.value(QLatin1String("TargetMode")) == u"External")
            continue;
        rels[a.value(QLatin1String("Id")).toString()] = {
            a.value(QLatin1String("Type")).toString(),
            resolvePart(folder, a.value(QLatin1String("Target")).toString())};
    }
    failOnXmlError(xml, pkg, relsPart);
    return rels;
}

bool xmlTrue(QStringView v) {
    return v == u"1" || v == u"true";
}

// Excel escapes characters XML cannot carry as _xHHHH_.
QString decodeEscapes(QString text) {
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isCharacterEscapeAt(text, i)) {
            out +=
                QChar(static_cast<char16_t>(QStringView(text).mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The text of an <si> or <is>: its <t> elements, without the phonetic runs (<rPh>).
QString readRichText(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"rPh") {
                ++phonetic;
                ++depth;
            } else if (xml.name() == u"t" && phonetic == 0) {
                text += xml.readElementText();
            } else {
                ++depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"rPh")
                --phonetic;
            --depth;
        }
    }
    return decodeEscapes(std::move(text));
}

void readSharedStrings(const Package& pkg, const QString& part, const QByteArray& data,
                       std::vector<QString>& strings) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == u"sst") {
                bool ok = false;
                int count = xml.attributes().value(QLatin1String("uniqueCount")).toInt(&ok);
                if (ok && count > 0 && count < 10000000)
                    strings.reserve(count);
            } else if (xml.name() == u"si") {
                strings.push_back(readRichText(xml));
            }
        }
    }
    failOnXmlError(xml, pkg, part);
}

// Number display of each cell style (cellXfs), by index.
std::vector<NumberDisplay> readStyles(Package& pkg, const QString& part) {
    std::vector<NumberDisplay> styles;
    QByteArray data = pkg.read(part, false);
    if (data.isEmpty())
        return styles;
    std::map<int, QString> customFormats;
    QXmlStreamReader xml(data);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            auto a = xml.attributes();
            if (xml.name() == u"numFmt") {
                customFormats[a.value(QLatin1String("numFmtId")).toInt()] =
                    a.value(QLatin1String("formatCode")).toString();
            } else if (xml.name() == u"cellXfs") {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == u"xf") {
                int id = a.value(QLatin1String("numFmtId")).toInt();
                auto custom = customFormats.find(id);
                styles.push_back(custom != customFormats.end() ? displayOfFormatCode(custom->second)
                                                               : displayOfBuiltInFormat(id));
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    failOnXmlError(xml, pkg, part);
    return styles;
}

bool parseDouble(QStringView text, double& value) {
    text = text.trimmed();
    char buf[64];
    if (text.isEmpty() || text.size() >= static_cast<qsizetype>(sizeof buf))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c > 0x7F)
            return false;
        buf[i] = static_cast<char>(c);
    }
    const char* end = buf + text.size();
    auto res = std::from_chars(buf, end, value);
    return res.ec == std::errc() && res.ptr == end;
}

// One stretch of <sheetData>, parsed on its own: its rows, and the inline texts its cells
// point to (as -1 - index, told apart from shared strings until merged).
struct SheetChunk {
    std::vector<SheetRowCells> rows;
    std::vector<QString> strings;
    bool failed = false;
    QString error;
    qint64 line = 0;
};

struct ChunkFailure {
    QString what;
};

struct SheetParser {
    const std::vector<NumberDisplay>& styles;
    bool date1904;
    bool firstChunk = true;  // a later chunk cannot number a row that has no r
    QString value_;

    [[noreturn]] static void fail(const QString& what) { throw ChunkFailure{what}; }

    void parse(QXmlStreamReader& xml, SheetChunk& out) {
        try {
            run(xml, out);
        } catch (const ChunkFailure& f) {
            out.failed = true;
            out.error = f.what;
            out.line = xml.lineNumber();
        }
    }

    void run(QXmlStreamReader& xml, SheetChunk& out) {
        bool inSheetData = false;
        int lastRow = 0;
        SheetRowCells* row = nullptr;
        int lastColumn = 0;
        while (!xml.atEnd()) {
            auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                QStringView name = xml.name();
                if (!inSheetData) {
                    inSheetData = name == u"sheetData";
                } else if (name == u"row") {
                    auto r = xml.attributes().value(QLatin1String("r"));
                    if (r.isEmpty() && lastRow == 0 && !firstChunk)
                        fail(QStringLiteral("numarasız satır"));
                    int number = r.isEmpty() ? lastRow + 1 : r.toInt();
                    if (number < 1 || number > kMaxSheetRows)
                        fail(QStringLiteral("geçersiz satır numarası"));
                    lastRow = number;
                    lastColumn = 0;
                    out.rows.push_back({number, {}});
                    row = &out.rows.back();
                } else if (name == u"c") {
                    if (!row)
                        fail(QStringLiteral("satır dışında hücre"));
                    readCell(xml, *row, lastColumn, out);
                }
            } else if (token == QXmlStreamReader::EndElement && xml.name() == u"sheetData") {
                break;
            }
        }
        if (xml.hasError())
            fail(xml.errorString());
        if (!inSheetData)
            fail(QStringLiteral("sayfa verisi yok"));
    }

    void readCell(QXmlStreamReader& xml, SheetRowCells& row, int& lastColumn, SheetChunk& out) {
        auto a = xml.attributes();
        auto ref = a.value(QLatin1String("r"));
        int refRow = 0;
        int column = lastColumn + 1;
        if (!ref.isEmpty() && !parseCellAddress(ref, refRow, column))
            fail(QStringLiteral("geçersiz hücre adresi"));
        if (column > kMaxSheetColumns)
            fail(QStringLiteral("geçersiz hücre adresi"));
        lastColumn = column;
        QStringView type = a.value(QLatin1String("t"));
        int style = a.value(QLatin1String("s")).toInt();
        QString& value = value_;  // reused: most cells are one short number
        value.truncate(0);
        bool hasValue = false;
        QString inlineText;
        bool hasInline = false;
        while (!xml.atEnd()) {
            auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"v") {
                    readValue(xml, value);
                    hasValue = true;
                } else if (xml.name() == u"is") {
                    inlineText = readRichText(xml);
                    hasInline = true;
                } else {
                    xml.skipCurrentElement();  // <f>, <extLst>
                }
            } else if (token == QXmlStreamReader::EndElement) {
                break;  // </c>
            }
        }
        if (xml.hasError())
            return;  // reported by parse()
        SheetCell cell;
        cell.column = column;
        if (type == u"inlineStr" || (hasInline && !hasValue)) {
            if (!hasInline)
                return;
            cell.kind = CellKind::Text;
            cell.text = addString(out, std::move(inlineText));
        } else if (!hasValue) {
            return;  // styled but empty, or a formula never calculated
        } else if (type.isEmpty() || type == u"n") {
            if (value.isEmpty())
                return;
            if (!parseDouble(value, cell.number))
                fail(QStringLiteral("sayı okunamadı: %1").arg(value.left(40)));
            NumberDisplay display = style >= 0 && static_cast<std::size_t>(style) < styles.size()
                                        ? styles[style]
                                        : NumberDisplay::Number;
            if (display != NumberDisplay::Number) {
                cell.kind = display == NumberDisplay::Date ? CellKind::Date : CellKind::Time;
                cell.number = excelSerialToDays(cell.number, date1904);
            }
        } else if (type == u"s") {
            bool ok = false;
            int index = value.toInt(&ok);
            if (!ok || index < 0)  // an index past the table is caught when the parts meet
                fail(QStringLiteral("paylaşılan metin %1 yok").arg(value.left(20)));
            cell.kind = CellKind::Text;
            cell.text = index;
        } else if (type == u"str") {
            cell.kind = CellKind::Text;
            cell.text = addString(out, decodeEscapes(std::move(value)));
        } else if (type == u"b") {
            cell.kind = CellKind::Boolean;
            cell.number = value.trimmed() == u"1" || value.trimmed() == u"true" ? 1.0 : 0.0;
        } else if (type == u"e") {
            cell.kind = CellKind::Error;
            cell.text = addString(out, std::move(value));
        } else if (type == u"d") {
            QDateTime dt = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            if (!dt.isValid())
                fail(QStringLiteral("tarih okunamadı: %1").arg(value.left(40)));
            cell.kind = CellKind::Date;
            cell.number = TDateTime::fromDateAndTime(dt.date(), dt.time()).days();
        } else {
            fail(QStringLiteral("bilinmeyen hücre türü %1").arg(type.left(20)));
        }
        row.cells.push_back(cell);
    }

    // The text of <v>, into a buffer that keeps its capacity from cell to cell.
    static void readValue(QXmlStreamReader& xml, QString& value) {
        while (!xml.atEnd()) {
            auto token = xml.readNext();
            if (token == QXmlStreamReader::Characters)
                value.append(xml.text());
            else if (token == QXmlStreamReader::EndElement)
                break;
            else if (token == QXmlStreamReader::StartElement)
                xml.skipCurrentElement();
        }
    }

    static int addString(SheetChunk& out, QString text) {
        out.strings.push_back(std::move(text));
        return -static_cast<int>(out.strings.size());
    }
};

// The rows of <sheetData> split at row starts, for parsing on several cores; empty when the
// sheet is small or not written the plain way (prefixed names), which one pass then reads.
std::vector<QByteArray> splitSheetData(const QByteArray& xml) {
    constexpr qsizetype kMinChunk = 2 * 1024 * 1024;
    std::vector<QByteArray> chunks;
    qsizetype open = xml.indexOf("<sheetData");
    qsizetype close = xml.lastIndexOf("</sheetData>");
    if (open < 0 || close < 0)
        return chunks;
    qsizetype begin = xml.indexOf('>', open);
    if (begin < 0 || begin >= close || xml[begin - 1] == '/')
        return chunks;
    ++begin;
    qsizetype size = close - begin;
    int parts = static_cast<int>(std::min<qsizetype>(
        std::max(1, static_cast<int>(std::thread::hardware_concurrency())), size / kMinChunk));
    if (parts < 2)
        return chunks;
    auto isRowStart = [&](qsizetype at) {
        return at + 4 < close && std::memcmp(xml.constData() + at, "<row", 4) == 0 &&
               (xml[at + 4] == ' ' || xml[at + 4] == '>' || xml[at + 4] == '/' ||
                xml[at + 4] == '\t' || xml[at + 4] == '\n' || xml[at + 4] == '\r');
    };
    // Each part repeats the namespaces of the root, which rows use in their attributes
    // (x14ac:dyDescent from Excel).
    QByteArray wrapper = "<sheetData";
    {
        QXmlStreamReader root(xml.left(open));
        while (!root.atEnd() && root.readNext() != QXmlStreamReader::StartElement) {
        }
        for (const QXmlStreamNamespaceDeclaration& ns : root.namespaceDeclarations()) {
            wrapper += ns.prefix().isEmpty() ? QByteArray(" xmlns=\"")
                                             : " xmlns:" + ns.prefix().toUtf8() + "=\"";
            wrapper += ns.namespaceUri().toUtf8().toPercentEncoding("/:.#?=-_~") + '"';
        }
    }
    wrapper += '>';
    qsizetype from = begin;
    for (int i = 1; i <= parts && from < close; ++i) {
        qsizetype to = i == parts ? close : begin + size * i / parts;
        while (to < close && !isRowStart(to)) {
            to = xml.indexOf("<row", to + 1);
            if (to < 0 || to > close)
                to = close;
        }
        QByteArray chunk;
        chunk.reserve(to - from + wrapper.size() + 12);
        chunk.append(wrapper).append(xml.constData() + from, to - from).append("</sheetData>");
        chunks.push_back(std::move(chunk));
        from = to;
    }
    return chunks;
}

std::vector<SheetChunk> parseSheet(const Package& pkg, const QString& part, const QByteArray& xml,
                                   const std::vector<NumberDisplay>& styles, bool date1904) {
    std::vector<SheetChunk> results;
    std::vector<QByteArray> chunks = splitSheetData(xml);
    if (!chunks.empty()) {
        results.resize(chunks.size());
        std::vector<std::thread> workers;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            workers.emplace_back([&, i] {
                SheetParser parser{styles, date1904, i == 0, {}};
                QXmlStreamReader reader(chunks[i]);
                parser.parse(reader, results[i]);
            });
        }
        for (auto& w : workers)
            w.join();
        // Anything the split may have got wrong is read again in one pass, which also gives
        // the error its true line.
        if (std::any_of(results.begin(), results.end(),
                        [](const SheetChunk& c) { return c.failed; }))
            results.clear();
    }
    if (results.empty()) {
        results.resize(1);
        SheetParser parser{styles, date1904, true, {}};
        QXmlStreamReader reader(xml);
        parser.parse(reader, results[0]);
        if (results[0].failed)
            throw sheet_errors::damaged(pkg.name(), QStringLiteral("%1, satır %2: %3")
                                                        .arg(part)
                                                        .arg(results[0].line)
                                                        .arg(results[0].error));
    }
    return results;
}

// The parts' rows into the content, after the shared strings, which they are checked against.
void mergeChunks(const Package& pkg, const QString& part, std::vector<SheetChunk>& results,
                 SheetContent& content) {
    const std::size_t shared = content.strings.size();
    std::size_t rowCount = 0;
    for (const SheetChunk& c : results)
        rowCount += c.rows.size();
    content.rows.reserve(rowCount);
    for (SheetChunk& c : results) {
        const int base = static_cast<int>(content.strings.size());
        for (QString& t : c.strings)
            content.strings.push_back(std::move(t));
        for (SheetRowCells& r : c.rows) {
            for (SheetCell& cell : r.cells) {
                if (cell.kind != CellKind::Text && cell.kind != CellKind::Error)
                    continue;
                if (cell.text < 0)
                    cell.text = base - cell.text - 1;
                else if (static_cast<std::size_t>(cell.text) >= shared)
                    throw sheet_errors::damaged(
                        pkg.name(),
                        QStringLiteral("%1: paylaşılan metin %2 yok").arg(part).arg(cell.text));
            }
            content.rows.push_back(std::move(r));
        }
    }
}

struct SheetEntry {
    QString name;
    QString relId;
};

}  // namespace

std::unique_ptr<SheetContent> loadXlsx(QIODevice& device, const QString& displayName) {
    Package pkg(device, displayName);
    if (pkg.has(QStringLiteral("mimetype")) && !pkg.has(QStringLiteral("[Content_Types].xml")))
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("OpenDocument (.ods) çalışma kitabı"));

    QString workbookPart;
    for (const auto& [id, rel] : readRelationships(pkg, QString())) {
        if (endsWith(rel.type, "/officeDocument"))
            workbookPart = rel.part;
    }
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");
    if (workbookPart.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("ikili (.xlsb) çalışma kitabı"));
    if (!pkg.has(workbookPart))
        throw sheet_errors::notAWorkbook(displayName);

    auto content = std::make_unique<SheetContent>();
    QByteArray workbookXml = pkg.read(workbookPart, true);
    std::vector<SheetEntry> sheets;
    bool date1904 = false;
    int activeTab = -1;
    {
        QXmlStreamReader xml(workbookXml);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            auto a = xml.attributes();
            if (xml.name() == u"workbookPr") {
                date1904 = xmlTrue(a.value(QLatin1String("date1904")));
            } else if (xml.name() == u"workbookView" && activeTab < 0) {
                activeTab = a.hasAttribute(QLatin1String("activeTab"))
                                ? a.value(QLatin1String("activeTab")).toInt()
                                : 0;
            } else if (xml.name() == u"sheet") {
                SheetEntry entry{a.value(QLatin1String("name")).toString(), QString()};
                // r:id, in the transitional or the strict relationships namespace.
                for (const auto& attr : a) {
                    if (attr.name() == u"id" && attr.namespaceUri().endsWith(u"relationships"))
                        entry.relId = attr.value().toString();
                }
                sheets.push_back(entry);
            }
        }
        failOnXmlError(xml, pkg, workbookPart);
    }
    if (sheets.empty())
        throw sheet_errors::noSheet(displayName);
    for (const auto& s : sheets)
        content->sheetNames.append(s.name);
    content->activeSheet =
        activeTab >= 0 && activeTab < static_cast<int>(sheets.size()) ? activeTab : 0;

    auto rels = readRelationships(pkg, workbookPart);
    QString sharedStringsPart;
    QString stylesPart;
    for (const auto& [id, rel] : rels) {
        if (endsWith(rel.type, "/sharedStrings"))
            sharedStringsPart = rel.part;
        else if (endsWith(rel.type, "/styles"))
            stylesPart = rel.part;
    }
    auto sheetRel = rels.find(sheets[content->activeSheet].relId);
    const QString& sheetName = sheets[content->activeSheet].name;
    if (sheetRel == rels.end() || !pkg.has(sheetRel->second.part))
        throw SheetError(QStringLiteral("\"%1\" çalışma kitabının \"%2\" sayfası bulunamadı.")
                             .arg(displayName, sheetName));
    if (!endsWith(sheetRel->second.type, "/worksheet"))
        throw SheetError(
            QStringLiteral("\"%1\" çalışma kitabının etkin sayfası \"%2\" bir tablo sayfası değil.")
                .arg(displayName, sheetName));

    std::vector<NumberDisplay> styles =
        stylesPart.isEmpty() ? std::vector<NumberDisplay>() : readStyles(pkg, stylesPart);
    const QString part = sheetRel->second.part;
    const QByteArray sharedXml =
        sharedStringsPart.isEmpty() ? QByteArray() : pkg.read(sharedStringsPart, true);
    const QByteArray sheetXml = pkg.read(part, true);

    // The shared strings are parsed beside the sheet.
    std::exception_ptr sharedError;
    std::thread shared([&] {
        try {
            if (!sharedXml.isEmpty())
                readSharedStrings(pkg, sharedStringsPart, sharedXml, content->strings);
        } catch (...) {
            sharedError = std::current_exception();
        }
    });
    std::vector<SheetChunk> chunks;
    try {
        chunks = parseSheet(pkg, part, sheetXml, styles, date1904);
    } catch (...) {
        shared.join();
        throw;
    }
    shared.join();
    if (sharedError)
        std::rethrow_exception(sharedError);
    mergeChunks(pkg, part, chunks, *content);
    content->date1904 = date1904;
    content->finish();
    return content;
}

}  // namespace ov
