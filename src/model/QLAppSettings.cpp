/*
 * Tells where resource folders, index files and card banks are found. The functions built on
 * platform folders and BankFilePath() give paths, while the others give just the stored or
 * localized name for the caller to join. CustomMediaIndexFile() and englishUserGuideFile() return
 * the very key that their localized counterparts look up.
 */
#include "model/QLAppSettings.h"

#include "model/QLTextUtility.h"
#include "model/QLUtility.h"
#include "platform/StandardFolders.h"
#include "platform/StringConvert.h"

#include <array>

namespace QLAppSettings {

namespace {

struct BankFile {
    eBankType type;
    // References are bound without reading the strings, so building the table does not depend on
    // when those strings are initialised; they must outlive it.
    const std::string& folder;
    const std::string& fileKey;
};

const std::array<BankFile, 3> kBankFiles{{
    {kBankTypePlaceValueCards, placeValueCardBankFolderName, placeValueCardBankFileName},
    {kBankTypeSymbols, symbolBankFolderName, symbolBankFileName},
    {kBankTypeWordBuilderCards, wordBuilderCardBankFolderName, wordBuilderCardBankFileName},
}};

}  // namespace

std::string ResourcesPath()
{
    return platform::toStdString(platform::resourcesFolder());
}

std::string CustomResourcesPath()
{
    return platform::toStdString(platform::customResourcesFolder());
}

std::string BundleResourcePath()
{
    return ResourcesPath();
}

std::string MediaBankDirectory()
{
    return mediaFolderName;
}

std::string WidgetBankDirectory()
{
    return widgetFolderName;
}

std::string MediaIndexFile()
{
    return QLUtility::LocalizableStringForKey(mediaIndexFileName);
}

std::string CustomMediaIndexFile()
{
    return mediaIndexFileName;
}

std::string WidgetIndexFile()
{
    return QLUtility::LocalizableStringForKey(widgetIndexFileName);
}

std::string userGuideBankDirectory()
{
    return userGuideFolderName;
}

std::string userGuideFile()
{
    return QLUtility::LocalizableStringForKey(userGuideFileName);
}

std::string englishUserGuideFile()
{
    return userGuideFileName;
}

std::string BankFilePath(eBankType type)
{
    for (const BankFile& bank : kBankFiles) {
        if (bank.type == type) {
            const std::string& separator = QLUtility::DirectorySeparatorChar;
            return ResourcesPath() + separator + bank.folder + separator
                   + QLUtility::LocalizableStringForKey(bank.fileKey);
        }
    }
    // A type without a row in kBankFiles gives an empty path, which callers have to expect.
    return {};
}

}  // namespace QLAppSettings
