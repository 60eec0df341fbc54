#pragma once

#include <QPixmap>
#include <QToolButton>

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// A flat speed button: a caption and an optional glyph strip, one-click or latched within a
// group of the buttons of the same parent that share a GroupIndex.
class TAeroSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TAeroSpeedButton(QWidget* parent = nullptr);

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    // Latched down; only a group button can be, and with AllowAllUp false a down button is
    // not released by setting it false.
    bool Down() const { return down_; }
    void SetDown(bool down);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // A strip of one to four images side by side: up, disabled, down, exclusive.
    QPixmap Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    int Margin() const { return margin_; }
    // -1 centres glyph and caption together; below -1 is refused (false).
    bool SetMargin(int margin);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    TButtonState State() const;
    // The image drawn in a state (the disabled one made from the glyph when it has one image).
    QImage GlyphImage(TButtonState state) const;

    struct Placement {
        QRect glyph;
        QRect caption;
    };
    // Where glyph and caption go in the content rectangle.
    static Placement CalcLayout(const QRect& content, QSize glyph, QSize caption,
                                TButtonLayout layout, int margin, int spacing, bool rightToLeft);

    QSize sizeHint() const override;

signals:
    void dblClicked();

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void notifyGroup();
    void pressedInGroup(TAeroSpeedButton* sender);
    QSize captionSize(int width) const;
    QImage glyphTile(int index) const;

    int groupIndex_ = 0;
    QPixmap glyph_;
    bool down_ = false;
    bool allowAllUp_ = false;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
    int spacing_ = 4;
    bool transparent_ = true;
    int margin_ = -1;
    bool flat_ = true;
    int numGlyphs_ = 1;
};
