/*
 * Decides whether a quit may go ahead, choosing its way by the number of edited lessons: none,
 * one, or more. The first refusal from a lesson ends the run with false.
 */
#include "shell/QLQuitRoad.h"

#include "shell/QLSavingDocument.h"

#include <algorithm>

bool QLQuitRoad::run(const QList<QLSavingDocument*>& documents) const
{
    const auto edited = std::count_if(documents.begin(), documents.end(),
                                      [](const QLSavingDocument* document) { return document->isDocumentEdited(); });
    if (edited == 0)
        return true;
    if (edited == 1) {
        // Walks through all lessons, not just the edited one, so unedited lessons get the call
        // too.
        for (QLSavingDocument* document : documents) {
            if (!document->saveAndExitDocument())
                return false;
            document->updateChangeCount(platform::Document::kChangeCleared);
        }
        return true;
    }
    // Without an alert function the answer counts as cancel, so unsaved work stops the quit.
    switch (mAlert ? mAlert(int(edited)) : kCancel) {
    case kReviewChanges:
        for (QLSavingDocument* document : documents) {
            if (!document->isDocumentEdited())
                continue;
            if (!document->saveAndExitDocument())
                return false;
            document->updateChangeCount(platform::Document::kChangeCleared);
            // Each lesson closes as soon as it is dealt with. If the third edited lesson refuses,
            // the first two are already closed.
            document->closeMainWindow();
            document->close();
        }
        return true;
    case kDiscardChanges:
        for (QLSavingDocument* document : documents)
            document->updateChangeCount(platform::Document::kChangeCleared);
        return true;
    default:
        return false;
    }
}
