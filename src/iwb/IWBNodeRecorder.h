#pragma once

#include "iwb/IWBNodeRecords.h"

#include <libxml/xmlreader.h>

// Reads up to `count` nodes with the text reader into the batch (ended when a read fails
// or finds no node). An element's attributes are recorded with the values that libxml2's
// attribute lookups give, default values from the document's DTD included. The first
// refused element ends the batch without its attributes: no entity is ever expanded.
void IWBP_RecordNodes(xmlTextReader* reader, IWBNodeBatch& batch, int count);
