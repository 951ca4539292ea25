/*
 * Supplies the identifier texts for saving, making up missing ones from a single counter in the
 * save context that elements and text properties share. A generated identifier is stored in its
 * record, so later writes of the same object repeat it and references match. Link targets are
 * checked against the document's identifiers to decide whether they need a "#".
 */
#include "iwb/IWBIdentifierWriter.h"

#include "iwb/IWBAttributeWriters.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"

#include <cstring>
#include <string_view>

namespace {

// The 8 covers the seven letters of that stem and the terminator.
constexpr std::size_t kNumberedBytes = 8 + kIWBMostNumberBytes;  // the longest stem is "styleid"

// The stem and the number's digits, in `buffer`.
const char* numbered(char (&buffer)[kNumberedBytes], std::string_view stem, int number)
{
    std::memcpy(buffer, stem.data(), stem.size());
    *IWBP_WriteInteger(buffer + stem.size(), number) = '\0';
    return buffer;
}

}  // namespace

void IWBP_IDWrite(IWBHandle element, std::string_view name, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement);
    if (!record)
        return;
    // One string serves every try: a refused text leaves it free to be replaced.
    IWBHandle candidate = 0;
    // The loop ends once the setter has filled the record's identifier. If "id1" and "id2" are
    // taken and the counter stands at 0, the third try stores "id3" and the counter stays at 3.
    while (record->identifier == 0) {
        char buffer[kNumberedBytes];
        const char* text = numbered(buffer, "id", ++context.elementID);
        if (candidate == 0)
            candidate = IWBP_StringFromUTF8(text);
        else if (IWBP_StringReplace(candidate, text) != 0)
            return;
        if (candidate < 0)
            return;  // out of memory: the element goes without an identifier
        // Only a duplicate leads to another try; after any other error no attribute is written.
        int status = IWB_ElementSetIdentifier(element, candidate);
        if (status != 0 && status != IWBErrorDuplicateIdentifier)
            return;
    }
    IWBP_WriteStringAttribute(context, name, record->identifier);
}

void IWBP_TextPropertyIDWrite(IWBHandle property, std::string_view name, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBTextPropertyRecord>(property, IWBTypeTextProperty);
    if (!record)
        return;
    if (record->identifier == 0) {
        char buffer[kNumberedBytes];
        IWBHandle identifier = IWBP_StringFromUTF8(numbered(buffer, "styleid", ++context.elementID));
        if (identifier < 0)
            return;
        // Set directly in the record, without entering the text in the document's identifiers.
        record->identifier = identifier;
    }
    IWBP_WriteStringAttribute(context, name, record->identifier);
}

// The lookup compares text, so the target may be a different string handle from the element's own.
// With "id3" registered, an internal link to "id3" gives "#id3", while an unregistered target is
// returned unchanged. A target without text gives an empty string.
std::string IWBP_LinkTargetText(IWBHandle target, int linkType)
{
    const char* text = IWBP_StringGetUTF8(target);
    if (!text)
        return {};
    if (linkType != 2 && text[0] != '#' && IWBP_HashTableHasKey(gDocument.identifiers, target))
        return std::string("#") + text;
    return text;
}
