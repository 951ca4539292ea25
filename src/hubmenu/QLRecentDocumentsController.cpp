/*
 * Feeds the recent documents list from a list of full paths and turns a click into a request to
 * open one. The row number is the index into the paths, so names, tooltips and clicks all follow
 * the order given to setRecentFiles. The list is held weakly and may go first.
 */
#include "hubmenu/QLRecentDocumentsController.h"

#include "hubmenu/QLHubMenuActions.h"
#include "hubmenu/QLHubMenuSecondaryCells.h"
#include "hubmenu/QLRecentDocumentsListView.h"
#include "platform/Precondition.h"

#include <QFileInfo>

QLRecentDocumentsController::QLRecentDocumentsController(QLRecentDocumentsListView* list)
    : mRecentDocuments(list)
{
    if (!list)
        platform::raisePreconditionFailure("inRecentDocumentsList");
    // The cell is set up before it is handed over, since the pointer is empty after the move.
    auto cell = std::make_unique<QLHubMenuSecondaryListTextCell>();
    cell->setTextAttributes(cell->font(), Qt::white);
    list->addColumn(QString::fromLatin1(kColumn), 0, std::move(cell));
    list->setDelegate(this);
}

// The list may outlive this object, so it must not keep a pointer to it.
QLRecentDocumentsController::~QLRecentDocumentsController()
{
    if (mRecentDocuments)
        mRecentDocuments->setDelegate(nullptr);
}

QString QLRecentDocumentsController::displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void QLRecentDocumentsController::setRecentFiles(const QStringList& paths)
{
    // The paths are stored before the reload, so that the list asks for the new rows.
    mRecentFiles = paths;
    if (mRecentDocuments)
        mRecentDocuments->reloadData();
}

void QLRecentDocumentsController::performOperation(QLHubMenuPrimaryListView* sender)
{
    if (!sender)
        platform::raisePreconditionFailure("inSender");
    const int row = sender->selectedRow();
    // No selection, a row beyond the paths or a missing delegate makes the click do nothing.
    if (row >= 0 && row < mRecentFiles.size() && mDelegate)
        mDelegate->openRecentDocumnetWithDocName(mRecentFiles.at(row));
}

int QLRecentDocumentsController::numberOfRowsInList(const QLHubMenuPrimaryListView*) const
{
    return int(mRecentFiles.size());
}

int QLRecentDocumentsController::heightOfRow(QLHubMenuPrimaryListView*, int)
{
    return kRowHeight;
}

void QLRecentDocumentsController::willDisplayCell(QLHubMenuPrimaryListView* list, QLHubMenuCell* cell, const QString&,
                                                  int row)
{
    auto* text = static_cast<QLHubMenuSecondaryListTextCell*>(cell);
    // A row past the end gets an empty title. The flags below are all set each time, so none
    // carries over from another row.
    text->setStringValue(row < mRecentFiles.size() ? displayName(mRecentFiles.at(row)) : QString());
    text->setIsInTrackingMode(row == list->currentActiveRow());
    text->setIsInTrackingModeOfKey(false);
    text->setIsRowSelected(false);
    text->setIsSeparator(false);
    text->setIsSwitched(false);
    text->setEnabled(true);
}

void QLRecentDocumentsController::performClickAction(QLHubMenuPrimaryListView* list)
{
    performOperation(list);
}

QString QLRecentDocumentsController::toolTipForRow(QLHubMenuPrimaryListView*, int row)
{
    // A row outside the paths is logged and gives an empty tooltip.
    if (row < 0 || row >= mRecentFiles.size()) {
        qWarning("Recent docs index beyond bounds");
        return {};
    }
    return mRecentFiles.at(row);
}
