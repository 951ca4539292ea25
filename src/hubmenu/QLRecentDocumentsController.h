#pragma once

#include "hubmenu/QLHubMenuListDelegate.h"
#include "hubmenu/QLRecentDocumentsListView.h"

#include <QPointer>
#include <QStringList>

class QLHubMenuActions;
class QLRecentDocumentsListView;

// Owns the recent lessons shown in tab 0 of the panel (full paths, in display order): each
// row shows its file name, with the path as tooltip; a click asks the delegate to open it.
class QLRecentDocumentsController : public QLHubMenuListDelegate {
public:
    static constexpr int kRowHeight = 38;
    static constexpr const char* kColumn = "RecentDocuments";

    // Makes the list's one column and becomes its delegate.
    explicit QLRecentDocumentsController(QLRecentDocumentsListView* list);
    ~QLRecentDocumentsController() override;

    QLRecentDocumentsListView* recentDocuments() const { return mRecentDocuments; }
    const QStringList& recentFiles() const { return mRecentFiles; }
    // Replaces the rows, in the given order.
    void setRecentFiles(const QStringList& paths);

    QLHubMenuActions* delegate() const { return mDelegate; }
    void setDelegate(QLHubMenuActions* delegate) { mDelegate = delegate; }

    // The click action: opens the path of the list's selected row.
    void performOperation(QLHubMenuPrimaryListView* sender);

    int numberOfRowsInList(const QLHubMenuPrimaryListView* list) const override;
    int heightOfRow(QLHubMenuPrimaryListView* list, int row) override;
    void willDisplayCell(QLHubMenuPrimaryListView* list, QLHubMenuCell* cell, const QString& column, int row) override;
    void performClickAction(QLHubMenuPrimaryListView* list) override;
    QString toolTipForRow(QLHubMenuPrimaryListView* list, int row) override;

    // The file name a row shows for a path.
    static QString displayName(const QString& path);

private:
    QPointer<QLRecentDocumentsListView> mRecentDocuments;
    QStringList mRecentFiles;
    QLHubMenuActions* mDelegate = nullptr;
};
