/*
 * Builds the multimedia toolbar and turns its keyword field, pop-up lists and type boxes into
 * searches of the media service adopter. A changed list or box sets a mark and calls
 * performSearch, which reads the marked controls, takes the other choices from the adopter's last
 * parameters and clears the marks. Notifications refresh the types, the strip or the button
 * states. The page dots lie outside the layouts and are placed by hand from the result count and
 * the main toolbar's rectangle. The adopter may be null, which gives empty lists and no search.
 */
#include "toolbars/QLMultimediaToolbarController.h"

#include "model/QLMediaTypes.h"
#include "platform/LocalizedString.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Screen.h"
#include "toolbars/QLCloseToolbarPicture.h"
#include "toolbars/QLConfirmAlertViewController.h"
#include "toolbars/QLDotView.h"
#include "toolbars/QLMediaFilePanelFilter.h"
#include "media/QLMediaNotifications.h"
#include "media/QLMediaServiceAdopter.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLProgressBarViewController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLToolbarButton.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The dark plate behind the controls, on which the status line and the boxes' titles are
// drawn in white and the page dots in white and black.
class ControlsPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the painter's default pen would draw an outline round the plate.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x55, 0x71, 0x94));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

// Room for two rows of controls: 5 + 24 + 4 + 24 + 5 = 62, from the margins, control heights and
// spacing set in makeControlsPanel.
constexpr int kPanelHeight = 62;
constexpr int kControlHeight = 24;
constexpr int kBoxGap = 8;
const QSize kDotViewSize(150, 10);

// A null widget gives false, since qobject_cast passes null through.
bool isTextObject(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr
           || qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

}  // namespace

// Built once and then shared by reference. It must hold at least one type, because the methods
// that place the boxes use mTypeBoxes.first().
const QStringList& QLMultimediaToolbarController::boxedTypes()
{
    // In the order of the adopters' sorted type names, so that the video box comes last.
    static const QStringList types = [] {
        QStringList names;
        for (eWidgetMediaType type : {kMediaTypeAudio, kMediaTypeDocuments, kMediaTypeIllustrations,
                                      kMediaTypeInteractive, kMediaTypePhotos, kMediaTypeQuilloraContent,
                                      kMediaTypeVideo})
            names << QString::fromStdString(QLUtility::GetResourceTypeString(type));
        return names;
    }();
    return types;
}

QLMultimediaToolbarController::QLMultimediaToolbarController(QLToolbarDocument* document)
    : QLMediaStripToolbarController(document)
{
    mOpenPanelAccessoryViewController.setShowDefaultOption(true);
    mOpenPanelAccessoryViewController.setDelegate(this);
}

QLMultimediaToolbarController::~QLMultimediaToolbarController() = default;

// The strip lies above a band made of the controls panel and the close button. It has the stretch,
// so it takes the height that the fixed panel leaves.
QWidget* QLMultimediaToolbarController::loadView()
{
    QWidget* root = makeRootView(kHeight);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(8, 4, 8, 6);
    column->setSpacing(4);
    column->addWidget(makeStripHolder(root), 1);
    // The close button beside the panel, on the toolbar's own light background.
    auto* band = new QHBoxLayout;
    band->setSpacing(6);
    band->addWidget(makeControlsPanel(root), 1);
    mMinimizeViewButton = new QLToolbarButton(root);
    mMinimizeViewButton->setFixedSize(kControlHeight + 2, kControlHeight + 2);
    mMinimizeViewButton->setToolTip(QLUIToolsResourceManager::sharedManager().localizedStringForKey(QStringLiteral("CloseToolbar")));
    // The delegate is looked up at the click, so it may be set after the view is built.
    connect(mMinimizeViewButton, &QAbstractButton::clicked, this, [this] {
        if (mDelegate != nullptr)
            mDelegate->closeCurrentToolbar();
    });
    band->addWidget(mMinimizeViewButton);
    column->addLayout(band);

    // In no layout, so it needs a size here and a place from placeDotView. Being made after the
    // panel, it is stacked above it.
    mDotView = new QLDotView(root);
    mDotView->resize(kDotViewSize);

    // The call-backs capture this, so they must not run once the controller is gone; the returned
    // observers are kept in members.
    auto& centre = platform::NotificationCenter::defaultCenter();
    mTypesObserver = centre.addObserver(kUpdateTypesListNotification, nullptr,
                                        [this](const platform::Notification&) { refreshResourceType(); });
    // Shows the strip again without a new search, unlike the types notification above, which
    // searches from the start.
    mRefreshObserver = centre.addObserver(kRefreshListNotification, nullptr,
                                          [this](const platform::Notification&) { mAnimationController->displayView(); });
    mStateObserver = centre.addObserver(kViewModeStateChangedNotification, nullptr,
                                        [this](const platform::Notification&) { updateCaptureFlags(); });
    setCloseToolbarImage();
    updateCaptureFlags();
    return root;
}

// Makes the two rows of controls and connects them. The type boxes are only created here;
// loadResourceTypesView later decides which are shown and where.
QWidget* QLMultimediaToolbarController::makeControlsPanel(QWidget* parent)
{
    mControlsHolderView = new ControlsPanel(parent);
    mControlsHolderView->setFixedHeight(kPanelHeight);
    auto* lines = new QVBoxLayout(mControlsHolderView);
    lines->setContentsMargins(8, 5, 8, 5);
    lines->setSpacing(4);

    // Keywords on the left, the lists and buttons on the right, the dots between them.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    mCatagoriesSearchField = new QLSearchField(mControlsHolderView);
    mCatagoriesSearchField->setFixedSize(200, kControlHeight);
    top->addWidget(mCatagoriesSearchField);
    top->addStretch(1);
    mMediaBankPopup = new QLPopUpButton(mControlsHolderView);
    mCatagoriesPopup = new QLPopUpButton(mControlsHolderView);
    for (QLPopUpButton* list : {mMediaBankPopup.data(), mCatagoriesPopup.data()}) {
        list->setFixedSize(140, kControlHeight);
        top->addWidget(list);
    }
    mCatagoriesPopup->setToolTip(localized("MEDIA FILTER"));
    mMyFilesButton = new QLResizableButton(mControlsHolderView);
    mMyFilesButton->setText(localized("MY_FILES"));
    mMyFilesButton->setFrameSize(QSize(90, kControlHeight));
    top->addWidget(mMyFilesButton);
    mImportButton = new QLResizableButton(mControlsHolderView);
    mImportButton->setText(localized("IMPORT_MEDIA"));
    mImportButton->setToolTip(localized("IMPORT_MEDIA_TIP"));
    mImportButton->setFrameSize(QSize(90, kControlHeight));
    top->addWidget(mImportButton);
    mScannerButton = new QLResizableButton(mControlsHolderView);
    mScannerButton->setObjectName(QStringLiteral("ScannerButton"));
    mScannerButton->setText(localized("SCANNER_BUTTON"));
    mScannerButton->setToolTip(localized("SCANNER_BUTTON_TIP"));
    mScannerButton->setFrameSize(QSize(90, kControlHeight));
    top->addWidget(mScannerButton);
    mVideoButton = new QLResizableButton(mControlsHolderView);
    mVideoButton->setText(localized("RECORD_VIDEO"));
    mVideoButton->setFrameSize(QSize(100, kControlHeight));
    top->addWidget(mVideoButton);
    mAudioButton = new QLResizableButton(mControlsHolderView);
    mAudioButton->setText(localized("RECORD_SOUND"));
    mAudioButton->setFrameSize(QSize(100, kControlHeight));
    top->addWidget(mAudioButton);
    lines->addLayout(top);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    mResourceTypesHolderView = new QWidget(mControlsHolderView);
    // Sums the box widths with a gap after each one: boxes of 60, 80 and 50 give 68 + 88 + 58 =
    // 214 for the holder.
    int width = 0;
    for (const QString& type : boxedTypes()) {
        auto* box = new QLCheckButton(mResourceTypesHolderView);
        box->setText(platform::localizedString(type));
        box->setChecked(true);
        box->setFixedSize(box->sizeHint());
        width += box->width() + kBoxGap;
        // Qt does not send clicked for setChecked, so ticking a box in code starts no search.
        connect(box, &QAbstractButton::clicked, this, &QLMultimediaToolbarController::resourceTypeChanged);
        mTypeBoxes.append(box);
        // mTypeTags runs parallel to mTypeBoxes. A tag is the box's index in the adopter's type
        // list, or -1 while the adopter does not offer that type.
        mTypeTags.append(-1);
    }
    mResourceTypesHolderView->setFixedSize(width, mTypeBoxes.first()->height());
    // The boxes start at the holder's left end, or its right end for Arabic.
    if (platform::isArabicPreferredLanguage())
        mTypeBoxes.first()->move(width - kBoxGap - mTypeBoxes.first()->width(), 0);
    bottom->addWidget(mResourceTypesHolderView);
    bottom->addStretch(1);
    mStatusField = new QLabel(mControlsHolderView);
    mStatusField->setStyleSheet(QStringLiteral("color: white;"));
    mStatusField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(mStatusField);
    lines->addLayout(bottom);

    connect(mMediaBankPopup, &QLPopUpButton::action, this, &QLMultimediaToolbarController::mediaBankChanged);
    connect(mCatagoriesPopup, &QLPopUpButton::action, this, &QLMultimediaToolbarController::searchCatagoryChanged);
    connect(mMyFilesButton, &QAbstractButton::clicked, this, &QLMultimediaToolbarController::myFilesButtonAction);
    connect(mImportButton, &QAbstractButton::clicked, this, &QLMultimediaToolbarController::importButtonAction);
    connect(mScannerButton, &QAbstractButton::clicked, this, &QLMultimediaToolbarController::scannerButtonAction);
    connect(mVideoButton, &QAbstractButton::clicked, this, &QLMultimediaToolbarController::videoButtonAction);
    connect(mAudioButton, &QAbstractButton::clicked, this, &QLMultimediaToolbarController::audioButtonAction);
    return mControlsHolderView;
}

void QLMultimediaToolbarController::searchAfresh()
{
    // Set before the base class starts over: a performSearch that finds this mark reads the bank
    // list again and goes back to all categories.
    mMediaBankTypeChanged = true;
    loadResourceTypesView();
    QLMediaStripToolbarController::searchAfresh();
}

void QLMultimediaToolbarController::setCloseToolbarImage()
{
    view();
    if (mMinimizeViewButton != nullptr)
        mMinimizeViewButton->setPicture(closeToolbarPicture());
}

// Ties the boxes to the adopter's types by comparing localized texts, since a box keeps nothing
// else of its type. A box without a match is hidden and loses its tag.
void QLMultimediaToolbarController::loadResourceTypesView()
{
    const QStringList types = mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->getTypes() : QStringList();
    const bool arabic = platform::isArabicPreferredLanguage();
    // The row starts from the first box, which keeps its place even when hidden, so calling this
    // again does not shift the row.
    QPoint point = mTypeBoxes.first()->pos();
    for (qsizetype index = 0; index < mTypeBoxes.size(); ++index) {
        QLCheckButton* box = mTypeBoxes[index];
        qsizetype tag = 0;
        while (tag < types.size() && platform::localizedString(types[tag]) != box->text())
            ++tag;
        if (tag == types.size()) {
            mTypeTags[index] = -1;
            box->hide();
            continue;
        }
        mTypeTags[index] = int(tag);
        box->show();
        // From left to right the point is where the next box starts: from 0, boxes of 60 and 80 go
        // to 0 and 68.
        if (!arabic) {
            box->move(point);
            point.rx() += box->width() + kBoxGap;
        } else if (index > 0) {
            // For Arabic the point moves left by this box's own width before the box is placed. In
            // a holder of 214 the first box, 60 wide, is at 214 - 8 - 60 = 146; a box of 80 then
            // goes to 146 - 88 = 58 and one of 50 to 0.
            point.rx() -= box->width() + kBoxGap;
            box->move(point);
        }
    }
}

// The entry for all goes ahead of the adopter's names and the custom bank after them.
// performSearch depends on this order when it turns a list entry into a bank index.
void QLMultimediaToolbarController::loadSearchCatagoriesView()
{
    const bool adopted = mMediaServiceAdopter != nullptr;
    fillList(mCatagoriesPopup, localized("AllCategory"), adopted ? mMediaServiceAdopter->getCategories() : QStringList());
    QStringList banks = adopted ? mMediaServiceAdopter->getMediaBankArray() : QStringList();
    banks << localized("CustomMediaBank");
    fillList(mMediaBankPopup, localized("AllMediaBank"), banks);
}

// Without an adopter the map is empty, and so is whatever is read from it.
QVariantMap QLMultimediaToolbarController::currentParameters() const
{
    return mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->searchParameters() : QVariantMap();
}

// Choosing the entry that the last search already used starts nothing. changeMark refers to the
// caller's member and is set before the search, which reads the list only when it is marked.
void QLMultimediaToolbarController::searchNewChoice(const QLPopUpButton* list, const QString& key, bool& changeMark)
{
    if (list->entryText(list->currentSelectedDataSourceIndex()) == currentParameters().value(key).toString())
        return;
    changeMark = true;
    performSearch();
}

void QLMultimediaToolbarController::mediaBankChanged()
{
    searchNewChoice(mMediaBankPopup, keyMediaBankName, mMediaBankTypeChanged);
}

void QLMultimediaToolbarController::searchCatagoryChanged()
{
    searchNewChoice(mCatagoriesPopup, keyCategoryName, mSearchCatagoryChanged);
}

// A click flips the box, so there is no test for an unchanged choice as there is for the lists.
void QLMultimediaToolbarController::resourceTypeChanged()
{
    mResourceTypeChanged = true;
    performSearch();
}

QStringList QLMultimediaToolbarController::checkedTypes() const
{
    // The types are fetched again here, so a tag is checked against the present list before it is
    // used as an index.
    const QStringList types = mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->getTypes() : QStringList();
    QStringList checked;
    for (qsizetype index = 0; index < mTypeBoxes.size(); ++index) {
        const int tag = mTypeTags[index];
        const QLCheckButton* box = mTypeBoxes[index];
        // isVisibleTo tells whether the box itself was hidden, so the types still count while the
        // whole toolbar is off screen.
        if (box->isVisibleTo(mResourceTypesHolderView) && box->isChecked() && tag >= 0 && tag < types.size())
            checked << types[tag];
    }
    return checked;
}

// Puts together a full set of parameters: a marked choice is read from its control, an unmarked
// one stays as the last search had it. Afterwards the strip, the status line and the dots are
// brought up to date.
void QLMultimediaToolbarController::performSearch()
{
    const QVariantMap current = currentParameters();
    const QStringList types = mResourceTypeChanged ? checkedTypes() : current.value(keyTypes).toStringList();
    const QString allCategories = localized("AllCategory");
    // Read before the bank is handled, because a changed bank refills this list and overrides the
    // category.
    QString category = mSearchCatagoryChanged ? chosenEntryOr(mCatagoriesPopup, allCategories)
                                              : current.value(keyCategoryName).toString();
    QString bank = current.value(keyMediaBankName).toString();
    if (mMediaBankTypeChanged) {
        const QString allBanks = localized("AllMediaBank");
        bank = chosenEntryOr(mMediaBankPopup, allBanks);
        // Entry 0 stands for all banks, so the adopter's index is one lower: with the entries all,
        // A and B, choosing B is entry 2 and bank 1.
        QStringList categories;
        if (mMediaServiceAdopter != nullptr)
            categories = bank == allBanks ? mMediaServiceAdopter->getCategories()
                                          : mMediaServiceAdopter->getAvailableCategoriesFromMediaIndex(
                                              mMediaBankPopup->currentSelectedDataSourceIndex() - 1);
        // The new bank may lack the category chosen before, so the choice goes back to all along
        // with the refilled list.
        fillList(mCatagoriesPopup, allCategories, categories);
        category = allCategories;
    }
    // The list shows a translated label, while the search parameters carry a fixed word.
    if (category == localized("IMPORTED_ITEMS"))
        category = QStringLiteral("Imported");
    if (mMediaServiceAdopter != nullptr) {
        // The parameters must be set before the search call, which is given the keywords alone.
        mMediaServiceAdopter->setMSearchParameters({{keyMediaBankName, bank}, {keyCategoryName, category}, {keyTypes, types}});
        mMediaServiceAdopter->searchWithString(mCatagoriesSearchField->text());
    }
    // The marks are cleared only after they were used. One left set would make the next search
    // read a control that nobody had changed.
    mResourceTypeChanged = false;
    mSearchCatagoryChanged = false;
    mMediaBankTypeChanged = false;
    mAnimationController->displayView();
    updateStatusString();
    // New results begin at the first page. The null rectangle below keeps the toolbar rectangle
    // given last.
    mDotView->setIndex(0);
    setDotViewInRect(QRectF());
}

void QLMultimediaToolbarController::refreshResourceType()
{
    if (mMediaServiceAdopter != nullptr)
        mMediaServiceAdopter->clearRecentListSearchList();
    // The boxes must be matched to the new types before performSearch reads their tags. With all
    // three marks set, no type, category or bank is carried over from the last parameters.
    loadResourceTypesView();
    mResourceTypeChanged = true;
    mSearchCatagoryChanged = true;
    mMediaBankTypeChanged = true;
    performSearch();
}

// Does not build the view: a rectangle that arrives early is kept and used when the dots are first
// placed.
void QLMultimediaToolbarController::setMainToolbarRect(const QRectF& rect)
{
    mToolbarRect = rect;
    if (mView != nullptr)
        placeDotView();
}

// A null rectangle leaves the stored one unchanged. With more than kMostDottedResults results the
// dots are hidden, and their old count and place no longer matter.
void QLMultimediaToolbarController::setDotViewInRect(const QRectF& rect)
{
    if (!rect.isNull())
        mToolbarRect = rect;
    if (view() == nullptr)
        return;
    const int results = numberOfMediaItems();
    if (results > kMostDottedResults) {
        mDotView->hide();
        return;
    }
    // The division must be in floating point so that a part-filled page gets its dot: if a dot
    // stood for 10 items, 23 results would give 3 dots and not 2. No results give no dots.
    mDotView->setCount(int(std::ceil(results / double(QLDotView::kItemsPerDot))));
    placeDotView();
    mDotView->show();
    mDotView->update();
}

void QLMultimediaToolbarController::placeDotView()
{
    // Centred on the main toolbar, just above the middle of the controls panel.
    mView->layout()->activate();
    const QRectF bounds(QPointF(), mView->size());
    const platform::Screen flip(bounds, bounds);
    // The layout was activated above so that this geometry is current. From here y grows upward,
    // so adding to it raises the dots.
    const QRectF panel = flip.toBottomLeft(mControlsHolderView->geometry());
    // Until a main toolbar rectangle has been given, the dots are centred on the toolbar's own
    // view.
    const QRectF toolbar = mToolbarRect.isEmpty() ? bounds : mToolbarRect;
    const QSizeF dots = mDotView->size();
    // For a toolbar 1000 wide at x 0 and dots 150 wide, x is 500 - 75 = 425. A panel 62 high whose
    // lower edge is at 6 puts the lower edge of the dots at 6 + 31 + 5 = 42.
    const QRectF frame(toolbar.x() + toolbar.width() / 2 - dots.width() / 2, panel.y() + panel.height() / 2 + 5,
                       dots.width(), dots.height());
    mDotView->move(flip.fromBottomLeft(frame).topLeft().toPoint());
}

void QLMultimediaToolbarController::viewDidScrollToIndex(int index)
{
    mDotView->setIndex(index);
    QLMediaStripToolbarController::viewDidScrollToIndex(index);
}

// The keyword field takes the focus unless a text widget in the window has it, so typing under way
// is not interrupted.
void QLMultimediaToolbarController::didBecomeActive()
{
    if (!isTextObject(view()->window()->focusWidget()))
        mCatagoriesSearchField->setFocus();
    updateCaptureFlags();
}

void QLMultimediaToolbarController::updateCaptureFlags()
{
    // Having no document counts as a usable state. This must be set before setCaptureStatus, which
    // reads it.
    mButtonState = mDocument == nullptr || !mDocument->isStoryBoardState();
    // A scan keeps the capture off until its pictures arrive.
    setCaptureStatus(mButtonState && (mScannerService == nullptr || !mScannerService->isScanning()));
    // Import depends on mButtonState alone, so a scan under way does not switch it off.
    if (mImportButton != nullptr)
        mImportButton->setEnabled(mButtonState);
}

// A true status is not enough to enable the buttons: mButtonState must hold as well, so a scan
// that ends in the story board state leaves them off. The buttons are null until the view is
// built.
void QLMultimediaToolbarController::setCaptureStatus(bool status)
{
    mCaptureStatus = status;
    for (QLResizableButton* button : {mMyFilesButton.data(), mScannerButton.data(), mVideoButton.data(), mAudioButton.data()})
        if (button != nullptr)
            button->setEnabled(mButtonState && mCaptureStatus);
}

// Hidden type boxes are chained too, as Qt passes over hidden widgets when the focus moves. The
// last control is returned so that the caller can carry the chain on from it.
QWidget* QLMultimediaToolbarController::setNextKeyViews()
{
    view();
    QList<QWidget*> chain{mCatagoriesSearchField, mMediaBankPopup, mCatagoriesPopup};
    for (QLCheckButton* box : mTypeBoxes)
        chain << box;
    chain << mAnimationController->leftSideAnimateToRightButton() << mAnimationController->rightSideAnimateToRightButton()
          << mMyFilesButton << mImportButton << mScannerButton << mVideoButton << mAudioButton << mMinimizeViewButton;
    chainKeyViews(chain);
    return mMinimizeViewButton;
}

// A cancelled panel gives an empty list and leaves the toolbar open; it is hidden only after the
// document was given a file.
void QLMultimediaToolbarController::myFilesButtonAction()
{
    const QStringList files = runCustomOpenPanel();
    if (files.isEmpty() || mDocument == nullptr)
        return;
    mDocument->addFile(files.first());
    if (mDelegate != nullptr)
        mDelegate->hideCurrentToolbar(this);
}

// Waits until the panel is closed. An empty list means that it was cancelled.
QStringList QLMultimediaToolbarController::runCustomOpenPanel()
{
    std::unique_ptr<QFileDialog> panel = platform::makeFilePanel(QFileDialog::AcceptOpen, this);
    panel->setFileMode(QFileDialog::ExistingFiles);
    // The accessory's view goes with the panel: its list is filled for each one.
    mOpenPanelAccessoryViewController.setFilesTypes(
        mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->supportedFileTypes() : QVariantMap());
    mOpenPanelAccessoryViewController.attachToPanel(panel.get());
    if (platform::runFilePanel(*panel) != QDialog::Accepted)
        return {};
    return panel->selectedFiles();
}

// The extensions follow the type selected in the accessory at the time of the call. A url that is
// not a local file gives an empty path.
bool QLMultimediaToolbarController::panelShouldEnableURL(QFileDialog*, const QUrl& url)
{
    const QVariantMap types = mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->supportedFileTypes() : QVariantMap();
    const QString path = url.toLocalFile();
    return mediafilepanel::enables(
        mediafilepanel::allowedExtensions(types, mOpenPanelAccessoryViewController.indexOfSelectedItem()), path,
        QFileInfo(path).isDir());
}

// Once the accessory is attached, the pop-up's window is the file panel; elsewhere the cast gives
// null and nothing happens. The files must be judged again because panelShouldEnableURL depends on
// the selected type.
void QLMultimediaToolbarController::fileTypesChanged(QComboBox* popup)
{
    if (auto* panel = qobject_cast<QFileDialog*>(popup->window()))
        platform::revalidateFilePanel(*panel);
}

void QLMultimediaToolbarController::mediaDeletedAtIndex(int index)
{
    if (mDeleteAlertViewController == nullptr) {
        mDeleteAlertViewController = std::make_unique<QLDeleteAlertViewController>();
        mDeleteAlertViewController->setDescription(localized("DELETE_ITEM_DESCRIPTION"));
    }
    // The alert is kept between deletions, so the answer from the last one is cleared before it is
    // shown again.
    mDeleteAlertViewController->setSelectedAction(0);
    runModalAlert(*mDeleteAlertViewController);
    // The index is tested after the alert has closed, against the results as they are then, so a
    // stale one deletes nothing.
    if (mDeleteAlertViewController->getConfirmAlertResponse() != QLConfirmAlertViewController::kYes
        || mMediaServiceAdopter == nullptr || index < 0 || index >= numberOfMediaItems())
        return;
    mMediaServiceAdopter->deleteMediaFileAtIndex(index);
    // Searches again with the same parameters so that the deleted item leaves the results, then
    // the strip returns to its start.
    performSearch();
    mAnimationController->scrollToIndex(0);
}

void QLMultimediaToolbarController::tagMediaAtIndex(int index)
{
    if (mMediaServiceAdopter == nullptr)
        return;
    mMediaServiceAdopter->showMediaTaggingDialogForIndexValue(
        {{QStringLiteral("node"), mMediaServiceAdopter->getSearchIndexNode(index)}, {QStringLiteral("index"), index}});
    // After tagging, the strip goes back to its start and the status line is rebuilt, but no new
    // search is made here.
    mAnimationController->scrollToIndex(0);
    updateStatusString();
}

// Passes the title to the adopter and does no more: neither a search nor a status update follows
// here.
void QLMultimediaToolbarController::updateMediaFileAtIndex(int index, const QString& title)
{
    if (mMediaServiceAdopter != nullptr)
        mMediaServiceAdopter->updateMediaFileAtIndex(index, title);
}
