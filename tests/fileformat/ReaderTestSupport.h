#pragma once

#include "fileformat/QLDocument.h"

#include "model/QLList.h"

#include <filesystem>
#include <string>
#include <vector>

class QLElement;
class QLPage;

namespace fileformattest {

// The process's own temporary folder: the only place where the package reader empties a
// work folder.
std::filesystem::path privateWorkRoot();

// Catches the lines logged through Qt's message handler while it lives, instead of
// printing them. One at a time.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // The lines logged so far, a line feed between two.
    std::string text() const;

private:
    std::vector<std::string> mLines;
};

// Writes `xml` to a file of its own and reads it into `document`.
QLParseOutcome parseText(QLDocument& document, const std::string& xml);

// A lesson of one page (Id "p") holding `body`.
std::string onePage(const std::string& body);

// Reads `xml` into the document, expecting `expected`, while the log is caught; what was
// logged.
std::string parseQuietly(QLDocument& document, const std::string& xml,
                         QLParseOutcome expected = QLParseOutcome::read);

// The Id of each page of the document's page set, in order.
std::vector<std::string> pageIds(const QLDocument& document);

// The page at `index` of the document's page set, and the element at `index` of a page's
// list; null when there is none.
QLPage* pageAt(const QLDocument& document, int index);
QLElement* elementAt(const QLPage* page, int index);

// The element name of each entry, in order.
std::vector<std::string> namesOf(const QLList<QLElement*>* elements);

// The content.xml that the package writer saves for the document: the whole lesson, or a
// saved selection.
std::string savedContent(QLDocument& document, bool selection = false);

// The text with each resource folder id (a UUID before a media file's name) replaced by
// "ID": the writer draws new ones in every run.
std::string withoutFolderIds(const std::string& content);

}  // namespace fileformattest
