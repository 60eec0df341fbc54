// Summary-declaration openings of a pre-declaration with their transport documents: the limits,
// a new opening's values, the warehouse-code rule and the deletes that take children with them,
// through the five forms driven by mouse and keyboard.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/ListScreenKit.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/OzetBeyanIslemleri.h"
#include "onbeyanname/formOBTasimaSenediGir.h"
#include "onbeyanname/formOBTasimaSenediSatirGir.h"
#include "onbeyanname/formOZBY.h"
#include "onbeyanname/formOZBYGir.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formTasimaSenediSatirGir.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlTrace.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "support/ModalForm.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace ov::test {
namespace {

const char* const kKaydedildi = "BİLGİ: Özet Beyan bilgileri kaydedildi.";

TEST(OzetBeyanKurallari, NinetyNineOpeningsAndNinetyNineSingleDocumentLinesAtMost) {
    const struct {
        int mevcut;
        bool reddedilir;
    } durumlar[] = {{0, false}, {98, false}, {99, true}, {100, true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mevcut);
        EXPECT_EQ(
            OzetBeyanEklemeKontrolu(d.mevcut),
            d.reddedilir
                ? QStringLiteral("HATA: Bir ön beyannamede en fazla 99 kalem ÖZBY girebilirsiniz!")
                : QString());
        EXPECT_EQ(TasimaSenediSatiriEklemeKontrolu(d.mevcut),
                  d.reddedilir ? QStringLiteral("HATA: Bir ÖZBY içerisinde en fazla 99 adet "
                                                "taşıma senedi açma satırı girebilirsiniz!")
                               : QString());
    }
}

class OzetBeyanTest : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        ob = insert("OV_OnBeyanname", {{"FirmaID", firma},
                                       {"BeyanTuru", "IM"},
                                       {"RejimKodu", "4000"},
                                       {"OnBeyannameYili", 2026},
                                       {"OnBeyannameNo", 3}});
        // Another pre-declaration's opening, which no list here may show or delete.
        const int baska = insert("OV_OnBeyanname", {{"BeyanTuru", "IM"}});
        yabanci = acma(baska, QStringLiteral("YABANCI"));
        insert("OV_TasimaSenediSatirlari", {{"OzetBeyanID", yabanci}, {"SatirNo", 1}});
        ov::Dataset& ds = *dm->AQOV_OnBeyanname;
        ds.setSql(
            QStringLiteral("SELECT * FROM OV_OnBeyanname WITH(NOLOCK) WHERE OnBeyannameID = ?"));
        ds.setParams({ob});
        ds.open();
        onceki = AyarSecimYapDegistir({});
    }
    void TearDown() override {
        AyarSecimYapDegistir(onceki);
        OnBeyannameTest::TearDown();
    }

    int acma(int onBeyanname, const QString& no, const QString& ambarIci = QStringLiteral("0"),
             int tekliCoklu = 0) {
        return insert("OV_OzetBeyan", {{"OnBeyannameID", onBeyanname},
                                       {"OzetBeyanNo", no},
                                       {"AmbarIci", ambarIci},
                                       {"BaskaBirRejIleAcilacak", "0"},
                                       {"TSTumuBirKismi", "2"},
                                       {"TasimaSenediTekliCoklu", tekliCoklu}});
    }
    int tekliSatir(int ozet, int no, const QVariant& ambar = {}) {
        return insert(
            "OV_TasimaSenediSatirlari",
            {{"OzetBeyanID", ozet}, {"SatirNo", no}, {"AcmaMiktari", 1.0}, {"AmbarKodu", ambar}});
    }
    int belge(int ozet, const QString& no) {
        return insert("OV_OBTasimaSenetleri", {{"OzetBeyanID", ozet}, {"TasimaSenediNo", no}});
    }
    int belgeSatiri(int senet, int no) {
        return insert("OV_OBTSTasimaSenediSatirlari",
                      {{"TasimaSenetID", senet}, {"SatirNo", no}, {"AcmaMiktari", 2.0}});
    }
    int say(const char* tablo) {
        return satir((QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo))
                         .toUtf8()
                         .constData());
    }
    // Deleting from `tablo` fails in the database from now on.
    void silinemesin(const char* tablo) {
        UntracedSqlScope sqlite;
        t->db().exec(QStringLiteral("CREATE TRIGGER silinemez BEFORE DELETE ON ") +
                     QString::fromLatin1(tablo) +
                     QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk arızası'); END"));
    }
    void silinebilsin() {
        UntracedSqlScope sqlite;
        t->db().exec(QStringLiteral("DROP TRIGGER silinemez"));
    }
    static void tikla(QAbstractButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        // A check or radio box takes clicks on its mark and text, not on the space after them.
        const bool kutu = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                          kutu ? QPoint(8, b->height() / 2) : QPoint());
    }
    static void satiraTikla(DataGrid* g, int satir) {
        QTableView* v = g->view();
        QTest::mouseClick(
            v->viewport(), Qt::LeftButton, Qt::NoModifier,
            v->visualRect(v->model()->index(satir, g->visibleColumns().value(0))).center());
    }
    static void yaz(QLineEdit* e, const QString& metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        typeText(e, metin);
    }
    // The list shown, with the editor of its current opening (or a new one) driven by `adim`.
    void duzenle(TfrmOZBY& liste, bool yeni, std::function<void(TfrmOZBYGir&)> adim) {
        bool goruldu = false;
        onModal<TfrmOZBYGir>([&](TfrmOZBYGir& f) {
            goruldu = true;
            adim(f);
            if (f.isVisible())
                tikla(f.BitBtnKapat);
        });
        tikla(yeni ? liste.BitBtnYeni : liste.BitBtnDegistir);
        EXPECT_TRUE(goruldu);
    }

    int ob = 0;
    int yabanci = 0;
    TSecimYapIslevi onceki;
};

TEST_F(OzetBeyanTest, TheListShowsThisPreDeclarationsOpeningsWithTheirMarks) {
    acma(ob, QStringLiteral("26340100EX000001"), QStringLiteral("1"));
    insert("OV_OzetBeyan", {{"OnBeyannameID", ob},
                            {"OzetBeyanNo", "MRN2"},
                            {"AmbarIci", "0"},
                            {"BaskaBirRejIleAcilacak", "1"},
                            {"TSTumuBirKismi", "3"}});
    ScriptedUiGuard ui;
    TfrmOZBY f;
    goster(f);
    EXPECT_EQ(f.windowTitle(), "Özet Beyan Açmaları");
    DataGrid* g = f.cxGrid1DBTableView1;
    ASSERT_EQ(g->rowCount(), 2);
    const char* const beklenen[][4] = {{"26340100EX000001", "X", "", "TÜMÜ"},
                                       {"MRN2", "", "X", "BİR KISMI"}};
    const char* const basliklar[] = {"Özet Beyan / MRN No", "Ambar İçi", "Başka Rejim",
                                     "Tümü / Bir Kısmı"};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 4; ++i) {
            const int c = g->itemColumn(i);
            EXPECT_EQ(g->columnCaption(c), QString::fromUtf8(basliklar[i]));
            EXPECT_EQ(g->value(s, c, Qt::DisplayRole).toString(), QString::fromUtf8(beklenen[s][i]))
                << s << " " << i;
        }
    // Enter on the list changes the opening it stands on, once.
    int acilan = 0;
    onModal<TfrmOZBYGir>([&](TfrmOZBYGir& e) {
        ++acilan;
        EXPECT_EQ(e.DBEditOzetBeyanNo->text(), "MRN2");
        tikla(e.BitBtnKapat);
    });
    satiraTikla(g, 1);
    QTest::keyClick(g->view(), Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(acilan, 1);
    f.close();
    EXPECT_FALSE(dm->AQOV_OzetBeyanAcma->active());
}

TEST_F(OzetBeyanTest, NinetyEightOpeningsTakeOneMoreAndTheHundredthIsRefused) {
    for (int i = 0; i < 98; ++i)
        acma(ob, QStringLiteral("MRN%1").arg(i));
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    ui->expectMessage(kKaydedildi);
    duzenle(liste, true, [&](TfrmOZBYGir& f) {
        yaz(f.DBEditOzetBeyanNo, QStringLiteral("99uncu"));
        tikla(f.BitBtnKaydet);
    });
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OzetBeyan WHERE OnBeyannameID = ?", {ob}), 99);
    EXPECT_EQ(liste.cxGrid1DBTableView1->rowCount(), 99);
    ui->expectMessage("HATA: Bir ön beyannamede en fazla 99 kalem ÖZBY girebilirsiniz!");
    tikla(liste.BitBtnYeni);  // no editor opens
    ui.verify();
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OzetBeyan WHERE OnBeyannameID = ?", {ob}), 99);
}

TEST_F(OzetBeyanTest, ANewOpeningStartsOutsideTheWarehouseWholeAndSingleWithItsPartsClosed) {
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    const double once = TDateTime::fromDateTime(QDateTime::currentDateTime()).days();
    ui->expectMessage(kKaydedildi);
    duzenle(liste, true, [&](TfrmOZBYGir& f) {
        EXPECT_EQ(f.windowTitle(), "Özet Beyan Açmaları Giriş & Güncelleme");
        EXPECT_FALSE(f.DBCheckBoxAmbarIci->isChecked());
        EXPECT_FALSE(f.DBCheckBoxBaskaRejim->isChecked());
        EXPECT_TRUE(f.TumuBirKismiSecenekleri->button(2)->isChecked());
        EXPECT_EQ(f.DBRadioGroupTekliCoklu->itemIndex(), 0);
        EXPECT_FALSE(f.GroupBoxTekliTS->isEnabled());
        EXPECT_FALSE(f.PanelTasimaSenetleri->isEnabled());
        EXPECT_FALSE(f.PanelOBTSSatirlari->isEnabled());
        yaz(f.DBEditOzetBeyanNo, QStringLiteral("26tr34ıi"));
        tikla(f.BitBtnKaydet);
        // Saved: the single document is open, the several-documents parts stay closed.
        EXPECT_TRUE(f.GroupBoxTekliTS->isEnabled());
        EXPECT_FALSE(f.PanelTasimaSenetleri->isEnabled());
        EXPECT_FALSE(f.PanelOBTSSatirlari->isEnabled());
        EXPECT_EQ(dm->AQOV_OzetBeyanAcma->state(), DatasetState::Edit);
    });
    const double sonra = TDateTime::fromDateTime(QDateTime::currentDateTime()).days();
    auto c = t->db().cursor(
        QStringLiteral("SELECT OzetBeyanNo, AmbarIci, BaskaBirRejIleAcilacak, TSTumuBirKismi, "
                       "TasimaSenediTekliCoklu, Kayit FROM OV_OzetBeyan WHERE OnBeyannameID = ?"),
        {ob});
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toString(), "26TR34Iİ");
    EXPECT_EQ(c->value(1).toString(), "0");
    EXPECT_EQ(c->value(2).toString(), "0");
    EXPECT_EQ(c->value(3).toString(), "2");
    EXPECT_EQ(c->value(4).toInt(), 0);
    EXPECT_GE(c->toDouble(5), once);
    EXPECT_LE(c->toDouble(5), sonra);
    EXPECT_FALSE(c->next());
}

TEST_F(OzetBeyanTest, ClosingDropsOnlyWhatChangedSinceTheLastSave) {
    const int o = acma(ob, QStringLiteral("ESKI"));
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        EXPECT_TRUE(f.GroupBoxTekliTS->isEnabled());  // a stored opening's parts are open
        tikla(f.DBCheckBoxAmbarIci);
        tikla(f.TumuBirKismiSecenekleri->button(3));
        yaz(f.DBEditOzetBeyanNo, QStringLiteral("YENI"));
    });
    EXPECT_EQ(scalar("SELECT OzetBeyanNo FROM OV_OzetBeyan WHERE OzetBeyanID = ?", {o}).toString(),
              "ESKI");
    ui->expectMessage(kKaydedildi);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        tikla(f.DBCheckBoxAmbarIci);
        tikla(f.TumuBirKismiSecenekleri->button(3));
        tikla(f.BitBtnKaydet);
        yaz(f.DBEditOzetBeyanNo, QStringLiteral("SONRA"));
    });
    auto c = t->db().cursor(QStringLiteral("SELECT OzetBeyanNo, AmbarIci, TSTumuBirKismi FROM "
                                           "OV_OzetBeyan WHERE OzetBeyanID = ?"),
                            {o});
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toString(), "ESKI");
    EXPECT_EQ(c->value(1).toString(), "1");
    EXPECT_EQ(c->value(2).toString(), "3");
}

TEST_F(OzetBeyanTest, TheSingleDocumentTakesNinetyNineLinesAndPostsTheOpeningFirst) {
    const int o = acma(ob, QStringLiteral("MRN"));
    for (int i = 1; i <= 98; ++i)
        tekliSatir(o, i);
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        EXPECT_EQ(f.cxGridTSSatirlari->rowCount(), 98);
        yaz(f.DBEditOzetBeyanNo, QStringLiteral("DEGISTI"));
        onModal<TfrmTasimaSenediSatirGir>([&](TfrmTasimaSenediSatirGir& d) {
            EXPECT_EQ(d.windowTitle(), "Taşıma Senedi Satırları Giriş & Güncelleme");
            // The opening's goods are not in a warehouse: no code to enter.
            EXPECT_FALSE(d.DBEditAmbarKodu->isEnabled());
            EXPECT_FALSE(d.BitBtnAmbarSec->isEnabled());
            yaz(d.DBEditSatirNo, QStringLiteral("99"));
            QTest::keyClick(d.DBEditSatirNo, Qt::Key_Return);  // saves nothing
            EXPECT_TRUE(d.isVisible());
            yaz(d.DBEditAcmaMiktari, QStringLiteral("12,5"));
            tikla(d.BitBtnKaydet);
        });
        tikla(f.BitBtnTSSatirEkle);
        EXPECT_EQ(f.cxGridTSSatirlari->rowCount(), 99);
        ui->expectMessage(
            "HATA: Bir ÖZBY içerisinde en fazla 99 adet taşıma senedi açma satırı girebilirsiniz!");
        tikla(f.BitBtnTSSatirEkle);
        ui.verify();
    });
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_TasimaSenediSatirlari WHERE OzetBeyanID = ?", {o}),
              99);
    EXPECT_EQ(
        scalar("SELECT AcmaMiktari FROM OV_TasimaSenediSatirlari WHERE SatirNo = 99").toDouble(),
        12.5);
    // "Satır Ekle" posted the opening with its pending number.
    EXPECT_EQ(scalar("SELECT OzetBeyanNo FROM OV_OzetBeyan WHERE OzetBeyanID = ?", {o}).toString(),
              "DEGISTI");
}

TEST_F(OzetBeyanTest, ALineOutsideTheWarehouseLosesItsStoredCode) {
    const int o = acma(ob, QStringLiteral("MRN"));
    const int s = tekliSatir(o, 1, QStringLiteral("34000001"));
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        onModal<TfrmTasimaSenediSatirGir>([&](TfrmTasimaSenediSatirGir& d) {
            EXPECT_EQ(d.DBEditAmbarKodu->text(), "34000001");
            EXPECT_FALSE(d.DBEditAmbarKodu->isEnabled());
            yaz(d.DBEditAcmaMiktari, QStringLiteral("3"));
            tikla(d.BitBtnKaydet);
        });
        satiraTikla(f.cxGridTSSatirlari, 0);
        tikla(f.BitBtnTSSatirDegistir);
    });
    auto c =
        t->db().cursor(QStringLiteral("SELECT AmbarKodu, AcmaMiktari FROM "
                                      "OV_TasimaSenediSatirlari WHERE TasimaSenediSatirID = ?"),
                       {s});
    ASSERT_TRUE(c->next());
    EXPECT_TRUE(c->value(0).toString().isEmpty());
    EXPECT_EQ(c->toDouble(1), 3.0);
}

TEST_F(OzetBeyanTest, AnUnknownWarehouseCodeTurnsRedAKnownOneWhiteWithItsName) {
    acma(ob, QStringLiteral("MRN"), QStringLiteral("1"));
    AyarSecimYapDegistir([](const QString& baslik, const QString& tablo, const QString& alanlar,
                            const QString& donecek, const QString&, bool, int tur) {
        EXPECT_EQ(baslik, "Ambar Seçimi");
        EXPECT_EQ(tablo, "AMBARLAR");
        EXPECT_EQ(alanlar, "KODU,ADI");
        EXPECT_EQ(donecek, "KODU");
        EXPECT_EQ(tur, 9);
        return QStringLiteral("34000001");
    });
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        onModal<TfrmTasimaSenediSatirGir>([&](TfrmTasimaSenediSatirGir& d) {
            ASSERT_TRUE(d.DBEditAmbarKodu->isEnabled());
            yaz(d.DBEditAmbarKodu, QStringLiteral("yok"));
            QTest::keyClick(d.DBEditAmbarKodu, Qt::Key_Tab);
            EXPECT_EQ(d.DBEditAmbarKodu->text(), "YOK");
            EXPECT_EQ(d.DBEditAmbarKodu->palette().color(QPalette::Base), QColor(Qt::red));
            EXPECT_TRUE(d.EditAmbarAdi->text().isEmpty());
            yaz(d.DBEditAmbarKodu, QStringLiteral("34000001"));
            QTest::keyClick(d.DBEditAmbarKodu, Qt::Key_Tab);
            EXPECT_EQ(d.DBEditAmbarKodu->palette().color(QPalette::Base), QColor(Qt::white));
            EXPECT_EQ(d.EditAmbarAdi->text(), "ÖRNEK AMBAR");
            yaz(d.DBEditAmbarKodu, QString());
            tikla(d.BitBtnAmbarSec);
            EXPECT_EQ(d.DBEditAmbarKodu->text(), "34000001");
            yaz(d.DBEditSatirNo, QStringLiteral("1"));
            tikla(d.BitBtnKaydet);
        });
        tikla(f.BitBtnTSSatirEkle);
    });
    EXPECT_EQ(scalar("SELECT AmbarKodu FROM OV_TasimaSenediSatirlari WHERE SatirNo = 1 AND "
                     "OzetBeyanID <> ?",
                     {yabanci})
                  .toString(),
              "34000001");
}

TEST_F(OzetBeyanTest, SwitchingToSeveralDocumentsHidesTheSingleLinesWithoutDeletingThem) {
    const int o = acma(ob, QStringLiteral("MRN"), QStringLiteral("1"));
    tekliSatir(o, 1);
    tekliSatir(o, 2);
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    ui->expectMessage(kKaydedildi);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        auto* coklu = qobject_cast<QRadioButton*>(f.DBRadioGroupTekliCoklu->group()->button(1));
        tikla(coklu);
        EXPECT_TRUE(f.GroupBoxTekliTS->isEnabled());  // only the next save switches
        tikla(f.BitBtnKaydet);
        EXPECT_FALSE(f.GroupBoxTekliTS->isEnabled());
        EXPECT_TRUE(f.PanelTasimaSenetleri->isEnabled());
        EXPECT_FALSE(f.PanelOBTSSatirlari->isEnabled());  // no document yet
        EXPECT_FALSE(dm->AQOV_TasimaSenediSatirlari->active());

        for (const char* no : {"TS-1", "TS-2"}) {
            onModal<TfrmOBTasimaSenediGir>([&](TfrmOBTasimaSenediGir& d) {
                EXPECT_EQ(d.windowTitle(), "Taşıma Senedi Giriş & Güncelleme");
                // The box the form gives the focus, whether or not its window is active yet.
                EXPECT_EQ(d.focusWidget(), d.DBEditTasimaSenediNo);
                typeText(d.DBEditTasimaSenediNo, QString::fromLatin1(no));
                tikla(d.BitBtnKaydet);
            });
            tikla(f.BitBtnTSEkle);
        }
        EXPECT_EQ(f.cxGridTasimaSenetleri->rowCount(), 2);
        EXPECT_TRUE(f.PanelOBTSSatirlari->isEnabled());
        // A line of the second document, with F4 opening the warehouse list.
        satiraTikla(f.cxGridTasimaSenetleri, 1);
        AyarSecimYapDegistir([](const QString&, const QString&, const QString&, const QString&,
                                const QString&, bool, int) { return QStringLiteral("34000001"); });
        onModal<TfrmOBTasimaSenediSatirGir>([&](TfrmOBTasimaSenediSatirGir& d) {
            EXPECT_EQ(d.windowTitle(), "Taşıma Senedi Satır Giriş & Güncelleme");
            yaz(d.DBEditSatirNo, QStringLiteral("7"));
            // Shortcuts go to the active window: made so here, not waited for from the window
            // system, which under load may still be activating another.
            QApplication::setActiveWindow(&d);
            d.DBEditAmbarKodu->setFocus();
            QTest::keyClick(d.DBEditAmbarKodu, Qt::Key_F4);
            EXPECT_EQ(d.DBEditAmbarKodu->text(), "34000001");
            EXPECT_EQ(d.EditAmbarAdi->text(), "ÖRNEK AMBAR");
            tikla(d.BitBtnKaydet);
        });
        tikla(f.BitBtnOBTSSatirEkle);
        EXPECT_EQ(f.cxGridOBTSSatirlari->rowCount(), 1);
        satiraTikla(f.cxGridTasimaSenetleri, 0);
        EXPECT_EQ(f.cxGridOBTSSatirlari->rowCount(), 0);  // the lines follow the document
    });
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_TasimaSenediSatirlari WHERE OzetBeyanID = ?", {o}), 2);
    EXPECT_EQ(scalar("SELECT TasimaSenediTekliCoklu FROM OV_OzetBeyan WHERE OzetBeyanID = ?", {o})
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT S.TasimaSenediNo FROM OV_OBTSTasimaSenediSatirlari AS L JOIN "
                     "OV_OBTasimaSenetleri AS S ON S.TasimaSenetID = L.TasimaSenetID WHERE "
                     "L.SatirNo = 7 AND L.AmbarKodu = '34000001'")
                  .toString(),
              "TS-2");
}

TEST_F(OzetBeyanTest, DeletingADocumentTakesItsLinesOrNothing) {
    const int o = acma(ob, QStringLiteral("MRN"), QStringLiteral("0"), 1);
    const int s1 = belge(o, QStringLiteral("TS-1"));
    const int s2 = belge(o, QStringLiteral("TS-2"));
    belgeSatiri(s1, 1);
    belgeSatiri(s1, 2);
    belgeSatiri(s2, 1);
    const char* const soru =
        "Taşıma Senedini ve bağlı Taşıma Senedi Satırlarını silmek istiyor musunuz?";
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        ASSERT_EQ(f.cxGridTasimaSenetleri->rowCount(), 2);
        EXPECT_EQ(f.cxGridOBTSSatirlari->rowCount(), 2);
        ui->expectAsk(soru, Ui::Answer::No);
        tikla(f.BitBtnTSSil);
        silinemesin("OV_OBTasimaSenetleri");
        ui->expectAsk(soru, Ui::Answer::Yes)
            .expectMessage("HATA: Kayıt silinemedi! Tekrar deneyin...");
        tikla(f.BitBtnTSSil);
        EXPECT_EQ(say("OV_OBTSTasimaSenediSatirlari"), 3);
        silinebilsin();
        ui->expectAsk(soru, Ui::Answer::Yes).expectMessage("Kayıtlar silindi...");
        tikla(f.BitBtnTSSil);
        ui.verify();
        EXPECT_EQ(f.cxGridTasimaSenetleri->rowCount(), 1);
        EXPECT_EQ(f.cxGridOBTSSatirlari->rowCount(), 1);
    });
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OBTasimaSenetleri WHERE TasimaSenetID = ?", {s1}), 0);
    EXPECT_EQ(
        satir("SELECT COUNT(*) FROM OV_OBTSTasimaSenediSatirlari WHERE TasimaSenetID = ?", {s1}),
        0);
    EXPECT_EQ(
        satir("SELECT COUNT(*) FROM OV_OBTSTasimaSenediSatirlari WHERE TasimaSenetID = ?", {s2}),
        1);
}

TEST_F(OzetBeyanTest, DeletingAnOpeningRemovesBothKindsOfDocumentOrNothingAtAll) {
    const int o = acma(ob, QStringLiteral("MRN"), QStringLiteral("0"), 1);
    tekliSatir(o, 1);
    tekliSatir(o, 2);
    for (const char* no : {"TS-1", "TS-2"}) {
        const int s = belge(o, QString::fromLatin1(no));
        belgeSatiri(s, 1);
        belgeSatiri(s, 2);
    }
    const QList<const char*> tablolar = {"OV_OzetBeyan", "OV_TasimaSenediSatirlari",
                                         "OV_OBTasimaSenetleri", "OV_OBTSTasimaSenediSatirlari"};
    const QList<int> hepsi = {2, 3, 2, 4};  // with the other pre-declaration's opening and line
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    const char* const soru = "ÖZBY Kaydını silecek misiniz?";
    ui->expectAsk(soru, Ui::Answer::No);
    tikla(liste.BitBtnSil);
    // Each step of the delete failing in turn leaves every row where it was.
    for (const char* bozuk : tablolar) {
        SCOPED_TRACE(bozuk);
        silinemesin(bozuk);
        ui->expectAsk(soru, Ui::Answer::Yes).expectMessage("HATA: Kayıt silinemedi!");
        tikla(liste.BitBtnSil);
        ui.verify();
        silinebilsin();
        for (int i = 0; i < tablolar.size(); ++i)
            EXPECT_EQ(say(tablolar[i]), hepsi[i]) << tablolar[i];
    }
    ui->expectAsk(soru, Ui::Answer::Yes);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    QTest::keyClick(liste.cxGrid1DBTableView1->view(), Qt::Key_F9);
    ui.verify();
    EXPECT_EQ(liste.cxGrid1DBTableView1->rowCount(), 0);
    for (int i = 0; i < tablolar.size(); ++i)
        EXPECT_EQ(say(tablolar[i]), i >= 2 ? 0 : 1) << tablolar[i];
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OzetBeyan WHERE OzetBeyanID = ?", {yabanci}), 1);
}

TEST_F(OzetBeyanTest, ThePreDeclarationScreenOpensItsOpenings) {
    acma(ob, QStringLiteral("MRN-EKRAN"));
    ScriptedUiGuard ui;
    TfrmOnBeyanname ekran;
    goster(ekran);
    bool goruldu = false;
    onModal<TfrmOZBY>([&](TfrmOZBY& f) {
        goruldu = f.cxGrid1DBTableView1->rowCount() == 1;
        tikla(f.BitBtnKapat);
    });
    tikla(ekran.BitBtn5);
    EXPECT_TRUE(goruldu);
}

TEST_F(OzetBeyanTest, Screenshot) {
    const QString yer = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (yer.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    const int o = acma(ob, QStringLiteral("26340100EX000123"), QStringLiteral("1"), 1);
    acma(ob, QStringLiteral("26340100EX000124"));
    const int s = belge(o, QStringLiteral("TS-0001"));
    belgeSatiri(s, 1);
    belgeSatiri(s, 2);
    ScriptedUiGuard ui;
    TfrmOZBY liste;
    goster(liste);
    QApplication::processEvents();
    EXPECT_TRUE(liste.grab().save(yer + QStringLiteral("/ozby.png")));
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(yer + QStringLiteral("/ozbygir.png")));
        onModal<TfrmOBTasimaSenediGir>([&](TfrmOBTasimaSenediGir& d) {
            QApplication::processEvents();
            EXPECT_TRUE(d.grab().save(yer + QStringLiteral("/obtasimasenedigir.png")));
            tikla(d.BitBtnKapat);
        });
        tikla(f.BitBtnTSDegistir);
        onModal<TfrmOBTasimaSenediSatirGir>([&](TfrmOBTasimaSenediSatirGir& d) {
            yaz(d.DBEditAmbarKodu, QStringLiteral("YOK"));
            QTest::keyClick(d.DBEditAmbarKodu, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(d.grab().save(yer + QStringLiteral("/obtasimasenedisatirgir.png")));
            tikla(d.BitBtnKapat);
        });
        tikla(f.BitBtnOBTSSatirDegistir);
    });
    // The single kind, with its line dialog.
    satiraTikla(liste.cxGrid1DBTableView1, 1);
    duzenle(liste, false, [&](TfrmOZBYGir& f) {
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(yer + QStringLiteral("/ozbygir_tekli.png")));
        onModal<TfrmTasimaSenediSatirGir>([&](TfrmTasimaSenediSatirGir& d) {
            QApplication::processEvents();
            EXPECT_TRUE(d.grab().save(yer + QStringLiteral("/tasimasenedisatirgir.png")));
            tikla(d.BitBtnKapat);
        });
        tikla(f.BitBtnTSSatirEkle);
    });
}

}  // namespace
}  // namespace ov::test
