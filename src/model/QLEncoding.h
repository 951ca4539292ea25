#pragma once

#include "model/QLAttribute.h"

// The encoding of the XML declaration of content.xml.
QL_ATTRIBUTE(QLEncoding, "Encoding", "utf-8", encoding, setEncoding)
