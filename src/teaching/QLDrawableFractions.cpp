/*
 * Lays a fraction out in natural units and paints it from that layout at the scale asked for.
 * calculateAllDisplayRects turns the values into rectangles, font sizes and the original size;
 * fractionImage paints from these, and the picture and the thumbnail each put its result on their
 * own ground. The layout is derived state, so it has to run after the values change and before
 * anything is drawn: setting, copying and decoding each do this.
 */
#include "teaching/QLDrawableFractions.h"

#include "canvas/QLDrawingUtilities.h"
#include "geometry/ShadowAdditions.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/GraphicsContext.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString kFontName = QStringLiteral("Arial");

// The string's size in Arial at the largest size no higher than the height.
QSizeF sizeForString(const QString& string, double height, int* fontSize)
{
    // Cut to a whole number before measuring, so the rectangle belongs to the same integer size
    // that drawNumber uses.
    const int size = int(QLDrawingUtilities::fontSizeForHeight(QSizeF(1, height), string, kFontName));
    if (fontSize != nullptr)
        *fontSize = size;
    return QLDrawingUtilities::sizeOfString(string, kFontName, size);
}

void drawNumber(QPainter& painter, int number, int size, const QRectF& rect)
{
    QFont font(kFontName);
    // Qt accepts only pixel sizes above 0, so a font size that no layout has set yet is raised to
    // 1.
    font.setPixelSize(qMax(1, size));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, QString::number(number));
}

}  // namespace

QLDrawableFractions::QLDrawableFractions()
{
    setElementType(kQLElementTypeFraction);
    // A width of 0 makes the original size empty, which the drawing methods answer with a null
    // image until a layout supplies the width.
    setOriginalSize(QSizeF(0, kNaturalHeight));
}

void QLDrawableFractions::setValues(const QLFractionValues& values)
{
    mValues = values;
    calculateAllDisplayRects();
    // A fraction that already has a width keeps its size when its values change; createImage then
    // fits the new aspect into the pixels it gets.
    if (size().width() == 0)
        setSize(originalSize());
    componentsDidChange();
}

void QLDrawableFractions::updateThumbnail()
{
    // The layout comes first because both the thumbnail and the new size are taken from the
    // original size it computes.
    calculateAllDisplayRects();
    setThumbnail(createThumbnailImage());
    setSize(originalSize());
}

// The layout keeps the model's rectangles (y upwards from the bottom) turned into y downwards.
void QLDrawableFractions::calculateAllDisplayRects()
{
    // A zero numerator or denominator leaves the rectangles and the original size untouched, so a
    // new fraction stays 0 wide.
    if (!hasDrawableValues())
        return;
    const double H = kNaturalHeight;
    // Flips a rectangle by its upper edge: the denominator, at y = 0 and 64.505 high, gets the top
    // 133 - 0 - 64.505 = 68.495.
    const auto down = [H](double x, double y, double w, double h) { return QRectF(x, H - y - h, w, h); };
    QSizeF whole(0, 0);
    if (mValues.wholeNumber != 0) {
        whole = sizeForString(QString::number(mValues.wholeNumber), H, &mWholeNumberFontSize);
        mWholeNumberRect = down(5, 0, whole.width(), whole.height());
    } else {
        mWholeNumberRect = QRectF();
    }
    // The heights share out the whole: 0.485 for each number and 0.03 for the bar make 1. Only the
    // numerator's font size is kept, and the denominator is drawn with it as well.
    const QSizeF numerator = sizeForString(QString::number(mValues.numerator), 0.485 * H, &mFontSize);
    const QSizeF denominator = sizeForString(QString::number(mValues.denominator), 0.485 * H, nullptr);
    const double barWidth = std::max(numerator.width(), denominator.width());
    // The whole number starts at 5 and the bar 2 after its end. With a whole number 40 wide and a
    // bar of 60, the bar runs from 47 to 107 and the total is 112, which leaves 5 on the right.
    // Without a whole number the bar starts at 7.
    const double x0 = whole.width() + 5 + 2;
    mBarRect = down(x0, 0.485 * H, barWidth, 0.03 * H);
    // The narrower number is centred over or under the bar: 30 wide on a bar of 60, it moves in by
    // 15.
    mNumeratorRect = down(x0 + (barWidth - numerator.width()) / 2, 0.515 * H, numerator.width(), 0.485 * H);
    mDenominatorRect = down(x0 + (barWidth - denominator.width()) / 2, 0, denominator.width(), 0.485 * H);
    setOriginalSize(QSizeF(whole.width() + 10 + 2 + barWidth, H));
}

QImage QLDrawableFractions::fractionImage(double scale) const
{
    const QSizeF natural = originalSize();
    const QSize pixels(qRound(natural.width() * scale), qRound(natural.height() * scale));
    // A small scale can round a side to 0 pixels, and a painter cannot draw on an image without
    // area.
    if (natural.isEmpty() || pixels.isEmpty())
        return QImage();
    QImage content = clearImage(pixels);
    QPainter painter(&content);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling the painter lets the natural rectangles and font sizes serve unchanged, and the
    // digits are drawn at the final size instead of being enlarged from a finished picture.
    painter.scale(scale, scale);
    if (mValues.wholeNumber != 0)
        drawNumber(painter, mValues.wholeNumber, mWholeNumberFontSize, mWholeNumberRect);
    drawNumber(painter, mValues.numerator, mFontSize, mNumeratorRect);
    drawNumber(painter, mValues.denominator, mFontSize, mDenominatorRect);
    painter.fillRect(mBarRect, Qt::black);
    return content;
}

QImage QLDrawableFractions::createImage(QSize pixels) const
{
    if (pixels.isEmpty() || originalSize().isEmpty())
        return QImage();
    const QRectF fit = QLDrawingUtilities::aspectFitRect(originalSize(), QRectF(QPointF(0, 0), QSizeF(pixels)));
    QImage picture = clearImage(pixels);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath panel;
    panel.addRect(fit);
    fillWithGradient(painter, panel, Qt::white, QColor::fromRgbF(0.83f, 0.83f, 0.83f), 90);
    // The fit keeps the aspect, so the ratio of the widths serves both directions: 72 natural
    // units fitted to 144 pixels give a scale of 2.
    painter.drawImage(fit, fractionImage(fit.width() / originalSize().width()));
    painter.setPen(QPen(QColor::fromRgbF(0.5f, 0.5f, 0.5f), scale()));
    painter.drawRect(fit);
    return picture;
}

QImage QLDrawableFractions::createThumbnailImage() const
{
    const QSizeF natural = originalSize();
    if (natural.isEmpty())
        return QImage();
    QImage thumbnail(natural.toSize(), QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Qt limits the radii to half of each side, so this strip becomes a flat ellipse from y = 119
    // to 123. It is white on white and shows only by its shadow.
    card.addRoundedRect(QRectF(0, natural.height() - 14, natural.width(), 4), natural.width() / 2, 5);
    {
        // The block confines the context and the saved state to the shadowed strip; the numbers
        // are painted after both have gone.
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        platform::GraphicsStateSaver saver;
        // The image runs downwards: the card's shadow falls ten pixels lower.
        setAbsolute({QPointF(0, 10), 2, platform::Color(0, 0, 0, 0.4f)});
        platform::GraphicsContext::drawWithShadow(card.boundingRect(),
                                                  [&](QPainter& p) { p.fillPath(card, Qt::white); });
    }
    painter.drawImage(QPointF(0, 0), fractionImage(1.0));
    return thumbnail;
}

std::shared_ptr<QLDrawableMathsWidget> QLDrawableFractions::copyWidget() const
{
    auto widget = std::make_shared<QLDrawableFractions>();
    // Starts from an empty rectangle so that setValues can give the natural size. Only the values
    // are taken over, whereas copy() goes through copyInto.
    widget->initWithRect(QRectF());
    widget->setValues(mValues);
    return widget;
}

bool QLDrawableFractions::isEqualToWidget(const QLDrawableMathsWidget& other) const
{
    // The cast gives null for another kind of widget, which then counts as unequal. Size and
    // position are not compared.
    const auto* fraction = dynamic_cast<const QLDrawableFractions*>(&other);
    return fraction != nullptr && fraction->type() == type() && fraction->values().wholeNumber == mValues.wholeNumber
        && fraction->values().numerator == mValues.numerator && fraction->values().denominator == mValues.denominator;
}

std::shared_ptr<QLDrawableElement> QLDrawableFractions::copy() const
{
    return copyAs<QLDrawableFractions>();
}

void QLDrawableFractions::copyInto(QLDrawableElement& target) const
{
    // The cast relies on the target being a fraction, as it is when copy() creates it.
    auto& copied = static_cast<QLDrawableFractions&>(target);
    copied.mValues = mValues;
    copied.setOriginalSize(QSizeF(0, kNaturalHeight));
    copied.calculateAllDisplayRects();
    QLDrawableMathsWidget::copyInto(target);
}

QString QLDrawableFractions::archiveClassName() const
{
    return QStringLiteral("QLDrawableFractions");
}

void QLDrawableFractions::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableMathsWidget::encodeWithCoder(coder);
    // Only the three numbers are written here; the rectangles, font sizes and original size are
    // worked out again on decoding.
    coder.encodeInt("WholeNumber", mValues.wholeNumber);
    coder.encodeInt("Numerator", mValues.numerator);
    coder.encodeInt("Denominator", mValues.denominator);
}

void QLDrawableFractions::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableMathsWidget::initWithCoder(coder);
    mValues.wholeNumber = coder.decodeInt("WholeNumber");
    mValues.numerator = coder.decodeInt("Numerator");
    mValues.denominator = coder.decodeInt("Denominator");
    // Clears the width before the layout, which returns early for a zero numerator or denominator
    // and would otherwise leave an older original size in place.
    setOriginalSize(QSizeF(0, kNaturalHeight));
    calculateAllDisplayRects();
}
