#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/ui/AeroButtons.h"
#include "support/QtPrint.h"

namespace {

// Three buttons of one group on a panel, as a form places them.
struct Group {
    QWidget panel;
    TAeroSpeedButton* b[3];
    explicit Group(bool allowAllUp) {
        for (int i = 0; i < 3; ++i) {
            b[i] = new TAeroSpeedButton(&panel);
            b[i]->setGeometry(i * 30, 0, 23, 22);
            b[i]->SetGroupIndex(1);
        }
        b[0]->SetAllowAllUp(allowAllUp);  // the group takes it from the sender
        panel.show();
    }
    void click(int i) { QTest::mouseClick(b[i], Qt::LeftButton, {}, QPoint(5, 5)); }
    QList<bool> downs() const { return {b[0]->Down(), b[1]->Down(), b[2]->Down()}; }
};

QPixmap strip(int width, int height, QColor colour) {
    QPixmap p(width, height);
    p.fill(colour);
    return p;
}

}  // namespace

TEST(AeroSpeedButtonTest, GroupKeepsOneButtonDown) {
    Group g(false);
    EXPECT_TRUE(g.b[2]->AllowAllUp() == false);
    g.click(0);
    EXPECT_EQ(g.downs(), QList<bool>({true, false, false}));
    g.click(0);
    EXPECT_EQ(g.downs(), QList<bool>({true, false, false})) << "a down button stays down";
    g.click(1);
    EXPECT_EQ(g.downs(), QList<bool>({false, true, false}));
    g.b[1]->SetDown(false);
    EXPECT_TRUE(g.b[1]->Down()) << "cannot be released by setting Down";
    g.b[2]->SetDown(true);
    EXPECT_EQ(g.downs(), QList<bool>({false, false, true}));
    EXPECT_EQ(g.b[2]->State(), TButtonState::bsExclusive);
}

TEST(AeroSpeedButtonTest, AllowAllUpReleasesTheDownButton) {
    Group g(true);
    EXPECT_TRUE(g.b[1]->AllowAllUp());
    g.click(1);
    g.click(1);
    EXPECT_EQ(g.downs(), QList<bool>({false, false, false}));
}

TEST(AeroSpeedButtonTest, PlainButtonClicksOnlyWhenReleasedInside) {
    QWidget panel;
    auto* b = new TAeroSpeedButton(&panel);
    b->setText("&Kaydet");
    panel.show();
    QSignalSpy clicks(b, &QAbstractButton::clicked);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(b, QPoint(60, 60));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    b->SetDown(true);
    EXPECT_FALSE(b->Down()) << "outside a group Down stays false";
    EXPECT_EQ(b->size(), QSize(23, 22));
}

TEST(AeroSpeedButtonTest, AcceleratorClicksTheButton) {
    QWidget panel;
    auto* b = new TAeroSpeedButton(&panel);
    b->setText("&Kaydet");
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QSignalSpy clicks(b, &QAbstractButton::clicked);
    EXPECT_EQ(b->shortcut().toString(), QStringLiteral("Alt+K"));
    QTest::keyClick(&panel, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(clicks.count() == 1 || clicks.wait(1000));  // Qt animates the click
}

TEST(AeroSpeedButtonTest, GlyphStripGivesTheImageCount) {
    const struct {
        int width, height, images;
    } cases[] = {{64, 16, 4}, {80, 16, 1}, {32, 16, 2}, {16, 16, 1}, {20, 16, 1}};
    for (const auto& c : cases) {
        TAeroSpeedButton b;
        b.SetGlyph(strip(c.width, c.height, Qt::red));
        EXPECT_EQ(b.NumGlyphs(), c.images) << c.width << "x" << c.height;
    }
    TAeroSpeedButton b;
    b.SetNumGlyphs(9);
    EXPECT_EQ(b.NumGlyphs(), 4);
    b.SetNumGlyphs(0);
    EXPECT_EQ(b.NumGlyphs(), 4);
}

TEST(AeroSpeedButtonTest, ImagesByState) {
    // Two images: red up, blue disabled; down and exclusive fall back to the first.
    QPixmap two(32, 16);
    two.fill(Qt::red);
    {
        QPainter p(&two);
        p.fillRect(16, 0, 16, 16, Qt::blue);
    }
    TAeroSpeedButton b;
    b.SetGlyph(two);
    EXPECT_EQ(b.GlyphImage(TButtonState::bsUp).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(b.GlyphImage(TButtonState::bsDisabled).pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(b.GlyphImage(TButtonState::bsDown).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(b.GlyphImage(TButtonState::bsExclusive).pixelColor(3, 3), QColor(Qt::red));

    // One image: the disabled one is the embossed shape, the olive background see-through.
    QPixmap one(16, 16);
    one.fill(QColor(128, 128, 0));
    {
        QPainter p(&one);
        p.fillRect(4, 4, 8, 8, Qt::black);
    }
    b.SetGlyph(one);
    const QImage disabled = b.GlyphImage(TButtonState::bsDisabled);
    EXPECT_EQ(disabled.pixel(6, 6), b.palette().dark().color().rgba());
    EXPECT_EQ(disabled.pixel(12, 12), b.palette().light().color().rgba());
    EXPECT_EQ(disabled.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(b.GlyphImage(TButtonState::bsUp).pixelColor(1, 1).alpha(), 0);
}

TEST(AeroSpeedButtonTest, MarginBelowMinusOneIsRefused) {
    TAeroSpeedButton b;
    EXPECT_TRUE(b.SetMargin(3));
    EXPECT_FALSE(b.SetMargin(-2));
    EXPECT_EQ(b.Margin(), 3);
    EXPECT_TRUE(b.SetMargin(-1));
}

TEST(AeroSpeedButtonTest, GlyphAndCaptionLayout) {
    using L = TButtonLayout;
    const QRect content(2, 2, 100, 20);
    const struct {
        L layout;
        int margin, spacing;
        bool rtl;
        QRect glyph, caption;
    } cases[] = {
        // margin (100-16-40-4+1)/2 = 20
        {L::blGlyphLeft, -1, 4, false, {22, 4, 16, 16}, {42, 6, 40, 12}},
        {L::blGlyphRight, -1, 4, false, {66, 4, 16, 16}, {22, 6, 40, 12}},
        {L::blGlyphLeft, -1, 4, true, {66, 4, 16, 16}, {22, 6, 40, 12}},
        // spacing -1, margin -1: both (100-56)/3 = 14
        {L::blGlyphLeft, -1, -1, false, {16, 4, 16, 16}, {46, 6, 40, 12}},
        // margin 3, spacing -1: (100-3-56)/2 = 20
        {L::blGlyphLeft, 3, -1, false, {5, 4, 16, 16}, {41, 6, 40, 12}},
        {L::blGlyphRight, 3, 4, false, {83, 4, 16, 16}, {39, 6, 40, 12}},
    };
    for (const auto& c : cases) {
        const auto p = TAeroSpeedButton::CalcLayout(content, {16, 16}, {40, 12}, c.layout, c.margin,
                                                    c.spacing, c.rtl);
        EXPECT_EQ(p.glyph, c.glyph) << int(c.layout) << " " << c.margin << " " << c.spacing;
        EXPECT_EQ(p.caption, c.caption) << int(c.layout) << " " << c.margin << " " << c.spacing;
    }
    // Top: vertical, centred across; no caption means no spacing.
    const QRect tall(0, 0, 40, 60);
    const auto top =
        TAeroSpeedButton::CalcLayout(tall, {16, 16}, {0, 0}, L::blGlyphTop, -1, 4, false);
    EXPECT_EQ(top.glyph, QRect(12, 22, 16, 16));  // margin (60-16-0-0+1)/2 = 22
}

TEST(AeroSpeedButtonTest, DoubleClickCountsOnlyWhileDown) {
    Group g(false);
    QSignalSpy dbl(g.b[0], &TAeroSpeedButton::dblClicked);
    QTest::mouseDClick(g.b[0], Qt::LeftButton, {}, QPoint(5, 5));
    const int afterFirst = dbl.count();
    g.b[0]->SetDown(true);
    QTest::mouseDClick(g.b[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dbl.count(), afterFirst + 1);
}
