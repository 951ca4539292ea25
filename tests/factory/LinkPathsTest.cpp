/*
 * Runs the two link path functions on plain strings, with no file on disk: one shortens a target
 * under the document's folder to a relative path, the other joins a relative name back to that
 * folder.
 */
#include "factory/QLLinkPaths.h"

#include <gtest/gtest.h>

namespace {

struct StoredPath {
    const char* target;
    const char* documentPath;
    const char* stored;
};

class LinkPathStored : public testing::TestWithParam<StoredPath> {};

TEST_P(LinkPathStored, IsRelativeOnlyInsideTheLessonFolder)
{
    const StoredPath& row = GetParam();
    EXPECT_EQ(compareWithTargetPath(QString::fromUtf8(row.target), QString::fromUtf8(row.documentPath)),
              QString::fromUtf8(row.stored));
}

// For "/Lessons/Notes/plan.pdf" the document's folder is "/Lessons", so "Notes/plan.pdf" is left
// once the folder and its slash are cut off. A document directly in the root leaves the target
// absolute, and a target that is already relative or empty comes back as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, LinkPathStored,
    testing::Values(StoredPath{"/Lessons/plan.pdf", "/Lessons/maths.lesson", "plan.pdf"},
                    StoredPath{"/Lessons/Notes/plan.pdf", "/Lessons/maths.lesson", "Notes/plan.pdf"},
                    StoredPath{"/Other/plan.pdf", "/Lessons/maths.lesson", "/Other/plan.pdf"},
                    StoredPath{"Notes/plan.pdf", "/Lessons/maths.lesson", "Notes/plan.pdf"},
                    StoredPath{"/Lessons/plan.pdf", "/maths.lesson", "/Lessons/plan.pdf"},
                    // A sibling folder that starts with the lesson folder's name is not inside it.
                    StoredPath{"/Lessons2/plan.pdf", "/Lessons/maths.lesson", "/Lessons2/plan.pdf"},
                    // The folder's name further down the path stays.
                    StoredPath{"/Lessons/a/Lessons/b.pdf", "/Lessons/maths.lesson", "a/Lessons/b.pdf"},
                    StoredPath{"Notes/plan.pdf", "", "Notes/plan.pdf"},
                    StoredPath{"", "/Lessons/maths.lesson", ""}));

TEST(LinkPaths, AbsolutePathJoinsTheDocumentFolderAndTheName)
{
    EXPECT_EQ(generateAbsolutePathFromSourcePath("/Lessons/maths.lesson", "Notes/plan.pdf"),
              QStringLiteral("/Lessons/Notes/plan.pdf"));
    // Without a document path there is no folder to put in front, so the name must come back
    // without a leading slash.
    EXPECT_EQ(generateAbsolutePathFromSourcePath("", "Notes/plan.pdf"), QStringLiteral("Notes/plan.pdf"));
}

}  // namespace
