/*
 * Turns the search parameters of the user interface into item lists and hands their entries out as
 * Qt values. The work has two stages: doSearch fetches the full list for the current parameters,
 * and searchWithString narrows that list in memory, caching each narrowed list under its
 * lower-case text. currentList picks the stage that is showing, and the index-based readers go
 * through it. New parameters drop both stages, because the cached lists are subsets of the full
 * one. The nodes in the lists are borrowed pointers.
 */
#include "media/QLMediaServiceAdopter.h"

#include "media/QLMediaNotifications.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexFileParser.h"
#include "media/QLSearchIndexKeys.h"
#include "media/QLSearchIndexNode.h"
#include "model/QLMediaBank.h"
#include "platform/LocalizedString.h"

#include <algorithm>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Sets the width of the first pass in mediaInfoWithUUID, which looks at one item more than this.
constexpr int kItemsShown = 7;

}  // namespace

QLMediaServiceAdopter::QLMediaServiceAdopter(int resourceType, QLMediaService& service)
    : mService(service), mResourceType(resourceType)
{
    // The callbacks capture this, so the registrations must not outlive the adapter. Adapters of
    // other resource types register nothing.
    if (mResourceType == kResourceTypeMedia) {
        auto& centre = platform::NotificationCenter::defaultCenter();
        mAddedObserver = centre.addObserver(kMediaAddedNotification, nullptr,
                                            [this](const platform::Notification& note) { mediaAdded(note); });
        mDeletedObserver = centre.addObserver(kMediaDeletedNotification, nullptr,
                                              [this](const platform::Notification& note) { mediaDeleted(note); });
    }
}

QLMediaServiceAdopter::~QLMediaServiceAdopter() = default;

std::unique_ptr<QLMediaServiceAdopter> QLMediaServiceAdopter::mediaServiceAdopterWithResourceType(int resourceType)
{
    return std::make_unique<QLMediaServiceAdopter>(resourceType);
}

QString QLMediaServiceAdopter::localized(const QString& key)
{
    return platform::localizedString(key);
}

// The node travels as an untyped pointer without ownership, so the value is usable only while the
// node exists, and unwrapNode is the way back.
QVariant QLMediaServiceAdopter::wrapNode(QLSearchIndexNode* node)
{
    return QVariant::fromValue(static_cast<void*>(node));
}

QLSearchIndexNode* QLMediaServiceAdopter::unwrapNode(const QVariant& value)
{
    return value.canConvert<void*>() ? static_cast<QLSearchIndexNode*>(value.value<void*>()) : nullptr;
}

void QLMediaServiceAdopter::setMSearchParameters(const QVariantMap& parameters)
{
    // Setting equal parameters again keeps the caches and the active search text. The flag makes
    // the first call search even when its map is empty and so equals the initial one.
    if (mHasSearchParameters && mSearchParameters == parameters)
        return;
    mSearchParameters = parameters;
    mHasSearchParameters = true;
    mLatestSearchString.clear();
    clearRecentListSearchList();
    doSearch();
}

void QLMediaServiceAdopter::doSearch()
{
    const eResourceType kind = mResourceType != 0 ? kResourceTypeMedia : kResourceTypeWidgets;
    // A null bank means all banks to the service. It stays null when no bank is named, and also
    // when the name matches no bank.
    const QLMediaBank* bank = nullptr;
    if (kind == kResourceTypeMedia && mSearchParameters.contains(keyMediaBankName)) {
        const QString name = mSearchParameters.value(keyMediaBankName).toString();
        if (name == localized(valueSystemMediaBank))
            bank = mService.systemMediaBank();
        else if (name == localized(valueCustomMediaBank))
            bank = customBank();
        else
            bank = mService.systemMediaBank(utf8(name));
    }
    QString category = mSearchParameters.value(keyCategoryName).toString();
    // The translated label for all categories becomes an empty string, the same value that a
    // missing category gives.
    if (category == localized(valueAllCategory))
        category.clear();
    QLList<std::string> types;
    // When no types are given, a media adapter passes an empty list, while a widget adapter passes
    // its two type names from getTypes.
    const QStringList names = mSearchParameters.contains(keyTypes) || kind == kResourceTypeMedia
                                  ? mSearchParameters.value(keyTypes).toStringList()
                                  : getTypes();
    for (const QString& name : names)
        types.AddElement(utf8(name));
    mSearchResult.reset();
    mSearchResult = mService.createSearchListWithParameters(kind, bank, std::string(), utf8(category), types);
    // The key table describes one particular full list, so it is emptied and built again whenever
    // that list is replaced.
    forgetSearchKeys();
    if (mSearchResult)
        mSearchKeys.build(*mSearchResult);
}

void QLMediaServiceAdopter::searchWithString(const QString& searchText)
{
    // Lower-casing first lets "Cat" and "cat" share one cache entry.
    const QString lowered = searchText.toLower();
    // Cleared before the empty check, so that an empty text brings the full list back.
    mLatestSearchString.clear();
    if (!mSearchResult)
        doSearch();
    if (lowered.isEmpty())
        return;
    mLatestSearchString = lowered;
    mDisplayedMediaStartIndex = 0;
    // On a cache hit nothing is computed; currentList finds the stored list through
    // mLatestSearchString.
    if (mRecentSeachResults.contains(lowered))
        return;
    // The longest cached text it extends is searched, else the whole list; through the
    // key table while it holds that list's keys.
    const NodeList* base = mSearchResult.get();
    // An item that matches a longer prefix also matches its beginning, so a cached list is a
    // sufficient base. With "c" and "cat" cached, "cats" is filtered from the list of "cat", while
    // "dog" starts from the full list and leaves this text empty.
    QString extended;
    for (const auto& [cached, list] : mRecentSeachResults)
        if (lowered.startsWith(cached) && cached.size() > extended.size()) {
            base = list.get();
            extended = cached;
        }
    if (base == mSearchResult.get() && !mSearchKeys.isBuilt())
        mSearchKeys.build(*mSearchResult);
    const auto positions = mRecentSearchPositions.find(extended);
    const std::string folded = QLMediaText::folded(utf8(lowered));
    auto filtered = std::make_unique<NodeList>();
    // The key table serves the full list and cached lists whose positions are known. A cached list
    // without positions, as after forgetSearchKeys, is checked node by node instead.
    if (base == mSearchResult.get() || positions != mRecentSearchPositions.end()) {
        const std::vector<std::uint32_t>* among = base == mSearchResult.get() ? nullptr : &positions->second;
        // The subscript adds an entry for the new text while among may point into another entry,
        // so the map must keep its elements in place on insertion, as std::map does.
        mSearchKeys.addMatching(folded, among, *filtered, mRecentSearchPositions[lowered]);
    } else {
        for (QLSearchIndexNode* node : *base)
            if (node->matchesFoldedPrefix(folded))
                filtered->AddElement(node);
    }
    // No sort runs here: the node loop keeps the order of its base list, and the full list comes
    // sorted from the service.
    filtered->setCompareFunction(QLMediaText::compareSearchIndexNodes);
    mRecentSeachResults[lowered] = std::move(filtered);
}

// Stored positions refer to entries of the key table and mean nothing without it, so both are
// cleared together. The narrowed lists themselves stay usable.
void QLMediaServiceAdopter::forgetSearchKeys()
{
    mSearchKeys.clear();
    mRecentSearchPositions.clear();
}

QStringList QLMediaServiceAdopter::cachedSearchTexts() const
{
    QStringList texts;
    for (const auto& [cached, list] : mRecentSeachResults)
        texts << cached;
    return texts;
}

// The next reader that finds no full list runs doSearch again. The active search text is not
// touched here, so setMSearchParameters clears it separately.
void QLMediaServiceAdopter::clearRecentListSearchList()
{
    mRecentSeachResults.clear();
    mSearchResult.reset();
    forgetSearchKeys();
}

QLMediaServiceAdopter::NodeList* QLMediaServiceAdopter::currentList() const
{
    if (!mLatestSearchString.isEmpty()) {
        const auto found = mRecentSeachResults.find(mLatestSearchString);
        // An active text without a cached list gives null, not the full list, and callers treat
        // that as no items.
        return found != mRecentSeachResults.end() ? found->second.get() : nullptr;
    }
    return mSearchResult.get();
}

int QLMediaServiceAdopter::numberOfMedias()
{
    if (!mSearchResult)
        doSearch();
    const NodeList* list = currentList();
    return list != nullptr ? list->Count() : 0;
}

QVariantMap QLMediaServiceAdopter::mediaInfoAtIndex(int index)
{
    if (!mSearchResult)
        doSearch();
    const NodeList* list = currentList();
    if (list == nullptr || index >= list->Count())
        return {};
    return mediaInfoForNode(list->ElementAtIndex(index));
}

QVariantMap QLMediaServiceAdopter::mediaInfoForNode(const QLSearchIndexNode* node) const
{
    if (node == nullptr)
        return {};
    using namespace QLSearchIndexKeys;
    // The type goes out as a number here; fullMediaInfo adds its text form.
    const std::string type = node->ValueForKey(Type);
    return {{keyMediaPath, text(node->ValueForKey(Target))},
            {keyThumbnailPath, text(node->ValueForKey(Thumbnail))},
            {keyId, text(node->ValueForKey(Id))},
            {keyTitle, text(node->title())},
            {keyTypeValue, int(QLUtility::GetResourceTypeValue(type))},
            {keyShowDeleteButton, node->isCustom()}};
}

// Looks only in the list now showing and ignores letter case, whereas mediaInfoOfBankItem asks the
// service across all banks, where case counts.
QVariantMap QLMediaServiceAdopter::mediaInfoWithUUID(const QString& identifier)
{
    if (!mSearchResult)
        doSearch();
    const NodeList* list = currentList();
    if (list == nullptr || identifier.isEmpty())
        return {};
    const auto matches = [&](int index) {
        const QLSearchIndexNode* node = list->ElementAtIndex(index);
        return node != nullptr
               && text(node->ValueForKey(QLSearchIndexKeys::Id)).compare(identifier, Qt::CaseInsensitive) == 0;
    };
    const int start = std::max(mDisplayedMediaStartIndex, 0);
    int found = -1;
    // The items around the displayed start are tried first, then the whole list from its
    // beginning. With a start of 10 and 30 items, this pass covers indexes 10 to 17.
    for (int index = start; found < 0 && index < std::min(start + kItemsShown + 1, list->Count()); ++index)
        if (matches(index))
            found = index;
    for (int index = 0; found < 0 && index < list->Count(); ++index)
        if (matches(index))
            found = index;
    return found < 0 ? QVariantMap() : fullMediaInfo(list->ElementAtIndex(found));
}

QVariantMap QLMediaServiceAdopter::mediaInfoOfBankItem(const QString& identifier) const
{
    return fullMediaInfo(mService.searchById(utf8(identifier)));
}

QVariantMap QLMediaServiceAdopter::fullMediaInfo(const QLSearchIndexNode* node) const
{
    QVariantMap info = mediaInfoForNode(node);
    if (node != nullptr)
        info.insert(keyType, text(node->ValueForKey(QLSearchIndexKeys::Type)));
    return info;
}

// Does not start a search, unlike mediaInfoAtIndex; before the first search it gives an invalid
// value.
QVariant QLMediaServiceAdopter::getSearchIndexNode(int index) const
{
    const NodeList* list = currentList();
    if (list == nullptr)
        return {};
    return wrapNode(list->ElementAtIndex(index));
}

QStringList QLMediaServiceAdopter::getMediaBankArray() const
{
    const std::unique_ptr<QLList<std::string>> banks = mService.createMediaBankList();
    QStringList names;
    for (const std::string& name : *banks)
        names << text(name);
    return names;
}

namespace {

// Only the stored name "Imported" is translated. The service has sorted before this, so the
// translated name keeps the place of the stored one.
QStringList shownCategories(const QLList<std::string>& categories)
{
    QStringList names;
    const QString imported = platform::localizedString(QStringLiteral("IMPORTED_ITEMS"));
    for (const std::string& name : categories)
        names << (name == "Imported" ? imported : QString::fromStdString(name));
    return names;
}

}  // namespace

QStringList QLMediaServiceAdopter::getCategories() const
{
    return shownCategories(
        *mService.createCategoriesList(mResourceType != 0 ? kResourceTypeMedia : kResourceTypeWidgets));
}

QStringList QLMediaServiceAdopter::getAvailableCategoriesFromMediaIndex(int bankIndex) const
{
    return shownCategories(*mService.createFilteredCategoriesList(bankIndex));
}

QStringList QLMediaServiceAdopter::getTypes() const
{
    QStringList names;
    if (mResourceType == kResourceTypeWidgets) {
        names << text(QLUtility::GetResourceTypeString(kMediaTypeWidgets))
              << text(QLUtility::GetResourceTypeString(kMediaTypeNativeWidgets));
    } else {
        // The loop relies on the enum values between these two being consecutive media types. Each
        // one is checked against the banks, so types without items are left out.
        for (int type = kMediaTypeDocuments; type <= kMediaTypeQuilloraContent; ++type)
            if (mService.hasAtleastOneItemForType(eWidgetMediaType(type)))
                names << text(QLUtility::GetResourceTypeString(eWidgetMediaType(type)));
    }
    // The order is that of the internal type names, since no translation happens here.
    names.sort(Qt::CaseSensitive);
    return names;
}

namespace {

QVariantMap fileTypesOf(std::initializer_list<eWidgetMediaType> types)
{
    // QVariantMap orders by key, so entries follow the translated names and not the order of the
    // argument list.
    QVariantMap result;
    for (eWidgetMediaType type : types) {
        QStringList extensions;
        for (const std::string& extension : *QLUtility::GetFileExtensions(type))
            extensions << QString::fromStdString(extension);
        result.insert(platform::localizedString(QString::fromStdString(QLUtility::GetResourceTypeString(type))),
                      extensions);
    }
    return result;
}

}  // namespace

QVariantMap QLMediaServiceAdopter::supportedFileTypes() const
{
    if (mResourceType == kResourceTypeWidgets)
        return fileTypesOf({kMediaTypeWidgets, kMediaTypeNativeWidgets});
    return fileTypesOf({kMediaTypeDocuments, kMediaTypePhotos, kMediaTypeIllustrations, kMediaTypeAudio,
                        kMediaTypeVideo, kMediaTypeInteractive});
}

QVariantMap QLMediaServiceAdopter::getSupportedImageFiles() const
{
    return fileTypesOf({kMediaTypePhotos, kMediaTypeIllustrations});
}

QLMediaBank* QLMediaServiceAdopter::customBank() const
{
    // The temporary list ends with this statement, but the bank belongs to the service and stays
    // valid.
    return mService.createUserDefinedMediaBanks()->ElementAtIndex(0);
}
