// The drawing half of QLDrawableElement.

#include "drawables/QLDrawableElement.h"

#include "drawables/QLDrawableOwner.h"
#include "geometry/BezierPathMeasuring.h"
#include "geometry/ColorAdditions.h"
#include "platform/gui/GraphicsContext.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using platform::BezierPath;
using platform::GraphicsContext;

namespace {

// The largest hit bitmap built, per side and in all.
constexpr double kMaxHitBitmapSide = 16384;
// Both limits have to hold: 16384 by 4096 is exactly 67,108,864 pixels and fits, while 16384 by
// 4097 does not, although each side is allowed.
constexpr double kMaxHitBitmapPixels = 64.0 * 1024 * 1024;
// 3.14 / 3, the arrow head's angle.
constexpr double kArrowAngleRadians = 1.0466666666666666;
const QString kHighlighterPen = QStringLiteral("Highlighter");

// Takes the colour as stored, before withAlpha, which would give a clear colour the object's
// opacity and so make it show.
bool isVisibleColour(const std::optional<platform::Color>& colour)
{
    return colour && !isClearColor(*colour);
}

// The alpha replaces the colour's own instead of multiplying it: a colour of alpha 0.3 at opacity
// 0.8 paints at 0.8. No colour stays no colour.
std::optional<QColor> withAlpha(const std::optional<platform::Color>& colour, double alpha)
{
    if (!colour)
        return std::nullopt;
    QColor result = colour->toQColor();
    result.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

// The painter with the outline and the one current colour that fills and strokes use:
// setting a missing colour leaves the one set before.
struct ContentPainter {
    // Both references are borrowed, so the painter and the outline must outlive this object.
    QPainter& painter;
    const QPainterPath& outline;
    QColor colour = Qt::black;

    void set(const std::optional<QColor>& c)
    {
        if (c)
            colour = *c;
    }
    void fill() { painter.fillPath(outline, colour); }
    void stroke(const BezierPath& settings) { painter.strokePath(outline, settings.pen(colour)); }
    // Intersecting keeps a clip that is already set, such as the bounding-box clip of
    // drawContentWithSelectedState.
    void clip() { painter.setClipPath(outline, Qt::IntersectClip); }
};

// A triangle whose base, the stroke width + 10 long, is centred across the line at
// tip and whose apex lies outside the line; from is the other end of the line.
std::array<QPointF, 3> arrowPoints(QPointF tip, QPointF from, int strokeWidth, bool atStart)
{
    // For a stroke width of 2, a start tip at (0, 0) and the other end at (100, 0), s is 12, the
    // base runs from (0, 6) to (0, -6) and the apex falls near (-10.4, 0).
    const double s = strokeWidth + 10;
    const double h = s / 2;
    // In both cases d points from the line's end towards its start, so a and b lie on the same
    // sides for either arrow; only the sign of the sine below decides which way the apex goes.
    const QPointF d = atStart ? tip - from : from - tip;
    const double length = std::hypot(d.x(), d.y());
    // A line of no length points along +x.
    const QPointF u = length > 0 ? d / length : QPointF(1, 0);
    const QPointF n(u.y(), -u.x());
    const QPointF a = tip + h * n;
    const QPointF b = tip - h * n;
    const double c = std::cos(kArrowAngleRadians);
    const double sn = atStart ? std::sin(kArrowAngleRadians) : -std::sin(kArrowAngleRadians);
    // The apex is the base turned about b by nearly 60 degrees, which makes the head almost
    // equilateral with sides of s.
    const QPointF ab = a - b;
    const QPointF apex(b.x() + c * ab.x() - sn * ab.y(), b.y() + sn * ab.x() + c * ab.y());
    return {a, apex, b};
}

void fillArrowHead(const std::array<QPointF, 3>& points, const platform::Color& colour)
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    QPainterPath head(points[0]);
    head.lineTo(points[1]);
    head.lineTo(points[2]);
    head.closeSubpath();
    painter->fillPath(head, colour.toQColor());
}

// The first point and the first point of element 1.
std::pair<QPointF, QPointF> lineEnds(const BezierPath& path)
{
    const QPointF p0 = firstPoint(path);
    // A path of a single element gives the same point twice, and arrowPoints then falls back to
    // its fixed direction.
    const QPointF p1 = path.elementCount() > 1 ? path.elementAt(1).points[0] : p0;
    return {p0, p1};
}

}  // namespace

// During the hit pass even an object without a fill colour answers black, so its colours cannot
// hide it from the bitmap. The mCanFillPath tests in drawContent still apply.
std::optional<platform::Color> QLDrawableElement::drawingFillColor() const
{
    return mDrawingHitBitmap ? std::optional(platform::Color::blackColor()) : mFillColor;
}

std::optional<platform::Color> QLDrawableElement::drawingStrokeColor() const
{
    return mDrawingHitBitmap ? std::optional(platform::Color::blackColor()) : mStrokeColor;
}

QLDrawableElement::RenderedOutline QLDrawableElement::renderedOutline() const
{
    BezierPath path = renderingPath();
    // The outline has to be made before the path is moved into the result.
    QPainterPath outline = path.toQPainterPath();
    return {std::move(outline), std::move(path)};
}

// Collects opacity, outline and colours once, then picks a drawing rule by element type.
// Visibility is tested on the stored colours, painting uses the ones with the opacity applied. A
// clip set here is left on the painter, so callers that draw more afterwards must save and restore
// the state around the call.
void QLDrawableElement::drawContent() const
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    const double opacity = opacityIncludingParent();
    RenderedOutline rendered = renderedOutline();
    BezierPath& settings = rendered.settings;
    const std::optional<platform::Color> fillColour = drawingFillColor();
    const std::optional<platform::Color> strokeColour = drawingStrokeColor();
    const bool highlighter = mElementType == kQLElementTypeFreehand && mPenType == kHighlighterPen;
    const std::optional<QColor> fillC = withAlpha(fillColour, opacity);
    // A highlighter stroke gets half the opacity, so 0.8 becomes 0.4. In a hit bitmap it therefore
    // comes out grey, not black, which still counts as marked because hitBitmapMarksRect looks for
    // anything but white.
    const std::optional<QColor> strokeC = withAlpha(strokeColour, highlighter ? opacity * 0.5 : opacity);
    ContentPainter content{*painter, rendered.outline};

    const auto commonStroke = [&] {
        if (!isVisibleColour(strokeColour))
            return;
        content.set(strokeC);
        settings.setLineWidth(mStrokeWidth);
        content.stroke(settings);
    };
    // The stroke comes second so that its inner half lies over the fill.
    const auto fillThenStroke = [&] {
        content.set(fillC);
        content.fill();
        content.set(strokeC);
        settings.setLineWidth(mStrokeWidth);
        content.stroke(settings);
    };
    const auto dottedRule = [&] {
        if (mCanFillPath) {
            fillThenStroke();
            return;
        }
        if (!isVisibleColour(strokeColour))
            return;
        // Dashes and gaps are equally long and grow with the line: width 3 gives 6 and 6, and
        // widths of 1 or less stay at 2 and 2.
        const double dash = std::max(2.0, 2.0 * mStrokeWidth);
        settings.setLineDash({dash, dash}, 0.0);
        content.set(strokeC);
        settings.setLineWidth(mStrokeWidth);
        content.stroke(settings);
    };
    const auto visibleFill = [&] {
        if (mCanFillPath && isVisibleColour(fillColour)) {
            content.set(fillC);
            content.fill();
        }
    };
    // Passes the colour with the opacity already applied, so the head is as transparent as its
    // line. The called methods check the stored stroke colour themselves and draw no head for a
    // clear one.
    const auto arrow = [&](bool atStart) {
        if (!strokeC)
            return;
        if (atStart)
            drawArrowAtBeginningWithStrokeColor(platform::Color::fromQColor(*strokeC));
        else
            drawArrowAtEndWithStrokeColor(platform::Color::fromQColor(*strokeC));
    };

    switch (mElementType) {
    case kQLElementTypeLineWithStartArrow:
    case kQLElementTypeLineWithEndArrow:
        // The head goes first, so the stroke lies on top wherever the two overlap.
        arrow(mElementType == kQLElementTypeLineWithStartArrow);
        if (mCanFillPath)
            fillThenStroke();
        else
            commonStroke();
        break;
    case kQLElementTypeDottedLineWithStartArrow:
    case kQLElementTypeDottedLineWithEndArrow:
        arrow(mElementType == kQLElementTypeDottedLineWithStartArrow);
        dottedRule();
        break;
    case kQLElementTypeDottedLine:
        dottedRule();
        break;
    // These kinds are stroked without a clip, centred on the path, so half of the width falls on
    // either side of it.
    case kQLElementTypeLine:
    case kQLElementTypeRightAngle:
    case kQLElementTypeElbow:
    case kQLElementTypeCallOut:
    case kQLElementTypeFreehand:
        visibleFill();
        commonStroke();
        break;
    default:
        // Closed shapes stroke inside their outline only: the clip stays until the
        // caller restores the graphics state.
        if (mCanFillPath) {
            // The fill needs no clip, so it is painted before the clip is set for the stroke.
            visibleFill();
            if (isVisibleColour(strokeColour)) {
                content.set(strokeC);
                content.clip();
                // The clip hides the outer half of the pen: a stroke width of 10 gives a pen of
                // 14, of which 7 show inside the outline.
                settings.setLineWidth(mStrokeWidth * 1.4);
                content.stroke(settings);
            }
        } else if (isVisibleColour(strokeColour) && !isAutoResizableText()) {
            content.set(strokeC);
            content.clip();
            // Doubling makes up for the half that the clip hides: a stroke width of 10 gives a pen
            // of 20 and shows 10.
            settings.setLineWidth(2.0 * mStrokeWidth);
            content.stroke(settings);
        }
        break;
    }
}

// Paints from back to front: content, selection, picking indicator, hit bitmap, and the red frame
// last. The outer saved state confines the box clip and the render hint to its block, so the clip
// also cuts the selection but not the frame.
void QLDrawableElement::drawContentWithSelectedState(bool selected) const
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    {
        platform::GraphicsStateSaver state;
        if (mClipToBBox)
            painter->setClipRect(bounds(), Qt::IntersectClip);
        {
            // The content's own clip must not cut the selection knobs.
            platform::GraphicsStateSaver content;
            drawContent();
        }
        if (selected)
            drawSelectedState();
        if (mObjectPickingMode)
            drawSelectionIndicator();
        if (mShowHitBits) {
            const QImage bitmap = pathBitmap();
            if (!bitmap.isNull()) {
                // Without smoothing the bitmap's single pixels stay visible when the view is
                // scaled.
                painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter->drawImage(bounds().topLeft(), bitmap);
            }
        }
    }
    if (mShowBBox) {
        QPainterPath frame;
        // The half-unit inset keeps the one-unit pen inside the bounds: for an edge at x = 0 the
        // line covers 0 to 1.
        frame.addRect(bounds().adjusted(0.5, 0.5, -0.5, -0.5));
        QPen pen(Qt::red);
        pen.setWidthF(1.0);
        painter->strokePath(frame, pen);
    }
}

// Without an effect the content is not drawn at all, only the selection and the picking indicator,
// so callers choose this method for objects that have an effect.
void QLDrawableElement::drawContentWithEffectAndSelectedState(bool selected) const
{
    if (mEffect)
        mEffect->renderCurrentFrameAtPoint(bounds().topLeft());
    if (selected)
        drawSelectedState();
    if (mObjectPickingMode)
        drawSelectionIndicator();
}

void QLDrawableElement::renderCurrentFrame(const QImage& image, double outset) const
{
    QPainter* painter = GraphicsContext::currentPainter();
    // The image's margin is moved out past the corner: with bounds starting at (50, 40) and an
    // outset of 10 it is drawn at (40, 30).
    if (painter != nullptr && !image.isNull())
        painter->drawImage(bounds().topLeft() - QPointF(outset, outset), image);
}

std::array<QPointF, 3> QLDrawableElement::getStartArrowPointsWithRespectToInitialPosition(bool forSaving) const
{
    const auto [p0, p1] = lineEnds(forSaving ? transformedPathForSaving() : renderingPath());
    return arrowPoints(p0, p1, mStrokeWidth, true);
}

std::array<QPointF, 3> QLDrawableElement::getEndArrowPointsWithRespectToInitialPosition(bool forSaving) const
{
    // The ends are passed the other way round than for the start arrow, so the head sits at the
    // first point of element 1.
    const auto [p0, p1] = lineEnds(forSaving ? transformedPathForSaving() : renderingPath());
    return arrowPoints(p1, p0, mStrokeWidth, false);
}

void QLDrawableElement::drawArrowAtBeginningWithStrokeColor(const platform::Color& colour) const
{
    // The stroke colour only decides whether there is a head; the paint is the colour passed in.
    // In the hit pass the check always succeeds, as the stroke colour is black then.
    if (isVisibleColour(drawingStrokeColor()))
        fillArrowHead(getStartArrowPointsWithRespectToInitialPosition(false), colour);
}

void QLDrawableElement::drawArrowAtEndWithStrokeColor(const platform::Color& colour) const
{
    if (isVisibleColour(drawingStrokeColor()))
        fillArrowHead(getEndArrowPointsWithRespectToInitialPosition(false), colour);
}

void QLDrawableElement::drawSelectionPath(const BezierPath& path) const
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr || !GraphicsContext::currentContextDrawingToScreen())
        return;
    // An object without an owner has nobody to ask and draws its outline.
    if (QLDrawableOwner* layer = owner(); layer != nullptr && layer->selectionShouldHideDuringDrag())
        return;
    platform::GraphicsStateSaver state;
    painter->strokePath(path.toQPainterPath(), path.pen(platform::Color::greyColor(2.0f / 3.0f).toQColor()));
}

void QLDrawableElement::drawContentForHitBitMap() const
{
    // The flag must be set for exactly the length of the call, since both drawing colours read
    // black while it is on. An overridden drawContent gets black only where it asks
    // drawingFillColor and drawingStrokeColor.
    mDrawingHitBitmap = true;
    drawContent();
    mDrawingHitBitmap = false;
}

QImage QLDrawableElement::renderHitBitmap(const QRectF& area) const
{
    return renderHitBitmap(area, [this] { drawContentForHitBitMap(); });
}

bool QLDrawableElement::hitBitmapFits(const QRectF& area)
{
    // Sizes are cut to whole pixels as in renderHitBitmap, so a width of 0.9 counts as 0 and does
    // not fit. NaN fails the comparisons below, and infinity exceeds the limits.
    const double w = std::trunc(area.width());
    const double h = std::trunc(area.height());
    return w >= 1 && h >= 1 && w <= kMaxHitBitmapSide && h <= kMaxHitBitmapSide && w * h <= kMaxHitBitmapPixels
        && std::isfinite(area.x()) && std::isfinite(area.y());
}

QImage QLDrawableElement::renderHitBitmap(const QRectF& area, const std::function<void()>& draw) const
{
    if (!hitBitmapFits(area))
        return {};
    QImage canvas(int(std::trunc(area.width())), int(std::trunc(area.height())), QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::white);
    {
        // The block ends the painter before the canvas is converted.
        QPainter painter(&canvas);
        // Without antialiasing, edges leave no partly covered pixels that would widen the marked
        // area.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Page point (area.x, area.y) lands on pixel (0, 0); the lookups below subtract the same
        // origin.
        painter.translate(-area.x(), -area.y());
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        draw();
    }
    // One byte per pixel lets the lookups index a scan line directly by column.
    return canvas.convertToFormat(QImage::Format_Grayscale8);
}

std::optional<uchar> QLDrawableElement::hitBitmapLevelAt(const QImage& bitmap, const QRectF& area, QPointF point)
{
    // The page grows downwards like the bitmap's rows.
    const double column = std::trunc(point.x() - area.x());
    const double row = std::trunc(point.y() - area.y());
    // Written as a negated condition so that NaN coordinates are rejected too. A null bitmap has
    // no columns or rows and gives no level.
    if (!(column >= 0 && row >= 0 && column < bitmap.width() && row < bitmap.height()))
        return std::nullopt;
    return bitmap.constScanLine(int(row))[int(column)];
}

bool QLDrawableElement::hitBitmapMarksRect(const QImage& bitmap, const QRectF& area, const QRectF& rect)
{
    // With an area from (0, 0) to (100, 100), a rectangle at (10, 10) of size 5 by 5 shrinks to
    // (11, 11) of size 3 by 3, so rows and columns 11 to 13 are read. One that is 2 wide or less
    // leaves nothing and marks nothing.
    const QRectF inside = rect.normalized().intersected(area).adjusted(1, 1, -1, -1);
    if (!(inside.width() > 0 && inside.height() > 0))
        return false;
    for (int j = 0; j < inside.height(); ++j) {
        const int row = int(j + inside.y() - area.y());
        if (row < 0 || row >= bitmap.height())
            continue;
        const uchar* line = bitmap.constScanLine(row);
        for (int i = 0; i < inside.width(); ++i) {
            const int column = int(i + inside.x() - area.x());
            // Any level below white counts, and the first one found ends the search.
            if (column >= 0 && column < bitmap.width() && line[column] != 255)
                return true;
        }
    }
    return false;
}

QImage QLDrawableElement::swatchImageWithSize(QSizeF size) const
{
    if (!(size.width() > 0 && size.height() > 0))
        return {};
    QImage image(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted over
    // it.
    image.fill(Qt::transparent);
    const std::shared_ptr<QLDrawableElement> sample = copy();
    const QRectF b = sample->bounds();
    // A side without extent, as a straight vertical or horizontal line may have, keeps scale 1
    // instead of dividing by zero.
    const double sx = b.width() > 0 ? size.width() / b.width() : 1.0;
    const double sy = b.height() > 0 ? size.height() / b.height() : 1.0;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The move to the origin applies first, then the scale. For bounds at (100, 50) of 200 by 100
    // and a swatch of 50 by 50, the corner (300, 150) goes to (200, 100) and then to (50, 50).
    // Each axis scales on its own, so proportions may change.
    painter.setTransform(QTransform::fromTranslate(-b.x(), -b.y()) * QTransform::fromScale(sx, sy));
    GraphicsContext context(painter, platform::DrawingDevice::Image);
    sample->drawContentWithSelectedState(false);
    return image;
}

QImage QLDrawableElement::imageRepresentation() const
{
    const QRectF b = bounds();
    if (!(b.width() > 0 && b.height() > 0))
        return {};
    // Rounding up keeps a fractional last row and column: 20.5 by 10.2 gives 21 by 11 pixels.
    QImage image(QSize(int(std::ceil(b.width())), int(std::ceil(b.height()))), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-b.x(), -b.y());
    GraphicsContext context(painter, platform::DrawingDevice::Image);
    // Draws the bare content, without selection or effect, because this image is what the effect
    // works from.
    drawContent();
    return image;
}

void QLDrawableElement::drawInteractiveShapeSelectionWithState(bool state) const
{
    QPainter* painter = GraphicsContext::currentPainter();
    const QList<BezierPath> paths = selectionPath();
    if (painter == nullptr || paths.isEmpty())
        return;
    const double alpha = state ? 0.5 : 1.0;
    QPainterPath circle;
    // The first point is the top left corner of the circle's box, so the centre lies 12.5 to the
    // right of it and 12.5 below.
    circle.addEllipse(QRectF(firstPoint(paths.first()), QSizeF(25, 25)));
    painter->fillPath(circle, platform::Color::greyColor(0.5f, float(alpha)).toQColor());
    QPen pen(platform::Color::greyColor(0.0f, float(alpha)).toQColor());
    pen.setWidthF(1.0);
    painter->strokePath(circle, pen);
}

void QLDrawableElement::drawDummyContent(QSizeF size) const
{
    QPainter* painter = GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    const QRectF area(QPointF(0, 0), size);
    // The clip stays on the painter after the call, so a caller that draws more has to restore the
    // state.
    painter->setClipRect(area, Qt::IntersectClip);
    painter->fillRect(area, Qt::red);
}
