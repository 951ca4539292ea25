/*
 * Puts the page grid over the canvas area while the mode is current and takes it away on leaving.
 * The grid controller and its data source are made in the constructor and reused; entry links the
 * data source to the lesson, picks up the active page and its layer, and shows the grid. Page
 * commands from the main toolbar go to the controller, while text tools go to the lesson's state
 * and the active layer. The page badge is redrawn when the active page differs from the remembered
 * index or a redraw was requested.
 */
#include "shell/QLStoryBoardState.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UndoManager.h"
#include "shell/QLEditingState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLStoryBoardViewController.h"
#include "shell/QLTextFlagTags.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QDebug>
#include <QIcon>
#include <QPixmap>

namespace {

// Both ends of a range count, so a pair naming the same tag twice matches that single tag.
bool isTagIn(int tag, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [tag](const std::pair<int, int>& range) { return tag >= range.first && tag <= range.second; });
}

}  // namespace

QLStoryBoardState::QLStoryBoardState(QLStateMachine& machine) : QLBaseState(machine)
{
    makeBrowser();
}

QLStoryBoardState::~QLStoryBoardState() = default;

void QLStoryBoardState::makeBrowser()
{
    // Each part is made only if absent, so the repeated call from becomeActiveState keeps the
    // existing grid.
    if (mStoryBoardDataSource == nullptr)
        mStoryBoardDataSource = std::make_unique<QLStoryBoardDataSource>();
    if (mStoryBoardViewController == nullptr) {
        mStoryBoardViewController = std::make_unique<QLStoryBoardViewController>();
        mStoryBoardViewController->setDataSource(mStoryBoardDataSource.get());
    }
}

QObject* QLStoryBoardState::currentStateController() const
{
    return mStoryBoardViewController.get();
}

void QLStoryBoardState::becomeActiveState()
{
    QLUDocument& lesson = document();
    lesson.setActiveTool(quint32(kSelectToolTag));
    const QLToolbarController* toolbars = lesson.lessonWindow().toolbarController();
    QWidget* area = toolbars != nullptr ? toolbars->canvasHolderView() : nullptr;
    // Keyboard focus must not stay with a widget that the grid is about to cover.
    if (QWidget* focused = area != nullptr ? area->window()->focusWidget() : nullptr)
        focused->clearFocus();
    const QLDocumentRenderer* renderer = lesson.canvasRenderer();
    mCurrentIndex = renderer != nullptr ? int(renderer->indexOfActivePage()) : 0;
    setNeedsImageUpdate(true);
    // The text tools act on this layer while the grid is shown; without a renderer null is passed,
    // so they check activeLayer() before using it.
    takeActiveLayerOf(renderer != nullptr ? renderer->activeCanvasPage().get() : nullptr);
    makeBrowser();
    if (mStoryBoardDataSource->document() == nullptr)
        mStoryBoardDataSource->setDocument(&lesson);
    QWidget* grid = mStoryBoardViewController->view();
    if (area != nullptr) {
        // Reparenting hides a widget in Qt, so show() has to follow setParent(); raise() then puts
        // the grid above the area's other children.
        grid->setParent(area);
        grid->setGeometry(area->rect());
        grid->show();
        grid->raise();
    }
    mStoryBoardViewController->setNeedsDisplay(true, mCurrentIndex);
    setTracking(false);
}

void QLStoryBoardState::resignCurrentState()
{
    if (mStoryBoardViewController->isViewLoaded()) {
        QWidget* grid = mStoryBoardViewController->view();
        grid->hide();
        // As a child the grid would be deleted together with the canvas area; detached, it stays
        // for the next entry.
        grid->setParent(nullptr);
    }
    setTracking(true);
}

// Without tracking, a widget gets mouse moves only while a button is held, so the canvas views and
// the side-panel button do not react to hovering under the grid.
void QLStoryBoardState::setTracking(bool on)
{
    const QLLessonWindow& window = document().lessonWindow();
    for (QWidget* view : {static_cast<QWidget*>(window.canvasView()), static_cast<QWidget*>(window.canvasViewRight()),
                          static_cast<QWidget*>(window.sidePanelButton())}) {
        if (view != nullptr)
            view->setMouseTracking(on);
    }
}

bool QLStoryBoardState::validateTextToolbarWithTag(int tag)
{
    if (tag == kOnScreenKeyboardTag
        || isTagIn(tag, {{kTextToolsPaletteTag, kTextToolsPaletteTag},
                         {kTextBoxTag, kAutoResizingTextTag},
                         {kReadToolsPaletteTag, kSymbolBankTag},
                         {kClozeTag, kClozeTag},
                         {kWordWalletTag, kWordWalletTag},
                         {kReadWithMeTag, kPlaceValueCardsTag}}))
        return true;
    // The tags listed here are known but off in this mode; only a tag in neither list is logged.
    // The answer is false for both.
    if (!isTagIn(tag, {{kHandwritingRecognitionTag, kHandwritingRecognitionTag},
                       {kBoldTag, kSpellingTag},
                       {kRemovePunctuationTag, kRemovePunctuationTag},
                       {kRemoveCapitalsTag, kRemoveCapitalsTag},
                       {kSubscriptTag, kSuperscriptTag}}))
        qWarning("%s: %d", QLEditingState::kInvalidTextTagMessage, tag);
    return false;
}

bool QLStoryBoardState::validateMainToolbarItemWithTag(int tag)
{
    // A tag for which the controller gives no answer counts as disabled.
    return mStoryBoardViewController->validatePageCommand(tag).value_or(false);
}

void QLStoryBoardState::performMainToolbarActionForTag(int tag)
{
    mStoryBoardViewController->performPageCommand(tag);
}

bool QLStoryBoardState::validatePageControl(QAbstractButton* control)
{
    auto* button = qobject_cast<QLToolbarButton*>(control);
    if (button == nullptr || button->tag() != kCurrentPageTag)
        return false;
    // Must come before the check below, since it requests the redraw when the active page has
    // changed.
    followActivePage();
    if (needsImageUpdate())
        button->setPicture(createImage());
    return false;
}

void QLStoryBoardState::followActivePage()
{
    // Selecting, pasting or removing a page in the grid makes another page active.
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    const int active = renderer != nullptr ? int(renderer->indexOfActivePage()) : 0;
    if (active != mCurrentIndex) {
        mCurrentIndex = active;
        setNeedsImageUpdate(true);
    }
}

bool QLStoryBoardState::isToolbarWithTagActive(int tag)
{
    const QLUDocument& lesson = document();
    if (tag == kHandwritingRecognitionTag || tag == kTextBoxTag)
        return int(lesson.activeTool()) == tag;
    if (bool QLTextAttributeState::*flag = textFlagOfTag(tag))
        return lesson.textState().*flag;
    return false;
}

void QLStoryBoardState::didSelectTextTool(QAbstractButton* sender, int tag)
{
    QLUDocument& lesson = document();
    lesson.setActiveTool(quint32(tag));
    // Cleared for whichever tool was chosen; the text box branch below sets it again.
    lesson.toolState().isDrawingState = false;
    if (bool QLTextAttributeState::*flag = textFlagOfTag(tag)) {
        bool& value = lesson.textState().*flag;
        // The flag takes the button's checked state, or is flipped when there is no sender: false
        // becomes true. It is stored before the layer is told, so the layer can already read the
        // new value.
        value = sender != nullptr ? sender->isChecked() : !value;
        if (activeLayer() != nullptr)
            activeLayer()->performedTextActionForTag(tag);
        return;
    }
    if (tag == kHandwritingRecognitionTag) {
        lesson.handwriting().prepareInkView();
        return;
    }
    if (tag == kTextBoxTag) {
        lesson.toolState().isDrawingState = true;
        return;
    }
    if (activeLayer() != nullptr)
        activeLayer()->performedTextActionForTag(tag);
}

QImage QLStoryBoardState::createImage()
{
    // Drawing uses up the redraw request. The index counts from zero: 99 gives "100" in 16 points,
    // 100 gives "101" in 12.
    setNeedsImageUpdate(false);
    return QLEditingState::badgeImage(QString::number(mCurrentIndex + 1), mCurrentIndex <= 99 ? 16 : 12);
}

void QLStoryBoardState::resignFromTextShape()
{
    if (activeLayer() != nullptr)
        activeLayer()->endEditingActiveText();
}
