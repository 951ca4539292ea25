/*
 * Gives each default-constructed Id a newly created UUID as its text.
 */
#include "model/QLCommonAttributes.h"

#include "model/QLUtility.h"

QLId::QLId() : QLAttribute(QLAttributeName<"Id">(), QLUtility::CreateNewUUID())
{
}
