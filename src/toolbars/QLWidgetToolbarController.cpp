#include "toolbars/QLWidgetToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "model/QLDefaultThumbnails.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "toolbars/QLMediaServiceAdopter.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLToolbarViews.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kPerformSearch = QStringLiteral("performSearch");

QString localized(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

}  // namespace

QLWidgetToolbarController::QLWidgetToolbarController(QLToolbarDocument* document)
    : mDocument(document), mAnimationController(std::make_unique<QLMultimediaAnimationController>())
{
    buildView();
}

QLWidgetToolbarController::~QLWidgetToolbarController()
{
    platform::cancelDelayed(this);
    mAnimationController->setDataSource(nullptr);
    mAnimationController->setDelegate(nullptr);
    delete mView;
}

void QLWidgetToolbarController::buildView()
{
    mView = new QLAuxiliaryToolbarView;
    mView->resize(1024, kHeight);
    auto* row = new QHBoxLayout(mView);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);

    auto* controls = new QWidget(mView);
    controls->setFixedWidth(190);
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(6);
    mCatagoriesSearchField = new QLSearchField(controls);
    column->addWidget(mCatagoriesSearchField);
    mCatagoriesPopup = new QLPopUpButton(controls);
    mCatagoriesPopup->setFixedHeight(24);
    mCatagoriesPopup->setToolTip(localized("WIDGET FILTER"));
    column->addWidget(mCatagoriesPopup);
    mStatusField = new QLabel(controls);
    mStatusField->setStyleSheet(QStringLiteral("color: #4f6279;"));
    column->addWidget(mStatusField);
    column->addStretch(1);
    row->addWidget(controls);

    mMultimediaHolderView = new QWidget(mView);
    row->addWidget(mMultimediaHolderView, 1);
    auto* strip = new QVBoxLayout(mMultimediaHolderView);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(mAnimationController->view());
    mAnimationController->setDataSource(this);
    mAnimationController->setDelegate(this);

    mGeneralTBHolderView = new QWidget(mView);
    mGeneralTBHolderView->setFixedWidth(1);
    row->addWidget(mGeneralTBHolderView);

    connect(mCatagoriesSearchField, &QLineEdit::textChanged, this, &QLWidgetToolbarController::textDidChange);
    connect(mCatagoriesPopup, &QLPopUpButton::action, this, &QLWidgetToolbarController::searchCatagoryChanged);
    loadSearchCatagoriesView();
    performSearch();
}

void QLWidgetToolbarController::setMediaServiceAdopter(QLMediaServiceAdopter* adopter)
{
    mMediaServiceAdopter = adopter;
    mResourceTypeChanged = true;
    mSearchCatagoryChanged = true;
    loadSearchCatagoriesView();
    performSearch();
}

void QLWidgetToolbarController::loadSearchCatagoriesView()
{
    QStringList entries{localized("filterByCategory")};
    if (mMediaServiceAdopter != nullptr)
        entries += mMediaServiceAdopter->getCategories();
    mCatagoriesPopup->setDataSource(QVariantList(entries.begin(), entries.end()), QLPopUpButton::kPlainList, 0);
}

void QLWidgetToolbarController::didBecomeActive()
{
    if (!mCatagoriesSearchField->hasFocus())
        mCatagoriesSearchField->setFocus();
}

QWidget* QLWidgetToolbarController::setNextKeyViews()
{
    QWidget::setTabOrder(mCatagoriesSearchField, mCatagoriesPopup);
    return mCatagoriesPopup;
}

void QLWidgetToolbarController::textDidChange()
{
    platform::cancelDelayed(this, kPerformSearch);
    platform::performAfter(this, kPerformSearch, kSearchDelaySeconds, [this] { performSearch(); });
}

void QLWidgetToolbarController::searchCatagoryChanged()
{
    mSearchCatagoryChanged = true;
    performSearch();
}

void QLWidgetToolbarController::performSearch()
{
    if (mMediaServiceAdopter != nullptr) {
        const QVariantMap current = mMediaServiceAdopter->searchParameters();
        const QStringList types = mResourceTypeChanged ? mMediaServiceAdopter->getTypes()
                                                       : current.value(QStringLiteral("Types")).toStringList();
        QString category = current.value(QStringLiteral("CategoryName")).toString();
        if (mSearchCatagoryChanged) {
            const int selected = mCatagoriesPopup->currentSelectedDataSourceIndex();
            category = selected > 0 ? mCatagoriesPopup->entryText(selected) : localized("AllCategory");
        }
        mMediaServiceAdopter->setSearchParameters({{QStringLiteral("CategoryName"), category},
                                                   {QStringLiteral("Types"), types}});
        mMediaServiceAdopter->searchWithString(mCatagoriesSearchField->text());
    }
    mResourceTypeChanged = false;
    mSearchCatagoryChanged = false;
    mAnimationController->displayView();
    updateStatusString();
}

int QLWidgetToolbarController::numberOfMediaItems() const
{
    return mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->numberOfMedias() : 0;
}

QVariantMap QLWidgetToolbarController::propertiesOfItemAtIndex(int index)
{
    const QVariantMap info = mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->mediaInfoAtIndex(index) : QVariantMap();
    QString thumbnail = info.value(QStringLiteral("ThumbnailPath")).toString();
    // A bank entry is outside input: one without a thumbnail shows the unknown-type picture.
    if (thumbnail.isEmpty())
        thumbnail = QString::fromStdString(QLUtility::BuiltInPicturePath(QLUtility::kUnknownTypePicture));
    QVariantMap properties{{keyImagePath, thumbnail}, {keyMediaIIndex, index}};
    for (const auto& [from, to] : {std::pair{QStringLiteral("Title"), keyImageTitle},
                                   std::pair{QStringLiteral("ShowDeleteButton"), keyCanRemove},
                                   std::pair{QStringLiteral("Id"), keyMediaIdentifier}}) {
        if (!info.contains(from))
            break;
        properties.insert(to, info.value(from));
    }
    return properties;
}

void QLWidgetToolbarController::viewDidScrollToIndex(int index)
{
    if (mMediaServiceAdopter != nullptr)
        mMediaServiceAdopter->setDisplayedMediaStartIndex(index);
    updateStatusStringWithStartingIndex(index);
}

void QLWidgetToolbarController::setStatusString(const QString& status)
{
    mStatusString = status;
    mStatusField->setText(status);
}

void QLWidgetToolbarController::updateStatusString()
{
    const int shown = mAnimationController->numberOfItemsInImageBrowser();
    if (shown <= 0) {
        setStatusString(localized("SEARCH_COMPLETE_STR"));
        return;
    }
    updateStatusStringWithStartingIndex(mAnimationController->currentItemIndex());
}

void QLWidgetToolbarController::updateStatusStringWithStartingIndex(int start)
{
    const int current = mAnimationController->currentItemIndex();
    const int last = current + mAnimationController->numberOfItemsInImageBrowser();
    if (last <= 0) {
        setStatusString(localized("SEARCH_COMPLETE_STR"));
        return;
    }
    setStatusString(QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(start + 1)
                        .arg(localized("TO_STRING"))
                        .arg(last)
                        .arg(localized("OF_STRING"))
                        .arg(numberOfMediaItems())
                        .arg(localized("RESULTS_STRING")));
}

void QLWidgetToolbarController::addMediaToCanvasForIndex(int index)
{
    if (mDocument == nullptr)
        return;
    const bool playing = mDocument->canvasDocument().currentDocumentMode() == 1;
    if (mDelegate != nullptr)
        mDelegate->sendMainToolbarAction(playing ? kPlayModeTag : kSelectToolTag);
    if (mMediaServiceAdopter != nullptr)
        mDocument->addWidgetMedia(mMediaServiceAdopter->mediaInfoAtIndex(index));
    if (mDelegate != nullptr)
        mDelegate->closeCurrentToolbar();
}
