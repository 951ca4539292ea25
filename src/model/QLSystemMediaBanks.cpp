/*
 * Scans a folder for media banks and builds a QLMediaBank for each usable one.
 * mediaPathsInSystemBank takes the sorted names, looks for an index file in each entry and reads
 * the title from its root. An entry that fails one of these steps is passed over and the scan goes
 * on.
 */
#include "model/QLSystemMediaBanks.h"

#include "model/QLXmlOwners.h"

#include "model/QLAppSettings.h"
#include "model/QLMediaBank.h"
#include "model/QLTextUtility.h"
#include "model/QLUtility.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QtDebug>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace QLUtility {

namespace {

namespace fs = std::filesystem;

const std::string kBankNamePrefix = "Media";
const std::string kMainBankName = "Media";
const std::string kSystemMediaBankKey = "SystemMediaBank";

// Errors arrive in the error code, not as exceptions: a folder that cannot be opened gives no
// names, and a failure midway ends the walk with those found so far.
std::vector<std::string> bankEntryNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // Case matters and nothing checks for a folder: "Media2" passes, "media" does not.
        if (name.starts_with(kBankNamePrefix))
            names.push_back(std::move(name));
    }
    // Directory order is unspecified, so sorting fixes it. Names compare as text, which puts
    // "Media10" before "Media2".
    std::sort(names.begin(), names.end());
    return names;
}

// The bank's index: the localised name, else the unlocalised one; none when neither exists.
std::optional<std::string> indexFileOfBank(const std::string& bankFolder)
{
    for (const std::string& name : {QLAppSettings::MediaIndexFile(), QLAppSettings::CustomMediaIndexFile()}) {
        std::string path = bankFolder + DirectorySeparatorChar + name;
        std::error_code error;
        if (fs::exists(fs::path(path), error))
            return path;
    }
    return std::nullopt;
}

// The two fields let the caller tell an index without a title from one that could not be read.
struct BankIndex {
    bool readable = false;  // parsed, with a root element
    std::optional<std::string> name;  // the root's "Name"
};

BankIndex readBankIndex(const std::string& indexPath)
{
    // The flags keep the parser off the network and silence its own messages; the caller logs the
    // failure.
    QLXmlDocumentOwner document(
        xmlReadFile(indexPath.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root)
        return {};
    // xmlGetProp gives an allocated copy, so an owner holds it while the text is copied into the
    // result.
    QLXmlTextOwner name(xmlGetProp(root, reinterpret_cast<const xmlChar*>("Name")));
    if (!name)
        return {true, std::nullopt};
    return {true, std::string(reinterpret_cast<const char*>(name.get()))};
}

}  // namespace

std::unique_ptr<QLList<QLMediaBank*>> mediaPathsInSystemBank(const std::string& folder)
{
    auto banks = std::make_unique<QLList<QLMediaBank*>>();
    for (const std::string& name : bankEntryNames(folder)) {
        std::optional<std::string> indexPath = indexFileOfBank(folder + name);
        // An entry without an index is skipped with no log line.
        if (!indexPath)
            continue;
        BankIndex index = readBankIndex(*indexPath);
        std::optional<std::string> title = index.name;
        // Only the entry named exactly "Media" gets the localised title; "Media2" without a "Name"
        // goes to the warning. An empty "Name" still counts as a title.
        if (!title && index.readable && name == kMainBankName)
            title = LocalizableStringForKey(kSystemMediaBankKey);
        if (!title) {
            qWarning("Media bank file parsing failed for path: %s", indexPath->c_str());
            continue;
        }
        banks->AddElement(new QLMediaBank(*title, folder + name, true));
    }
    return banks;
}

}  // namespace QLUtility
