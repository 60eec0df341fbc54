#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/DateBox.h"
#include "support/QtPrint.h"

namespace {

// Clicks the box at a part of its text ("27.12.2026"): 0 day, 1 month, 2 year.
void clickPart(ov::DateBox& box, int part) {
    QLineEdit* edit = box.findChild<QLineEdit*>();
    const QFontMetrics fm(edit->font());
    const QString text = edit->text();
    const int chars[] = {1, 4, 8};
    const int x = 4 + fm.horizontalAdvance(text.left(chars[part]));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
    QApplication::processEvents();
}

}  // namespace

TEST(DateBox, AClickSelectsThePartUnderItAndSelectAllTakesAFullDate) {
    const struct {
        int clicks;      // first click into the box, then again in the focused box
        int part;        // where the last click lands
        bool selectAll;  // Ctrl+A before typing
        const char* typed;
        QDate expected;
    } cases[] = {
        {1, 0, false, "15.03.2024", QDate(2024, 3, 15)},
        {1, 0, false, "15032024", QDate(2024, 3, 15)},
        {1, 1, false, "03", QDate(2026, 3, 1)},
        {1, 2, false, "2027", QDate(2027, 11, 1)},  // the year, not the day
        {2, 2, false, "2024", QDate(2024, 11, 1)},
        {2, 1, false, "03", QDate(2026, 3, 1)},
        {2, 0, false, "5", QDate(2026, 11, 5)},
        {1, 0, true, "05.11.2025", QDate(2025, 11, 5)},
        {1, 1, true, "05.11.2025", QDate(2025, 11, 5)},
        {1, 2, true, "05.11.2025", QDate(2025, 11, 5)},
        {2, 2, true, "05/12/2025", QDate(2025, 12, 5)},
        {1, 2, true, "05122025", QDate(2025, 12, 5)},
        {1, 1, true, "5.1.2025", QDate(2025, 1, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " clicks " << c.clicks << " part " << c.part
                                        << (c.selectAll ? " after Ctrl+A" : ""));
        QWidget window;
        QLineEdit other(&window);
        ov::DateBox box(&window);
        box.setGeometry(0, 40, 140, 26);
        box.setDate(QDate(2026, 11, 1));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other.setFocus();
        for (int i = 0; i < c.clicks; ++i)
            clickPart(box, i + 1 < c.clicks ? 0 : c.part);
        ASSERT_TRUE(box.hasFocus());
        const char* parts[] = {"01", "11", "2026"};
        EXPECT_EQ(box.findChild<QLineEdit*>()->selectedText(), QLatin1String(parts[c.part]));
        if (c.selectAll)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box.date(), c.expected);
    }
}
