/*
 * Opens and hides the command list and style palette of a layer's selected object. A request from
 * an event is checked against the drawing state and the mouse position and then passed to the
 * layer, while showing an object picks a palette by its type, fills the list window and opens it
 * near the mouse. The list and palettes are made when first needed and kept, so later showings
 * only fill them again.
 */
#include "canvas/QLLayerAccelerator.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerSelection.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLTextShape.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Screen.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kPlayViewMode = 1;
// In a group, a single member with a type above this is enough for the common palette.
constexpr int kLastShapeType = 23;
// From the mouse, in bottom-left screen coordinates.
constexpr QPointF kContextOffset(30, -20);
// Arabic first: the panel moves left by this and the palette's width.
constexpr qreal kArabicShift = 60;

bool isCommonType(int type)
{
    // Both ends of the first range are included; types above 32 and below video get the drawing
    // palette.
    return (type >= kQLElementTypeImage && type <= 32) || type >= kQLElementTypeVideo;
}

}  // namespace

QLLayerAccelerator::~QLLayerAccelerator()
{
    // Polling is stopped while all three palettes still exist. A palette that was never shown is
    // null here.
    for (QLAcceleratorPalette* palette :
         {mTextAuxiallaryController.get(), mCommonAuxiallaryController.get(), mDrawingAuxiallaryController.get()})
        if (palette != nullptr)
            palette->stopPolling();
}

QPoint QLLayerAccelerator::contextLocationForMouse(QPoint mouse, qreal paletteWidth, bool arabic)
{
    const platform::Screen screen = platform::Screen::at(mouse);
    // In bottom-left coordinates y grows upwards, so the offset's -20 means lower on the screen. A
    // mouse at (500, 300) gives (530, 320); with Arabic and a palette 200 wide, x becomes 530 -
    // 260 = 270.
    QPointF point = screen.toBottomLeft(QRectF(mouse, QSizeF())).topLeft() + kContextOffset;
    if (arabic)
        point.rx() -= kArabicShift + paletteWidth;
    return screen.fromBottomLeft(QRectF(point, QSizeF())).topLeft().toPoint();
}

QLAcceleratorPalette::Kind QLLayerAccelerator::paletteKindForElement(const QLDrawableElement& object)
{
    const int type = object.elementType();
    if (type == kQLElementTypeTextShape || type == kQLElementTypeWidgetLabel)
        return QLAcceleratorPalette::kText;
    if (type == kQLElementTypeGroup) {
        const auto* group = dynamic_cast<const QLShapeGroup*>(&object);
        const QList<QLDrawableRef> members = group != nullptr ? group->groupObjectswithoutAnySubgroup() : QList<QLDrawableRef>();
        const auto all = [&members](const auto& test) { return std::all_of(members.cbegin(), members.cend(), test); };
        // Text boxes alone or widget labels alone give the text palette; a mix of the two does
        // not. An empty member list passes the test as well.
        if (all([](const QLDrawableRef& m) { return dynamic_cast<const QLTextShape*>(m.get()) != nullptr; }) ||
            all([](const QLDrawableRef& m) { return m->elementType() == kQLElementTypeWidgetLabel; }))
            return QLAcceleratorPalette::kText;
        const bool common = std::any_of(members.cbegin(), members.cend(),
                                        [](const QLDrawableRef& m) { return m->elementType() > kLastShapeType; });
        return common ? QLAcceleratorPalette::kCommon : QLAcceleratorPalette::kDrawing;
    }
    return isCommonType(type) ? QLAcceleratorPalette::kCommon : QLAcceleratorPalette::kDrawing;
}

QLAcceleratorPalette* QLLayerAccelerator::paletteOfKind(QLAcceleratorPalette::Kind kind)
{
    // A reference to the slot, so the palette made below is stored and found again next time. The
    // maker must exist by then; showForElement() checks that first.
    std::unique_ptr<QLAcceleratorPalette>& palette = kind == QLAcceleratorPalette::kText     ? mTextAuxiallaryController
                                                     : kind == QLAcceleratorPalette::kCommon ? mCommonAuxiallaryController
                                                                                             : mDrawingAuxiallaryController;
    if (palette == nullptr)
        palette = QLAcceleratorMaker::shared()->makePalette(kind);
    return palette.get();
}

void QLLayerAccelerator::showForElement(QLDrawableElement* object)
{
    QLCanvasDocument* doc = mLayer.document();
    // Holding a shared reference keeps the object alive while the windows are set up.
    const QLDrawableRef shown = QLLayerSelection::refFor(object);
    QLAcceleratorMaker* maker = QLAcceleratorMaker::shared();
    if ((doc != nullptr && doc->currentDocumentMode() == kPlayViewMode) || shown == nullptr || maker == nullptr)
        return;
    if (mListController == nullptr)
        mListController = maker->makeList();
    QLAcceleratorPalette* palette = paletteOfKind(paletteKindForElement(*shown));
    palette->setDocument(doc);
    // The controls are set up before the view's width is read, since that width goes into the
    // Arabic position.
    palette->initializeUIControls();
    mListController->setAuxilaryView(palette->view());
    const qreal paletteWidth = palette->view() != nullptr ? palette->view()->width() : 0;
    mContextLocation = contextLocationForMouse(QCursor::pos(), paletteWidth, platform::isArabicPreferredLanguage());
    mListController->setLocation(mContextLocation);
    mListController->setRootItems(contextualMenuItemsForShape(shown));
    mListController->setDelegate(&mLayer);
    mListController->showListAccelerator();
    platform::NotificationCenter::defaultCenter().post(kQLSubWindowVisible, &mLayer, {{kWindowVisibleKey, false}});
}

void QLLayerAccelerator::hide()
{
    const QLCanvasDocument* doc = mLayer.document();
    // Nothing to hide until a first showing has made the list. The list itself is kept.
    if ((doc != nullptr && doc->currentDocumentMode() == kPlayViewMode) || mListController == nullptr)
        return;
    mListController->hideAcceleratorWindows();
}

void QLLayerAccelerator::showForEvent(QLDrawingView* view)
{
    const QLCanvasDocument* doc = mLayer.document();
    if (doc != nullptr && doc->isDrawingState())
        return;
    if (view == nullptr)
        view = mLayer.currentView();
    const QLDrawableRef single = mLayer.singleSelection();
    // Tests the mouse against the object's bounds, in page coordinates, and opens through the
    // layer instead of calling showForElement() directly.
    if (single != nullptr && view != nullptr && single->bounds().contains(view->convertScreenToDrawing(QCursor::pos())))
        mLayer.showContextualMenuForElement(single.get());
}
