// The canvas view's own menu commands and the page thumbnail it renews.

#include "canvas/QLCanvasView.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLLessonServices.h"
#include "drawables/QLDrawableElement.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"
#include "platform/gui/ScrollView.h"

namespace {

// The key under which createThumNail both cancels and schedules; with two different keys, calls
// would pile up instead of replacing one another.
const QString kThumbnailCall = QStringLiteral("createThumbNailImageForActivePage");
constexpr double kThumbnailDelay = 0.05;

// One layer order command: the page method that does it, the end of the stack it moves towards,
// and the name of its undo step.
struct LayerOrderCommand {
    const char* command;
    void (QLCanvasDrawing::*move)(const std::shared_ptr<QLDrawingLayer>&);
    bool towardsTop;
    const char* name;
};

// Registration and menu validation both loop over this table, so a new row is covered by both.
constexpr LayerOrderCommand kLayerOrderCommands[] = {
    {"layerSendBackward:", &QLCanvasDrawing::moveDownLayer, false, "Send Layer Backwards"},
    {"layerSendToBack:", &QLCanvasDrawing::moveLayerToBottom, false, "Send Layer To Back"},
    {"layerBringForward:", &QLCanvasDrawing::moveUpLayer, true, "Bring Layer Forwards"},
    {"layerBringToFront:", &QLCanvasDrawing::moveLayerToTop, true, "Bring Layer To Front"},
};

}  // namespace

// Runs in the constructor, when the view has no page yet; that is why the commands look the page
// up when they are called and not here.
void QLCanvasView::addViewCommands()
{
    // The page, clipped to its interior, as PDF on the clipboard.
    addCommand(QStringLiteral("copyDrawing:"), [this](const void*) {
        if (mDrawing == nullptr)
            return;
        // The page's own setting is kept and put back afterwards, so copying does not change how
        // the page is drawn later.
        const bool clips = mDrawing->clipsDrawingToInterior();
        mDrawing->setClipsDrawingToInterior(true);
        platform::Pasteboard& clipboard = platform::Pasteboard::general();
        clipboard.declareTypes({platform::kPasteboardTypePDF});
        clipboard.setData(mDrawing->pdf(), platform::kPasteboardTypePDF);
        mDrawing->setClipsDrawingToInterior(clips);
    });
    addCommand(QStringLiteral("toggleRuler:"), [this](const void*) {
        platform::ScrollView* scroll = platform::ScrollView::enclosingScrollView(this);
        if (scroll == nullptr)
            return;
        scroll->setRulersVisible(!scroll->rulersVisible());
        takeRulers();
    });
    addCommand(QStringLiteral("toggleShowPageBreaks:"), [this](const void*) {
        const QLCanvasDocument* lesson = mDrawing != nullptr ? mDrawing->document() : nullptr;
        // Settings already held are dropped; otherwise the lesson's are taken, or null when the
        // page has no lesson.
        setPageBreakInfo(mPageBreakPrintInfo == nullptr && lesson != nullptr ? lesson->printInfo() : nullptr);
    });
    addCommand(QStringLiteral("toggleSnapToGrid:"), [this](const void*) {
        if (mDrawing != nullptr)
            mDrawing->setSnapsToGrid(!mDrawing->snapsToGrid());
    });
    addCommand(QStringLiteral("toggleSnapToGuides:"), [this](const void*) {
        if (mDrawing != nullptr)
            mDrawing->setSnapsToGuides(!mDrawing->snapsToGuides());
    });
    // Each command keeps its own copy of the row, since it is called long after the loop has
    // ended.
    for (const LayerOrderCommand& order : kLayerOrderCommands)
        addCommand(QString::fromLatin1(order.command), [this, order](const void*) {
            // A result that is not null also proves that mDrawing is set, which the lines below
            // rely on. The shared pointer keeps the layer alive while the page reorders its list.
            const std::shared_ptr<QLDrawingLayer> active = activeLayerRef();
            if (active == nullptr)
                return;
            (mDrawing->*order.move)(active);
            // A page without an undo manager still has its layer moved; only the name is left out.
            if (platform::UndoManager* undo = mDrawing->undoManager())
                undo->setActionName(platform::localizedString(QString::fromLatin1(order.name)));
        });
}

// The page gives its active layer as a plain pointer, but the move methods want the owning one, so
// it is found by address among the page's layers. Without a page or an active layer the result is
// null.
std::shared_ptr<QLDrawingLayer> QLCanvasView::activeLayerRef() const
{
    if (mDrawing == nullptr)
        return nullptr;
    for (const std::shared_ptr<QLDrawingLayer>& layer : mDrawing->layers())
        if (layer.get() == mDrawing->activeLayer())
            return layer;
    return nullptr;
}

bool QLCanvasView::validateMenuItem(platform::MenuItem& item)
{
    // False from ownValidation means either a refusal or a command it does not know; in both cases
    // the zoom view's answer decides.
    return ownValidation(item) || QLZoomView::validateMenuItem(item);
}

bool QLCanvasView::ownValidation(platform::MenuItem& item) const
{
    const std::shared_ptr<QLDrawingLayer> active = activeLayerRef();
    // With no active layer even the ruler and page break items are left to the zoom view. Past
    // this point mDrawing is not null.
    if (active == nullptr)
        return false;
    const QString& command = item.command;
    // A layer already at the end it would move to is refused. With layers A, B, C from bottom to
    // top and C active, "layerBringToFront:" compares C with C and gives false, while
    // "layerSendBackward:" compares C with A and gives true.
    for (const LayerOrderCommand& order : kLayerOrderCommands)
        if (command == QLatin1String(order.command))
            return active != (order.towardsTop ? mDrawing->topLayer() : mDrawing->bottomLayer());
    if (command == QLatin1String("toggleSnapToGrid:")) {
        // The state carries the setting to the menu; the item stays enabled whether snapping is on
        // or off.
        item.state = mDrawing->snapsToGrid() ? 1 : 0;
        return true;
    }
    if (command == QLatin1String("toggleSnapToGuides:")) {
        item.state = mDrawing->snapsToGuides() ? 1 : 0;
        return true;
    }
    if (command == QLatin1String("toggleRuler:")) {
        const platform::ScrollView* scroll = platform::ScrollView::enclosingScrollView(this);
        const bool shown = scroll != nullptr && scroll->rulersVisible();
        // The title names what the next click will do; a view outside a scroll view counts as
        // having its rulers hidden.
        item.title = platform::localizedString(shown ? QStringLiteral("Hide Rulers") : QStringLiteral("Show Rulers"));
        return true;
    }
    if (command == QLatin1String("toggleShowPageBreaks:")) {
        item.title = platform::localizedString(mPageBreakPrintInfo != nullptr ? QStringLiteral("Hide Page Breaks")
                                                                               : QStringLiteral("Show Page Breaks"));
        return true;
    }
    return false;
}

// Gathers a burst of changes into one thumbnail, because each change restarts the wait: changes at
// 0, 0.03 and 0.06 s lead to a single call at 0.11 s.
void QLCanvasView::createThumNail(const void* sender)
{
    const QLCanvasDocument* lesson = mDrawing != nullptr ? mDrawing->document() : nullptr;
    // The cast is unchecked, so whoever posts kQLDrawableDidChangeNotification must pass a
    // QLDrawableElement pointer as the sender.
    const auto* object = static_cast<const QLDrawableElement*>(sender);
    if (lesson == nullptr || lesson->isFreehandDrawing() || object == nullptr
        || object->drawing() != static_cast<const QLDrawablePage*>(mDrawing))
        return;
    platform::cancelDelayed(this, kThumbnailCall);
    platform::performAfter(this, kThumbnailCall, kThumbnailDelay, [this] { createThumbNailImageForActivePage(); });
}

void QLCanvasView::createThumbNailImageForActivePage()
{
    QLCanvasDocument* lesson = mDrawing != nullptr ? mDrawing->document() : nullptr;
    // Tested again although createThumNail did so: during the wait the page may have gone or a
    // stroke begun, and the method can also be called directly.
    if (lesson == nullptr || lesson->isFreehandDrawing())
        return;
    // Comes before the side panel reload, so that the panel finds the new image.
    mDrawing->createThumbNailImage();
    if (auto* services = dynamic_cast<QLLessonServices*>(lesson))
        services->reloadSidePanelItemForActivePage();
}
