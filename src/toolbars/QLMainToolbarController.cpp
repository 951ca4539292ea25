/*
 * Builds the main toolbar as one row of mode, tool and page buttons and keeps their state in step
 * with the document. Clicks on mode buttons go to the secondary toolbar controller, while tool and
 * page clicks go to the document. In the other direction, a timer started by initializeToolbar()
 * polls the document for enabled and checked flags, and notifications report mode changes and the
 * return to the select tool. Buttons are found by tag among the view's children, so a tag must be
 * unique within the bar.
 */
#include "toolbars/QLMainToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasNotifications.h"
#include "platform/Precondition.h"
#include "toolbars/QLMainToolbarButton.h"
#include "toolbars/QLSecondaryToolbar.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLToolbarViews.h"

#include <QHBoxLayout>

namespace {

struct ToolButton {
    int tag;
    const char* picture;
};

// The tool, edit and page buttons in their order on the bar, with their pictures; the
// picture name is also the tooltip's key.
constexpr ToolButton kToolButtons[] = {
    {kSelectToolTag, "MainSelectTool"},      {kPlayModeTag, "MainPlayMode"},
    {kOnScreenKeyboardTag, "MainKeyboard"},  {kLockAspectRatioTag, "MainLockAspectRatio"},
    {kHandToolTag, "MainHandTool"},          {kZoomInTag, "MainZoomIn"},
    {kZoomOutTag, "MainZoomOut"},            {kCutTag, "MainCut"},
    {kCopyTag, "MainCopy"},                  {kPasteTag, "MainPaste"},
    {kUndoTag, "MainUndo"},                  {kRedoTag, "MainRedo"},
    {kDeleteTag, "MainDelete"},              {kPreviousPageTag, "MainPreviousPage"},
    {kCurrentPageTag, "MainCurrentPage"},    {kNextPageTag, "MainNextPage"},
};

// buildView() indexes this by mode tag, so the order must match the tag values from kHubMenuTag to
// kClipboardModeTag.
constexpr const char* kModeTooltips[] = {"HubMenu", "DrawingTool", "TextTool", "EffectsTool",
                                         "WidgetsTool", "MultimediaTool", "ClipboardTool"};

constexpr int kToolSide = 40;

QString tooltip(const char* key)
{
    return QLUIToolsResourceManager::sharedManager().localizedStringForKey(QString::fromLatin1(key));
}

}  // namespace

QLMainToolbarController::QLMainToolbarController(QLToolbarDocument* document) : mDocument(document)
{
    // Until the first poll has stored its answers, itemStatus() reports the items as enabled.
    mStatus.fill(true);
    buildView();
    auto& centre = platform::NotificationCenter::defaultCenter();
    mItemChangedObserver = centre.addObserver(kMainToolbarItemChanged, nullptr,
                                              [this](const platform::Notification&) { updateMainToolbarItems(); });
    mModeObserver = centre.addObserver(kDocumentModeChangedNotification, nullptr,
                                       [this](const platform::Notification&) { documentModeChanged(); });
    mSelectToolObserver = centre.addObserver(kActiveToolDidChangedToSelectToolNotification, nullptr,
                                             [this](const platform::Notification&) { enableSelectToolButtonActiveState(); });
}

QLMainToolbarController::~QLMainToolbarController()
{
    stopPolling();
    delete mView;
}

QWidget* QLMainToolbarController::view() const
{
    return mView;
}

// Creates the buttons as direct children of mView in row order; the lookup by tag and the keyboard
// chain both walk that child list.
void QLMainToolbarController::buildView()
{
    mView = new QLMainToobarView;
    mView->resize(1024, kHeight);
    auto* row = new QHBoxLayout(mView);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(4);
    for (int tag = kHubMenuTag; tag <= kClipboardModeTag; ++tag) {
        auto* button = new QLMainToolbarButton(tag, mView);
        button->setToolTip(tooltip(kModeTooltips[tag]));
        connect(button, &QAbstractButton::clicked, this, [this, button] { showToolbar(button); });
        row->addWidget(button);
        if (tag == kHubMenuTag || tag == kClipboardModeTag)
            row->addSpacing(12);
    }
    for (const ToolButton& entry : kToolButtons) {
        auto* button = new QLToolbarButton(mView);
        button->setTag(entry.tag);
        // These four hold a lasting on or off state; the others act once per click.
        button->setCheckable(entry.tag == kSelectToolTag || entry.tag == kPlayModeTag
                             || entry.tag == kLockAspectRatioTag || entry.tag == kHandToolTag);
        button->setFixedSize(kToolSide, kToolSide);
        button->setPicture(QLUIToolsResourceManager::sharedManager().loadImageNamed(
            QString::fromLatin1(entry.picture), QStringLiteral("png")));
        button->setToolTip(tooltip(entry.picture));
        // performAction() raises an assertion for a tag beyond kLastToolTag, so page buttons need
        // their own handler.
        if (entry.tag <= kLastToolTag)
            connect(button, &QAbstractButton::clicked, this, [this, button] { performAction(button); });
        else
            connect(button, &QAbstractButton::clicked, this, [this, button] { performPageAction(button); });
        // The stretch takes up the spare width and so moves the page buttons to the far end of the
        // row.
        if (entry.tag == kPreviousPageTag)
            row->addStretch(1);
        row->addWidget(button);
        if (entry.tag == kZoomOutTag)
            row->addSpacing(12);
    }
    for (int tag : {kSelectToolTag, kHandToolTag})
        toolbarButtonWithTag(tag)->cell().setHasActiveState(true);
}

void QLMainToolbarController::initializeToolbar()
{
    mStatusUpdateTimer.start(this, kPollingMilliseconds, [this] { validateMainToolbarItems(); });
}

void QLMainToolbarController::stopPolling()
{
    mStatusUpdateTimer.stop();
}

bool QLMainToolbarController::itemStatus(int tag) const
{
    // mStatus is indexed by the distance from kFirstToolTag, so a tag outside the range would read
    // past the array.
    if (tag < kFirstToolTag || tag > kLastPageTag)
        return false;
    return mStatus[std::size_t(tag - kFirstToolTag)];
}

// Copies the document's answers into mStatus and the buttons. A hidden bar is skipped, so its
// flags stay as the last poll left them.
void QLMainToolbarController::validateMainToolbarItems()
{
    // A timer firing as the lesson closes finds no document.
    if (mDocument == nullptr || mView == nullptr || !mView->isVisible())
        return;
    const auto store = [this](int tag, bool enabled) {
        mStatus[std::size_t(tag - kFirstToolTag)] = enabled;
        if (QLToolbarButton* button = toolbarButtonWithTag(tag))
            button->setEnabled(enabled);
    };
    for (int tag = kFirstToolTag; tag <= kLastToolTag; ++tag)
        store(tag, mDocument->validateMainToolbarItemWithTag(tag));
    // validatePageControl() is handed the button itself and may change its picture. Comparing the
    // image's cache key before and after shows whether that happened, so the cell is marked for an
    // update just when the picture differs.
    QLToolbarButton* current = toolbarButtonWithTag(kCurrentPageTag);
    const qint64 picture = current->cell().image().cacheKey();
    for (int tag : {kPreviousPageTag, kNextPageTag, kCurrentPageTag})
        store(tag, mDocument->validatePageControl(toolbarButtonWithTag(tag)));
    if (current->cell().image().cacheKey() != picture)
        current->cell().setNeedsUpdates(true);
    // The document decides here: a checked state left by a click is overwritten at the next poll.
    for (int tag : {kSelectToolTag, kHandToolTag}) {
        QLToolbarButton* button = toolbarButtonWithTag(tag);
        button->setChecked(mDocument->isToolbarWithTagActive(tag));
    }
}

void QLMainToolbarController::setActive(QLToolbarButton* button, bool active)
{
    button->cell().setHasActiveState(active);
    button->update();
}

// Sets the buttons' look and the document mode first, then passes the tag on, so the document
// performs the action with the new mode already in place. The aspect ratio lock is the exception
// and ends early.
void QLMainToolbarController::performAction(QLToolbarButton* button)
{
    if (mDocument == nullptr)
        return;
    const int tag = button->tag();
    if (tag < kFirstToolTag || tag > kLastToolTag)
        platform::raiseAssertionFailure("Invalid Main toolbar Tool identifier");
    QLToolbarButton* select = toolbarButtonWithTag(kSelectToolTag);
    QLToolbarButton* play = toolbarButtonWithTag(kPlayModeTag);
    switch (tag) {
    case kSelectToolTag:
        select->setChecked(true);
        setActive(select, true);
        // If the mode change is announced during this call, documentModeChanged() must still find
        // the play button active, or it would not uncheck it. Clearing that state therefore comes
        // afterwards.
        mDocument->setCurrentDocumentMode(0);
        setActive(play, false);
        break;
    case kPlayModeTag:
        // A click normally toggles a checkable button before clicked() is emitted, so a second
        // click on play would release it; this keeps it pressed.
        play->setChecked(true);
        setActive(play, true);
        setActive(select, false);
        mDocument->setCurrentDocumentMode(1);
        break;
    case kLockAspectRatioTag:
        setActive(button, true);
        // The toggle made by the click is itself the new setting, so isChecked() is passed on as
        // it stands.
        mDocument->setLockAspectRatio(button->isChecked());
        return;
    default:
        break;
    }
    mDocument->performMainToolbarActionForTag(tag);
}

void QLMainToolbarController::showToolbar(QLToolbarButton* button)
{
    // The toolbar controller must be set before a mode button can be clicked.
    if (mToolbarController == nullptr)
        platform::raiseAssertionFailure("Reference to the toolbar controller not set");
    mToolbarController->showToolbarFor(button);
}

void QLMainToolbarController::performPageAction(QLToolbarButton* button)
{
    if (mDocument != nullptr)
        mDocument->performPageAction(button);
}

QLToolbarButton* QLMainToolbarController::modeButtonForToolbar(int identifier) const
{
    // Within this range a toolbar identifier is used directly as a button tag, so the two sets of
    // constants must keep equal values. Other identifiers, such as kNoToolbar, give null.
    if (identifier < kDrawingToolsToolbar || identifier > kMultimediaToolbar)
        return nullptr;
    return toolbarButtonWithTag(identifier);
}

// Lights the mode buttons for the selection and for the open toolbar. Two remembered buttons, one
// for each purpose, let the next call release what this one pressed. In play mode the selection is
// not shown and just the open toolbar's button is lit.
void QLMainToolbarController::highlightSelectionFor(int selectionType)
{
    const int shown = mToolbarController != nullptr ? mToolbarController->currentToolbarIdentifier() : kNoToolbar;
    QLToolbarButton* toolbarButton = modeButtonForToolbar(shown);
    const bool playing = mDocument != nullptr && mDocument->canvasDocument().currentDocumentMode() == 1;
    if (playing) {
        if (mPreviousSelectedItem)
            mPreviousSelectedItem->setChecked(false);
        if (toolbarButton != nullptr) {
            toolbarButton->setChecked(true);
            // Going from the drawing toolbar to the text toolbar releases the drawing button here;
            // with the same toolbar still open there is nothing to release.
            if (toolbarButton != mPreviousActiveToolbarItem) {
                if (mPreviousActiveToolbarItem)
                    mPreviousActiveToolbarItem->setChecked(false);
                mPreviousActiveToolbarItem = toolbarButton;
            }
        }
    } else {
        QLToolbarButton* selected = nullptr;
        // The type is compared as a whole, not bit by bit: 3, which is 1 and 2 together, matches
        // no case and lights no selection button.
        switch (selectionType) {
        case 1:
            selected = toolbarButtonWithTag(kDrawingToolsModeTag);
            break;
        case 2:
            selected = toolbarButtonWithTag(kTextModeTag);
            break;
        case 4:
            selected = toolbarButtonWithTag(kWidgetsModeTag);
            break;
        case 8:
            selected = toolbarButtonWithTag(kMultimediaModeTag);
            break;
        default:
            break;
        }
        toolbarButtonWithTag(kEffectsModeTag)->setChecked(mDocument != nullptr && mDocument->isObjectsHasEffect());
        // Release comes before press because both may be the same button: when one drawing
        // selection follows another, the opposite order would leave it unlit.
        if (mPreviousSelectedItem)
            mPreviousSelectedItem->setChecked(false);
        if (selected != nullptr)
            selected->setChecked(true);
        mPreviousSelectedItem = selected;
        if (toolbarButton != nullptr) {
            // The old toolbar's button stays lit if it also stands for the selection. With text
            // selected and the drawing toolbar open, both the text and drawing buttons end up
            // checked.
            if (mPreviousActiveToolbarItem && mPreviousActiveToolbarItem != selected)
                mPreviousActiveToolbarItem->setChecked(false);
            toolbarButton->setChecked(true);
            mPreviousActiveToolbarItem = toolbarButton;
        }
    }
    platform::NotificationCenter::defaultCenter().post(kMainToolbarItemChanged);
}

// Zero releases the button of the toolbar highlighted last, and other values press it. The button
// stays remembered, so a later call can press it again.
void QLMainToolbarController::setToolbarItemState(int state)
{
    if (mPreviousActiveToolbarItem)
        mPreviousActiveToolbarItem->setChecked(state != 0);
    platform::NotificationCenter::defaultCenter().post(kMainToolbarItemChanged);
}

void QLMainToolbarController::updateMainToolbarItems()
{
    if (mView)
        mView->update();
}

void QLMainToolbarController::documentModeChanged()
{
    // Just the return to mode 0 matters here; performAction() sets up the play button itself when
    // play starts.
    if (mDocument == nullptr || mDocument->canvasDocument().currentDocumentMode() != 0)
        return;
    QLToolbarButton* play = toolbarButtonWithTag(kPlayModeTag);
    if (play->cell().hasActiveState()) {
        play->setChecked(false);
        setActive(play, false);
    }
}

void QLMainToolbarController::enableSelectToolButtonActiveState()
{
    QLToolbarButton* select = toolbarButtonWithTag(kSelectToolTag);
    if (select == nullptr)
        return;
    select->setChecked(true);
    setActive(select, true);
}

QLToolbarButton* QLMainToolbarController::toolbarButtonWithTag(int tag) const
{
    // Looks at direct children and skips those that are not toolbar buttons, such as the layout.
    // If two shared a tag, the later one would win.
    QLToolbarButton* found = nullptr;
    if (mView == nullptr)
        return nullptr;
    for (QObject* child : mView->children()) {
        auto* button = qobject_cast<QLToolbarButton*>(child);
        if (button != nullptr && button->tag() == tag)
            found = button;
    }
    return found;
}

// Links the buttons in the order they were created, which is their order on the bar. The view must
// exist, as it is not checked here.
void QLMainToolbarController::setNextKeyViews()
{
    QList<QWidget*> chain;
    for (QObject* child : mView->children())
        if (auto* button = qobject_cast<QLToolbarButton*>(child))
            chain.append(button);
    chainKeyViews(chain);
}
