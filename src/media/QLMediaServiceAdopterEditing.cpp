// The adapter's changes of the teacher's own bank, the tagging dialog and the
// notifications that keep every lesson's adapter in step.

#include "media/QLMediaServiceAdopter.h"

#include "media/QLMediaNotifications.h"
#include "media/QLMediaTaggingDialog.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "platform/ThreadBody.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace {

using namespace QLSearchIndexKeys;

// The name of the bank's copy: a ".jpeg" file is kept as ".jpg", the user's file as it is.
QString copyName(const QString& path)
{
    const QFileInfo file(path);
    // Only the last suffix is cut off, so "trip.day1.JPEG" becomes "trip.day1.jpg" and the earlier
    // dots stay.
    if (file.suffix().compare(QStringLiteral("jpeg"), Qt::CaseInsensitive) == 0)
        return file.completeBaseName() + QStringLiteral(".jpg");
    return file.fileName();
}

bool onMainThread()
{
    // Without an application object there is no main thread to hand work to, so the caller counts
    // as being on it.
    const QCoreApplication* application = QCoreApplication::instance();
    return application == nullptr || QThread::currentThread() == application->thread();
}

}  // namespace

// The file is copied on the calling thread; addMediaItem, which changes the index and the lists
// and runs the dialog, is kept to the main thread. The out map is cleared first, so it stays empty
// when the copy fails or the item is refused.
int QLMediaServiceAdopter::addMediaFile(const QString& path, QVariantMap* outMediaInfo)
{
    if (outMediaInfo != nullptr)
        outMediaInfo->clear();
    const std::optional<QLMediaService::ItemFiles> files =
        mService.makeItemFiles(path.toStdString(), copyName(path).toStdString());
    if (!files)
        return mInsertedPos;
    if (onMainThread())
        return addMediaItem(path, *files, outMediaInfo);
    // The worker waits while the main thread puts the item in.
    int position = mInsertedPos;
    // The lambda captures by reference, which holds only because this call blocks until it has
    // run.
    platform::runOnMainThreadAndWait([&] { position = addMediaItem(path, *files, outMediaInfo); });
    return position;
}

int QLMediaServiceAdopter::addMediaItem(const QString& path, const QLMediaService::ItemFiles& files,
                                        QVariantMap* outMediaInfo)
{
    bool newType = false;
    QLSearchIndexNode* node = mService.addMediaItem(customBank(), path.toStdString(), files, newType);
    if (node == nullptr)
        return mInsertedPos;
    // An item of a new type is announced as a change of the type list and its place is then looked
    // up by pointer. Otherwise mediaAdded, answering the added notification, inserts the item and
    // leaves its place in mInsertedPos.
    if (newType) {
        platform::NotificationCenter::defaultCenter().post(kUpdateTypesListNotification);
        // Fetched after the post, because observers may have changed the list. If the item is not
        // found, the list's count stands as its place, for example 12 for a list of 12 items.
        const NodeList* list = currentList();
        int position = list != nullptr ? list->Count() : 0;
        for (int index = 0; list != nullptr && index < list->Count(); ++index)
            if (list->ElementAtIndex(index) == node)
                position = index;
        mInsertedPos = position;
    } else {
        platform::NotificationCenter::defaultCenter().post(kMediaAddedNotification, this, {{keyNodePtr, wrapNode(node)}});
    }
    // The dialog comes before the info map is built, so that the map reflects a title the teacher
    // has just entered.
    showMediaTaggingDialogForSearchIndexNode(node, mInsertedPos);
    if (outMediaInfo != nullptr)
        *outMediaInfo = mediaInfoForNode(node);
    return mInsertedPos;
}

bool QLMediaServiceAdopter::takesAddedItems(const QLSearchIndexNode& node) const
{
    // The parameters hold localised display values, so they are compared with localised names and
    // not with the keys themselves.
    const QString bank = mSearchParameters.value(keyMediaBankName).toString();
    return (bank == localized(valueAllMediaBank) || bank == localized(valueCustomMediaBank))
           && mSearchParameters.value(keyCategoryName).toString() == localized(valueAllCategory)
           && mSearchParameters.value(keyTypes).toStringList().contains(QString::fromStdString(node.ValueForKey(Type)));
}

void QLMediaServiceAdopter::mediaAdded(const platform::Notification& notification)
{
    QLSearchIndexNode* node = unwrapNode(notification.userInfo.value(keyNodePtr));
    // Reset first, so an item that the current list does not take reports place 0 and not the
    // place of an earlier one.
    mInsertedPos = 0;
    if (node != nullptr && takesAddedItems(*node)) {
        for (const auto& [cached, list] : mRecentSeachResults) {
            // A cached search takes the item only if its own text matches, folded in the same way
            // as a search: with "ca" and "do" cached, an item titled "Cat" without keywords joins
            // only the first list.
            if (!node->matchesFoldedPrefix(QLMediaText::folded(cached.toStdString())))
                continue;
            const int index = list->InserAtProperLocation(node);
            if (cached == mLatestSearchString)
                mInsertedPos = index;
        }
        if (mSearchResult) {
            // The insertion shifts the places of later items, so the keys and positions kept for
            // text searches no longer fit this list.
            forgetSearchKeys();
            mSearchResult->setCompareFunction(QLMediaText::compareSearchIndexNodes);
            const int index = mSearchResult->InserAtProperLocation(node);
            if (mLatestSearchString.isEmpty())
                mInsertedPos = index;
        }
    }
    // The adapter that added the item goes on to the tagging dialog, which leads to a notification
    // of its own; the others ask for a refresh here.
    if (notification.sender != this)
        platform::NotificationCenter::defaultCenter().post(kRefreshListNotification);
}

void QLMediaServiceAdopter::deleteMediaFileAtIndex(int index)
{
    const NodeList* list = currentList();
    QLSearchIndexNode* node = list != nullptr ? list->ElementAtIndex(index) : nullptr;
    if (node == nullptr || !node->isCustom())
        return;
    // Posted before the service deletes the item, so that the lists drop the pointer while the
    // node is still in the bank.
    platform::NotificationCenter::defaultCenter().post(kMediaDeletedNotification, this, {{keyNodePtr, wrapNode(node)}});
    bool typeRemoved = false;
    mService.deleteMedia(customBank(), node, typeRemoved);
    if (typeRemoved)
        platform::NotificationCenter::defaultCenter().post(kUpdateTypesListNotification);
}

void QLMediaServiceAdopter::mediaDeleted(const platform::Notification& notification)
{
    QLSearchIndexNode* node = unwrapNode(notification.userInfo.value(keyNodePtr));
    // The item is taken out of each cached list without checking which of them hold it, since a
    // pointer left behind would outlive the item.
    for (const auto& [cached, list] : mRecentSeachResults)
        list->DeleteElement(node);
    if (mSearchResult)
        mSearchResult->DeleteElement(node);
    forgetSearchKeys();
    if (notification.sender != this)
        platform::NotificationCenter::defaultCenter().post(kRefreshListNotification);
}

void QLMediaServiceAdopter::updateMediaFileAtIndex(int index, const QString& title)
{
    const NodeList* list = currentList();
    QLSearchIndexNode* node = list != nullptr ? list->ElementAtIndex(index) : nullptr;
    if (node == nullptr)
        return;
    // The node must carry the new title before the update, because the service copies the text
    // from the node into the index file.
    node->AddValue(Title, title.toStdString());
    updateMediaFileAtNodePtr(node);
}

void QLMediaServiceAdopter::updateMediaFileAtNodePtr(QLSearchIndexNode* node)
{
    mService.updateMediaWithTitle(customBank(), node);
    platform::NotificationCenter::defaultCenter().post(kUpdateTypesListNotification);
}

void QLMediaServiceAdopter::showMediaTaggingDialogForIndexValue(const QVariantMap& value)
{
    if (value.isEmpty())
        return;
    showMediaTaggingDialogForSearchIndexNode(unwrapNode(value.value(QStringLiteral("node"))),
                                             value.value(QStringLiteral("index")).toInt());
}

void QLMediaServiceAdopter::showMediaTaggingDialogForSearchIndexNode(QLSearchIndexNode* node, int)
{
    if (node == nullptr)
        return;
    QLMediaTaggingDialog::Fields fields;
    fields.categories = getCategories();
    const QString imported = localized(QStringLiteral("IMPORTED_ITEMS"));
    QString category = QString::fromStdString(node->ValueForKey(Category));
    // The bank stores "Imported" while getCategories offers the localised name, so it is
    // translated for the lookup and back again after the dialog.
    if (category == QStringLiteral("Imported"))
        category = imported;
    // A category that is not offered gives -1 from indexOf, which becomes 0, so the dialog starts
    // on the first category.
    fields.categoryIndex = std::max(int(fields.categories.indexOf(category)), 0);
    fields.title = QString::fromStdString(node->title());
    fields.keywords = QString::fromStdString(node->ValueForKey(Keywords));
    fields.thumbnailPath = QString::fromStdString(node->ValueForKey(Thumbnail));
    QLMediaTaggingDialog* dialog = QLMediaTaggingDialog::shared();
    // Without a registered dialog, or when it is cancelled, the item keeps its tags; a newly added
    // one stays in the bank under its file name.
    if (dialog == nullptr || !dialog->runTaggingDialog(fields)) {
        platform::NotificationCenter::defaultCenter().post(kRefreshListNotification);
        return;
    }
    node->AddValue(Title, fields.title.toStdString());
    // An index outside the offered categories falls back to the category the item had.
    QString chosen = fields.categories.value(fields.categoryIndex, category);
    if (chosen == imported)
        chosen = QStringLiteral("Imported");
    node->AddValue(Category, chosen.toStdString());
    node->AddValue(Keywords, fields.keywords.toStdString());
    updateMediaFileAtNodePtr(node);
}
