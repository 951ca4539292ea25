/*
 * Draws a bank card, a text on a blue gradient, as a bitmap with as many pixels as the card covers
 * at its current scale. The shape keeps the card's data and image, while the renderer keeps the
 * text, font, colour and original size and can draw the card anew for another size. Resizing,
 * drawing at a changed scale and decoding all go back to the renderer, so the text is redrawn
 * rather than stretched.
 */
#include "teaching/QLBankShape.h"

#include "canvas/QLDrawingUtilities.h"
#include "factory/QLTeachingObjectMaker.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/CompositingOperation.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

const QString kCardFont = QStringLiteral("Arial");
constexpr double kCardHeight = 133.0;

}  // namespace

// The font size is fitted to the text and font name held at this moment, so both must be set
// before the size. Changing them later does not fit it again.
void QLBankShapeRenderer::setOriginalSize(QSizeF size)
{
    mOriginalSize = size;
    mFontSize = int(QLDrawingUtilities::fontSizeForAreaSize(size, mStringData, mFontName));
}

QImage QLBankShapeRenderer::imageForSize(QSize size) const
{
    if (size.isEmpty())
        return QImage();
    ++mRenderCount;
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    const QRectF fit = QLDrawingUtilities::aspectFitRect(mOriginalSize, whole);
    // With nothing to draw into, the card stays fully transparent, and the divisions below are not
    // reached.
    if (fit.isEmpty())
        return card;
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient face(fit.topLeft(), fit.bottomLeft());
    face.setColorAt(0, QColor::fromRgbF(0, 0.38f, 0.75f));
    face.setColorAt(1, QColor::fromRgbF(0, 0.55f, 1.0f));
    painter.fillRect(fit, face);
    // The outline grows with the card: at twice the original width the pen is 2 pixels wide.
    painter.setPen(QPen(Qt::black, fit.width() / mOriginalSize.width()));
    painter.drawRect(fit);
    painter.translate(fit.topLeft());
    // From here on the painter works in the card's original coordinates, the ones mFontSize was
    // fitted for, so text and face scale together.
    painter.scale(fit.width() / mOriginalSize.width(), fit.height() / mOriginalSize.height());
    QFont font(mFontName);
    // QFont needs a pixel size above zero, and cutting the fitted size to an integer can give 0.
    font.setPixelSize(std::max(1, mFontSize));
    painter.setFont(font);
    painter.setPen(mFontColor.toQColor());
    painter.drawText(QRectF(QPointF(0, 0), mOriginalSize), Qt::AlignCenter, mStringData);
    return card;
}

QString QLBankShapeRenderer::archiveClassName() const
{
    return QStringLiteral("QLBankShapeRenderer");
}

// The font size is not stored, because setOriginalSize works it out again on decoding.
void QLBankShapeRenderer::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    coder.encodeString("stringData", mStringData);
    coder.encodeString("fontName", mFontName);
    coder.encodeVariant("fontColor", QVariant::fromValue(mFontColor));
    coder.encodeSize("originalSize", mOriginalSize);
}

void QLBankShapeRenderer::initWithCoder(platform::KeyedUnarchiver& coder)
{
    mStringData = coder.decodeString("stringData");
    mFontName = coder.decodeString("fontName");
    mFontColor = coder.decodeValue<platform::Color>("fontColor").value_or(platform::Color::whiteColor());
    // Must follow the text and font name, which the fitting of the font size reads. A missing
    // colour has become white by now.
    setOriginalSize(coder.decodeSize("originalSize"));
}

QLBankShape::QLBankShape()
{
    setElementType(kQLElementTypeBankCard);
    setCompositingOperation(platform::kCompositeSourceOver);
}

// The card height of 133 determines the font size, cut to a whole number, and the measured text
// then gives the card's size.
QSizeF QLBankShape::defaultSizeForString(const QString& text)
{
    const int size = int(QLDrawingUtilities::fontSizeForHeight(QSizeF(1, kCardHeight), text, kCardFont));
    return QLDrawingUtilities::sizeOfString(text, kCardFont, size);
}

std::shared_ptr<QLBankShape> QLBankShape::shapeWithString(const QString& text)
{
    const QSizeF size = defaultSizeForString(text);
    auto card = std::make_shared<QLBankShape>();
    card->initWithRect(QRectF(QPointF(0, 0), size));
    card->setData(text);
    auto renderer = std::make_shared<QLBankShapeRenderer>();
    renderer->setStringData(text);
    renderer->setFontName(kCardFont);
    renderer->setFontColor(platform::Color::whiteColor());
    // Set after the text and font name, so that the font is fitted to this card's own text.
    renderer->setOriginalSize(size);
    card->setRenderer(renderer);
    card->setImage(renderer->imageForSize(card->pixelSize(size)));
    return card;
}

// Rounds to the nearest pixel: 81 by 133 at a scale of 1.5 is 121.5 by 199.5 and gives 122 by 200.
// Setting the size and drawing share this rounding, so an image made by one matches the check in
// the other.
QSize QLBankShape::pixelSize(QSizeF size) const
{
    const double zoom = scale();
    return QSize(int(std::lround(size.width() * zoom)), int(std::lround(size.height() * zoom)));
}

// Renders for the size passed in, because the base class is told of it only afterwards. A card
// without text or renderer is resized with the image it has.
void QLBankShape::setSize(QSizeF size)
{
    if (!mData.isNull() && mRenderer)
        setImage(mRenderer->imageForSize(pixelSize(size)));
    QLImageShape::setSize(size);
}

void QLBankShape::drawImage(bool withImage) const
{
    const QSize pixels = pixelSize(size());
    // The scale can change without a call to setSize, so the image is compared with the pixels
    // needed now and rendered again only if they differ. The cast is needed because drawing is
    // const.
    if (mRenderer && image().size() != pixels)
        const_cast<QLBankShape*>(this)->replaceImage(mRenderer->imageForSize(pixels));
    QLImageShape::drawImage(withImage);
}

std::shared_ptr<QLDrawableElement> QLBankShape::copy() const
{
    return copyAs<QLBankShape>();
}

void QLBankShape::copyInto(QLDrawableElement& target) const
{
    QLImageShape::copyInto(target);
    // Valid only for a QLBankShape target, which is the type that copy asks for.
    auto& copied = static_cast<QLBankShape&>(target);
    copied.mData = mData;
    copied.mBankType = mBankType;
    copied.mBankSubType = mBankSubType;
    // The renderer is shared, not cloned, so a change made to it through one card also affects the
    // other's later renderings.
    copied.mRenderer = mRenderer;
}

QString QLBankShape::archiveClassName() const
{
    return QStringLiteral("QLBankShape");
}

void QLBankShape::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLImageShape::encodeWithCoder(coder);
    coder.encodeInt("BankType", mBankType);
    coder.encodeInt("BankSubType", mBankSubType);
    coder.encodeString("textData", mData);
    coder.encodeObject("renderer", mRenderer.get());
}

void QLBankShape::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLImageShape::initWithCoder(coder);
    mBankType = coder.decodeInt("BankType");
    mBankSubType = coder.decodeInt("BankSubType");
    mData = coder.decodeString("textData");
    mRenderer = coder.decodeObject<QLBankShapeRenderer>("renderer");
    // Needs the size, which the base class has decoded by now, and the renderer just read. If the
    // text or renderer is absent, no new image is made.
    if (!mData.isNull() && mRenderer)
        setImage(mRenderer->imageForSize(pixelSize(size())));
}
