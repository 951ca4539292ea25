#pragma once

#include "drawables/QLDrawableOwner.h"
#include "platform/Archivable.h"
#include "platform/gui/Color.h"
#include "platform/gui/Responder.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QLCanvasDrawing;
class QLDrawingView;
class QTimer;

namespace platform {
struct MouseEvent;
}

namespace platform {
class UndoManager;
}

// Base of the layers of a page: its page, name, visibility and lock state (undoable, with
// notifications), selection colour and the fields of the background rendering cache, and
// the operations subclasses override, answered neutrally. Layers are made with create()
// and held by std::shared_ptr; the page they lie on is a weak back reference.
class QLDrawingLayer : public platform::Archivable, public platform::Responder, public QLDrawableOwner {
public:
    // A bare layer, as decoding and copying make it; create() gives a layer on a page.
    QLDrawingLayer();
    QLDrawingLayer(const QLDrawingLayer&) = delete;
    QLDrawingLayer& operator=(const QLDrawingLayer&) = delete;
    ~QLDrawingLayer() override;

    template <class T>
    static std::shared_ptr<T> create(QLCanvasDrawing* drawing)
    {
        auto layer = std::make_shared<T>();
        static_cast<QLDrawingLayer*>(layer.get())->initWithDrawing(drawing);
        return layer;
    }
    // A new layer of the same class with the same page, name, colour, lock and visibility.
    virtual std::shared_ptr<QLDrawingLayer> copy() const;

    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    QLCanvasDrawing* drawing() const;
    void setDrawing(QLCanvasDrawing* drawing);
    platform::UndoManager* undoManager() const;
    bool isActive() const;

    QString name() const { return mLayerName; }
    void setName(const QString& name) { mLayerName = name; }
    bool visible() const { return mLayerVisible; }
    void setVisible(bool visible);
    bool locked() const { return mLayerLocked; }
    virtual void setLocked(bool locked);
    bool lockedOrHidden() const { return mLayerLocked || !mLayerVisible; }
    platform::Color selectionColour() const { return mSelectionColour; }
    void setSelectionColour(const platform::Color& colour);

    void setNeedsDisplay(bool needsDisplay);

    // QLDrawableOwner
    QLDrawablePage* drawablePage() const override;
    platform::Archivable* ownerArchivable() override { return this; }
    void setNeedsDisplayInRect(const QRectF& rect) override;
    // While its page is in a view.
    bool isShown() const override;
    bool isSelected(const QLDrawableElement*) const override { return false; }
    QPointF snappedMousePoint(QPointF point, const QLDrawableElement*) override { return point; }

    // Drawing into the current graphics context, nothing here.
    virtual void drawRect(const QRectF&) {}
    // Every object unselected, for the page's images.
    virtual void drawObjectsForCreatingImage() {}
    virtual void drawSelectedObjectsForCreatingImage() {}
    virtual QRectF selectionBounds() const { return QRectF(); }
    // The layer drawn into an image of the size (a sixteenth of the page for a zero size),
    // framed in black; null without a page.
    QImage thumbnailImageWithSize(QSizeF size);
    QImage thumbnail() { return thumbnailImageWithSize(QSizeF(0, 0)); }

    // Operations of the layer kinds, neutral here.
    virtual bool isOpaque() const { return false; }
    virtual bool shouldDrawToPrinter() const { return true; }
    virtual bool layerMayBecomeActive() const { return true; }
    virtual void layerDidBecomeActiveLayer() {}
    virtual void layerDidResignActiveLayer() {}
    virtual bool hitLayer(QPointF) const { return false; }
    virtual void invalidateRenderingCache() {}
    virtual void updateRenderingCache() {}
    // The cache marked stale and the current view redrawn whole.
    virtual void redrawEntireScene() {}
    virtual void becomeActiveDrawingLayer() {}
    virtual void resignActiveDrawingLayer() {}

    // The mouse, from the view that received it. Down remembers the view and scrolls it
    // every 0.0625 s while the mouse is dragged, until up.
    virtual void mouseDown(const platform::MouseEvent& event, QLDrawingView* view);
    virtual void mouseDragged(const platform::MouseEvent&, QLDrawingView*) {}
    virtual void mouseUp(const platform::MouseEvent& event, QLDrawingView* view);
    virtual void mouseMoved(const platform::MouseEvent&, QLDrawingView*) {}
    // A context-menu request (a right click, the menu key) in the view; the platform's own
    // menu is never shown.
    virtual void menuForEvent(QLDrawingView*) {}
    virtual bool shouldAutoActivateWithEvent(const platform::MouseEvent&) const { return true; }
    bool isAutoscrolling() const { return mAutoScrollTimer != nullptr; }
    // The view of the last mouse-down or -up while the page shows it, else the view being
    // drawn; null when neither.
    QLDrawingView* currentView() const;

    // Read and written by the rendering-cache thread as well.
    bool canClearCache() const { return mCanClearCache; }
    void setCanClearCache(bool canClear) { mCanClearCache = canClear; }
    bool stopCacheUpdate() const { return mStopCacheUpdate; }
    void setStopCacheUpdate(bool stop) { mStopCacheUpdate = stop; }
    QImage objectRederingCacheImage() const;
    void setObjectRederingCacheImage(const QImage& image);

protected:
    virtual void initWithDrawing(QLCanvasDrawing* drawing);
    bool validateMenuItem(platform::MenuItem& item) override;
    // Sets the copy's properties from this layer; subclasses extend it, base first.
    virtual void copyInto(QLDrawingLayer& copy) const;
    template <class T>
    std::shared_ptr<QLDrawingLayer> copyAs() const
    {
        auto result = std::make_shared<T>();
        copyInto(*result);
        return result;
    }
    // Registers an undo step that runs on this layer while it is alive.
    template <class T>
    void registerUndo(std::function<void(T&)> step) const
    {
        registerUndoStep([step = std::move(step)](QLDrawingLayer& self) { step(static_cast<T&>(self)); });
    }

private:
    void registerUndoStep(std::function<void(QLDrawingLayer&)> step) const;
    void setVisibleNamingUndo(bool visible, const QString& actionName);
    void setLockedNamingUndo(bool locked, const QString& actionName);
    void addFontPanelCommand(const QString& command, const QString& notification);
    void resetRenderingCache();

    void autoscrollTimerCallback();

    QLCanvasDrawing* mDrawing = nullptr;
    std::weak_ptr<platform::Archivable> mDrawingRef;
    QString mLayerName;
    platform::Color mSelectionColour;
    bool mLayerVisible = false;
    bool mLayerLocked = false;
    std::unique_ptr<QTimer> mAutoScrollTimer;
    QLDrawingView* mEventView = nullptr;
    std::atomic<bool> mCanClearCache = true;
    std::atomic<bool> mStopCacheUpdate = true;
    mutable std::mutex mCacheImageLock;
    QImage mObjectRederingCacheImage;
};
