// Entities in lesson files: none is needed, so a document declaring one is refused before
// any reference can be expanded.

#include "ReaderTestSupport.h"

#include "support/EntityExpansion.h"

#include <gtest/gtest.h>

namespace {

using namespace fileformattest;

TEST(LessonEntities, ADocumentDeclaringAnEntityIsRefusedWithoutExpandingIt)
{
    // Peak memory never goes down, so the difference is what the parse added to it. The limit of
    // 100 * 1024 kilobytes is 100 MiB.
    long before = testsupport::peakResidentKilobytes();
    QLDocument document;
    parseQuietly(document, testsupport::entityExpansionDocument("Quillora", ""), QLParseOutcome::notWellFormed);
    EXPECT_LT(testsupport::peakResidentKilobytes() - before, 100 * 1024);
}

TEST(LessonEntities, AnUnusedDeclarationIsRefusedToo)
{
    QLDocument document;
    // The page holds no reference to the entity, so the declaration alone must cause the refusal.
    parseQuietly(document, "<!DOCTYPE Quillora [<!ENTITY a \"b\">]>" + onePage(""), QLParseOutcome::notWellFormed);
}

TEST(LessonEntities, ADoctypeWithoutDeclarationsStillReads)
{
    QLDocument document;
    // This DOCTYPE has an external identifier but no bracketed declarations, and the page after it
    // must still be read.
    parseQuietly(document,
                 "<!DOCTYPE Quillora PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                 "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"
                     + onePage(""));
    EXPECT_EQ(pageIds(document), std::vector<std::string>{"p"});
}

}  // namespace
