#pragma once

#include "model/QLAppSettings.h"
#include "model/QLList.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The groups of one bank file by their position in it. The group names are read at
// creation; a group's items on first request, then kept. A position past the last group
// gives none and is asked of the file again next time.
class QLBankDataSource {
public:
    explicit QLBankDataSource(eBankType type);
    virtual ~QLBankDataSource() = default;

    std::optional<QStringList> groupAt(int position);
    int groupCount() const { return mGroupNames->Count(); }

private:
    eBankType mType;
    std::unique_ptr<QLList<std::string>> mGroupNames;
    std::vector<std::optional<QStringList>> mGroups;
};

// Word beginnings, middles, endings and single letters.
class QLWordBuilderBankDS : public QLBankDataSource {
public:
    QLWordBuilderBankDS() : QLBankDataSource(kBankTypeWordBuilderCards) {}
    std::optional<QStringList> beginGroupItems() { return groupAt(0); }
    std::optional<QStringList> middleGroupItems() { return groupAt(1); }
    std::optional<QStringList> endGroupItems() { return groupAt(2); }
    std::optional<QStringList> letterGroupItems() { return groupAt(3); }
};

// Whole numbers and decimals.
class QLPlaceValueCardsDS : public QLBankDataSource {
public:
    QLPlaceValueCardsDS() : QLBankDataSource(kBankTypePlaceValueCards) {}
    std::optional<QStringList> wholeNumbers() { return groupAt(0); }
    std::optional<QStringList> decimals() { return groupAt(1); }
};

// Maths, language and punctuation signs.
class QLSymbolBankDS : public QLBankDataSource {
public:
    QLSymbolBankDS() : QLBankDataSource(kBankTypeSymbols) {}
    std::optional<QStringList> mathSymbols() { return groupAt(0); }
    std::optional<QStringList> languageSymbols() { return groupAt(1); }
    std::optional<QStringList> punctuationSymbols() { return groupAt(2); }
};
