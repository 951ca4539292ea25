/*
 * Keeps a picture rendered from the widget's values as the image of the underlying shape. Both
 * setSize and drawImage go through renderedImage, which first tries to get a natural size from the
 * page and then leaves the drawing to the subclass's createImage. Value changes take another path:
 * while an editing callback is set, componentsDidChange renews the thumbnail and then calls back.
 * Further helpers give subclasses labels, gradients, blank pictures and archiving of the label
 * identifiers.
 */
#include "teaching/QLDrawableMathsWidget.h"

#include "drawables/QLDrawablePage.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/CompositingOperation.h"
#include "teaching/QLTextLabel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QString kChildIdsKey = QStringLiteral("ChilderenIDArray");

}  // namespace

QLDrawableMathsWidget::QLDrawableMathsWidget()
{
    setCompositingOperation(platform::kCompositeSourceOver);
}

QSize QLDrawableMathsWidget::pixelSize() const
{
    const double zoom = scale();
    const QSizeF s = size();
    return QSize(int(std::lround(s.width() * zoom)), int(std::lround(s.height() * zoom)));
}

// Const because drawing needs it, so the size it fills is mutable. A size once set stays; without
// a page, or with an empty page size, it remains zero and the next rendering asks again.
void QLDrawableMathsWidget::takeOriginalSizeFromPage() const
{
    if (!mOriginalSize.isNull() || !hasDrawableValues())
        return;
    const QLDrawablePage* page = drawing();
    const QSizeF pageSize = page != nullptr ? page->drawingSize() : QSizeF();
    if (!pageSize.isEmpty())
        mOriginalSize = defaultSizeForPageSize(pageSize);
}

QImage QLDrawableMathsWidget::renderedImage(QSize pixels) const
{
    takeOriginalSizeFromPage();
    ++mRenderCount;
    if (pixels.isEmpty() || !hasDrawableValues() || mOriginalSize.isEmpty())
        return QImage();
    return createImage(pixels);
}

void QLDrawableMathsWidget::renewElementReferences(const QHash<QString, QString>& renewedIds)
{
    QLImageShape::renewElementReferences(renewedIds);
    // An identifier missing from the map is its own default, so labels that were not renewed stay
    // linked.
    if (mChildIds.has_value())
        for (QString& identifier : *mChildIds)
            identifier = renewedIds.value(identifier, identifier);
}

void QLDrawableMathsWidget::setSize(QSizeF size)
{
    // The base goes first, because pixelSize reads the object's size for the rendering.
    QLImageShape::setSize(size);
    setImage(renderedImage(pixelSize()));
}

void QLDrawableMathsWidget::drawImage(bool withImage) const
{
    const QSize pixels = pixelSize();
    // Without the second condition, a widget with undrawable values and no picture would be
    // rendered again at each draw, since its null image never matches the wanted size. A picture
    // left from earlier values is still replaced once, by a null image.
    if (image().size() != pixels && (hasDrawableValues() || !image().isNull()))
        const_cast<QLDrawableMathsWidget*>(this)->replaceImage(renderedImage(pixels));
    QLImageShape::drawImage(withImage);
}

void QLDrawableMathsWidget::copyInto(QLDrawableElement& target) const
{
    QLImageShape::copyInto(target);
    auto& copied = static_cast<QLDrawableMathsWidget&>(target);
    copied.setThumbnail(mThumbnail);
    copied.setTooltip(mTooltip);
}

void QLDrawableMathsWidget::encodeChildIds(platform::KeyedArchiver& coder) const
{
    if (mChildIds)
        coder.encodeVariant(kChildIdsKey, *mChildIds);
}

void QLDrawableMathsWidget::decodeChildIds(platform::KeyedUnarchiver& coder)
{
    if (coder.containsValueForKey(kChildIdsKey))
        mChildIds = coder.decodeStringList(kChildIdsKey);
    else
        mChildIds.reset();
}

QList<std::shared_ptr<QLTextLabel>> QLDrawableMathsWidget::labelsForPlaces(const QList<QLWidgetLabelPlace>& places)
{
    QList<std::shared_ptr<QLTextLabel>> labels;
    labels.reserve(places.size());
    for (const QLWidgetLabelPlace& place : places) {
        auto label = std::make_shared<QLTextLabel>();
        label->initWithRect(place.rect);
        label->setText(place.text);
        label->setColor(platform::Color::blackColor());
        labels.append(label);
    }
    return labels;
}

void QLDrawableMathsWidget::fillWithGradient(QPainter& painter, const QPainterPath& path, const QColor& start,
                                             const QColor& end, int angle)
{
    const QRectF box = path.boundingRect();
    QLinearGradient gradient;
    // Any angle other than 0, 180 or 270 runs from top to bottom, 90 included.
    switch (angle) {
    case 0: gradient = QLinearGradient(box.topLeft(), box.topRight()); break;
    case 180: gradient = QLinearGradient(box.topRight(), box.topLeft()); break;
    case 270: gradient = QLinearGradient(box.bottomLeft(), box.topLeft()); break;
    default: gradient = QLinearGradient(box.topLeft(), box.bottomLeft()); break;
    }
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter.fillPath(path, gradient);
}

QImage QLDrawableMathsWidget::clearImage(QSize pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void QLDrawableMathsWidget::didBeginEditing(std::function<void()> changed)
{
    // A null mComponentsChanged means the widget is not being edited, so an empty callback is
    // replaced by one that does nothing and the thumbnail is still renewed.
    mComponentsChanged = changed ? std::move(changed) : [] {};
}

void QLDrawableMathsWidget::didEndEditing()
{
    mComponentsChanged = nullptr;
}

void QLDrawableMathsWidget::componentsDidChange()
{
    if (!mComponentsChanged)
        return;
    updateThumbnail();
    // The callback may end the editing.
    const std::function<void()> changed = mComponentsChanged;
    // Calling the copy keeps the running function alive when didEndEditing clears the member.
    changed();
}

QImage QLDrawableMathsWidget::naturalPicture(QSizeF pageSize, QSizeF largest) const
{
    if (!hasDrawableValues())
        return {};
    QSizeF natural = defaultSizeForPageSize(pageSize);
    if (natural.isEmpty())
        natural = originalSize();
    if (natural.isEmpty())
        return {};
    // createImage scales against originalSize, so a copy takes the natural size and this widget
    // keeps its own.
    const std::shared_ptr<QLDrawableMathsWidget> drawn = copyWidget();
    drawn->setOriginalSize(natural);
    // The proportions are kept: 600 by 100 within 300 by 200 becomes 300 by 50.
    const QSizeF fitted = natural.width() > largest.width() || natural.height() > largest.height()
                              ? natural.scaled(largest, Qt::KeepAspectRatio)
                              : natural;
    return fitted.toSize().isEmpty() ? QImage() : drawn->createImage(fitted.toSize());
}
