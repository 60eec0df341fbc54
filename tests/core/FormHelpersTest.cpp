#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/FormKit.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

namespace {

const QString kSoru = QStringLiteral("Kayıtı silmek istiyor musunuz?");

class KayitSilTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = ov::Connection::sqlite(":memory:");
        db->exec("CREATE TABLE OV_Sepet (SepetKodu VARCHAR(20) PRIMARY KEY, SEPETKG FLOAT)");
        ds = std::make_unique<ov::Dataset>(db.get());
    }
    int count() { return db->scalar("SELECT COUNT(*) FROM OV_Sepet").toInt(); }
    std::unique_ptr<ov::Connection> db;
    std::unique_ptr<ov::Dataset> ds;
};

}  // namespace

TEST_F(KayitSilTest, EmptyDatasetIsNotAsked) {
    ov::test::ScriptedUiGuard ui;
    ds->setSql("SELECT * FROM OV_Sepet");
    ds->open();
    EXPECT_FALSE(KayitSil(ds.get()));
    EXPECT_FALSE(KayitSil(nullptr));
}

TEST_F(KayitSilTest, DeletesOnlyAfterOk) {
    db->exec("INSERT INTO OV_Sepet VALUES ('S-1', 1.5), ('S-2', 2.5)");
    ds->setSql("SELECT * FROM OV_Sepet ORDER BY SepetKodu");
    ds->open();
    ov::test::ScriptedUiGuard ui;
    ui->expectAsk(kSoru, ov::Ui::Answer::Cancel).expectAsk(kSoru, ov::Ui::Answer::Ok);
    EXPECT_FALSE(KayitSil(ds.get()));
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(KayitSil(ds.get()));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(db->scalar("SELECT SepetKodu FROM OV_Sepet").toString(), QStringLiteral("S-2"));
}

TEST_F(KayitSilTest, FailedDeleteIsReported) {
    db->exec("INSERT INTO OV_Sepet VALUES ('S-1', 1.5)");
    ds->setSql("SELECT COUNT(*) AS Adet FROM OV_Sepet");  // no row of a table to delete
    ds->open();
    ov::test::ScriptedUiGuard ui;
    // the program's text, then the cause
    ui->expectAsk(kSoru, ov::Ui::Answer::Ok)
        .expectMessage("HATA : Kayıt silinemedi!\nHATA: Sorgunun yazılabilir bir tablosu yok.");
    EXPECT_FALSE(KayitSil(ds.get()));
    EXPECT_EQ(count(), 1);
}

namespace {

// A small data-entry form with one control of every kind the helpers know.
struct Form {
    QWidget w;
    QPushButton* kapat = add<QPushButton>("BitBtn_Kapat");
    QPushButton* kaydet = add<QPushButton>("BitBtn_Kaydet");
    QLineEdit* dbEdit = add<QLineEdit>("DBEditFaturaNo", true);
    QLineEdit* edit = add<QLineEdit>("EditArama");
    QCheckBox* dbCheck = add<QCheckBox>("DBCheckBoxOnaylandi", true);
    QCheckBox* check = add<QCheckBox>("CheckBox1");
    QComboBox* dbCombo = add<QComboBox>("DBComboBoxDoviz", true);
    QPlainTextEdit* dbMemo = add<QPlainTextEdit>("DBMemoNotlar", true);
    QGroupBox* dbRadio = add<QGroupBox>("DBRadioGroupTip", true);
    QWidget* navigator = add<QWidget>("cxDBNavigator1");
    ov::DataGrid* grid = add<ov::DataGrid>("cxGrid1");
    QStandardItemModel model{3, 2};

    Form() {
        new QVBoxLayout(&w);
        navigator->setProperty(ov::kDataNavigatorProperty, true);
        auto* radio = new QRadioButton("IM", dbRadio);
        radio->setObjectName("RadioIM");
        grid->setModel(&model);
        grid->view()->setEditTriggers(QAbstractItemView::DoubleClicked);
    }
    template <class T>
    T* add(const char* name, bool dataAware = false) {
        auto* c = new T(&w);
        c->setObjectName(QString::fromUtf8(name));
        if (dataAware)
            c->setProperty(ov::kDataFieldProperty, QString::fromUtf8(name));
        return c;
    }
};

}  // namespace

TEST(FormSaltOkunurTest, LocksTheDataControlsAndLeavesTheNamedOnes) {
    Form f;
    FormSaltOkunur(&f.w, true, "bitbtn_kapat;");
    EXPECT_TRUE(f.kapat->isEnabled());
    EXPECT_FALSE(f.kaydet->isEnabled());
    EXPECT_FALSE(f.dbEdit->isEnabled());
    EXPECT_TRUE(f.dbEdit->isReadOnly());
    EXPECT_TRUE(f.edit->isEnabled()) << "a plain edit box is not a data control";
    EXPECT_TRUE(f.dbCheck->isEnabled());
    EXPECT_TRUE(f.dbCheck->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(f.dbCheck->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(f.check->isEnabled());
    EXPECT_TRUE(f.dbCombo->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(f.dbCombo->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_TRUE(f.dbMemo->isReadOnly());
    EXPECT_EQ(f.dbMemo->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(f.dbMemo->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_TRUE(f.dbRadio->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(f.navigator->isEnabled());
    EXPECT_EQ(f.grid->view()->editTriggers(), QAbstractItemView::NoEditTriggers);

    FormSaltOkunur(&f.w, false, "BitBtn_Kapat;");
    EXPECT_TRUE(f.kaydet->isEnabled());
    EXPECT_TRUE(f.dbEdit->isEnabled());
    EXPECT_FALSE(f.dbEdit->isReadOnly());
    EXPECT_TRUE(f.dbEdit->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(f.dbCheck->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(f.check->isEnabled());
    EXPECT_EQ(f.dbMemo->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
    EXPECT_EQ(f.dbMemo->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    EXPECT_TRUE(f.navigator->isEnabled());
    EXPECT_EQ(f.grid->view()->editTriggers(), QAbstractItemView::DoubleClicked);
}

TEST(FormSaltOkunurTest, ANameWithoutItsSemicolonIsNotLeftOut) {
    Form f;
    FormSaltOkunur(&f.w, true, "BitBtn_Kaydet;BitBtn_Kapat");
    EXPECT_FALSE(f.kapat->isEnabled());
    EXPECT_TRUE(f.kaydet->isEnabled());
}

TEST(FormSizeLimitTest, LimitsToTheWorkArea) {
    const struct {
        int value, extent, percent, expected;
    } cases[] = {
        {700, 1000, 99, 700},   {990, 1000, 99, 990},
        {991, 1000, 99, 990},   {2000, 1050, 99, 1040},  // 1039.5: the even neighbour
        {2000, 1150, 99, 1138},                          // 1138.5
        {2000, 1025, 98, 1004},                          // 1004.5
        {2000, 1024, 98, 1004},                          // 1003.52
    };
    for (const auto& c : cases)
        EXPECT_EQ(ov::limitToWorkArea(c.value, c.extent, c.percent), c.expected)
            << c.value << " " << c.extent << " " << c.percent;
    EXPECT_EQ(FormYukseklikSiniri(100), 100);
    EXPECT_LE(FormGenislikSiniri(100000), 100000);
}

TEST(GridSatirRenklendirTest, RowsAlternateAndTheSelectedRowIsSkyBlue) {
    const struct {
        int recNo;
        bool selected;
        QColor background;
    } cases[] = {
        {1, false, QColor(250, 240, 230)}, {2, false, QColor(255, 248, 220)},
        {3, false, QColor(250, 240, 230)}, {2, true, QColor(166, 202, 240)},
        {1, true, QColor(166, 202, 240)},
    };
    for (const auto& c : cases) {
        ov::RowStyle s;
        GridSatirRenklendir(c.recNo, c.selected, s);
        EXPECT_EQ(s.background, c.background) << c.recNo << c.selected;
        EXPECT_EQ(s.foreground.isValid(), c.selected);
    }
    QStandardItemModel model(4, 2);
    ov::DataGrid grid;
    grid.setModel(&model);
    GridSatirRenklendir(grid);
    grid.setCurrentRow(2);
    EXPECT_EQ(grid.styleOfRow(0, false).background, QColor(250, 240, 230));
    EXPECT_EQ(grid.styleOfRow(1, false).background, QColor(255, 248, 220));
    EXPECT_EQ(grid.styleOfRow(2, false).background, QColor(166, 202, 240)) << "focused row";
    EXPECT_EQ(grid.styleOfRow(3, true).foreground, QColor(Qt::black));
}

TEST(MakeRoundedTest, CornersAreCutAndFollowTheSize) {
    QLineEdit edit;
    edit.resize(100, 22);
    edit.show();
    MakeRounded(&edit);
    EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(edit.mask().contains(QPoint(1, 0)));
    EXPECT_FALSE(edit.mask().contains(QPoint(99, 21)));
    EXPECT_TRUE(edit.mask().contains(QPoint(50, 11)));
    edit.resize(200, 22);
    EXPECT_TRUE(edit.mask().contains(QPoint(150, 11)));
    EXPECT_FALSE(edit.mask().contains(QPoint(199, 21)));

    QPlainTextEdit memo;
    const qreal before = memo.document()->documentMargin();
    MakeRounded(&memo);
    MakeRounded(&memo);
    EXPECT_EQ(memo.document()->documentMargin(), before + 5) << "the margin is added once";
}

TEST(FormGorunumAyarlaTest, GivesEditsCombosAndButtonsTheUniformLook) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* combo = new QComboBox(&form);
    combo->setEditable(true);
    auto* button = new QPushButton("&Tamam", &form);
    auto* radios = new QGroupBox("Tip", &form);
    new QRadioButton("IM", radios);
    FormGorunumAyarla(&form);
    EXPECT_FALSE(edit->hasFrame());
    EXPECT_EQ(edit->font().pointSize(), 9);
    EXPECT_EQ(edit->height(), edit->sizeHint().height() - 1) << "automatic height, less 1";
    EXPECT_FALSE(edit->mask().isEmpty());
    EXPECT_TRUE(combo->lineEdit()->mask().isEmpty()) << "the combo box's own edit is left alone";
    EXPECT_EQ(combo->font().pointSize(), 9);
    EXPECT_FALSE(button->mask().isEmpty());
    EXPECT_EQ(radios->font().pointSize(), 9);
}

// Widgets bound by the field binder are the data controls the rule looks for: locked, the
// user's typing and clicks no longer reach the record.
TEST(FormSaltOkunurTest, FindsTheWidgetsOfTheFieldBinder) {
    auto db = ov::Connection::sqlite(":memory:");
    db->open();
    db->exec(
        "CREATE TABLE OV_Fatura (FaturaID INTEGER PRIMARY KEY, FaturaNo varchar(20), "
        "Notlar text, Onaylandi bit, FaturaTipi int, FaturaDovizi varchar(3))");
    db->exec(
        "INSERT INTO OV_Fatura (FaturaNo, Notlar, Onaylandi, FaturaTipi, FaturaDovizi) "
        "VALUES ('F-1', 'not', 1, 0, 'EUR')");
    ov::Dataset ds(db.get());
    ds.setSql("SELECT * FROM OV_Fatura WITH(NOLOCK)");
    ds.open();

    QWidget form;
    auto* l = new QVBoxLayout(&form);
    auto* no = new QLineEdit(&form);
    auto* notlar = new QPlainTextEdit(&form);
    auto* onay = new QCheckBox("Onaylandı", &form);
    auto* tip = new TRadioGroup("Tip", {"Normal", "Proforma"}, &form);
    auto* doviz = new QComboBox(&form);
    doviz->addItems({"EUR", "USD"});
    auto* kod = new QLineEdit(&form);
    auto* sec = new QPushButton(">", &form);
    auto* kapat = new QPushButton("Kapat", &form);
    kapat->setObjectName("BitBtn_Kapat");
    auto* arama = new QLineEdit(&form);  // not bound
    for (QWidget* w :
         std::initializer_list<QWidget*>{no, notlar, onay, tip, doviz, kod, sec, kapat, arama})
        l->addWidget(w);
    ov::FieldBinder b;
    b.addText(no, &ds, "FaturaNo");
    b.addMemo(notlar, &ds, "Notlar");
    b.addCheck(onay, &ds, "Onaylandi");
    b.addRadio(tip, &ds, "FaturaTipi");
    b.addCombo(doviz, &ds, "FaturaDovizi");
    b.addCode(kod, sec, &ds, "FaturaDovizi", [](const QString&) { return QString("USD"); });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Clicks as the window gets them, so the rule's blocked mouse input counts.
    const auto tikla = [&form](QWidget* w, QPoint at) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, w->mapTo(&form, at));
    };
    FormSaltOkunur(&form, true, "BitBtn_Kapat;");
    ov::test::typeText(no, "X");
    ov::test::typeText(notlar, "X");
    tikla(onay, QPoint(6, onay->height() / 2));
    QRadioButton* proforma = tip->findChildren<QRadioButton*>().at(1);
    tikla(proforma, QPoint(6, proforma->height() / 2));
    tikla(sec, sec->rect().center());
    EXPECT_EQ(ds.state(), ov::DatasetState::Browse) << "nothing reached the record";
    EXPECT_EQ(no->text(), "F-1");
    EXPECT_EQ(notlar->toPlainText(), "not");
    EXPECT_TRUE(onay->isChecked());
    EXPECT_EQ(tip->itemIndex(), 0);
    EXPECT_TRUE(doviz->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(sec->isEnabled());
    EXPECT_TRUE(kapat->isEnabled());
    EXPECT_FALSE(arama->isReadOnly()) << "an unbound box is no data control";

    FormSaltOkunur(&form, false, "BitBtn_Kapat;");
    no->setFocus();
    QTest::keyClick(no, Qt::Key_End);
    ov::test::typeText(no, "X");
    EXPECT_EQ(ds.fieldByName("FaturaNo").asString(), "F-1X");
    tikla(proforma, QPoint(6, proforma->height() / 2));
    EXPECT_EQ(ds.fieldByName("FaturaTipi").asInteger(), 1);
}
