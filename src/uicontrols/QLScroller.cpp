/*
 * Paints a scroll bar by hand while QScrollBar keeps the range, the value and the mouse handling.
 * Each paint asks the current style where the arrows, groove and slider lie, so the drawing
 * follows the layout the base class works with, and then fills the parts from back to front. Apart
 * from the black triangles, the fills are gradients running across the bar, and
 * mIsVerticalScroller decides which way they and the arrows turn.
 */
#include "uicontrols/QLScroller.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// The two knob greys also fill the background and the arrow boxes, so a change here shows in all
// three.
const QColor kKnobLight = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
const QColor kKnobDark = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
const QColor kSlotDark = QColor::fromRgbF(0.0f, 0.0f, 0.0f);
const QColor kSlotLight = QColor::fromRgbF(0.2f, 0.2f, 0.2f);

}  // namespace

QLScroller::QLScroller(const QSize& size, QWidget* parent) : QScrollBar(parent)
{
    resize(size);
    // The height test keeps a zero height out of the division. A 200 by 15 bar gives 13.3 and
    // becomes horizontal with radius 7.5; a 15 by 15 one gives exactly 1 and becomes vertical.
    const bool horizontal = size.height() > 0 && double(size.width()) / size.height() > 1;
    mRadius = horizontal ? size.height() / 2.0 : size.width() / 2.0;
    setIsVerticalScroller(!horizontal);
}

// Keeps the flag used for drawing and Qt's orientation used for layout in step. Calling
// setOrientation directly would move the parts but leave gradients and triangles as they were. The
// corner radius is not recomputed here.
void QLScroller::setIsVerticalScroller(bool vertical)
{
    mIsVerticalScroller = vertical;
    setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
}

// The option carries the bar's present range, slider position and orientation, so a rectangle
// holds only until one of these or the size changes; fetch it again rather than store it.
QRectF QLScroller::partRect(int part) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SubControl(part), this);
}

QRectF QLScroller::incrementArrowRect() const
{
    return partRect(QStyle::SC_ScrollBarAddLine);
}

QRectF QLScroller::decrementArrowRect() const
{
    return partRect(QStyle::SC_ScrollBarSubLine);
}

QRectF QLScroller::knobSlotRect() const
{
    return partRect(QStyle::SC_ScrollBarGroove);
}

QRectF QLScroller::knobRect() const
{
    return minimum() == maximum() ? QRectF() : partRect(QStyle::SC_ScrollBarSlider);
}

// Across the bar: left to right on a vertical scroller, bottom to top on a horizontal one.
QLinearGradient QLScroller::gradientOver(const QRectF& rect, const QColor& from, const QColor& to) const
{
    QLinearGradient gradient = mIsVerticalScroller ? QLinearGradient(rect.topLeft(), rect.topRight())
                                                   : QLinearGradient(rect.bottomLeft(), rect.topLeft());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

void QLScroller::drawArrow(QPainter& painter, bool increment) const
{
    const QRectF part = increment ? incrementArrowRect() : decrementArrowRect();
    // A style may lay out no arrow buttons, and then there is nothing to draw.
    if (part.isEmpty())
        return;
    painter.fillRect(part, gradientOver(part, kKnobLight, kKnobDark));
    // A 6 by 6 box around the middle of the part: in a 15 by 15 arrow at the origin it runs from
    // 4.5 to 10.5, and the vertical increment triangle has its tip at (7.5, 10.5), pointing down.
    const QRectF t(part.center() - QPointF(3, 3), QSizeF(6, 6));
    QPointF apex, first, second;
    if (mIsVerticalScroller && increment) {
        apex = {t.x() + t.width() / 2, t.y() + t.height()};
        first = {t.x(), t.y()};
        second = {t.x() + t.width(), t.y()};
    } else if (mIsVerticalScroller) {
        apex = {t.x() + t.width() / 2, t.y()};
        first = {t.x(), t.y() + t.height()};
        second = {t.x() + t.width(), t.y() + t.height()};
    } else if (increment) {
        apex = {t.x() + t.width(), t.y() + t.height() / 2};
        first = {t.x(), t.y()};
        second = {t.x(), t.y() + t.height()};
    } else {
        apex = {t.x(), t.y() + t.height() / 2};
        first = {t.x() + t.width(), t.y()};
        second = {t.x() + t.width(), t.y() + t.height()};
    }
    QPainterPath triangle(apex);
    triangle.lineTo(second);
    triangle.lineTo(first);
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);
}

void QLScroller::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // The background covers the whole widget, so it must come first; the base paintEvent is not
    // called and the style draws nothing itself.
    painter.fillRect(bounds, gradientOver(bounds, kKnobLight, kKnobDark));
    drawArrow(painter, true);
    drawArrow(painter, false);
    const QRectF slot = knobSlotRect();
    QPainterPath slotPath;
    slotPath.addRoundedRect(slot, mRadius, mRadius);
    painter.fillPath(slotPath, gradientOver(slot, kSlotDark, kSlotLight));
    const QRectF knob = knobRect();
    // With an empty range knobRect is empty, and the bar shows its slot alone.
    if (knob.isEmpty())
        return;
    QPainterPath knobPath;
    knobPath.addRoundedRect(knob, mRadius, mRadius);
    painter.fillPath(knobPath, gradientOver(knob, kKnobLight, kKnobDark));
}
