#pragma once

#include <libxml/xmlreader.h>

#include <memory>

// Owners of the libxml2 objects used by the content reader.

struct IWBXmlTextReaderFree {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
using IWBXmlTextReaderOwner = std::unique_ptr<xmlTextReader, IWBXmlTextReaderFree>;
