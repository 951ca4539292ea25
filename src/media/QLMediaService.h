#pragma once

// The process-wide service over the media banks: the system banks installed with the
// application, the user's own (custom) bank and the widget bank, one index reader per
// index file, their queries and the custom bank's changes. No lock: one caller at a time,
// on the main thread.

#include "model/QLList.h"
#include "model/QLMediaTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class QLMediaBank;
class QLSearchIndexFileParser;
class QLSearchIndexNode;

enum eResourceType : int {
    kResourceTypeWidgets = 0,
    kResourceTypeMedia = 1,
};

class QLMediaService {
public:
    using NodeList = QLList<QLSearchIndexNode*>;
    using StringList = QLList<std::string>;

    // The file work of an addition, made before the index changes.
    struct ItemFiles {
        std::string folderName;  // the item folder inside the media folder
        std::string fileName;
        bool madeFolder;  // the folder is new and goes when the addition is refused
    };

    // Banks under the resources folder (system banks and "Widgets") and the custom bank
    // in the custom resources folder; no index is read yet.
    QLMediaService(std::string resourcesFolder, std::string customResourcesFolder);
    ~QLMediaService();
    QLMediaService(const QLMediaService&) = delete;
    QLMediaService& operator=(const QLMediaService&) = delete;

    // Built on first use over the application's folders, never destroyed.
    static QLMediaService& sharedMediaService();

    const std::string thumbnailName = "thumbnail.jpg";

    const QLList<QLMediaBank*>& mediaBanks() const { return mBanks; }
    // The banks that are not system banks, the custom bank first.
    std::unique_ptr<QLList<QLMediaBank*>> createUserDefinedMediaBanks() const;
    QLMediaBank* systemMediaBank() const;
    QLMediaBank* systemMediaBank(const std::string& displayName) const;

    QLSearchIndexFileParser* getSearchIndexFileParserForFile(const std::string& path, bool custom);
    // The system banks' display names in bank order.
    std::unique_ptr<StringList> createMediaBankList() const;
    // Category names of the kind's banks, sorted case-blind, case variants once.
    std::unique_ptr<StringList> createCategoriesList(eResourceType kind);
    // The same for the bank at that index of the bank list; empty outside it.
    std::unique_ptr<StringList> createFilteredCategoriesList(int bankIndex);
    bool hasAtleastOneItemForType(eWidgetMediaType type);
    // A new sorted list of the readers' items: the widget bank (kind 0), one bank, or all.
    std::unique_ptr<NodeList> createSearchListWithParameters(eResourceType kind, const QLMediaBank* bank,
                                                             const std::string& text, const std::string& category,
                                                             const StringList& types);
    // The widget bank first, then each bank in order; letter case counts.
    QLSearchIndexNode* searchById(const std::string& identifier);

    // Custom bank changes; a system bank or null changes nothing.
    // Adds the file as a new item owned by the custom reader; null when refused (logged).
    QLSearchIndexNode* addMedia(const QLMediaBank* bank, const std::string& path, bool& newType);
    // The item folder with the file copied under the name and its thumbnail; touches no
    // state of the service, so it may run on another thread. Nothing (and no folder) when
    // it fails.
    std::optional<ItemFiles> makeItemFiles(const std::string& path, const std::string& fileName) const;
    // Writes the index entry of the files and puts the new item into the custom reader.
    QLSearchIndexNode* addMediaItem(const QLMediaBank* bank, const std::string& path, const ItemFiles& files,
                                    bool& newType);
    // Writes the item's title, keywords and category; true when the category changed.
    bool updateMediaWithTitle(const QLMediaBank* bank, QLSearchIndexNode* node);
    // Queues the item folder for removal at the end, drops the entry and destroys the item.
    void deleteMedia(const QLMediaBank* bank, QLSearchIndexNode* node, bool& typeRemoved);

    std::string indexFileOfBank(const QLMediaBank& bank) const;
    std::string widgetIndexFile() const;
    // The custom bank's "Media" folder and its index.
    std::string customMediaFolder() const;
    std::string customIndexFile() const;

private:
    QLSearchIndexFileParser* readerOfBank(const QLMediaBank& bank);
    QLSearchIndexFileParser* widgetReader();
    QLSearchIndexFileParser* customReader();
    bool isCustomBank(const QLMediaBank* bank) const;
    // Case-blind sort and case-blind removal of duplicates.
    static void sortAndFold(StringList& names);

    std::string mResourcesFolder;
    std::string mCustomResourcesFolder;
    QLList<QLMediaBank*> mBanks;
    std::map<std::string, std::unique_ptr<QLSearchIndexFileParser>> mReaders;
};
