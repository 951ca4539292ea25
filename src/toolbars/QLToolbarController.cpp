/*
 * Turns main toolbar button presses, notifications and content view resizes into positions for the
 * main toolbar, one secondary toolbar and the canvas holder. A press goes through showToolbarFor
 * to showToolbar, which closes the toolbar or hands it to showStrip or showSliding. Frames are
 * computed with y pointing up and converted only when they are applied. isCanvasMoved,
 * isCanvasModified and mToolbarHeight record the room taken from the canvas, so that closing or
 * resizing can account for it. Methods that read frames to compute new ones first call
 * finishAnimations, since a view in mid-move would give a wrong starting frame.
 */
#include "toolbars/QLToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasNotifications.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "platform/Delayed.h"
#include "platform/Precondition.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Screen.h"
#include "toolbars/QLEffectsToolbar.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSecondaryToolbar.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLToolbarButton.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

// Posted when the general settings are confirmed.
const QString kUpdateToolbarUI = QStringLiteral("UpdateToolbarUI");

// Read from the settings at each call and not cached, so the next layout after a change already
// uses the new edge.
int toolbarLocation()
{
    return QLGeneralSettingsManager::sharedManager().toolbarLocation();
}

bool atTop()
{
    return toolbarLocation() == QLGeneralSettingsManager::kToolbarsAtTop;
}

bool atBottom()
{
    return toolbarLocation() == QLGeneralSettingsManager::kToolbarsAtBottom;
}

}  // namespace

// The controller passes itself to the main toolbar and starts watching the content view before the
// first layout, which showMainToolbar does last.
QLToolbarController::QLToolbarController(QLToolbarDocument* document, QWidget* contentView,
                                         QWidget* canvasHolderView)
    : mDocument(document), mContentView(contentView), mCanvasHolderView(canvasHolderView),
      mMainToolbarController(std::make_unique<QLMainToolbarController>(document))
{
    auto& centre = platform::NotificationCenter::defaultCenter();
    mUpdateToolbarObserver = centre.addObserver(kUpdateToolbarUI, nullptr,
                                                [this](const platform::Notification&) { updateToolbarUI(); });
    // Only this lesson's pages: their notifications carry the lesson as sender.
    mSelectionObserver = centre.addObserver(kQLLayerSelectionDidChange, &document->canvasDocument(),
                                            [this](const platform::Notification&) { selectionDidChange(); });
    // Registered without a sender, so the handler asks its own document for the mode. Mode 1 is
    // play, where no secondary toolbar stays open. mDocument is null once stopPolling has run.
    mModeObserver = centre.addObserver(kDocumentModeChangedNotification, nullptr,
                                       [this](const platform::Notification&) {
                                           if (mDocument != nullptr && mDocument->canvasDocument().currentDocumentMode() == 1)
                                               closeCurrentToolbar();
                                       });
    mMainToolbarController->setToolbarController(this);
    mContentView->installEventFilter(this);
    showMainToolbar();
}

QLToolbarController::~QLToolbarController()
{
    // The content view belongs to the caller and may already be gone; the QPointer is null then.
    if (mContentView)
        mContentView->removeEventFilter(this);
    // Puts the canvas holder and toolbar at their final geometry; otherwise they would be left
    // wherever the interrupted move had brought them.
    finishAnimations();
}

// Passing the content rectangle as both arguments makes the conversion relative to the content
// view. In a content view 600 high, a frame at y 0 with height 40 gets the top-left y 560. The
// result is rounded to whole pixels.
QRect QLToolbarController::topLeft(const QRectF& bottomLeft) const
{
    const QRectF content(QPointF(), mContentView->size());
    return platform::Screen(content, content).fromBottomLeft(bottomLeft).toRect();
}

QRectF QLToolbarController::bottomLeftFrame(const QWidget* view) const
{
    const QRectF content(QPointF(), mContentView->size());
    return platform::Screen(content, content).toBottomLeft(view->geometry());
}

void QLToolbarController::setBottomLeftFrame(QWidget* view, const QRectF& frame) const
{
    view->setGeometry(topLeft(frame));
}

// Gives the canvas holder all the room beside the main toolbar, ignoring any strip. A caller that
// has a strip open must therefore reset the canvas flags and show the strip again, as
// updateToolbarUI does.
void QLToolbarController::showMainToolbar()
{
    QWidget* bar = mMainToolbarController->view();
    const qreal width = mContentView->width();
    const qreal contentHeight = mContentView->height();
    const qreal height = QLMainToolbarController::kHeight;
    bar->setParent(mContentView);
    if (atTop())
        setBottomLeftFrame(bar, QRectF(0, contentHeight - height, width, height));
    else if (atBottom())
        setBottomLeftFrame(bar, QRectF(0, 0, width, height));
    // setParent hides a widget, so it has to be shown again. Raising it keeps the secondary
    // toolbars, which slide out from behind it, underneath.
    bar->show();
    bar->raise();
    if (mCanvasHolderView == nullptr)
        platform::raiseAssertionFailure("Outlet to the canvas holder view not set");
    setBottomLeftFrame(mCanvasHolderView, QRectF(0, atTop() ? 0 : height, width, contentHeight - height));
    mMainToolbarController->initializeToolbar();
}

int QLToolbarController::currentToolbarIdentifier() const
{
    return mCurrentToolbarController != nullptr ? mCurrentToolbarController->toolbarIdentifier() : kNoToolbar;
}

// Made once and kept for the controller's lifetime. showToolbar recognises the shown toolbar by
// its address, so a new instance for each press would break closing by a second press.
void QLToolbarController::loadDrawingToolbarController()
{
    if (mDrawingToolsToolbarController == nullptr)
        mDrawingToolsToolbarController = std::make_unique<QLDrawingToolsToolbarController>(mDocument);
}

void QLToolbarController::loadTextToolbarController()
{
    if (mTextToolsToolbarController != nullptr)
        return;
    mTextToolsToolbarController = std::make_unique<QLTextToolbarController>(mDocument);
    mTextToolsToolbarController->initializeToolbar();
}

void QLToolbarController::loadWidgetToolbarController()
{
    if (mWidgetToolbarController != nullptr)
        return;
    // The service adopter is asked for only here, when the toolbar is made, and may be null while
    // the lesson has no widget bank.
    mWidgetToolbarController = std::make_unique<QLWidgetToolbarController>(mDocument);
    mWidgetToolbarController->setMediaServiceAdopter(mDocument->widgetServiceAdopter());
    mWidgetToolbarController->setDelegate(this);
}

void QLToolbarController::loadMultimediaToolbarController()
{
    // The document check matters because each resize comes here through setToolbarSize, even after
    // stopPolling has cleared mDocument.
    if (mMultimediaToolbar != nullptr || mDocument == nullptr)
        return;
    mMultimediaToolbar = std::make_unique<QLMultimediaToolbarController>(mDocument);
    mMultimediaToolbar->setMediaServiceAdopter(mDocument->multimediaServiceAdopter());
    mMultimediaToolbar->setDelegate(this);
    // A receiver set earlier through setMultimediaToolbarController is kept; the built-in toolbar
    // only fills an empty place.
    if (mMultimediaToolbarController == nullptr)
        mMultimediaToolbarController = mMultimediaToolbar.get();
}

// Needs the main toolbar's new frame, so on a resize it runs after followContentSize.
void QLToolbarController::setToolbarSize()
{
    loadMultimediaToolbarController();
    if (mMultimediaToolbar != nullptr)
        mMultimediaToolbar->setMainToolbarRect(bottomLeftFrame(mMainToolbarController->view()));
}

void QLToolbarController::sendMainToolbarAction(int tag)
{
    if (QLToolbarButton* button = mMainToolbarController->toolbarButtonWithTag(tag))
        mMainToolbarController->performAction(button);
}

void QLToolbarController::loadGeneralPropertiesToolbarController()
{
    if (mGeneralPropertiesToolbarController != nullptr)
        return;
    mGeneralPropertiesToolbarController = std::make_unique<QLGeneralPropertiesTBController>(mDocument);
    mGeneralPropertiesToolbarController->initializeToolbar();
}

// Loads the general properties before the switch because the mode cases use them without a null
// check and showToolbar places them in the toolbar. The key view chain and the highlight come
// last, since both depend on what the case has changed.
void QLToolbarController::showToolbarFor(QLToolbarButton* button)
{
    if (mDocument == nullptr)
        return;
    const int tag = button->tag();
    mDocument->setIsSidePanelFR(false);
    loadGeneralPropertiesToolbarController();
    mGeneralPropertiesToolbarController->setDelegate(this);
    if (mDocument->isInInkMode())
        platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged, nullptr, {{kNotificationObjectKey, tag}});
    switch (tag) {
    case kHubMenuTag:
        showHubMenu(button);
        break;
    case kDrawingToolsModeTag:
        loadDrawingToolbarController();
        // A second press closes the toolbar here, and the steps below still run, so the pen
        // becomes the active tool either way.
        showToolbar(mDrawingToolsToolbarController.get());
        mDocument->setPenAsActiveTool();
        mDrawingToolsToolbarController->didBecomeActive();
        mGeneralPropertiesToolbarController->updateUIForColorPicker(1);
        // This posts the mode notification that the constructor observes. The toolbar just shown
        // stays open because that observer closes it only for mode 1.
        mDocument->setCurrentDocumentMode(0);
        break;
    case kTextModeTag:
        loadTextToolbarController();
        showToolbar(mTextToolsToolbarController.get());
        mDocument->setTextAsActiveTool();
        mTextToolsToolbarController->didBecomeActive();
        mGeneralPropertiesToolbarController->updateUIForColorPicker(2);
        mDocument->setCurrentDocumentMode(0);
        break;
    case kEffectsModeTag:
        if (mEffectsToolbar == nullptr)
            mEffectsToolbar = std::make_unique<QLEffectsToolbar>(mDocument->actionDocument());
        mDocument->setIsDrawingState(false);
        showToolbar(mEffectsToolbar.get());
        mEffectsToolbar->didBecomeActive();
        mGeneralPropertiesToolbarController->updateUIForColorPicker(1);
        break;
    case kWidgetsModeTag:
        loadWidgetToolbarController();
        mDocument->setIsDrawingState(false);
        showToolbar(mWidgetToolbarController.get());
        mWidgetToolbarController->didBecomeActive();
        mGeneralPropertiesToolbarController->updateUIForColorPicker(1);
        break;
    case kMultimediaModeTag:
        loadMultimediaToolbarController();
        mDocument->setIsDrawingState(false);
        showToolbar(mMultimediaToolbar.get());
        mMultimediaToolbar->didBecomeActive();
        break;
    // Opens no secondary toolbar, so the one already shown stays as it is while the select tool
    // becomes active.
    case kClipboardModeTag:
        mDocument->setIsDrawingState(false);
        mDocument->setActiveTool(kSelectToolTag);
        displayClipBoardAlert();
        break;
    default:
        break;
    }
    setNextKeyViews();
    selectionDidChange();
}

void QLToolbarController::displayClipBoardAlert()
{
    showGeneralAlert(QStringLiteral("QUILLORA_CLIPBOARD_ALERT"));
}

// Builds the keyboard order from the main toolbar through the shown one to the general properties.
// The shown toolbar returns its last view, which is linked to the lock list button. It must run
// again whenever another toolbar is shown, or the chain would still lead into the old one.
void QLToolbarController::setNextKeyViews()
{
    mMainToolbarController->setNextKeyViews();
    if (mCurrentToolbarController == nullptr)
        return;
    QWidget* last = mCurrentToolbarController->setNextKeyViews();
    // The multimedia toolbar is shown without the general properties.
    if (mGeneralPropertiesToolbarController == nullptr || mCurrentToolbarController == mMultimediaToolbar.get())
        return;
    chainKeyViews({last, mGeneralPropertiesToolbarController->buttonWithTag(kLockListTag)});
    mGeneralPropertiesToolbarController->setNextKeyViews();
}

// There is a single general properties view, and giving it a new parent takes it out of the
// toolbar that held it before. It sits at the right end, or at the left for Arabic: in a holder
// 1000 wide, properties 300 wide go to x 700 or to x 0.
void QLToolbarController::placeGeneralProperties(QWidget* holder) const
{
    if (mGeneralPropertiesToolbarController == nullptr)
        return;
    QWidget* properties = mGeneralPropertiesToolbarController->view();
    properties->setParent(holder);
    const int x = platform::isArabicPreferredLanguage() ? 0 : holder->width() - properties->width();
    properties->move(x, 0);
    properties->show();
    mGeneralPropertiesToolbarController->setCloseToolbarImage();
}

// The resting place of a secondary toolbar, touching the main toolbar on its canvas side. With y
// pointing up, a main toolbar at y 560 at the top and a strip 60 high give y 500; at the bottom, a
// main toolbar at y 0 with height 40 gives y 40.
QRectF QLToolbarController::stripFrame(const QRectF& mainToolbar, qreal height) const
{
    qreal y = mainToolbar.y();
    if (atTop())
        y = mainToolbar.y() - height;
    else if (atBottom())
        y = mainToolbar.y() + mainToolbar.height();
    return QRectF(mainToolbar.x(), y, mainToolbar.width(), height);
}

void QLToolbarController::placeBehindMainToolbar(QWidget* view) const
{
    // stackUnder works only between siblings, so the parent is set first. setParent also hides the
    // view, hence the show at the end.
    view->setParent(mContentView);
    view->stackUnder(mMainToolbarController->view());
    view->show();
}

// While isUpdatingToolbarUI is set, the shown toolbar is laid out again where it would otherwise
// be closed. The flag is cleared at the end, so it covers one call only.
void QLToolbarController::showToolbar(QLSecondaryToolbar* toolbar)
{
    QL_PRECONDITION(toolbar != nullptr);
    finishAnimations();
    if (toolbar == mCurrentToolbarController && !isUpdatingToolbarUI) {
        closeCurrentToolbar();
        return;
    }
    // Without a parent the old view no longer counts as a shown strip, so showStrip takes the room
    // from the canvas afresh.
    if (isUpdatingToolbarUI && mCurrentToolbarController != nullptr)
        mCurrentToolbarController->view()->setParent(nullptr);
    if (toolbar == mMultimediaToolbar.get())
        mMultimediaToolbar->setCloseToolbarImage();
    if (toolbar->isSliding())
        showSliding(toolbar);
    else
        showStrip(toolbar);
    // Set only now because showStrip and showSliding read mCurrentToolbarController as the
    // previous toolbar.
    mCurrentToolbarController = toolbar;
    isUpdatingToolbarUI = false;
}

void QLToolbarController::showStrip(QLSecondaryToolbar* toolbar)
{
    QWidget* view = toolbar->view();
    QLSecondaryToolbar* previous = mCurrentToolbarController;
    const QRectF main = bottomLeftFrame(mMainToolbarController->view());
    const qreal height = view->height();
    const QRectF frame = stripFrame(main, height);
    // Another strip already holds the room: the new one takes its place at once.
    const bool stripShown = previous != nullptr && !previous->isSliding() && previous->view()->parentWidget() != nullptr;
    // stripShown has to be read before this call: during an update the previous toolbar and the
    // new one are the same, and here its view gets a parent again.
    placeBehindMainToolbar(view);
    setBottomLeftFrame(view, frame);
    placeGeneralProperties(view);
    // Takes the strip's height from the canvas. With a main toolbar 40 high, a strip of 60 and a
    // content height of 600, the canvas at the bottom location starts at y 40 with height 560,
    // jumps to y 100 and shrinks to 500 in the animation. At the top it stays at y 0 and only
    // shrinks.
    if (!stripShown) {
        QRectF canvas = bottomLeftFrame(mCanvasHolderView);
        if (atBottom() && !isCanvasMoved) {
            canvas.translate(0, height);
            setBottomLeftFrame(mCanvasHolderView, canvas);
            isCanvasMoved = true;
        }
        // The room may still be taken when a sliding toolbar had replaced an earlier strip. The
        // flags keep the canvas from being moved or shrunk twice.
        if (!isCanvasModified) {
            mToolbarHeight = height;
            canvas.setHeight(canvas.height() - height);
            isCanvasModified = true;
        }
        animate(mCanvasAnimation, mCanvasHolderView, canvas, false);
    }
    if (previous != nullptr && previous != toolbar)
        previous->view()->setParent(nullptr);
}

// Leaves the canvas alone, as the toolbar lies over it. If it replaces a strip, the strip's room
// stays reserved until the toolbar is closed.
void QLToolbarController::showSliding(QLSecondaryToolbar* toolbar)
{
    QWidget* view = toolbar->view();
    QLSecondaryToolbar* previous = mCurrentToolbarController;
    const QRectF main = bottomLeftFrame(mMainToolbarController->view());
    const qreal height = view->height();
    // One sliding toolbar replaces another without animation: the new one is put at its resting
    // place under the old one, which is then removed.
    if (previous != nullptr && previous->isSliding() && !isUpdatingToolbarUI) {
        placeBehindMainToolbar(view);
        view->stackUnder(previous->view());
        setBottomLeftFrame(view, stripFrame(main, height));
        previous->view()->setParent(nullptr);
        return;
    }
    if (QWidget* holder = toolbar->generalPropertiesHolder(); holder != nullptr && mGeneralPropertiesToolbarController != nullptr) {
        // With the holder exactly as wide as the properties, placeGeneralProperties computes x 0
        // for either writing direction.
        holder->setFixedWidth(mGeneralPropertiesToolbarController->view()->width());
        placeGeneralProperties(holder);
    }
    // The start lies beyond the main toolbar at the top and level with it at the bottom. With a
    // main toolbar at y 560, 40 high, and a toolbar of 100, it slides from y 600 to y 460; at the
    // bottom it goes from y 0 to y 40.
    QRectF start(main.x(), atTop() ? main.y() + main.height() : main.y(), main.width(), height);
    if (toolbar == mMultimediaToolbar.get())
        mMultimediaToolbar->setDotViewInRect(start);
    placeBehindMainToolbar(view);
    setBottomLeftFrame(view, start);
    animate(mToolbarAnimation, view, stripFrame(main, height), true);
    if (previous != nullptr && previous != toolbar && !isUpdatingToolbarUI)
        previous->view()->setParent(nullptr);
}

// May be called with nothing shown; then it only resets the state. The current pointer is cleared
// at once, while the view stays in the content view until its slide has ended.
void QLToolbarController::closeCurrentToolbar()
{
    finishAnimations();
    QLSecondaryToolbar* shown = mCurrentToolbarController;
    if (shown != nullptr && shown->view() != nullptr && shown->view()->parentWidget() != nullptr) {
        QWidget* view = shown->view();
        QRectF frame = bottomLeftFrame(view);
        QRectF canvas = bottomLeftFrame(mCanvasHolderView);
        const qreal height = frame.height();
        if (shown->isSliding()) {
            // A sliding toolbar takes no room itself, so this is the room of a strip shown before
            // it. It is returned at once, by the remembered mToolbarHeight and not by this
            // toolbar's own height.
            if (isCanvasModified) {
                canvas.setHeight(canvas.height() + mToolbarHeight);
                if (atBottom())
                    canvas.translate(0, -mToolbarHeight);
            }
            frame.translate(0, atTop() ? height : -height);
            setBottomLeftFrame(mCanvasHolderView, canvas);
            animate(mToolbarAnimation, view, frame, false);
        } else {
            // The strip slides behind the main toolbar while the canvas grows back. At the bottom,
            // a canvas at y 100 with height 500 and a strip of 60 goes to y 40 with height 560; at
            // the top only its height changes.
            if (atTop()) {
                frame.translate(0, height);
            } else {
                frame.translate(0, -QLMainToolbarController::kHeight);
                canvas.translate(0, -height);
            }
            canvas.setHeight(canvas.height() + height);
            animate(mToolbarAnimation, view, frame, false);
            animate(mCanvasAnimation, mCanvasHolderView, canvas, false);
        }
        removeLater(view);
    }
    mCurrentToolbarController = nullptr;
    isCanvasMoved = false;
    isCanvasModified = false;
    mMainToolbarController->setToolbarItemState(0);
}

void QLToolbarController::hideCurrentToolbar(QLSecondaryToolbar* toolbar)
{
    if (toolbar == nullptr)
        return;
    finishAnimations();
    // Returns the room that a strip had reserved before the multimedia toolbar replaced it.
    if (toolbar->toolbarIdentifier() == kMultimediaToolbar && isCanvasModified) {
        QRectF canvas = bottomLeftFrame(mCanvasHolderView);
        canvas.setHeight(canvas.height() + mToolbarHeight);
        if (atBottom())
            canvas.translate(0, -mToolbarHeight);
        setBottomLeftFrame(mCanvasHolderView, canvas);
    }
    toolbar->view()->setParent(nullptr);
    mCurrentToolbarController = nullptr;
    isCanvasMoved = false;
    isCanvasModified = false;
    mMainToolbarController->setToolbarItemState(0);
}

// Waits as long as the slide lasts, since removing the view earlier would cut the animation off.
// The QPointer covers a view destroyed in the meantime.
void QLToolbarController::removeLater(QWidget* view)
{
    QPointer<QWidget> closing(view);
    platform::performAfter(this, QStringLiteral("removeClosedToolbar"), kAnimationMilliseconds / 1000.0, [this, closing] {
        // The toolbar may have been shown again meanwhile.
        const bool shownAgain = mCurrentToolbarController != nullptr && mCurrentToolbarController->view() == closing;
        if (closing && !shownAgain)
            closing->setParent(nullptr);
    });
}

// Starts from the view's present geometry, so a caller that wants another starting point must set
// it first. The animation deletes itself when it stops, and the QPointer slot then becomes null.
void QLToolbarController::animate(QPointer<QPropertyAnimation>& slot, QWidget* view, const QRectF& to, bool linear)
{
    auto* animation = new QPropertyAnimation(view, "geometry", this);
    animation->setDuration(kAnimationMilliseconds);
    animation->setStartValue(view->geometry());
    animation->setEndValue(topLeft(to));
    animation->setEasingCurve(linear ? QEasingCurve::Linear : QEasingCurve::InOutQuad);
    slot = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Jumping to the full duration applies the end value and stops the animation. Frames read
// afterwards are final, and no old move can overwrite a geometry set next.
void QLToolbarController::finishAnimations()
{
    for (QPropertyAnimation* animation : {mCanvasAnimation.data(), mToolbarAnimation.data()}) {
        if (animation != nullptr)
            animation->setCurrentTime(animation->duration());
    }
}

// showMainToolbar has just given the canvas its full room, so both flags must be cleared before
// the toolbar is shown again; otherwise showStrip would take no room for it.
void QLToolbarController::updateToolbarUI()
{
    finishAnimations();
    showMainToolbar();
    isCanvasMoved = false;
    isCanvasModified = false;
    if (mCurrentToolbarController != nullptr) {
        isUpdatingToolbarUI = true;
        showToolbar(mCurrentToolbarController);
    }
}

// The item type is a set of bits: a drawn shape and a text selected together give 1 | 2 = 3. After
// stopPolling a late notification does nothing.
void QLToolbarController::selectionDidChange()
{
    if (mDocument != nullptr)
        mMainToolbarController->highlightSelectionFor(mDocument->selectionToolBarItemType());
}

// Clearing mDocument makes later button presses, selection changes and mode changes return without
// effect. The layout still follows the content view's size.
void QLToolbarController::stopPolling()
{
    mMainToolbarController->stopPolling();
    if (mDrawingToolsToolbarController != nullptr)
        mDrawingToolsToolbarController->stopPolling();
    if (mTextToolsToolbarController != nullptr)
        mTextToolsToolbarController->stopPolling();
    if (mGeneralPropertiesToolbarController != nullptr)
        mGeneralPropertiesToolbarController->stopPolling();
    if (mEffectsToolbar != nullptr)
        mEffectsToolbar->stopPolling();
    mMainToolbarController->setDocument(nullptr);
    mDocument = nullptr;
}

// The content view already has its new size when the event arrives. The event is passed on, so the
// view still handles its own resize.
bool QLToolbarController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mContentView && event->type() == QEvent::Resize) {
        followContentSize();
        setToolbarSize();
    }
    return QObject::eventFilter(watched, event);
}

void QLToolbarController::followContentSize()
{
    // The main toolbar keeps its edge and stretches; the canvas holder takes the rest
    // beside the reserved strip; a shown toolbar stays beside the main toolbar.
    finishAnimations();
    const qreal width = mContentView->width();
    const qreal contentHeight = mContentView->height();
    const qreal height = QLMainToolbarController::kHeight;
    QWidget* bar = mMainToolbarController->view();
    if (atTop())
        setBottomLeftFrame(bar, QRectF(0, contentHeight - height, width, height));
    else if (atBottom())
        setBottomLeftFrame(bar, QRectF(0, 0, width, height));
    // The strip's room has to survive the resize. For a content height of 700, a main toolbar of
    // 40 and 60 reserved, the canvas gets height 600, at y 0 for the top location and y 100 for
    // the bottom.
    const qreal reserved = isCanvasModified ? mToolbarHeight : 0;
    setBottomLeftFrame(mCanvasHolderView,
                       QRectF(0, atTop() ? 0 : height + reserved, width, contentHeight - height - reserved));
    // A toolbar that is not in the content view has no place to keep and is skipped.
    if (mCurrentToolbarController != nullptr && mCurrentToolbarController->view()->parentWidget() == mContentView) {
        QWidget* view = mCurrentToolbarController->view();
        setBottomLeftFrame(view, stripFrame(bottomLeftFrame(bar), view->height()));
        // In a strip the properties sit at an edge that moves with the width, so they are placed
        // again. A sliding toolbar keeps them in a holder of fixed width.
        if (!mCurrentToolbarController->isSliding())
            placeGeneralProperties(view);
    }
}
