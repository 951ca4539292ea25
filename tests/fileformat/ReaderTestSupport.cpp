/*
 * Gives the reader and writer tests their common tools. XML text goes through a temporary file
 * into a QLDocument, pages and elements are picked out of the result, and a document can be turned
 * back into the text of its content.xml. Log capture runs through one file-level pointer, because
 * Qt's message handler is a plain function with no context argument of its own.
 */
#include "ReaderTestSupport.h"

#include "support/TempDir.h"
#include "fileformat/QLContentWriter.h"

#include "model/QLXmlOwners.h"
#include "platform/StandardFolders.h"

#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <regex>

namespace fileformattest {

namespace {

// Points at the lines of the living CapturedLog, null when there is none. A second instance would
// take the pointer over, and its end would stop the first one's capture as well.
std::vector<std::string>* gCapturedLines = nullptr;

void captureLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (gCapturedLines)
        gCapturedLines->push_back(message.toStdString());
}

}  // namespace

CapturedLog::CapturedLog()
{
    // The target is set before the handler is installed, and the destructor goes the other way
    // round.
    gCapturedLines = &mLines;
    qInstallMessageHandler(captureLine);
}

CapturedLog::~CapturedLog()
{
    qInstallMessageHandler(nullptr);
    gCapturedLines = nullptr;
}

std::string CapturedLog::text() const
{
    std::string text;
    for (const std::string& line : mLines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::filesystem::path privateWorkRoot()
{
    return platform::processTemporaryFolder().toStdString();
}

QLParseOutcome parseText(QLDocument& document, const std::string& xml)
{
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "content.xml", xml);
    return document.initializeForParsing((folder / "content.xml").c_str());
}

std::string onePage(const std::string& body)
{
    return "<Quillora><Pageset><Page Id=\"p\">" + body + "</Page></Pageset></Quillora>";
}

std::vector<std::string> pageIds(const QLDocument& document)
{
    std::vector<std::string> ids;
    const QLList<QLPage*>* pages = document.getQuillora()->pageset()->getPageList();
    for (int index = 0; index < pages->Count(); ++index)
        ids.push_back(pages->ElementAtIndex(index)->idElement()->value());
    return ids;
}

std::string savedContent(QLDocument& document, bool selection)
{
    QLXmlDocumentOwner tree(selection ? document.createXMLDocumentForQLE() : document.createXMLDocument());
    testsupport::TempDir folder;
    std::string path = (folder / "content.xml").string();
    // A failed write comes back as an empty string.
    return writeContentTree(tree.get(), path) ? testsupport::readFile(path) : std::string();
}

std::string withoutFolderIds(const std::string& content)
{
    // The separator after the UUID is captured and put back by $1, so a UUID that no slash or
    // backslash follows stays as it is.
    static const std::regex folderId("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}([/\\\\])");
    return std::regex_replace(content, folderId, "ID$1");
}


QLPage* pageAt(const QLDocument& document, int index)
{
    return document.getQuillora()->pageset()->getPageList()->ElementAtIndex(index);
}

QLElement* elementAt(const QLPage* page, int index)
{
    // A null page gives null, so the result of pageAt can be passed straight in.
    return page ? page->elementContainer()->ElementAtIndex(index) : nullptr;
}

std::vector<std::string> namesOf(const QLList<QLElement*>* elements)
{
    std::vector<std::string> names;
    for (QLElement* element : *elements)
        names.push_back(element->name());
    return names;
}

std::string parseQuietly(QLDocument& document, const std::string& xml, QLParseOutcome expected)
{
    CapturedLog log;
    QLParseOutcome outcome = parseText(document, xml);
    EXPECT_EQ(outcome, expected);
    return log.text();
}

}  // namespace fileformattest
