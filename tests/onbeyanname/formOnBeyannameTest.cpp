#include "onbeyanname/formOnBeyanname.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "core/ListScreenKit.h"
#include "core/formGetFirmaBankalar.h"
#include "invoices/formFaturaKapatma.h"
#include "messaging/formMessagesOnBeyanname.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/OnBeyannameKalemIslemleri.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/WorkFolder.h"
#include "support/ModalForm.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;

namespace {

class OnBeyannameFormTest : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        ASSERT_TRUE(klasor.isValid());
        ov::setWorkFolder(klasor.path());
    }
    // A pre-declaration of three lines: two of job order "A", one of "B", each with one
    // opening.
    int onBeyanname(bool tesnaraBagli = false) {
        const int fa =
            fatura(QStringLiteral("FA"), {{QStringLiteral("IthalatNo"), QStringLiteral("A")}});
        const int fb =
            fatura(QStringLiteral("FB"), {{QStringLiteral("IthalatNo"), QStringLiteral("B")}});
        const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma},
                                                 {"BeyanTuru", "IM"},
                                                 {"RejimKodu", "4000"},
                                                 {"OnBeyannameYili", 2026},
                                                 {"OnBeyannameNo", 7},
                                                 {"GumrukKodu", "340100"},
                                                 {"BankaKodu", "0064"},
                                                 {"TesnarDosyaID", tesnaraBagli ? 99 : 0}});
        kalemler.clear();
        const int faturalar[] = {fa, fa, fb};
        for (int i = 0; i < 3; ++i) {
            const int fk = kalem(faturalar[i], i + 1);
            const int k = insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                                         {"FaturaKalemID", fk},
                                                         {"BeyannameKalemSiraNo", i + 1},
                                                         {"GTIP", "8708"},
                                                         {"Miktar", 2.0 + i},
                                                         {"RejimKodu", "4000"}});
            insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", k},
                                          {"AcilacakBeyannameNo", "26340100IM000001"},
                                          {"AcilacakSatirNo", i + 1},
                                          {"Miktar", 1.0}});
            kalemler << k;
        }
        ov::Dataset& ds = *dm->AQOV_OnBeyanname;
        ds.close();
        ds.open();
        EXPECT_TRUE(ds.locate(QStringLiteral("OnBeyannameID"), ob));
        return ob;
    }
    // Clicks a line of the grid, with Ctrl to add it to the selection.
    void satiraTikla(TfrmOnBeyanname& f, int satir, bool ekle) {
        QTableView* v = f.cxGridOBDBTableView1->view();
        const QRect r = v->visualRect(
            v->model()->index(satir, f.cxGridOBDBTableView1->columnByName(QStringLiteral("GTIP"))));
        QTest::mouseClick(v->viewport(), Qt::LeftButton,
                          ekle ? Qt::ControlModifier : Qt::NoModifier, r.center());
    }
    QList<int> kalanKalemler(int ob) {
        QList<int> out;
        auto c =
            t->db().cursor(QStringLiteral("SELECT OnBeyannameKalemID FROM OV_OnBeyannameKalem "
                                          "WHERE OnBeyannameID = ? ORDER BY OnBeyannameKalemID"),
                           {ob});
        while (c->next())
            out << static_cast<int>(c->toInt64(0));
        return out;
    }
    int acmaSayisi(int kalem) {
        return satir("SELECT COUNT(*) FROM OV_OnBeyannameAcma WHERE OnBeyannameKalemID = ?",
                     {kalem});
    }

    QString rejim(int k) {
        return scalar("SELECT RejimKodu FROM OV_OnBeyannameKalem WHERE OnBeyannameKalemID = ?", {k})
            .toString();
    }
    QString rejimler() { return rejim(kalemler[0]) + rejim(kalemler[1]) + rejim(kalemler[2]); }
    static QAction* girisi(QMenu* m, const char* yazi) {
        for (QAction* a : m->actions())
            if (a->text() == QString::fromUtf8(yazi))
                return a;
        ADD_FAILURE() << yazi;
        return nullptr;
    }

    QTemporaryDir klasor;
    QList<int> kalemler;
};

TEST_F(OnBeyannameFormTest, OpensOnTheCurrentPreDeclarationWithItsLinesAndNames) {
    onBeyanname();
    TfrmOnBeyanname f;
    goster(f);
    EXPECT_EQ(f.windowTitle(), "Ön Beyanname Oluşturma");
    EXPECT_EQ(f.cxGridOBDBTableView1->rowCount(), 3);
    EXPECT_EQ(f.DBEdit_RejimKodu->text(), "4000");
    EXPECT_EQ(f.Label_RejimAdi->text(), "SERBEST DOLAŞIMA GİRİŞ");
    EXPECT_EQ(f.Label_GumrukAdi->text(), "İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ");
    EXPECT_EQ(f.Label_BankaAdi->text(), "TÜRKİYE İŞ BANKASI MERKEZ");
    EXPECT_EQ(f.DBText_OnBeyannameNo->text(), "OV-2026-000007");
    EXPECT_EQ(f.DBText_Firma->text(), "ZEV OTOMOTİV");
    EXPECT_EQ(dm->AQOV_OnBeyanname->state(), DatasetState::Edit);
    EXPECT_EQ(dm->AQOV_obFaturaKalem->recordCount(), 3);
    const int c = f.cxGridOBDBTableView1->columnByName(QStringLiteral("IthalatNo_Str"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(f.cxGridOBDBTableView1->view()->model()->headerData(c, Qt::Horizontal).toString(),
              "Ithalat No");
    // The invoice-line level under a line: its own invoice line, with its invoice's number.
    f.cxGridOBDBTableView1->setExpanded(0, true);
    DataGrid* alt = f.cxGridOBDBTableView1->detailGrid(0);
    ASSERT_NE(alt, nullptr);
    ASSERT_EQ(alt->rowCount(), 1);
    const int no = alt->columnByName(QStringLiteral("FaturaNoStr"));
    ASSERT_GE(no, 0);
    EXPECT_EQ(alt->view()->model()->index(0, no).data().toString(), "FA");
    EXPECT_EQ(alt->view()->horizontalHeader()->logicalIndex(0), no);
    f.reject();
}

TEST_F(OnBeyannameFormTest, DeleteMatrix) {
    enum Dugme { Sil, AyniIsEmri };
    using A = Ui::Answer;
    const QString bagli =
        QStringLiteral("Bu Ön Beyanname kalemi TESNAR dosyasına bağlı olduğu için Silinemez!");
    const QString soru = QStringLiteral("Bu Ön Beyanname kalemi silinsin mi?");
    const QString secilmedi = QStringLiteral("Herhangi bir Ön Beyanname kalemi seçilmemiş!");
    const QString isEmriYok = QStringLiteral(" Herhangi bir iş emiri (Ithalat No)  seçilmemiştir!");
    auto isEmriSorusu = [](const char* no) {
        return QString::fromLatin1(no) +
               QStringLiteral(
                   " nolu iş emirlerine (Ithalat No) ait BÜTÜN Ön Beyanname kalemleri "
                   "Silinsin mi?");
    };
    const struct {
        const char* ad;
        Dugme dugme;
        bool tesnaraBagli;
        QList<int> secilen;  // grid rows clicked in this order
        QList<QPair<QString, A>> diyaloglar;
        QList<int> kalan;  // indexes of the three lines left
    } durumlar[] = {
        {"bound file", Sil, true, {0}, {{bagli, A::Cancel}}, {0, 1, 2}},
        {"nothing selected", Sil, false, {}, {{soru, A::Ok}, {secilmedi, A::Cancel}}, {0, 1, 2}},
        {"refused", Sil, false, {0}, {{soru, A::Cancel}}, {0, 1, 2}},
        {"two selected", Sil, false, {2, 0}, {{soru, A::Ok}}, {1}},
        {"job order, bound file", AyniIsEmri, true, {0}, {{bagli, A::Cancel}}, {0, 1, 2}},
        {"job order, nothing selected", AyniIsEmri, false, {}, {{isEmriYok, A::Cancel}}, {0, 1, 2}},
        {"job order of the lowest selected row",
         AyniIsEmri,
         false,
         {2, 0},
         {{isEmriSorusu("B"), A::Ok}},
         {0, 1}},
        {"job order refused", AyniIsEmri, false, {0}, {{isEmriSorusu("A"), A::Cancel}}, {0, 1, 2}},
        {"job order, unselected rows too",
         AyniIsEmri,
         false,
         {1},
         {{isEmriSorusu("A"), A::Ok}},
         {2}},
    };
    for (const auto& d : durumlar) {
        const int ob = onBeyanname(d.tesnaraBagli);
        TfrmOnBeyanname f;
        goster(f);
        f.cxGridOBDBTableView1->clearSelection();
        for (qsizetype i = 0; i < d.secilen.size(); ++i)
            satiraTikla(f, d.secilen[i], i > 0);
        {
            ScriptedUiGuard ui;
            for (const auto& [metin, cevap] : d.diyaloglar)
                ui->expectAsk(metin, cevap);
            QTest::mouseClick(d.dugme == Sil ? f.BitBtn_OBK_Sil : f.BitBtn_Sil_IthallatNo_ILE,
                              Qt::LeftButton);
        }
        QList<int> beklenen;
        for (int i : d.kalan)
            beklenen << kalemler[i];
        EXPECT_EQ(kalanKalemler(ob), beklenen) << d.ad;
        EXPECT_EQ(f.cxGridOBDBTableView1->rowCount(), beklenen.size()) << d.ad;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(acmaSayisi(kalemler[i]), d.kalan.contains(i) ? 1 : 0) << d.ad << " " << i;
        f.reject();
    }
}

TEST_F(OnBeyannameFormTest, JobOrderOfTheSelection) {
    const QList<QPair<int, QString>> satirlar = {{11, "A"}, {12, "A"}, {13, "B"}, {14, ""}};
    const struct {
        QList<int> secili;
        const char* no;
        QList<int> kalemler;
    } durumlar[] = {{{0}, "A", {11, 12}}, {{2, 0}, "B", {13}}, {{0, 2}, "B", {13}},
                    {{3}, "", {}},        {{}, "", {}},        {{1, 3}, "", {}}};
    for (const auto& d : durumlar) {
        const TIsEmriKalemleri s = AyniIsEmirliKalemler(satirlar, d.secili);
        EXPECT_EQ(s.IsEmriNo, d.no);
        EXPECT_EQ(s.Kalemler, d.kalemler) << d.no;
    }
}

TEST_F(OnBeyannameFormTest, LineCopyWithOrWithoutItsOpenings) {
    const struct {
        int secim;
        int yeniAcma;  // -1: nothing copied
    } durumlar[] = {{0, 1}, {1, 0}, {-1, -1}};
    for (const auto& d : durumlar) {
        const int ob = onBeyanname();
        insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", kalemler[1]},
                                      {"AcilacakBeyannameNo", "X2"},
                                      {"AcilacakSatirNo", 9},
                                      {"Miktar", 4.0},
                                      {"DetayBilgiler", "kopyalanmaz"}});
        TfrmOnBeyanname f;
        goster(f);
        satiraTikla(f, 1, false);
        {
            ScriptedUiGuard ui;
            ui->expectChoose("Kalem Kopyala\rKalem açmaları ne şekilde kopyalansın?", d.secim);
            QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        }
        const QList<int> kalan = kalanKalemler(ob);
        if (d.yeniAcma < 0) {
            EXPECT_EQ(kalan.size(), 3);
            continue;
        }
        ASSERT_EQ(kalan.size(), 4) << d.secim;
        const int yeni = kalan.last();
        EXPECT_EQ(f.cxGridOBDBTableView1->rowCount(), 4);
        EXPECT_EQ(
            scalar("SELECT Miktar FROM OV_OnBeyannameKalem WHERE OnBeyannameKalemID = ?", {yeni})
                .toDouble(),
            3.0);
        EXPECT_EQ(satir("SELECT BeyannameKalemSiraNo FROM OV_OnBeyannameKalem WHERE "
                        "OnBeyannameKalemID = ?",
                        {yeni}),
                  2);
        EXPECT_EQ(acmaSayisi(yeni), d.yeniAcma * 2) << d.secim;
        EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameAcma WHERE OnBeyannameKalemID = ? AND "
                        "DetayBilgiler IS NULL",
                        {yeni}),
                  d.yeniAcma * 2);
        f.reject();
    }
}

TEST_F(OnBeyannameFormTest, RegimeLookupDerivesTheTypeAndCancelKeepsIt) {
    const struct {
        const char* baslangic;
        const char* secilen;  // what the lookup gives back
        const char* tur;
    } durumlar[] = {
        {"4000", "8100", "EX"}, {"4000", "7200", "AN"}, {"", "", "IM"}, {"4000", "9X", "IM"}};
    for (const auto& d : durumlar) {
        const int ob = onBeyanname();
        t->db().exec(
            QStringLiteral("UPDATE OV_OnBeyanname SET RejimKodu = ? WHERE OnBeyannameID = ?"),
            {QString::fromUtf8(d.baslangic), ob});
        dm->AQOV_OnBeyanname->requery();
        ASSERT_TRUE(dm->AQOV_OnBeyanname->locate(QStringLiteral("OnBeyannameID"), ob));
        const TSecimYapIslevi onceki = AyarSecimYapDegistir(
            [&](const QString&, const QString&, const QString&, const QString&, const QString&,
                bool, int) { return QString::fromUtf8(d.secilen); });
        TfrmOnBeyanname f;
        goster(f);
        QTest::mouseClick(f.BitBtn_RejimKodu, Qt::LeftButton);
        AyarSecimYapDegistir(onceki);
        EXPECT_EQ(f.DBText_BeyanTuru->text(), d.tur) << d.secilen;
        EXPECT_EQ(dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("BeyanTuru")).asString(), d.tur);
        EXPECT_EQ(dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("RejimKodu")).asString(),
                  d.secilen);
        {
            ScriptedUiGuard ui;
            ui->expectMessage("Ön Beyanname bilgileri kaydedildi.");
            QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        }
        EXPECT_EQ(
            scalar("SELECT BeyanTuru FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {ob}).toString(),
            d.tur);
        EXPECT_EQ(dm->AQOV_OnBeyanname->state(), DatasetState::Edit);
        f.reject();
    }
}

TEST_F(OnBeyannameFormTest, BankComesFromTheFirmsBanksWhenItHasAny) {
    onBeyanname();
    insert("OV_FirmaBanka", {{"FirmaID", firma}, {"BankaKodu", "0010"}, {"Öncelik", 1}});
    TfrmOnBeyanname f;
    goster(f);
    bool seciciSecimEkrani = false;
    ov::test::onModal<TfrmGetFirmaBankalar>([&](TfrmGetFirmaBankalar& b) {
        seciciSecimEkrani = b.BtnSec->isVisible();
        QTest::mouseClick(b.BtnSec, Qt::LeftButton);
    });
    QTest::mouseClick(f.BitBtn_BankaKodu, Qt::LeftButton);
    EXPECT_TRUE(seciciSecimEkrani);
    EXPECT_EQ(f.DBEdit_BankaKodu->text(), "0010");
    EXPECT_EQ(f.Label_BankaAdi->text(), "T.C. ZİRAAT BANKASI MERKEZ");
    EXPECT_EQ(dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("BankaKodu")).asString(), "0010");
    // Closing the picker without a choice keeps the code.
    ov::test::onModal<TfrmGetFirmaBankalar>(
        [](TfrmGetFirmaBankalar& b) { QTest::mouseClick(b.BtnKapat, Qt::LeftButton); });
    QTest::mouseClick(f.BitBtn_BankaKodu, Qt::LeftButton);
    EXPECT_EQ(f.DBEdit_BankaKodu->text(), "0010");
    {
        ScriptedUiGuard ui;
        ui->expectAsk(ov::startsWith("UYARI: Ön Beyanname üzerinde"), Ui::Answer::No);
        f.reject();
    }
}

TEST_F(OnBeyannameFormTest, ClosingAsksAboutUnsavedChanges) {
    const struct {
        bool degistir;
        Ui::Answer cevap;
        const char* kalan;
    } durumlar[] = {{true, Ui::Answer::No, ""},
                    {true, Ui::Answer::Yes, "RIHTIM 4"},
                    {false, Ui::Answer::No, ""}};
    for (const auto& d : durumlar) {
        const int ob = onBeyanname();
        TfrmOnBeyanname f;
        goster(f);
        if (d.degistir) {
            f.DBEdit_EsyaninBulunduguYer->setFocus();
            ov::test::typeText(f.DBEdit_EsyaninBulunduguYer, QStringLiteral("rıhtım 4"));
        }
        {
            ScriptedUiGuard ui;
            if (d.degistir)
                ui->expectAsk(
                    "UYARI: Ön Beyanname üzerinde güncelleme yapılmış fakat kaydedilmemiş "
                    "veriler var! Değişiklikler kayıt edilsin mi?",
                    d.cevap);
            QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(scalar("SELECT ISNULL(EsyaninBulunduguYer, '') FROM OV_OnBeyanname WHERE "
                         "OnBeyannameID = ?",
                         {ob})
                      .toString(),
                  QString::fromUtf8(d.kalan));
        EXPECT_EQ(dm->AQOV_OnBeyanname->state(), DatasetState::Browse);
        EXPECT_FALSE(dm->AQOV_OnBeyannameKalem->active());
    }
}

TEST_F(OnBeyannameFormTest, WithoutLinesTheListsAreEmpty) {
    const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}, {"BeyanTuru", "AN"}});
    dm->AQOV_OnBeyanname->open();
    ASSERT_TRUE(dm->AQOV_OnBeyanname->locate(QStringLiteral("OnBeyannameID"), ob));
    TfrmOnBeyanname f;
    goster(f);
    EXPECT_EQ(f.cxGridOBDBTableView1->rowCount(), 0);
    EXPECT_EQ(dm->AQOV_obFaturaKalem->recordCount(), 0);
    {
        ScriptedUiGuard ui;  // no line: no question
        QTest::mouseClick(f.BitBtn_OBK_Sil, Qt::LeftButton);
    }
    f.reject();
}

// Each command of the lines through its button or menu entry, on the three lines of regime 4000
// (the second one with a DİİB line code), the second line current.
TEST_F(OnBeyannameFormTest, LineCommandsWriteTheLinesAndReopenThemOnTheSameRow) {
    const QString mdDosyasi = ov::workFile(QStringLiteral("OB_MD_Kontrol.txt"));
    const struct {
        const char* ad;
        std::function<void(TfrmOnBeyanname&, ScriptedUi&)> yap;
        const char* rejimler;    // the three lines' regimes afterwards
        QList<int> secim = {1};  // grid rows clicked, the first without Ctrl
    } durumlar[] = {
        {"regime into the selected lines",
         [&](TfrmOnBeyanname& f, ScriptedUi& ui) {
             ui.expectInput("Rejim : ", QStringLiteral(" 1000 "));
             QTest::mouseClick(f.Button1, Qt::LeftButton);
         },
         "100040001000",
         {2, 0}},
        {"regime typed wrong",
         [&](TfrmOnBeyanname& f, ScriptedUi& ui) {
             ui.expectInput("Rejim : ", QStringLiteral("9999"));
             ui.expectMessage("HATA: 9999 rejim kodu tanımlı değil!");
             girisi(f.MenuIslemler, "Kalem Rejim Belirle...")->trigger();
         },
         "400040004000",
         {1, 2}},
        {"regime into the lines without a DİİB line code",
         [&](TfrmOnBeyanname& f, ScriptedUi& ui) {
             ui.expectInput("Rejim : ", QStringLiteral("1000"));
             girisi(f.PopupMenu1, "Kalem Rejim Belirle (DİİB Satır Kodu Dolu)")->trigger();
         },
         "100040001000"},
        {"the header's regime as the screen holds it",
         [&](TfrmOnBeyanname& f, ScriptedUi& ui) {
             dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("RejimKodu"))
                 .setAsString(QStringLiteral("1000"));
             ui.expectAsk(ov::startsWith("Ön beyanname ana rejim kodu olan 1000 kodunun"),
                          Ui::Answer::Ok);
             ui.expectAsk(ov::startsWith("UYARI: Ön Beyanname üzerinde"), Ui::Answer::No);
             girisi(f.MenuIslemler, "Kalem Rejim Kodlarına Ana Rejim Kodunu Ata")->trigger();
         },
         "100010001000"},
        {"master-data report",
         [&](TfrmOnBeyanname& f, ScriptedUi& ui) {
             QFile::remove(mdDosyasi);
             f.cxGridOBDBTableView1->setExpanded(1, true);
             ui.expectOpenWith(mdDosyasi);
             QTest::mouseClick(f.BitBtn_MDKontrol, Qt::LeftButton);
             EXPECT_TRUE(QFile::exists(mdDosyasi));
             EXPECT_FALSE(f.cxGridOBDBTableView1->isExpanded(1));
         },
         "400040004000"},
        {"DİİB codes, nothing to give",
         [&](TfrmOnBeyanname& f, ScriptedUi& ui) {
             ui.expectAsk(ov::startsWith("DİİB Belgeleri taranarak"), Ui::Answer::Yes);
             ui.expectMessage(ov::startsWith("İŞLEM TAMAMLANDI.\n"));
             f.BitBtn4->click();
         },
         "400040004000"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        onBeyanname();
        t->db().exec(QStringLiteral("UPDATE OV_OnBeyannameKalem SET DIIBSatirKodu = ? WHERE "
                                    "OnBeyannameKalemID = ?"),
                     {QStringLiteral("10.1.12345.678"), kalemler[1]});
        TfrmOnBeyanname f;
        goster(f);
        for (qsizetype i = 0; i < d.secim.size(); ++i)
            satiraTikla(f, d.secim[i], i > 0);
        const int guncel =
            dm->AQOV_OnBeyannameKalem->fieldByName(QStringLiteral("OnBeyannameKalemID"))
                .asInteger();
        ScriptedUiGuard ui;
        d.yap(f, ui.ui());
        EXPECT_EQ(rejimler(), d.rejimler);
        EXPECT_EQ(f.cxGridOBDBTableView1->rowCount(), 3);
        EXPECT_EQ(dm->AQOV_OnBeyannameKalem->fieldByName(QStringLiteral("OnBeyannameKalemID"))
                      .asInteger(),
                  guncel);
        f.reject();
    }
}

// "Kalem Rejim Belirle" waits for a second selected line, on the button, the menu and the popup.
TEST_F(OnBeyannameFormTest, TypedRegimeCommandFollowsTheSelection) {
    onBeyanname();
    TfrmOnBeyanname f;
    goster(f);
    QAction* menu = girisi(f.MenuIslemler, "Kalem Rejim Belirle...");
    QAction* popup = girisi(f.PopupMenu1, "Kalem Rejim Belirle");
    auto popupAcik = [&] {
        QWidget* alan = f.cxGridOBDBTableView1->view()->viewport();
        QContextMenuEvent sag(QContextMenuEvent::Mouse, alan->rect().center(),
                              alan->mapToGlobal(alan->rect().center()));
        QApplication::sendEvent(alan, &sag);
        const bool acik = popup->isEnabled();
        f.PopupMenu1->close();
        return acik;
    };
    const struct {
        const char* ad;
        int satir;  // -1: none clicked
        bool ekle;
        bool acik;
    } adimlar[] = {
        {"at opening", -1, false, false}, {"one line", 0, false, false},
        {"a second line", 2, true, true}, {"a third line", 1, true, true},
        {"one taken off", 2, true, true}, {"back to one line", 1, false, false},
    };
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.ad);
        if (a.satir >= 0)
            satiraTikla(f, a.satir, a.ekle);
        EXPECT_EQ(f.Button1->isEnabled(), a.acik);
        EXPECT_EQ(menu->isEnabled(), a.acik);
        EXPECT_EQ(popupAcik(), a.acik);
    }
    {
        ScriptedUiGuard ui;  // one line: no question, nothing written
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        menu->trigger();
    }
    EXPECT_EQ(rejimler(), "400040004000");
    f.reject();
}

TEST_F(OnBeyannameFormTest, ItemNumberingFollowsTheMergeBox) {
    const struct {
        bool birlestirmeYapma;
        QList<int> numaralar;
    } durumlar[] = {{false, {1, 1, 2}}, {true, {1, 2, 3}}};
    for (const auto& d : durumlar) {
        onBeyanname();
        t->db().exec(QStringLiteral("UPDATE OV_FaturaKalem SET MenseiUlke = ?"),
                     {QStringLiteral("DE")});
        t->db().exec(QStringLiteral("UPDATE OV_OnBeyannameKalem SET MiktarBirimi = ?, "
                                    "IstatistikiMiktarBirimi = ?"),
                     {QStringLiteral("C62"), QStringLiteral("KGM")});
        TfrmOnBeyanname f;
        goster(f);
        if (d.birlestirmeYapma)
            QTest::mouseClick(f.CB_BirlestirmeYapma, Qt::LeftButton, {},
                              QPoint(6, f.CB_BirlestirmeYapma->height() / 2));
        {
            ScriptedUiGuard ui;
            ui->expectAsk(ov::startsWith("Ön beyanname kalemlerinin Tesnar Beyanname kalem sıra"),
                          Ui::Answer::Ok);
            ui->expectMessage("İşlem tamamlandı.");
            QTest::mouseClick(f.BitBtn_OBK_KalemSiraNo, Qt::LeftButton);
        }
        QList<int> numaralar;
        for (int k : kalemler)
            numaralar << satir(
                "SELECT BeyannameKalemSiraNo FROM OV_OnBeyannameKalem WHERE "
                "OnBeyannameKalemID = ?",
                {k});
        EXPECT_EQ(numaralar, d.numaralar) << d.birlestirmeYapma;
        EXPECT_EQ(f.cxGridOBDBTableView1->rowCount(), 3);
        f.reject();
    }
}

TEST_F(OnBeyannameFormTest, SendOpensTheMessageFormAndLeavesTheResultsAlone) {
    onBeyanname();
    TfrmOnBeyanname f;
    goster(f);
    f.GitmemeNedeni = QStringLiteral("önceki");
    bool acildi = false;
    ov::test::onModal<TfrmMessagesOnBeyanname>([&](TfrmMessagesOnBeyanname& m) {
        acildi = !m.OtomatikMesajGonder;
        QTest::mouseClick(m.BitBtn3, Qt::LeftButton);
    });
    QTest::mouseClick(f.BitBtnVeriGonder, Qt::LeftButton);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.GitmemeNedeni, "önceki");
    f.reject();
}

// Unattended the screen sends by itself, takes the message form's results back and closes
// without asking; a header change still pending is written, not dropped.
TEST_F(OnBeyannameFormTest, UnattendedSendReportsAndClosesByItself) {
    const int ob = onBeyanname();  // not bound to a Tesnar file: the send refuses
    TfrmOnBeyanname f;
    f.OtomatikMesajGonder = true;
    f.MesajTescil = true;
    f.FZVsizlerideGonder = true;
    bool kutu = false;
    ov::test::onModal<TfrmMessagesOnBeyanname>([&](TfrmMessagesOnBeyanname& m) {
        kutu = m.OtomatikMesajGonder && m.MesajTescil && m.ChkFZVsizlerideGonder->isChecked() &&
               !m.ChkAcmalarKontrolEdilmesin->isChecked();
        dm->AQOV_OnBeyanname->edit();
        dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("EsyaninBulunduguYer"))
            .setAsString(QStringLiteral("ANTREPO 5"));
    });
    ScriptedUiGuard ui;  // nothing may be asked or shown
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_TRUE(kutu);
    EXPECT_FALSE(f.MesajGitti);
    EXPECT_EQ(f.GitmemeNedeni, "Tesnar Beyanname henüz oluşturulmamış!");
    EXPECT_EQ(scalar("SELECT EsyaninBulunduguYer FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {ob})
                  .toString(),
              "ANTREPO 5");
}

TEST_F(OnBeyannameFormTest, Screenshot) {
    const QString hedef = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (hedef.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    onBeyanname();
    TfrmOnBeyanname f;
    goster(f);
    f.cxGridOBDBTableView1->setExpanded(0, true);
    QTest::qWait(50);
    EXPECT_LE(f.frameGeometry().width(), 1366);
    EXPECT_LE(f.frameGeometry().height(), 768);
    f.grab().save(QDir(hedef).filePath(QStringLiteral("OnBeyanname.png")));
    f.reject();
}

TEST_F(OnBeyannameFormTest, InvoiceCloseListsThePreDeclarationsInvoicesOnce) {
    const int ob = onBeyanname();
    TfrmOnBeyanname f;
    goster(f);
    ASSERT_TRUE(f.BitBtnFaturaKapat->isEnabled());
    int sayi = -1, id = 0;
    ov::test::onModal<TfrmFaturaKapatma>([&](TfrmFaturaKapatma& k) {
        id = k.OnBeyannameID;
        sayi = k.CheckListBox1->count();
        k.reject();
    });
    QTest::mouseClick(f.BitBtnFaturaKapat, Qt::LeftButton);
    EXPECT_EQ(id, ob);
    EXPECT_EQ(sayi, 2) << "two invoices, three lines";
    f.reject();
}

}  // namespace
