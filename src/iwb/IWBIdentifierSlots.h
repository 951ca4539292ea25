#pragma once

#include "iwb/IWBTypes.h"

// The slots of an identifier table: open addressing with linear probing over one array,
// the full hash kept in each slot and compared before the key texts, removal by shifting
// the following entries back (no tombstones).

struct IWBHashTableRecord;
struct IWBIdentifierSlot;

// False when the memory is missing.
bool IWBP_SlotsCreate(IWBHashTableRecord* record, std::uint32_t slotCount);
// The slot whose key is `key` or has the text, else null.
IWBIdentifierSlot* IWBP_SlotsFind(const IWBHashTableRecord* record, IWBHandle key, const char* text,
                                  std::uint32_t hash);
// Adds a key that is not present; doubles the slots first once half of them are used.
int IWBP_SlotsAdd(IWBHashTableRecord* record, IWBHandle key, std::int32_t value, std::uint32_t hash);
void IWBP_SlotsRemove(IWBHashTableRecord* record, IWBIdentifierSlot* slot);
void IWBP_SlotsFree(IWBHashTableRecord* record);
