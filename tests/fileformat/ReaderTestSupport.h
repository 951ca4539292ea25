#pragma once

#include "fileformat/QLDocument.h"

#include <string>
#include <vector>

namespace fileformattest {

// Writes `xml` to a file of its own and reads it into `document`.
QLParseOutcome parseText(QLDocument& document, const std::string& xml);

// The Id of each page of the document's page set, in order.
std::vector<std::string> pageIds(const QLDocument& document);

}  // namespace fileformattest
