/*
 * Copies the nodes of a libxml2 text reader into a batch of plain records that no longer depend on
 * the reader. Each node read gets its name spelt, its character data copied and, for an element,
 * its attributes appended. The records hold offsets into the batch's single text, because that
 * text may move in memory as it grows. Reading stops at the requested count, at a read that gives
 * no node, or at a refused element.
 */
#include "iwb/IWBNodeRecorder.h"

#include "iwb/IWBFormatNames.h"

#include <libxml/hash.h>
#include <libxml/valid.h>

#include <cstring>
#include <initializer_list>

namespace {

const char* text(const xmlChar* value)
{
    return reinterpret_cast<const char*>(value);
}

// The offset is taken before the text grows, so it points at the first copied character. `value`
// must have a null character at `value[length]`, since that is copied too.
IWBTextOffset append(IWBNodeBatch& batch, const char* value, std::size_t length)
{
    auto offset = IWBTextOffset(batch.text.size());
    batch.text.append(value, length + 1);  // with its null character
    return offset;
}

// A null value becomes kIWBNoText, which textAt turns back into null; an empty one still gets an
// offset.
IWBTextOffset append(IWBNodeBatch& batch, const char* value)
{
    return value ? append(batch, value, std::strlen(value)) : kIWBNoText;
}

IWBTextOffset append(IWBNodeBatch& batch, const xmlChar* value)
{
    return append(batch, text(value));
}

bool isIWBNamespace(const char* uri)
{
    return std::strcmp(uri, kIWBNamespaceName) == 0 || std::strcmp(uri, kIWBDraftNamespaceName) == 0;
}

bool hasFormatPrefix(const char* name)
{
    return std::strncmp(name, "svg:", 4) == 0 || std::strncmp(name, "iwb:", 4) == 0;
}

// Other spellings of the format's names that files use.
struct NameAlias {
    const char* alias;
    const char* name;
};

constexpr NameAlias kElementAliases[] = {
    {"svg:pageSet", kIWBPagesetElement},
};

// The current node's name with the prefixes the writer uses (see IWBP_NodeName). An
// element's namespace is taken from its node, so that it is not interned in the reader's
// dictionary.
void spellName(xmlTextReader* reader, const xmlNode* node, std::string& name)
{
    // An end tag also has its element as the current node, so start and end are spelt from the
    // same namespace.
    const xmlChar* uri = node && node->type == XML_ELEMENT_NODE ? (node->ns ? node->ns->href : nullptr)
                                                                : xmlTextReaderConstNamespaceUri(reader);
    const char* localName = text(xmlTextReaderConstLocalName(reader));
    // The namespace decides the prefix, not the one written in the file: an element written
    // `<a:rect>` becomes "svg:rect" when `a` is bound to the SVG namespace.
    if (uri && localName && std::strcmp(text(uri), kIWBSvgNamespaceName) == 0) {
        name.assign("svg:").append(localName);
    } else if (uri && localName && isIWBNamespace(text(uri))) {
        // The root element's name stands without a prefix, unlike the other names of this
        // namespace.
        if (std::strcmp(localName, kIWBRootElement) == 0)
            name = kIWBRootElement;
        else
            name.assign("iwb:").append(localName);
    } else {
        // A foreign element `<a:b>` with `a` bound to "urn:x" becomes "{urn:x}b", so it cannot be
        // mistaken for one of the format's names.
        const xmlChar* qualified = xmlTextReaderConstName(reader);
        if (!qualified)
            name.clear();
        else if (!uri || !localName || hasFormatPrefix(text(qualified)))
            name = text(qualified);  // no namespace, or the written prefixes bound to another name
        else
            name.assign("{").append(text(uri)).append("}").append(localName);
    }
    // Runs after the spelling, so an alias matches whatever prefix the file used for its
    // namespace.
    for (const NameAlias& alias : kElementAliases)
        if (name == alias.alias)
            name = alias.name;
}

// Counts general and parameter entities. xmlHashSize gives -1 for a table that was not created,
// hence the test for more than zero.
bool declaresEntities(const xmlDtd* subset)
{
    return subset
           && (xmlHashSize(static_cast<xmlHashTablePtr>(subset->entities)) > 0
               || xmlHashSize(static_cast<xmlHashTablePtr>(subset->pentities)) > 0);
}

// The value xmlGetNoNsProp gives for the attribute: its one text as it is, or its texts joined.
IWBTextOffset appendValue(IWBNodeBatch& batch, const xmlAttr* attribute)
{
    // An attribute without child nodes still gets a value text rather than kIWBNoText, so a lookup
    // can tell it from a missing attribute.
    const xmlNode* value = attribute->children;
    if (!value)
        return append(batch, "");
    if (!value->next && (value->type == XML_TEXT_NODE || value->type == XML_CDATA_SECTION_NODE))
        return append(batch, value->content);
    // Several children, or one that is not plain text, are joined by libxml2 into a new string,
    // which has to be freed here.
    xmlChar* joined = xmlNodeListGetString(attribute->doc, value, 1);
    IWBTextOffset offset = append(batch, joined ? text(joined) : "");
    xmlFree(joined);
    return offset;
}

// A lookup's value, handed out by libxml2; nothing when there is none.
void recordLookup(IWBNodeBatch& batch, const xmlChar* space, const xmlChar* name, xmlChar* value)
{
    if (!value)
        return;
    // The value is copied into the batch first and then freed, as the lookup's result belongs to
    // its caller.
    batch.attributes.push_back({space ? append(batch, space) : kIWBNoText, append(batch, name), append(batch, value)});
    xmlFree(value);
}

// Attributes the DTD gives the element by default, with the values its lookups find; after
// the element's own, which come first in a lookup.
void recordDefaults(IWBNodeBatch& batch, xmlNode* element)
{
    // An attribute that the element itself carries may be recorded a second time here. That does
    // no harm, because IWBNodeStream::attribute stops at the first match.
    for (xmlDtd* subset : {element->doc->intSubset, element->doc->extSubset}) {
        if (!subset)
            continue;
        // A DTD knows qualified names, not namespaces, so the declaration is sought by the
        // element's prefix and local name.
        xmlElement* declaration = xmlGetDtdQElementDesc(subset, element->name, element->ns ? element->ns->prefix : nullptr);
        for (xmlAttribute* attribute = declaration ? declaration->attributes : nullptr; attribute;
             attribute = attribute->nexth) {
            // A prefixed attribute is recorded only if its prefix is bound where the element
            // stands, since a lookup needs the namespace name.
            if (!attribute->prefix)
                recordLookup(batch, nullptr, attribute->name, xmlGetNoNsProp(element, attribute->name));
            else if (xmlNs* space = xmlSearchNs(element->doc, element, attribute->prefix); space && space->href)
                recordLookup(batch, space->href, attribute->name, xmlGetNsProp(element, attribute->name, space->href));
        }
    }
}

// Records the element's attributes; gives their count with the namespace declarations.
int recordAttributes(IWBNodeBatch& batch, xmlNode* element)
{
    int count = 0;
    // Namespace declarations are counted but not recorded: an element with one of them and two
    // attributes gives 3 while two records are added.
    for (const xmlNs* declaration = element->nsDef; declaration; declaration = declaration->next)
        ++count;
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next, ++count) {
        IWBTextOffset space = attribute->ns ? append(batch, attribute->ns->href) : kIWBNoText;
        IWBTextOffset name = append(batch, attribute->name);
        batch.attributes.push_back({space, name, appendValue(batch, attribute)});
    }
    // The defaults are left out of the count.
    if (element->doc && (element->doc->intSubset || element->doc->extSubset))
        recordDefaults(batch, element);
    return count;
}

void recordNode(xmlTextReader* reader, IWBNodeBatch& batch, std::string& name)
{
    IWBRecordedNode node{};
    node.type = xmlTextReaderNodeType(reader);
    node.depth = xmlTextReaderDepth(reader);
    node.empty = xmlTextReaderIsEmptyElement(reader) == 1;
    xmlNode* current = xmlTextReaderCurrentNode(reader);
    // Decided before attributes are touched, because their values could refer to the declared
    // entities. Only elements are refused; other nodes pass.
    node.refused = node.type == XML_READER_TYPE_ELEMENT
                   && (!current || !current->doc || declaresEntities(current->doc->intSubset));
    spellName(reader, current, name);
    node.name = append(batch, name.c_str(), name.size());
    bool characterData = node.type == XML_READER_TYPE_TEXT || node.type == XML_READER_TYPE_CDATA
                         || node.type == XML_READER_TYPE_WHITESPACE
                         || node.type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
    // Other node types, such as comments, keep no value.
    node.value = characterData ? append(batch, xmlTextReaderConstValue(reader)) : kIWBNoText;
    // The range is the batch's attribute count before and after recording. With five attributes
    // already there, an element with two and no DTD gets [5, 7); a node without attributes gets an
    // empty range.
    node.firstAttribute = std::uint32_t(batch.attributes.size());
    // An end tag records its element's attributes again, so they can also be looked up there.
    if (current && current->type == XML_ELEMENT_NODE && !node.refused) {
        int count = recordAttributes(batch, current);
        // As xmlTextReaderAttributeCount, which counts none on an end tag.
        node.attributeCount = node.type == XML_READER_TYPE_END_ELEMENT ? 0 : count;
    }
    node.attributeEnd = std::uint32_t(batch.attributes.size());
    batch.nodes.push_back(node);
}

}  // namespace

// Adds to what the batch holds, so the caller passes a cleared one. When exactly `count` nodes
// were read, `ended` stays false even if the last was the document's last; the next call then
// gives an empty, ended batch.
void IWBP_RecordNodes(xmlTextReader* reader, IWBNodeBatch& batch, int count)
{
    std::string name;
    for (int index = 0; index < count; ++index) {
        // 0 is the end of the document and -1 an error; both end the batch alike.
        if (xmlTextReaderRead(reader) != 1) {
            batch.ended = true;
            return;
        }
        recordNode(reader, batch, name);
        // The refused element stays in the batch as its last node, so the consumer can see why the
        // nodes stop.
        if (batch.nodes.back().refused) {
            batch.ended = true;
            return;
        }
    }
}
