/*
 * Carries a page command from its tag to the selected index, then to the data source, and from
 * there to the view. Only when the data source reports success is the browser of the current mode
 * asked to update, and that browser need not be this one. Undo steps take the same path, starting
 * at the storyboard's controller. The rest makes what a thumbnail shows, its item and its numbered
 * title. Without a data source or lesson, operations return false and lookups give null.
 */
#include "shell/QLPageBrowserController.h"

#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "shell/QLBaseState.h"
#include "shell/QLPageThumbnailMaker.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLStoryBoardViewController.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

QLPageBrowserController::QLPageBrowserController(QObject* parent) : QObject(parent)
{
    // With this browser as the context, the connection ends when it is destroyed. The maker is
    // shared, so showThumbnail has to cope with the Id of a page it does not show.
    QObject::connect(&QLPageThumbnailMaker::shared(), &QLPageThumbnailMaker::thumbnailMade, this,
                     [this](const QString& pageID) { showThumbnail(pageID); });
}

QLUDocument* QLPageBrowserController::document() const
{
    return mDataSource != nullptr ? mDataSource->document() : nullptr;
}

bool QLPageBrowserController::shouldEnableCut() const
{
    return mDataSource != nullptr && mDataSource->shouldEnableCut();
}

bool QLPageBrowserController::shouldEnableRemove() const
{
    return mDataSource != nullptr && mDataSource->shouldEnableRemove();
}

bool QLPageBrowserController::shouldEnablePaste() const
{
    return mDataSource != nullptr && mDataSource->shouldEnablePaste();
}

// The update is a pointer to a virtual method, so the current browser's own override runs. The
// result stays true in a mode without a browser, since the data has changed by then.
bool QLPageBrowserController::showDone(bool done, void (QLPageBrowserController::*update)(int), int index)
{
    if (!done)
        return false;
    if (QLPageBrowserController* browser = currentStateBrowser())
        (browser->*update)(index);
    return true;
}

bool QLPageBrowserController::addItemAtIndex(int n)
{
    // With n = 2 the new page gets index 3, and the update must be told 3 as well, not 2.
    return mDataSource != nullptr
           && showDone(mDataSource->addItemAtIndex(n + 1), &QLPageBrowserController::addPageAtIndex, n + 1);
}

bool QLPageBrowserController::removeItemAtIndex(int n)
{
    return mDataSource != nullptr
           && showDone(mDataSource->removeItemAtIndex(n), &QLPageBrowserController::removePageAtIndex, n);
}

// Unlike in addItemAtIndex, n is the new page's own position and is not shifted here.
bool QLPageBrowserController::pasteItemAtIndex(int n)
{
    return mDataSource != nullptr
           && showDone(mDataSource->pasteItemAtIndex(n), &QLPageBrowserController::pastePageAtIndex, n);
}

bool QLPageBrowserController::cutItemAtIndex(int n)
{
    return mDataSource != nullptr && showDone(mDataSource->cutItemAtIndex(n), &QLPageBrowserController::cutPageAtIndex, n);
}

bool QLPageBrowserController::copyItemAtIndex(int index)
{
    return mDataSource != nullptr && mDataSource->copyItemAtIndex(index);
}

void QLPageBrowserController::pasteButtonClicked()
{
    // Paste needs the step past the selection here, while addButtonClicked passes the bare index,
    // as addItemAtIndex adds the 1 itself. With page 2 selected, both put the page at 3.
    if (shouldEnablePaste())
        pasteItemAtIndex(selectedItemIndex() + 1);
}

void QLPageBrowserController::cutButtonClicked()
{
    if (shouldEnableCut())
        cutItemAtIndex(selectedItemIndex());
}

void QLPageBrowserController::copyButtonClicked()
{
    copyItemAtIndex(selectedItemIndex());
}

void QLPageBrowserController::removeButtonClicked()
{
    removeItemAtIndex(selectedItemIndex());
}

void QLPageBrowserController::addButtonClicked()
{
    addItemAtIndex(selectedItemIndex());
}

// False means a page command that is disabled now; an empty result means the tag is no page
// command, so the two must not be merged.
std::optional<bool> QLPageBrowserController::validatePageCommand(int tag) const
{
    const QLUDocument* lesson = document();
    const platform::UndoManager* undo = lesson != nullptr ? lesson->docUndoManager() : nullptr;
    switch (tag) {
    case kCutTag:
        return shouldEnableCut();
    case kCopyTag:
        return true;
    case kPasteTag:
        return shouldEnablePaste();
    case kUndoTag:
        return undo != nullptr && undo->canUndo();
    case kRedoTag:
        return undo != nullptr && undo->canRedo();
    case kDeleteTag:
        return shouldEnableRemove();
    default:
        return std::nullopt;
    }
}

// True says that the tag was a page command, not that something changed: an undo with nothing to
// undo also gives true. The tags must stay the same as in validatePageCommand.
bool QLPageBrowserController::performPageCommand(int tag)
{
    QLUDocument* lesson = document();
    platform::UndoManager* undo = lesson != nullptr ? lesson->docUndoManager() : nullptr;
    switch (tag) {
    case kCutTag:
        cutButtonClicked();
        return true;
    case kCopyTag:
        copyButtonClicked();
        return true;
    case kPasteTag:
        pasteButtonClicked();
        return true;
    case kUndoTag:
        if (undo != nullptr && undo->canUndo())
            undo->undo();
        return true;
    case kRedoTag:
        if (undo != nullptr && undo->canRedo())
            undo->redo();
        return true;
    case kDeleteTag:
        removeButtonClicked();
        return true;
    default:
        return false;
    }
}

QString QLPageBrowserController::dragSourceIdentifier() const
{
    // The process number keeps two running programs apart even when both have the same lesson
    // open. It consists of digits, so the second arg finds no place marker in it.
    const QLUDocument* lesson = document();
    return QStringLiteral("%1/%2")
        .arg(QCoreApplication::applicationPid())
        .arg(lesson != nullptr ? lesson->documentID() : QString());
}

QString QLPageBrowserController::pageTitle(int index) const
{
    if (index < 0)
        return QString();
    if (mPageTitleFormat.isNull()) {
        mPageTitleFormat = platform::localizedString(QStringLiteral("PAGE"));
        // A translation without the marker would give every page the same title, so the plain
        // English form replaces it.
        if (!mPageTitleFormat.contains(QLatin1String("%@")))
            mPageTitleFormat = QStringLiteral("Page %@");
    }
    const QLocale locale;
    // Fills the gap up to the index: with two titles made and index 4 asked for, it appends those
    // of pages 3, 4 and 5. The format is copied first because replace changes the string it is
    // called on.
    while (mPageTitles.size() <= index)
        mPageTitles.append(QString(mPageTitleFormat).replace(QLatin1String("%@"), locale.toString(mPageTitles.size() + 1)));
    return mPageTitles[index];
}

QLStoryBoardBrowserItem QLPageBrowserController::itemFromProperties(const QLStoryBoardItemProperties& properties)
{
    QLStoryBoardBrowserItem item;
    item.icon = properties.image;
    item.name = pageTitle(properties.index);
    item.mediaIdentifier = properties.mediaIdentifier;
    item.hideControls = properties.hideControls;
    item.hideView = false;
    // The index counts from 0 and the title from 1, so index 0 goes with page 1.
    item.mediaIndex = properties.index;
    item.needsThumbnail = properties.isPlaceholder;
    item.delegate = this;
    return item;
}

QLPageBrowserController* QLPageBrowserController::currentStateBrowser() const
{
    const QLUDocument* lesson = document();
    const QLBaseState* current = lesson != nullptr ? lesson->stateMachine()->currentState() : nullptr;
    // The cast gives null for a controller that is no page browser, so callers must test the
    // result.
    return current != nullptr ? qobject_cast<QLPageBrowserController*>(current->currentStateController()) : nullptr;
}

QLStoryBoardViewController* QLPageBrowserController::storyBoardController() const
{
    const QLUDocument* lesson = document();
    return lesson != nullptr ? lesson->stateMachine()->storyBoardState()->storyBoardViewController() : nullptr;
}

void QLPageBrowserController::registerInverse(Inverse inverse, int index) const
{
    // This is the lesson's storyboard controller whatever mode is current, so a step does not
    // depend on the view it was made in.
    QLUDocument* lesson = document();
    QLStoryBoardViewController* target = storyBoardController();
    if (lesson == nullptr || target == nullptr)
        return;
    // The controller may be gone by the time the step runs; the guarded pointer is null then and
    // the step does nothing.
    QPointer<QLStoryBoardViewController> guarded(target);
    platform::UndoManager* undo = lesson->docUndoManager();
    undo->registerUndo(target, [guarded, inverse, index] {
        if (guarded == nullptr)
            return;
        // The index means what the called method takes it for. For kAdd it is the page before the
        // new one, so bringing a page back at 3 needs index 2, while kPaste needs 3 itself. An
        // operation that succeeds here updates the current browser, which registers the opposite
        // step in turn, and so redo gets its entry.
        switch (inverse) {
        case Inverse::kCut:
            guarded->cutItemAtIndex(index);
            break;
        case Inverse::kPaste:
            guarded->pasteItemAtIndex(index);
            break;
        case Inverse::kAdd:
            guarded->addItemAtIndex(index);
            break;
        case Inverse::kRemove:
            guarded->removeItemAtIndex(index);
            break;
        }
    });
    // One page operation is one step, whatever event it came from.
    undo->closeEventGroup();
}
