/*
 * Reads a bank's group names at once and the items of a group on demand, with one optional slot
 * for each name.
 */
#include "teaching/QLBankDataSources.h"

#include "platform/StringConvert.h"
#include "model/QLBank.h"

QLBankDataSource::QLBankDataSource(eBankType type)
    : mType(type), mGroupNames(QLBank::sharedBank()->createGroupNameListForBankType(type))
{
    mGroups.resize(std::size_t(mGroupNames->Count()));
}

std::optional<QStringList> QLBankDataSource::groupAt(int position)
{
    // This check also keeps the index inside mGroups, which has one slot for each group name.
    if (position < 0 || position >= mGroupNames->Count())
        return std::nullopt;
    std::optional<QStringList>& group = mGroups[std::size_t(position)];
    if (group)
        return group;
    const auto items =
        QLBank::sharedBank()->createItemListForForBankTypeWithGroupName(mType, mGroupNames->ElementAtIndex(position));
    QStringList strings;
    strings.reserve(items->Count());
    for (int i = 0; i < items->Count(); ++i)
        strings.append(platform::toQString(items->ElementAtIndex(i)));
    // A group without items is stored as an empty list, so it too counts as read.
    group = std::move(strings);
    return group;
}
