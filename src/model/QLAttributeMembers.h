#pragma once

// Copying setters and optional attributes of elements that hold attribute objects through
// std::unique_ptr or QLHeldPart members. Replacing setters are in QLReplaceHeld.h.

#include "model/QLAttributeRecords.h"
#include "model/QLHeldPart.h"

#include <memory>
#include <string>
#include <utility>

// The member's attribute, made with its class default when absent.
template <typename Attribute>
Attribute& madeAttribute(std::unique_ptr<Attribute>& member)
{
    if (!member)
        member = std::make_unique<Attribute>();
    return *member;
}

template <typename Attribute>
Attribute& madeAttribute(QLHeldPart<Attribute>& member)
{
    return member.made();
}

// Copying setter: copies the value of `from` into `member`, made with its class default when
// absent; `from` stays the caller's. A null `from` changes nothing.
template <typename Member, typename Attribute>
void copyAttributeInto(Member& member, const Attribute* from)
{
    if (!from || from == member.get())
        return;
    madeAttribute(member).setText(from->text());
}

// Stores the record's value in `member` when the record carries the member's XML name,
// making the member first when it is absent.
template <typename Member>
bool readOptionalAttribute(QLAttributeRecord& record, Member& member)
{
    static const std::string xmlName = typename Member::element_type().name();
    if (record.name != xmlName)
        return false;
    madeAttribute(member).setText(std::move(record.value));
    return true;
}

// The same over several members; false when none carries the record's name.
template <typename... Members>
bool readOptionalAttributes(QLAttributeRecord& record, Members&... members)
{
    return (readOptionalAttribute(record, members) || ...);
}
