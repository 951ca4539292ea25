/*
 * Draws a number line from a start, an end and a step, and checks proposed values for an editor.
 * The validate methods answer the value to use and leave the widget unchanged, while setValues
 * stores what it gets without a check and reports the change. The picture consists of rounded
 * ticks and one bar, both measured in natural units times f, the ratio of pixel width to natural
 * width, so nothing is drawn until the natural size is known. That size is copied and archived
 * along with the values.
 */
#include "teaching/QLDrawableNumberLine.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/Beep.h"
#include "teaching/QLTextLabel.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kLineLightGreen = QColor::fromRgbF(0.494f, 0.753f, 0.004f);
const QColor kLineDarkGreen = QColor::fromRgbF(0.102f, 0.529f, 0.184f);

bool isValidLineRange(double start, double end, double step)
{
    // The range must be longer than one step: 0 to 10 in steps of 10 is refused, in steps of 5 it
    // is accepted. A NaN among the values makes the comparison false and is refused too.
    if (end - start > step)
        return true;
    platform::beep();
    return false;
}

}  // namespace

QLDrawableNumberLine::QLDrawableNumberLine()
{
    setElementType(kQLElementTypeNumberLine);
}

void QLDrawableNumberLine::setValues(const QLNumberLineValues& values)
{
    mValues = values;
    mValues.labelIds.reset();
    // Comes last, since the thumbnail is rendered from the stored values.
    componentsDidChange();
}

double QLDrawableNumberLine::validated(double QLNumberLineValues::*part, double proposed) const
{
    // Only one part is replaced, so the proposal is judged together with the other two as they
    // stand. With 0 to 10 in steps of 1, a proposed end of 1 spans just one step and 10 is
    // answered; an end of 2 passes the range test.
    QLNumberLineValues candidate = mValues;
    candidate.*part = proposed;
    if (!isValidLineRange(candidate.startNumber, candidate.endNumber, candidate.stepCount))
        return mValues.*part;
    if (QLWidgetLayouts::isDrawable(candidate))
        return proposed;
    // More ticks than a number line draws.
    platform::beep();
    return mValues.*part;
}

double QLDrawableNumberLine::validateStartNumber(double proposed) const
{
    return validated(&QLNumberLineValues::startNumber, proposed);
}

double QLDrawableNumberLine::validateEndNumber(double proposed) const
{
    return validated(&QLNumberLineValues::endNumber, proposed);
}

double QLDrawableNumberLine::validateStepCount(double proposed) const
{
    // Has to come before the range test, which a negative step would pass: 10 - 0 is greater than
    // -1.
    if (proposed <= 0)
        return mValues.stepCount;
    return validated(&QLNumberLineValues::stepCount, proposed);
}

std::shared_ptr<QLDrawableMathsWidget> QLDrawableNumberLine::copyWidget() const
{
    auto widget = std::make_shared<QLDrawableNumberLine>();
    widget->initWithRect(QRectF());
    // This also runs componentsDidChange, which does nothing here because the new widget has no
    // editing callback.
    widget->setValues(mValues);
    return widget;
}

bool QLDrawableNumberLine::isEqualToWidget(const QLDrawableMathsWidget& other) const
{
    const auto* line = dynamic_cast<const QLDrawableNumberLine*>(&other);
    return line != nullptr && line->type() == type() && line->startNumber() == startNumber()
        && line->endNumber() == endNumber() && line->stepCount() == stepCount() && line->hideNumbers() == hideNumbers();
}

QSizeF QLDrawableNumberLine::defaultSizeForPageSize(QSizeF pageSize) const
{
    return QLWidgetLayouts::numberLineSize(mValues, pageSize);
}

QList<std::shared_ptr<QLTextLabel>> QLDrawableNumberLine::labelsAtPoint(QPointF point, QSizeF pageSize) const
{
    return labelsForPlaces(QLWidgetLayouts::numberLineLabels(mValues, point, pageSize));
}

QList<QRectF> QLDrawableNumberLine::tickRects(QSize pixels) const
{
    QList<QRectF> ticks;
    const double width = pixels.width(), height = pixels.height();
    if (!hasDrawableValues() || pixels.isEmpty() || originalSize().width() <= 0)
        return ticks;
    const double f = width / originalSize().width();
    const double spacing = QLWidgetLayouts::kNumberLineSpacing * f, bar = 20 * f, tick = 10 * f;
    // The bar's top lies 35 units above the middle, or at the picture's upper edge when there is
    // no room. With f = 1 and a height of 80, the bar runs from 5 to 25 and the ticks from 20 to
    // 35.
    const double barTop = std::max(0.0, height / 2 - bar - 15 * f);
    // Puts the centre of the first tick one spacing from the left edge.
    double x = spacing - tick / 2;
    for (double value = mValues.startNumber; value <= mValues.endNumber; value += mValues.stepCount) {
        ticks.append(QRectF(x, barTop + bar - tick / 2, tick, 15 * f));
        x += spacing;
        // Stops once the next tick would start beyond the right edge, however many values remain.
        if (x > width)
            break;
    }
    return ticks;
}

QRectF QLDrawableNumberLine::barRect(QSize pixels) const
{
    if (!hasDrawableValues() || pixels.isEmpty() || originalSize().width() <= 0)
        return QRectF();
    const double f = pixels.width() / originalSize().width();
    const double spacing = QLWidgetLayouts::kNumberLineSpacing * f, bar = 20 * f, tick = 10 * f, radius = 0.6 * bar;
    const double barTop = std::max(0.0, pixels.height() / 2.0 - bar - 15 * f);
    // From 0 to 10 in steps of 2 this is five spacings for six ticks. In steps of 3 it is 3.33
    // spacings, so the bar runs on past the last tick at 9.
    const double length = spacing * std::abs(mValues.endNumber - mValues.startNumber) / mValues.stepCount;
    // With f = 1 the bar starts 12 + 5 = 17 units left of the first tick's centre and is 34 units
    // longer than the line itself.
    return QRectF(spacing - radius - tick / 2, barTop, length + 2 * radius + tick, bar);
}

QImage QLDrawableNumberLine::createImage(QSize pixels) const
{
    const QList<QRectF> ticks = tickRects(pixels);
    const QRectF bar = barRect(pixels);
    if (bar.isEmpty())
        return QImage();
    QImage picture = clearImage(pixels);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ticks are painted first so that the bar covers their upper ends.
    for (const QRectF& tick : ticks) {
        QPainterPath path;
        path.addRoundedRect(tick, tick.width() / 2, tick.width() / 2);
        fillWithGradient(painter, path, kLineLightGreen, kLineDarkGreen, 90);
    }
    QPainterPath path;
    path.addRoundedRect(bar, 0.6 * bar.height(), 0.6 * bar.height());
    fillWithGradient(painter, path, kLineLightGreen, kLineDarkGreen, 90);
    return picture;
}

std::shared_ptr<QLDrawableElement> QLDrawableNumberLine::copy() const
{
    return copyAs<QLDrawableNumberLine>();
}

void QLDrawableNumberLine::copyInto(QLDrawableElement& target) const
{
    auto& copied = static_cast<QLDrawableNumberLine&>(target);
    copied.mValues = mValues;
    // The base class's copyInto does not pass on the natural size, so it is done here, before that
    // call.
    copied.setOriginalSize(originalSize());
    QLDrawableMathsWidget::copyInto(target);
}

QString QLDrawableNumberLine::archiveClassName() const
{
    return QStringLiteral("QLDrawableNumberLine");
}

void QLDrawableNumberLine::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableMathsWidget::encodeWithCoder(coder);
    coder.encodeDouble("StartNumber", mValues.startNumber);
    coder.encodeDouble("EndNumber", mValues.endNumber);
    coder.encodeDouble("StepCount", mValues.stepCount);
    coder.encodeBool("HideNumbers", mValues.hideNumbers);
    coder.encodeSize("originalSize", originalSize());
    encodeChildIds(coder);
}

void QLDrawableNumberLine::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableMathsWidget::initWithCoder(coder);
    mValues.startNumber = coder.decodeDouble("StartNumber");
    mValues.endNumber = coder.decodeDouble("EndNumber");
    mValues.stepCount = coder.decodeDouble("StepCount");
    mValues.hideNumbers = coder.decodeBool("HideNumbers");
    // The stored size is used again as it is; the page is asked at drawing only if it is zero.
    setOriginalSize(coder.decodeSize("originalSize"));
    decodeChildIds(coder);
}
