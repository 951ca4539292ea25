#pragma once

#include "hubmenu/QLHubMenuItem.h"
#include "hubmenu/QLHubMenuListDelegate.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QLHubMenuActionController;
class QLHubMenuActions;
class QLHubMenuContentView;
class QLHubMenuHeader;
class QLHubMenuPrimaryListView;
class QLHubMenuSecondoryListView;
class QLRecentDocumentsController;
class QLRecentDocumentsListView;
class QLViewModeProtocol;
class QLabel;
class QScrollArea;
class QWidget;

// The teacher's main menu panel: eleven entries on one side, and beside them, under a
// header, either the recent lessons (tab 0) or the view modes the lesson allows (tab 1).
// Every command goes to the delegate, by default an action controller that hands it on to
// the document given with fwdDelegate. Right to left when the first preferred language is
// Arabic.
class QLHubMenuViewController : public QObject, public QLHubMenuListDelegate {
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 505;
    static constexpr int kWidening = 35;
    static constexpr int kPrimaryRowHeight = 45;
    static constexpr int kViewModeRowHeight = 40;
    static constexpr int kSeparatorRowHeight = 20;
    static constexpr int kEntryCount = 11;
    static constexpr int kViewModeCount = 9;
    static constexpr const char* kNoActionMessage = "No action has been defined for this item";

    QLHubMenuViewController();
    ~QLHubMenuViewController() override;

    // The panel, laid out on first use.
    QWidget* view();

    // Connects the panel to a document: the first one answers the guards, the latest one
    // takes the commands.
    void fwdDelegate(QObject* document);
    // Refills the recent list from "Recent documents list", newest first; without a stored
    // list the rows stay.
    void fetchAndUpdateRecentDocuments();
    // Widens the panel by 35 when a recent file name does not fit, else restores it.
    void updateHubMenu();

    // Runs the primary entry at the row.
    void performHubMenuOperationFor(int row) override;
    // Runs the view mode at the row while the view modes are shown.
    void performOperationFor(int row) override;
    void switchViewModeTo(int index);
    bool validateMenuItemFor(int index) const;
    bool validateMenuItemWithIndex(int row) override;
    // Click actions of the primary and the view-mode list.
    void performOperation(QLHubMenuPrimaryListView* sender);
    void performSecondaryHubMenuOperation(QLHubMenuPrimaryListView* sender);

    void switchToRecentDocuments() override;
    void switchToViewModes(bool withKeyRow) override;
    void switchToHubMenuFrom(QLHubMenuPrimaryListView* sender) override;

    QObject* currentDocument() const { return mCurrentDocument; }
    QLHubMenuActions* delegate() const { return mDelegate; }
    void setDelegate(QLHubMenuActions* delegate) { mDelegate = delegate; }
    QLabel* headerTitle() const { return mHeaderTitle; }
    QLHubMenuPrimaryListView* primaryListView() const { return mPrimaryListView; }
    QLHubMenuSecondoryListView* secondoryListViewForViewModes() const { return mSecondaryListViewForViewModes; }
    QLRecentDocumentsListView* recentDocumentsListView() const;
    QLRecentDocumentsController* recentDocumentsController() const { return mRecentDocumentController.get(); }
    const std::vector<QLHubMenuItem>& primaryItems() const { return mPrimaryMenuItems; }
    const std::vector<QLHubMenuItem>& secondoryItemsForViewModes() const { return mSecondoryItemsForViewModes; }
    // 0 recent documents, 1 view modes.
    int switchMode() const { return mSwitchMode; }
    int shownTab() const { return mShownTab; }

    // The parts that updateHubMenu widens, for the tests.
    QScrollArea* recentDocumentsScrollView() const { return mRecentDocsListView; }
    QScrollArea* viewModesScrollView() const { return mViewModes; }
    QScrollArea* thirdScrollView() const { return mMyQuillora; }
    QScrollArea* primaryScrollView() const { return mPrimaryList; }
    QWidget* tabView() const { return mSwitchPrimaryListView; }
    QLHubMenuHeader* header() const { return mHeader; }

    int numberOfRowsInList(const QLHubMenuPrimaryListView* list) const override;
    int heightOfRow(QLHubMenuPrimaryListView* list, int row) override;
    void willDisplayCell(QLHubMenuPrimaryListView* list, QLHubMenuCell* cell, const QString& column, int row) override;
    void performClickAction(QLHubMenuPrimaryListView* list) override;

private:
    void loadView();
    void saveDefaultSize();
    void prepareData();
    void prepareDataForViewModes();
    void configurePrimaryListViewTextAttributes();
    void selectTab(int index);
    void primaryHubMenuWillDisplayCell(QLHubMenuCell* cell, const QString& column, int row);
    void secondoryHubMenuWillDisplayCell(QLHubMenuCell* cell, const QString& column, int row);
    QString localized(const char* key) const;
    QLViewModeProtocol* guards() const;

    std::vector<QLHubMenuItem> mPrimaryMenuItems;
    std::vector<QLHubMenuItem> mSecondoryItemsForViewModes;
    QPointer<QLHubMenuContentView> mView;
    QLHubMenuPrimaryListView* mPrimaryListView = nullptr;
    QLHubMenuSecondoryListView* mSecondaryListViewForViewModes = nullptr;
    QLHubMenuActions* mDelegate = nullptr;
    QLabel* mHeaderTitle = nullptr;
    std::unique_ptr<QLRecentDocumentsController> mRecentDocumentController;
    QWidget* mSwitchPrimaryListView = nullptr;
    QScrollArea* mRecentDocsListView = nullptr;
    QScrollArea* mViewModes = nullptr;
    QScrollArea* mMyQuillora = nullptr;
    QScrollArea* mPrimaryList = nullptr;
    QLHubMenuHeader* mHeader = nullptr;
    int mSwitchMode = 1;
    int mShownTab = 0;
    QPointer<QObject> mCurrentDocument;
    std::unique_ptr<QLHubMenuActionController> mActionController;
    int mPrimaryListDefaultx = 0;
    int mHeadreDefaultWidth = 0;
    int mhubMenuContentViewDefaultWidth = 0;
    int mSecondoryViewDefaultWidth = 0;
    int mViewModesDefaultWidth = 0;
    int mMyQuilloraDefaultWidth = 0;
    int mRecenDocsDefaultWidth = 0;
    QFont mPrimaryListViewTextFont;
    QColor mPrimaryListViewTextColour;
};
