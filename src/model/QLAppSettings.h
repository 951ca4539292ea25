#pragma once

// The names of the application's data folders and files. Every function returns a new
// text; none creates a folder or checks that a path exists.

#include <string>

// Bank resource files by bank type.
enum eBankType : int {
    kBankTypePlaceValueCards = 0,
    kBankTypeSymbols = 1,
    kBankTypeWordBuilderCards = 2,
};

namespace QLAppSettings {

inline const std::string mediaFolderName = "Media";
inline const std::string widgetFolderName = "Widgets";
inline const std::string mediaIndexFileName = "MediaIndex.xml";
inline const std::string widgetIndexFileName = "WidgetIndex.xml";
inline const std::string placeValueCardBankFolderName = "PlaceValueCardBank";
inline const std::string symbolBankFolderName = "SymbolBank";
inline const std::string wordBuilderCardBankFolderName = "WordBuilderCardBank";
inline const std::string placeValueCardBankFileName = "placevaluecards.xml";
inline const std::string symbolBankFileName = "symbols.xml";
inline const std::string wordBuilderCardBankFileName = "WordBuilderCards.xml";
inline const std::string userGuideFolderName = "UserGuide";
inline const std::string userGuideFileName = "QLNX User Guide.pdf";

// The machine-wide resources folder (system media banks, widget bank, card and symbol
// banks, user guide), without a trailing separator.
std::string ResourcesPath();
// The user's own bank folder, without a trailing separator.
std::string CustomResourcesPath();
// The folder of the built-in pictures.
std::string BundleResourcePath();

std::string MediaBankDirectory();
std::string WidgetBankDirectory();
// The localised name of the media index file.
std::string MediaIndexFile();
// "MediaIndex.xml", never localised.
std::string CustomMediaIndexFile();
std::string WidgetIndexFile();
std::string userGuideBankDirectory();
std::string userGuideFile();
std::string englishUserGuideFile();

// ResourcesPath(), the bank's folder and the localised name of its file; empty for a
// value that is not a bank type.
std::string BankFilePath(eBankType type);

}  // namespace QLAppSettings
