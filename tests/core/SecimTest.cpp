#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/DataModuleFixture.h"
#include "core/formSecim.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataGrid.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::Dataset;

namespace {

class Secim : public ov::test::DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->QryGenel->setConnection(dm->TesnarDB.get());
    }

    // Runs `adim` on the lookup dialog once it is shown modally.
    void dialogda(std::function<void(TfrmSecim&)> adim) {
        QTimer::singleShot(0, [adim] {
            auto* f = qobject_cast<TfrmSecim*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "the lookup dialog is not shown";
                QApplication::activeModalWidget()->close();
                return;
            }
            adim(*f);
        });
    }

    // The dialog over the Secim fields, shown without a modal loop.
    std::unique_ptr<TfrmSecim> ac(const QString& tablo, const QString& sutunlar,
                                  const QString& donen, const QString& mevcut, bool trkli,
                                  int tur) {
        dm->SecimTablo = tablo;
        dm->SecimListelenecek = sutunlar;
        dm->SecimDonecekAlan = donen;
        dm->SecimSonucu = mevcut;
        dm->SecimTrkli = trkli;
        dm->SecimAdresTuru = tur;
        dm->SecimEkranBaslik = QStringLiteral("Test");
        auto f = std::make_unique<TfrmSecim>();
        f->show();
        return f;
    }

    // Types the text key by key, as a keyboard would (any letter, Turkish ones too).
    static void yaz(QWidget* w, const QString& metin) {
        for (QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &bas);
        }
    }

    static QString gecerli(const char* alan) {
        return DM1->QryGenel->fieldByName(QLatin1String(alan)).asString();
    }
    static QStringList sutun(const char* alan) {
        QStringList l;
        Dataset& q = *DM1->QryGenel;
        for (q.first(); !q.eof(); q.next())
            l << q.fieldByName(QLatin1String(alan)).asString();
        return l;
    }

    ov::test::ScriptedUiGuard ui;
};

struct SqlDurumu {
    const char* tablo;
    const char* sutunlar;
    int tur;
    int beyanTuru;
    bool trkli;
    bool referans;
    const char* sql;
    QVariantList degerler;
};

}  // namespace

TEST(SecimSQL, PerTableAndKindWithValuesBound) {
    const SqlDurumu durumlar[] = {
        {"ULKELER",
         "KODU,ADI",
         9,
         0,
         false,
         true,
         "SELECT  KODU,ADI FROM ULKELER WITH(NOLOCK)\r\nWHERE IPTAL IS NULL OR IPTAL = "
         "0\r\nORDER BY KODU",
         {}},
        {"BANKALAR",
         "KODU,ADI,SUBE",
         9,
         0,
         true,
         true,
         "SELECT  KODU,ADI,SUBE FROM BANKALAR WITH(NOLOCK)\r\nWHERE IPTAL IS NULL OR IPTAL = "
         "0\r\n ORDER BY ADI,SUBE",
         {}},
        {"KULLANICI",
         "KULLANICIID,ADISOYADI",
         9,
         0,
         true,
         true,
         "SELECT  KULLANICIID,ADISOYADI FROM KULLANICI WITH(NOLOCK)\r\n ORDER BY ADI",
         {}},
        {"ADRES",
         "ADI,VERGINO,FIRMAREFERANS,ADRESID",
         0,
         0,
         true,
         true,
         "SELECT  ADI,VERGINO,FIRMAREFERANS,ADRESID FROM ADRES WITH(NOLOCK)\r\nWHERE "
         "ADRESSAHIBICINSI = ? AND IPTAL = 0\r\nAND FIRMAREFERANS <> ''\r\n ORDER BY ADI",
         {0}},
        {"ADRES",
         "ADI,ADRESID",
         6,
         0,
         true,
         false,
         "SELECT  ADI,ADRESID FROM ADRES WITH(NOLOCK)\r\nWHERE ADRESSAHIBICINSI = ? AND IPTAL = "
         "0\r\n ORDER BY ADI",
         {6}},
        // Kinds 7 and 8 hide the firm-reference box: it no longer counts.
        {"ADRES",
         "ADI,ADRESID",
         8,
         0,
         true,
         true,
         "SELECT  ADI,ADRESID FROM ADRES WITH(NOLOCK)\r\nWHERE ADRESSAHIBICINSI = ? AND IPTAL = "
         "0\r\n ORDER BY ADI",
         {8}},
        {"REJIMKODLARI",
         "KODU,ADI",
         20,
         1,
         false,
         true,
         "SELECT  KODU,ADI FROM REJIMKODLARI WITH(NOLOCK)\r\nWHERE (IPTAL IS NULL OR IPTAL = 0) "
         "AND (KODU LIKE ? OR KODU IN (?,?))\r\nORDER BY KODU",
         {QStringLiteral("[04569]%"), QStringLiteral("8000"), QStringLiteral("8200")}},
        {"REJIMKODLARI",
         "KODU,ADI",
         20,
         2,
         false,
         true,
         "SELECT  KODU,ADI FROM REJIMKODLARI WITH(NOLOCK)\r\nWHERE (IPTAL IS NULL OR IPTAL = 0) "
         "AND (KODU LIKE ? OR KODU = ?)\r\nORDER BY KODU",
         {QStringLiteral("[123]%"), QStringLiteral("8100")}},
        {"REJIMKODLARI",
         "KODU,ADI",
         20,
         7,
         false,
         true,
         "SELECT  KODU,ADI FROM REJIMKODLARI WITH(NOLOCK)\r\nWHERE IPTAL IS NULL OR IPTAL = "
         "0\r\nORDER BY KODU",
         {}},
        // Without kind 20 the declaration type restricts nothing.
        {"REJIMKODLARI",
         "KODU,ADI",
         9,
         1,
         false,
         true,
         "SELECT  KODU,ADI FROM REJIMKODLARI WITH(NOLOCK)\r\nWHERE IPTAL IS NULL OR IPTAL = "
         "0\r\nORDER BY KODU",
         {}},
    };
    for (const SqlDurumu& d : durumlar) {
        const TSqlKosul k = SecimSQL(QLatin1String(d.tablo), QLatin1String(d.sutunlar), d.tur,
                                     d.beyanTuru, d.trkli, d.referans);
        EXPECT_EQ(k.sql, QString::fromUtf8(d.sql)) << d.tablo << " " << d.tur;
        EXPECT_EQ(k.params, d.degerler) << d.tablo << " " << d.tur;
    }
    EXPECT_THROW(SecimSQL(QStringLiteral("ADRES; DROP TABLE ADRES"), QStringLiteral("ADI"), 9, 0,
                          true, false),
                 ov::DbError);
    EXPECT_THROW(
        SecimSQL(QStringLiteral("ADRES"), QStringLiteral("ADI,(SELECT 1)"), 9, 0, true, false),
        ov::DbError);
}

TEST_F(Secim, RegimeCodesOfAnImportDeclaration) {
    t->db().exec(QStringLiteral("UPDATE REJIMKODLARI SET IPTAL = 1 WHERE KODU IN (?, ?)"),
                 {QStringLiteral("4071"), QStringLiteral("8200")});
    auto f = ac(QStringLiteral("REJIMKODLARI"), QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                {}, false, 20);
    dm->SecimBeyanTuru = 1;
    f->ListeyiAc();
    EXPECT_EQ(sutun("KODU"),
              (QStringList{"4000", "4051", "5100", "5171", "5300", "6121", "6123", "8000"}));
    EXPECT_FALSE(f->Panel6->isVisible());
    EXPECT_TRUE(f->Panel11->isVisible());  // the full name of a regime
    dm->SecimBeyanTuru = 3;
    f->ListeyiAc();
    EXPECT_EQ(sutun("KODU"), (QStringList{"TREX", "TRIM"}));
}

TEST_F(Secim, PartiesOfAKindWithOrWithoutFirmReference) {
    t->adres(QStringLiteral("B YURTİÇİ"), QStringLiteral("R1"), 0);
    t->adres(QStringLiteral("A YURTİÇİ REFERANSSIZ"), {}, 0);
    t->adres(QStringLiteral("C YURTDIŞI"), QStringLiteral("R2"), 1);
    auto f = ac(QStringLiteral("ADRES"),
                QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE"),
                QStringLiteral("ADRESID"), {}, true, 0);
    EXPECT_EQ(sutun("ADI"), QStringList{QStringLiteral("B YURTİÇİ")});
    EXPECT_TRUE(f->Panel6->isVisible());
    EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f->RBKod->text(), QStringLiteral("F.&Referans'tan Ara Alt+R"));
    EXPECT_FALSE(f->CheckBoxIcindeGecen->isChecked());
    EXPECT_FALSE(f->EditSube->isVisible());

    // The id is hidden; the titles are Turkish.
    QStringList basliklar;
    for (int c = 0; c < f->DataSource1->columnCount(); ++c)
        basliklar << f->DataSource1->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(basliklar,
              (QStringList{"Adı", "Vergi No", "Firma Referans", "Cadde", "P.Kodu", "İl/İlçe"}));

    // A search keeps the columns as they were set up.
    const int genislik = f->DBGrid1->columnWidth(1);
    EXPECT_GT(genislik, f->DBGrid1->fontMetrics().averageCharWidth() * 16);
    yaz(f->EditArastir, QStringLiteral("yurt"));
    EXPECT_EQ(f->DBGrid1->columnWidth(1), genislik);

    f->ChkSadeceReferansNolular->click();
    EXPECT_EQ(sutun("ADI"),
              (QStringList{QStringLiteral("A YURTİÇİ REFERANSSIZ"), QStringLiteral("B YURTİÇİ")}));

    // A kind chosen in the box opens the list again and stays after the dialog.
    f->ComboBox1->setCurrentIndex(1);
    emit f->ComboBox1->activated(1);
    EXPECT_EQ(sutun("ADI"), QStringList{QStringLiteral("C YURTDIŞI")});
    f->BitBtn2->click();
    EXPECT_EQ(dm->SecimAdresTuru, 1);
    EXPECT_FALSE(dm->QryGenel->active());
}

TEST_F(Secim, PickReturnsTheKeyTrimmedAndCancelTheCallersValue) {
    t->db().exec(QStringLiteral("UPDATE ULKELER SET KODU = ? WHERE KODU = ?"),
                 {QStringLiteral(" 052 "), QStringLiteral("052")});
    dialogda([](TfrmSecim& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ülke Seçimi"));
        EXPECT_TRUE(DM1->QryGenel->locate(QStringLiteral("ADI"), QStringLiteral("TÜRKİYE")));
        f.BitBtn1->click();
    });
    EXPECT_EQ(SecimYap(QStringLiteral("Ülke Seçimi"), QStringLiteral("ULKELER"),
                       QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), QStringLiteral(" 400"),
                       false, 9),
              QStringLiteral("052"));
    EXPECT_FALSE(dm->QryGenel->active());

    for (auto kapat : {std::function<void(TfrmSecim&)>([](TfrmSecim& f) { f.BitBtn2->click(); }),
                       std::function<void(TfrmSecim&)>([](TfrmSecim& f) { f.reject(); })}) {
        dialogda([kapat](TfrmSecim& f) {
            EXPECT_EQ(gecerli("KODU"), QStringLiteral("400"));  // positioned on the value
            kapat(f);
        });
        EXPECT_EQ(
            SecimYap(QStringLiteral("Ülke"), QStringLiteral("ULKELER"), QStringLiteral("KODU,ADI"),
                     QStringLiteral("KODU"), QStringLiteral(" 400 "), false, 9),
            QStringLiteral(" 400 "));
    }

    // An empty list: "Tamam" picks nothing, the caller keeps its value.
    t->db().exec(QStringLiteral("UPDATE REJIMKODLARI SET IPTAL = 1 WHERE KODU = ?"),
                 {QStringLiteral("7200")});
    dialogda([](TfrmSecim& f) { f.BitBtn1->click(); });
    EXPECT_EQ(SecimYapBeyanTuru(QStringLiteral("Rejim"), QStringLiteral("REJIMKODLARI"),
                                QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                                QStringLiteral("X"), false, 20, 0),
              QStringLiteral("X"));
    EXPECT_EQ(dm->SecimBeyanTuru, 0);
}

TEST_F(Secim, CurrentValueIsAPartialCaseSensitiveKey) {
    auto f = ac(QStringLiteral("REJIMKODLARI"), QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                QStringLiteral("40"), false, 9);
    EXPECT_EQ(gecerli("KODU"), QStringLiteral("4000"));  // the first of 4000, 4051, 4071
    EXPECT_EQ(f->DBGrid1->currentRow() + 1, dm->QryGenel->recNo());
    EXPECT_EQ(f->DBMemo1->toPlainText(), QStringLiteral("SERBEST DOLAŞIMA GİRİŞ"));

    f.reset();

    f = ac(QStringLiteral("REJIMKODLARI"), QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
           QStringLiteral("tr"), false, 9);
    EXPECT_EQ(dm->QryGenel->recNo(), 1);  // "TR..." does not begin with "tr"

    t->adres(QStringLiteral("BİRİNCİ"));
    const int ikinci = t->adres(QStringLiteral("İKİNCİ"));
    f.reset();
    f = ac(QStringLiteral("ADRES"), QStringLiteral("ADI,ADRESID"), QStringLiteral("ADRESID"),
           QString::number(ikinci), true, 9);
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("İKİNCİ"));
    f->BitBtn1->click();
    EXPECT_EQ(dm->SecimSonucu, QString::number(ikinci));
}

TEST_F(Secim, TypingSearchesInTurkishUpperCase) {
    t->db().exec(QStringLiteral("DELETE FROM ULKELER"));
    for (const char* ad : {"KIRGIZİSTAN", "İRAN", "IRAK"})
        t->insert("ULKELER", {{"KODU", QString::fromUtf8(ad).left(3)}, {"ADI", ad}});
    auto f = ac(QStringLiteral("ULKELER"), QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), {},
                true, 9);
    ASSERT_EQ(sutun("ADI"), (QStringList{"IRAK", "İRAN", "KIRGIZİSTAN"}));
    dm->QryGenel->last();

    yaz(f->EditArastir, QStringLiteral("i"));
    EXPECT_EQ(f->EditArastir->text(), QStringLiteral("İ"));
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("İRAN"));  // İ, not I, from the top
    EXPECT_EQ(f->DBGrid1->currentRow(), 1);
    yaz(f->EditArastir, QStringLiteral("r"));
    EXPECT_EQ(f->EditArastir->text(), QStringLiteral("İR"));
    f->BitBtnSonraki->click();  // no other row holds İR: the row stays
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("İRAN"));

    f->EditArastir->clear();
    yaz(f->EditArastir, QStringLiteral("ı"));
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("IRAK"));
    f->BitBtnSonraki->click();
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("KIRGIZİSTAN"));
    f->BitBtnSonraki->click();  // wraps around to the top
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("IRAK"));

    // By code: a prefix, and the box's contains mode goes off.
    f->RBKod->click();
    EXPECT_FALSE(f->CheckBoxIcindeGecen->isChecked());
    f->EditArastir->clear();
    yaz(f->EditArastir, QStringLiteral("kı"));
    EXPECT_EQ(gecerli("KODU"), QStringLiteral("KIR"));
    f->RBAd->click();
    EXPECT_TRUE(f->CheckBoxIcindeGecen->isChecked());
}

TEST_F(Secim, EnterInTheSearchBoxPicksTheFoundRow) {
    const struct {
        const char* yazilan;
        Qt::Key tus;
        const char* beklenen;  // the caller's value when nothing is found
    } durumlar[] = {{"kiye", Qt::Key_Return, "052"},
                    {"kiye", Qt::Key_Enter, "052"},
                    {"zzz", Qt::Key_Return, "400"}};  // the row it stood on
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        dialogda([d](TfrmSecim& f) {
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            ASSERT_TRUE(f.EditArastir->hasFocus());
            QTest::keyClicks(f.EditArastir, QString::fromUtf8(d.yazilan));
            // Tabbed through the buttons and back: Enter still picks the row.
            for (int i = 0; i < 12 && !f.BitBtn2->hasFocus(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            f.EditArastir->setFocus();
            QTest::keyClick(f.EditArastir, d.tus,
                            d.tus == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            if (f.isVisible()) {
                ADD_FAILURE() << "Enter did not close the dialog";
                f.reject();
            }
        });
        EXPECT_EQ(SecimYap(QStringLiteral("Ülke Seçimi"), QStringLiteral("ULKELER"),
                           QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                           QStringLiteral("400"), false, 9),
                  QString::fromUtf8(d.beklenen));
    }
}

TEST_F(Secim, BanksAreSearchedByNameAndBranch) {
    t->insert("BANKALAR", {{"KODU", "0064"}, {"ADI", "TÜRKİYE İŞ BANKASI"}, {"SUBE", "KADIKÖY"}});
    auto f = ac(QStringLiteral("BANKALAR"), QStringLiteral("KODU,ADI,SUBE"), QStringLiteral("KODU"),
                {}, true, 9);
    EXPECT_TRUE(f->EditSube->isVisible());
    EXPECT_TRUE(f->Panel14->isVisible());
    EXPECT_FALSE(f->Panel6->isVisible());
    yaz(f->EditArastir, QStringLiteral("iş"));
    EXPECT_EQ(gecerli("SUBE"), QStringLiteral("KADIKÖY"));  // ordered by name and branch
    yaz(f->EditSube, QStringLiteral("me"));
    EXPECT_EQ(gecerli("SUBE"), QStringLiteral("MERKEZ"));
    EXPECT_EQ(gecerli("ADI"), QStringLiteral("TÜRKİYE İŞ BANKASI"));
    f->BitBtn1->click();
    EXPECT_EQ(dm->SecimSonucu, QStringLiteral("0064"));
}

// OV_SCREENSHOT_DIR=<folder> saves pictures of the dialog for a look.
TEST_F(Secim, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    t->adres(QStringLiteral("ZEV OTOMOTİV SANAYİ VE TİCARET A.Ş."), QStringLiteral("ZEV01"), 0,
             QStringLiteral("9980012345"));
    t->adres(QStringLiteral("ÇAĞDAŞ LOJİSTİK HİZMETLERİ LTD. ŞTİ."), QStringLiteral("CGD"), 0,
             QStringLiteral("2210098765"));
    t->adres(QStringLiteral("ÖZGÜR İTHALAT İHRACAT"), QStringLiteral("OZG"), 0,
             QStringLiteral("6660001112"));
    auto f = ac(QStringLiteral("ADRES"),
                QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE"),
                QStringLiteral("ADRESID"), {}, true, 0);
    f->setWindowTitle(QStringLiteral("Yurt İçi Firma Seçimi"));
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(klasor).filePath(QStringLiteral("secim-adres.png"))));
    f.reset();
    f = ac(QStringLiteral("REJIMKODLARI"), QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
           QStringLiteral("40"), false, 9);
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(klasor).filePath(QStringLiteral("secim-rejim.png"))));
    f.reset();
    f = ac(QStringLiteral("BANKALAR"), QStringLiteral("KODU,ADI,SUBE"), QStringLiteral("KODU"), {},
           true, 9);
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(klasor).filePath(QStringLiteral("secim-banka.png"))));
}

TEST(KayitAra, FindsFromTheTopOrTheNextRowAndWrapsOnce) {
    auto db = ov::Connection::sqlite(QStringLiteral(":memory:"));
    db->open();
    db->exec(
        QStringLiteral("CREATE TABLE T (KODU varchar(10), ADI varchar(40), SUBE "
                       "varchar(40))"));
    const char* const satirlar[][3] = {
        {"01", "ALMANYA", "MERKEZ"},
        {"02", "IRAK", ""},
        {"03", "İRAN", ""},
        {"04", "KIRGIZİSTAN", ""},
        {"05", "İŞ BANKASI", "MERKEZ"},
        {"06", "İŞ BANKASI", "KADIKÖY"},
        {"07", "ziraat bankası", "ŞİŞLİ"},
    };
    for (const auto& s : satirlar)
        db->exec(QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"),
                 {QString::fromUtf8(s[0]), QString::fromUtf8(s[1]), QString::fromUtf8(s[2])});
    Dataset q(db.get());
    q.setSql(QStringLiteral("SELECT * FROM T ORDER BY KODU"));
    q.open();
    const QString adi = QStringLiteral("ADI"), sube = QStringLiteral("SUBE");
    auto kod = [&] { return q.fieldByName(QStringLiteral("KODU")).asString(); };

    struct Durum {
        const char* aranan;
        const char* tus;
        const char* sube;
        bool bastan;
        bool icinde;
        int baslangic;  // record number before the search
        const char* bulunan;
        bool bulundu;
    };
    const Durum durumlar[] = {
        {"", "İ", "", true, true, 1, "03", true},      // İ, not I
        {"", "I", "", true, true, 7, "02", true},      // I, not İ
        {"İR", "", "", true, false, 5, "03", true},    // begins with
        {"RAN", "", "", true, false, 1, "01", false},  // not at the start: the row stays
        {"", "", "", true, false, 4, "01", true},      // an empty prefix matches the first row
        {"", "", "", true, true, 4, "04", false},      // an empty text is contained nowhere
        {"BANKASI", "", "", false, true, 5, "06", true},
        {"BANKASI", "", "", false, true, 7, "05", true},  // wraps to the first match above
        {"ALMANYA", "", "", false, true, 1, "01", true},  // the only match: found again
        {"ZİRAAT", "", "", true, true, 1, "07", true},    // the row's text in upper case
        {"İŞ", "", "KAD", true, false, 1, "06", true},    // name and branch both
        {"İŞ", "", "", false, false, 5, "06", true},      // an empty branch matches any
        {"İŞ", "", "BEŞ", true, false, 2, "02", false},
    };
    for (const Durum& d : durumlar) {
        q.setRecNo(d.baslangic);
        const bool bulundu = KayitAra(q, adi, QString::fromUtf8(d.aranan),
                                      (QString::fromUtf8(d.tus) + QChar()).at(0), sube,
                                      QString::fromUtf8(d.sube), QChar(), d.bastan, d.icinde);
        EXPECT_EQ(bulundu, d.bulundu) << d.aranan << d.tus << "/" << d.sube;
        EXPECT_EQ(kod(), QString::fromUtf8(d.bulundu ? d.bulunan : satirlar[d.baslangic - 1][0]))
            << d.aranan << d.tus << "/" << d.sube;
    }
}
