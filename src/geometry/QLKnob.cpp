/*
 * Paints selection handles through the current painter, with colours, bar width and standard size
 * read from one process-wide record. Each instance copies the standard size when constructed, so
 * later changes to the standard do not resize it until setControlKnobSizeForViewScale is called. A
 * knob is painted in two layers: drawKnobShape lays down what the type bits ask for, then the
 * image goes over it. Colours are looked up at each draw, so a changed colour shows at the next
 * repaint.
 */
#include "geometry/QLKnob.h"

#include "geometry/ColorAdditions.h"
#include "geometry/RectFunctions.h"
#include "platform/StandardFolders.h"
#include "platform/gui/GraphicsContext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

struct ClassWideKnobValues {
    QSizeF knobSize = QSizeF(24, 24);
    float barWidth = 0.0f;
    platform::Color knobColour = platform::Color(0.0f, 0.1f, 0.6f, 0.7f);
    platform::Color onPathPointColour = platform::Color(1.0f, 0.5f, 0.0f);
    platform::Color rotationKnobColour = platform::Color(0.5f, 0.0f, 0.5f);
    platform::Color barColour = platform::Color(0.0f, 1.0f, 1.0f);
};

// Built on first use, so that static objects elsewhere can call the accessors during their own
// construction.
ClassWideKnobValues& values()
{
    static ClassWideKnobValues instance;
    return instance;
}

// Images are compared and scaled in whole pixels, while knob sizes may be fractional.
QSize pixelSize(QSizeF size)
{
    return QSize(qRound(size.width()), qRound(size.height()));
}

QPen linePen(const platform::Color& colour, double width)
{
    QPen pen(colour.toQColor());
    pen.setWidthF(width);
    return pen;
}

}  // namespace

QLKnob::QLKnob()
    : mKnobSize(standardKnobSize())
{
}

std::shared_ptr<QLKnob> QLKnob::standardKnobs()
{
    return std::make_shared<QLKnob>();
}

QSizeF QLKnob::standardKnobSize()
{
    return values().knobSize;
}

void QLKnob::setStandardKnobSize(QSizeF size)
{
    values().knobSize = size;
}

float QLKnob::controlBarWidth()
{
    return values().barWidth;
}

void QLKnob::setControlBarWidth(float width)
{
    values().barWidth = width;
}

platform::Color QLKnob::controlKnobColour()
{
    return values().knobColour;
}

void QLKnob::setControlKnobColour(const platform::Color& colour)
{
    values().knobColour = colour;
}

platform::Color QLKnob::controlOnPathPointColour()
{
    return values().onPathPointColour;
}

void QLKnob::setControlOnPathPointColour(const platform::Color& colour)
{
    values().onPathPointColour = colour;
}

platform::Color QLKnob::rotationKnobColour()
{
    return values().rotationKnobColour;
}

void QLKnob::setRotationKnobColour(const platform::Color& colour)
{
    values().rotationKnobColour = colour;
}

platform::Color QLKnob::controlBarColour()
{
    return values().barColour;
}

void QLKnob::setControlBarColour(const platform::Color& colour)
{
    values().barColour = colour;
}

QRectF QLKnob::standardKnobRectAtPoint(QPointF point)
{
    return CentreRectOnPoint(QRectF(QPointF(), standardKnobSize()), point);
}

QImage QLKnob::controlKnobImage()
{
    // The standard size in force at the first call fixes the size of this image for good. Later
    // sizes are met by controlKnobImageWithImage, which rescales for each instance. If loading
    // fails, the null image is kept and knobs are drawn without it.
    static const QImage image = [] {
        QImage loaded(platform::pathForResource(platform::kMainBundle, QStringLiteral("Select-knob.png")));
        const QSize wanted = pixelSize(standardKnobSize());
        if (!loaded.isNull() && loaded.size() != wanted)
            loaded = loaded.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return loaded;
    }();
    return image;
}

void QLKnob::setControlKnobSize(QSizeF size)
{
    mKnobSize = size;
}

// The knob shrinks in view units more slowly than the zoom grows, so it still looks somewhat
// larger on screen when zoomed in. At scale 4 the factor is 3 * 0.33 + 1 = 1.99, and a 24 knob
// becomes about 12.06 units, or 48 on screen. Starting from the standard size, not the current
// one, keeps repeated calls from compounding.
void QLKnob::setControlKnobSizeForViewScale(double scale)
{
    const double factor = (scale - 1.0) * 0.33 + 1.0;
    const QSizeF standard = standardKnobSize();
    mKnobSize = QSizeF(float(standard.width() / factor), float(standard.height() / factor));
}

QRectF QLKnob::controlKnobRectAtPoint(QPointF point) const
{
    return CentreRectOnPoint(QRectF(QPointF(), mKnobSize), point);
}

QImage QLKnob::controlKnobImageWithImage(const QImage& image) const
{
    const QSize wanted = pixelSize(mKnobSize);
    // An empty target size also returns the image as it is, since scaling to it would leave
    // nothing to draw.
    if (image.isNull() || image.size() == wanted || wanted.isEmpty())
        return image;
    return image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Picks a colour from the type bits, then fills and outlines. The painter is used unchecked, so
// the caller must have made sure there is one. A type with neither kSquare nor kHollow gets no
// body here, only the halo if it is a rotation knob; the image supplies the rest.
void QLKnob::drawKnobShape(const QRectF& knobRect, int type) const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    QRectF rect = knobRect;
    platform::Color colour = controlKnobColour();
    // The on-path bit wins when both are set, and the knob then gets no halo.
    if (type & kOnPathPoint) {
        colour = controlOnPathPointColour();
    } else if (type & kRotation) {
        // The halo reaches 20% of the knob size beyond each side: 4.8 for a 24 knob, so 33.6
        // across. It is painted first to stay behind the knob.
        const double dx = mKnobSize.width() * 0.2;
        const double dy = mKnobSize.height() * 0.2;
        QPainterPath halo;
        halo.addEllipse(rect.adjusted(-dx, -dy, dx, dy));
        painter->fillPath(halo, Qt::white);
        colour = rotationKnobColour();
    }
    // Applied after the choice above, so it shades whichever colour was picked.
    if (type & kShadowed)
        colour = shadowWithLevel(colour, 0.5f);
    QColor fill = colour.toQColor();
    // The chosen colour moves to the outline and the fill turns white. Insetting by half the pen
    // width keeps the 1-wide stroke inside the knob rectangle.
    if (type & kHollow) {
        fill = Qt::white;
        rect.adjust(0.5, 0.5, -0.5, -0.5);
    }
    if (type & kSquare)
        painter->fillRect(rect, fill);
    if (type & kHollow) {
        QPainterPath outline;
        if (type & kSquare)
            outline.addRect(rect);
        else
            outline.addEllipse(rect);
        painter->strokePath(outline, linePen(colour, 1.0));
    }
}

void QLKnob::drawControlKnobAtPoint(QPointF point, int type, const QImage& image) const
{
    drawControlKnobAtPoint(point, type, image, 1.0);
}

void QLKnob::drawControlKnobAtPoint(QPointF point, int type, const QImage& image, double scaleFactor) const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    const QRectF rect = controlKnobRectAtPoint(point);
    drawKnobShape(rect, type);
    const QImage sized = controlKnobImageWithImage(image);
    if (sized.isNull())
        return;
    // Dividing by the zoom cancels the view's own scaling: at a factor of 2 a 24 knob is drawn 12
    // units wide and covers 24 on the device. A factor of 0 counts as 1. The shape above is not
    // divided this way.
    const double scale = scaleFactor != 0 ? scaleFactor : 1.0;
    const QSizeF onPage(mKnobSize.width() / scale, mKnobSize.height() / scale);
    const QPointF centre = rect.center();
    painter->drawImage(QRectF(centre - QPointF(onPage.width() / 2, onPage.height() / 2), onPage), sized);
}

void QLKnob::drawControlBarFromPoint(QPointF from, QPointF to) const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    QPainterPath bar(from);
    bar.lineTo(to);
    painter->strokePath(bar, linePen(controlBarColour(), controlBarWidth()));
}

void QLKnob::drawControlBarWithKnobsFromPoint(QPointF from, int fromType, QPointF to, int toType) const
{
    // The bar goes first so that the knobs cover its ends.
    drawControlBarFromPoint(from, to);
    drawControlKnobAtPoint(from, fromType, controlKnobImage());
    drawControlKnobAtPoint(to, toType, controlKnobImage());
}

void QLKnob::drawControlBarWithKnobsFromPoint(QPointF from, QPointF to) const
{
    // Type 1 sets none of the bits drawKnobShape tests, so just the knob image appears at each
    // end.
    drawControlBarWithKnobsFromPoint(from, 1, to, 1);
}

void QLKnob::drawHotspotKnobAtPoint(QPointF point, int) const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    // A frame lies inside its rectangle.
    QPainterPath frame;
    frame.addRect(QRectF(point.x() - 3, point.y() - 3, 6, 6).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->strokePath(frame, linePen(platform::Color::greyColor(0.5f), 1.0));
}

void QLKnob::drawTargetAtPoint(QPointF point, QSizeF size, double lineWidth) const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    const double w = size.width();
    const double h = size.height();
    QPainterPath target;
    target.moveTo(point.x(), point.y() - h / 2);
    // The second moveTo starts a new subpath, which keeps the two strokes of the cross from being
    // joined.
    target.lineTo(point.x(), point.y() + h / 2);
    target.moveTo(point.x() - w / 2, point.y());
    target.lineTo(point.x() + w / 2, point.y());
    target.addEllipse(QRectF(point.x() - w / 4, point.y() - h / 4, w / 2, h / 2));
    painter->strokePath(target, linePen(controlKnobColour(), lineWidth));
}

void QLKnob::drawTargetAtPoint(QPointF point, QSizeF size) const
{
    // The width is read in sixths of a knob: with a 24 x 24 knob, 6 gives a 24 x 24 target with a
    // line of 1, and 3 gives 12 x 12 with a line of 0.5.
    const double f = size.width() / 6;
    drawTargetAtPoint(point, QSizeF(f * mKnobSize.width(), f * mKnobSize.height()), f * mKnobSize.width() / 24);
}

void QLKnob::drawPartcode(int partcode, QPointF point, double fontSize) const
{
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    QFont font(QStringLiteral("Geneva"));
    font.setPointSizeF(fontSize);
    const QString text = QString::number(partcode);
    const QFontMetricsF metrics(font);
    // The text starts exactly at the point, so the label's margin of 1.5 extends above and to the
    // left of it.
    const QRectF textRect(point, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    const QRectF label = textRect.adjusted(-1.5, -1.5, 1.5, 1.5);
    painter->fillRect(label, Qt::white);
    // The font and pen are set on the shared painter and must be put back for whoever draws next.
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
    QPainterPath frame;
    frame.addRect(label.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->strokePath(frame, linePen(platform::Color::blackColor(), 1.0));
}
