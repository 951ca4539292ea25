/*
 * Carries one thumbnail's values and passes its button clicks and title edits on to the strip's
 * delegate, doing nothing while no delegate is set. Refilling a page copies new values into its
 * existing items through takeValuesOf instead of replacing them.
 */
#include "uicontrols/QLMultimediaBrowserItem.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLMultimediaProtocols.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Ends the text edit that has the window's keyboard focus, if one has.
void endEditing(QWidget* window)
{
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        // Emitted by hand because focusWidget also names a line edit in an inactive window, where
        // clearFocus sends no focus-out event and so brings no editingFinished.
        emit line->editingFinished();
        line->clearFocus();
    } else if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) {
        focus->clearFocus();
    }
}

}  // namespace

void QLMultimediaBrowserItem::localizeTooltips()
{
    mAddButtonTooltip = platform::localizedString(QStringLiteral("ADD_TO_PAGE"));
    mEditButtonTooltip = platform::localizedString(QStringLiteral("EDIT_TAGGING_INFORMATION"));
    mDeleteButtonTooltip = platform::localizedString(QStringLiteral("DELETE_FROM_MYMEDIA_BANK"));
}

void QLMultimediaBrowserItem::takeValuesOf(const QLMultimediaBrowserItem& other)
{
    // mDelegate is left out: the receiving item keeps its own.
    mThumbnailImage = other.mThumbnailImage;
    mTitle = other.mTitle;
    mMediaID = other.mMediaID;
    mShouldHide = other.mShouldHide;
    mMediaIndex = other.mMediaIndex;
    mCanRemove = other.mCanRemove;
    localizeTooltips();
}

void QLMultimediaBrowserItem::updateTitle(QLTexturedTextField* field)
{
    if (mDelegate)
        mDelegate->updateMediaFileAtIndex(mMediaIndex.value_or(0), field->text());
}

void QLMultimediaBrowserItem::tagButtonClicked(int index)
{
    if (mDelegate)
        mDelegate->tagMediaAtIndex(index);
}

void QLMultimediaBrowserItem::addWidgetMediaToCanvas(int index)
{
    if (mDelegate)
        mDelegate->addMediaToCanvasForIndex(index);
}

void QLMultimediaBrowserItem::deleteButtonClicked(int index)
{
    if (!mDelegate)
        return;
    // Ending the edit first lets the title be stored while its index still refers to this item;
    // after the deletion it could name another.
    if (QWidget* holder = mDelegate->holderView())
        endEditing(holder->window());
    mDelegate->mediaDeletedAtIndex(index);
}
