/*
 * Saves the fixture documents as XML files in a temporary folder and compares the text with golden
 * files. Each test builds its document anew, turns it into a node tree and passes that to the
 * saving helper, which takes over the tree. With QL_UPDATE_GOLDEN set, the golden file is
 * rewritten first and then read back for the same comparison.
 */
#include "LessonFixture.h"

#include "model/QLQuillora.h"
#include "support/TempDir.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using DocumentOwner = std::unique_ptr<xmlDoc, DocumentFree>;

// The tree saved as the lesson package saves content.xml: a document with version "1.0" and
// encoding "utf-8", written by libxml2's formatted save in UTF-8.
std::string savedAsContentFile(xmlNodePtr root)
{
    DocumentOwner document(xmlNewDoc(BAD_CAST "1.0"));
    // The text must be a libxml2 copy, because xmlFreeDoc frees it with the document. The tree set
    // as root below is freed the same way.
    document->encoding = xmlStrdup(BAD_CAST "utf-8");
    xmlDocSetRootElement(document.get(), root);
    testsupport::TempDir folder;
    std::filesystem::path file = folder / "content.xml";
    EXPECT_GT(xmlSaveFormatFileEnc(file.c_str(), document.get(), "UTF-8", 1), 0);
    return testsupport::readFile(file);
}

// Compares with the checked-in file; QL_UPDATE_GOLDEN=1 rewrites it instead.
void expectGolden(const std::string& saved, const std::string& name)
{
    std::filesystem::path golden = std::filesystem::path(QL_TEST_DATA_DIR) / name;
    if (std::getenv("QL_UPDATE_GOLDEN"))
        testsupport::writeFile(golden, saved);
    std::string expected = testsupport::readFile(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_TRUE(saved == expected) << "differs from " << golden;
}

TEST(LessonWriter, WholeLessonEqualsTheGoldenContentFile)
{
    std::unique_ptr<QLQuillora> lesson = modeltest::buildLessonFixture();
    expectGolden(savedAsContentFile(lesson->createNode()), "lesson-content.xml");
}

TEST(LessonWriter, SavedSelectionEqualsItsGoldenContentFile)
{
    std::unique_ptr<QLQuillora> selection = modeltest::buildSelectionFixture();
    expectGolden(savedAsContentFile(selection->createNodeForQLE()), "selection-content.xml");
}

// Writing must not change the lesson: a second tree from the same object has to give the same
// text.
TEST(LessonWriter, WritingTwiceGivesTheSameFile)
{
    std::unique_ptr<QLQuillora> lesson = modeltest::buildLessonFixture();
    EXPECT_EQ(savedAsContentFile(lesson->createNode()), savedAsContentFile(lesson->createNode()));
}

}  // namespace
