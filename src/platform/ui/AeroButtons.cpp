#include "platform/ui/AeroButtons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

const QColor kTransparentGlyphColour(128, 128, 0);  // olive, the glyphs' see-through colour

bool seeThrough(QRgb pixel) {
    return qAlpha(pixel) == 0 ||
           (qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == kTransparentGlyphColour.rgb());
}

}  // namespace

TAeroSpeedButton::TAeroSpeedButton(QWidget* parent) : QToolButton(parent) {
    resize(23, 22);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);  // a speed button takes no focus
    setBackgroundRole(QPalette::Button);
}

void TAeroSpeedButton::SetGroupIndex(int index) {
    if (index == groupIndex_)
        return;
    groupIndex_ = index;
    setCheckable(index != 0);
    if (index == 0 && down_) {
        down_ = false;
        setChecked(false);
    }
    notifyGroup();
    update();
}

void TAeroSpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0)
        down = false;
    if (down == down_ || (down_ && !allowAllUp_))
        return;
    down_ = down;
    setChecked(down);
    if (down)
        notifyGroup();
    update();
}

void TAeroSpeedButton::SetAllowAllUp(bool allow) {
    if (allow == allowAllUp_)
        return;
    allowAllUp_ = allow;
    notifyGroup();
}

void TAeroSpeedButton::notifyGroup() {
    if (groupIndex_ == 0 || !parentWidget())
        return;
    const auto siblings =
        parentWidget()->findChildren<TAeroSpeedButton*>(Qt::FindDirectChildrenOnly);
    for (TAeroSpeedButton* b : siblings)
        if (b != this)
            b->pressedInGroup(this);
}

void TAeroSpeedButton::pressedInGroup(TAeroSpeedButton* sender) {
    if (sender->groupIndex_ != groupIndex_)
        return;
    if (sender->down_ && down_) {
        down_ = false;
        setChecked(false);
        update();
    }
    allowAllUp_ = sender->allowAllUp_;
}

void TAeroSpeedButton::nextCheckState() {
    // A click inside toggles a group button; a down one stays down unless all may be up.
    if (groupIndex_ == 0)
        return;
    if (down_ && !allowAllUp_) {
        setChecked(true);
        return;
    }
    SetDown(!down_);
}

void TAeroSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    setAutoRaise(flat);
    update();
}

void TAeroSpeedButton::SetTransparent(bool transparent) {
    transparent_ = transparent;
    setAutoFillBackground(!transparent);
    update();
}

void TAeroSpeedButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    if (!glyph.isNull() && glyph.height() > 0 && glyph.width() % glyph.height() == 0) {
        const int n = glyph.width() / glyph.height();
        numGlyphs_ = n > 4 ? 1 : n;
    }
    updateGeometry();
    update();
}

void TAeroSpeedButton::SetNumGlyphs(int count) {
    if (count <= 0)
        return;
    numGlyphs_ = std::min(count, 4);
    update();
}

void TAeroSpeedButton::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    update();
}

bool TAeroSpeedButton::SetMargin(int margin) {
    if (margin < -1)
        return false;
    margin_ = margin;
    update();
    return true;
}

void TAeroSpeedButton::SetSpacing(int spacing) {
    spacing_ = spacing;
    update();
}

TButtonState TAeroSpeedButton::State() const {
    if (!isEnabled())
        return TButtonState::bsDisabled;
    if (down_)
        return TButtonState::bsExclusive;
    return isDown() ? TButtonState::bsDown : TButtonState::bsUp;
}

QImage TAeroSpeedButton::glyphTile(int index) const {
    if (glyph_.isNull())
        return {};
    const int w = glyph_.width() / numGlyphs_;
    if (index >= numGlyphs_)
        index = 0;
    return glyph_.copy(index * w, 0, w, glyph_.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage TAeroSpeedButton::GlyphImage(TButtonState state) const {
    if (glyph_.isNull())
        return {};
    const QPalette& pal = palette();
    QImage image;
    switch (state) {
        case TButtonState::bsUp:
            image = glyphTile(0);
            break;
        case TButtonState::bsDown:
            image = glyphTile(numGlyphs_ < 3 ? 0 : 2);
            break;
        case TButtonState::bsExclusive:
            image = glyphTile(3);
            break;
        case TButtonState::bsDisabled:
            if (numGlyphs_ >= 2) {
                image = glyphTile(1);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb p = image.pixel(x, y);
                        const QColor c = QColor::fromRgb(p);
                        if (seeThrough(p))
                            image.setPixel(x, y, pal.button().color().rgba());
                        else if (c == Qt::white)
                            image.setPixel(x, y, pal.light().color().rgba());
                        else if (c == Qt::gray)
                            image.setPixel(x, y, pal.dark().color().rgba());
                    }
            } else {
                // Embossed: the shape in the highlight colour 1 pixel down-right, then in the
                // shadow colour in its place.
                const QImage up = glyphTile(0);
                image = QImage(up.size(), QImage::Format_ARGB32);
                image.fill(Qt::transparent);
                for (int pass = 0; pass < 2; ++pass) {
                    const int d = pass == 0 ? 1 : 0;
                    const QRgb colour = (pass == 0 ? pal.light() : pal.dark()).color().rgba();
                    for (int y = 0; y < up.height(); ++y)
                        for (int x = 0; x < up.width(); ++x)
                            if (!seeThrough(up.pixel(x, y)) && x + d < up.width() &&
                                y + d < up.height())
                                image.setPixel(x + d, y + d, colour);
                }
                return image;
            }
            break;
    }
    // The see-through colour shows the button.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (seeThrough(image.pixel(x, y)))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

TAeroSpeedButton::Placement TAeroSpeedButton::CalcLayout(const QRect& content, QSize glyph,
                                                         QSize caption, TButtonLayout layout,
                                                         int margin, int spacing,
                                                         bool rightToLeft) {
    if (rightToLeft) {
        if (layout == TButtonLayout::blGlyphLeft)
            layout = TButtonLayout::blGlyphRight;
        else if (layout == TButtonLayout::blGlyphRight)
            layout = TButtonLayout::blGlyphLeft;
    }
    if (caption.isEmpty() || glyph.isEmpty())
        spacing = 0;
    const bool across =
        layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
    const int length = across ? content.width() : content.height();
    const int extent = across ? content.height() : content.width();
    const int glyphMain = across ? glyph.width() : glyph.height();
    const int captionMain = across ? caption.width() : caption.height();
    const int glyphCross = (extent - (across ? glyph.height() : glyph.width()) + 1) / 2;
    const int captionCross = (extent - (across ? caption.height() : caption.width()) + 1) / 2;

    if (margin == -1) {
        if (spacing < 0) {
            spacing = (length - glyphMain - captionMain) / 3;
            margin = spacing;
        } else {
            margin = (length - glyphMain - captionMain - spacing + 1) / 2;
        }
    } else if (spacing < 0) {
        spacing = (length - margin - glyphMain - captionMain) / 2;
    }

    int glyphAt = 0;
    int captionAt = 0;
    if (layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphTop) {
        glyphAt = margin;
        captionAt = glyphAt + glyphMain + spacing;
    } else {
        glyphAt = length - margin - glyphMain;
        captionAt = glyphAt - spacing - captionMain;
    }
    Placement p;
    if (across) {
        p.glyph = QRect(content.left() + glyphAt, content.top() + glyphCross, glyph.width(),
                        glyph.height());
        p.caption = QRect(content.left() + captionAt, content.top() + captionCross, caption.width(),
                          caption.height());
    } else {
        p.glyph = QRect(content.left() + glyphCross, content.top() + glyphAt, glyph.width(),
                        glyph.height());
        p.caption = QRect(content.left() + captionCross, content.top() + captionAt, caption.width(),
                          caption.height());
    }
    return p;
}

QSize TAeroSpeedButton::captionSize(int width) const {
    if (text().isEmpty())
        return {0, 0};
    return fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextShowMnemonic, text()).size();
}

QSize TAeroSpeedButton::sizeHint() const {
    const QSize caption = captionSize(1000);
    const QSize glyph =
        glyph_.isNull() ? QSize() : QSize(glyph_.width() / numGlyphs_, glyph_.height());
    const bool across =
        layout_ == TButtonLayout::blGlyphLeft || layout_ == TButtonLayout::blGlyphRight;
    const int gap = caption.isEmpty() || glyph.isEmpty() ? 0 : std::max(spacing_, 0);
    const int pad = 2 * std::max(margin_, 4);
    QSize s = across ? QSize(glyph.width() + gap + caption.width() + pad,
                             std::max(glyph.height(), caption.height()) + 8)
                     : QSize(std::max(glyph.width(), caption.width()) + pad,
                             glyph.height() + gap + caption.height() + 8);
    return s.expandedTo(QSize(23, 22));
}

void TAeroSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const TButtonState state = State();
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.rect = rect();
    const bool pressed = state == TButtonState::bsDown || state == TButtonState::bsExclusive;
    if (pressed)
        panel.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        panel.state |= QStyle::State_Raised;
    const bool hot = underMouse() && isEnabled();
    if (!transparent_)
        p.fillRect(rect(), palette().button());
    if (flat_) {
        // A flat button shows its frame only when hot, pressed or latched.
        if (hot || pressed) {
            QStyleOptionToolButton tool;
            tool.initFrom(this);
            tool.rect = rect();
            tool.state = panel.state | QStyle::State_AutoRaise;
            if (hot)
                tool.state |= QStyle::State_MouseOver;
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &tool, &p, this);
        }
    } else {
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &p, this);
    }

    const QRect content = rect().adjusted(2, 2, -2, -2);
    const QImage image = GlyphImage(state);
    const QSize caption = captionSize(content.width());
    const Placement at = CalcLayout(content, image.size(), caption, layout_, margin_, spacing_,
                                    layoutDirection() == Qt::RightToLeft);
    if (!image.isNull())
        p.drawImage(at.glyph.topLeft(), image);
    if (!text().isEmpty()) {
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (state == TButtonState::bsDisabled) {
            p.setPen(palette().light().color());
            p.drawText(at.caption.translated(1, 1), flags, text());
            p.setPen(palette().dark().color());
        } else {
            p.setPen(palette().buttonText().color());
        }
        p.drawText(at.caption, flags, text());
    }
}

void TAeroSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QToolButton::mouseDoubleClickEvent(event);
    if (down_)
        emit dblClicked();
}
