#pragma once

#include "fileformat/QLDocument.h"

#include <string>
#include <vector>

namespace fileformattest {

// Writes `xml` to a file of its own and reads it into `document`.
QLParseOutcome parseText(QLDocument& document, const std::string& xml);

// The Id of each page of the document's page set, in order.
std::vector<std::string> pageIds(const QLDocument& document);

// The content.xml that the package writer saves for the document: the whole lesson, or a
// saved selection.
std::string savedContent(QLDocument& document, bool selection = false);

// The text with each resource folder id (a UUID before a media file's name) replaced by
// "ID": the writer draws new ones in every run.
std::string withoutFolderIds(const std::string& content);

}  // namespace fileformattest
