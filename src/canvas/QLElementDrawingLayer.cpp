/*
 * Presents a page layer of selectable objects as one class while ten collaborators do the work.
 * The layer creates and owns them, hands each a reference to itself, and passes calls on to the
 * one in charge. What it adds itself is order: base class behaviour is combined with selection,
 * drawing and menu rules in a sequence that matters. Loading, copying and placing on a page each
 * end by letting the rendering observe the drawing.
 */
#include "canvas/QLElementDrawingLayer.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLLayerFileImport.h"
#include "canvas/QLLayerHitTest.h"
#include "canvas/QLLayerRendering.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLLayerTextEditing.h"
#include "canvas/QLLessonServices.h"
#include "canvas/QLSelectionAlignment.h"
#include "canvas/QLSelectionArrangement.h"
#include "canvas/QLSelectionEffects.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/QLSelectionValidation.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <utility>

// The collaborators are built in the order the header declares them, while the layer itself is
// still under construction. A collaborator's constructor must therefore not reach for one declared
// after it.
QLElementDrawingLayer::QLElementDrawingLayer()
    : mSelection(std::make_unique<QLLayerSelection>(*this))
    , mRendering(std::make_unique<QLLayerRendering>(*this))
    , mHitTest(std::make_unique<QLLayerHitTest>(*this))
    , mClipboard(std::make_unique<QLLayerClipboard>(*this))
    , mFileImport(std::make_unique<QLLayerFileImport>(*this))
    , mTextEditing(std::make_unique<QLLayerTextEditing>(*this))
    , mAlignment(std::make_unique<QLSelectionAlignment>(*this))
    , mArrangement(std::make_unique<QLSelectionArrangement>(*this))
    , mEffects(std::make_unique<QLSelectionEffects>(*this))
    , mValidation(std::make_unique<QLSelectionValidation>(*this))
{
    // Commands are registered only when all collaborators exist, so an action may use any of them.
    // Hit testing, rendering, effects and validation register none here.
    mSelection->addCommands();
    mFileImport->addCommands();
    mClipboard->addCommands();
    mArrangement->addCommands();
    mAlignment->addCommands();
    mTextEditing->addCommands();
}

// The rendering first: its cache's worker may be drawing.
QLElementDrawingLayer::~QLElementDrawingLayer()
{
    // Members are otherwise destroyed in reverse order of declaration, which would take hit
    // testing, clipboard and the others away before the rendering. From here on rendering() must
    // not be called, not even by the destructors of the remaining collaborators.
    mRendering.reset();
}

void QLElementDrawingLayer::initWithDrawing(QLCanvasDrawing* drawing)
{
    // The base class comes first, so that the observers are set up on a layer whose base part is
    // ready.
    QLElementOwnerLayer::initWithDrawing(drawing);
    mRendering->observeDrawing();
    mTextEditing->observeEndOfTextEditing();
}

std::shared_ptr<QLDrawingLayer> QLElementDrawingLayer::copy() const
{
    return copyAs<QLElementDrawingLayer>();
}

void QLElementDrawingLayer::copyInto(QLDrawingLayer& copy) const
{
    QLElementOwnerLayer::copyInto(copy);
    // The cast is unchecked: the copy must be a QLElementDrawingLayer or derived from it, as the
    // one made by copy() is. A derived class overriding this has to call it to keep the two flags
    // below.
    auto& layer = static_cast<QLElementDrawingLayer&>(copy);
    layer.layerSelection().setSelectionChangesAreUndoable(mSelection->selectionChangesAreUndoable());
    layer.rendering().setDrawsSelectionHighlightsOnTop(mRendering->drawsSelectionHighlightsOnTop());
    // The copy has a rendering of its own, which must start observing for itself.
    layer.rendering().observeDrawing();
}

QString QLElementDrawingLayer::archiveClassName() const
{
    // The name is written out because it goes with archived data; renaming the C++ class must
    // leave this string as it is.
    return QStringLiteral("QLElementDrawingLayer");
}

void QLElementDrawingLayer::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLElementOwnerLayer::encodeWithCoder(coder);
    // Both keys are read back in initWithCoder() and have to stay the same in the two methods.
    coder.encodeBool("selundo", mSelection->selectionChangesAreUndoable());
    coder.encodeBool("selOnTop", mRendering->drawsSelectionHighlightsOnTop());
}

void QLElementDrawingLayer::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLElementOwnerLayer::initWithCoder(coder);
    mSelection->setSelectionChangesAreUndoable(coder.decodeBool("selundo"));
    mRendering->setDrawsSelectionHighlightsOnTop(coder.decodeBool("selOnTop"));
    mRendering->observeDrawing();
}

QLCanvasDocument* QLElementDrawingLayer::document() const
{
    QLCanvasDrawing* page = drawing();
    return page != nullptr ? page->document() : nullptr;
}

QLLessonServices* QLElementDrawingLayer::lessonServices() const
{
    // Null in two cases: the layer has no document, or its document does not offer the lesson
    // services. Callers have to check.
    return dynamic_cast<QLLessonServices*>(document());
}

void QLElementDrawingLayer::addSenderlessCommand(const char* command, std::function<void()> action)
{
    // The wrapper swallows the sender that each command receives, so collaborators can register
    // plain functions without a parameter.
    addCommand(QString::fromLatin1(command), [action = std::move(action)](const void*) { action(); });
}

QLSelectionLists QLElementDrawingLayer::selectionLists() const
{
    // Built anew on each call, so the layer holds no list that could go stale.
    return QLSelectionLists(*this);
}

const QLSelectionSet& QLElementDrawingLayer::selection() const
{
    // This is a reference, not a snapshot; code that changes the selection while walking it should
    // walk a copy.
    return mSelection->selection();
}

bool QLElementDrawingLayer::isSelected(const QLDrawableElement* object) const
{
    return mSelection->isSelected(object);
}

QLDrawableRef QLElementDrawingLayer::singleSelection() const
{
    return mSelection->singleSelection();
}

bool QLElementDrawingLayer::selectionNotEmpty() const
{
    return mSelection->selectionNotEmpty();
}

QRectF QLElementDrawingLayer::selectionBounds() const
{
    return mSelection->selectionBounds();
}

void QLElementDrawingLayer::addToSelection(const QLDrawableRef& object)
{
    mSelection->addToSelection(object);
}

void QLElementDrawingLayer::addToSelection(QLDrawableElement* object)
{
    // The base interface passes plain pointers while the selection works with shared references,
    // so the pointer overloads convert first and then take the same path.
    mSelection->addToSelection(QLLayerSelection::refFor(object));
}

void QLElementDrawingLayer::removeFromSelection(QLDrawableElement* object)
{
    mSelection->removeFromSelection(QLLayerSelection::refFor(object));
}

bool QLElementDrawingLayer::replaceSelection(const QLDrawableRef& object)
{
    return mSelection->replaceSelection(object);
}

bool QLElementDrawingLayer::replaceSelection(QLDrawableElement* object)
{
    return mSelection->replaceSelection(QLLayerSelection::refFor(object));
}

void QLElementDrawingLayer::deselectAll()
{
    mSelection->deselectAll();
}

void QLElementDrawingLayer::selectAll()
{
    mSelection->selectAll();
}

void QLElementDrawingLayer::recordSelectionForUndo()
{
    mSelection->recordSelectionForUndo();
}

void QLElementDrawingLayer::commitSelectionUndoWithActionName(const QString& name)
{
    mSelection->commitSelectionUndoWithActionName(name);
}

QList<QLDrawableRef> QLElementDrawingLayer::selectedAvailableObjects() const
{
    return selectionLists().selectedAvailableObjects();
}

QList<QLDrawableRef> QLElementDrawingLayer::selectedAvailableObjectsForGrouping() const
{
    return selectionLists().selectedAvailableObjectsForGrouping();
}

void QLElementDrawingLayer::setLocked(bool locked)
{
    // Setting the same state again causes neither a refresh nor a notification.
    if (locked == this->locked())
        return;
    // The new state is stored first, because the selection counts as empty on a locked layer and
    // both calls below must see the layer as it now is.
    QLElementOwnerLayer::setLocked(locked);
    mSelection->refreshSelectedObjects();
    mSelection->postSelectionDidChange();
}

void QLElementDrawingLayer::removeObject(const QLDrawableRef& object)
{
    // An object of another layer, or one already removed, leaves both the list and the selection
    // alone.
    if (!containsObject(object.get()))
        return;
    QLElementOwnerLayer::removeObject(object);
    // Without this the selection would go on holding an object that is no longer on the layer.
    mSelection->removeFromSelection(object);
}

void QLElementDrawingLayer::removeAllObjects()
{
    // Deselecting comes first here, while the objects are still in the list along with the
    // temporary group that stands for several selected ones.
    deselectAll();
    QLElementOwnerLayer::removeAllObjects();
}

void QLElementDrawingLayer::layerDidBecomeActiveLayer()
{
    QLElementOwnerLayer::layerDidBecomeActiveLayer();
    // Refreshed after the base class has handled the change, as on resigning. Unlike setLocked(),
    // neither hook posts a selection change itself.
    mSelection->refreshSelectedObjects();
}

void QLElementDrawingLayer::layerDidResignActiveLayer()
{
    QLElementOwnerLayer::layerDidResignActiveLayer();
    mSelection->refreshSelectedObjects();
}

void QLElementDrawingLayer::drawRect(const QRectF& rect)
{
    mRendering->drawRect(rect);
}

void QLElementDrawingLayer::drawObjectsForCreatingImage()
{
    mRendering->drawObjectsForCreatingImage();
}

void QLElementDrawingLayer::drawSelectedObjectsForCreatingImage()
{
    mRendering->drawSelectedObjectsForCreatingImage();
}

void QLElementDrawingLayer::redrawEntireScene()
{
    mRendering->redrawEntireScene();
}

void QLElementDrawingLayer::becomeActiveDrawingLayer()
{
    // This pair of hooks starts and stops the background page image, and is separate from
    // layerDidBecomeActiveLayer() and its counterpart, which only refresh the selected objects.
    mRendering->startCreatingRenderingCache();
}

void QLElementDrawingLayer::resignActiveDrawingLayer()
{
    mRendering->stopCreatingRenderingCache();
}

platform::Responder* QLElementDrawingLayer::forwardingTarget() const
{
    const QLDrawableRef single = singleSelection();
    // A hidden object or one in any lock state gets no forwarded commands.
    if (single == nullptr || !single->visible() || single->lockState() != kQLLockStateNone)
        return nullptr;
    // The caller gets no ownership; the pointer is good only while something else keeps the
    // object.
    return single.get();
}

bool QLElementDrawingLayer::validateMenuItem(platform::MenuItem& item)
{
    // Asked before the base class and kept in a variable, so both get to see the item whatever the
    // other answers. Either yes enables it: a no from the base class does not overrule the
    // selection's rules.
    const bool enabled = mValidation->enablesMenuItem(item);
    return QLElementOwnerLayer::validateMenuItem(item) || enabled;
}

QLDrawableRef QLElementDrawingLayer::hitTest(QPointF point, int* partcode) const
{
    // A caller that needs only the object may leave partcode null.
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

bool QLElementDrawingLayer::concludeDragOperation(const platform::Pasteboard& pasteboard, QPointF point, bool fromThisLayer)
{
    return mClipboard->concludeDragOperation(pasteboard, point, fromThisLayer);
}

void QLElementDrawingLayer::createTextShapeAtPoint(QPointF point, const QVariantMap& info)
{
    // Text from handwriting is handled by the clipboard collaborator, not by the text editing one,
    // as it is outside content placed on the page.
    mClipboard->createTextShapeAtPoint(point, info);
}

bool QLElementDrawingLayer::addFile(const QString& path, QPointF point)
{
    return mFileImport->addFile(path, point);
}

void QLElementDrawingLayer::addWidgetMedia(const QVariantMap& info, QPointF point)
{
    // Media-bank items go to the same collaborator as addFile(), with the description passed on
    // unchanged.
    mFileImport->addWidgetMedia(info, point);
}
