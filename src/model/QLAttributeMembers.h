#pragma once

// Copying setters and optional attributes of elements that hold attribute objects through
// std::unique_ptr members. Replacing setters are in QLReplaceHeld.h.

#include "model/QLAttributeRecords.h"

#include <memory>
#include <string>
#include <utility>

// Copying setter: copies the value of `from` into `member`, made with its class default when
// absent; `from` stays the caller's. A null `from` changes nothing.
template <typename Attribute>
void copyAttributeInto(std::unique_ptr<Attribute>& member, const Attribute* from)
{
    if (!from || from == member.get())
        return;
    if (!member)
        member = std::make_unique<Attribute>();
    member->setText(from->text());
}

// Stores the record's value in `member` when the record carries the member's XML name,
// making the member first when it is absent.
template <typename Attribute>
bool readOptionalAttribute(QLAttributeRecord& record, std::unique_ptr<Attribute>& member)
{
    static const std::string xmlName = Attribute().name();
    if (record.name != xmlName)
        return false;
    if (!member)
        member = std::make_unique<Attribute>();
    member->setText(std::move(record.value));
    return true;
}

// The same over several members; false when none carries the record's name.
template <typename... Attributes>
bool readOptionalAttributes(QLAttributeRecord& record,
                            std::unique_ptr<Attributes>&... members)
{
    return (readOptionalAttribute(record, members) || ...);
}
