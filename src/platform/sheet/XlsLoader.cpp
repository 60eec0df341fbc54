#include <freexl.h>
#include <QDate>
#include <QFile>
#include <QTime>
#include <cstring>

#include <map>

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetLoaders.h"
#include "platform/text/DateTime.h"

namespace ov {

namespace {

quint16 u16(const QByteArray& d, qsizetype at) {
    return static_cast<quint8>(d[at]) | static_cast<quint16>(static_cast<quint8>(d[at + 1])) << 8;
}
quint32 u32(const QByteArray& d, qsizetype at) {
    return u16(d, at) | static_cast<quint32>(u16(d, at + 2)) << 16;
}

// Just enough of the compound file format to find the Workbook stream: FreeXL reads the
// cells but does not tell which tab was active, nor whether the file is an encrypted xlsx.
// Every failure here gives an empty result and leaves the verdict to FreeXL.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& data) : d_(data) {
        if (d_.size() < 512)
            return;
        int shift = u16(d_, 0x1E);
        if (shift != 9 && shift != 12)
            return;
        sectorSize_ = 1 << shift;
        quint32 fatCount = u32(d_, 0x2C);
        std::vector<quint32> fatSectors;
        for (int i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32(d_, 0x4C + 4 * i));
        quint32 difat = u32(d_, 0x44);
        for (int guard = 0; difat < kMaxRegular && fatSectors.size() < fatCount && guard < 1 << 16;
             ++guard) {
            qsizetype at = offsetOf(difat);
            if (at < 0)
                return;
            for (int i = 0; i < sectorSize_ / 4 - 1 && fatSectors.size() < fatCount; ++i)
                fatSectors.push_back(u32(d_, at + 4 * i));
            difat = u32(d_, at + sectorSize_ - 4);
        }
        for (quint32 s : fatSectors) {
            qsizetype at = offsetOf(s);
            if (at < 0)
                return;
            for (int i = 0; i < sectorSize_ / 4; ++i)
                fat_.push_back(u32(d_, at + 4 * i));
        }
        QByteArray dir = chain(u32(d_, 0x30), fat_, -1);
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            int nameBytes = std::min<int>(u16(dir, at + 0x40), 64);
            QString name =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + at),
                                   std::max(0, nameBytes / 2 - 1));
            entries_.push_back({name, static_cast<quint8>(dir[at + 0x42]), u32(dir, at + 0x74),
                                u32(dir, at + 0x78)});
        }
        ok_ = !entries_.empty();
    }

    bool ok() const { return ok_; }

    bool hasStream(const QString& name) const { return find(name) != nullptr; }

    QByteArray stream(const QString& name) const {
        const Entry* e = find(name);
        if (!e)
            return QByteArray();
        if (e->size >= u32(d_, 0x38))
            return chain(e->start, fat_, e->size);
        // A small stream lives in the mini stream, in 64-byte sectors.
        std::vector<quint32> miniFat;
        QByteArray mf = chain(u32(d_, 0x3C), fat_, -1);
        for (qsizetype at = 0; at + 4 <= mf.size(); at += 4)
            miniFat.push_back(u32(mf, at));
        QByteArray mini = chain(entries_[0].start, fat_, -1);
        QByteArray out;
        quint32 s = e->start;
        for (std::size_t guard = 0; s < kMaxRegular && guard <= miniFat.size(); ++guard) {
            if ((static_cast<qsizetype>(s) + 1) * 64 > mini.size())
                return QByteArray();
            out.append(mini.constData() + static_cast<qsizetype>(s) * 64, 64);
            s = s < miniFat.size() ? miniFat[s] : kEndOfChain;
        }
        return out.left(e->size);
    }

private:
    static constexpr quint32 kMaxRegular = 0xFFFFFFFA;
    static constexpr quint32 kEndOfChain = 0xFFFFFFFE;
    struct Entry {
        QString name;
        quint8 type;
        quint32 start;
        quint32 size;
    };

    qsizetype offsetOf(quint32 sector) const {
        qint64 at = (static_cast<qint64>(sector) + 1) * sectorSize_;
        return at + sectorSize_ <= d_.size() ? at : -1;
    }

    QByteArray chain(quint32 start, const std::vector<quint32>& fat, qint64 size) const {
        QByteArray out;
        quint32 s = start;
        for (std::size_t guard = 0; s < kMaxRegular && guard <= fat.size(); ++guard) {
            qsizetype at = offsetOf(s);
            if (at < 0)
                return QByteArray();
            out.append(d_.constData() + at, sectorSize_);
            if (size >= 0 && out.size() >= size)
                break;
            s = s < fat.size() ? fat[s] : kEndOfChain;
        }
        return size >= 0 ? out.left(size) : out;
    }

    const Entry* find(const QString& name) const {
        for (const Entry& e : entries_)
            if (e.type == 2 && e.name.compare(name, Qt::CaseInsensitive) == 0)
                return &e;
        return nullptr;
    }

    const QByteArray& d_;
    int sectorSize_ = 512;
    std::vector<quint32> fat_;
    std::vector<Entry> entries_;
    bool ok_ = false;
};

struct BoundSheet {
    QString name;
    int type = 0;              // 0 worksheet, 2 chart, 6 macro module
    quint32 streamOffset = 0;  // of the sheet's own records
};

// From the workbook globals: the sheets in tab order, the active tab, and the number display
// of each cell style (which FreeXL keeps to itself).
struct Globals {
    std::vector<BoundSheet> sheets;
    int activeTab = 0;
    bool encrypted = false;
    bool biff8 = true;
    std::vector<NumberDisplay> styles;
};

// An XLUnicodeString at `at` (16-bit count when wideCount, else 8-bit), within `end`.
QString biffString(const QByteArray& d, qsizetype at, qsizetype end, bool wideCount) {
    if (at + (wideCount ? 3 : 2) > end)
        return QString();
    int cch = wideCount ? u16(d, at) : static_cast<quint8>(d[at]);
    at += wideCount ? 2 : 1;
    bool wide = d[at++] & 1;
    cch = static_cast<int>(std::min<qsizetype>(cch, (end - at) / (wide ? 2 : 1)));
    return wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(d.constData() + at), cch)
                : QString::fromLatin1(d.constData() + at, cch);
}

Globals readGlobals(const QByteArray& stream) {
    Globals g;
    bool window1Seen = false;
    std::map<int, QString> formats;
    std::vector<int> xfFormats;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        quint16 type = u16(stream, at);
        quint16 len = u16(stream, at + 2);
        qsizetype data = at + 4;
        qsizetype end = data + len;
        if (end > stream.size())
            break;
        if (type == 0x0809 && at == 0 && len >= 2) {
            g.biff8 = u16(stream, data) == 0x0600;
        } else if (type == 0x000A) {
            break;  // end of the globals
        } else if (type == 0x002F) {
            g.encrypted = true;
        } else if (type == 0x003D && len >= 12 && !window1Seen) {
            g.activeTab = u16(stream, data + 10);
            window1Seen = true;
        } else if (type == 0x0085 && len >= 7) {
            BoundSheet s;
            s.streamOffset = u32(stream, data);
            s.type = static_cast<quint8>(stream[data + 5]);
            if (g.biff8)
                s.name = biffString(stream, data + 6, end, false);
            else
                s.name = QString::fromLatin1(
                    stream.constData() + data + 7,
                    std::min<int>(static_cast<quint8>(stream[data + 6]), len - 7));
            g.sheets.push_back(s);
        } else if (type == 0x041E && len >= 5 && g.biff8) {
            formats[u16(stream, data)] = biffString(stream, data + 2, end, true);
        } else if (type == 0x00E0 && len >= 4) {
            xfFormats.push_back(u16(stream, data + 2));
        }
        at = end;
    }
    for (int id : xfFormats) {
        auto f = formats.find(id);
        g.styles.push_back(f != formats.end() ? displayOfFormatCode(f->second)
                                              : displayOfBuiltInFormat(id));
    }
    return g;
}

QString biffErrorText(int code) {
    switch (code) {
        case 0x00:
            return QStringLiteral("#NULL!");
        case 0x07:
            return QStringLiteral("#DIV/0!");
        case 0x0F:
            return QStringLiteral("#VALUE!");
        case 0x17:
            return QStringLiteral("#REF!");
        case 0x1D:
            return QStringLiteral("#NAME?");
        case 0x24:
            return QStringLiteral("#NUM!");
        default:
            return QStringLiteral("#N/A");
    }
}

// FreeXL gives formula cells and boolean or error constants as empty; their values are
// read here from the sheet's own records.
void readFormulaResults(const QByteArray& stream, const Globals& g, const BoundSheet& sheet,
                        SheetContent& out, bool date1904) {
    std::vector<SheetRowCells> rows;
    auto add = [&](int row, SheetCell cell) {
        if (rows.empty() || rows.back().number != row)
            rows.push_back({row, {}});
        rows.back().cells.push_back(cell);
    };
    auto addText = [&](int row, int col, CellKind kind, QString text) {
        out.strings.push_back(std::move(text));
        SheetCell cell;
        cell.column = col;
        cell.kind = kind;
        cell.text = static_cast<int>(out.strings.size() - 1);
        add(row, cell);
    };
    int pendingRow = -1;  // a string formula, whose result follows in a STRING record
    int pendingCol = 0;
    for (qsizetype at = sheet.streamOffset; at + 4 <= stream.size();) {
        quint16 type = u16(stream, at);
        quint16 len = u16(stream, at + 2);
        qsizetype data = at + 4;
        qsizetype end = data + len;
        if (end > stream.size() || type == 0x000A)
            break;
        at = end;
        if (type != 0x0006 && type != 0x0205 && type != 0x0207)
            continue;
        if (type == 0x0207) {
            if (pendingRow >= 0)
                addText(pendingRow, pendingCol, CellKind::Text,
                        g.biff8 ? biffString(stream, data, end, true)
                                : QString::fromLatin1(stream.constData() + data + 2,
                                                      std::max(0, len - 2)));
            pendingRow = -1;
            continue;
        }
        if (len < 14)
            continue;
        int row = u16(stream, data) + 1;
        int col = u16(stream, data + 2) + 1;
        int xf = u16(stream, data + 4);
        pendingRow = -1;
        if (type == 0x0205) {
            int value = static_cast<quint8>(stream[data + 6]);
            if (stream[data + 7]) {
                addText(row, col, CellKind::Error, biffErrorText(value));
            } else {
                SheetCell cell;
                cell.column = col;
                cell.kind = CellKind::Boolean;
                cell.number = value ? 1.0 : 0.0;
                add(row, cell);
            }
            continue;
        }
        // FORMULA: an IEEE double, unless its top two bytes are 0xFFFF.
        if (u16(stream, data + 12) == 0xFFFF) {
            int kind = static_cast<quint8>(stream[data + 6]);
            int value = static_cast<quint8>(stream[data + 8]);
            if (kind == 0) {
                pendingRow = row;
                pendingCol = col;
            } else if (kind == 1) {
                SheetCell cell;
                cell.column = col;
                cell.kind = CellKind::Boolean;
                cell.number = value ? 1.0 : 0.0;
                add(row, cell);
            } else if (kind == 2) {
                addText(row, col, CellKind::Error, biffErrorText(value));
            }
            continue;
        }
        SheetCell cell;
        cell.column = col;
        std::memcpy(&cell.number, stream.constData() + data + 6, 8);
        NumberDisplay display =
            xf < static_cast<int>(g.styles.size()) ? g.styles[xf] : NumberDisplay::Number;
        if (display != NumberDisplay::Number) {
            cell.kind = display == NumberDisplay::Date ? CellKind::Date : CellKind::Time;
            cell.number = excelSerialToDays(cell.number, date1904);
        }
        add(row, cell);
    }
    for (auto& r : rows)
        out.rows.push_back(std::move(r));
}

QString freexlProblem(int code) {
    switch (code) {
        case FREEXL_INSUFFICIENT_MEMORY:
            return QStringLiteral("bellek yetersiz");
        case FREEXL_BIFF_INVALID_SST:
        case FREEXL_BIFF_ILLEGAL_SST_INDEX:
            return QStringLiteral("metin tablosu geçersiz");
        case FREEXL_BIFF_INVALID_BOF:
            return QStringLiteral("kayıt başlığı geçersiz");
        case FREEXL_INVALID_CHARACTER:
            return QStringLiteral("geçersiz karakter");
        case FREEXL_ILLEGAL_RK_VALUE:
            return QStringLiteral("sayı kaydı geçersiz");
        case FREEXL_CFBF_READ_ERROR:
        case FREEXL_CFBF_SEEK_ERROR:
        case FREEXL_CFBF_EMPTY_FAT_CHAIN:
        case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
        case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        case FREEXL_INVALID_MINI_STREAM:
            return QStringLiteral("dosya eksik ya da kısmen silinmiş");
        default:
            return QStringLiteral("FreeXL hata kodu %1").arg(code);
    }
}

class FreeXlHandle {
public:
    ~FreeXlHandle() {
        if (handle_)
            freexl_close(handle_);
    }
    const void** out() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

// FreeXL gives date cells as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
bool freexlDate(const char* text, unsigned char type, SheetCell& cell) {
    QString t = QString::fromUtf8(text);
    if (type == FREEXL_CELL_TIME) {
        QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return false;
        cell.kind = CellKind::Time;
        cell.number = time.msecsSinceStartOfDay() / 86400000.0;
        return true;
    }
    QDate date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    QTime time = type == FREEXL_CELL_DATETIME
                     ? QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss"))
                     : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return false;
    cell.kind = CellKind::Date;
    cell.number = TDateTime::fromDateAndTime(date, time).days();
    return true;
}

}  // namespace

std::unique_ptr<SheetContent> loadXls(const QString& path, const QByteArray& fileBytes,
                                      const QString& displayName) {
    CompoundFile cfb(fileBytes);
    if (cfb.ok() && cfb.hasStream(QStringLiteral("EncryptedPackage")))
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("parola korumalı çalışma kitabı"));
    QByteArray workbook = cfb.stream(QStringLiteral("Workbook"));
    if (workbook.isEmpty())
        workbook = cfb.stream(QStringLiteral("Book"));
    Globals globals = readGlobals(workbook);
    if (globals.encrypted)
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("parola korumalı çalışma kitabı"));

    FreeXlHandle xls;
    int rc = freexl_open(QFile::encodeName(path).constData(), xls.out());
    if (rc == FREEXL_FILE_NOT_FOUND)
        throw sheet_errors::notFound(displayName);
    if (rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND || rc == FREEXL_INVALID_CFBF_HEADER ||
        rc == FREEXL_CFBF_INVALID_SIGNATURE)
        throw sheet_errors::notAWorkbook(displayName);
    if (rc == FREEXL_UNSUPPORTED_CHARSET)
        throw sheet_errors::unsupported(displayName, QStringLiteral("dosyanın karakter kümesi"));
    if (rc != FREEXL_OK)
        throw sheet_errors::damaged(displayName, freexlProblem(rc));
    unsigned int info = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED)
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("parola korumalı çalışma kitabı"));
    unsigned int sheetCount = 0;
    freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    if (sheetCount == 0)
        throw sheet_errors::noSheet(displayName);

    auto content = std::make_unique<SheetContent>();
    for (unsigned int i = 0; i < sheetCount; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(xls.get(), static_cast<unsigned short>(i), &name);
        content->sheetNames.append(QString::fromUtf8(name ? name : ""));
    }
    // The active tab counts every sheet; FreeXL may count worksheets only, so go by name.
    int active = 0;
    if (globals.activeTab >= 0 && globals.activeTab < static_cast<int>(globals.sheets.size())) {
        const BoundSheet& tab = globals.sheets[globals.activeTab];
        if (tab.type != 0)
            throw SheetError(
                QStringLiteral(
                    "\"%1\" çalışma kitabının etkin sayfası \"%2\" bir tablo sayfası değil.")
                    .arg(displayName, tab.name));
        int byName = content->sheetNames.indexOf(tab.name);
        if (byName >= 0)
            active = byName;
        else if (globals.sheets.size() == sheetCount)
            active = globals.activeTab;
    }
    content->activeSheet = active;

    rc = freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(active));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (rc == FREEXL_OK)
        rc = freexl_worksheet_dimensions(xls.get(), &rows, &columns);
    if (rc != FREEXL_OK)
        throw sheet_errors::damaged(displayName, freexlProblem(rc));
    if (rows > static_cast<unsigned int>(kMaxSheetRows) || columns > kMaxSheetColumns)
        throw sheet_errors::damaged(displayName, QStringLiteral("sayfa boyutu geçersiz"));
    for (unsigned int r = 0; r < rows; ++r) {
        SheetRowCells row{static_cast<int>(r) + 1, {}};
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            rc = freexl_get_cell_value(xls.get(), r, c, &v);
            if (rc != FREEXL_OK)
                throw sheet_errors::damaged(displayName, freexlProblem(rc));
            SheetCell cell;
            cell.column = c + 1;
            switch (v.type) {
                case FREEXL_CELL_NULL:
                    continue;
                case FREEXL_CELL_INT:
                    cell.number = v.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.number = v.value.double_value;
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (freexlDate(v.value.text_value, v.type, cell))
                        break;
                    [[fallthrough]];
                default:
                    cell.kind = CellKind::Text;
                    content->strings.push_back(
                        QString::fromUtf8(v.value.text_value ? v.value.text_value : ""));
                    cell.text = static_cast<int>(content->strings.size() - 1);
                    break;
            }
            row.cells.push_back(cell);
        }
        if (!row.cells.empty())
            content->rows.push_back(std::move(row));
    }
    auto bound = std::find_if(
        globals.sheets.begin(), globals.sheets.end(),
        [&](const BoundSheet& b) { return b.type == 0 && b.name == content->sheetNames[active]; });
    if (bound != globals.sheets.end()) {
        unsigned int dateMode = FREEXL_BIFF_DATEMODE_1900;
        freexl_get_info(xls.get(), FREEXL_BIFF_DATEMODE, &dateMode);
        readFormulaResults(workbook, globals, *bound, *content,
                           dateMode == FREEXL_BIFF_DATEMODE_1904);
    }
    content->finish();
    return content;
}

}  // namespace ov
