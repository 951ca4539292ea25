#include "iwb/IWBIdentifierWriter.h"

#include "iwb/IWBAttributeWriters.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"

namespace {

std::string numbered(const char* stem, int number)
{
    return stem + std::to_string(number);
}

}  // namespace

void IWBP_IDWrite(IWBHandle element, const char* name, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement);
    if (!record)
        return;
    // One string serves every try: a refused text leaves it free to be replaced.
    IWBHandle candidate = 0;
    while (record->identifier == 0) {
        std::string text = numbered("id", ++context.elementID);
        if (candidate == 0)
            candidate = IWBP_StringFromUTF8(text.c_str());
        else if (IWBP_StringReplace(candidate, text.c_str()) != 0)
            return;
        if (candidate < 0)
            return;  // out of memory: the element goes without an identifier
        int status = IWB_ElementSetIdentifier(element, candidate);
        if (status != 0 && status != IWBErrorDuplicateIdentifier)
            return;
    }
    IWBP_WriteStringAttribute(context, name, record->identifier);
}

void IWBP_TextPropertyIDWrite(IWBHandle property, const char* name, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBTextPropertyRecord>(property, IWBTypeTextProperty);
    if (!record)
        return;
    if (record->identifier == 0) {
        IWBHandle identifier = IWBP_StringFromUTF8(numbered("styleid", ++context.elementID).c_str());
        if (identifier < 0)
            return;
        record->identifier = identifier;
    }
    IWBP_WriteStringAttribute(context, name, record->identifier);
}

std::string IWBP_LinkTargetText(IWBHandle target, int linkType)
{
    const char* text = IWBP_StringGetUTF8(target);
    if (!text)
        return {};
    if (linkType != 2 && text[0] != '#' && IWBP_HashTableHasKey(gDocument.identifiers, target))
        return std::string("#") + text;
    return text;
}
