#include "canvas/QLElementDrawingLayer.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLLayerFileImport.h"
#include "canvas/QLLayerHitTest.h"
#include "canvas/QLLayerRenderCache.h"
#include "canvas/QLLayerTextEditing.h"
#include "canvas/QLObjectFade.h"
#include "canvas/QLSelectionAlignment.h"
#include "canvas/QLSelectionArrangement.h"
#include "canvas/QLSelectionEffects.h"
#include "canvas/QLSelectionValidation.h"
#include "drawables/QLShapeGroup.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/RectRules.h"

#include <algorithm>
#include <utility>

namespace {

const QLSelectionSet& emptySelection()
{
    static const QLSelectionSet none;
    return none;
}

QLSelectionSet setOf(const QList<QLDrawableRef>& objects)
{
    return QLSelectionSet(objects.cbegin(), objects.cend());
}

// The members of a that are not in b.
QList<QLDrawableRef> without(const QLSelectionSet& a, const QLSelectionSet& b)
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : a)
        if (!b.contains(object))
            result.append(object);
    return result;
}

}  // namespace

QLElementDrawingLayer::QLElementDrawingLayer()
    : mStaticSelection(std::make_shared<const QLSelectionSet>())
    , mHitTest(std::make_unique<QLLayerHitTest>(*this))
    , mClipboard(std::make_unique<QLLayerClipboard>(*this))
    , mFileImport(std::make_unique<QLLayerFileImport>(*this))
    , mTextEditing(std::make_unique<QLLayerTextEditing>(*this))
    , mAlignment(std::make_unique<QLSelectionAlignment>(*this))
    , mArrangement(std::make_unique<QLSelectionArrangement>(*this))
    , mEffects(std::make_unique<QLSelectionEffects>(*this))
    , mValidation(std::make_unique<QLSelectionValidation>(*this))
{
    addSelectionCommands();
    mClipboard->addCommands();
    mArrangement->addCommands();
    mAlignment->addCommands();
    mTextEditing->addCommands();
    makeRenderingCacheAndFade();
}

// The cache first: its worker may be drawing.
QLElementDrawingLayer::~QLElementDrawingLayer()
{
    mRenderCache.reset();
}

void QLElementDrawingLayer::initWithDrawing(QLCanvasDrawing* drawing)
{
    QLElementOwnerLayer::initWithDrawing(drawing);
    observeDrawing();
    mTextEditing->observeEndOfTextEditing();
}

void QLElementDrawingLayer::observeDrawing()
{
    QLCanvasDrawing* page = drawing();
    auto& centre = platform::NotificationCenter::defaultCenter();
    mSizeObserver = centre.addObserver(kQLDrawingDidChangeSize, page, [this](const platform::Notification&) { drawingSizeChanged(); });
    mMarginsObserver = centre.addObserver(kQLDrawingDidChangeMargins, page, [this](const platform::Notification&) { drawingSizeChanged(); });
    drawingSizeChanged();
}

void QLElementDrawingLayer::drawingSizeChanged()
{
    QLCanvasDrawing* page = drawing();
    setDragExclusionRect(page != nullptr ? page->interior() : QRectF());
}

std::shared_ptr<QLDrawingLayer> QLElementDrawingLayer::copy() const
{
    return copyAs<QLElementDrawingLayer>();
}

void QLElementDrawingLayer::copyInto(QLDrawingLayer& copy) const
{
    QLElementOwnerLayer::copyInto(copy);
    auto& layer = static_cast<QLElementDrawingLayer&>(copy);
    layer.setSelectionChangesAreUndoable(mSelectionIsUndoable);
    layer.setDrawsSelectionHighlightsOnTop(mDrawSelectionOnTop);
    layer.observeDrawing();
}

QString QLElementDrawingLayer::archiveClassName() const
{
    return QStringLiteral("QLElementDrawingLayer");
}

void QLElementDrawingLayer::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLElementOwnerLayer::encodeWithCoder(coder);
    coder.encodeBool("selundo", mSelectionIsUndoable);
    coder.encodeBool("selOnTop", mDrawSelectionOnTop);
}

void QLElementDrawingLayer::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLElementOwnerLayer::initWithCoder(coder);
    mSelectionIsUndoable = coder.decodeBool("selundo");
    mDrawSelectionOnTop = coder.decodeBool("selOnTop");
    observeDrawing();
}

QLCanvasDocument* QLElementDrawingLayer::document() const
{
    QLCanvasDrawing* page = drawing();
    return page != nullptr ? page->document() : nullptr;
}

QLDrawableRef QLElementDrawingLayer::refFor(QLDrawableElement* object)
{
    if (object == nullptr)
        return nullptr;
    return std::dynamic_pointer_cast<QLDrawableElement>(object->weak_from_this().lock());
}

QLShapeGroup* QLElementDrawingLayer::topTemporaryGroup() const
{
    if (objects().isEmpty())
        return nullptr;
    QLShapeGroup* group = objects().last()->asShapeGroup();
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

const QLSelectionSet& QLElementDrawingLayer::selection() const
{
    return lockedOrHidden() ? emptySelection() : mSelection;
}

bool QLElementDrawingLayer::isSelected(const QLDrawableElement* object) const
{
    const std::shared_ptr<const QLSelectionSet> snapshot = mStaticSelection.load();
    return snapshot->contains(object);
}

QLDrawableRef QLElementDrawingLayer::singleSelection() const
{
    return singleObjectSelected() ? *selection().begin() : nullptr;
}

QRectF QLElementDrawingLayer::selectionBounds() const
{
    QRectF bounds;
    for (const QLDrawableRef& object : selection())
        bounds = platform::unionRect(bounds, object->apparentBounds());
    return bounds;
}

void QLElementDrawingLayer::updateStaticSelections()
{
    mStaticSelection.store(std::make_shared<const QLSelectionSet>(mSelection));
}

void QLElementDrawingLayer::postSelectionDidChange() const
{
    platform::NotificationCenter::defaultCenter().post(kQLLayerSelectionDidChange, document());
}

void QLElementDrawingLayer::addToSelection(const QLDrawableRef& object)
{
    if (object == nullptr || mSelection.contains(object) || lockedOrHidden())
        return;
    const QLDrawableRef element = mHitTest->getSoftGroupElementForElement(object);
    mSelection.insert(element);
    updateStaticSelections();
    element->objectDidBecomeSelected();
    element->refresh();
    postSelectionDidChange();
}

void QLElementDrawingLayer::addToSelection(QLDrawableElement* object)
{
    addToSelection(refFor(object));
}

void QLElementDrawingLayer::addObjectsToSelection(const QList<QLDrawableRef>& objects)
{
    for (const QLDrawableRef& object : objects)
        addToSelection(object);
}

void QLElementDrawingLayer::removeFromSelection(const QLDrawableRef& object)
{
    if (object == nullptr || !mSelection.contains(object) || lockedOrHidden())
        return;
    object->refresh();
    object->objectIsNoLongerSelected();
    mSelection.erase(object);
    updateStaticSelections();
    postSelectionDidChange();
}

void QLElementDrawingLayer::removeFromSelection(QLDrawableElement* object)
{
    removeFromSelection(refFor(object));
}

bool QLElementDrawingLayer::exchangeSelection(const QList<QLDrawableRef>& objects)
{
    if (lockedOrHidden())
        return false;
    const QLSelectionSet next = setOf(objects);
    if (next == mSelection)
        return false;
    const QList<QLDrawableRef> leaving = without(mSelection, next);
    const QList<QLDrawableRef> entering = without(next, mSelection);
    for (const QLDrawableRef& object : leaving)
        object->objectIsNoLongerSelected();
    for (const QLDrawableRef& object : leaving)
        object->refresh();
    mSelection = next;
    updateStaticSelections();
    for (const QLDrawableRef& object : entering)
        object->objectDidBecomeSelected();
    for (const QLDrawableRef& object : entering)
        object->refresh();
    postSelectionDidChange();
    return true;
}

bool QLElementDrawingLayer::replaceSelection(const QLDrawableRef& object)
{
    if (object == nullptr)
        return false;
    return exchangeSelection({mHitTest->getSoftGroupElementForElement(object)});
}

bool QLElementDrawingLayer::replaceSelection(QLDrawableElement* object)
{
    return replaceSelection(refFor(object));
}

void QLElementDrawingLayer::setSelection(const QLSelectionSet& selection)
{
    if (lockedOrHidden() || selection == mSelection)
        return;
    if (mSelectionIsUndoable)
        registerUndo<QLElementDrawingLayer>([previous = mSelection](QLElementDrawingLayer& self) { self.setSelection(previous); });
    refreshSelectedObjects();
    // A box that ends its editing may remove itself: the leaving set is walked apart from the selection.
    const QLSelectionSet leaving = std::exchange(mSelection, selection);
    updateStaticSelections();
    for (const QLDrawableRef& object : leaving)
        object->objectIsNoLongerSelected();
    for (const QLDrawableRef& object : mSelection)
        object->objectDidBecomeSelected();
    refreshSelectedObjects();
    postSelectionDidChange();
}

void QLElementDrawingLayer::deselectAll()
{
    if (selectionNotEmpty()) {
        const auto temporary = std::find_if(objects().cbegin(), objects().cend(), [](const QLDrawableRef& object) {
            return object->groupedTemporarly() && object->asShapeGroup() != nullptr;
        });
        if (temporary != objects().cend())
            (*temporary)->asShapeGroup()->ungroupObjects();
        refreshSelectedObjects();
        const QLSelectionSet leaving = std::exchange(mSelection, {});
        updateStaticSelections();
        for (const QLDrawableRef& object : leaving)
            object->objectIsNoLongerSelected();
        postSelectionDidChange();
    }
    QLCanvasDocument* doc = document();
    if (doc == nullptr)
        return;
    if (doc->currentFontName().isEmpty())
        doc->setCurrentFontName(doc->fontNameBeforeEmpty());
    if (doc->currentFontSize() == -1)
        doc->setCurrentFontSize(doc->fontSizeBeforeEmpty());
}

void QLElementDrawingLayer::selectAll()
{
    QLCanvasDocument* doc = document();
    if (doc != nullptr && doc->isDrawingState())
        return;
    setSelectionShouldHideDuringDrag(false);
    createAndAddTempGroupWithObjects(objects());
    if (!objects().isEmpty())
        replaceSelection(topObject());
}

bool QLElementDrawingLayer::setHiddenObjectsVisible()
{
    QLSelectionSet revealed;
    for (const QLDrawableRef& object : objects()) {
        if (object->visible())
            continue;
        object->setVisible(true);
        revealed.insert(object);
    }
    if (revealed.empty())
        return false;
    setSelection(revealed);
    return true;
}

void QLElementDrawingLayer::setSelectedObjectsVisible(bool visible)
{
    for (const QLDrawableRef& object : QLSelectionSet(selection()))
        object->setVisible(visible);
}

void QLElementDrawingLayer::refreshSelectedObjects()
{
    for (const QLDrawableRef& object : QLSelectionSet(selection()))
        object->refresh();
}

void QLElementDrawingLayer::makeSelectedAvailableObjectsPerform(const std::function<void(QLDrawableElement&)>& action)
{
    for (const QLDrawableRef& object : selectedAvailableObjects())
        action(*object);
}

void QLElementDrawingLayer::recordSelectionForUndo()
{
    mSelectionUndo.reset();
    if (mSelectionIsUndoable)
        mSelectionUndo = selection();
}

void QLElementDrawingLayer::commitSelectionUndoWithActionName(const QString& name)
{
    platform::UndoManager* undo = undoManager();
    if (mSelectionIsUndoable && mSelectionUndo.has_value()) {
        if (selection() != *mSelectionUndo) {
            registerUndo<QLElementDrawingLayer>([recorded = *mSelectionUndo](QLElementDrawingLayer& self) { self.setSelection(recorded); });
            if (undo != nullptr)
                undo->setActionName(name.isNull() ? mUndoActionName : name);
        } else if (!name.isNull() && undo != nullptr) {
            undo->setActionName(name);
        }
        mSelectionUndo.reset();
        return;
    }
    if (!name.isNull() && undo != nullptr)
        undo->setActionName(name);
}

void QLElementDrawingLayer::setUndoActionNameForSelectionOp(const QString& key)
{
    if (mSelectionIsUndoable)
        mUndoActionName = platform::localizedString(key);
}

void QLElementDrawingLayer::setLocked(bool locked)
{
    if (locked == this->locked())
        return;
    QLElementOwnerLayer::setLocked(locked);
    refreshSelectedObjects();
    postSelectionDidChange();
}

void QLElementDrawingLayer::removeObject(const QLDrawableRef& object)
{
    if (!containsObject(object.get()))
        return;
    QLElementOwnerLayer::removeObject(object);
    removeFromSelection(object);
}

void QLElementDrawingLayer::removeAllObjects()
{
    deselectAll();
    QLElementOwnerLayer::removeAllObjects();
}

void QLElementDrawingLayer::layerDidBecomeActiveLayer()
{
    QLElementOwnerLayer::layerDidBecomeActiveLayer();
    refreshSelectedObjects();
}

void QLElementDrawingLayer::layerDidResignActiveLayer()
{
    QLElementOwnerLayer::layerDidResignActiveLayer();
    refreshSelectedObjects();
}

platform::Responder* QLElementDrawingLayer::forwardingTarget() const
{
    const QLDrawableRef single = singleSelection();
    if (single == nullptr || !single->visible() || single->lockState() != kQLLockStateNone)
        return nullptr;
    return single.get();
}

bool QLElementDrawingLayer::validateMenuItem(platform::MenuItem& item)
{
    const bool enabled = mValidation->enablesMenuItem(item);
    return QLElementOwnerLayer::validateMenuItem(item) || enabled;
}

QLDrawableRef QLElementDrawingLayer::hitTest(QPointF point, int* partcode) const
{
    return mHitTest->hitTest(point, partcode);
}

void QLElementDrawingLayer::performedTextActionForTag(int tag)
{
    mTextEditing->performedTextActionForTag(tag);
}

void QLElementDrawingLayer::endEditingActiveText()
{
    mTextEditing->endEditingActiveText();
}

QLLessonServices* QLElementDrawingLayer::lessonServices() const
{
    return dynamic_cast<QLLessonServices*>(document());
}

bool QLElementDrawingLayer::concludeDragOperation(const platform::Pasteboard& pasteboard, QPointF point, bool fromThisLayer)
{
    return mClipboard->concludeDragOperation(pasteboard, point, fromThisLayer);
}

void QLElementDrawingLayer::createTextShapeAtPoint(QPointF point, const QVariantMap& info)
{
    mClipboard->createTextShapeAtPoint(point, info);
}

bool QLElementDrawingLayer::addFile(const QString& path, QPointF point)
{
    return mFileImport->addFile(path, point);
}

void QLElementDrawingLayer::addWidgetMedia(const QVariantMap& info, QPointF point)
{
    mFileImport->addWidgetMedia(info, point);
}
