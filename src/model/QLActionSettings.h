/*
 * Declares one attribute type per action setting; types that share an attribute name, such as the
 * three "Target" ones, stay distinct because the action models pick a setting by its type, not by
 * its name.
 */
#pragma once

// The settings of the action models; every value is empty by default.

#include "model/QLAttribute.h"

QL_ATTRIBUTE(QLURLLinkModel, "URL", "", url, setURL)
QL_ATTRIBUTE(QLLinkTypeModel, "Type", "", getLinkType, setLinkType)
QL_ATTRIBUTE(QLTypeAsString, "TypeAsString", "", typeAsString, setTypeAsString)
QL_ATTRIBUTE(QLShowHideTargetModel, "Target", "", getShowHidetarget, setShowHideTarget)
QL_ATTRIBUTE(QLEnableDisableTargetModel, "Target", "", getEnableDisabletarget,
             setEnableDisableTarget)
QL_ATTRIBUTE(QLObjectOrderTargetModel, "Target", "", getObjectOrdertarget, setObjectOrderTarget)
QL_ATTRIBUTE(QLOrder, "Order", "", order, setOrder)
QL_ATTRIBUTE(QLToolTypeModel, "Type", "", getToolType, setToolType)
