#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/WorkFolder.h"
#include "support/Openpyxl.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;

namespace {

// What openpyxl makes of the file: per cell "type value", the sheet name and the bold cells.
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
            cells[c.coordinate] = type(c.value).__name__ + " " + str(c.value)
        if c.font is not None and c.font.b:
            bold.append(c.coordinate)
widths = sorted(k for k, v in ws.column_dimensions.items() if v.customWidth)
print(json.dumps({"title": ws.title, "cells": cells, "bold": bold, "widths": widths}))
)";
    return test::runPythonJson(script, {path});
}

// A parts list with a column of every kind the exports type.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setWorkFolder(dir.path());
        db = Connection::sqlite(QStringLiteral(":memory:"));
        db->open();
        db->exec(QStringLiteral(
            "CREATE TABLE PARCA (ParcaID INTEGER PRIMARY KEY, ParcaNo varchar(10), Adet int, "
            "Onayli bit, Agirlik float, Tutar money, Tarih datetime, Aciklama text)"));
        db->exec(QStringLiteral(
            "INSERT INTO PARCA (ParcaNo, Adet, Onayli, Agirlik, Tutar, Tarih, Aciklama) VALUES "
            "('00123', 42, 1, 12.5, 1234.5678, '2024-03-15 00:00:00.000', 'Şişli İĞDIR'), "
            "('P-7', -7, 0, 0.125, 0, NULL, NULL), "
            "(NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        ds = std::make_unique<Dataset>(db.get());
        ds->setSql(QStringLiteral("SELECT * FROM PARCA WITH(NOLOCK) ORDER BY ParcaID"));
        ds->open();
        ds->fieldByName("ParcaNo").setDisplayLabel(QStringLiteral("Parça No"));
        ds->fieldByName("ParcaID").setVisible(false);
    }
    void TearDown() override { setWorkFolder(QString()); }

    static QStringList row(const WorkbookReader& r, int row, int columns) {
        QStringList out;
        for (int c = 1; c <= columns; ++c)
            out << r.text(row, c);
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<Connection> db;
    std::unique_ptr<Dataset> ds;
};

const QStringList kBaslik = {"Parça No", "Adet", "Onayli", "Agirlik", "Tutar", "Tarih", "Aciklama"};

TEST_F(ExportTest, DatasetExportWritesVisibleFieldsOfEveryRecordAndOpensTheFile) {
    test::ScriptedUiGuard ui;
    const QString hedef = dir.filePath("parcalar.xls");
    ui->expectOpenWith(hedef + "x");
    ds->setRecNo(2);
    TExcel excel;
    excel.Folder = hedef;
    EXPECT_EQ(excel.ExcExportDs(*ds), hedef + "x");
    EXPECT_EQ(ds->recNo(), 2) << "the current record stays";
    WorkbookReader r = WorkbookReader::open(hedef + "x");
    EXPECT_EQ(r.activeSheetName(), TExcel::kVarsayilanSayfaAdi);
    EXPECT_EQ(r.usedRange().lastRow, 4);
    EXPECT_EQ(r.usedRange().lastColumn, 7);
    EXPECT_EQ(row(r, 1, 7), kBaslik);
    EXPECT_EQ(row(r, 2, 7),
              QStringList({"00123", "42", "1", "12,5", "1234,5678", "15.03.2024", "Şişli İĞDIR"}));
    EXPECT_EQ(row(r, 3, 7), QStringList({"P-7", "-7", "0", "0,125", "0", "", ""}));
    // A null number is 0, a null date empty, as the dataset export writes them.
    EXPECT_EQ(row(r, 4, 7), QStringList({"", "0", "0", "0", "0", "", ""}));
}

TEST_F(ExportTest, DatasetExportCellTypesAsAnotherReaderSeesThem) {
    if (!test::openpyxlAvailable())
        GTEST_SKIP() << "python3-openpyxl is not installed: /usr/bin/python3 cannot import it";
    test::ScriptedUiGuard ui;
    ui->expectOpenWith(startsWith(dir.path()));
    TExcel excel;
    excel.Folder = dir.filePath("tipler.xlsx");
    excel.WorkSheetsName = QStringLiteral("Parçalar");
    excel.Bold = QStringLiteral("A1:G1");
    excel.AutoFit = {QStringLiteral(" A1 "), QStringLiteral("B1")};
    const QJsonObject got = readWithOpenpyxl(excel.ExcExportDs(*ds));
    ASSERT_FALSE(got.contains("error")) << got["error"].toString().toStdString();
    EXPECT_EQ(got["title"].toString(), "Parçalar");
    const QJsonObject cells = got["cells"].toObject();
    const struct {
        const char* hucre;
        const char* beklenen;  // Python type and value; empty: no value
    } cases[] = {
        {"A2", "str 00123"},        // text keeps its zeros
        {"B2", "int 42"},           // integer
        {"C2", "int 1"},            // boolean as 1
        {"C3", "int 0"},            // ... and 0
        {"D2", "float 12.5"},       // double
        {"E2", "float 1234.5678"},  // currency
        {"F2", "datetime 2024-03-15 00:00:00"},
        {"F3", ""},                 // empty date
        {"G2", "str Şişli İĞDIR"},  // memo
        {"A4", ""},                 // null text
        {"B4", "int 0"},            // null integer
    };
    for (const auto& c : cases)
        EXPECT_EQ(cells[QLatin1String(c.hucre)].toString(), QString::fromUtf8(c.beklenen))
            << c.hucre;
    QStringList bold;
    for (const QJsonValue& v : got["bold"].toArray())
        bold << v.toString();
    EXPECT_EQ(bold, QStringList({"A1", "B1", "C1", "D1", "E1", "F1", "G1"}));
    QStringList widths;
    for (const QJsonValue& v : got["widths"].toArray())
        widths << v.toString();
    EXPECT_EQ(widths, QStringList({"A", "B"}));
}

TEST_F(ExportTest, TExcelDefaultsGiveATemporaryWorkbookOfTheWorkFolder) {
    const TExcel bos;
    EXPECT_TRUE(bos.WorkSheetsName.isEmpty());
    EXPECT_TRUE(bos.Folder.isEmpty());
    EXPECT_TRUE(bos.Bold.isEmpty());
    EXPECT_TRUE(bos.AutoFit.Baslangic.isEmpty() && bos.AutoFit.Bitis.isEmpty());
    EXPECT_EQ(TExcel::kVarsayilanSayfaAdi, "yhackup");

    test::ScriptedUiGuard ui;
    ui->expectOpenWith(startsWith(QDir(dir.path()).filePath("Excel_")));
    ui->expectOpenWith(startsWith(QDir(dir.path()).filePath("Excel_")));
    const QString ilk = bos.ExcExportDs(*ds);
    const QString ikinci = bos.ExcExportDs(*ds);
    EXPECT_NE(ilk, ikinci) << "each export keeps its own file";
    EXPECT_TRUE(ilk.endsWith(".xlsx"));
    EXPECT_EQ(WorkbookReader::open(ilk).activeSheetName(), "yhackup");
    EXPECT_EQ(ui->shown().value(0).text, ilk) << "the file opened is the file written";
}

TEST_F(ExportTest, FilteredDatasetExportsItsFilteredRows) {
    test::ScriptedUiGuard ui;
    ui->expectOpenWith(startsWith(dir.path()));
    ds->setFilter(QStringLiteral("Adet > 0"));
    ds->setFiltered(true);
    TExcel excel;
    excel.Folder = dir.filePath("suzulen.xlsx");
    WorkbookReader r = WorkbookReader::open(excel.ExcExportDs(*ds));
    EXPECT_EQ(r.usedRange().lastRow, 2);
    EXPECT_EQ(r.text(2, 1), "00123");

    QString yazilan;
    ASSERT_TRUE(ExportViewToExcel(*ds, dir.filePath("suzulen-liste.xls"), &yazilan));
    EXPECT_EQ(WorkbookReader::open(yazilan).usedRange().lastRow, 2);
}

TEST_F(ExportTest, EmptyDatasetGivesTheHeaderOnly) {
    test::ScriptedUiGuard ui;
    ui->expectOpenWith(startsWith(dir.path()));
    db->exec(QStringLiteral("DELETE FROM PARCA"));
    ds->requery();
    ds->fieldByName("ParcaNo").setDisplayLabel(QStringLiteral("Parça No"));
    ds->fieldByName("ParcaID").setVisible(false);
    TExcel excel;
    excel.Folder = dir.filePath("bos.xlsx");
    WorkbookReader r = WorkbookReader::open(excel.ExcExportDs(*ds));
    EXPECT_EQ(r.usedRange().lastRow, 1);
    EXPECT_EQ(row(r, 1, 7), kBaslik);

    QString yazilan;
    ASSERT_TRUE(ExportViewToExcel(*ds, dir.filePath("bos-liste"), &yazilan));
    EXPECT_EQ(yazilan, dir.filePath("bos-liste.xlsx"));
    EXPECT_EQ(WorkbookReader::open(yazilan).usedRange().lastRow, 1);
}

TEST_F(ExportTest, GridExportWritesVisibleFieldsTypedUnderTheirCaptions) {
    ds->setRecNo(3);
    QString yazilan;
    ASSERT_TRUE(ExportViewToExcel(*ds, dir.filePath("liste.xls"), &yazilan));
    EXPECT_EQ(yazilan, dir.filePath("liste.xlsx")) << "the name of the file written";
    EXPECT_FALSE(QFile::exists(dir.filePath("liste.xls")));
    EXPECT_EQ(ds->recNo(), 3);
    WorkbookReader r = WorkbookReader::open(yazilan);
    EXPECT_EQ(row(r, 1, 8), kBaslik + QStringList{""}) << "the hidden id is left out";
    EXPECT_EQ(row(r, 2, 7), QStringList({"00123", "42", "True", "12,5", "1234,5678", "15.03.2024",
                                         "Şişli İĞDIR"}));
    // The grid export keeps a null a null.
    EXPECT_EQ(row(r, 4, 7), QStringList({"", "", "", "", "", "", ""}));
}

TEST_F(ExportTest, AFailedGridExportShowsOneErrorMark) {
    test::ScriptedUiGuard ui;
    ui->expectMessage(startsWith("HATA: "));
    QString yazilan = QStringLiteral("önceki");
    EXPECT_FALSE(ExportViewToExcel(*ds, dir.filePath("yok/klasor/liste.xls"), &yazilan));
    EXPECT_EQ(yazilan, "önceki");
    ASSERT_EQ(ui->messages().size(), 1);
    EXPECT_FALSE(ui->messages().first().startsWith("HATA: HATA"))
        << ui->messages().first().toStdString();
}

TEST(DateForFileName, NoShortDateFormatMakesAFolder) {
    const struct {
        const char* bicim;
        const char* beklenen;
    } cases[] = {
        {"dd.MM.yyyy", "05.01.2026"}, {"dd/MM/yyyy", "05.01.2026"},   {"M/d/yy", "1.5.26"},
        {"yyyy-MM-dd", "2026-01-05"}, {"dd\\MM\\yyyy", "05.01.2026"},
    };
    const RegionalSettings onceki = RegionalSettings::current();
    for (const auto& c : cases) {
        RegionalSettings rs = onceki;
        rs.shortDateFormat = QString::fromLatin1(c.bicim);
        RegionalSettings::setCurrent(rs);
        EXPECT_EQ(dateForFileName(QDate(2026, 1, 5)), QString::fromLatin1(c.beklenen)) << c.bicim;
    }
    RegionalSettings::setCurrent(onceki);
}

}  // namespace
