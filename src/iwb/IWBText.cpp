/*
 * Creates text areas and text boxes, which share one record layout and differ only in the type
 * they are created under, and reads or replaces their string and read-only state.
 */
#include "iwb/IWBText.h"

#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"

namespace {

IWBHandle createText(std::int32_t type, IWBHandle string)
{
    if (IWBP_CheckRefFunc(string, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    IWBTextRecord* record = nullptr;
    IWBHandle text = IWBP_CreateRecord<IWBTextRecord>(type, &record);
    // The text keeps the handle, not a copy, so characters appended to that string later belong to
    // the text as well.
    if (record)
        record->text = string;
    return text;
}

}  // namespace

IWBHandle IWB_TextAreaCreate(IWBHandle string)
{
    return createText(IWBTypeTextArea, string);
}

IWBHandle IWB_TextBoxCreate(IWBHandle string)
{
    return createText(IWBTypeTextBox, string);
}

int IWB_TextSetString(IWBHandle text, IWBHandle string)
{
    return IWBP_WriteHandleField(text, IWBTypeText, &IWBTextRecord::text, string, IWBTypeString);
}

IWBHandle IWB_TextGetString(IWBHandle text)
{
    return IWBP_ReadField(text, IWBTypeText, &IWBTextRecord::text);
}

// The value is a tri-state keyword index, not a C truth value.
int IWB_TextSetReadOnly(IWBHandle text, int readOnly)
{
    return IWBP_WriteIndexField(text, IWBTypeText, &IWBTextRecord::readOnly, readOnly, kIWBLastTriState);
}

int IWB_TextGetReadOnly(IWBHandle text)
{
    return IWBP_ReadField(text, IWBTypeText, &IWBTextRecord::readOnly);
}
