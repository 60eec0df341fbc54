#include <algorithm>
#include <cmath>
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

// The compound file format, as far as the Workbook stream needs it. A file it cannot make
// sense of gives no streams.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& data) : d_(data) {
        if (d_.size() < 512)
            return;
        int shift = u16(d_, 0x1E);
        if (shift != 9 && shift != 12)
            return;
        sectorSize_ = 1 << shift;
        // No chain can name more sectors than the file holds: claimed counts and looping
        // chains are cut there, so a small damaged file cannot ask for gigabytes.
        sectorCount_ = d_.size() / sectorSize_ - 1;
        const quint32 fatCount =
            static_cast<quint32>(std::min<qint64>(u32(d_, 0x2C), sectorCount_));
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
        const qsizetype miniSectors = mini.size() / 64;
        for (qsizetype guard = 0; s < kMaxRegular; ++guard) {
            if (guard >= miniSectors || static_cast<qsizetype>(s) >= miniSectors)
                return QByteArray();  // a loop, or a sector beyond the mini stream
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
        for (qint64 guard = 0; s < kMaxRegular; ++guard) {
            qsizetype at = offsetOf(s);
            if (at < 0 || guard >= sectorCount_)
                return QByteArray();  // a sector beyond the file, or a loop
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
    qint64 sectorCount_ = 0;
    std::vector<quint32> fat_;
    std::vector<Entry> entries_;
    bool ok_ = false;
};

// A record of a BIFF stream: its type and where its data lies.
struct Record {
    quint16 type = 0;
    qsizetype data = 0;
    qsizetype size = 0;
};

// The records from `from` to the end of that substream (its EOF, nested BOF/EOF pairs of
// embedded charts passed over); stops quietly at a record cut off by the stream's end.
std::vector<Record> substream(const QByteArray& s, qsizetype from) {
    std::vector<Record> out;
    int depth = 0;
    for (qsizetype at = from; at >= 0 && at + 4 <= s.size();) {
        Record r{u16(s, at), at + 4, u16(s, at + 2)};
        if (r.data + r.size > s.size())
            break;
        out.push_back(r);
        at = r.data + r.size;
        if (r.type == 0x0809)
            ++depth;
        else if (r.type == 0x000A && --depth <= 0)
            break;
    }
    return out;
}

// Reads across a record and the CONTINUE records after it, as the shared string table needs.
class ContinuedReader {
public:
    ContinuedReader(const QByteArray& s, const std::vector<Record>& records, std::size_t first)
        : s_(s) {
        segments_.push_back(records[first]);
        for (std::size_t i = first + 1; i < records.size() && records[i].type == 0x003C; ++i)
            segments_.push_back(records[i]);
    }

    bool ok() const { return ok_; }

    quint8 byte() {
        if (!ensure())
            return 0;
        return static_cast<quint8>(s_[segments_[seg_].data + pos_++]);
    }
    quint16 u16v() { return byte() | static_cast<quint16>(byte()) << 8; }
    quint32 u32v() { return u16v() | static_cast<quint32>(u16v()) << 16; }
    void skip(qint64 n) {
        while (n-- > 0 && ok_)
            byte();
    }

    // Characters of a string; where they run into the next record, that record begins with a
    // new flags byte that says whether the rest is 8- or 16-bit.
    QString chars(int count, bool wide) {
        QString out;
        out.reserve(count);
        while (count > 0 && ok_) {
            if (pos_ >= segments_[seg_].size) {
                if (seg_ + 1 >= segments_.size()) {
                    ok_ = false;
                    break;
                }
                ++seg_;
                pos_ = 0;
                wide = byte() & 1;
                continue;
            }
            qsizetype base = segments_[seg_].data + pos_;
            if (wide) {
                if (pos_ + 2 > segments_[seg_].size) {
                    ok_ = false;
                    break;
                }
                out += QChar(static_cast<char16_t>(u16(s_, base)));
                pos_ += 2;
            } else {
                out += QChar(static_cast<char16_t>(static_cast<quint8>(s_[base])));
                pos_ += 1;
            }
            --count;
        }
        return out;
    }

private:
    bool ensure() {
        while (ok_ && pos_ >= segments_[seg_].size) {
            if (seg_ + 1 >= segments_.size())
                ok_ = false;
            else
                ++seg_, pos_ = 0;
        }
        return ok_;
    }

    const QByteArray& s_;
    std::vector<Record> segments_;
    std::size_t seg_ = 0;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

struct BoundSheet {
    QString name;
    int type = 0;              // 0 worksheet, 2 chart, 6 macro module
    quint32 streamOffset = 0;  // of the sheet's own records
};

// From the workbook globals.
struct Globals {
    bool biff8 = false;
    bool encrypted = false;
    bool date1904 = false;
    int activeTab = 0;
    std::vector<BoundSheet> sheets;
    std::vector<NumberDisplay> styles;  // by cell style (XF) index
    std::vector<QString> sharedStrings;
    bool sharedStringsOk = true;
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

void readSharedStrings(const QByteArray& s, const std::vector<Record>& records, std::size_t at,
                       Globals& g) {
    ContinuedReader r(s, records, at);
    r.u32v();  // total count
    quint32 unique = r.u32v();
    g.sharedStrings.reserve(std::min<quint32>(unique, 1u << 20));
    for (quint32 i = 0; i < unique && r.ok(); ++i) {
        int cch = r.u16v();
        quint8 flags = r.byte();
        int runs = flags & 0x08 ? r.u16v() : 0;
        quint32 ext = flags & 0x04 ? r.u32v() : 0;
        QString text = r.chars(cch, flags & 0x01);
        r.skip(4LL * runs);
        r.skip(ext);
        if (r.ok())
            g.sharedStrings.push_back(std::move(text));
    }
    g.sharedStringsOk = r.ok();
}

Globals readGlobals(const QByteArray& stream) {
    Globals g;
    std::vector<Record> records = substream(stream, 0);
    if (records.empty() || records[0].type != 0x0809 || records[0].size < 2)
        return g;
    g.biff8 = u16(stream, records[0].data) == 0x0600;
    if (!g.biff8)
        return g;
    bool window1Seen = false;
    std::map<int, QString> formats;
    std::vector<int> xfFormats;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        qsizetype end = r.data + r.size;
        switch (r.type) {
            case 0x002F:
                g.encrypted = true;
                break;
            case 0x0022:
                if (r.size >= 2)
                    g.date1904 = u16(stream, r.data) == 1;
                break;
            case 0x003D:
                if (r.size >= 12 && !window1Seen) {
                    g.activeTab = u16(stream, r.data + 10);
                    window1Seen = true;
                }
                break;
            case 0x0085:
                if (r.size >= 8)
                    g.sheets.push_back({biffString(stream, r.data + 6, end, false),
                                        static_cast<quint8>(stream[r.data + 5]),
                                        u32(stream, r.data)});
                break;
            case 0x041E:
                if (r.size >= 5)
                    formats[u16(stream, r.data)] = biffString(stream, r.data + 2, end, true);
                break;
            case 0x00E0:
                if (r.size >= 4)
                    xfFormats.push_back(u16(stream, r.data + 2));
                break;
            case 0x00FC:
                readSharedStrings(stream, records, i, g);
                break;
            default:
                break;
        }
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

// An RK number: a 30-bit integer or the top of a double, perhaps divided by 100.
double rkValue(quint32 rk) {
    double v;
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 0x01 ? v / 100.0 : v;
}

class SheetReader {
public:
    SheetReader(const QByteArray& s, const Globals& g, SheetContent& out, const QString& name)
        : s_(s), g_(g), out_(out), name_(name) {}

    void read(quint32 offset) {
        std::vector<Record> records = substream(s_, offset);
        if (records.empty() || records[0].type != 0x0809)
            throw sheet_errors::damaged(name_, QStringLiteral("sayfa kayıtları bulunamadı"));
        int pendingRow = -1;  // a string formula: its result follows in a STRING record
        int pendingColumn = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Record& r = records[i];
            const qsizetype d = r.data;
            if (r.type == 0x0207) {  // STRING, continued when longer than a record
                if (pendingRow >= 0) {
                    ContinuedReader string(s_, records, i);
                    const int cch = string.u16v();
                    const bool wide = string.byte() & 1;
                    addText(pendingRow, pendingColumn, CellKind::Text, string.chars(cch, wide));
                }
                pendingRow = -1;
                continue;
            }
            if (r.size < 6)
                continue;
            const int row = u16(s_, d) + 1;
            const int column = u16(s_, d + 2) + 1;
            const int xf = u16(s_, d + 4);
            switch (r.type) {
                case 0x0203:  // NUMBER
                    if (r.size >= 14)
                        addNumber(row, column, xf, readDouble(d + 6));
                    break;
                case 0x027E:  // RK
                    if (r.size >= 10)
                        addNumber(row, column, xf, rkValue(u32(s_, d + 6)));
                    break;
                case 0x00BD: {  // MULRK: xf and RK pairs for columns first..last
                    int last = u16(s_, d + r.size - 2) + 1;
                    for (int c = column, at = 4; c <= last && at + 6 <= r.size - 2; ++c, at += 6)
                        addNumber(row, c, u16(s_, d + at), rkValue(u32(s_, d + at + 2)));
                    break;
                }
                case 0x00FD: {  // LABELSST
                    if (r.size < 10)
                        break;
                    quint32 index = u32(s_, d + 6);
                    if (index >= g_.sharedStrings.size())
                        throw sheet_errors::damaged(
                            name_, QStringLiteral("paylaşılan metin %1 yok").arg(index));
                    addText(row, column, CellKind::Text, g_.sharedStrings[index]);
                    break;
                }
                case 0x0204:  // LABEL
                case 0x00D6:  // RSTRING
                    addText(row, column, CellKind::Text, biffString(s_, d + 6, d + r.size, true));
                    break;
                case 0x0205:  // BOOLERR
                    if (r.size < 8)
                        break;
                    if (s_[d + 7])
                        addText(row, column, CellKind::Error,
                                biffErrorText(static_cast<quint8>(s_[d + 6])));
                    else
                        add(row, {column, CellKind::Boolean, false, -1, s_[d + 6] ? 1.0 : 0.0});
                    break;
                case 0x0006:  // FORMULA: its stored result
                    if (r.size < 20)
                        break;
                    pendingRow = -1;
                    if (u16(s_, d + 12) != 0xFFFF) {
                        addNumber(row, column, xf, readDouble(d + 6));
                    } else if (s_[d + 6] == 0) {
                        pendingRow = row;
                        pendingColumn = column;
                    } else if (s_[d + 6] == 1) {
                        add(row, {column, CellKind::Boolean, false, -1, s_[d + 8] ? 1.0 : 0.0});
                    } else if (s_[d + 6] == 2) {
                        addText(row, column, CellKind::Error,
                                biffErrorText(static_cast<quint8>(s_[d + 8])));
                    }
                    break;
                default:
                    break;
            }
        }
        out_.append(std::move(cells_));
    }

private:
    double readDouble(qsizetype at) const {
        double v;
        std::memcpy(&v, s_.constData() + at, sizeof v);
        return v;
    }

    void add(int row, const SheetCell& cell) { cells_.addTo(row, cell); }

    void addNumber(int row, int column, int xf, double value) {
        SheetCell cell{column, CellKind::Number, false, -1, value};
        NumberDisplay display =
            xf < static_cast<int>(g_.styles.size()) ? g_.styles[xf] : NumberDisplay::Number;
        if (display != NumberDisplay::Number && std::isfinite(value)) {
            cell.kind = display == NumberDisplay::Date ? CellKind::Date : CellKind::Time;
            cell.number = excelSerialToDays(value, g_.date1904);
        }
        add(row, cell);
    }

    void addText(int row, int column, CellKind kind, const QString& text) {
        cells_.addTextTo(row, column, kind, text);
    }

    const QByteArray& s_;
    const Globals& g_;
    SheetContent& out_;
    const QString& name_;
    CellBlockWriter cells_;
};

}  // namespace

std::unique_ptr<SheetContent> loadXls(const QByteArray& fileBytes, const QString& displayName) {
    CompoundFile cfb(fileBytes);
    if (!cfb.ok())
        throw sheet_errors::damaged(displayName,
                                    QStringLiteral("dosya eksik ya da kısmen silinmiş"));
    if (cfb.hasStream(QStringLiteral("EncryptedPackage")))
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("parola korumalı çalışma kitabı"));
    QByteArray workbook = cfb.stream(QStringLiteral("Workbook"));
    if (workbook.isEmpty() && cfb.hasStream(QStringLiteral("Workbook")))
        throw sheet_errors::damaged(displayName,
                                    QStringLiteral("dosya eksik ya da kısmen silinmiş"));
    if (workbook.isEmpty()) {
        if (!cfb.stream(QStringLiteral("Book")).isEmpty())
            throw sheet_errors::unsupported(
                displayName, QStringLiteral("Excel 5.0/95 ve daha eski çalışma kitabı"));
        throw sheet_errors::notAWorkbook(displayName);  // another compound document
    }
    Globals globals = readGlobals(workbook);
    if (!globals.biff8)
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("Excel 5.0/95 ve daha eski çalışma kitabı"));
    if (globals.encrypted)
        throw sheet_errors::unsupported(displayName,
                                        QStringLiteral("parola korumalı çalışma kitabı"));
    if (!globals.sharedStringsOk)
        throw sheet_errors::damaged(displayName, QStringLiteral("metin tablosu geçersiz"));
    if (globals.sheets.empty())
        throw sheet_errors::noSheet(displayName);

    auto content = std::make_unique<SheetContent>();
    content->date1904 = globals.date1904;
    for (const BoundSheet& s : globals.sheets)
        content->sheetNames.append(s.name);
    int active =
        globals.activeTab < static_cast<int>(globals.sheets.size()) ? globals.activeTab : 0;
    content->activeSheet = active;
    const BoundSheet& sheet = globals.sheets[active];
    if (sheet.type != 0)
        throw SheetError(
            QStringLiteral("\"%1\" çalışma kitabının etkin sayfası \"%2\" bir tablo sayfası değil.")
                .arg(displayName, sheet.name));
    SheetReader(workbook, globals, *content, displayName).read(sheet.streamOffset);
    content->finish();
    return content;
}

}  // namespace ov
