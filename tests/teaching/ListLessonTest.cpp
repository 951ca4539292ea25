// Lessons with lists saved with and without the text tools' parser registered.

#include "LessonThroughPages.h"
#include "factory/QLTextParserMaker.h"
#include "teaching/QLTextParserProvider.h"

#include <gtest/gtest.h>

namespace {

class ListLesson : public ::testing::TestWithParam<std::string> {
protected:
    // The maker is shared by the whole process, so it is cleared to keep a registered parser out
    // of later tests.
    void TearDown() override { QLTextParserMaker::setShared(nullptr); }
};

TEST_P(ListLesson, TheListParserWritesTheSameContent)
{
    QLTextParserMaker::setShared(nullptr);
    const std::string ownItems = factorytest::savedThroughPages(GetParam());
    QLTextParserProvider::registerWithFactory();
    const std::string parsedItems = factorytest::savedThroughPages(GetParam());
    // Without a list item in the output, the two results could be equal without the list parser
    // having done anything.
    ASSERT_NE(ownItems.find("<ListItem"), std::string::npos);
    EXPECT_EQ(parsedItems, ownItems);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ListLesson, ::testing::Values("formatted-text.xml", "rich-text.xml"));

}  // namespace
