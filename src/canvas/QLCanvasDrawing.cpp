/*
 * Keeps a page's layer stack, its active layer, the views that show it and its cloze words
 * consistent with one another. Changes to the stack go through a few methods that record an
 * inverse undo step, alter the list, post a notification and mark the attached views for
 * redrawing. Layers are shared with the undo steps, while the active layer and the views are plain
 * pointers that own nothing, so they must be cleared before their targets go. Attaching a view
 * makes it the current one, through which the page reaches its live-view container and text
 * editor.
 */
#include "canvas/QLCanvasDrawing.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLWordWalletService.h"
#include "geometry/QLKnob.h"
#include "platform/NotificationCenter.h"
#include "platform/Precondition.h"
#include "platform/UndoManager.h"

#include <QTimer>

#include <algorithm>

QLCanvasDrawing::QLCanvasDrawing()
    : mKnobs(QLKnob::standardKnobs())
{
}

QLCanvasDrawing::~QLCanvasDrawing()
{
    // Text editing ends first because it is reached through the view list, which detachAllViews()
    // empties.
    exitTemporaryTextEditingMode();
    detachAllViews();
    // The undo manager is shared and may outlive the page, so the steps filed under this address
    // go now.
    if (mUndoManager)
        mUndoManager->removeAllActionsWithTarget(this);
    // Layers can outlive the page in other shared pointers, so their pointer back to it is
    // cleared.
    for (const auto& layer : std::as_const(mLayers))
        layer->setDrawing(nullptr);
}

std::shared_ptr<QLCanvasDrawing> QLCanvasDrawing::create(QSizeF size)
{
    // The page must be owned by a shared_ptr, since registerUndo() relies on weak_from_this().
    auto page = std::make_shared<QLCanvasDrawing>();
    page->initWithSize(size);
    return page;
}

std::shared_ptr<QLCanvasDrawing> QLCanvasDrawing::create()
{
    return create(isoA2PaperSize(false));
}

void QLCanvasDrawing::initWithSize(QSizeF size)
{
    mSnapsToGrid = true;
    mSnapsToGuides = true;
    mClipToInterior = false;
    setPaperColour(platform::Color::whiteColor());
    mKnobsAdjustToScale = true;
    setMargins(25.0f, 25.0f, 25.0f, 25.0f);
    setDrawingSize(size);
    // Only a page taller than wide is portrait: 600 x 800 gives 1, while 800 x 600 and a square
    // page give 0.
    setPageOrientation(size.height() > size.width() ? 1 : 0);
    setDrawingInfo(defaultDrawingInfo());
    setBackgroundImagePath(QString());
    // Position 4 is row 1, column 1 (1 * 3 + 1), the centre; stretch option 1 below is fill.
    setBackgroundImagePosition(4);
    setImageStretchOptions(1);
    setActiveTool(50);
    setIsDrawingState(false);
    setIsPageBackgroundSet(false);
    setClozeToolItems(std::make_shared<QStringList>());
}

void QLCanvasDrawing::registerUndo(std::function<void(QLCanvasDrawing&)> step)
{
    if (!mUndoManager)
        return;
    // The step holds the page weakly, so the history does not keep it alive, and a step run after
    // the page is gone does nothing. The cast is needed because weak_from_this() comes from a base
    // class.
    mUndoManager->registerUndo(this, [weak = weak_from_this(), step = std::move(step)] {
        if (const auto page = weak.lock())
            step(static_cast<QLCanvasDrawing&>(*page));
    });
}

void QLCanvasDrawing::post(const QString& name)
{
    platform::NotificationCenter::defaultCenter().post(name, this);
}

void QLCanvasDrawing::setUndoManager(std::shared_ptr<platform::UndoManager> undoManager)
{
    mUndoManager = std::move(undoManager);
}

void QLCanvasDrawing::invalidateRenderingCache()
{
    if (mActive != nullptr)
        mActive->invalidateRenderingCache();
}

qsizetype QLCanvasDrawing::indexOfLayer(const QLDrawingLayer* layer) const
{
    // Layers are compared by address. The -1 for a stranger or null is what the add, remove and
    // move methods test to ignore a call.
    const auto it = std::find_if(mLayers.cbegin(), mLayers.cend(),
                                 [layer](const auto& held) { return held.get() == layer; });
    return it == mLayers.cend() ? -1 : it - mLayers.cbegin();
}

std::shared_ptr<QLDrawingLayer> QLCanvasDrawing::bottomLayer() const
{
    return mLayers.isEmpty() ? nullptr : mLayers.first();
}

std::shared_ptr<QLDrawingLayer> QLCanvasDrawing::topLayer() const
{
    return mLayers.isEmpty() ? nullptr : mLayers.last();
}

void QLCanvasDrawing::setActiveLayer(QLDrawingLayer* layer)
{
    if (layer == mActive)
        return;
    // Null is accepted and leaves no active layer. A layer that declines or is not on the page is
    // refused without any notification.
    if (layer != nullptr && (!layer->layerMayBecomeActive() || indexOfLayer(layer) < 0))
        return;
    // Observers of this notification still see the old layer as active; the old one resigns before
    // the new one is told.
    post(kQLDrawingActiveLayerWillChange);
    if (mActive != nullptr)
        mActive->layerDidResignActiveLayer();
    mActive = layer;
    if (mActive != nullptr)
        mActive->layerDidBecomeActiveLayer();
    post(kQLDrawingActiveLayerDidChange);
}

void QLCanvasDrawing::addLayer(const std::shared_ptr<QLDrawingLayer>& layer)
{
    QL_PRECONDITION(layer != nullptr);
    if (indexOfLayer(layer.get()) >= 0)
        return;
    // The step captures the shared pointer, which keeps the layer alive for as long as the step
    // exists.
    registerUndo([layer](QLCanvasDrawing& self) { self.removeLayer(layer); });
    mLayers.append(layer);
    post(kQLDrawingDidAddLayer);
    // Only the first layer on an empty page becomes active by itself; later additions leave the
    // choice alone.
    if (mLayers.size() == 1)
        setActiveLayer(layer.get());
    setNeedsDisplay(true);
}

void QLCanvasDrawing::addLayerAboveLayerIndex(const std::shared_ptr<QLDrawingLayer>& layer, qsizetype index)
{
    QL_PRECONDITION(layer != nullptr);
    // With three layers, index 2 or more appends through addLayer(), index 0 inserts at 1, and a
    // negative index inserts at the bottom.
    if (index >= mLayers.size() - 1) {
        addLayer(layer);
        return;
    }
    if (indexOfLayer(layer.get()) >= 0)
        return;
    registerUndo([layer](QLCanvasDrawing& self) { self.removeLayer(layer); });
    mLayers.insert(std::max<qsizetype>(index + 1, 0), layer);
    post(kQLDrawingDidAddLayer);
    setNeedsDisplay(true);
}

void QLCanvasDrawing::removeLayer(const std::shared_ptr<QLDrawingLayer>& layer)
{
    const qsizetype index = indexOfLayer(layer.get());
    if (layer == nullptr || index < 0)
        return;
    registerUndo([layer](QLCanvasDrawing& self) { self.addLayer(layer); });
    // The active pointer owns nothing, so the layer resigns while the list still holds it.
    if (mActive == layer.get())
        setActiveLayer(nullptr);
    // The argument may refer to the list's own element, as from removeLayerAtIndex(), so it must
    // not be read after this line.
    mLayers.removeAt(index);
    post(kQLDrawingDidRemoveLayer);
    setNeedsDisplay(true);
}

void QLCanvasDrawing::removeLayerAtIndex(qsizetype index)
{
    if (index >= 0 && index < mLayers.size())
        removeLayer(mLayers.at(index));
}

void QLCanvasDrawing::removeAllLayers()
{
    // Clears the whole history and records no inverse, so this removal cannot be undone.
    if (mUndoManager)
        mUndoManager->removeAllActions();
    setActiveLayer(nullptr);
    mLayers.clear();
    post(kQLDrawingDidRemoveLayer);
    setNeedsDisplay(true);
}

void QLCanvasDrawing::setLayers(const QList<std::shared_ptr<QLDrawingLayer>>& layers)
{
    // Held until the new active layer is chosen, so the old one can resign.
    const QList<std::shared_ptr<QLDrawingLayer>> previous = mLayers;
    // The caller may pass the page's own layers(), which the clear below would empty, so a copy is
    // walked.
    const QList<std::shared_ptr<QLDrawingLayer>> incoming = layers;
    mLayers.clear();
    for (const auto& layer : incoming)
        addLayer(layer);
    // The first layer added normally takes over as active. If it declined or the new list is
    // empty, the old active layer may be off the page and is dropped here.
    if (mActive != nullptr && indexOfLayer(mActive) < 0)
        setActiveLayer(nullptr);
}

void QLCanvasDrawing::moveLayerToIndex(const std::shared_ptr<QLDrawingLayer>& layer, qsizetype index)
{
    const qsizetype current = indexOfLayer(layer.get());
    if (current < 0)
        return;
    // Clamping lets callers overshoot: with four layers, index 9 becomes 3. The list cannot be
    // empty here, as the layer was found in it.
    index = std::clamp<qsizetype>(index, 0, mLayers.size() - 1);
    if (index == current)
        return;
    // Moving A to 2 in A, B, C gives B, C, A; the step moves A back to 0.
    registerUndo([layer, current](QLCanvasDrawing& self) { self.moveLayerToIndex(layer, current); });
    mLayers.move(current, index);
    setNeedsDisplay(true);
    post(kQLDrawingDidReorderLayers);
}

void QLCanvasDrawing::moveLayerToTop(const std::shared_ptr<QLDrawingLayer>& layer)
{
    moveLayerToIndex(layer, mLayers.size() - 1);
}

void QLCanvasDrawing::moveLayerToBottom(const std::shared_ptr<QLDrawingLayer>& layer)
{
    moveLayerToIndex(layer, 0);
}

void QLCanvasDrawing::moveUpLayer(const std::shared_ptr<QLDrawingLayer>& layer)
{
    // For the top layer the index clamps back to its own place and nothing happens. A layer not on
    // the page gives 0 here, but moveLayerToIndex() rejects it.
    moveLayerToIndex(layer, indexOfLayer(layer.get()) + 1);
}

void QLCanvasDrawing::moveDownLayer(const std::shared_ptr<QLDrawingLayer>& layer)
{
    moveLayerToIndex(layer, indexOfLayer(layer.get()) - 1);
}

void QLCanvasDrawing::moveLayerAboveLayer(const std::shared_ptr<QLDrawingLayer>& layer, const QLDrawingLayer* other)
{
    if (other == nullptr)
        moveLayerToBottom(layer);
    else
        moveLayerToIndex(layer, indexOfLayer(other) + 1);
}

void QLCanvasDrawing::moveLayerBelowLayer(const std::shared_ptr<QLDrawingLayer>& layer, const QLDrawingLayer* other)
{
    if (other == nullptr)
        moveLayerToTop(layer);
    else
        moveLayerToIndex(layer, indexOfLayer(other));
}

void QLCanvasDrawing::resignActiveDrawingLayer()
{
    if (mActive != nullptr)
        mActive->resignActiveDrawingLayer();
}

void QLCanvasDrawing::becomeActiveDrawingLayer()
{
    if (mActive != nullptr)
        mActive->becomeActiveDrawingLayer();
}

void QLCanvasDrawing::attachView(QLDrawingView* view)
{
    if (view != nullptr && !mViews.contains(view)) {
        mViews.append(view);
        view->setDrawing(this);
        // Set before the live views are added, because containerView() and textEditorHost() answer
        // from the current view.
        mCurrentView = view;
        view->fitPage(mSize);
        // The page's movies, sounds and widgets get their live views in the view shown.
        for (const auto& layer : std::as_const(mLayers))
            if (const auto* owner = dynamic_cast<const QLElementOwnerLayer*>(layer.get()))
                owner->addLiveViews();
    }
    // Runs even for a null or already attached view, so the wallet gets this page's list each
    // time. The service may be absent.
    if (QLWordWalletService* wallet = QLWordWalletService::shared()) {
        wallet->setWordsArray(mClozeToolItems);
        wallet->update();
    }
}

QLElementViewContainer* QLCanvasDrawing::containerView() const
{
    return mCurrentView != nullptr ? mCurrentView->containerView() : nullptr;
}

QLTextEditorHost* QLCanvasDrawing::textEditorHost() const
{
    return mCurrentView != nullptr ? mCurrentView->textEditorHost() : nullptr;
}

QLTextDocumentState* QLCanvasDrawing::textDocumentState() const
{
    return mDocument;
}

void QLCanvasDrawing::detachView(QLDrawingView* view)
{
    // A view that is not attached here is left untouched, so it keeps whatever page it shows.
    if (view == nullptr || !mViews.removeOne(view))
        return;
    view->setDrawing(nullptr);
    mCurrentView = nullptr;
}

void QLCanvasDrawing::detachAllViews()
{
    // Each view leaves the list before it is told, so no iterator is open if the call changes the
    // list.
    while (!mViews.isEmpty())
        mViews.takeLast()->setDrawing(nullptr);
}

void QLCanvasDrawing::setNeedsDisplay(bool needsDisplay)
{
    for (QLDrawingView* view : std::as_const(mViews))
        view->setNeedsDisplay(needsDisplay);
}

void QLCanvasDrawing::setNeedsDisplayInRect(const QRectF& rect)
{
    for (QLDrawingView* view : std::as_const(mViews))
        view->setNeedsDisplayInRect(rect);
}

void QLCanvasDrawing::scrollToRect(const QRectF& rect)
{
    for (QLDrawingView* view : std::as_const(mViews))
        view->scrollRectToVisible(rect);
}

void QLCanvasDrawing::exitTemporaryTextEditingMode()
{
    for (QLDrawingView* view : std::as_const(mViews))
        view->endTextEditing();
}

void QLCanvasDrawing::updateWordWallet()
{
    if (QLWordWalletService* wallet = QLWordWalletService::shared())
        wallet->update();
}

void QLCanvasDrawing::setClozeToolItems(std::shared_ptr<QStringList> items)
{
    // A null list becomes an empty one, which lets the methods below use the pointer unchecked.
    mClozeToolItems = items ? std::move(items) : std::make_shared<QStringList>();
}

void QLCanvasDrawing::addToClozeList(const QString& word)
{
    mClozeToolItems->append(word);
    updateWordWallet();
}

void QLCanvasDrawing::removeFromClozeList(const QString& word)
{
    mClozeToolItems->removeOne(word);
    updateWordWallet();
}

void QLCanvasDrawing::removeStringFromClozeToolAtIndex(qsizetype index)
{
    // An index out of range removes nothing, yet the wallet is still refreshed.
    if (index >= 0 && index < mClozeToolItems->size())
        mClozeToolItems->removeAt(index);
    updateWordWallet();
}
