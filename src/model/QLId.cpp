#include "model/QLCommonAttributes.h"

#include "model/QLUtility.h"

QLId::QLId() : QLAttribute("Id", QLUtility::CreateNewUUID())
{
}
