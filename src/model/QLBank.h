#pragma once

#include "model/QLAppSettings.h"
#include "model/QLList.h"

#include <memory>
#include <string>

// Reads the card banks' files: groups of items, each group an element child of the root
// with a "name", each item an element child of its group with a "value". Every call reads
// the file again. A missing, unreadable or oversized file, or one declaring an entity,
// gives empty lists.
class QLBank {
public:
    static constexpr const char* Groupname = "name";
    static constexpr const char* Itemvalue = "value";
    // Larger files are refused.
    static constexpr long long kLargestFileSize = 4LL * 1024 * 1024;

    // The one reader; it holds no state.
    static QLBank* sharedBank();

    // The names of the bank's groups in file order; a group without a name gives "".
    std::unique_ptr<QLList<std::string>> createGroupNameListForBankType(eBankType type) const;
    // The values of the first group named exactly so, in file order; items without a
    // value are left out. Empty when no group has the name.
    std::unique_ptr<QLList<std::string>> createItemListForForBankTypeWithGroupName(eBankType type,
                                                                                   const std::string& groupName) const;

    // The same over a file of any path.
    static std::unique_ptr<QLList<std::string>> groupNamesInFile(const std::string& path);
    static std::unique_ptr<QLList<std::string>> itemsInFile(const std::string& path, const std::string& groupName);

    // How many times a bank file was parsed in this process.
    static int fileReadCount();
};
