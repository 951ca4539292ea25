/*
 * Runs the thumbnail strip, keyword field and status line over a media adopter, leaving the layout
 * and the search itself to subclasses. The first call of view builds the widgets through loadView
 * and then searches; a later change of text or adopter searches again. The strip pulls its items
 * from here by index and reports scrolling and choices back, which are passed on to the adopter,
 * the document and the delegate.
 */
#include "toolbars/QLMediaStripToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "model/QLDefaultThumbnails.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "media/QLMediaServiceAdopter.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLToolbarViews.h"

#include <QVBoxLayout>

namespace {

const QString kPerformSearch = QStringLiteral("performSearch");

}  // namespace

QLMediaStripToolbarController::QLMediaStripToolbarController(QLToolbarDocument* document)
    : mDocument(document), mAnimationController(std::make_unique<QLMultimediaAnimationController>())
{
}

QLMediaStripToolbarController::~QLMediaStripToolbarController()
{
    // The delayed search captures this, so it must be dropped before the object goes. The strip's
    // controller is detached next, so that it cannot call back while the view is being deleted.
    platform::cancelDelayed(this);
    mAnimationController->setDataSource(nullptr);
    mAnimationController->setDelegate(nullptr);
    delete mView;
}

QString QLMediaStripToolbarController::localized(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

QWidget* QLMediaStripToolbarController::view()
{
    // The flag, not the pointer, guards the build: if the view has been destroyed elsewhere, the
    // QPointer is null and null is returned instead of a second view.
    if (mViewLoaded)
        return mView;
    mViewLoaded = true;
    mView = loadView();
    // Connected only after loadView, so text set while building starts no delayed search;
    // searchAfresh runs the first one directly.
    connect(mCatagoriesSearchField, &QLineEdit::textChanged, this, &QLMediaStripToolbarController::textDidChange);
    searchAfresh();
    return mView;
}

QWidget* QLMediaStripToolbarController::makeRootView(int height)
{
    auto* root = new QLAuxiliaryToolbarView;
    root->resize(1024, height);
    return root;
}

QWidget* QLMediaStripToolbarController::makeStripHolder(QWidget* parent)
{
    // The strip gets its data source and delegate here, so a loadView that leaves this call out
    // has a strip without items.
    mMultimediaHolderView = new QWidget(parent);
    auto* strip = new QVBoxLayout(mMultimediaHolderView);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(mAnimationController->view());
    mAnimationController->setDataSource(this);
    mAnimationController->setDelegate(this);
    return mMultimediaHolderView;
}

void QLMediaStripToolbarController::setMediaServiceAdopter(QLMediaServiceAdopter* adopter)
{
    mMediaServiceAdopter = adopter;
    // Before the view exists only the pointer is kept, because view runs the first search itself.
    if (mViewLoaded)
        searchAfresh();
}

void QLMediaStripToolbarController::searchAfresh()
{
    mResourceTypeChanged = true;
    mSearchCatagoryChanged = true;
    loadSearchCatagoriesView();
    performSearch();
}

void QLMediaStripToolbarController::fillList(QLPopUpButton* list, const QString& first, const QStringList& others)
{
    QVariantList entries{first};
    for (const QString& entry : others)
        entries.append(entry);
    list->setDataSource(entries, QLPopUpButton::kPlainList, 0);
}

QString QLMediaStripToolbarController::chosenEntryOr(const QLPopUpButton* list, const QString& fallback)
{
    const int selected = list->currentSelectedDataSourceIndex();
    // Index 0 is the first entry that fillList put in; it and any negative index give the
    // fallback.
    return selected > 0 ? list->entryText(selected) : fallback;
}

void QLMediaStripToolbarController::textDidChange()
{
    // A keystroke replaces the waiting search: with keys at 0, 0.05 and 0.12 s, one search runs,
    // at about 0.22 s.
    platform::cancelDelayed(this, kPerformSearch);
    platform::performAfter(this, kPerformSearch, kSearchDelaySeconds, [this] { performSearch(); });
}

int QLMediaStripToolbarController::numberOfMediaItems() const
{
    return mMediaServiceAdopter != nullptr ? mMediaServiceAdopter->numberOfMedias() : 0;
}

QVariantMap QLMediaStripToolbarController::propertiesOfItemAtIndex(int index)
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
        // The first missing key ends the copying, so the order matters: a result with a title and
        // an id but no "ShowDeleteButton" passes on its title and no identifier.
        if (!info.contains(from))
            break;
        properties.insert(to, info.value(from));
    }
    return properties;
}

void QLMediaStripToolbarController::viewDidScrollToIndex(int index)
{
    if (mMediaServiceAdopter != nullptr)
        mMediaServiceAdopter->setDisplayedMediaStartIndex(index);
    updateStatusStringWithStartingIndex(index);
}

void QLMediaStripToolbarController::setStatusString(const QString& status)
{
    mStatusString = status;
    mStatusField->setText(status);
}

void QLMediaStripToolbarController::updateStatusString()
{
    const int shown = mAnimationController->numberOfItemsInImageBrowser();
    if (shown <= 0) {
        setStatusString(localized("SEARCH_COMPLETE_STR"));
        return;
    }
    updateStatusStringWithStartingIndex(mAnimationController->currentItemIndex());
}

void QLMediaStripToolbarController::updateStatusStringWithStartingIndex(int start)
{
    // The first number comes from the argument, the last from the strip's own position. With both
    // positions at 10, 5 items in the strip and 40 results, the line shows 11, 15 and 40.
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

void QLMediaStripToolbarController::addMediaToCanvasForIndex(int index)
{
    if (mDocument == nullptr)
        return;
    // Mode 1 presses the play mode button, any other mode the select tool button, and this happens
    // before the item is added. The toolbar is closed last, when the adopter has already been read
    // by index.
    const bool playing = mDocument->canvasDocument().currentDocumentMode() == 1;
    if (mDelegate != nullptr)
        mDelegate->sendMainToolbarAction(playing ? kPlayModeTag : kSelectToolTag);
    if (mMediaServiceAdopter != nullptr)
        mDocument->addWidgetMedia(mMediaServiceAdopter->mediaInfoAtIndex(index));
    if (mDelegate != nullptr)
        mDelegate->closeCurrentToolbar();
}
