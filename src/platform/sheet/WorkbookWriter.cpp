#include "platform/sheet/WorkbookWriter.h"

#include <xlsxwriter.h>
#if defined(__GLIBC__)
#include <dlfcn.h>
#endif
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetContent.h"
#include "platform/text/CLocale.h"

namespace ov {

CellValue CellValue::text(const QString& text) {
    CellValue v;
    v.type_ = text.isEmpty() ? Type::Empty : Type::Text;
    v.text_ = text;
    return v;
}
CellValue CellValue::integer(std::int64_t value) {
    CellValue v;
    v.type_ = Type::Integer;
    v.number_ = static_cast<double>(value);
    return v;
}
CellValue CellValue::decimal(double value) {
    CellValue v;
    v.type_ = Type::Decimal;
    v.number_ = value;
    return v;
}
CellValue CellValue::currency(Currency value) {
    CellValue v;
    v.type_ = Type::Currency;
    v.number_ = value.toDouble();
    return v;
}
CellValue CellValue::date(TDateTime value) {
    CellValue v;
    v.type_ = value.isNull() ? Type::Empty : Type::Date;
    v.number_ = value.days();
    return v;
}
CellValue CellValue::boolean(bool value) {
    CellValue v;
    v.type_ = Type::Boolean;
    v.number_ = value ? 1.0 : 0.0;
    return v;
}

WorkbookWriter::WorkbookWriter(const QString& sheetName) : sheetName_(sheetName) {}

void WorkbookWriter::setHeader(const QStringList& labels) {
    header_ = labels;
}

void WorkbookWriter::addRow(std::vector<CellValue> cells) {
    rows_.push_back(std::move(cells));
}

void WorkbookWriter::setBold(const QString& range) {
    boldRanges_.append(range.trimmed());
}

void WorkbookWriter::setAutoFit(const QString& from, const QString& to) {
    autoFitFrom_ = from.trimmed();
    autoFitTo_ = to.trimmed();
}

QString WorkbookWriter::xlsxFileName(const QString& path) {
    QFileInfo info(path);
    QString name = info.fileName();
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    name += QStringLiteral(".xlsx");
    QString folder = path.left(path.size() - info.fileName().size());
    return folder + name;
}

namespace {

// libxlsxwriter writes its zip through the system minizip, and QuaZip exports minizip's
// function names too (its own changed copy): in one process with both, the writer's zip
// calls would land in QuaZip and crash. On glibc the library is therefore loaded on first
// use with its own symbols first (RTLD_DEEPBIND) and must not be linked directly.
#define OV_XLSXWRITER_FUNCTIONS(X) \
    X(workbook_new_opt)            \
    X(workbook_add_worksheet)      \
    X(workbook_add_format)         \
    X(workbook_close)              \
    X(lxw_workbook_free)           \
    X(format_set_bold)             \
    X(format_set_num_format_index) \
    X(worksheet_write_blank)       \
    X(worksheet_write_string)      \
    X(worksheet_write_boolean) X(worksheet_write_number) X(worksheet_set_column) X(lxw_strerror)

struct XlsxWriterLibrary {
#define OV_DECLARE(fn) decltype(&::fn) fn = nullptr;
    OV_XLSXWRITER_FUNCTIONS(OV_DECLARE)
#undef OV_DECLARE
    QString loadError;
};

const XlsxWriterLibrary& xlsxwriter() {
    static const XlsxWriterLibrary library = [] {
        XlsxWriterLibrary lib;
#if defined(__GLIBC__)
        void* handle = nullptr;
        for (const char* name : {"libxlsxwriter.so.4", "libxlsxwriter.so"}) {
            handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
            if (handle)
                break;
        }
        if (!handle) {
            lib.loadError = QString::fromLocal8Bit(dlerror());
            return lib;
        }
#define OV_RESOLVE(fn)                                              \
    lib.fn = reinterpret_cast<decltype(&::fn)>(dlsym(handle, #fn)); \
    if (!lib.fn)                                                    \
        lib.loadError = QStringLiteral("libxlsxwriter: %1 yok").arg(QLatin1String(#fn));
        OV_XLSXWRITER_FUNCTIONS(OV_RESOLVE)
#undef OV_RESOLVE
#else
#define OV_BIND(fn) lib.fn = &::fn;
        OV_XLSXWRITER_FUNCTIONS(OV_BIND)
#undef OV_BIND
#endif
        return lib;
    }();
    return library;
}

struct Area {
    int firstRow, firstColumn, lastRow, lastColumn;  // 1-based, inclusive
    bool contains(int r, int c) const {
        return r >= firstRow && r <= lastRow && c >= firstColumn && c <= lastColumn;
    }
};

Area parseArea(const QString& text) {
    QStringList ends = text.split(QLatin1Char(':'));
    Area a{};
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (ends.size() > 2 || !parseCellAddress(ends[0], r1, c1) ||
        !parseCellAddress(ends.size() == 2 ? ends[1] : ends[0], r2, c2))
        throw SheetError(QStringLiteral("\"%1\" geçerli bir hücre aralığı değil.").arg(text));
    // A column alone ("A:C") means every row.
    a.firstRow = r1 == 0 ? 1 : r1;
    a.lastRow = r2 == 0 ? kMaxSheetRows : r2;
    a.firstColumn = c1;
    a.lastColumn = c2;
    if (a.firstRow > a.lastRow)
        std::swap(a.firstRow, a.lastRow);
    if (a.firstColumn > a.lastColumn)
        std::swap(a.firstColumn, a.lastColumn);
    return a;
}

// The width Excel's column autofit would give, in characters.
int displayWidth(const CellValue& v) {
    switch (v.type()) {
        case CellValue::Type::Empty:
            return 0;
        case CellValue::Type::Text: {
            int widest = 0;
            for (const QString& line : v.textValue().split(QLatin1Char('\n')))
                widest = std::max(widest, static_cast<int>(line.size()));
            return widest;
        }
        case CellValue::Type::Date:
            return v.number() == std::trunc(v.number()) ? 10 : 16;
        case CellValue::Type::Currency: {
            // "#,##0.00": the digits, a separator per thousand and two decimals.
            int digits =
                static_cast<int>(QString::number(std::trunc(std::abs(v.number())), 'f', 0).size());
            return digits + (digits - 1) / 3 + 3 + (v.number() < 0 ? 1 : 0);
        }
        case CellValue::Type::Boolean:
            return 5;
        default:
            return static_cast<int>(sheetNumberText(v.number()).size());
    }
}

std::filesystem::path filesystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

class Workbook {
public:
    explicit Workbook(const QByteArray& file) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        options.use_zip64 = LXW_TRUE;
        book_ = xlsxwriter().workbook_new_opt(file.constData(), &options);
    }
    ~Workbook() {
        if (book_)
            xlsxwriter().lxw_workbook_free(book_);
    }
    lxw_workbook* get() const { return book_; }
    lxw_error close() {
        lxw_error rc = xlsxwriter().workbook_close(book_);
        book_ = nullptr;  // closed and freed, whatever the result
        return rc;
    }

    // One format per combination of boldness and number format, made on first use.
    lxw_format* format(bool bold, CellValue::Type type, bool withTime) {
        int key = (bold ? 1 : 0) | static_cast<int>(type) << 1 | (withTime ? 1 << 8 : 0);
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        lxw_format* f = nullptr;
        bool numbered = type == CellValue::Type::Date || type == CellValue::Type::Currency;
        if (bold || numbered) {
            f = xlsxwriter().workbook_add_format(book_);
            if (bold)
                xlsxwriter().format_set_bold(f);
            if (type == CellValue::Type::Date)
                xlsxwriter().format_set_num_format_index(f, withTime ? 22 : 14);
            else if (type == CellValue::Type::Currency)
                xlsxwriter().format_set_num_format_index(f, 4);
        }
        formats_[key] = f;
        return f;
    }

private:
    lxw_workbook* book_ = nullptr;
    std::map<int, lxw_format*> formats_;
};

// A cell text as the library takes it. The package reads "_xHHHH_" as an escaped character,
// which the library leaves as it is, so a text holding one gets its "_" escaped ("_x005F_");
// NUL, which the package's XML cannot hold and which would end the C string, is left out.
QByteArray cellTextUtf8(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar(0))
            continue;
        if (isCharacterEscapeAt(text, i))
            out += QStringLiteral("_x005F");
        out += c;
    }
    return out.toUtf8();
}

QString writeProblem(lxw_error rc) {
    switch (rc) {
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_PARAMETER_ERROR:
        case LXW_ERROR_ZIP_BAD_ZIP_FILE:
        case LXW_ERROR_ZIP_INTERNAL_ERROR:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE:
            return QStringLiteral("dosya oluşturulamadı veya diske yazılamadı");
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return QStringLiteral("bellek yetersiz");
        default:
            return QString::fromUtf8(xlsxwriter().lxw_strerror(rc));
    }
}

}  // namespace

QString WorkbookWriter::save(const QString& path) const {
    const QString target = xlsxFileName(path);
    auto fail = [&](const QString& why) {
        return SheetError(QStringLiteral("\"%1\" dosyası yazılamadı: %2.").arg(target, why));
    };
    if (!xlsxwriter().loadError.isEmpty())
        throw fail(
            QStringLiteral("Excel yazma kitaplığı yüklenemedi (%1)").arg(xlsxwriter().loadError));
    std::vector<Area> bold;
    for (const QString& r : boldRanges_)
        if (!r.isEmpty())
            bold.push_back(parseArea(r));
    int fitFrom = 0, fitTo = 0;
    if (!autoFitFrom_.isEmpty() && !autoFitTo_.isEmpty()) {
        Area a = parseArea(autoFitFrom_ + QLatin1Char(':') + autoFitTo_);
        fitFrom = a.firstColumn;
        fitTo = a.lastColumn;
    }
    const int firstDataRow = header_.isEmpty() ? 1 : 2;
    if (rows_.size() + firstDataRow - 1 > static_cast<std::size_t>(kMaxSheetRows))
        throw fail(QStringLiteral("satır sayısı Excel'in sınırını aşıyor"));

    // libxlsxwriter prints numbers and column widths with printf, which would write a decimal
    // comma under a Turkish locale and corrupt the file.
    const ScopedCLocale cLocale;
    // Written beside the target first, so a failed write leaves an existing file alone.
    QFileInfo info(target);
    const QString temp = info.absolutePath() + QStringLiteral("/.~") +
                         QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".xlsx");
    Workbook book(QFile::encodeName(temp));
    if (!book.get())
        throw fail(QStringLiteral("dosya oluşturulamadı"));
    QByteArray sheetName = sheetName_.toUtf8();
    lxw_worksheet* sheet = xlsxwriter().workbook_add_worksheet(
        book.get(), sheetName.isEmpty() ? nullptr : sheetName.constData());
    if (!sheet)
        throw fail(QStringLiteral("\"%1\" geçerli bir sayfa adı değil").arg(sheetName_));

    std::vector<int> widths(fitTo + 1, 0);
    auto write = [&](int row, int column, const CellValue& v) {
        if (column <= fitTo && column >= fitFrom)
            widths[column] = std::max(widths[column], displayWidth(v));
        bool isBold = std::any_of(bold.begin(), bold.end(),
                                  [&](const Area& a) { return a.contains(row, column); });
        bool withTime = v.type() == CellValue::Type::Date && v.number() != std::trunc(v.number());
        lxw_format* f = book.format(isBold, v.type(), withTime);
        lxw_row_t r = row - 1;
        lxw_col_t c = static_cast<lxw_col_t>(column - 1);
        lxw_error rc = LXW_NO_ERROR;
        switch (v.type()) {
            case CellValue::Type::Empty:
                if (f)
                    rc = xlsxwriter().worksheet_write_blank(sheet, r, c, f);
                break;
            case CellValue::Type::Text:
                rc = xlsxwriter().worksheet_write_string(
                    sheet, r, c, cellTextUtf8(v.textValue()).constData(), f);
                break;
            case CellValue::Type::Boolean:
                rc = xlsxwriter().worksheet_write_boolean(sheet, r, c, v.number() != 0.0, f);
                break;
            case CellValue::Type::Date:
                rc = xlsxwriter().worksheet_write_number(sheet, r, c, daysToExcelSerial(v.number()),
                                                         f);
                break;
            default:
                rc = xlsxwriter().worksheet_write_number(sheet, r, c, v.number(), f);
                break;
        }
        if (rc == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
            throw fail(QStringLiteral("%1. satır %2. sütundaki metin 32767 karakterden uzun")
                           .arg(row)
                           .arg(column));
        if (rc != LXW_NO_ERROR)
            throw fail(writeProblem(rc));
    };
    std::size_t columns = header_.size();
    for (const auto& row : rows_)
        columns = std::max(columns, row.size());
    if (columns > static_cast<std::size_t>(kMaxSheetColumns))
        throw fail(QStringLiteral("sütun sayısı Excel'in sınırını aşıyor"));
    for (int c = 0; c < header_.size(); ++c)
        write(1, c + 1, CellValue::text(header_[c]));
    for (std::size_t i = 0; i < rows_.size(); ++i)
        for (std::size_t c = 0; c < rows_[i].size(); ++c)
            write(static_cast<int>(i) + firstDataRow, static_cast<int>(c) + 1, rows_[i][c]);
    for (int c = std::max(fitFrom, 1); c <= fitTo; ++c)
        xlsxwriter().worksheet_set_column(sheet, c - 1, c - 1, std::min(255, widths[c] + 2),
                                          nullptr);

    lxw_error rc = book.close();
    if (rc != LXW_NO_ERROR) {
        QFile::remove(temp);
        throw fail(writeProblem(rc));
    }
    // One step that replaces the old file, so no moment leaves the user without either.
    std::error_code ec;
    std::filesystem::rename(filesystemPath(temp), filesystemPath(target), ec);
    if (ec) {
        QFile::remove(temp);
        throw fail(QStringLiteral("dosya başka bir program tarafından kullanılıyor olabilir"));
    }
    return target;
}

}  // namespace ov
