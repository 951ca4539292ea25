/*
 * Zooms a widget and scrolls it within its parent by changing two values, the scale and a
 * fractional frame in the parent's coordinates. Zooming ends in setScale, which limits the scale,
 * resizes the frame and posts a notification before and after; scrolling ends in scrollPoint,
 * which moves the frame. Both reach the widget through setFrame and placeWidget, which rounds
 * outwards to whole pixels. Points and rectangles to zoom or scroll to are in bounds coordinates,
 * the frame's size divided by the scale. The wheel options are kept in the user defaults, not in
 * the view.
 */
#include "canvas/QLZoomView.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"


#include <algorithm>
#include <cmath>

namespace {

// Option: the modifier that turns the wheel into zoom when none is stored.
constexpr quint32 kDefaultWheelModifierMask = 0x80000;

// Without a parent the rectangle is empty, which scrollPoint takes as nothing to scroll in.
QRectF parentRect(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr ? QRectF(parent->rect()) : QRectF();
}

}  // namespace

QLZoomView::QLZoomView(QWidget* parent)
    : QWidget(parent)
    , mFrame(geometry())
    , mPlacedGeometry(geometry())
{
    addCommand(QStringLiteral("zoomIn:"), [this](const void*) { zoomViewByFactor(mZoomFactor); });
    // The reciprocal of the zoom-in step, so one undoes the other unless a scale limit cut the
    // first short.
    addCommand(QStringLiteral("zoomOut:"), [this](const void*) { zoomViewByFactor(1.0 / mZoomFactor); });
    addCommand(QStringLiteral("zoomToActualSize:"), [this](const void*) { zoomViewToAbsoluteScale(1.0); });
    addCommand(QStringLiteral("zoomToPercentageWithTag:"), [this](const void* sender) {
        // The tag is a percentage, so 150 gives a scale of 1.5. The cast is unchecked: whoever
        // sends this command must pass a MenuItem or null.
        if (sender != nullptr)
            zoomViewToAbsoluteScale(static_cast<const platform::MenuItem*>(sender)->tag / 100.0);
    });
    addCommand(QStringLiteral("zoomMin:"), [this](const void*) { zoomViewToAbsoluteScale(mMinScale); });
    addCommand(QStringLiteral("zoomMax:"), [this](const void*) { zoomViewToAbsoluteScale(mMaxScale); });
    addCommand(QStringLiteral("zoomFitInWindow:"), [this](const void*) { zoomFitInWindow(true); });
}

QLZoomView::~QLZoomView() = default;

// setScale calls startScaleChange but not this, so the end of a scale change has to be announced
// separately.
void QLZoomView::stopScaleChange()
{
    mIsChangingScale = false;
    update();
}

void QLZoomView::setFrame(const QRectF& frame)
{
    mFrame = frame;
    placeWidget();
}

void QLZoomView::setFrameSize(QSizeF size)
{
    setFrame(QRectF(frame().topLeft(), size));
}

QRectF QLZoomView::frame() const
{
    // The exact frame holds only while the widget is where placeWidget put it. When a layout or a
    // direct setGeometry has moved it, the real geometry wins. Keeping the fractions stops
    // rounding errors from building up over repeated zooms.
    return geometry() == mPlacedGeometry ? mFrame : QRectF(geometry());
}

QRectF QLZoomView::bounds() const
{
    return QRectF(QPointF(0, 0), frame().size() / mScale);
}

QRectF QLZoomView::visibleRect() const
{
    QRectF visible = QRectF(QPointF(0, 0), frame().size());
    // The parent's rectangle is shifted into the frame's own coordinates before the cut. A frame
    // 1000 wide at x -200 in a parent 600 wide shows 200 to 800, which at scale 2 is 100 to 400 in
    // bounds.
    if (parentWidget() != nullptr)
        visible &= parentRect(*this).translated(-frame().topLeft());
    return QRectF(visible.topLeft() / mScale, visible.size() / mScale);
}

QPointF QLZoomView::mapToBounds(QPointF widgetPoint) const
{
    return boundsTransform().inverted().map(widgetPoint);
}

QRectF QLZoomView::mapFromBounds(const QRectF& rect) const
{
    return boundsTransform().mapRect(rect);
}

QTransform QLZoomView::boundsTransform() const
{
    // The part lost when placeWidget floors the origin: a frame at 10.4 sits at pixel 10, leaving
    // 0.4. The translation comes after the scaling, so it is in widget pixels and does not grow
    // with the zoom.
    const QPointF fraction = frame().topLeft() - QPointF(pos());
    return QTransform::fromScale(mScale, mScale) * QTransform::fromTranslate(fraction.x(), fraction.y());
}

void QLZoomView::setScale(double scale)
{
    // Limited before the comparison, so a request beyond a limit already reached returns without
    // notifications or a repaint.
    scale = std::clamp(scale, mMinScale, mMaxScale);
    if (scale == mScale)
        return;
    startScaleChange();
    // Taken from the limited scale and the old one, so it must be worked out before mScale
    // changes.
    const double factor = scale / mScale;
    auto& centre = platform::NotificationCenter::defaultCenter();
    // Observers of this one still read the old scale and frame; those of the second notification
    // find both new values in place.
    centre.post(kLFDrawingViewWillChangeScale, this);
    mScale = scale;
    // Growing the frame by the same factor keeps the bounds: 800 by 600 at scale 1 becomes 1200 by
    // 900 at 1.5, still 800 by 600 in bounds. The top-left corner stays put, so centring is left
    // to the caller.
    setFrameSize(frame().size() * factor);
    update();
    centre.post(kLFDrawingViewDidChangeScale, this);
}

void QLZoomView::zoomViewByFactor(double factor, QPointF centre)
{
    if (factor == 1.0)
        return;
    // The scale goes first because the visible size in bounds, from which the scroll position is
    // worked out, depends on it. A factor of 1 returns above without scrolling.
    setScale(factor * mScale);
    scrollPointToCentre(centre);
}

void QLZoomView::zoomViewToRect(const QRectF& rect)
{
    const QRectF visible = visibleRect();
    if (rect.isEmpty() || visible.isEmpty())
        return;
    // The smaller ratio keeps the whole rectangle in view: 400 by 300 visible and a target of 200
    // by 100 give min(2, 3) = 2. It multiplies the current scale and does not replace it.
    const double factor = std::min(visible.width() / rect.width(), visible.height() / rect.height());
    zoomViewByFactor(factor, rect.center());
}

void QLZoomView::zoomViewToFitRect(const QRectF& rect)
{
    // A page not sized yet has a zero frame: there is no factor to fit it by.
    if (frame().width() <= 0 || frame().height() <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return;
    // Compares with the frame, not the bounds, so the current scale is already included: a 500 by
    // 400 frame fitted to 1000 by 600 gives min(2, 1.5) = 1.5.
    zoomViewByFactor(std::min(rect.width() / frame().width(), rect.height() / frame().height()));
}

void QLZoomView::zoomFitInWindow(bool centre)
{
    // Fitting works only directly inside another zoom view; under any other parent, or none,
    // nothing changes.
    const auto* holder = dynamic_cast<const QLZoomView*>(parentWidget());
    if (holder == nullptr)
        return;
    // Placed in the holder's own coordinates, which start at its top-left corner.
    const QRectF outer(QPointF(0, 0), holder->frame().size());
    const double s = holder->scale();
    const double width = outer.width() / s;
    const double height = outer.height() / s;
    const double gap = 5 * s;
    // Two halves and the gap fill the width: at holder scale 1 a width of 1005 leaves a gap of 5
    // and halves of 500, with the right one starting at 505.
    const double half = (width - gap) * 0.5;
    QRectF target(outer.x(), outer.y(), width, height);
    switch (mZoomToFitType) {
    case kFitWhole:
        // Shown again explicitly, as an earlier kFitHidden may have hidden the view.
        setHidden(false);
        break;
    case kFitLeftHalf:
        target.setWidth(half);
        setHidden(false);
        break;
    case kFitRightHalf:
        target = QRectF(outer.x() + gap + half, outer.y(), half, height);
        setHidden(false);
        break;
    case kFitHidden:
        setHidden(true);
        break;
    default:
        break;
    }
    zoomViewToFitRect(target);
    if (!centre)
        return;
    // Read only now, because the fit above changed the frame. The scale limits may have kept it
    // from filling the target.
    const QSizeF size = frame().size();
    // Side by side, the pages meet at the gap: the left one is pushed to the right edge of its
    // half, the right one starts at the left edge of its own. With halves of 500, a left page 400
    // wide lands at x 100.
    double x = 0;
    if (mZoomToFitType == kFitWhole)
        x = outer.x() + (width - size.width()) * 0.5;
    else if (mZoomToFitType == kFitLeftHalf)
        x = half - size.width();
    else if (mZoomToFitType == kFitRightHalf)
        x = target.left();
    setFrame(QRectF(x, (height - size.height()) * 0.5, size.width(), size.height()));
}

QPointF QLZoomView::centredPointInDocView() const
{
    return visibleRect().center();
}

void QLZoomView::scrollPoint(QPointF point)
{
    const QRectF clip = parentRect(*this);
    if (clip.isEmpty())
        return;
    // Bringing a bounds point to the parent's top-left corner means moving the frame the opposite
    // way, in scaled units.
    QPointF origin = -point * mScale;
    // Like a clip view: a view wider (taller) than its parent stays over it; a smaller one
    // keeps its place.
    if (frame().width() > clip.width())
        origin.setX(std::clamp(origin.x(), clip.width() - frame().width(), 0.0));
    else
        origin.setX(frame().x());
    // The size test also keeps the clamp's lower limit below its upper one. A view 1000 high in a
    // parent 600 high may sit from -400 to 0, so a request for -600 ends at -400.
    if (frame().height() > clip.height())
        origin.setY(std::clamp(origin.y(), clip.height() - frame().height(), 0.0));
    else
        origin.setY(frame().y());
    setFrame(QRectF(origin, frame().size()));
}

void QLZoomView::scrollPointToCentre(QPointF point)
{
    const QRectF visible = visibleRect();
    // Half the visible size back from the point gives the corner scrollPoint expects. Near an edge
    // its limits win, and the point ends up off centre.
    scrollPoint(QPointF(point.x() - visible.width() * 0.5, point.y() - visible.height() * 0.5));
}

void QLZoomView::scrollRectToVisible(const QRectF& rect)
{
    const QRectF visible = visibleRect();
    if (visible.isEmpty())
        return;
    // Moves as little as possible: with 100 to 300 visible, a rectangle from 250 to 350 shifts the
    // left edge to 150. One larger than the visible area is aligned by its left or top edge.
    QPointF origin = visible.topLeft();
    if (rect.left() < visible.left() || rect.width() > visible.width())
        origin.setX(rect.left());
    else if (rect.right() > visible.right())
        origin.setX(rect.right() - visible.width());
    if (rect.top() < visible.top() || rect.height() > visible.height())
        origin.setY(rect.top());
    else if (rect.bottom() > visible.bottom())
        origin.setY(rect.bottom() - visible.height());
    // Already visible rectangles leave the origin untouched, so the view is not placed again for
    // nothing.
    if (origin != visible.topLeft())
        scrollPoint(origin);
}

void QLZoomView::zoomWithScrollWheelDelta(double delta, QPointF centre)
{
    // Only the sign counts, not the size; 0 falls on the zoom-in side. The steps are not exact
    // reciprocals: one each way leaves 0.99 of the scale. The inverted preference is not applied
    // here.
    zoomViewByFactor(delta > 0 ? 0.9 : 1.1, centre);
}

bool QLZoomView::scrollwheelInverted()
{
    return platform::UserDefaults::standard().boolValue(kLFDrawingScrollwheelSensePrefsKey);
}

void QLZoomView::setScrollwheelInverted(bool inverted)
{
    platform::UserDefaults::standard().setValue(kLFDrawingScrollwheelSensePrefsKey, inverted);
}

quint32 QLZoomView::scrollwheelModifierKeyMask()
{
    const quint32 mask = quint32(platform::UserDefaults::standard().intValue(kLFScrollwheelModifierKeyMaskPreferenceKey));
    // Zero stands for nothing stored, so setting a mask of 0 brings back the default instead of
    // switching the modifier off.
    return mask != 0 ? mask : kDefaultWheelModifierMask;
}

void QLZoomView::setScrollwheelModiferKeyMask(quint32 mask)
{
    platform::UserDefaults::standard().setValue(kLFScrollwheelModifierKeyMaskPreferenceKey, int(mask));
}

bool QLZoomView::scrollwheelZoomEnabled()
{
    // The stored value means disabled, so both accessors negate it; reading and writing must keep
    // the same sense.
    return !platform::UserDefaults::standard().boolValue(kLFDrawingDisableScrollwheelZoomPrefsKey);
}

void QLZoomView::setScrollwheelZoomEnabled(bool enabled)
{
    platform::UserDefaults::standard().setValue(kLFDrawingDisableScrollwheelZoomPrefsKey, !enabled);
}

bool QLZoomView::validateMenuItem(platform::MenuItem& item)
{
    const QString& command = item.command;
    // Exact comparison with the limits works because setScale clamps to these very values.
    if (command == QLatin1String("zoomIn:") || command == QLatin1String("zoomMax:"))
        return mScale < mMaxScale;
    if (command == QLatin1String("zoomOut:") || command == QLatin1String("zoomMin:"))
        return mScale > mMinScale;
    if (command == QLatin1String("zoomToActualSize:"))
        return mScale != 1.0;
    // Fitting and percentages do not depend on the current scale; any command not named here is
    // refused.
    return command == QLatin1String("zoomFitInWindow:") || command == QLatin1String("zoomToPercentageWithTag:");
}

void QLZoomView::placeWidget()
{
    // Floor at the origin and ceiling at the far corner make the widget cover the whole fractional
    // frame: 10.4 to 20.2 becomes pixels 10 up to 21, 11 wide.
    const QPoint origin(int(std::floor(mFrame.x())), int(std::floor(mFrame.y())));
    const QPoint end(int(std::ceil(mFrame.right())), int(std::ceil(mFrame.bottom())));
    // QRect includes its bottom-right corner, hence the 1 taken off. The rectangle is stored
    // before setGeometry, whose move and resize events can arrive at once and lead to a call of
    // frame().
    mPlacedGeometry = QRect(origin, end - QPoint(1, 1));
    setGeometry(mPlacedGeometry);
    update();
}
