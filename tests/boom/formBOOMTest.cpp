#include "boom/formBOOM.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "boom/BoomFormFixture.h"
#include "boom/formBOOMProcess.h"
#include "boom/formBOOMRapor.h"
#include "boom/formBOOMSilOnay.h"
#include "boom/formBoomIslemler.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace {

using ov::Ui;
using ov::test::isaretle;
using ov::test::satiraTikla;
using ov::test::tikla;

class BOOMListeTest : public ov::test::BoomFormTest {
protected:
    void TearDown() override {
        form.reset();
        BoomFormTest::TearDown();
    }
    TfrmBOOM& ac() {
        form = std::make_unique<TfrmBOOM>();
        form->show();
        return *form;
    }
    QString liste(const QList<QStringList>& satirlar) {
        ov::WorkbookWriter w(QStringLiteral("BOOM"));
        w.setHeader({"Araç", "Parça", "Tanım", "Miktar", "Birim", "Ted.", "Ted. Adı"});
        for (const QStringList& s : satirlar) {
            std::vector<ov::CellValue> h;
            for (const QString& c : s)
                h.push_back(ov::CellValue::text(c));
            w.addRow(std::move(h));
        }
        return w.save(dir_.filePath(QStringLiteral("boom7.xlsx")));
    }

    std::unique_ptr<TfrmBOOM> form;
    QTemporaryDir dir_;
};

// The criteria widgets of either BOOM list screen.
struct TListeEkrani {
    const char* ad;
    std::function<std::unique_ptr<QDialog>()> ac;
    std::function<void(QDialog&)> firmaIptal;
    std::function<QCheckBox*(QDialog&)> tarihAraligi;
    std::function<QDateEdit*(QDialog&, int)> tarih;
    std::function<QLineEdit*(QDialog&)> arac;
    std::function<QPushButton*(QDialog&)> sorgula;
    std::function<QString(QDialog&)> donen;
    std::function<QWidget*(QDialog&)> firmaDugmesi;
};

// The one set of list query checks, on both screens through their controls.
TEST_F(BOOMListeTest, BothListScreensShareTheQueryChecks) {
    boom(firma, "V1", "P1", 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)), "GA");
    boom(firma, "V1", "P2", 1, QDateTime(QDate(2023, 1, 10), QTime(8, 0)), "GB");
    boom(firma, "V2", "P3", 1, QDateTime(QDate(2024, 2, 18), QTime(8, 0)), "GC");
    boom(digerFirma, "V1", "P1", 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)), "GD");
    auto eski = [](QDialog& d) -> TfrmBOOM& { return static_cast<TfrmBOOM&>(d); };
    auto yeni = [](QDialog& d) -> TfrmBoomIslemler& { return static_cast<TfrmBoomIslemler&>(d); };
    const QList<TListeEkrani> ekranlar = {
        {"TfrmBOOM", [] { return std::unique_ptr<QDialog>(new TfrmBOOM); },
         [eski](QDialog& d) { tikla(eski(d).BitBtnFirmaIptal); },
         [eski](QDialog& d) { return eski(d).CheckBoxTarihAraligi; },
         [eski](QDialog& d, int i) {
             return i ? eski(d).DateTimePicker2 : eski(d).DateTimePicker1;
         },
         [eski](QDialog& d) { return eski(d).EditArac; },
         [eski](QDialog& d) { return eski(d).BitBtnSorgula; },
         [eski](QDialog& d) { return eski(d).EditDonenKayit->text(); },
         [eski](QDialog& d) { return static_cast<QWidget*>(eski(d).BitBtnFirmaSec); }},
        {"TfrmBoomIslemler",
         [] {
             auto f = std::make_unique<TfrmBoomIslemler>();
             f->PageControl1->setCurrentWidget(f->TabSheetBOOMListeYukleme);
             return std::unique_ptr<QDialog>(std::move(f));
         },
         [yeni](QDialog& d) { tikla(yeni(d).Button6); },
         [yeni](QDialog& d) { return yeni(d).CheckBoxTarihAraligi; },
         [yeni](QDialog& d, int i) {
             return i ? yeni(d).DateTimePicker2 : yeni(d).DateTimePicker1;
         },
         [yeni](QDialog& d) { return yeni(d).EditArac; },
         [yeni](QDialog& d) { return yeni(d).BitBtnSorgu; },
         [yeni](QDialog& d) { return yeni(d).LabelDonenKayit->text(); },
         [yeni](QDialog& d) { return static_cast<QWidget*>(yeni(d).Button5); }},
    };
    enum Odak { Yok, Firma, Baslangic, Arac, Bitis };
    struct Durum {
        const char* ad;
        bool firmaYok;
        bool tarihAraligi;
        QDate bas, bit;
        const char* arac;  // typed
        const char* mesaj;
        Odak odak;
        const char* donen;
    };
    const QDate bugun(2024, 3, 20);
    const QList<Durum> durumlar = {
        {"no firm", true, true, bugun.addDays(-30), bugun, "",
         "HATA: Lütfen çalışılan firmayı seçiniz!", Firma, "0"},
        {"start after end", false, true, bugun, bugun.addDays(-1), "",
         "HATA: \"Sorgu Başlangıç Tarihi\" \"Sorgu Bitiş Tarihi\" nden büyük olamaz!", Baslangic,
         "0"},
        {"no range and no criterion", false, false, bugun.addDays(-30), bugun, "",
         "HATA: Tarih aralığı sorgulama dışı bırakıldığında [YüklemeGUID], [Araç] yada [Parça "
         "Kodu] alanlarından en az 1 tanesi dolu olmalıdır.",
         Arac, "0"},
        {"32 days without a criterion", false, true, bugun.addDays(-32), bugun, "",
         "HATA: Kriter belirtilmemiş sorgularda tarih aralığı en fazla 31 gün olabilir!", Bitis,
         "0"},
        {"exactly 31 days", false, true, bugun.addDays(-31), bugun, "", nullptr, Yok, "2"},
        {"a vehicle over all dates, typed in lower case", false, false, bugun, bugun, "v1", nullptr,
         Yok, "2"},
        {"32 days with a vehicle", false, true, bugun.addDays(-32), bugun, "v1", nullptr, Yok, "1"},
    };
    for (const TListeEkrani& e : ekranlar) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(e.ad) + ": " + d.ad);
            std::unique_ptr<QDialog> f = e.ac();
            f->show();
            if (d.firmaYok)
                e.firmaIptal(*f);
            if (e.tarihAraligi(*f)->isChecked() != d.tarihAraligi)
                isaretle(e.tarihAraligi(*f));
            e.tarih(*f, 0)->setDate(d.bas);
            e.tarih(*f, 1)->setDate(d.bit);
            ov::test::typeText(e.arac(*f), d.arac);
            ov::test::ScriptedUiGuard ui;
            if (d.mesaj)
                ui->expectMessage(QString::fromUtf8(d.mesaj));
            tikla(e.sorgula(*f));
            ui.verify();
            EXPECT_EQ(e.donen(*f), d.donen);
            QWidget* odak = nullptr;
            if (d.odak == Firma)
                odak = e.firmaDugmesi(*f);
            else if (d.odak == Baslangic)
                odak = e.tarih(*f, 0);
            else if (d.odak == Bitis)
                odak = e.tarih(*f, 1);
            else if (d.odak == Arac)
                odak = e.arac(*f);
            if (odak) {
                QWidget* w = f->focusWidget();
                EXPECT_TRUE(w == odak || odak->isAncestorOf(w));
            }
        }
    }
}

TEST_F(BOOMListeTest, OpensClosedOnTheSettingsFirmAndQueriesFromTheRowCard) {
    boom(firma, "V1", "P1", 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)), "GA");
    boom(firma, "V1", "P2", 1, QDateTime(QDate(2023, 3, 10), QTime(8, 0)), "GB");
    insert("OV_BOOMProcess", {{"FIRMAID", firma}, {"ParcaKodu", "P1"}, {"Miktar", 7.5}});
    TfrmBOOM& f = ac();
    EXPECT_EQ(f.windowTitle(), "BOOM Liste");
    EXPECT_FALSE(DM1->AQOV_BOOM->active());
    EXPECT_EQ(f.Edit3->text(), "ZEV OTOMOTİV");
    EXPECT_EQ(f.Edit21->text(), "1234567890");
    EXPECT_EQ(f.DateTimePicker1->date(), QDate(2024, 2, 19));
    EXPECT_FALSE(f.BitBtnAlternatifExcel->isVisible());
    tikla(f.BitBtnSorgula);
    EXPECT_EQ(f.EditDonenKayit->text(), "1");
    EXPECT_EQ(f.ComboBox1->count(), 2);
    EXPECT_EQ(f.ComboBox1->itemText(0), "");
    EXPECT_EQ(f.BitBtnArac->text(), "V1");
    EXPECT_EQ(f.EditEskiIslemSayisi->text(), "7,5");
    f.PopupMenu1Popup();
    EXPECT_EQ(f.ParcaBOOMRapor1->text(), "P1 -> Parça BOOM Rapor...");
    tikla(f.BitBtnArac);
    EXPECT_FALSE(f.CheckBoxTarihAraligi->isChecked());
    EXPECT_EQ(f.EditDonenKayit->text(), "2");
    tikla(f.BitBtnFirmaIptal);
    EXPECT_FALSE(DM1->AQOV_BOOM->active());
    EXPECT_EQ(f.Edit3->text(), "");
    EXPECT_FALSE(f.BitBtnArac->isEnabled());
    f.PopupMenu1Popup();
    EXPECT_EQ(f.AracNodanSorgula1->text(), "Araç No'dan Sorgula");
    EXPECT_FALSE(f.AracNodanSorgula1->isEnabled());
}

TEST_F(BOOMListeTest, UploadsSevenColumnsAtTheStartTimeWithoutTheRightsCheck) {
    dm->SuperKullanici = 0;
    const QString dosya = liste(
        {{"V1", "P1", "A", "5", "KG", "T1", "Ted"}, {"V2", "P2", "B", "2", "T", "T1", "Ted"}});
    TfrmBOOM& f = ac();
    tikla(f.BitBtnSorgula);
    ov::test::ScriptedUiGuard ui;
    ui->expectOpenFile("MasterData Yükleme (Excel formatı)", dosya);
    ui->expectAsk(ov::startsWith(dosya), Ui::Answer::Ok);
    ui->expectMessage(
        "Toplam 2 adet satır yeni parça olarak yüklenmiştir.\rToplam 0 adet satır "
        "güncellenmiştir.");
    f.PageControl1->setCurrentIndex(1);
    tikla(f.BitBtnYukle);
    ui.verify();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_BOOM WHERE YuklemeZamani = '2024-03-20 09:15:00.000'")
                  .toInt(),
              2);
    EXPECT_TRUE(f.BitBtnYukle->isEnabled());
    EXPECT_TRUE(f.BitBtnKapat->isEnabled());
    EXPECT_EQ(DM1->AQOV_BOOM->recordCount(), 2) << "reopened with the last query";
}

TEST_F(BOOMListeTest, TheSingleDeleteIsRefusedForARowWithMovements) {
    const int b = boom(firma, "V1", "P1", 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    hareket(b, 1);
    TfrmBOOM& f = ac();
    tikla(f.BitBtnSorgula);
    {
        dm->SuperKullanici = 0;
        ov::test::ScriptedUiGuard ui;  // nothing at all
        f.ParcayiSil1->trigger();
        ui.verify();
    }
    dm->SuperKullanici = 1;
    ov::test::ScriptedUiGuard ui;
    ui->expectAsk("Kayıtı silmek istiyor musunuz?", Ui::Answer::Ok);
    ui->expectMessage(ov::startsWith("HATA : Kayıt silinemedi!"));
    f.ParcayiSil1->trigger();
    ui.verify();
    EXPECT_EQ(sayi("OV_BOOM"), 1);
    EXPECT_EQ(sayi("OV_BOOMTesnarHareket"), 1);
}

TEST_F(BOOMListeTest, ABulkDeleteRemovesEveryFirmsRowsWithTheirMovements) {
    const int a = boom(firma, "V1", "P1", 5, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    const int b = boom(digerFirma, "V1", "P2", 5, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    const int kalan = boom(firma, "V2", "P1", 5, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    hareket(a, 1);
    hareket(b, 1);
    TfrmBOOM& f = ac();
    tikla(f.BitBtnSorgula);
    DM1->AQOV_BOOM->locate("BOOMID", a);
    ov::test::ScriptedUiGuard ui;
    ui->expectMessage("İşlem tamamlandı");
    modalda<TfrmBOOMSilOnay>([](TfrmBOOMSilOnay& d) {
        EXPECT_EQ(d.EditDeger->text(), "V1");
        isaretle(d.CheckBoxOnay);
        tikla(d.BitBtnSil);
    });
    f.AracNodanTopluKayitSil1->trigger();
    ui.verify();
    EXPECT_EQ(scalar("SELECT BOOMID FROM OV_BOOM").toInt(), kalan);
    EXPECT_EQ(sayi("OV_BOOMTesnarHareket"), 0);
    EXPECT_EQ(f.EditDonenKayit->text(), "1");

    // A value that matches nothing completes too; without full rights nothing opens.
    ui->expectMessage("İşlem tamamlandı");
    modalda<TfrmBOOMSilOnay>([](TfrmBOOMSilOnay& d) {
        d.EditDeger->clear();
        ov::test::typeText(d.EditDeger, "YOK");
        isaretle(d.CheckBoxOnay);
        tikla(d.BitBtnSil);
    });
    f.ParcaKodundanTopluKayitSil1->trigger();
    dm->SuperKullanici = 0;
    ui->expectMessage(
        "HATA: Bu özelliği kullanabilmeniz için tam yetkili kullanıcı olmanız gerekmektedir!");
    f.YuklemeGUIDdenTopluKayitSil1->trigger();
    ui.verify();
    EXPECT_EQ(sayi("OV_BOOM"), 1);
}

TEST_F(BOOMListeTest, ExportsTenColumnsAndShowsThemAllAgain) {
    for (int i = 0; i < 5; ++i)
        boom(firma, QStringLiteral("V%1").arg(i), "P1", 1,
             QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    TfrmBOOM& f = ac();
    tikla(f.BitBtnSorgula);
    const QString yazilan = dir_.filePath("liste.xlsx");
    ov::test::ScriptedUiGuard ui;
    ui->expectSaveFile("Excel Dosyası Olarak Kaydet", dir_.filePath("liste.xls"));
    ui->expectMessage("BİLGİ: Dosyanız " + yazilan + " adıyla kaydedilmiştir.");
    ui->expectOpenWith(yazilan);
    f.PageControl1->setCurrentIndex(2);
    tikla(f.BitBtnExcel);
    ASSERT_EQ(ui->shown().size(), 3);
    EXPECT_EQ(ui->shown()[0].arguments.value(0),
              "BOOM_Liste_" + QString::number(firma) + "_20.03.2024.xls");
    ui.verify();
    const ov::WorkbookReader w = ov::WorkbookReader::open(yazilan);
    QStringList baslik;
    for (int c = 1; c <= w.usedRange().lastColumn; ++c)
        baslik << w.text(1, c);
    EXPECT_EQ(baslik,
              (QStringList{"Vehicle", "Item", "Item Description", "Quantity", "Item Inventory Unit",
                           "Diğer İşlem Miktar", "Diğer İşlem Açıklama", "Item Supplier Code",
                           "Item Supplier Name", "Mast.Dat."}));
    EXPECT_EQ(w.usedRange().lastRow, 6);
    EXPECT_TRUE(DM1->AQOV_BOOM->fieldByName("KullaniciIdStr").visible());

    tikla(f.BitBtnFirmaIptal);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel'e veri çıkarma yapılamaz.");
    tikla(f.BitBtnExcel);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! <BOOM Bakiye Raporu> alınamaz.");
    tikla(f.BitBtnBakiyeRaporu);
    ui->expectMessage("HATA: Firma seçimi yapılmamış! Excel'den yükleme yapılamaz.");
    tikla(f.BitBtnYukle);
    ui.verify();
}

TEST_F(BOOMListeTest, ThePastQuantityDialogIsReadBackIntoTheRowCard) {
    boom(firma, "V1", "P1", 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    TfrmBOOM& f = ac();
    tikla(f.BitBtnSorgula);
    EXPECT_EQ(f.EditEskiIslemSayisi->text(), "0");
    modalda<TfrmBOOMProcess>([&](TfrmBOOMProcess& d) {
        EXPECT_EQ(d.EditParcaKodu->text(), "P1");
        d.DBEditMiktar->selectAll();
        ov::test::typeText(d.DBEditMiktar, "12,5");
        tikla(d.BitBtnKaydet);
        if (d.isVisible())
            tikla(d.BitBtnKapat);
    });
    ov::test::ScriptedUiGuard ui;
    tikla(f.BitBtnEskiIslem);
    ui.verify();
    EXPECT_EQ(f.EditEskiIslemSayisi->text(), "12,5");
}

// The older balance report, opened from the list on its current part.
class BOOMRaporFormTest : public BOOMListeTest {
protected:
    void SetUp() override {
        BOOMListeTest::SetUp();
        boom(firma, "V1", "P1", 10, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        boom(firma, "V2", "P1", 5, QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
        boom(firma, "V1", "P2", 3, QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
        boom(digerFirma, "V1", "P1", 50, QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
        const int d = insert("DOSYALAR", {{"TESCILNO", "24IM1"},
                                          {"TESCILTARIHI", QDateTime(QDate(2024, 3, 5), QTime())},
                                          {"BEYANTURU", "IM"},
                                          {"REJIMKODU", "4000"},
                                          {"ALICIADRESID", firma},
                                          {"BEYANNAMEIPTAL", false}});
        const int k = insert("KALEMLER", {{"DOSYAID", d}, {"KALEMSIRANO", 2}, {"SATIRKODU", ""}});
        insert("KALEMDIGER",
               {{"KALEMID", k}, {"DOSYAID", d}, {"STOKKODU", "P1"}, {"STOKPARCAADETI", 4}});
    }
};

TEST_F(BOOMRaporFormTest, RunsAtOnceForTheListsPartAndFollowsTheCurrentRow) {
    TfrmBOOM& f = ac();
    ov::test::typeText(f.EditParcaKodu, "p1");
    tikla(f.BitBtnSorgula);
    insert("OV_BOOMRapor", {{"KullaniciID", 55}, {"ParcaKodu", "BASKA"}});
    modalda<TfrmBOOMRapor>([&](TfrmBOOMRapor& r) {
        QCoreApplication::processEvents();  // the run starts after the showing
        EXPECT_EQ(r.windowTitle(), "BOOM Parça Rapor");
        EXPECT_EQ(r.MemoParcaKodu->toPlainText(), "P1");
        EXPECT_EQ(r.LabelFirma->text(), "Firma: ZEV OTOMOTİV");
        EXPECT_EQ(r.PanelRapor->title(), "Parça BOOM Bakiye Raporu - Parça Adet: 1");
        EXPECT_EQ(r.AQOV_BOOMRapor()->fieldByName("Bakiye").asFloat(), 11);
        EXPECT_EQ(r.PanelBOOM->title(), "BOOM Liste Girişler - Adet: 3") << "every firm's rows";
        EXPECT_EQ(r.PanelBeyanname->title(), "Beyanname İşlemler - Adet: 1");
        const int tarihli = r.cxGridRapor->columnByName("TarihliToplamIslemMiktar");
        EXPECT_EQ(r.cxGridRapor->columnCaption(tarihli), "20.01.2024 Tarihli İşlem Miktar");
        // The result filter keeps the rows in the table.
        tikla(r.RadioGroupFiltre->findChildren<QRadioButton*>().at(3));
        EXPECT_EQ(r.PanelRapor->title(), "Parça BOOM Bakiye Raporu - Parça Adet: 0");
        tikla(r.RadioGroupFiltre->findChildren<QRadioButton*>().at(1));
        EXPECT_EQ(r.PanelRapor->title(), "Parça BOOM Bakiye Raporu - Parça Adet: 1");
        // The declaration panel's kind and back-scan date.
        tikla(r.RadioGroupBeyannameTuru->findChildren<QRadioButton*>().at(2));
        EXPECT_EQ(r.PanelBeyanname->title(), "Beyanname İşlemler - Adet: 0");
        tikla(r.RadioGroupBeyannameTuru->findChildren<QRadioButton*>().at(0));
        r.DateTimePicker2->setDate(QDate(2024, 3, 6));
        isaretle(r.CheckBoxGunKisitiVar);
        EXPECT_EQ(r.PanelBeyanname->title(), "Beyanname İşlemler - Adet: 0");
        tikla(r.BitBtnGeriGit);
        EXPECT_EQ(r.DateTimePicker2->date(), QDate(2024, 1, 20));
        EXPECT_EQ(r.PanelBeyanname->title(), "Beyanname İşlemler - Adet: 1");
        // Vehicle scope wants a vehicle.
        isaretle(r.RadioGroupSorguKapsam->findChildren<QRadioButton*>().at(1));
        {
            ov::test::ScriptedUiGuard ui;
            ui->expectMessage("HATA: Araç No girişi yapılmamış! Sorgulama yapılamaz.");
            tikla(r.BitBtnSorgula);
            ui.verify();
        }
        ov::test::typeText(r.EditVehicleID, "v2");
        tikla(r.BitBtnSorgula);
        EXPECT_EQ(r.RadioGroupFiltre->itemIndex(), 0) << "a run resets the filter";
        EXPECT_EQ(r.AQOV_BOOMRapor()->fieldByName("Bakiye").asFloat(), 1) << "5 - 4";
        EXPECT_EQ(r.PanelBOOM->title(), "BOOM Liste Girişler - Adet: 1");
        EXPECT_TRUE(r.CheckBoxGunKisitiVar->isChecked());
        tikla(r.BitBtnKapat);
    });
    tikla(f.BitBtnBakiyeRaporu);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_BOOMRapor WHERE KullaniciID = ?", {dm->KullaniciId})
                  .toInt(),
              0)
        << "closing removes the user's rows";
    EXPECT_EQ(sayi("OV_BOOMRapor"), 1) << "another user's row stays";
}

TEST_F(BOOMRaporFormTest, FillsThePartBoxFromTheFirmOrTheVehicle) {
    TfrmBOOMRapor r;
    r.FirmaID = QString::number(firma);
    r.show();
    EXPECT_EQ(r.PanelRapor->title(), "Parça BOOM Bakiye Raporu") << "empty box: no run";
    ov::test::ScriptedUiGuard ui;
    ui->expectAsk(
        "BOOM Liste içerisinde yer alan tüm parça kodlarını sorgulama kutucuğuna eklemek "
        "istiyormusunuz?",
        Ui::Answer::Ok);
    ui->expectAsk(
        "Toplam 2 adet Parça Kodu listeye eklenmiştir. Listeye eklenen parçalar için raporu "
        "oluşturmak istiyor musunuz?",
        Ui::Answer::Cancel);
    tikla(r.BitBtnFirmaParcalari);
    ui.verify();
    EXPECT_EQ(r.LabelParcaKodu->text(), "Parça Kodu (2)");
    ov::test::typeText(r.EditVehicleID, "v2");
    ui->expectAsk(ov::startsWith("VehicleID (Araç) içerisinde"), Ui::Answer::Ok);
    ui->expectAsk(ov::startsWith("Toplam 1 adet Parça Kodu"), Ui::Answer::Ok);
    tikla(r.BitBtnAracParcalari);
    ui.verify();
    EXPECT_EQ(r.MemoParcaKodu->toPlainText(), "P1");
    EXPECT_EQ(r.PanelRapor->title(), "Parça BOOM Bakiye Raporu - Parça Adet: 1");
    const QString hedef = dir_.filePath("r.xls");
    ui->expectSaveFile("Excel Dosyası Olarak Kaydet", hedef);
    ui->expectMessage(ov::startsWith("BİLGİ: Dosyanız "));
    ui->expectOpenWith(hedef + "x");
    tikla(r.BitBtnExcelRapor);
    const auto gosterilen = ui->shown();
    ASSERT_FALSE(gosterilen.isEmpty());
    EXPECT_EQ(gosterilen[gosterilen.size() - 3].arguments.value(0),
              "BOOM_Liste_BakiyeRapor_" + QString::number(firma) + "_20.03.2024.xls");
    ui.verify();
    const ov::WorkbookReader w = ov::WorkbookReader::open(hedef + "x");
    EXPECT_EQ(w.text(1, 1), "Parça Kodu");
    EXPECT_EQ(w.text(1, 10), "20.01.2024 Tarihli İşlem Miktar");
    tikla(r.BitBtnTemizle);
    EXPECT_EQ(r.LabelParcaKodu->text(), "Parça Kodu (0)");
}

TEST_F(BOOMRaporFormTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    TfrmBOOM& f = ac();
    f.resize(1366, 740);
    tikla(f.BitBtnSorgula);
    QTest::qWait(50);
    EXPECT_TRUE(f.grab().save(QDir(klasor).filePath("boom-liste-eski.png")));
    modalda<TfrmBOOMRapor>([&](TfrmBOOMRapor& r) {
        QCoreApplication::processEvents();
        r.resize(1366, 740);
        QTest::qWait(50);
        EXPECT_TRUE(r.grab().save(QDir(klasor).filePath("boom-parca-rapor-eski.png")));
        tikla(r.BitBtnKapat);
    });
    tikla(f.BitBtnBakiyeRaporu);
}

}  // namespace
