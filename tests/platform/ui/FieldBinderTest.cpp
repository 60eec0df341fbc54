#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/FormKit.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"
#include "support/TypeText.h"

using namespace ov;

namespace {

void selectAllAndType(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    test::typeText(w, text);
}

// One widget kind: how it is made and bound, what it shows, and the user's edit.
struct Kind {
    const char* name;
    const char* field;
    std::function<QWidget*(FieldBinder&, Dataset*, QWidget*)> make;
    std::function<QString(QWidget*)> shown;
    std::function<void(QWidget*)> edit;
    const char* before;  // what it shows of the stored record
    const char* after;   // what it shows after the edit
    const char* stored;  // the column's text after the post (a prefix for dates)
};

QAbstractButton* button(QWidget* w, int i) {
    return w->findChildren<QRadioButton*>().at(i);
}

QString checkedText(QWidget* w) {
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->isChecked())
            return r->text();
    return {};
}

QString pickedCode;  // what the code lookup was given

const Kind kKinds[] = {
    {"text", "Ad",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* e = new QLineEdit(p);
         b.addText(e, ds, "Ad");
         return e;
     },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
     [](QWidget* w) { selectAllAndType(w, QStringLiteral("Yeni ad")); }, "ESKİ", "Yeni ad",
     "Yeni ad"},
    {"integer text", "Adet",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* e = new QLineEdit(p);
         b.addText(e, ds, "Adet");
         return e;
     },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
     [](QWidget* w) { selectAllAndType(w, QStringLiteral("4x2")); },  // no letters in a count
     "5", "42", "42"},
    {"memo", "Notlar",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* m = new QPlainTextEdit(p);
         b.addMemo(m, ds, "Notlar");
         return m;
     },
     [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
     [](QWidget* w) { selectAllAndType(w, QStringLiteral("ikinci satır")); }, "ilk satır",
     "ikinci satır", "ikinci satır"},
    {"check box", "Onayli",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* c = new QCheckBox(QStringLiteral("Onaylı"), p);
         b.addCheck(c, ds, "Onayli");
         return c;
     },
     [](QWidget* w) {
         return static_cast<QCheckBox*>(w)->isChecked() ? QStringLiteral("on")
                                                        : QStringLiteral("off");
     },
     [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); },
     "off", "on", "1"},
    {"radio group by index", "Tur",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* g = new TRadioGroup(QStringLiteral("Tür"), {"Sıfır", "Bir", "İki"}, p);
         b.addRadio(g, ds, "Tur");
         return g;
     },
     checkedText, [](QWidget* w) { QTest::mouseClick(button(w, 2), Qt::LeftButton); }, "Bir", "İki",
     "2"},
    {"radio group of a bit", "Iade",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* kutu = new QGroupBox(QStringLiteral("İade"), p);
         auto* l = new QVBoxLayout(kutu);
         auto* grup = new QButtonGroup(kutu);
         for (auto [id, text] : {std::pair{1, "Evet"}, std::pair{0, "Hayır"}}) {
             auto* r = new QRadioButton(QString::fromUtf8(text), kutu);
             grup->addButton(r, id);
             l->addWidget(r);
         }
         b.addRadio(grup, ds, "Iade", FieldBinder::RadioValue::Boolean);
         return kutu;
     },
     checkedText, [](QWidget* w) { QTest::mouseClick(button(w, 1), Qt::LeftButton); }, "Evet",
     "Hayır", "0"},
    {"combo box", "Birim",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* c = new QComboBox(p);
         c->addItems({"KG", "ADET", "LT"});
         b.addCombo(c, ds, "Birim");
         return c;
     },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); },
     [](QWidget* w) {
         w->setFocus();
         QTest::keyClick(w, Qt::Key_Down);
     },
     "KG", "ADET", "ADET"},
    {"date box", "Tarih",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* d = new QDateEdit(p);
         d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
         b.addDate(d, ds, "Tarih");
         return d;
     },
     [](QWidget* w) { return static_cast<QDateEdit*>(w)->text(); },
     [](QWidget* w) {
         w->setFocus();
         QTest::keyClick(w, Qt::Key_Home);
         QTest::keyClick(w, Qt::Key_Up);  // the day
     },
     "15.03.2024", "16.03.2024", "2024-03-16"},
    {"code box with its lookup", "Kod",
     [](FieldBinder& b, Dataset* ds, QWidget* p) {
         auto* kutu = new QWidget(p);
         auto* l = new QHBoxLayout(kutu);
         auto* kod = new QLineEdit(kutu);
         kod->setObjectName("kod");
         auto* sec = new QPushButton(QStringLiteral(">"), kutu);
         sec->setObjectName("sec");
         l->addWidget(kod);
         l->addWidget(sec);
         b.addCode(kod, sec, ds, "Kod", [](const QString& simdiki) {
             pickedCode = simdiki;
             return simdiki + QStringLiteral("-2");
         });
         return kutu;
     },
     [](QWidget* w) { return w->findChild<QLineEdit*>("kod")->text(); },
     [](QWidget* w) {
         selectAllAndType(w->findChild<QLineEdit*>("kod"), QStringLiteral("izmir"));
         QTest::mouseClick(w->findChild<QPushButton*>("sec"), Qt::LeftButton);
     },
     "TR", "İZMİR-2", "İZMİR-2"},
};

class FieldBinderTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        db = Connection::sqlite(QStringLiteral(":memory:"));
        db->open();
        db->exec(QStringLiteral(
            "CREATE TABLE KAYIT (ID INTEGER PRIMARY KEY, Ad varchar(10), Adet int, Notlar text, "
            "Onayli bit, Tur int, Iade bit, Birim varchar(5), Tarih datetime, Kod varchar(10))"));
        db->exec(QStringLiteral(
            "INSERT INTO KAYIT (Ad, Adet, Notlar, Onayli, Tur, Iade, Birim, Tarih, Kod) VALUES "
            "('ESKİ', 5, 'ilk satır', 0, 1, 1, 'KG', '2024-03-15 00:00:00.000', 'TR')"));
        ds = std::make_unique<Dataset>(db.get());
        ds->setSql(QStringLiteral("SELECT * FROM KAYIT WITH(NOLOCK)"));
        ds->open();
    }
    QString stored(const char* field) {
        return db->scalar(QStringLiteral("SELECT %1 FROM KAYIT WHERE ID = 1").arg(field))
            .toString();
    }

    std::unique_ptr<Connection> db;
    std::unique_ptr<Dataset> ds;
};

TEST_P(FieldBinderTest, LoadEditPostAndCancelThroughTheWidget) {
    const Kind& k = GetParam();
    test::ScriptedUiGuard ui;  // no error may show
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    FieldBinder binder;
    QWidget* w = k.make(binder, ds.get(), &form);
    l->addWidget(w);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString before = QString::fromUtf8(k.before), after = QString::fromUtf8(k.after);
    EXPECT_EQ(k.shown(w), before) << "load";

    // Cancel: the record and the widget go back; the table never saw the edit.
    k.edit(w);
    EXPECT_EQ(k.shown(w), after);
    EXPECT_EQ(ds->state(), DatasetState::Edit) << "the first keystroke starts the edit";
    EXPECT_TRUE(ds->modified());
    const QString original = stored(k.field);
    ds->cancel();
    EXPECT_EQ(k.shown(w), before) << "cancel";
    EXPECT_EQ(stored(k.field), original);

    // Post: the table holds what was entered, and the widget still shows it.
    k.edit(w);
    ds->post();
    EXPECT_TRUE(stored(k.field).startsWith(QString::fromUtf8(k.stored)))
        << stored(k.field).toStdString();
    EXPECT_EQ(k.shown(w), after) << "post";

    // Reopened elsewhere, the record shows again by itself.
    db->exec(
        QStringLiteral("UPDATE KAYIT SET Ad = 'ESKİ', Adet = 5, Notlar = 'ilk satır', "
                       "Onayli = 0, Tur = 1, Iade = 1, Birim = 'KG', "
                       "Tarih = '2024-03-15 00:00:00.000', Kod = 'TR'"));
    ds->requery();
    EXPECT_EQ(k.shown(w), before) << "reopen";
}

INSTANTIATE_TEST_SUITE_P(WidgetKinds, FieldBinderTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

TEST_F(FieldBinderTest, TheLookupGetsTheTypedCodeInUpperCase) {
    QWidget form;
    FieldBinder binder;
    QWidget* w = kKinds[8].make(binder, ds.get(), &form);
    form.show();
    kKinds[8].edit(w);
    EXPECT_EQ(pickedCode, QStringLiteral("İZMİR"));
}

TEST_F(FieldBinderTest, BoundWidgetsCarryTheirField) {
    QWidget form;
    FieldBinder binder;
    for (const Kind& k : kKinds) {
        QWidget* w = k.make(binder, ds.get(), &form);
        QWidget* bound =
            w->property(kDataFieldProperty).isValid() ? w : w->findChild<QLineEdit*>("kod");
        ASSERT_NE(bound, nullptr) << k.name;
        EXPECT_EQ(bound->property(kDataFieldProperty).toString(), QString::fromUtf8(k.field))
            << k.name;
    }
}

TEST_F(FieldBinderTest, ANullRecordClearsTheRadioGroupAndTheDate) {
    db->exec(QStringLiteral("UPDATE KAYIT SET Tur = NULL, Tarih = NULL"));
    ds->requery();
    QWidget form;
    FieldBinder binder;
    QWidget* radio = kKinds[4].make(binder, ds.get(), &form);
    auto* date = static_cast<QDateEdit*>(kKinds[7].make(binder, ds.get(), &form));
    EXPECT_EQ(checkedText(radio), QString());
    EXPECT_EQ(date->date(), date->minimumDate());
    EXPECT_EQ(date->text(), QStringLiteral(" "));
}

}  // namespace
