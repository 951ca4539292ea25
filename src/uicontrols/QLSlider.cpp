/*
 * Implements a slider whose knob rectangle and value are kept in step in both directions. setValue
 * derives the knob's place from the value, while a press or drag moves the knob first, derives the
 * value from it and then emits clicked. Painting reads just the knob rectangle, never the value.
 * Size, orientation, range and value should be set in that order, because each step builds on the
 * ones before it, and the range setters do not move the knob.
 */
#include "uicontrols/QLSlider.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QImage sliderPng(const char* name)
{
    return QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

struct SliderSkin {
    skin::ThreePartImages track;
    QImage bodyForeground;
    QImage tailForeground;
};

// Both skins are loaded at the first call, whichever is asked for. The horizontal one stores its
// head picture as tailForeground, because its filled band begins at the left end.
const SliderSkin& skinFor(bool vertical)
{
    static const SliderSkin verticalSkin{
        skin::loadThreePartImages("SliderHeadBackground", "SliderBodyBackground", "SliderTailBackground"),
        sliderPng("SliderBodyForeground"), sliderPng("SliderTailForeground")};
    static const SliderSkin horizontalSkin{
        skin::loadThreePartImages("HSliderHeadBackground", "HSliderBodyBackground", "HSliderTailBackground"),
        sliderPng("HSliderBodyForeground"), sliderPng("HSliderHeadForeground")};
    return vertical ? verticalSkin : horizontalSkin;
}

// The knob picture drawn once into a knob-sized image.
const QImage& knobImage()
{
    // Built at first use and shared by all sliders; without a knob picture it stays transparent.
    static const QImage knob = [] {
        QImage image(int(QLSlider::kKnobWidth), int(QLSlider::kKnobHeight), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        skin::drawStretched(painter, QRectF(image.rect()), sliderPng("SliderKnob"));
        return image;
    }();
    return knob;
}

// The part of the filled band under the knob.
const QImage& filledStart()
{
    // As a cap 14 by 5, it is scaled to the band's width of 6 and becomes about 2.1 high. It
    // starts at the knob's middle, so it ends well within the knob's lower 7.
    static const QImage start = [] {
        QImage image(14, 5, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    }();
    return start;
}

// Trims both sides equally: a thickness of 8 in a width of 20 takes 6 off each side and leaves 6
// to 14.
QRectF centredBand(const QRectF& bounds, qreal thickness, bool vertical)
{
    return vertical ? bounds.adjusted((bounds.width() - thickness) / 2, 0, -(bounds.width() - thickness) / 2, 0)
                    : bounds.adjusted(0, (bounds.height() - thickness) / 2, 0, -(bounds.height() - thickness) / 2);
}

}  // namespace

QLSlider::QLSlider(QWidget* parent) : QAbstractButton(parent)
{
    // Moves now arrive with no button held too, so mouseMoveEvent has to test for the left button.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

// Fixes the knob's place across the track from the current size, and later value changes move it
// only along the track. Any orientation other than kVertical counts as horizontal.
void QLSlider::setOrientation(int orientation)
{
    mOrientation = orientation;
    if (isVertical())
        mKnobRect = QRectF((width() - kKnobWidth) / 2, 0, kKnobWidth, kKnobHeight);
    else
        mKnobRect = QRectF(0, (height() - kKnobHeight) / 2, kKnobWidth, kKnobHeight);
}

void QLSlider::setValue(std::optional<double> value)
{
    // Stored as given, even outside the range; only the knob's position is limited. No clicked
    // signal is sent.
    mCurrentValue = value;
    updateUIWithNewValue();
}

int QLSlider::intValue() const
{
    // 3.2 reads as 4, but with a maximum of 4.5 a value of 4.4 rounds up to 5 and is held at 4.
    return std::min(int(std::ceil(doubleValue())), int(mMaxValue));
}

qreal QLSlider::valueTravel() const
{
    return std::max<qreal>(0, (isVertical() ? height() : width()) - 14);
}

// Positions are measured from the minimum and kept on the track; an empty range or track
// leaves the knob at the start.
void QLSlider::updateUIWithNewValue()
{
    const double range = mMaxValue - mMinValue;
    const qreal travel = valueTravel();
    // std::clamp needs its bounds in order, so they are sorted first, which also lets a range with
    // minimum above maximum work.
    const double value = std::clamp(doubleValue(), std::min(mMinValue, mMaxValue), std::max(mMinValue, mMaxValue));
    // A vertical slider counts from the maximum at the top: with height 114 the travel is 100, and
    // 7.5 in a range of 0 to 10 puts the knob at 25.
    const qreal offset = range != 0 ? travel * (isVertical() ? mMaxValue - value : value - mMinValue) / range : 0;
    if (isVertical())
        mKnobRect.moveTop(offset);
    else
        mKnobRect.moveLeft(offset);
    update();
}

// The inverse of updateUIWithNewValue: a vertical knob at 25 on a travel of 100 gives 10 - 25 * 10
// / 100 = 7.5. Without a range or travel the value falls back to the minimum, avoiding a division
// by zero.
void QLSlider::computeValue()
{
    const double range = mMaxValue - mMinValue;
    const qreal travel = valueTravel();
    if (range == 0 || travel <= 0) {
        mCurrentValue = mMinValue;
        return;
    }
    const double value = isVertical() ? mMaxValue - mKnobRect.top() * range / travel
                                      : mMinValue + mKnobRect.left() * range / travel;
    // A horizontal knob can go one past the travel: at width 114 it stops at 101, which would read
    // as 10.1 in a range of 0 to 10 and is brought back to 10.
    mCurrentValue = std::clamp(value, std::min(mMinValue, mMaxValue), std::max(mMinValue, mMaxValue));
}

void QLSlider::moveKnobTo(const QPointF& point)
{
    if (isVertical()) {
        const qreal last = height() - kKnobHeight;
        // The 7, and the 6.5 below, are half the knob's size, so away from the ends the knob
        // centres on the pointer: y 50 gives a top of 43.
        mKnobRect.moveTop(point.y() < 7 ? 0 : point.y() > last ? last : point.y() - 7);
    } else {
        const qreal last = width() - kKnobWidth;
        mKnobRect.moveLeft(point.x() < 6.5 ? 0 : point.x() > last ? last : point.x() - 6.5);
    }
    // Painting at once is possible before the value is known, as the paint uses only the knob. The
    // value must be ready before clicked, since receivers will read it.
    repaint();
    computeValue();
    emit clicked();
}

void QLSlider::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    moveKnobTo(event->position());
}

void QLSlider::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() gives the buttons held during the move; button() is always NoButton for move
    // events.
    if (isEnabled() && (event->buttons() & Qt::LeftButton))
        moveKnobTo(event->position());
}

// The press and the drag steps have already sent clicked, so a release has nothing to add and the
// base handler is not run.
void QLSlider::mouseReleaseEvent(QMouseEvent*) {}

void QLSlider::enterEvent(QEnterEvent* event)
{
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void QLSlider::leaveEvent(QEvent* event)
{
    if (isEnabled())
        setCursor(Qt::ArrowCursor);
    QAbstractButton::leaveEvent(event);
}

void QLSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF bounds = rect();
    const bool vertical = isVertical();
    const SliderSkin& parts = skinFor(vertical);
    const QRectF track = centredBand(bounds, 8, vertical);
    const QRectF band = centredBand(bounds, 6, vertical);
    if (vertical) {
        skin::drawVerticalThreePartImage(painter, track, parts.track);
        // The filled part of a vertical slider lies below the knob's middle: a top of 25 gives a
        // start of 32.
        const qreal start = mKnobRect.top() + mKnobRect.height() / 2;
        skin::drawVerticalThreePartImage(painter, QRectF(band.left(), start, band.width(), bounds.bottom() + 1 - start),
                                         {filledStart(), parts.bodyForeground, parts.tailForeground});
    } else {
        skin::drawThreePartImage(painter, track, parts.track);
        // Filled from the left end to near the knob's middle. The null right cap takes no width,
        // so the body runs right up to there.
        skin::drawThreePartImage(painter, QRectF(0, band.top(), mKnobRect.left() + 6, band.height()),
                                 {parts.tailForeground, parts.bodyForeground, QImage()});
    }
    // Drawn last, so that the knob covers the end of the filled band.
    painter.drawImage(mKnobRect, knobImage());
}
