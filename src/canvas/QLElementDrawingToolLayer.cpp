/*
 * Extends the selection layer with a current drawing tool, a contextual menu, the enabling of menu
 * items and a few settings for dragging and for returning to the selection tool. The tool is one
 * value shared by all layers of this class, so setting it through one layer changes it for the
 * others. Menu requests and the action command go to the accelerator, while validation asks the
 * selection's rules and counts. Initialising, copying, encoding and decoding each run the base
 * layer's step first and then handle this class's own settings.
 */
#include "canvas/QLElementDrawingToolLayer.h"

#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLCanvasTool.h"
#include "canvas/QLLayerAccelerator.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/QLSelectionValidation.h"
#include "canvas/QLSelectionStyleSync.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/Responder.h"

namespace {

// Created at first use and null until a tool is set, so drawingTool can return null.
std::shared_ptr<QLCanvasTool>& classTool()
{
    static std::shared_ptr<QLCanvasTool> tool;
    return tool;
}

}  // namespace

QLElementDrawingToolLayer::QLElementDrawingToolLayer()
    : mStyleSync(std::make_unique<QLSelectionStyleSync>(*this))
    , mAccelerator(std::make_unique<QLLayerAccelerator>(*this))
{
    // The sender's tag is the action type.
    addCommand(QStringLiteral("applyActionToSelectedObjects:"), [this](const void* sender) {
        // The sender has to be a menu item, because its tag is read through an unchecked cast;
        // null is ignored.
        if (sender != nullptr)
            mAccelerator->applyActionToSelectedObjects(static_cast<const platform::MenuItem*>(sender)->tag);
    });
}

// Defined here, where the includes complete the types that the unique_ptr members delete.
QLElementDrawingToolLayer::~QLElementDrawingToolLayer() = default;

void QLElementDrawingToolLayer::showContextualMenuForElement(QLDrawableElement* object)
{
    mAccelerator->showForElement(object);
}

void QLElementDrawingToolLayer::hideContextualMenuForElement()
{
    mAccelerator->hide();
}

void QLElementDrawingToolLayer::menuForEvent(QLDrawingView* view)
{
    mAccelerator->showForEvent(view);
}

bool QLElementDrawingToolLayer::validateItemWithTag(int tag)
{
    switch (tag) {
    case 1002:
        return validation().isLockAndCloneButtonEnabled();
    case 1003:
        return validation().isUnLockButtonEnabled();
    case 1004:
        return validation().isLockButtonEnabled();
    case 1006:
    case 1009:
    case 1010:
    case 1011:
    case 1012:
    case 1013:
    case 1014:
        // These items need at least two objects. A temporary group's members are counted one by
        // one, so a multiple selection held in one such group qualifies.
        return selectionLists().countSelectedAvailableObjectsForGrouping() > 1;
    case 1007:
        return validation().canUnGroupElements();
    case 1016:
    case 1017:
    case 1018:
    case 1019:
    case 1023:
        // One available object is enough, and a temporary group counts as one.
        return selectionLists().countSelectedAvailableObjects() > 0;
    case 1021:
    case 1022:
        return validation().reflectionControlStatus() != 0;
    case 1027:
        return !mAccelerator->selectionIsWidgetsOnly();
    default:
        // A tag not listed stays enabled, so a new item with a condition needs a case of its own.
        return true;
    }
}

void QLElementDrawingToolLayer::performItemCommand(const QString& command, const void* sender)
{
    perform(command, sender);
}

void QLElementDrawingToolLayer::initWithDrawing(QLCanvasDrawing* drawing)
{
    QLElementDrawingLayer::initWithDrawing(drawing);
    mAllowMultiObjectDrag = true;
    mHideDragSelection = false;
    mDraggingMode = kIdle;
    mMarquee = QRectF();
    mAnchor = QPointF();
    mAutoSelectionTool = true;
    mDisableActionWhileDragging = false;
    // Observing starts last, once the layer's state has been set.
    mStyleSync->startObserving();
}

std::shared_ptr<QLDrawingLayer> QLElementDrawingToolLayer::copy() const
{
    return copyAs<QLElementDrawingToolLayer>();
}

void QLElementDrawingToolLayer::copyInto(QLDrawingLayer& copy) const
{
    QLElementDrawingLayer::copyInto(copy);
    // The cast relies on copy() having made the target as this class through copyAs. The drawing
    // tool needs no copying, since it belongs to the class.
    auto& layer = static_cast<QLElementDrawingToolLayer&>(copy);
    layer.setAutomaticallyRevertsToSelectionTool(mAutoSelectionTool);
    layer.setSelectionShouldHideDuringDrag(mHideDragSelection);
    layer.setDragsAllObjectsInSelection(mAllowMultiObjectDrag);
}

QString QLElementDrawingToolLayer::archiveClassName() const
{
    // A literal, so renaming the C++ class would not by itself change the name that is archived.
    return QStringLiteral("QLElementDrawingToolLayer");
}

void QLElementDrawingToolLayer::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLElementDrawingLayer::encodeWithCoder(coder);
    // The three keys must match those read in initWithCoder, or the settings are not restored.
    coder.encodeBool("autoselect", mAutoSelectionTool);
    coder.encodeBool("hideDragSel", mHideDragSelection);
    coder.encodeBool("multiDrag", mAllowMultiObjectDrag);
}

void QLElementDrawingToolLayer::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLElementDrawingLayer::initWithCoder(coder);
    setAutomaticallyRevertsToSelectionTool(coder.decodeBool("autoselect"));
    mHideDragSelection = coder.decodeBool("hideDragSel");
    mAllowMultiObjectDrag = coder.decodeBool("multiDrag");
}

std::shared_ptr<QLCanvasTool> QLElementDrawingToolLayer::drawingTool()
{
    return classTool();
}

void QLElementDrawingToolLayer::setDrawingTool(const std::shared_ptr<QLCanvasTool>& tool)
{
    // Setting the current tool again posts no notifications.
    if (tool == classTool())
        return;
    auto& centre = platform::NotificationCenter::defaultCenter();
    // Observers of this first notification still get the old tool from drawingTool; those of the
    // second get the new one.
    centre.post(kQLLayerWillChangeToolNotification, this);
    classTool() = tool;
    centre.post(kQLLayerDidChangeToolNotification, this);
}

void QLElementDrawingToolLayer::selectDrawingTool(const QString& name)
{
    const std::shared_ptr<QLCanvasTool> tool = QLCanvasTool::canvasToolWithName(name);
    setDrawingTool(tool);
    // A name that yields no tool leaves the class without one, and the layer is set to return to
    // the selection tool by itself.
    if (tool == nullptr)
        setAutomaticallyRevertsToSelectionTool(true);
}
