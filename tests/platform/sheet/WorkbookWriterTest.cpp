#include "platform/sheet/WorkbookWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "SheetTestSupport.h"
#include "platform/sheet/WorkbookReader.h"
#include "support/ProcessLocale.h"
#include "support/QtPrint.h"

namespace ov {
namespace {

using test::SheetTest;

const QString kPython = QStringLiteral("/usr/bin/python3");

// What openpyxl, an independent reader, makes of the file: per cell its Python type and value,
// plus the sheet name, the bold cells and the column widths.
QJsonObject readWithOpenpyxl(const QString& path) {
    const char* script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
cells = {}
bold = []
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = [type(c.value).__name__, str(c.value)]
        if c.font is not None and c.font.b:
            bold.append(c.coordinate)
widths = {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth}
print(json.dumps({"title": ws.title, "cells": cells, "bold": bold, "widths": widths}))
)";
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QJsonObject{{"error", QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

bool openpyxlAvailable() {
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class WriterTest : public SheetTest {
protected:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    static WorkbookWriter sample() {
        WorkbookWriter w(QStringLiteral("Faturalar"));
        w.setHeader({"Parça No", "Adet", "Fiyat", "Tutar", "Tarih", "Zaman", "Bedelsiz", "Boş"});
        w.addRow({CellValue::text("00123"), CellValue::integer(42), CellValue::decimal(1250.5),
                  CellValue::currency(Currency::fromRaw(12345678)),
                  CellValue::date(TDateTime::fromDate(QDate(2024, 3, 15))),
                  CellValue::date(TDateTime::fromDateAndTime(QDate(2024, 3, 15), QTime(14, 30))),
                  CellValue::boolean(true), CellValue::date(TDateTime())});
        w.addRow({CellValue::text("Şişli İĞDIR"), CellValue::integer(-7),
                  CellValue::decimal(0.1 + 0.2), CellValue::currency(Currency()),
                  CellValue::date(TDateTime::fromDate(QDate(1900, 1, 1))), CellValue(),
                  CellValue::boolean(false), CellValue::text(QString())});
        return w;
    }
};

TEST_F(WriterTest, RoundTripThroughOurReader) {
    QString written = sample().save(path("liste.xls"));
    EXPECT_EQ(written, path("liste.xlsx"));
    EXPECT_FALSE(QFile::exists(path("liste.xls")));
    WorkbookReader r = WorkbookReader::open(written);
    EXPECT_EQ(r.activeSheetName(), "Faturalar");
    QStringList header, first, second;
    for (int c = 1; c <= 8; ++c) {
        header << r.text(1, c);
        first << r.text(2, c);
        second << r.text(3, c);
    }
    EXPECT_EQ(header, QStringList({"Parça No", "Adet", "Fiyat", "Tutar", "Tarih", "Zaman",
                                   "Bedelsiz", "Boş"}));
    EXPECT_EQ(first, QStringList({"00123", "42", "1250,5", "1234,5678", "15.03.2024",
                                  "15.03.2024 14:30:00", "True", ""}));
    EXPECT_EQ(second,
              QStringList({"Şişli İĞDIR", "-7", "0,3", "0", "01.01.1900", "", "False", ""}));
}

TEST_F(WriterTest, RoundTripThroughOpenpyxl) {
    if (!openpyxlAvailable())
        GTEST_SKIP() << "python3-openpyxl is not installed: /usr/bin/python3 cannot import it";
    WorkbookWriter w = sample();
    w.setBold(QStringLiteral("A1:H1"));
    w.setAutoFit(QStringLiteral("A1"), QStringLiteral("B1"));
    QJsonObject got = readWithOpenpyxl(w.save(path("liste.xlsx")));
    ASSERT_FALSE(got.contains("error")) << got["error"].toString().toStdString();
    EXPECT_EQ(got["title"].toString(), "Faturalar");
    QJsonObject cells = got["cells"].toObject();
    auto cell = [&](const char* at) {
        QJsonArray c = cells[QLatin1String(at)].toArray();
        return c.at(0).toString() + QLatin1Char(' ') + c.at(1).toString();
    };
    EXPECT_EQ(cell("A2"), "str 00123");
    EXPECT_EQ(cell("B2"), "int 42");
    EXPECT_EQ(cell("C2"), "float 1250.5");
    EXPECT_EQ(cell("D2"), "float 1234.5678");
    EXPECT_EQ(cell("E2"), "datetime 2024-03-15 00:00:00");
    EXPECT_EQ(cell("F2"), "datetime 2024-03-15 14:30:00");
    EXPECT_EQ(cell("G2"), "bool True");
    EXPECT_EQ(cell("E3"), "datetime 1900-01-01 00:00:00");
    EXPECT_FALSE(cells.contains("H2"));  // a null date is an empty cell
    EXPECT_FALSE(cells.contains("F3"));
    EXPECT_FALSE(cells.contains("H3"));
    EXPECT_EQ(got["bold"].toArray().size(), 8);
    QJsonObject widths = got["widths"].toObject();
    EXPECT_EQ(widths.keys(), QStringList({"A", "B"}));
    EXPECT_GT(widths["A"].toDouble(), widths["B"].toDouble());  // "Şişli İĞDIR" vs "Adet"
}

TEST_F(WriterTest, NumbersAndWidthsAreWrittenTheSameUnderTheTurkishLocale) {
    if (!openpyxlAvailable())
        GTEST_SKIP() << "python3-openpyxl is not installed: /usr/bin/python3 cannot import it";
    auto write = [&](const QString& name) {
        WorkbookWriter w = sample();
        w.addRow({CellValue::decimal(46374.77594137732), CellValue::decimal(-0.000125),
                  CellValue::decimal(1e21), CellValue::currency(Currency::fromRaw(-5)),
                  CellValue::date(
                      TDateTime::fromDateAndTime(QDate(2026, 12, 27), QTime(18, 37, 21, 500)))});
        w.setAutoFit(QStringLiteral("A1"), QStringLiteral("H1"));
        return readWithOpenpyxl(w.save(path(name)));
    };
    const QJsonObject plain = write(QStringLiteral("c.xlsx"));
    ASSERT_FALSE(plain.contains("error")) << plain["error"].toString().toStdString();
    QJsonObject turkish;
    {
        test::ProcessLocale tr("tr_TR.UTF-8");
        if (!tr.ok())
            GTEST_SKIP() << "the locale tr_TR.UTF-8 is not generated (locale-gen)";
        ASSERT_EQ(QByteArray(std::to_string(0.5).c_str()), "0,500000");  // the locale is live
        turkish = write(QStringLiteral("tr.xlsx"));
    }
    ASSERT_FALSE(turkish.contains("error")) << turkish["error"].toString().toStdString();
    EXPECT_EQ(turkish, plain);
    const QJsonObject cells = turkish["cells"].toObject();
    const std::pair<const char*, const char*> cases[] = {
        {"A4", "46374.77594137732"},
        {"B4", "-0.000125"},
        {"C4", "1e+21"},
        {"D4", "-0.0005"},
        {"E4", "2026-12-27 18:37:21.500000"},
        {"C2", "1250.5"},
    };
    for (const auto& [at, value] : cases)
        EXPECT_EQ(cells[QLatin1String(at)].toArray().at(1).toString(), QLatin1String(value)) << at;
    const QJsonObject widths = turkish["widths"].toObject();
    EXPECT_EQ(widths.size(), 8);
    for (const QString& column : widths.keys())
        EXPECT_GT(widths[column].toDouble(), 2.0) << column.toStdString();
}

TEST_F(WriterTest, TextsReadBackAsWritten) {
    // A text that looks like the package's own "_xHHHH_" escape stays that text; NUL has no
    // form in the package's XML and is left out, with the rest of the text kept.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("_x0041_"), QStringLiteral("_x0041_")},
        {QStringLiteral("PN_x000D_1_X0041_"), QStringLiteral("PN_x000D_1_X0041_")},
        {QStringLiteral("_x12_ _xZZZZ_"), QStringLiteral("_x12_ _xZZZZ_")},
        {QStringLiteral("a") + QChar(1) + "b", QStringLiteral("a") + QChar(1) + "b"},
        {QStringLiteral("a") + QChar(0) + "b", QStringLiteral("ab")},
        {QStringLiteral("x\ty\r\nz"), QStringLiteral("x\ty\r\nz")},
    };
    WorkbookWriter w(QStringLiteral("Metinler"));
    std::vector<CellValue> row;
    for (const auto& c : cases)
        row.push_back(CellValue::text(c.first));
    w.addRow(row);
    w.setHeader({cases[0].first});
    WorkbookReader r = WorkbookReader::open(w.save(path("metin.xlsx")));
    EXPECT_EQ(r.text(1, 1), cases[0].second);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(r.text(2, static_cast<int>(i) + 1), cases[i].second) << i;
}

TEST_F(WriterTest, XlsxFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"liste.xls", "liste.xlsx"},
        {"liste.xlsx", "liste.xlsx"},
        {"liste.XLS", "liste.xlsx"},
        {"liste", "liste.xlsx"},
        {"klasör.v1/liste", "klasör.v1/liste.xlsx"},
        {"/tmp/MasterData_5_27.12.2026.xls", "/tmp/MasterData_5_27.12.2026.xlsx"},
        {"rapor.txt", "rapor.xlsx"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WorkbookWriter::xlsxFileName(QString::fromUtf8(in)), QString::fromUtf8(out));
}

TEST_F(WriterTest, ReplacesAnExistingFile) {
    QFile old(path("liste.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    sample().save(path("liste.xlsx"));
    EXPECT_EQ(WorkbookReader::open(path("liste.xlsx")).text(2, 1), "00123");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"liste.xlsx"}));
}

TEST_F(WriterTest, ErrorsAreSheetErrors) {
    const QString missingFolder = path("yok/liste.xlsx");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { sample().save(missingFolder); }, "dosyası yazılamadı"},
        {[&] { WorkbookWriter(QStringLiteral("a/b")).save(path("a.xlsx")); },
         "geçerli bir sayfa adı değil"},
        {[&] {
             WorkbookWriter w;
             w.setBold(QStringLiteral("1A"));
             w.save(path("b.xlsx"));
         },
         "geçerli bir hücre aralığı değil"},
        {[&] {
             WorkbookWriter w;
             w.addRow({CellValue::text(QString(40000, QLatin1Char('x')))});
             w.save(path("c.xlsx"));
         },
         "32767 karakterden uzun"},
    };
    for (const auto& [run, message] : cases) {
        SCOPED_TRACE(message);
        try {
            run();
            ADD_FAILURE() << "no error";
        } catch (const SheetError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(message)))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
}  // namespace ov
