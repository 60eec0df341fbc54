#include <gtest/gtest.h>

#include "app/forms/GridColors.h"
#include "platform/ui/ReadableColors.h"
#include "support/QtPrint.h"

namespace {
const ov::TDateTime kSimdi(45300.5);
}

TEST(GridColors, TheRulesKeepTheirFillsWithReadableText) {
    const struct {
        const char* ne;
        int olusturan;
        double gelisGunOnce;  // <0: no arrival time
        bool kapali;
        QColor zemin;
    } cases[] = {
        {"imported", 0, -1, false, QColor(255, 192, 203)},
        {"open, arrived 4 days ago", 5, 4, false, QColor()},  // tooltip fill of the palette
        {"open, arrived 6 days ago", 5, 6, false, QColor(255, 166, 168)},
        {"imported, arrived 6 days ago", 0, 6, false, QColor(255, 166, 168)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ne);
        const ov::TDateTime gelis =
            c.gelisGunOnce < 0 ? ov::TDateTime() : ov::TDateTime(kSimdi.days() - c.gelisGunOnce);
        const TSatirRengi r = FaturaSatirRengi(c.olusturan, gelis, c.kapali, false, kSimdi, 3, 5);
        ASSERT_TRUE(r.zemin && r.yazi);
        if (c.zemin.isValid()) {
            EXPECT_EQ(*r.zemin, c.zemin);
        }
        EXPECT_GE(ov::contrastRatio(*r.zemin, *r.yazi), 4.5) << r.yazi->name().toStdString();
    }
    const TSatirRengi kapali =
        FaturaSatirRengi(5, ov::TDateTime(kSimdi.days() - 9), true, false, kSimdi, 3, 5);
    EXPECT_FALSE(kapali.zemin) << "closed invoices keep the list's colours";
}

TEST(GridColors, SecondaryTextStillReads) {
    for (const QPalette& p : {QPalette(Qt::white), QPalette(QColor(0xef, 0xef, 0xef)),
                              QPalette(QColor(0x30, 0x30, 0x30))}) {
        const QColor grey = ov::secondaryTextColor(p);
        EXPECT_GE(ov::contrastRatio(grey, p.color(QPalette::Window)), 4.5);
        EXPECT_NE(grey, p.color(QPalette::WindowText)) << "still a grey, not the text colour";
    }
}

TEST(GridColors, ContrastRatio) {
    EXPECT_NEAR(ov::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ov::contrastRatio(QColor(255, 166, 168), Qt::white), 1.9, 0.1)
        << "white on the overdue fill was hard to read";
    EXPECT_EQ(ov::readableTextOn(QColor(255, 166, 168)), QColor(Qt::black));
    EXPECT_EQ(ov::readableTextOn(QColor(65, 105, 225)), QColor(Qt::white));
}
