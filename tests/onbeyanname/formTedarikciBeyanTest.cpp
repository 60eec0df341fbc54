#include "onbeyanname/formTedarikciBeyan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "onbeyanname/BeyanFormFixture.h"
#include "onbeyanname/formTedarikciBeyanRapor.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace ov::test {
namespace {

void tikla(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// The texts of one column of a grid, in order.
QStringList sutun(ov::DataGrid* g, const QString& alan) {
    QStringList l;
    const int c = g->columnByName(alan);
    g->fetchAll();
    for (int r = 0; r < g->rowCount(); ++r)
        l << g->value(r, c, Qt::DisplayRole).toString();
    return l;
}

QStringList basliklar(const QString& yol) {
    WorkbookReader r = WorkbookReader::open(yol);
    QStringList l;
    for (int c = 1; c <= r.usedRange().lastColumn; ++c)
        l << r.text(1, c);
    return l;
}

class TedarikciBeyanFormTest : public BeyanFormTest {
protected:
    void SetUp() override {
        BeyanFormTest::SetUp();
        satici = t->adres(QStringLiteral("TEDARİKÇİ GMBH"), QStringLiteral("SAT-1"), 1, {});
        insert("ULKELER", {{"KODU", "DE"}, {"ADI", "ALMANYA"}});
    }
    void TearDown() override {
        rapor.reset();
        form.reset();
        BeyanFormTest::TearDown();
    }

    // A Tesnar declaration line part of `parca`, registered on `tescil`, matched to a line of
    // the firm's invoice from `satici` when `eslesmis`.
    void beyanKalemi(const char* parca, const QDate& tescil, bool eslesmis,
                     const char* beyanTuru = "IM") {
        const int d = insert("DOSYALAR", {{"TESCILNO", "26IM0001"},
                                          {"TESCILTARIHI", tescil},
                                          {"BEYANTURU", beyanTuru},
                                          {"REJIMKODU", "4000"},
                                          {"GONDERICIADRESID", satici},
                                          {"ALICIADRESID", firma},
                                          {"BEYANNAMEIPTAL", 0}});
        const int k = insert("KALEMLER", {{"DOSYAID", d}, {"KALEMSIRANO", 1}, {"GTIP", "8708"}});
        const int kd = insert("KALEMDIGER", {{"KALEMID", k},
                                             {"STOKKODU", parca},
                                             {"TEDARIKCIBEYANNO", "TB-1"},
                                             {"STOKPARCAADETI", 5}});
        if (!eslesmis)
            return;
        const int f = insert("OV_Fatura", {{"FirmaID", firma},
                                           {"SaticiID", satici},
                                           {"AliciID", firma},
                                           {"FaturaNo", QStringLiteral("F-%1").arg(parca)}});
        const int fk = insert("OV_FaturaKalem", {{"FaturaID", f}, {"ParcaKodu", parca}});
        const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}, {"BeyanTuru", "IM"}});
        insert("OV_OnBeyannameKalem",
               {{"OnBeyannameID", ob}, {"FaturaKalemID", fk}, {"BeyannameKalemDigerID", kd}});
    }

    TfrmTedarikciBeyanRapor& raporAc(const QString& firmaID) {
        rapor = std::make_unique<TfrmTedarikciBeyanRapor>();
        rapor->FirmaID = firmaID;
        rapor->show();
        return *rapor;
    }

    // Types into a cell of the part list as a user does: F2, the text, Enter.
    void hucreyeYaz(int satir, int sutun, const QString& metin) {
        QTableWidget* l = rapor->ParcaListesi;
        l->setFocus();
        l->setCurrentCell(satir, sutun);
        QApplication::processEvents();
        QTest::keyClick(l, Qt::Key_F2);
        auto* editor = l->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        typeText(editor, metin);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_NE(l->item(satir, sutun), nullptr);
        EXPECT_EQ(l->item(satir, sutun)->text(), metin);
    }

    int satici = 0;
    std::unique_ptr<TfrmTedarikciBeyan> form;
    std::unique_ptr<TfrmTedarikciBeyanRapor> rapor;
};

TEST_F(TedarikciBeyanFormTest, LoadListsUnreadableDatesAndShowsTheLookedUpNames) {
    WorkbookWriter w;
    w.setHeader({"Ref", "Parça", "Ülke", "No", "Tarih", "Baş", "Bit"});
    w.addRow({CellValue::text("SAT-1"), CellValue::text("P-1"), CellValue::text("DE"),
              CellValue::text("TB-1"), CellValue::date(TDateTime::fromDate(QDate(2026, 1, 2))),
              CellValue::text("01.01.2026"), CellValue::text("31.12.2026")});
    w.addRow({CellValue::text("SAT-1"), CellValue::text("P-2"), CellValue::text("DE"),
              CellValue::text("TB-2"), CellValue::text("bilinmiyor")});
    const QString yol = w.save(klasor.filePath(QStringLiteral("ted.xlsx")));

    ScriptedUiGuard ui;
    form = std::make_unique<TfrmTedarikciBeyan>();
    form->show();
    form->PageControl1->setCurrentIndex(1);
    ui->expectOpenFile("", yol);
    ui->expectAsk(yol + QStringLiteral(" Dosyasından Tedarikçi Beyan verileriniz yüklenecektir. "
                                       "Onaylıyor musunuz?"),
                  Ui::Answer::Ok);
    ui->expectMessage(
        "UYARI: Excel'in şu satırlarındaki tarihler okunamadı, o tarihler "
        "değiştirilmedi: 3.");
    tikla(form->BtnYukle);
    EXPECT_EQ(sutun(form->cxGrid1, QStringLiteral("ParcaKodu")), (QStringList{"P-1", "P-2"}));
    EXPECT_EQ(sutun(form->cxGrid1, QStringLiteral("GondericiFirmaAdiStr")),
              (QStringList{"TEDARİKÇİ GMBH", "TEDARİKÇİ GMBH"}));
    EXPECT_EQ(sutun(form->cxGrid1, QStringLiteral("TercihliMenseiUlkeAdiStr")),
              (QStringList{"ALMANYA", "ALMANYA"}));
    EXPECT_EQ(sutun(form->cxGrid1, QStringLiteral("SureBitisTarihi")),
              (QStringList{"31.12.2026", ""}));

    // the export leaves out the two name columns, the key and the firm
    form->PageControl1->setCurrentIndex(2);
    const QString hedef = klasor.filePath(QStringLiteral("liste.xlsx"));
    ui->expectSaveFile("Excel Dosyası Olarak Kaydet (.xlsx)", hedef);
    ui->expectMessage(QStringLiteral("BİLGİ: Dosyanız ") + hedef +
                      QStringLiteral(" adıyla kaydedilmiştir."));
    ui->expectOpenWith(hedef);
    tikla(form->BtnKaydet);
    EXPECT_EQ(ui->shown().last().kind, ScriptedUi::Kind::OpenWith);
    bool oneri = false;
    for (const ScriptedUi::Shown& s : ui->shown())
        if (s.kind == ScriptedUi::Kind::SaveFile)
            oneri = s.arguments.value(0) ==
                    QStringLiteral("TedarikciBeyan_%1_27.12.2026.xlsx").arg(firma);
    EXPECT_TRUE(oneri);
    EXPECT_EQ(basliklar(hedef),
              (QStringList{"Gönd.Firma Ref.No", "Parça Kodu", "Tercihli Menşei Ülke Kodu",
                           "Tedarikçi Beyan No", "Tedarikçi Beyan Tarihi", "Süre Baslangıç Tarihi",
                           "Süre Bitiş Tarihi"}));
    // and the list shows them again
    EXPECT_TRUE(dm->AQOV_TedarikciBeyan->fieldByName("GondericiFirmaAdiStr").visible());
}

TEST_F(TedarikciBeyanFormTest, ReportListsOnlyMatchedLinesOfTheFirmFromTheDate) {
    beyanKalemi("P-1", QDate(2026, 6, 1), true);
    beyanKalemi("P-1", QDate(2026, 6, 2), false);  // not matched to a pre-declaration line
    beyanKalemi("P-1", QDate(2025, 1, 1), true);   // before the date a year back
    beyanKalemi("P-1", QDate(2026, 7, 1), true, "EX");
    beyanKalemi("P-2", QDate(2026, 8, 1), true);

    ScriptedUiGuard ui;
    TfrmTedarikciBeyanRapor& r = raporAc(QString::number(firma));
    EXPECT_EQ(r.DateTarih->date(), QDate(2025, 12, 27));
    EXPECT_EQ(r.GroupFirma->EditFirmaAdi->text(), QStringLiteral("ZEV OTOMOTİV A.Ş."));
    EXPECT_EQ(r.ParcaListesi->rowCount(), 1);

    ui->expectMessage("HATA: Sorgulama yapılacak geçerli bir parça kodu bilgisi bulunamamıştır!");
    tikla(r.BtnSorgula);

    hucreyeYaz(0, 0, QStringLiteral("SAT-1"));
    hucreyeYaz(0, 1, QStringLiteral("P-1"));
    tikla(r.BtnSatirEkle);
    hucreyeYaz(1, 1, QStringLiteral("P-9"));
    tikla(r.BtnSorgula);
    EXPECT_EQ(sutun(r.cxGrid1, QStringLiteral("PARÇA NO")), QStringList{"P-1"});
    EXPECT_EQ(sutun(r.cxGrid1, QStringLiteral("Fatura Satıcı")), QStringList{"TEDARİKÇİ GMBH"});
    EXPECT_EQ(sutun(r.cxGrid1, QStringLiteral("Fatura No")), QStringList{"F-P-1"});
    EXPECT_EQ(sutun(r.cxGrid1, QStringLiteral("Tescil Tarihi")), QStringList{"01.06.2026"});

    // a sender that is not the seller of the invoice filters it out
    insert("ADRES",
           {{"ADI", "BAŞKA"}, {"FIRMAREFERANS", "SAT-2"}, {"ADRESSAHIBICINSI", 1}, {"IPTAL", 0}});
    hucreyeYaz(0, 0, QStringLiteral("SAT-2"));
    tikla(r.BtnSorgula);
    EXPECT_TRUE(sutun(r.cxGrid1, QStringLiteral("PARÇA NO")).isEmpty());

    // export of what the list holds, name columns in, ids out
    hucreyeYaz(0, 0, QString());
    tikla(r.BtnSorgula);
    const QString hedef = klasor.filePath(QStringLiteral("TDB Kullanım Liste.xlsx"));
    ui->expectSaveFile("Beyanname Listesini Excel Olarak Kaydet", hedef);
    ui->expectMessage(QStringLiteral("BİLGİ: Dosyanız ") + hedef +
                      QStringLiteral(" adıyla kaydedilmiştir."));
    ui->expectOpenWith(hedef);
    tikla(r.BtnKaydet);
    const QStringList b = basliklar(hedef);
    EXPECT_TRUE(b.contains(QStringLiteral("Fatura Satıcı")));
    EXPECT_TRUE(b.contains(QStringLiteral("PARÇA NO")));
    EXPECT_FALSE(b.contains(QStringLiteral("SaticiID")));
    EXPECT_FALSE(b.contains(QStringLiteral("KALEMDIGERID")));

    // removing every row leaves no list at all
    r.ParcaListesi->setCurrentCell(1, 1);
    tikla(r.BtnSatirSil);
    EXPECT_EQ(r.ParcaListesi->rowCount(), 1);
    r.ParcaListesi->setCurrentCell(0, 1);
    tikla(r.BtnSatirSil);
    ui->expectMessage("HATA: Parça kodu belirtilmemiş! Sorgulama yapılamaz.");
    tikla(r.BtnSorgula);
    tikla(r.BtnListeyiTemizle);
    EXPECT_EQ(r.ParcaListesi->rowCount(), 1);
}

TEST_F(TedarikciBeyanFormTest, ReportLoadsItsPartListFromAWorkbook) {
    WorkbookWriter w;
    w.setHeader({"Ref", "Parça"});
    w.addRow({CellValue::text(" SAT-1 "), CellValue::text(" P-1 ")});
    w.addRow({CellValue::text("SAT-1"), CellValue()});
    w.addRow({CellValue(), CellValue::text("P-2")});
    const QString yol = w.save(klasor.filePath(QStringLiteral("liste.xlsx")));
    ScriptedUiGuard ui;
    TfrmTedarikciBeyanRapor& r = raporAc(QStringLiteral("0"));
    ui->expectOpenFile("", yol);
    ui->expectAsk(yol + QStringLiteral(" Dosyasından parça listesi yüklenecektir. Onaylıyor "
                                       "musunuz?"),
                  Ui::Answer::Ok);
    tikla(r.BtnExceldenYukle);
    ASSERT_EQ(r.ParcaListesi->rowCount(), 2);
    EXPECT_EQ(r.ParcaListesi->item(0, 0)->text(), QStringLiteral("SAT-1"));
    EXPECT_EQ(r.ParcaListesi->item(0, 1)->text(), QStringLiteral("P-1"));
    EXPECT_EQ(r.ParcaListesi->item(1, 1)->text(), QStringLiteral("P-2"));
}

TEST_F(TedarikciBeyanFormTest, Screenshot) {
    const QString yer = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (yer.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    beyanKalemi("P-1", QDate(2026, 6, 1), true);
    insert("OV_TedarikciBeyan", {{"FIRMAID", firma},
                                 {"GondericiFirmaReferansNo", "SAT-1"},
                                 {"ParcaKodu", "P-1"},
                                 {"TercihliMenseiUlkeKodu", "DE"},
                                 {"TedarikciBeyanNo", "TB-1"},
                                 {"SureBaslangicTarihi", QDate(2026, 1, 1)},
                                 {"SureBitisTarihi", QDate(2026, 12, 31)}});
    ScriptedUiGuard ui;
    form = std::make_unique<TfrmTedarikciBeyan>();
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(yer + QStringLiteral("/tedarikcibeyan.png")));
    TfrmTedarikciBeyanRapor& r = raporAc(QString::number(firma));
    hucreyeYaz(0, 0, QStringLiteral("SAT-1"));
    hucreyeYaz(0, 1, QStringLiteral("P-1"));
    tikla(r.BtnSorgula);
    QApplication::processEvents();
    EXPECT_TRUE(r.grab().save(yer + QStringLiteral("/tedarikcibeyanrapor.png")));
}

}  // namespace
}  // namespace ov::test
