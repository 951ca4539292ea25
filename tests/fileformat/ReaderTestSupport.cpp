#include "ReaderTestSupport.h"

#include "support/TempDir.h"

#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

namespace fileformattest {

QLParseOutcome parseText(QLDocument& document, const std::string& xml)
{
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "content.xml", xml);
    return document.initializeForParsing((folder / "content.xml").c_str());
}

std::vector<std::string> pageIds(const QLDocument& document)
{
    std::vector<std::string> ids;
    const QLList<QLPage*>* pages = document.getQuillora()->pageset()->getPageList();
    for (int index = 0; index < pages->Count(); ++index)
        ids.push_back(pages->ElementAtIndex(index)->idElement()->value());
    return ids;
}

}  // namespace fileformattest
