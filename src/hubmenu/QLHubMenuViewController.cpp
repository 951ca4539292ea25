/*
 * Builds the hub menu panel on first use and keeps its lists, header and pages in step. The lists
 * hold no entries of their own: they ask this class for row counts, heights and cell contents,
 * which come from the items made out of the two tables below. Switching between recent documents
 * and view modes changes the header, the visible page, the key row and mSwitchMode, which the cell
 * set-up reads at the next repaint. The recent list has its own controller, which shares the
 * command delegate when the panel is built.
 */
#include "hubmenu/QLHubMenuViewController.h"

#include "hubmenu/QLHubMenuActionController.h"
#include "hubmenu/QLHubMenuBackgrounds.h"
#include "hubmenu/QLHubMenuResourceManager.h"
#include "hubmenu/QLHubMenuSecondaryCells.h"
#include "hubmenu/QLHubMenuSecondoryListView.h"
#include "hubmenu/QLRecentDocumentsController.h"
#include "hubmenu/QLRecentDocumentsList.h"
#include "hubmenu/QLRecentDocumentsListView.h"
#include "platform/PreferredLanguage.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>

namespace {

// The title key goes through localized() and the image is a png resource name without its ending;
// a null title key marks a separator.
struct EntryRow {
    const char* titleKey;
    const char* image;
};

// The position is the row number and the tag of the item, and prepareData reads exactly
// kEntryCount entries. "View modes" has to stay at kViewModesRow, which gets the arrow and the
// highlight, and "My quillora" at row 7, which switchToHubMenuFrom uses.
constexpr EntryRow kEntries[] = {
    {"New", "new_1"},         {"Open", "open_1"},         {"Save", "save_1"},
    {"Save as", "save-as_1"}, {"Insert", "insert_1"},     {"Print", "print"},
    {"View modes", "view-mode_1"}, {"My quillora", "settings_1"}, {"Activities", "sample-activities_1"},
    {"Help", "about_1"},      {"Exit quillora", "exit_1"},
};

// The null entries sit at rows 3 and 5, numbers that heightOfRow and the cell set-up repeat, so
// moving a separator means changing them there too. The row is also the index passed to
// validateMenuItemFor.
constexpr EntryRow kViewModes[] = {
    {"Edit mode", "edit_1"}, {"Split screen mode", "split-screen_1"}, {"Storyboard mode", "storyboard_1"},
    {nullptr, nullptr},      {"Full screen mode", "full-screen_1"},    {nullptr, nullptr},
    {"Side panel mode", "slide-view_1"}, {"Glass mode", "glass"},      {"Spotlight mode", "spotlight"},
};

// These names tie the columns added in loadView to the column argument of the cell set-up; they
// tell the columns apart by nothing else.
const QString kImageColumn = QStringLiteral("PrimaryImage");
const QString kTextColumn = QStringLiteral("PrimaryText");
const QString kSecImageColumn = QStringLiteral("secImage");

// Panel geometry: the primary column beside the header and the tab view.
constexpr int kPrimaryListWidth = 240;
// With 11 rows of 45 the primary list ends at 5 + 495 = 500, which leaves the same 5 below it in
// the panel of 505.
constexpr int kPrimaryListTop = 5;
constexpr int kSubListWidth = 280;
constexpr int kHeaderHeight = 34;
constexpr int kViewModeImageWidth = 44;

// Wraps the content in a frameless scroll area that owns it from then on and lets the panel's
// background show through.
QScrollArea* scrollView(QWidget* parent, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);
    return scroll;
}

void setWidth(QWidget* widget, int width)
{
    widget->setGeometry(widget->x(), widget->y(), width, widget->height());
}

}  // namespace

// Creates no widgets; they come with the first call that needs the panel.
QLHubMenuViewController::QLHubMenuViewController() = default;

// The panel is held by a QPointer, so if a parent widget has already deleted it there is nothing
// left to delete here. It goes before the members do, so the recent documents controller then
// finds its list pointer null and leaves the list alone.
QLHubMenuViewController::~QLHubMenuViewController()
{
    mPrimaryMenuItems.clear();
    if (mView)
        delete mView.data();
}

QString QLHubMenuViewController::localized(const char* key) const
{
    return QLHubMenuResourceManager::sharedManager().localizedStringFromResourceForKey(QString::fromLatin1(key));
}

// Should the panel be deleted from outside, the pointer turns null and the next call builds a new
// one.
QWidget* QLHubMenuViewController::view()
{
    if (!mView)
        loadView();
    return mView;
}

// Null until loadView has made the controller, and again once the list itself is gone.
QLRecentDocumentsListView* QLHubMenuViewController::recentDocumentsListView() const
{
    return mRecentDocumentController ? mRecentDocumentController->recentDocuments() : nullptr;
}

// The order matters: widgets and columns first, then the items, then the delegates that read those
// items, and last the first page and the focus.
void QLHubMenuViewController::loadView()
{
    const bool rightToLeft = platform::isArabicPreferredLanguage();
    const int width = kPrimaryListWidth + kSubListWidth;
    mView = new QLHubMenuContentView;
    mView->setObjectName(QStringLiteral("HubMenu"));
    mView->resize(width, kPanelHeight);

    // Left to right the primary column is at 0 and the pages at 240; right to left the pages are
    // at 0 and the column at 280. Both add up to a width of 520.
    const int primaryX = rightToLeft ? kSubListWidth : 0;
    const int subX = rightToLeft ? 0 : kPrimaryListWidth;
    mPrimaryListView = new QLHubMenuPrimaryListView;
    mPrimaryList = scrollView(mView, mPrimaryListView);
    mPrimaryList->setGeometry(primaryX, kPrimaryListTop, kPrimaryListWidth, kEntryCount * kPrimaryRowHeight);
    mPrimaryList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    mHeader = new QLHubMenuHeader(mView);
    mHeader->setGeometry(subX, 0, kSubListWidth, kHeaderHeight);
    mHeaderTitle = new QLabel(mHeader);
    mHeaderTitle->setFont(QLHubMenuResourceManager::systemFontOfSize(14, true));
    mHeaderTitle->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    mHeaderTitle->setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    mHeaderTitle->setGeometry(12, 0, kSubListWidth - 24, kHeaderHeight);

    mSwitchPrimaryListView = new QWidget(mView);
    mSwitchPrimaryListView->setGeometry(subX, kHeaderHeight, kSubListWidth, kPanelHeight - kHeaderHeight);
    // The pages lie on top of one another in the tab view's own coordinates, each 280 by 505 - 34
    // = 471; selectTab decides between the first two.
    const QRect page(0, 0, kSubListWidth, kPanelHeight - kHeaderHeight);
    auto* recentList = new QLRecentDocumentsListView;
    mRecentDocsListView = scrollView(mSwitchPrimaryListView, recentList);
    mRecentDocsListView->setGeometry(page);
    mSecondaryListViewForViewModes = new QLHubMenuSecondoryListView;
    mViewModes = scrollView(mSwitchPrimaryListView, mSecondaryListViewForViewModes);
    mViewModes->setGeometry(page);
    mMyQuillora = scrollView(mSwitchPrimaryListView, new QWidget);
    mMyQuillora->setGeometry(page);
    mMyQuillora->hide();

    // Columns: the pictures stay outside, the titles between them.
    mPrimaryListView->addColumn(kImageColumn, rightToLeft ? 20 : 60, std::make_unique<QLIconCell>());
    mPrimaryListView->addColumn(kTextColumn, 0, std::make_unique<QLHubMenuTextCell>());
    mPrimaryListView->addColumn(kSecImageColumn, rightToLeft ? 60 : 20, std::make_unique<QLIconCell>());
    // Here the columns themselves change places for right to left, whereas the primary list keeps
    // its column order and has its pictures swapped in prepareData.
    if (rightToLeft) {
        mSecondaryListViewForViewModes->addColumn(kTextColumn, 0, std::make_unique<QLHubMenuSecondaryListTextCell>());
        mSecondaryListViewForViewModes->addColumn(kImageColumn, kViewModeImageWidth, std::make_unique<QLHubMenuSecondoryListIconCell>());
    } else {
        mSecondaryListViewForViewModes->addColumn(kImageColumn, kViewModeImageWidth, std::make_unique<QLHubMenuSecondoryListIconCell>());
        mSecondaryListViewForViewModes->addColumn(kTextColumn, 0, std::make_unique<QLHubMenuSecondaryListTextCell>());
    }
    // The controller adds the list's column and becomes its delegate, so it must exist before
    // fetchAndUpdateRecentDocuments, which does nothing without it.
    mRecentDocumentController = std::make_unique<QLRecentDocumentsController>(recentList);

    // Set-up, as the panel's layout is loaded.
    saveDefaultSize();
    mSecondaryListViewForViewModes->setBackgroundBrush(secondaryListPattern());
    prepareData();
    prepareDataForViewModes();
    configurePrimaryListViewTextAttributes();
    mPrimaryListView->setDelegate(this);
    mSecondaryListViewForViewModes->setDelegate(this);
    mHeaderTitle->setText(localized("Recent documents"));
    selectTab(0);
    fetchAndUpdateRecentDocuments();
    // A delegate set before the panel was built is kept; the default action controller is made
    // only when there is none.
    if (!mDelegate) {
        mActionController = std::make_unique<QLHubMenuActionController>();
        mDelegate = mActionController.get();
    }
    mRecentDocumentController->setDelegate(mDelegate);
    mPrimaryListView->setFocus();
}

// Records the unwidened geometry that updateHubMenu counts from, so it must run before any
// widening; otherwise the extra width would become part of the defaults.
void QLHubMenuViewController::saveDefaultSize()
{
    mViewModesDefaultWidth = mViewModes->width();
    mMyQuilloraDefaultWidth = mMyQuillora->width();
    mRecenDocsDefaultWidth = mRecentDocsListView->width();
    mHeadreDefaultWidth = mHeader->width();
    mSecondoryViewDefaultWidth = mSwitchPrimaryListView->width();
    mhubMenuContentViewDefaultWidth = mView->width();
    mPrimaryListDefaultx = mPrimaryList->x();
}

void QLHubMenuViewController::prepareData()
{
    QLHubMenuResourceManager& resources = QLHubMenuResourceManager::sharedManager();
    const bool rightToLeft = platform::isArabicPreferredLanguage();
    mPrimaryMenuItems.clear();
    for (int row = 0; row < kEntryCount; ++row) {
        QLHubMenuItem item;
        item.setTitle(localized(kEntries[row].titleKey));
        const QImage image = resources.loadImageNamed(QString::fromLatin1(kEntries[row].image), QStringLiteral("png"));
        // Stays null for the other rows, whose arrow column is therefore empty.
        QImage arrow;
        if (row == QLHubMenuPrimaryListView::kViewModesRow) {
            arrow = resources.loadImageNamed(QString::fromLatin1(rightToLeft ? "sec_hubMenu_icon_flip" : "sec_hubMenu_icon"),
                                             QStringLiteral("png"));
            // A missing resource stays a null image; scaling one would only make Qt print a
            // warning.
            if (!arrow.isNull())
                arrow = arrow.scaled(10, 17, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // Column names stand for positions, not for content: right to left, "PrimaryImage" is
        // still the left column but is 20 wide instead of 60, so it takes the arrow and the right
        // column takes the entry's picture.
        item.setIcon(rightToLeft ? arrow : image);
        item.setSecIcon(rightToLeft ? image : arrow);
        item.setTag(row);
        item.setIsGroup(row == QLHubMenuPrimaryListView::kViewModesRow);
        mPrimaryMenuItems.push_back(item);
    }
    mView->resize(mView->width(), kPanelHeight);
    mPrimaryListView->setBackgroundBrush(Qt::NoBrush);
}

// A separator gets an item without title and icon, so that item indexes and row numbers stay
// equal.
void QLHubMenuViewController::prepareDataForViewModes()
{
    QLHubMenuResourceManager& resources = QLHubMenuResourceManager::sharedManager();
    mSecondoryItemsForViewModes.clear();
    for (const EntryRow& row : kViewModes) {
        QLHubMenuItem item;
        if (row.titleKey) {
            item.setTitle(localized(row.titleKey));
            item.setIcon(resources.loadImageNamed(QString::fromLatin1(row.image), QStringLiteral("png")));
        }
        // The key is compared as text, after the null check; rows 3, 5 and 6 become groups.
        item.setIsGroup(!row.titleKey || QLatin1String(row.titleKey) == QLatin1String("Side panel mode"));
        mSecondoryItemsForViewModes.push_back(item);
    }
}

void QLHubMenuViewController::configurePrimaryListViewTextAttributes()
{
    mPrimaryListViewTextFont = QLHubMenuResourceManager::systemFontOfSize(12, true);
    mPrimaryListViewTextColour = Qt::white;
}

// After calls with A and then B, the current document is still A while the default action
// controller hands commands to B. Once A is destroyed its QPointer is null, and the next call
// fills it again.
void QLHubMenuViewController::fwdDelegate(QObject* document)
{
    if (!mCurrentDocument)
        mCurrentDocument = document;
    // This can run before the panel is built; loadView then finds the delegate set and makes no
    // second controller.
    if (!mDelegate) {
        mActionController = std::make_unique<QLHubMenuActionController>();
        mDelegate = mActionController.get();
        if (mRecentDocumentController)
            mRecentDocumentController->setDelegate(mDelegate);
    }
    // A delegate set from outside is not told about the document.
    if (mActionController && mDelegate == mActionController.get())
        mActionController->setDelegate(document);
}

void QLHubMenuViewController::fetchAndUpdateRecentDocuments()
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (!mRecentDocumentController || !defaults.contains(kRecentDocumentsList))
        return;
    QStringList newestFirst;
    // The stored list has the newest last, so prepending turns a, b, c into c, b, a. Values that
    // are not strings are skipped.
    for (const QVariant& path : defaults.arrayValue(kRecentDocumentsList))
        if (path.typeId() == QMetaType::QString)
            newestFirst.prepend(path.toString());
    mRecentDocumentController->setRecentFiles(newestFirst);
}

void QLHubMenuViewController::updateHubMenu()
{
    // The panel must exist first, as loadView also records the default widths used below.
    view();
    const qreal available = mRecentDocsListView->width() - 12;
    const QFontMetricsF metrics(QLHubMenuResourceManager::systemFontOfSize(12));
    bool tooNarrow = false;
    for (const QVariant& path : platform::UserDefaults::standard().arrayValue(kRecentDocumentsList))
        if (path.typeId() == QMetaType::QString && metrics.horizontalAdvance(QFileInfo(path.toString()).fileName()) > available)
            tooNarrow = true;
    // Each width is the saved default plus this, so repeated widening does not add up: the panel
    // is 520 or 555 wide, the pages 280 or 315.
    const int extra = tooNarrow ? kWidening : 0;
    setWidth(mView, mhubMenuContentViewDefaultWidth + extra);
    setWidth(mSwitchPrimaryListView, mSecondoryViewDefaultWidth + extra);
    setWidth(mHeader, mHeadreDefaultWidth + extra);
    setWidth(mRecentDocsListView, mRecenDocsDefaultWidth + extra);
    setWidth(mViewModes, mViewModesDefaultWidth + extra);
    setWidth(mMyQuillora, mMyQuilloraDefaultWidth + extra);
    // Right to left the primary column lies beyond the pages and has to make room: it moves from
    // 280 to 315 and still ends at the panel's edge, 315 + 240 = 555.
    if (platform::isArabicPreferredLanguage())
        mPrimaryList->move(mPrimaryListDefaultx + extra, mPrimaryList->y());
}

// Only the visible page changes here; the switch methods set mSwitchMode themselves.
void QLHubMenuViewController::selectTab(int index)
{
    mShownTab = index;
    mRecentDocsListView->setVisible(index == 0);
    mViewModes->setVisible(index == 1);
}

// Does not build the panel when there is none. Mode 0 takes the highlight off the "View modes"
// row, which the repaint at the end makes visible.
void QLHubMenuViewController::switchToRecentDocuments()
{
    if (!mView)
        return;
    mHeaderTitle->setText(localized("Recent Documents"));
    selectTab(0);
    mSwitchMode = 0;
    mPrimaryListView->update();
}

void QLHubMenuViewController::switchToViewModes(bool withKeyRow)
{
    view();
    // Only one list shows a key row at a time, so the primary list gives up its own before the
    // view modes get theirs.
    mPrimaryListView->setKeyEventRow(-1);
    QLHubMenuSecondoryListView* modes = mSecondaryListViewForViewModes;
    if (withKeyRow) {
        int row = 0;
        // Finds the first allowed mode: if rows 0 and 1 are refused and 2 is allowed, the key row
        // is 2. The search stops at the last row, 8, even if that one is refused, so the row stays
        // in range.
        while (row < kViewModeCount - 1 && !validateMenuItemFor(row))
            ++row;
        modes->setKeyEventRow(row);
    } else {
        modes->setKeyEventRow(-1);
    }
    mHeaderTitle->setText(localized("View modes"));
    selectTab(1);
    mSwitchMode = 1;
    // Keys go to the view modes from here on, even when no key row is shown yet.
    modes->setFocus();
    modes->update();
    mPrimaryListView->update();
}

void QLHubMenuViewController::switchToHubMenuFrom(QLHubMenuPrimaryListView* sender)
{
    view();
    // The key row returns to the entry the sender belongs to: "View modes" for the view-mode list,
    // row 7, "My quillora", for another sender.
    mPrimaryListView->setKeyEventRow(sender == mSecondaryListViewForViewModes ? QLHubMenuPrimaryListView::kViewModesRow : 7);
    mPrimaryListView->setFocus();
    switchToRecentDocuments();
}

int QLHubMenuViewController::numberOfRowsInList(const QLHubMenuPrimaryListView* list) const
{
    if (list == mPrimaryListView)
        return int(mPrimaryMenuItems.size());
    return int(mSecondoryItemsForViewModes.size());
}

// Seven modes of 40 and two separators of 20 make 320, which fits the page height of 471.
int QLHubMenuViewController::heightOfRow(QLHubMenuPrimaryListView* list, int row)
{
    if (list == mSecondaryListViewForViewModes)
        return row == 3 || row == 5 ? kSeparatorRowHeight : kViewModeRowHeight;
    return kPrimaryRowHeight;
}

void QLHubMenuViewController::willDisplayCell(QLHubMenuPrimaryListView* list, QLHubMenuCell* cell, const QString& column,
                                              int row)
{
    if (list == mPrimaryListView)
        primaryHubMenuWillDisplayCell(cell, column, row);
    else
        secondoryHubMenuWillDisplayCell(cell, column, row);
}

void QLHubMenuViewController::primaryHubMenuWillDisplayCell(QLHubMenuCell* cell, const QString& column, int row)
{
    if (row < 0 || row >= int(mPrimaryMenuItems.size()))
        return;
    const QLHubMenuItem& item = mPrimaryMenuItems[size_t(row)];
    // The cast is unchecked, so each cell that loadView adds to the primary list has to be of this
    // type.
    auto* primary = static_cast<QLHubMenuPrimaryRowCell*>(cell);
    // Keeps the "View modes" entry highlighted as long as its modes are shown beside it.
    primary->setIsSelected(mSwitchMode == 1 && row == QLHubMenuPrimaryListView::kViewModesRow);
    primary->setIsInTrackingMode(row == mPrimaryListView->currentActiveRow());
    primary->setIsInTrackingModeOfKey(row == mPrimaryListView->keyEventRow());
    primary->setIsRowActive(true);
    primary->setEnabled(true);
    if (column == kTextColumn) {
        primary->setStringValue(item.title());
        primary->setTextAttributes(mPrimaryListViewTextFont, mPrimaryListViewTextColour);
    } else {
        primary->setImage(column == kImageColumn ? item.icon() : item.secIcon());
    }
}

// Separator rows never appear hovered, selected or as the key row, whatever row numbers the list
// reports.
void QLHubMenuViewController::secondoryHubMenuWillDisplayCell(QLHubMenuCell* cell, const QString& column, int row)
{
    if (row < 0 || row >= int(mSecondoryItemsForViewModes.size()))
        return;
    const QLHubMenuItem& item = mSecondoryItemsForViewModes[size_t(row)];
    const bool separator = row == 3 || row == 5;
    QLHubMenuSecondaryListTextCell* text = nullptr;
    QLHubMenuSecondoryListIconCell* icon = nullptr;
    const QLHubMenuSecondoryListView* list = mSecondaryListViewForViewModes;
    // The column name alone decides which type the cell is cast to, so it must match the cell
    // added under that name in loadView.
    if (column == kTextColumn) {
        text = static_cast<QLHubMenuSecondaryListTextCell*>(cell);
        text->setIsSeparator(separator);
        text->setIsSwitched(mSwitchMode == 1);
        text->setStringValue(item.title());
        text->setIsRowSelected(!separator && (row == list->clickedRow() || row == list->selectedRow()));
    } else {
        icon = static_cast<QLHubMenuSecondoryListIconCell*>(cell);
        icon->setIsSeparator(separator);
        icon->setImage(item.icon());
        icon->setIsRowSelected(!separator && row == list->selectedRow());
    }
    cell->setIsInTrackingMode(!separator && row == list->currentActiveRow());
    cell->setIsInTrackingModeOfKey(!separator && row == list->keyEventRow());
    cell->setEnabled(true);
    // Must come last, because it overrides the flags set just above: a mode the document does not
    // allow is drawn disabled and without any tracking.
    if (mSwitchMode == 1 && !validateMenuItemFor(row)) {
        cell->setEnabled(false);
        cell->setIsInTrackingMode(false);
        cell->setIsInTrackingModeOfKey(false);
    }
}

void QLHubMenuViewController::performClickAction(QLHubMenuPrimaryListView* list)
{
    if (list == mPrimaryListView)
        performOperation(list);
    else
        performSecondaryHubMenuOperation(list);
}
