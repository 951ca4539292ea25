/*
 * Models a run's decoration as two nested elements, the outer one owning the inner one, which owns
 * its Location. Setters copy values down this chain, so no object changes hands: setTextDecoration
 * goes through copyTextDecorationInto to setLocation.
 */
#include "model/QLTextDecoration.h"

#include "model/QLAttributeMembers.h"
#include "model/QLElementNodes.h"
#include "model/QLXmlNodes.h"

QLTextDecoration::QLTextDecoration() : mLocation(std::make_unique<QLLocation>())
{
}

QLTextDecoration::QLTextDecoration(const std::string& location)
    : mLocation(std::make_unique<QLLocation>(location))
{
}

QLTextDecoration::QLTextDecoration(const xmlChar*, const xmlChar** attributes, int count)
{
    // The owner itself is passed, not the object in it, because it is still empty and the reading
    // may have to fill it.
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
        readOptionalAttribute(record, mLocation);
}

QLTextDecoration::~QLTextDecoration() = default;

xmlNodePtr QLTextDecoration::createNode()
{
    xmlNodePtr node = createElementNode(name());
    writeAttribute(node, mLocation.get());
    return node;
}

void QLTextDecoration::setLocation(const QLLocation* location)
{
    copyAttributeInto(mLocation, location);
}

void copyTextDecorationInto(std::unique_ptr<QLTextDecoration>& member,
                            const QLTextDecoration* from)
{
    if (!from || from == member.get())
        return;
    // Made only after the null check, so a null source never creates a decoration. A source
    // without a Location leaves a new member at its default, "Underline".
    if (!member)
        member = std::make_unique<QLTextDecoration>();
    member->setLocation(from->location());
}

QLRunTextDecoration::QLRunTextDecoration() : mTextDecoration(std::make_unique<QLTextDecoration>())
{
}

QLRunTextDecoration::~QLRunTextDecoration() = default;

xmlNodePtr QLRunTextDecoration::createNode()
{
    xmlNodePtr node = createElementNode(name());
    addElementNodes(node, {mTextDecoration.get()});
    return node;
}

void QLRunTextDecoration::setTextDecoration(const QLTextDecoration* decoration)
{
    copyTextDecorationInto(mTextDecoration, decoration);
}
