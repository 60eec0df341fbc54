#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/FlowLayout.h"

TEST(FlowLayout, ButtonsWrapInsteadOfWideningTheWindow) {
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    auto* row = new QWidget(&window);
    auto* flow = new ov::FlowLayout(row);
    QList<QPushButton*> buttons;
    for (int i = 0; i < 12; ++i) {
        buttons << new QPushButton(QStringLiteral("Fatura Toplu Onay %1").arg(i), row);
        flow->addWidget(buttons.last());
    }
    outer->addWidget(row);
    const int one = buttons.first()->sizeHint().width();
    EXPECT_LT(window.minimumSizeHint().width(), 2 * one) << "no wider than its widest button";

    const struct {
        int width;
        bool wraps;
    } cases[] = {{4000, false}, {700, true}, {3 * one, true}};
    window.show();  // shown first: a window opening wider than the screen is cut to it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        window.resize(c.width, 300);
        QApplication::processEvents();
        int rows = 0, lastY = -1;
        for (QPushButton* b : buttons) {
            EXPECT_LE(b->geometry().right(), row->width()) << "inside the row";
            if (b->y() != lastY) {
                ++rows;
                lastY = b->y();
            }
            for (QPushButton* o : buttons) {
                if (o != b) {
                    EXPECT_FALSE(o->geometry().intersects(b->geometry()));
                }
            }
        }
        EXPECT_EQ(rows > 1, c.wraps) << rows << " rows";
        EXPECT_GE(row->height(), buttons.last()->geometry().bottom()) << "the rows are all seen";
    }
}
