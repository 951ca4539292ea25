/*
 * Implements the bank cards once in a shared base: it holds the card's text, reads it with the
 * common attributes and writes the element. The derived classes differ only in the element name
 * they pass on, for a new card as well as for one read from a file.
 */
#include "model/QLCard.h"

#include "model/QLElementNameSpace.h"
#include "model/QLXmlNodes.h"

QLCard::QLCard(const std::string& name) : mCardText(std::make_unique<QLCardText>()), mName(name)
{
}

// Delegating first makes the text attribute exist before the records are read into it; without a
// "Text" in the tag it stays empty.
QLCard::QLCard(const std::string& name, const xmlChar** attributes, int count) : QLCard(name)
{
    readAttributes(attributes, count, {mCardText.get()});
}

QLCard::~QLCard() = default;

xmlNodePtr QLCard::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    writeAttribute(node, mCardText.get());
    addBehaviorsNode(node);
    return node;
}

// The reading constructors here and below ignore the parser's local name, so the caller must pick
// the class that fits the tag.
QLBeginCard::QLBeginCard() : QLCard(QLElementNameSpace::begincard) {}
QLBeginCard::QLBeginCard(const xmlChar*, const xmlChar** attributes, int count)
    : QLCard(QLElementNameSpace::begincard, attributes, count)
{
}

QLMiddleCard::QLMiddleCard() : QLCard(QLElementNameSpace::middlecard) {}
QLMiddleCard::QLMiddleCard(const xmlChar*, const xmlChar** attributes, int count)
    : QLCard(QLElementNameSpace::middlecard, attributes, count)
{
}

QLEndCard::QLEndCard() : QLCard(QLElementNameSpace::endcard) {}
QLEndCard::QLEndCard(const xmlChar*, const xmlChar** attributes, int count)
    : QLCard(QLElementNameSpace::endcard, attributes, count)
{
}

QLAlphabetCard::QLAlphabetCard() : QLCard(QLElementNameSpace::alphabetcard) {}
QLAlphabetCard::QLAlphabetCard(const xmlChar*, const xmlChar** attributes, int count)
    : QLCard(QLElementNameSpace::alphabetcard, attributes, count)
{
}

QLPlaceValueCard::QLPlaceValueCard() : QLCard(QLElementNameSpace::placevaluecard) {}
QLPlaceValueCard::QLPlaceValueCard(const xmlChar*, const xmlChar** attributes, int count)
    : QLCard(QLElementNameSpace::placevaluecard, attributes, count)
{
}
