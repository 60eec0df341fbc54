#include "invoices/formMasterData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/Commands.h"
#include "invoices/FaturaFormFixture.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/InvoiceCommands.h"
#include "invoices/ParcaEkranlari.h"
#include "invoices/formMasterDataGir.h"
#include "invoices/formSepetData.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace ov::test {
namespace {

class ParcaEkraniTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        diger = t->adres(QStringLiteral("DİĞER LTD."), {}, 0, QStringLiteral("3333333333"));
    }
    void TearDown() override {
        dm->AQOV_MasterData->close();
        dm->AQOV_Sepet->close();
        FaturaFormTest::TearDown();
    }
    // The part codes the list shows, in its order.
    static QStringList liste(ov::Dataset& ds) {
        QStringList l;
        if (!ds.active())
            return l;
        for (ds.first(); !ds.eof(); ds.next())
            l << ds.fieldByName(QStringLiteral("PARCAKODU")).asString();
        return l;
    }
    // A check box is clicked on its box, where a wide one still takes the click.
    static void isaretle(QWidget* c) {
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    static void etkin(QWidget* w) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    static void yazVeCik(QLineEdit* e, const QString& metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        typeText(e, metin);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QString kitap(const QString& ad, const QList<QStringList>& satirlar) {
        WorkbookWriter w;
        w.setHeader({"A"});
        for (const QStringList& s : satirlar) {
            std::vector<CellValue> v;
            for (const QString& h : s)
                v.push_back(h.isEmpty() ? CellValue() : CellValue::text(h));
            w.addRow(v);
        }
        return w.save(klasor.filePath(ad));
    }

    int diger = 0;
    QTemporaryDir klasor;
};

using MasterDataFormTest = ParcaEkraniTest;

TEST_F(MasterDataFormTest, ListsTheWorkingFirmsPartsAndFiltersThem) {
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "AB-1"}, {"IHRBEYANTIPI", "EX"}});
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "AC-2"}, {"IHRBEYANTIPI", ""}});
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "İZ-3"}});
    insert("OV_MasterData", {{"FIRMAID", diger}, {"PARCAKODU", "AB-9"}});
    ScriptedUiGuard ui;
    TfrmMasterData f;
    f.show();
    ov::Dataset& ds = *dm->AQOV_MasterData;
    EXPECT_EQ(f.GroupFirma->Edit3->text(), QStringLiteral("ZEV OTOMOTİV"));
    EXPECT_EQ(liste(ds), (QStringList{"AB-1", "AC-2", "İZ-3"}));
    f.EditParcaKodu->setFocus();
    typeText(f.EditParcaKodu, QStringLiteral("a"));  // typed upper case: "A"
    EXPECT_EQ(f.EditParcaKodu->text(), QStringLiteral("A"));
    tikla(f.BtnBul);
    EXPECT_EQ(liste(ds), (QStringList{"AB-1", "AC-2"}));
    const std::pair<int, QStringList> beyan[] = {
        {1, {"AC-2"}}, {2, {"AB-1"}}, {0, {"AB-1", "AC-2"}}};
    for (const auto& [indeks, beklenen] : beyan) {
        f.ComboBeyanTipi->setCurrentIndex(indeks);
        tikla(f.BtnBul);
        EXPECT_EQ(liste(ds), beklenen) << f.ComboBeyanTipi->currentText().toStdString();
    }
    tikla(f.BtnAraTemizle);
    EXPECT_TRUE(f.EditParcaKodu->text().isEmpty());
    EXPECT_EQ(liste(ds).size(), 3);

    // the other firm through the lookup
    sec(QStringLiteral("Yurt İçi Firma Seçimi"), QString::number(diger));
    tikla(f.GroupFirma->BtnFirmaSec);
    EXPECT_EQ(f.GroupFirma->Edit3->text(), QStringLiteral("DİĞER LTD."));
    EXPECT_EQ(liste(ds), QStringList{"AB-9"});
    // no firm: no list, the loads refuse
    tikla(f.GroupFirma->BtnFirmaIptal);
    EXPECT_FALSE(ds.active());
    f.PageControl1->setCurrentIndex(1);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel dosyasından yükleme yapılamaz.");
    tikla(f.BtnYukle);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel dosyasından yükleme yapılamaz.");
    tikla(f.BtnIhrBeyanYukle);
    tikla(f.BtnYeniParca);  // nothing while the list is closed
}

TEST_F(MasterDataFormTest, LoadsAWorkbookWithTheDeleteAndShowsItsRows) {
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "ESKİ"}});
    QStringList p1(68), p2(68);
    p1[0] = "P-100";
    p1[3] = "Türkçe tanım";
    p1[43] = "x";
    p2[0] = "AB";
    const QString yol = kitap(QStringLiteral("md.xlsx"), {p1, {}, p2});

    ScriptedUiGuard ui;
    TfrmMasterData f;
    f.show();
    f.PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    isaretle(f.CheckOncedenSil);
    ASSERT_TRUE(f.CheckOncedenSil->isChecked());
    ui->expectOpenFile("MasterData Yükleme (Excel formatı)", yol);
    ui->expectAsk(yol + QStringLiteral(" Dosyasından MasterData verileriniz yüklenecektir. "
                                       "Onaylıyor musunuz?"),
                  Ui::Answer::Ok);
    ui->expectMessage("AB Satır: 5");
    tikla(f.BtnYukle);
    QStringList yuklenen = liste(*dm->AQOV_MasterData);
    yuklenen.sort();
    EXPECT_EQ(yuklenen, (QStringList{"AB", "P-100"}));  // ESKİ went first
    EXPECT_EQ(scalar("SELECT DAMPING FROM OV_MasterData WHERE PARCAKODU = 'P-100'").toString(),
              QStringLiteral("X"));
    for (QPushButton* b :
         {f.BtnKapat, f.BtnYeniParca, f.BtnParcaGuncelle, f.BtnParcaSil, f.BtnYukle})
        EXPECT_TRUE(b->isEnabled());

    // the exporter's declarations: existing parts only, then the closing message
    const QString ihr = kitap(QStringLiteral("ihr.xlsx"), {{"P-100", "EX", "B-7", "31.12.2021"},
                                                           {"YOK-1", "EX", "B-8", "31.12.2021"}});
    ui->expectOpenFile("İhracatçı Beyan Bilgileri Yükleme (Excel formatı)", ihr);
    ui->expectAsk(ihr + QStringLiteral(" Dosyasından \"İhracatçı Beyan\" verileriniz "
                                       "yüklenecektir. Onaylıyor musunuz?"),
                  Ui::Answer::Ok);
    ui->expectMessage("\"İhracatçı Beyan Bİlgileri\" yükleme işlemi tamamlandı.");
    tikla(f.BtnIhrBeyanYukle);
    EXPECT_EQ(scalar("SELECT IHRBEYANNO FROM OV_MasterData WHERE PARCAKODU = 'P-100'").toString(),
              QStringLiteral("B-7"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_MasterData").toInt(), 2);
}

TEST_F(MasterDataFormTest, TheEntryFormAddsAPartWithDotFlagsAndFormatsItsCode) {
    ScriptedUiGuard ui;
    TfrmMasterData f;
    f.show();
    bool acildi = false;
    QTimer::singleShot(0, [&] {
        auto* g = qobject_cast<TfrmMasterDataGir*>(QApplication::activeModalWidget());
        ASSERT_NE(g, nullptr);
        acildi = true;
        etkin(g);
        EXPECT_EQ(g->windowTitle(), QStringLiteral("MasterData Parça Giriş & Güncelleme"));
        yazVeCik(g->EditParcaKodu, QStringLiteral("1234567890"));
        EXPECT_EQ(g->EditParcaKodu->text(), QStringLiteral("12.34567.890"));
        yazVeCik(qobject_cast<QLineEdit*>(g->alanKutusu(QStringLiteral("PARCATANIMITR"))),
                 QStringLiteral("şaft"));
        yazVeCik(g->DBEditMenseiUlke, QStringLiteral("de"));
        sec(QStringLiteral("Tarife Menşei Ülke Seçimi"), QStringLiteral("CN"));
        tikla(g->BtnTarifeMenseiUlke);
        EXPECT_EQ(g->DBEditTarifeMenseiUlke->text(), QStringLiteral("CN"));
        EXPECT_EQ(tablolar.value(tablolar.size() - 1), QStringLiteral("ULKELER/9"));
        isaretle(g->alanKutusu(QStringLiteral("KOTA")));
        tikla(g->BtnKaydet);
    });
    tikla(f.BtnYeniParca);
    ASSERT_TRUE(acildi);
    QStringList kayit;
    for (const char* alan : {"PARCAKODU", "PARCATANIMITR", "MENSEIULKE", "TARIFEMENSEIULKE", "KOTA",
                             "DAMPING", "KAST", "FIRMAID"})
        kayit << scalar((std::string("SELECT ") + alan + " FROM OV_MasterData").c_str()).toString();
    EXPECT_EQ(kayit.join(u'|'), QStringLiteral("12.34567.890|ŞAFT|DE|CN|X|.|.|%1").arg(firma));

    // editing it and closing with "&Kapat" discards the change
    QTimer::singleShot(0, [&] {
        auto* g = qobject_cast<TfrmMasterDataGir*>(QApplication::activeModalWidget());
        ASSERT_NE(g, nullptr);
        etkin(g);
        EXPECT_EQ(g->EditParcaKodu->text(), QStringLiteral("12.34567.890"));
        EXPECT_TRUE(qobject_cast<QCheckBox*>(g->alanKutusu(QStringLiteral("KOTA")))->isChecked());
        yazVeCik(qobject_cast<QLineEdit*>(g->alanKutusu(QStringLiteral("PARCATANIMITR"))),
                 QStringLiteral("başka"));
        tikla(g->BtnKapat);
    });
    tikla(f.BtnParcaGuncelle);
    EXPECT_EQ(scalar("SELECT PARCATANIMITR FROM OV_MasterData").toString(), QStringLiteral("ŞAFT"));

    // no part code: the database refuses, the form stays open
    QTimer::singleShot(0, [&] {
        auto* g = qobject_cast<TfrmMasterDataGir*>(QApplication::activeModalWidget());
        ASSERT_NE(g, nullptr);
        ui->expectMessage(startsWith(QStringLiteral("HATA:")));
        tikla(g->BtnKaydet);
        EXPECT_TRUE(g->isVisible());
        tikla(g->BtnKapat);
    });
    tikla(f.BtnYeniParca);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_MasterData").toInt(), 1);
}

TEST_F(MasterDataFormTest, ExportsTheListUnderTheProposedName) {
    insert("OV_MasterData", {{"FIRMAID", firma}, {"PARCAKODU", "P-1"}});
    ScriptedUiGuard ui;
    TfrmMasterData f;
    f.show();
    f.PageControl1->setCurrentIndex(2);
    const QString hedef = klasor.filePath(QStringLiteral("md.xls"));
    const QString yazilan = klasor.filePath(QStringLiteral("md.xlsx"));
    ui->expectSaveFile("Master Data Excel'e Çıkar", hedef);
    ui->expectMessage(QStringLiteral("BİLGİ: Dosyanız ") + yazilan +
                      QStringLiteral(" adıyla kaydedilmiştir."));
    ui->expectOpenWith(yazilan);
    tikla(f.BtnExcelKaydet);
    ASSERT_FALSE(ui->shown().isEmpty());
    EXPECT_EQ(ui->shown().first().arguments.value(0),
              QStringLiteral("MasterData_%1_%2.xls")
                  .arg(firma)
                  .arg(ov::dateForFileName(ov::clock().today())));
    EXPECT_EQ(WorkbookReader::open(yazilan).usedRange().lastRow, 2);
}

using SepetDataFormTest = ParcaEkraniTest;

TEST_F(SepetDataFormTest, EditsLoadsAndRefusesWithoutAFirm) {
    insert("OV_Sepet", {{"PARCAKODU", "S-1"}, {"FIRMAID", firma}, {"SEPETKG", 2}});
    insert("OV_Sepet", {{"PARCAKODU", "S-9"}, {"FIRMAID", diger}, {"SEPETKG", 2}});
    ScriptedUiGuard ui;
    TfrmSepetData f;
    f.show();
    etkin(&f);
    ov::Dataset& ds = *dm->AQOV_Sepet;
    EXPECT_EQ(liste(ds), QStringList{"S-1"});

    // a weight typed in the grid
    QTableView* v = f.cxGrid1->view();
    const QModelIndex i = v->model()->index(0, f.cxGrid1->columnByName(QStringLiteral("SEPETKG")));
    const QPoint p = v->visualRect(i).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("2"));
    e->selectAll();
    typeText(e, QStringLiteral("3,75"));
    QTest::keyClick(e, Qt::Key_Return);
    tikla(f.BtnKaydet);
    EXPECT_DOUBLE_EQ(scalar("SELECT SEPETKG FROM OV_Sepet WHERE PARCAKODU = 'S-1'").toDouble(),
                     3.75);

    // the load: S-9 stays the other firm's, S-2 is new for this one
    const QString yol = kitap(QStringLiteral("sepet.xlsx"),
                              {{"S-9", "1.250,5", "Sepet", "8708.99"}, {"S-2", "", "", ""}});
    f.PageControl1->setCurrentIndex(1);
    ui->expectOpenFile("MasterData Yükleme (Excel formatı)", yol);
    ui->expectAsk(yol + QStringLiteral(" Dosyasından Sepet verileriniz yüklenecektir. Onaylıyor "
                                       "musunuz?"),
                  Ui::Answer::Ok);
    tikla(f.BtnYukle);
    EXPECT_EQ(liste(ds), (QStringList{"S-1", "S-2"}));
    EXPECT_DOUBLE_EQ(scalar("SELECT SEPETKG FROM OV_Sepet WHERE PARCAKODU = 'S-9'").toDouble(),
                     1250.5);
    EXPECT_EQ(scalar("SELECT FIRMAID FROM OV_Sepet WHERE PARCAKODU = 'S-9'").toInt(), diger);
    EXPECT_DOUBLE_EQ(scalar("SELECT SEPETKG FROM OV_Sepet WHERE PARCAKODU = 'S-2'").toDouble(), 1);

    // search by part code
    f.PageControl1->setCurrentIndex(0);
    f.EditParcaKodu->setFocus();
    typeText(f.EditParcaKodu, QStringLiteral("s-2"));
    tikla(f.BtnBul);
    EXPECT_EQ(liste(ds), QStringList{"S-2"});
    tikla(f.BtnAraTemizle);
    EXPECT_EQ(liste(ds).size(), 2);

    // without a firm
    tikla(f.GroupFirma->BtnFirmaIptal);
    EXPECT_TRUE(liste(ds).isEmpty());
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Yeni kayıt eklenemez.");
    tikla(f.BtnEkle);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel'e veri çıkarma yapılamaz.");
    tikla(f.BtnExcelKaydet);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel'den yükleme yapılamaz.");
    tikla(f.BtnYukle);
}

TEST_F(SepetDataFormTest, ANewRowTakesTheChosenFirm) {
    ScriptedUiGuard ui;
    TfrmSepetData f;
    f.show();
    tikla(f.BtnEkle);
    ov::Dataset& ds = *dm->AQOV_Sepet;
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    ds.fieldByName(QStringLiteral("PARCAKODU")).setAsString(QStringLiteral("YENİ"));
    tikla(f.BtnKaydet);
    EXPECT_EQ(scalar("SELECT FIRMAID FROM OV_Sepet WHERE PARCAKODU = 'YENİ'").toInt(), firma);
}

TEST_F(ParcaEkraniTest, MainWindowCommandsOpenBothScreens) {
    TKomutKayitlari kayitlar;
    const auto onceki = FaturaMesajFormuKaydet({});
    FaturaKomutlariniKaydet(kayitlar);
    FaturaMesajFormuKaydet(onceki);
    QWidget pencere;
    for (const char* h : {"AdvGlowButton2Click", "AdvGlowButton5Click"}) {
        const TKomutKaydi* k = kayitlar.bul(QString::fromLatin1(h));
        ASSERT_TRUE(k) << h;
        QString baslik;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            baslik = d->windowTitle();
            static_cast<QDialog*>(d)->reject();
        });
        TKomutOrtami o{&pencere, *dm};
        k->isle(o);
        EXPECT_EQ(baslik, QString::fromLatin1(h) == QStringLiteral("AdvGlowButton2Click")
                              ? QStringLiteral("Master Data")
                              : QStringLiteral("Sepet Data"));
    }
}

TEST_F(ParcaEkraniTest, Screenshots) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    insert("OV_MasterData", {{"FIRMAID", firma},
                             {"PARCAKODU", "12.34567.890"},
                             {"PARCATANIMITR", "ŞAFT"},
                             {"GTIP", "870899979000"},
                             {"MENSEIULKE", "DE"},
                             {"DAMPING", "X"}});
    insert("OV_Sepet", {{"PARCAKODU", "S-1"},
                        {"FIRMAID", firma},
                        {"SEPETKG", 1250.5},
                        {"GTIP", "870899979000"},
                        {"TICARITANIMI", "Sepet"}});
    ScriptedUiGuard ui;
    {
        TfrmMasterData f;
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QDir(klasor).filePath(QStringLiteral("masterdata.png"))));
        f.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QDir(klasor).filePath(QStringLiteral("masterdata-yukleme.png"))));
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<TfrmMasterDataGir*>(QApplication::activeModalWidget());
            ASSERT_NE(g, nullptr);
            QApplication::processEvents();
            EXPECT_TRUE(g->grab().save(QDir(klasor).filePath(QStringLiteral("masterdatagir.png"))));
            g->reject();
        });
        tikla(f.BtnParcaGuncelle);
    }
    TfrmSepetData s;
    s.show();
    QApplication::processEvents();
    EXPECT_TRUE(s.grab().save(QDir(klasor).filePath(QStringLiteral("sepetdata.png"))));
}

}  // namespace
}  // namespace ov::test
