// The knobs, selection frame and mouse operations of QLDrawableShape.

#include "drawables/QLDrawableShape.h"

#include "drawables/LineInterchange.h"
#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"
#include "drawables/XtHotspot.h"
#include "geometry/BezierPathMeasuring.h"
#include "geometry/KnobResize.h"
#include "geometry/PathStrokeHit.h"
#include "geometry/QLKnob.h"
#include "platform/LocalizedString.h"
#include "platform/PreferredLanguage.h"
#include "platform/StandardFolders.h"
#include "platform/UndoManager.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QPainter>

#include <cmath>
#include <optional>

using platform::BezierPath;

namespace {

// Lengths in screen terms. knobFrame divides the bar length by the scale, so at scale 2 the
// rotation bar is 12.5 units long and looks the same as at scale 1.
constexpr double kBarLength = 25.0;
constexpr double kContextKnobSide = 32.0;
constexpr double kContextKnobDistance = 25.0;
// A shape that crosses the sheet's edge must keep this much of its width and of its height on the
// sheet; didMoveOrResizeBeyondLimit tests it.
constexpr double kPageLimit = 40.0;
constexpr float kLineEpsilon = 1.1920929e-07f;

// An element without a page counts as being in authoring mode, so its knobs still draw and answer
// the mouse.
int documentModeOf(const QLDrawableElement& element)
{
    const QLDrawablePage* page = element.drawing();
    return page != nullptr ? page->documentMode() : QLDrawablePage::kAuthoringMode;
}

// Knobs show and take the mouse in authoring mode only; other modes than play are logged.
bool inAuthoringMode(const QLDrawableElement& element, const char* unknownModeMessage)
{
    const int mode = documentModeOf(element);
    if (mode != QLDrawablePage::kAuthoringMode && mode != QLDrawablePage::kPlayMode)
        qWarning("%s", unknownModeMessage);
    return mode == QLDrawablePage::kAuthoringMode;
}

bool isEdge(int partcode)
{
    return partcode == QLDrawableShape::kPartLeft || partcode == QLDrawableShape::kPartTop
        || partcode == QLDrawableShape::kPartRight || partcode == QLDrawableShape::kPartBottom;
}

// The sides a frame knob's part code names by its bits; none for a code that is not one side
// or one corner.
std::optional<KnobSides> frameKnobSides(int partcode)
{
    using S = QLDrawableShape;
    if (partcode < S::kPartLeft || partcode > S::kPartBottomRight)
        return std::nullopt;
    // The range test lets through codes that set two opposite bits, so those are turned away here.
    // What remains is one side, or two sides that meet in a corner.
    const auto both = [partcode](int bits) { return (partcode & bits) == bits; };
    if (both(S::kPartLeft | S::kPartRight) || both(S::kPartTop | S::kPartBottom))
        return std::nullopt;
    // Gives -1 for the left or top bit, 1 for the right or bottom bit and 0 for neither. The top
    // left corner becomes {-1, -1}, the right side {1, 0}.
    const auto side = [partcode](int before, int after) {
        return ((partcode & after) != 0 ? 1 : 0) - ((partcode & before) != 0 ? 1 : 0);
    };
    return KnobSides{side(S::kPartLeft, S::kPartRight), side(S::kPartTop, S::kPartBottom)};
}

// The anchor is in units of the shape's own size, measured from its centre: the top left corner
// {-1, -1} gives (-0.5, -0.5), and no sides give the centre.
QSizeF anchorOf(KnobSides sides)
{
    return QSizeF(0.5 * sides.horizontal, 0.5 * sides.vertical);
}

KnobSides opposite(KnobSides sides)
{
    return KnobSides{-sides.horizontal, -sides.vertical};
}

// Undoes frameKnobSides: a side code and a corner code both come back from their signs, and {0, 0}
// gives 0.
int partcodeOf(KnobSides sides)
{
    using S = QLDrawableShape;
    const int horizontal = sides.horizontal < 0 ? S::kPartLeft : sides.horizontal > 0 ? S::kPartRight : 0;
    const int vertical = sides.vertical < 0 ? S::kPartTop : sides.vertical > 0 ? S::kPartBottom : 0;
    return horizontal | vertical;
}

// Where the knob object's size is set and read: the page's, or one of the standard size.
QLKnob& knobsOf(const QLDrawableElement& element)
{
    // One knob object serves all elements that have no page, just as a page's knob object serves
    // its elements. Its size is whatever the last caller set, so set the size before reading it.
    static QLKnob standalone;
    const QLDrawablePage* page = element.drawing();
    QLKnob* knobs = page != nullptr ? page->knobs() : nullptr;
    return knobs != nullptr ? *knobs : standalone;
}

QSizeF knobSizeFor(int partcode)
{
    return partcode == QLDrawableShape::kPartContextMenu ? QSizeF(kContextKnobSide, kContextKnobSide)
                                                         : QLKnob::standardKnobSize();
}

// The share r1 / (r1 + r2) of the way from p1 to p2: ratios 1 and 3 give the point a quarter of
// the way along. The ratios must not add up to zero.
QPointF bisectLineWithRatio(QPointF p1, QPointF p2, double r1, double r2)
{
    return QPointF((p2.x() * r1 + p1.x() * r2) / (r1 + r2), (p2.y() * r1 + p1.y() * r2) / (r1 + r2));
}


QImage contextKnobImage(bool menuShown)
{
    static const QImage in(platform::pathForResource(platform::kMainBundle, QStringLiteral("Context_in.png")));
    static const QImage out(platform::pathForResource(platform::kMainBundle, QStringLiteral("Context_Out.png")));
    // The comparison acts as an exclusive or: a preferred language of Arabic swaps the two
    // pictures. Both are loaded on the first call and kept.
    return menuShown != platform::isArabicPreferredLanguage() ? in : out;
}

void nameUndoStep(platform::UndoManager* undo, const QString& name)
{
    if (undo != nullptr)
        undo->setActionName(name);
}

}  // namespace

// The selection frame before the shape's rotation, with the margin kSelectionOffset included.
// knobFrame turns the result about mLocation, so rotation must not be added here as well.
QRectF QLDrawableShape::boundsWithRespectToInitialPosition() const
{
    const double k = kSelectionOffset;
    const int w = strokeWidth();
    // Integer division: a stroke of 5 gives 2. The freehand case below makes up for it by adding w
    // - halfW, here 3, on the right and bottom, so the full width of 5 is covered.
    const int halfW = w / 2;
    const int type = elementType();
    if (isLineKind(type)) {
        const BezierPath saved = transformedPathForSaving();
        const QRectF b = saved.bounds();
        // A path with fewer than two elements leaves both ends equal, which sends it into the
        // first branch below and keeps it away from the slope calculation.
        const QPointF p0 = saved.isEmpty() ? QPointF() : saved.elementAt(0).points[0];
        const QPointF p1 = saved.elementCount() > 1 ? saved.elementAt(1).points[0] : p0;
        float px = 0.0f;
        float py = 0.0f;
        if (std::fabs(p0.x() - p1.x()) < kLineEpsilon) {
            py = w * 0.5f;
        } else if (std::fabs(p0.y() - p1.y()) < kLineEpsilon) {
            px = w * 0.5f;
        } else {
            clculateDxDy(p0, p1, float(w), &px, &py);
        }
        switch (type) {
        case kQLElementTypeLine:
        case kQLElementTypeDottedLine:
            return b.adjusted(-(k + px), -(k + py), k + px, k + py);
        case kQLElementTypeRightAngle:
            return b.adjusted(-k, -k, k + halfW, k + halfW).translated(mDx, mDy);
        case kQLElementTypeElbow:
            return b.adjusted(-k, -k, k, k + w).translated(mDx, mDy);
        case kQLElementTypeCallOut:
            return b.adjusted(-k, -k, k + halfW, k + w).translated(mDx, mDy);
        default: {
            const bool atStart = type == kQLElementTypeLineWithStartArrow || type == kQLElementTypeDottedLineWithStartArrow;
            const auto head = atStart ? getStartArrowPointsWithRespectToInitialPosition(true)
                                      : getEndArrowPointsWithRespectToInitialPosition(true);
            // The arrow head can reach past the stroke, so the box is stretched to take in the
            // head's points before the margin goes on.
            QRectF r = b.adjusted(-px, -py, px, py);
            for (QPointF p : head) {
                r.setLeft(std::min(r.left(), p.x()));
                r.setTop(std::min(r.top(), p.y()));
                r.setRight(std::max(r.right(), p.x()));
                r.setBottom(std::max(r.bottom(), p.y()));
            }
            return r.adjusted(-k, -k, k, k);
        }
        }
    }
    if (type == kQLElementTypeFreehand)
        return transformedPathForSaving().bounds().adjusted(-k - halfW, -k - halfW, k + w - halfW, k + w - halfW);
    // The free transform works on the canonical box, so it comes before the placement. The margin
    // is added after both, which keeps it at the same width however large the shape is scaled.
    BezierPath box = BezierPath::rect(canonicalPathBounds());
    if (mDtransform)
        box = mDtransform->transformBezierPath(box);
    box.applyTransform(transformToInitialPosition());
    return box.bounds().adjusted(-k, -k, k, k);
}

// Works out once what the knob positions share. Code that needs several knobs should take one
// frame and pass it on, as knobBounds does, instead of calling the overloads that build a new
// frame for each knob.
QLDrawableShape::KnobFrame QLDrawableShape::knobFrame() const
{
    const double s = scale();
    const QRectF f = boundsWithRespectToInitialPosition();
    const double barLength = s != 0 ? kBarLength / s : kBarLength;
    // Qt applies the leftmost matrix first: mLocation goes to the origin, the turn happens there,
    // and the last step moves everything back.
    const QTransform turn = QTransform::fromTranslate(-mLocation.x(), -mLocation.y())
        * QTransform().rotateRadians(mRotationAngle) * QTransform::fromTranslate(mLocation.x(), mLocation.y());
    const double middle = f.x() + f.width() / 2;
    // This turn is about the page origin, not about mLocation. knobPoint uses its inverse to set a
    // corner upright, shifts the point along the plain axes and then turns it back.
    const QTransform aboutOrigin = QTransform().rotateRadians(mRotationAngle);
    // The corners run top left, top right, bottom right, bottom left. knobPoint and the side table
    // in hitsSelectionLinePartCodeforPoint pick them by that index.
    return KnobFrame{{turn.map(QPointF(f.left(), f.top())), turn.map(QPointF(f.right(), f.top())),
                      turn.map(QPointF(f.right(), f.bottom())), turn.map(QPointF(f.left(), f.bottom()))},
                     turn.map(QPointF(middle, f.y())),
                     turn.map(QPointF(middle, f.y() - barLength)),
                     aboutOrigin,
                     aboutOrigin.inverted(),
                     transformIncludingParent(),
                     s};
}

// Returns the dashed frame first and the solid rotation bar second; callers rely on the positions.
// Dashes and line width are divided by the scale, so at scale 2 the line is 1 unit wide.
QList<BezierPath> QLDrawableShape::selectionPath() const
{
    const KnobFrame k = knobFrame();
    const double s = k.scale;
    BezierPath frame;
    frame.moveTo(k.corners[0]);
    for (std::size_t i = 1; i < k.corners.size(); ++i)
        frame.lineTo(k.corners[i]);
    frame.close();
    BezierPath bar = BezierPath::line(k.barStart, k.barEnd);
    frame.setLineDash({s != 0 ? 4 / s : 4, s != 0 ? 2 / s : 2}, 0.0);
    const double lineWidth = s != 0 ? 2 / s : 2;
    frame.setLineWidth(lineWidth);
    bar.setLineWidth(lineWidth);
    return {frame, bar};
}

// Takes the point from the canonical bounds and maps it through the given placement, so rotation
// and scale come with it. The origin knob is read from mOffset, not from the bounds.
QPointF QLDrawableShape::canonicalKnobPoint(int partcode, const QTransform& placed) const
{
    const QRectF c = canonicalPathBounds();
    const double cx = c.x() + c.width() / 2;
    const double cy = c.y() + c.height() / 2;
    const double x0 = c.x();
    const double y0 = c.y();
    const double x1 = x0 + c.width();
    const double y1 = y0 + c.height();
    QPointF q;
    switch (partcode) {
    case kPartLeft: q = QPointF(x0, cy); break;
    case kPartTop: q = QPointF(cx, y0); break;
    case kPartTopLeft: q = QPointF(x0 - 0.1, y0 - 0.1); break;
    case kPartRight: q = QPointF(x1 + 0.1, cy + 0.3); break;
    case kPartTopRight: q = QPointF(x1 + 0.1, y0 - 0.1); break;
    case kPartBottom: q = QPointF(cx, y1); break;
    case kPartBottomLeft: q = QPointF(x0 - 0.1, y1 + 0.1); break;
    case kPartBottomRight: q = QPointF(x1 + 0.1, y1 + 0.1); break;
    case kPartCentre: q = QPointF(cx, cy); break;
    case kPartOrigin: q = QPointF(mOffset.width(), mOffset.height()); break;
    case kPartRotation: q = QPointF(cx, y0 - 0.1); break;
    // Part codes without a case, such as the context menu's, give (0, 0) without being mapped.
    default: return QPointF(0, 0);
    }
    return placed.map(q);
}

QPointF QLDrawableShape::knobPoint(int partcode) const
{
    return knobPoint(partcode, knobFrame());
}

// Corners, rotation knob and context menu knob hang from the selection frame; the other parts fall
// through to canonicalKnobPoint. As a side effect the shared knob object is left at this part's
// size, which knobRect counts on.
QPointF QLDrawableShape::knobPoint(int partcode, const KnobFrame& frame) const
{
    // The frame's corner (or the bar's end) a knob hangs from, turned back upright.
    const auto upright = [&frame](QPointF point) { return frame.upright.map(point); };
    QLKnob& knobs = knobsOf(*this);
    knobs.setControlKnobSize(knobSizeFor(partcode));
    const double qx = knobs.controlKnobSize().width() / 4;
    const double qy = knobs.controlKnobSize().height() / 4;
    QPointF c;
    QPointF t;
    switch (partcode) {
    // c is the frame's corner and t the knob's point, a quarter of the knob size further out on
    // both axes. The scale step below shortens the distance between them.
    case kPartTopLeft: c = upright(frame.corners[0]); t = QPointF(c.x() - qx, c.y() - qy); break;
    case kPartTopRight: c = upright(frame.corners[1]); t = QPointF(c.x() + qx, c.y() - qy); break;
    case kPartBottomLeft: c = upright(frame.corners[3]); t = QPointF(c.x() - qx, c.y() + qy); break;
    case kPartBottomRight: c = upright(frame.corners[2]); t = QPointF(c.x() + qx, c.y() + qy); break;
    // With both points equal the scale step changes nothing, which is right because barEnd already
    // has the scale in it.
    case kPartRotation: c = t = upright(frame.barEnd); break;
    case kPartContextMenu:
        c = upright(frame.corners[2]);
        t = QPointF(c.x() + kContextKnobDistance, c.y() - kContextKnobDistance);
        break;
    default: break;
    }
    // A zero point means that no case above set one: sides, centre and origin come from the shape
    // itself.
    if (t.x() == 0 && t.y() == 0)
        return canonicalKnobPoint(partcode, frame.placed);
    const double s = frame.scale;
    // The two ratios add up to qy, so this puts t at c + (t - c) / s. At scale 2 the knob sits
    // half as far from the corner, at 0.5 twice as far, and on screen the gap stays the same.
    if (s != 0)
        t = bisectLineWithRatio(c, t, qy / s, qy - qy / s);
    return frame.turn.map(t);
}

QRectF QLDrawableShape::knobRect(int partcode) const
{
    return knobRect(partcode, knobFrame());
}

QRectF QLDrawableShape::knobRect(int partcode, const KnobFrame& frame) const
{
    // Has to run before the rectangle is asked for, because it sets the size that
    // controlKnobRectAtPoint works with.
    const QPointF point = knobPoint(partcode, frame);
    const QRectF r = knobsOf(*this).controlKnobRectAtPoint(point);
    const double s = frame.scale;
    // Shrinks the rectangle about its centre to 1/s of its size. The context knob, 32 wide at
    // scale 2, loses 8 on the left and right and is 16 wide in page units, so 32 on screen.
    const double dx = (r.width() - r.width() / s) / 2;
    const double dy = (r.height() - r.height() / s) / 2;
    return r.adjusted(dx, dy, -dx, -dy);
}

// Takes in the listed knobs whether or not knobMask allows them, so the result does not depend on
// the mask.
QRectF QLDrawableShape::knobBounds() const
{
    static constexpr int kParts[] = {kPartLeft, kPartTop, kPartRight, kPartBottom, kPartTopLeft, kPartTopRight,
                                     kPartBottomLeft, kPartBottomRight, kPartOrigin, kPartRotation, kPartContextMenu};
    const KnobFrame frame = knobFrame();
    QRectF result;
    for (int part : kParts)
        result = platform::unionRect(result, knobRect(part, frame));
    return result;
}

// Returns the pinned cache first, without looking at the key. A shape with a free transform gets
// no cache. Otherwise a differing key replaces the contents, which makes values read through an
// earlier pointer stale. The key does not hold location, size or rotation, so comparing it cannot
// reveal a change in those.
QLDrawableShape::GeometryCache* QLDrawableShape::geometryCache() const
{
    if (mPinnedGeometry != nullptr)
        return mPinnedGeometry;
    if (mDtransform)
        return nullptr;
    const QSizeF knob = QLKnob::standardKnobSize();
    const GeometryKey key{scale(), knob.width(), knob.height(), parent(), elementType()};
    if (mGeometry && mGeometry->key == key)
        return &*mGeometry;
    return freshGeometryCache(key);
}

QLDrawableShape::GeometryCache* QLDrawableShape::freshGeometryCache(const GeometryKey& key) const
{
    mGeometry = GeometryCache{key, {}, {}, {}, {}, {}, {}};
    return &*mGeometry;
}

// While a pin lives, geometryCache returns the same cache without building and comparing keys.
// Pins may be nested: an inner one finds the outer's cache and puts the outer's pointer back at
// its end, so they must end in reverse order.
QLDrawableShape::GeometryPin::GeometryPin(const QLDrawableShape& shape)
    : mShape(shape), mOuter(shape.mPinnedGeometry)
{
    mShape.mPinnedGeometry = mShape.geometryCache();
}

QLDrawableShape::GeometryPin::~GeometryPin()
{
    mShape.mPinnedGeometry = mOuter;
}

QRectF QLDrawableShape::bounds() const
{
    // With no path to measure, the last bounds that were worked out still stand. Otherwise the
    // result is stored for that case, even though the method is const.
    if (mPathToDraw.isEmpty())
        return mCachedBounds;
    return mCachedBounds = cachedRect(&GeometryCache::bounds, [this] { return knobBounds(); });
}

QRectF QLDrawableShape::apparentBounds() const
{
    return cachedRect(&GeometryCache::apparentBounds, [this] {
        // Types from line to freehand, a range that depends on the order of the enum, use the
        // selection frame with its margin taken off again. Other shapes are measured by their
        // outline.
        if (elementType() >= kQLElementTypeLine && elementType() <= kQLElementTypeFreehand)
            return selectionPath()[0].bounds().adjusted(kSelectionOffset, kSelectionOffset, -kSelectionOffset,
                                                        -kSelectionOffset);
        return outline().boundingRect();
    });
}

QRectF QLDrawableShape::visibleBoundsWithRespectToLayer() const
{
    return cachedRect(&GeometryCache::visibleBounds, [this] { return QLDrawableElement::visibleBoundsWithRespectToLayer(); });
}

// The knob's direction from mLocation with the shape's rotation taken out, in radians. A rotation
// knob straight above the location of an upright shape gives -pi/2, since y grows downwards.
float QLDrawableShape::knobAngleFromOrigin(int partcode) const
{
    const QPointF k = partcode == kPartRotation ? rotationKnobPoint() : knobPoint(partcode);
    return std::atan2(float(k.y() - mLocation.y()), float(k.x() - mLocation.x())) - float(mRotationAngle);
}

QList<QPointF> QLDrawableShape::snappingPointsWithOffset(QSizeF offset) const
{
    static constexpr int kParts[] = {kPartLeft, kPartTop, kPartRight, kPartBottom, kPartTopLeft,
                                     kPartTopRight, kPartBottomLeft, kPartBottomRight, kPartOrigin};
    const KnobFrame frame = knobFrame();
    QList<QPointF> points;
    for (int part : kParts)
        points.append(knobPoint(part, frame) + QPointF(offset.width(), offset.height()));
    return points;
}

bool QLDrawableShape::pointHitsSelectionPath(QPointF point) const
{
    return selectionPath()[0].contains(point);
}

// Draws four corners, the rotation knob and the context menu knob on top of the frame. The sides
// get no knob of their own: they are grabbed by the frame's lines, through
// hitsSelectionLinePartCodeforPoint.
void QLDrawableShape::drawSelectedState() const
{
    if (!inAuthoringMode(*this, "Unknown document mode"))
        return;
    if (const QLDrawableOwner* layer = owner(); layer != nullptr && layer->selectionShouldHideDuringDrag())
        return;
    platform::GraphicsStateSaver state;
    if (mOpMode != 0)
        return;
    const QList<BezierPath> paths = selectionPath();
    drawSelectionPath(paths[0]);
    drawSelectionPath(paths[1]);
    for (int part : {kPartTopLeft, kPartTopRight, kPartBottomLeft, kPartBottomRight, kPartRotation, kPartContextMenu})
        drawKnob(part);
}

void QLDrawableShape::drawKnob(int partcode) const
{
    // One bit shared with the mask is enough to draw the knob, and moveKnob applies the same test.
    if ((partcode & knobMask()) == 0)
        return;
    const QPointF point = knobPoint(partcode);
    const double s = scale();
    QLKnob& knobs = knobsOf(*this);
    knobs.setControlKnobSize(knobSizeFor(partcode));
    const QImage image = partcode == kPartContextMenu ? contextKnobImage(isAcceleratorMenuDispalyed())
                                                      : QLKnob::controlKnobImage();
    knobs.drawControlKnobAtPoint(point, 1, image, s);
}

void QLDrawableShape::drawSelectionIndicator() const
{
    if (!inAuthoringMode(*this, "Unknown document mode"))
        return;
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter == nullptr)
        return;
    platform::GraphicsStateSaver state;
    const QPointF centre = apparentBounds().center();
    painter->fillRect(QRectF(centre.x() - 5, centre.y() - 5, 10, 10), Qt::green);
}

// The order decides between overlapping parts: the frame's lines come first, then rotation and
// context menu, then the corners from bottom right to top left. On a tiny shape whose corner knobs
// overlap, bottom right therefore wins. What hits none of them is the body.
int QLDrawableShape::hitSelectedPart(QPointF point, bool forSnapDetection) const
{
    if (!inAuthoringMode(*this, "Document mode not supported!") || mOpMode != 0 || !selected())
        return kPartBody;
    const int edge = hitsSelectionLinePartCodeforPoint(point);
    if (edge != -1)
        return edge;
    const KnobFrame frame = knobFrame();
    for (int part : {kPartRotation, kPartContextMenu})
        if (platform::mouseInFlippedRect(point, knobRect(part, frame)))
            return part;
    for (int part : {kPartBottomRight, kPartBottomLeft, kPartTopRight, kPartTopLeft}) {
        QRectF r = knobRect(part, frame);
        // Snap detection gives the corners 3 more units on each side; the other parts keep their
        // size.
        if (forSnapDetection)
            r.adjust(-3, -3, 3, 3);
        if (platform::mouseInFlippedRect(point, r))
            return part;
    }
    return kPartBody;
}

// Tests the four sides with the frame's line width as reach, which already follows the scale. Top
// and bottom are tried before left and right, so a point near a corner that hits two sides counts
// as the horizontal one. The result is -1 when no side is hit.
int QLDrawableShape::hitsSelectionLinePartCodeforPoint(QPointF point) const
{
    const BezierPath frame = selectionPath()[0];
    const double lineWidth = frame.lineWidth();
    const QPointF e[4] = {frame.elementAt(0).points[0], frame.elementAt(1).points[0], frame.elementAt(2).points[0],
                          frame.elementAt(3).points[0]};
    struct Side {
        int from;
        int to;
        int part;
    };
    static constexpr Side kSides[] = {{0, 1, kPartTop}, {3, 2, kPartBottom}, {0, 3, kPartLeft}, {1, 2, kPartRight}};
    for (const Side& side : kSides)
        if (lineFromToIntersectsPoint(e[side.from], e[side.to], point, lineWidth))
            return side.part;
    return -1;
}

void QLDrawableShape::mouseDownAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    QLDrawableElement::mouseDownAtPoint(point, partcode, event);
    mInMouseOp = true;
    setMouseEverMoved(false);
    // The ratio of height to width is taken once, at mouse down. Reading it afresh during the drag
    // would let small errors from one step feed into the next.
    mKnobDrag = KnobDrag{float(mScale.height() / mScale.width()), mAngleStep};
    if (partcode == kPartRotation) {
        prepareRotation();
    } else if (partcode == kPartSelectHandle) {
        if (QLDrawableOwner* layer = owner())
            layer->addToSelection(this);
        refresh();
    } else if (const std::shared_ptr<XtHotspot> hotspot = hotspotForPartCode(partcode); partcode >= kPartFirstHotspot && hotspot) {
        hotspot->startMouseTracking(event);
    }
}

void QLDrawableShape::mouseDraggedAtPoint(QPointF point, int partcode, const platform::MouseEvent& event)
{
    // A locked shape leaves before the moved flag is set, so mouse up names no undo step for it.
    if (lockState() != kQLLockStateNone)
        return;
    const int mode = documentModeOf(*this);
    const bool play = mode == QLDrawablePage::kPlayMode;
    // On the first movement of a side or corner the opposite one becomes the anchor, so dragging
    // the bottom right keeps the top left in place. The shape's own offset is saved here and put
    // back on mouse up.
    if (!mouseEverMoved() && partcode >= 1 && partcode <= kPartBottomRight && !play)
        setDragAnchorToPart(partcodeOppositeKnob(partcode));
    const QLDrawablePage* page = drawing();
    bool constrain = event.has(platform::Modifier::Shift) || (page != nullptr && page->lockAspectRatio());
    // A side changes one dimension, so holding the ratio would alter the other as well.
    if (isEdge(partcode))
        constrain = false;
    if (elementType() == kQLElementTypeTextShape && owner() != nullptr && owner()->draggingMode() == 3)
        constrain = false;
    // Control turns snapping off for a move or a rotation; the resize branch does not ask for it.
    const bool noSnap = event.has(platform::Modifier::Control);
    if (partcode == kPartBody || (partcode == kPartSelectHandle && requireSelectionTool())) {
        // Taking off the distance between the mouse and the shape's location keeps the shape from
        // jumping when the drag starts.
        QPointF target = point - QPointF(mouseOffset().width(), mouseOffset().height());
        if (!noSnap)
            target = snappedMousePointForSnappingPoints(target);
        const QPointF old = mLocation;
        moveToPoint(target);
        // The limit is checked on the placed path, so the move is made first and taken back if too
        // little stays on the page.
        if (didMoveOrResizeBeyondLimit())
            moveToPoint(old);
    } else if (partcode == kPartRotation) {
        if (!play)
            rotateUsingReferencePoint(noSnap ? point : snappedMousePoint(point), constrain);
    } else if (partcode >= 0 && partcode <= kPartBottomRight) {
        if (!play && checkForAutoResizeObject(*this))
            moveKnob(partcode, snappedMousePoint(point), allowSizeKnobsToRotateShape(), constrain);
    }
    // Must come last: the anchor step above runs only while this flag is still off.
    setMouseEverMoved(true);
}

void QLDrawableShape::mouseUpAtPoint(QPointF, int partcode, const platform::MouseEvent& event)
{
    mInMouseOp = false;
    if (const std::shared_ptr<XtHotspot> hotspot = hotspotForPartCode(partcode); partcode >= kPartFirstHotspot && hotspot)
        hotspot->endMouseTracking(event);
    // Stands before the test for movement, because a plain click on the knob has to switch the
    // menu too.
    if (partcode == kPartContextMenu) {
        QLDrawableOwner* layer = owner();
        if (isAcceleratorMenuDispalyed()) {
            if (layer != nullptr)
                layer->hideContextualMenuForElement();
            setIsAcceleratorMenuDispalyed(false);
        } else {
            if (layer != nullptr)
                layer->showContextualMenuForElement(this);
            setIsAcceleratorMenuDispalyed(true);
        }
        refresh();
    }
    // A click without a drag set no anchor, so there is no offset to put back and no undo step to
    // name.
    if (!mouseEverMoved())
        return;
    if (partcode >= 1 && partcode <= kPartBottomRight)
        setOffset(mSavedOffset);
    nameUndoStep(undoManager(), undoActionNameForPartCode(partcode));
    setMouseEverMoved(false);
}

// Picks the knob for drawing out a new shape. Bottom right is preferred; otherwise the codes are
// tried downwards from bottom left, and the first whose bits are all in the mask is taken. An
// empty mask gives kPartNone.
int QLDrawableShape::initialPartcodeForObjectCreation() const
{
    const int mask = knobMask();
    if ((mask & kPartRight) && (mask & kPartBottom))
        return kPartBottomRight;
    for (int part = kPartBottomLeft; part >= 1; --part)
        if ((part & mask) == part)
            return part;
    return kPartNone;
}

// Pair this with setOffset(mSavedOffset). A second call before that would save the temporary
// anchor over the shape's own offset. A code without sides anchors at the centre.
void QLDrawableShape::setDragAnchorToPart(int partcode)
{
    mSavedOffset = mOffset;
    setOffset(anchorOf(frameKnobSides(partcode).value_or(KnobSides{})));
}

// Top left gives bottom right, left gives right. Codes outside the frame's range come back
// unchanged, while one inside it that names no side or corner gives kPartNone.
int QLDrawableShape::partcodeOppositeKnob(int partcode)
{
    if (partcode < kPartNone || partcode > kPartBottomRight)
        return partcode;
    const std::optional<KnobSides> sides = frameKnobSides(partcode);
    return sides ? partcodeOf(opposite(*sides)) : kPartNone;
}

void QLDrawableShape::moveKnob(int partcode, QPointF point, bool allowRotate, bool constrain)
{
    if ((partcode & knobMask()) == 0)
        return;
    if (partcode == kPartOrigin) {
        // The mouse point is mapped back into the shape's own unit box, and the clamp keeps the
        // origin within half a size of the centre on both axes.
        const QPointF q = inverseTransform().map(point);
        setOffset(QSizeF(std::clamp(q.x(), -0.5, 0.5), std::clamp(q.y(), -0.5, 0.5)));
        return;
    }
    // The knobs lie outside the shape by the frame's margin, so the margin is taken off towards
    // the centre: 50 becomes 50 less the margin, -50 becomes -50 plus it.
    const auto pulled = [](double v) { return v >= 0 ? v - kSelectionOffset : v + kSelectionOffset; };
    const QPointF raw = point - mLocation;
    const float dx = float(pulled(raw.x()));
    const float dy = float(pulled(raw.y()));
    // Turns the shape until the knob points at the mouse. It must come before the next step, which
    // reads the new rotation.
    if (allowRotate)
        rotateToAngle(std::atan2(dy, dx) - knobAngleFromOrigin(partcode));
    // Turns the pull into the shape's own axes. For a shape rotated by pi/2, a pull of 30 straight
    // down has angle 0 here, so u is 30 and v is 0 and the shape grows in width.
    const float a = std::atan2(dy, dx) - float(mRotationAngle);
    const float r = std::hypot(dx, dy);
    const float u = r * std::cos(a);
    const float v = r * std::sin(a);
    const std::optional<KnobSides> sides = frameKnobSides(partcode);
    // The offset goes to the opposite side first, because resizedByKnob reads mOffset as the point
    // that holds still.
    if (sides)
        setOffset(anchorOf(opposite(*sides)));
    const std::optional<double> aspect = constrain ? std::optional<double>(mKnobDrag.aspect) : std::nullopt;
    const QSizeF resized = resizedByKnob(sides.value_or(KnobSides{}), mScale, mOffset, QPointF(u, v), aspect);
    const double width = resized.width();
    const double height = resized.height();
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    const QLDrawablePage* page = drawing();
    if (page != nullptr && page->documentIsInDrawingState()) {
        // Negative sizes mirror a shape while it is being drawn.
        setSize(QSizeF(width, height));
        return;
    }
    // Once the shape is drawn, pulling a knob past the opposite side is ignored instead of
    // mirroring the shape.
    if (!(width > 0 && height > 0))
        return;
    const QSizeF old = mScale;
    setSize(QSizeF(width, height));
    if (didMoveOrResizeBeyondLimit())
        setSize(old);
}

void QLDrawableShape::rotateUsingReferencePoint(QPointF point, bool constrain)
{
    const QPointF centre = knobPoint(kPartOrigin);
    const float knobAngle = knobAngleFromOrigin(kPartRotation);
    // knobAngle has the present rotation taken out, so the difference is the new rotation itself,
    // not an amount to add. With the mouse level to the right (0) and the knob's angle at -pi/2,
    // the shape turns to pi/2.
    float a = std::atan2(float(point.y() - centre.y()), float(point.x() - centre.x())) - knobAngle;
    if (constrain) {
        const float step = mKnobDrag.angleStep;
        // Rounds to a multiple of the step. With a step of 0.5, an angle of 1.3 leaves 0.3, more
        // than half a step, and goes up to 1.5; 1.2 leaves 0.2 and goes down to 1.0.
        const float m = std::fmod(a, step);
        if (double(m) > step / 2.0)
            a = a + (step - m);
        else
            a = a - m;
    }
    refresh();
    rotateToAngle(a);
}

QString QLDrawableShape::undoActionNameForPartCode(int partcode)
{
    switch (partcode) {
    case kPartBody: return platform::localizedString(QStringLiteral("Move"));
    case kPartRotation: return platform::localizedString(QStringLiteral("Rotate"));
    case kPartOrigin: return platform::localizedString(QStringLiteral("Move Origin"));
    case kPartNone: return QStringLiteral("????");
    default: return platform::localizedString(QStringLiteral("Resize"));
    }
}

// True when too little of the shape stays on the sheet. One wholly on the sheet passes however
// small it is, but one 30 wide that crosses the edge fails, since less than 40 of it can show.
// Without a page there is no limit.
bool QLDrawableShape::didMoveOrResizeBeyondLimit() const
{
    const QLDrawablePage* page = drawing();
    if (page == nullptr)
        return false;
    const QRectF sheet(QPointF(0, 0), page->drawingSize());
    QRectF b = renderingPath().bounds();
    // A straight level or upright line has a box with no height or width. QRectF does not count
    // such a box as contained, so it gets a thickness of 1.
    if (b.width() == 0)
        b.setWidth(1);
    if (b.height() == 0)
        b.setHeight(1);
    if (sheet.contains(b))
        return false;
    const QRectF onPage = sheet.intersected(b);
    return onPage.width() < kPageLimit || onPage.height() < kPageLimit;
}

// True when the object may be resized by its knobs. Text that sizes itself prevents it, and so
// does such text among the shape's group objects.
bool QLDrawableShape::checkForAutoResizeObject(const QLDrawableElement& object)
{
    if (object.isAutoResizableText())
        return false;
    if (const auto* shape = dynamic_cast<const QLDrawableShape*>(&object))
        for (const auto& member : shape->groupObjects())
            if (member->isAutoResizableText())
                return false;
    return true;
}

// Moves the corners one after another to the nearest edge of the rectangle, along the closer axis.
// With a rectangle from 0 to 100 both ways, a knob at (10, 30) goes to (0, 30). The position is
// read anew for each corner because the step before has changed the shape.
void QLDrawableShape::adjustToFitRect(const QRectF& rect)
{
    for (int part : {kPartTopLeft, kPartTopRight, kPartBottomLeft, kPartBottomRight}) {
        QPointF k = knobPoint(part);
        const double toMinX = std::fabs(k.x() - rect.left());
        const double toMaxX = std::fabs(k.x() - rect.right());
        const double toMinY = std::fabs(k.y() - rect.top());
        const double toMaxY = std::fabs(k.y() - rect.bottom());
        const double mx = std::min(toMinX, toMaxX);
        const double my = std::min(toMinY, toMaxY);
        if (my >= mx)
            k.setX(toMinX >= toMaxX ? rect.right() : rect.left());
        else
            k.setY(toMinY >= toMaxY ? rect.bottom() : rect.top());
        // The same sequence as a mouse drag: anchor the opposite corner, move the knob, restore
        // the offset. The ratio stays free, since mKnobDrag is set on mouse down and may be out of
        // date here.
        setDragAnchorToPart(partcodeOppositeKnob(part));
        moveKnob(part, k, false, false);
        setOffset(mSavedOffset);
    }
}
