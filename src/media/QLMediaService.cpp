/*
 * Answers queries over several media banks by passing each one to the reader of a bank's index
 * file and merging the replies. Readers come from one map keyed by index path and are made on
 * first request, so repeated queries on a path share a reader. Banks are held as raw pointers that
 * the service deletes, and the lists it hands out belong to the caller while the banks and items
 * in them do not. Bank order matters: it decides which bank a lookup meets first and what a bank
 * index means.
 */
#include "media/QLMediaService.h"

#include "media/QLMediaIndexDocument.h"
#include "media/QLMediaText.h"
#include "media/QLSearchIndexFileParser.h"
#include "media/QLSearchIndexNode.h"
#include "model/QLAppSettings.h"
#include "model/QLFileOperations.h"
#include "model/QLMediaBank.h"
#include "model/QLSystemMediaBanks.h"
#include "model/QLTextUtility.h"

namespace {

const std::string kSeparator = "/";

// The installed resources folder holds the banks; a build tree keeps them apart from
// the source tree's resources, in the folder that the bank maker fills.
std::string systemBanksFolder()
{
    const std::string resources = QLAppSettings::ResourcesPath();
#ifdef QL_BUILT_MEDIA_BANKS_DIR
    // The build folder is used only when the resources folder has no widget bank and the build
    // folder exists, so installed banks win when both are there.
    if (!QLUtility::DirectoryExists(resources + kSeparator + QLAppSettings::WidgetBankDirectory())
        && QLUtility::DirectoryExists(QL_BUILT_MEDIA_BANKS_DIR))
        return QL_BUILT_MEDIA_BANKS_DIR;
#endif
    return resources;
}

}  // namespace

QLMediaService::QLMediaService(std::string resourcesFolder, std::string customResourcesFolder)
    : mResourcesFolder(std::move(resourcesFolder)), mCustomResourcesFolder(std::move(customResourcesFolder))
{
    std::unique_ptr<QLList<QLMediaBank*>> system = QLUtility::mediaPathsInSystemBank(mResourcesFolder + kSeparator);
    mBanks.AddElements(system.get());
    // The custom bank goes in after the system banks, so it has the last index and is searched
    // last.
    mBanks.AddElement(
        new QLMediaBank(QLUtility::LocalizableStringForKey("CustomMediaBank"), mCustomResourcesFolder, false));
}

QLMediaService::~QLMediaService()
{
    mReaders.clear();
    // The list holds plain pointers, so each bank has to be deleted by hand.
    for (QLMediaBank* bank : mBanks)
        delete bank;
}

QLMediaService& QLMediaService::sharedMediaService()
{
    // The object is never deleted, so code that runs during static destruction at exit can still
    // reach it.
    static QLMediaService* service = new QLMediaService(systemBanksFolder(), QLAppSettings::CustomResourcesPath());
    return *service;
}

// Only the list is new; the banks in it still belong to the service and outlive the list.
std::unique_ptr<QLList<QLMediaBank*>> QLMediaService::createUserDefinedMediaBanks() const
{
    auto banks = std::make_unique<QLList<QLMediaBank*>>();
    for (QLMediaBank* bank : mBanks)
        if (!bank->isSystemBank())
            banks->AddElement(bank);
    return banks;
}

// Gives the first system bank in list order, or null when there is none.
QLMediaBank* QLMediaService::systemMediaBank() const
{
    for (QLMediaBank* bank : mBanks)
        if (bank->isSystemBank())
            return bank;
    return nullptr;
}

QLMediaBank* QLMediaService::systemMediaBank(const std::string& displayName) const
{
    for (QLMediaBank* bank : mBanks)
        if (bank->isSystemBank() && bank->displayName() == displayName)
            return bank;
    return nullptr;
}

QLSearchIndexFileParser* QLMediaService::getSearchIndexFileParserForFile(const std::string& path, bool custom)
{
    // The lookup inserts an empty slot for a new path, and the reference lets it be filled in
    // place. The custom flag counts only on the call that makes the reader. Paths are compared as
    // text, so two spellings of one file would get two readers.
    std::unique_ptr<QLSearchIndexFileParser>& reader = mReaders[path];
    if (!reader)
        reader = std::make_unique<QLSearchIndexFileParser>(path, custom);
    return reader.get();
}

// A system bank prefers the file named by MediaIndexFile and falls back to the one named by
// CustomMediaIndexFile in the same folder. The fallback path is returned without checking that it
// exists.
std::string QLMediaService::indexFileOfBank(const QLMediaBank& bank) const
{
    if (!bank.isSystemBank())
        return customIndexFile();
    const std::string localised = bank.rootFolder() + kSeparator + QLAppSettings::MediaIndexFile();
    if (QLMediaIndexDocument::exists(localised))
        return localised;
    return bank.rootFolder() + kSeparator + QLAppSettings::CustomMediaIndexFile();
}

std::string QLMediaService::widgetIndexFile() const
{
    return mResourcesFolder + kSeparator + QLAppSettings::WidgetBankDirectory() + kSeparator
           + QLAppSettings::WidgetIndexFile();
}

std::string QLMediaService::customMediaFolder() const
{
    return mCustomResourcesFolder + kSeparator + QLAppSettings::MediaBankDirectory();
}

std::string QLMediaService::customIndexFile() const
{
    return customMediaFolder() + kSeparator + QLAppSettings::CustomMediaIndexFile();
}

QLSearchIndexFileParser* QLMediaService::readerOfBank(const QLMediaBank& bank)
{
    return getSearchIndexFileParserForFile(indexFileOfBank(bank), !bank.isSystemBank());
}

QLSearchIndexFileParser* QLMediaService::widgetReader()
{
    return getSearchIndexFileParserForFile(widgetIndexFile(), false);
}

QLSearchIndexFileParser* QLMediaService::customReader()
{
    return getSearchIndexFileParserForFile(customIndexFile(), true);
}

bool QLMediaService::isCustomBank(const QLMediaBank* bank) const
{
    return bank != nullptr && !bank->isSystemBank();
}

std::unique_ptr<QLMediaService::StringList> QLMediaService::createMediaBankList() const
{
    auto names = std::make_unique<StringList>();
    for (QLMediaBank* bank : mBanks)
        if (bank->isSystemBank())
            names->AddElement(bank->displayName());
    return names;
}

void QLMediaService::sortAndFold(StringList& names)
{
    // The list holds one compare function at a time: an ordering for Sort, then an equality test
    // for RemoveDuplicates. The swap has to stay between the two calls.
    names.setCompareFunction(QLMediaText::compareStringsForSort);
    names.Sort();
    names.setCompareFunction(QLMediaText::equalStrings);
    names.RemoveDuplicates();
}

std::unique_ptr<QLMediaService::StringList> QLMediaService::createCategoriesList(eResourceType kind)
{
    auto names = std::make_unique<StringList>();
    if (kind == kResourceTypeWidgets) {
        widgetReader()->getAllCategories(*names);
    } else {
        // System banks are always asked; the custom bank is skipped while its index file does not
        // exist.
        for (QLMediaBank* bank : mBanks)
            if (bank->isSystemBank() || QLMediaIndexDocument::exists(customIndexFile()))
                readerOfBank(*bank)->getAllCategories(*names);
    }
    sortAndFold(*names);
    return names;
}

std::unique_ptr<QLMediaService::StringList> QLMediaService::createFilteredCategoriesList(int bankIndex)
{
    auto names = std::make_unique<StringList>();
    // The index counts through all banks, not just the system banks that createMediaBankList
    // names, so the custom bank can be chosen here too.
    const QLMediaBank* bank = mBanks.ElementAtIndex(bankIndex);
    if (bank != nullptr && (bank->isSystemBank() || QLMediaIndexDocument::exists(customIndexFile())))
        readerOfBank(*bank)->getAllCategories(*names);
    sortAndFold(*names);
    return names;
}

bool QLMediaService::hasAtleastOneItemForType(eWidgetMediaType type)
{
    const std::string name = QLUtility::GetResourceTypeString(type);
    // Both widget types are looked up in the widget index alone; for other types the search stops
    // at the first bank that has an item.
    if (type == kMediaTypeWidgets || type == kMediaTypeNativeWidgets)
        return widgetReader()->hasAtleastOneItemForType(name);
    for (QLMediaBank* bank : mBanks)
        if (readerOfBank(*bank)->hasAtleastOneItemForType(name))
            return true;
    return false;
}

std::unique_ptr<QLMediaService::NodeList> QLMediaService::createSearchListWithParameters(
    eResourceType kind, const QLMediaBank* bank, const std::string& text, const std::string& category,
    const StringList& types)
{
    std::unique_ptr<NodeList> result;
    if (kind == kResourceTypeWidgets) {
        result = widgetReader()->createSearchListWithParameters(text, category, types);
    } else if (bank != nullptr) {
        result = readerOfBank(*bank)->createSearchListWithParameters(text, category, types);
    } else {
        result = std::make_unique<NodeList>();
        // Without a bank the replies of all banks are joined. Each reader's temporary list dies at
        // the end of its statement, but the items stay, since the lists only point to them.
        for (QLMediaBank* each : mBanks)
            result->AddElements(readerOfBank(*each)->createSearchListWithParameters(text, category, types).get());
    }
    // Sorting comes after joining, so items of different banks are mixed in one order instead of
    // standing bank by bank.
    result->setCompareFunction(QLMediaText::compareSearchIndexNodes);
    result->Sort();
    return result;
}

QLSearchIndexNode* QLMediaService::searchById(const std::string& identifier)
{
    // When an identifier occurs in both the widget bank and a media bank, the widget is returned.
    if (QLSearchIndexNode* widget = widgetReader()->searchById(identifier))
        return widget;
    for (QLMediaBank* bank : mBanks)
        if (QLSearchIndexNode* node = readerOfBank(*bank)->searchById(identifier))
            return node;
    return nullptr;
}
