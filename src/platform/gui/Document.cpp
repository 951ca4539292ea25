/*
 * Holds a document's path and its count of unsaved changes, and calls documentStateDidChange after
 * either is set.
 */
#include "platform/gui/Document.h"

#include "platform/StringConvert.h"
#include "platform/gui/DocumentController.h"

namespace platform {

Document::~Document() = default;

QString Document::displayName() const
{
    if (mFilePath.isEmpty())
        return QStringLiteral("Untitled");
    return stringByDeletingPathExtension(lastPathComponent(mFilePath));
}

void Document::setFilePath(const QString& path)
{
    mFilePath = path;
    documentStateDidChange();
}

// The count may go below zero, when changes made before a clear are undone; that still counts as
// edited.
void Document::updateChangeCount(int change)
{
    if (change == kChangeDone)
        ++mChangeCount;
    else if (change == kChangeUndone)
        --mChangeCount;
    else if (change == kChangeCleared)
        mChangeCount = 0;
    documentStateDidChange();
}

void Document::close()
{
    // Deletion is only queued, so this object outlives the call.
    DocumentController::sharedDocumentController().removeDocument(this);
}

}  // namespace platform
