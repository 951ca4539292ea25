/*
 * Keeps the state of a page's layer and carries changes to it out to the page, the undo manager
 * and observers. Whatever needs the page goes through drawing(), which gives null once the page is
 * gone, so redraws and undo registration then do nothing. A change of visibility or lock registers
 * its undo step, stores the value, asks for a redraw and posts a notification, in that order. The
 * menu commands use the same setters and then name the undo step. A mouse-down starts a timer that
 * scrolls the view, and the mouse-up ends it.
 */
#include "canvas/QLDrawingLayer.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "geometry/RectFunctions.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/MouseEvent.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kAutoscrollIntervalMs = 62;  // 0.0625 s

// The largest thumbnail side drawn.
constexpr double kMaxThumbnailSide = 32767.0;

void nameUndoStep(platform::UndoManager* undo, const QString& key)
{
    if (undo != nullptr)
        undo->setActionName(platform::localizedString(key));
}

}  // namespace

QLDrawingLayer::QLDrawingLayer()
{
    addCommand(QStringLiteral("hideLayer:"), [this](const void*) { setVisibleNamingUndo(false, QStringLiteral("Hide Layer")); });
    addCommand(QStringLiteral("showLayer:"), [this](const void*) { setVisibleNamingUndo(true, QStringLiteral("Show Layer")); });
    addCommand(QStringLiteral("lockLayer:"), [this](const void*) { setLockedNamingUndo(true, QStringLiteral("Lock Layer")); });
    addCommand(QStringLiteral("unlockLayer:"), [this](const void*) { setLockedNamingUndo(false, QStringLiteral("Unlock Layer")); });
    // The toggles run the show, hide, lock or unlock command that fits the state at that moment,
    // so the undo step is named for what really happened.
    addCommand(QStringLiteral("toggleLayerVisible:"), [this](const void* sender) {
        perform(mLayerVisible ? QStringLiteral("hideLayer:") : QStringLiteral("showLayer:"), sender);
    });
    addCommand(QStringLiteral("toggleLayerLock:"), [this](const void* sender) {
        perform(mLayerLocked ? QStringLiteral("unlockLayer:") : QStringLiteral("lockLayer:"), sender);
    });
    addFontPanelCommand(QStringLiteral("changeFont:"), kQLChangeFontNotification);
    addFontPanelCommand(QStringLiteral("changeFontSize:"), kQLChangeFontSizeNotification);
    addFontPanelCommand(QStringLiteral("changeAttributes:"), kQLChangeAttributesNotification);
}

QLDrawingLayer::~QLDrawingLayer() = default;

void QLDrawingLayer::mouseDown(const platform::MouseEvent&, QLDrawingView* view)
{
    mEventView = view;
    // Assigning a new timer destroys an earlier one, so a second mouse-down without a mouse-up
    // does not leave two running.
    mAutoScrollTimer = std::make_unique<QTimer>();
    mAutoScrollTimer->setInterval(kAutoscrollIntervalMs);
    // The lambda holds a bare this. That holds good because the layer owns the timer, and
    // destroying the timer drops the connection.
    QObject::connect(mAutoScrollTimer.get(), &QTimer::timeout, [this] { autoscrollTimerCallback(); });
    mAutoScrollTimer->start();
}

void QLDrawingLayer::autoscrollTimerCallback()
{
    const platform::MouseEvent& event = platform::currentEvent();
    QLDrawingView* view = currentView();
    // The current event is read afresh at each tick, so nothing scrolls unless it is a drag.
    // currentView() may fall back on the view being drawn; comparing it with mEventView keeps that
    // other view from being scrolled.
    if (event.kind == platform::MouseEvent::Kind::Dragged && view != nullptr && view == mEventView)
        view->autoscroll(event);
}

void QLDrawingLayer::mouseUp(const platform::MouseEvent&, QLDrawingView* view)
{
    mAutoScrollTimer.reset();
    mEventView = view;
}

QLDrawingView* QLDrawingLayer::currentView() const
{
    QLCanvasDrawing* page = drawing();
    // mEventView is a bare pointer that may outlive its view. It is only compared with the page's
    // list here, and handed out only when found there.
    if (mEventView != nullptr && page != nullptr && page->views().contains(mEventView))
        return mEventView;
    return page != nullptr ? page->currentlyRenderingView() : nullptr;
}

void QLDrawingLayer::initWithDrawing(QLCanvasDrawing* drawing)
{
    // The page comes first so that the setters below can reach it for redraws and undo.
    setDrawing(drawing);
    setLocked(false);
    setVisible(true);
    setSelectionColour(platform::Color::blueColor());
    mLayerName = QStringLiteral("untitled");
    resetRenderingCache();
}

void QLDrawingLayer::resetRenderingCache()
{
    setObjectRederingCacheImage(QImage());
    mStopCacheUpdate = true;
    mCanClearCache = true;
}

void QLDrawingLayer::addFontPanelCommand(const QString& command, const QString& notification)
{
    addCommand(command, [notification](const void* sender) {
        platform::NotificationCenter::defaultCenter().post(notification, sender);
    });
}

// A subclass must override this with its own type, because copyAs makes exactly the type it is
// given; copyInto is virtual and fills in the rest.
std::shared_ptr<QLDrawingLayer> QLDrawingLayer::copy() const
{
    return copyAs<QLDrawingLayer>();
}

void QLDrawingLayer::copyInto(QLDrawingLayer& copy) const
{
    copy.setLocked(mLayerLocked);
    copy.setVisible(mLayerVisible);
    copy.setName(mLayerName);
    copy.setSelectionColour(mSelectionColour);
    // Set after the other properties: until then the copy has no page, so the setters above
    // register no undo steps and redraw nothing.
    copy.setDrawing(drawing());
    copy.resetRenderingCache();
}

QString QLDrawingLayer::archiveClassName() const
{
    return QStringLiteral("QLDrawingLayer");
}

void QLDrawingLayer::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    // The key strings must stay the same as those in initWithCoder.
    coder.encodeBool("locked", mLayerLocked);
    coder.encodeBool("visible", mLayerVisible);
    coder.encodeString("name", mLayerName);
    coder.encodeVariant("selcolour", QVariant::fromValue(mSelectionColour));
    coder.encodeConditionalObject("drawing", drawing());
}

void QLDrawingLayer::initWithCoder(platform::KeyedUnarchiver& coder)
{
    setLocked(coder.decodeBool("locked"));
    setVisible(coder.decodeBool("visible"));
    setName(coder.decodeString("name"));
    setSelectionColour(coder.decodeValue<platform::Color>("selcolour").value_or(platform::Color()));
    // The page is set last for the same reason as in copyInto: restoring the state must not leave
    // undo steps behind.
    setDrawing(coder.decodeBackReference<QLCanvasDrawing>("drawing").get());
    resetRenderingCache();
}

QLCanvasDrawing* QLDrawingLayer::drawing() const
{
    // The weak reference tells whether the page is alive, while the bare pointer only spares a
    // cast from Archivable. The pointer must not be used without this test.
    return mDrawingRef.expired() ? nullptr : mDrawing;
}

void QLDrawingLayer::setDrawing(QLCanvasDrawing* drawing)
{
    // The page must already be held by a shared_ptr. Otherwise weak_from_this() is empty and
    // drawing() keeps giving null.
    mDrawingRef = drawing != nullptr ? drawing->weak_from_this() : std::weak_ptr<platform::Archivable>();
    mDrawing = drawing;
}

platform::UndoManager* QLDrawingLayer::undoManager() const
{
    QLCanvasDrawing* page = drawing();
    return page != nullptr ? page->undoManager() : nullptr;
}

bool QLDrawingLayer::isActive() const
{
    QLCanvasDrawing* page = drawing();
    return page != nullptr && page->activeLayer() == this;
}

void QLDrawingLayer::registerUndoStep(std::function<void(QLDrawingLayer&)> step) const
{
    platform::UndoManager* undo = undoManager();
    if (undo == nullptr)
        return;
    const auto self = std::const_pointer_cast<platform::Archivable>(weak_from_this().lock());
    // The step holds the layer weakly, so the undo stack does not keep a removed layer alive; a
    // step whose layer is gone does nothing.
    undo->registerUndo(this, [weak = std::weak_ptr<platform::Archivable>(self), step = std::move(step)] {
        if (const auto layer = weak.lock())
            step(static_cast<QLDrawingLayer&>(*layer));
    });
}

void QLDrawingLayer::setVisible(bool visible)
{
    if (visible == mLayerVisible)
        return;
    // The old value is captured before it is overwritten. Undoing goes back through setVisible,
    // which registers the opposite step in turn: hiding a visible layer records true, and undoing
    // that records false.
    registerUndo<QLDrawingLayer>([old = mLayerVisible](QLDrawingLayer& self) { self.setVisible(old); });
    mLayerVisible = visible;
    setNeedsDisplay(true);
    platform::NotificationCenter::defaultCenter().post(kQLDrawingLayerVisibleStateDidChange, this);
}

void QLDrawingLayer::setLocked(bool locked)
{
    if (locked == mLayerLocked)
        return;
    // The step calls the virtual setLocked, so a subclass's override also runs on undo.
    registerUndo<QLDrawingLayer>([old = mLayerLocked](QLDrawingLayer& self) { self.setLocked(old); });
    mLayerLocked = locked;
    setNeedsDisplay(true);
    platform::NotificationCenter::defaultCenter().post(kQLDrawingLayerLockStateDidChange, this);
}

void QLDrawingLayer::setVisibleNamingUndo(bool visible, const QString& actionName)
{
    // The setter comes first because the name is meant for the step it registers.
    setVisible(visible);
    nameUndoStep(undoManager(), actionName);
}

void QLDrawingLayer::setLockedNamingUndo(bool locked, const QString& actionName)
{
    setLocked(locked);
    nameUndoStep(undoManager(), actionName);
}

void QLDrawingLayer::setSelectionColour(const platform::Color& colour)
{
    mSelectionColour = colour;
    setNeedsDisplay(true);
}

void QLDrawingLayer::setNeedsDisplay(bool needsDisplay)
{
    if (QLCanvasDrawing* page = drawing())
        page->setNeedsDisplay(needsDisplay);
}

QLDrawablePage* QLDrawingLayer::drawablePage() const
{
    return drawing();
}

void QLDrawingLayer::setNeedsDisplayInRect(const QRectF& rect)
{
    if (QLCanvasDrawing* page = drawing())
        page->setNeedsDisplayInRect(rect);
}

bool QLDrawingLayer::isShown() const
{
    const QLCanvasDrawing* page = drawing();
    return page != nullptr && !page->views().isEmpty();
}

bool QLDrawingLayer::validateMenuItem(platform::MenuItem& item)
{
    // Each of these commands is enabled only when it would change the state, so of a pair such as
    // lock and unlock exactly one is available.
    if (item.command == QLatin1String("lockLayer:"))
        return !mLayerLocked;
    if (item.command == QLatin1String("unlockLayer:"))
        return mLayerLocked;
    if (item.command == QLatin1String("showLayer:"))
        return !mLayerVisible;
    if (item.command == QLatin1String("hideLayer:"))
        return mLayerVisible;
    return false;
}

QImage QLDrawingLayer::objectRederingCacheImage() const
{
    // The lock covers only the copying of the handle. QImage shares its pixels and detaches on
    // writing, so the caller can go on using its copy while another thread sets a new image.
    std::lock_guard lock(mCacheImageLock);
    return mObjectRederingCacheImage;
}

void QLDrawingLayer::setObjectRederingCacheImage(const QImage& image)
{
    std::lock_guard lock(mCacheImageLock);
    mObjectRederingCacheImage = image;
}

QImage QLDrawingLayer::thumbnailImageWithSize(QSizeF size)
{
    QLCanvasDrawing* page = drawing();
    if (page == nullptr)
        return {};
    const QSizeF pageSize = page->drawingSize();
    // isNull() needs both sides to be zero. A page of 1024 x 768 then gives 64 x 48, whereas a
    // size of 0 x 100 is kept and refused below.
    if (size.isNull())
        size = pageSize * 0.0625;
    const double w = std::round(size.width());
    const double h = std::round(size.height());
    // Written as a negated whole so that a NaN side, which fails every comparison, is refused too.
    // The page sides must be positive because the scale divides by the width.
    if (!(w >= 1 && h >= 1 && w <= kMaxThumbnailSide && h <= kMaxThumbnailSide && pageSize.width() > 0
          && pageSize.height() > 0))
        return {};
    QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    const QRectF fitted = ScaledRectForSize(pageSize, QRectF(QPointF(0, 0), size));
    const double scale = fitted.width() / pageSize.width();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // drawRect takes no painter and draws into the current graphics context, so this must exist
    // before it is called.
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    painter.scale(scale, scale);
    const QRectF whole(QPointF(0, 0), pageSize);
    drawRect(whole);
    QPen frame(Qt::black);
    // The width is in page units and shrinks with the scale: at 0.0625 the line is about 0.19
    // pixels wide. The frame is drawn after the layer so that it lies on top.
    frame.setWidthF(3.0);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(whole);
    return image;
}
