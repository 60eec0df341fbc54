#include "platform/ui/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "support/TestScreen.h"

namespace {

using ov::test::FixedScreenArea;

// A laptop screen with a task bar below: 1366x728 free, and a title bar of 20 pixels.
class WindowPlacementTest : public ::testing::Test {
protected:
    FixedScreenArea screen{QRect(0, 0, 1366, 728), QMargins(2, 20, 2, 5)};
    ov::ScreenArea* previous = nullptr;
    void SetUp() override { previous = ov::setScreenArea(&screen); }
    void TearDown() override { ov::setScreenArea(previous); }

    QRect framed(const QWidget& w) { return w.geometry().marginsAdded(screen.frame(&w)); }
};

// A form of `rows` text rows over a row of "Kaydet" and "Kapat".
class Form : public QDialog {
public:
    explicit Form(int rows) {
        auto* l = new QVBoxLayout(this);
        for (int i = 0; i < rows; ++i)
            l->addWidget(new QLabel(QStringLiteral("Satır %1").arg(i), this));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(kaydet = new QPushButton(QStringLiteral("Kaydet"), this));
        buttons->addWidget(kapat = new QPushButton(QStringLiteral("Kapat"), this));
        l->addLayout(buttons);
    }
    QPushButton* kaydet;
    QPushButton* kapat;
};
class OtherForm : public Form {
public:
    using Form::Form;
};

bool inScrollArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p))
            return true;
    return false;
}

TEST_F(WindowPlacementTest, AWindowOpensInsideTheFreeAreaWithItsFrame) {
    const struct {
        const char* what;
        QSize asked;
        QPoint at;
    } cases[] = {
        {"as large as the screen, frame not counted", {1366, 728}, {}},
        {"taller than the screen (the invoice form)", {1093, 760}, {}},
        {"placed with its title bar above the screen", {1010, 700}, {200, -30}},
        {"placed off the right edge", {600, 400}, {1000, 100}},
        {"small and fitting", {500, 300}, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form f(3);
        f.resize(c.asked);
        if (!c.at.isNull())
            f.move(c.at);
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(QRect(0, 0, 1366, 728).contains(framed(f))) << ov::test::rectText(framed(f));
        EXPECT_EQ(f.size(), c.asked.boundedTo(QSize(1362, 703)));
    }
}

TEST_F(WindowPlacementTest, ContentTallerThanTheScreenScrollsAboveItsButtons) {
    Form f(60);  // some 60 rows of text need more than the screen's height
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(QRect(0, 0, 1366, 728).contains(framed(f))) << ov::test::rectText(framed(f));
    auto* area = f.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(inScrollArea(f.findChild<QLabel*>()));
    for (QPushButton* b : {f.kaydet, f.kapat}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_FALSE(inScrollArea(b)) << "the buttons stay in view";
        EXPECT_TRUE(f.rect().contains(QRect(b->mapTo(&f, QPoint()), b->size())));
    }
    f.hide();
    f.show();  // opened again: scrolls still, once
    QApplication::processEvents();
    EXPECT_EQ(f.findChildren<QScrollArea*>().size(), 1);
}

TEST_F(WindowPlacementTest, AFixedSizeLargerThanTheScreenIsCut) {
    Form f(3);
    f.setFixedSize(1400, 900);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(QRect(0, 0, 1366, 728).contains(framed(f))) << ov::test::rectText(framed(f));
}

TEST_F(WindowPlacementTest, AFormClosedMaximisedOpensMaximisedAgain) {
    {
        Form f(3);
        f.show();
        QApplication::processEvents();
        EXPECT_FALSE(f.isMaximized());
        f.showMaximized();
        QApplication::processEvents();
        f.hide();
    }
    {
        Form f(3);
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(f.isMaximized());
        f.showNormal();
        QApplication::processEvents();
        f.hide();
    }
    OtherForm o(3);  // another form keeps its own state
    o.show();
    QApplication::processEvents();
    EXPECT_FALSE(o.isMaximized());
    Form again(3);  // closed un-maximised last time
    again.show();
    QApplication::processEvents();
    EXPECT_FALSE(again.isMaximized());
}

}  // namespace
