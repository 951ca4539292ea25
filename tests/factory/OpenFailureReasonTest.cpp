/*
 * Opens packages through the factory and checks the pair it returns, a renderer or the reason why
 * there is none. Each test first writes its package into the temporary folder and then opens it by
 * the same name. The cases go from damaged content through the limit on pages to a document id
 * that gives no usable work folder.
 */
#include "FakeFactoryDocument.h"
#include "LessonPackages.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLConstants.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using factorytest::lessonXml;
using factorytest::pageXml;

struct OpenFailureReason : ::testing::Test {
    testsupport::TempDir folder;
    FakeFactoryDocument document;
    QLDocumentFactory factory;

    void SetUp() override { factory.setCurrentDocument(&document); }

    // The name is joined to the temporary folder, so a package has to be written there under the
    // same name before this is called.
    QLOpenedFile open(const std::string& name, int type = QLDocumentFactory::kLesson)
    {
        return factory.openFileAtFilepath(QString::fromStdString((folder / name).string()), type);
    }
};

TEST_F(OpenFailureReason, TheReadersReasonComesBackWithNoPages)
{
    // Each row damages its file in its own way, so it carries the function that writes it. An
    // empty failure means that no reason is expected, though the file still does not open.
    struct Row {
        const char* name;
        std::function<void(const std::string&)> write;
        std::optional<QLPackageReadOutcome> failure;
    };
    const Row rows[] = {
        {"notes.qlbk", [](const std::string& path) { testsupport::writeFile(path, "plain notes"); },
         QLPackageReadOutcome::notUnpacked},
        {"empty.qlbk",
         [](const std::string& path) { ASSERT_TRUE(testsupport::ZipBuilder().add("other.txt", "x").write(path)); },
         QLPackageReadOutcome::contentMissing},
        {"cut.qlbk",
         [](const std::string& path) {
             // Both tags stay open, so the parser fails before the root's name matters. The next
             // row is the opposite case, sound XML with the wrong root.
             ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", "<Quillora><Pageset>").write(path));
         },
         QLPackageReadOutcome::notWellFormed},
        {"other.qlbk",
         [](const std::string& path) { ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", "<Other/>").write(path)); },
         QLPackageReadOutcome::notALesson},
        {"broken.iwb", [](const std::string& path) { testsupport::writeFile(path, "not a container"); }, std::nullopt},
    };
    for (const Row& row : rows) {
        row.write((folder / row.name).string());
        // The extension picks the type passed to the factory. The broken .iwb file gives neither a
        // renderer nor a reason, so a caller has to test the renderer and must not take an empty
        // failure for success.
        const int type = std::string(row.name).ends_with(".iwb") ? QLDocumentFactory::kIWBFile : QLDocumentFactory::kLesson;
        const QLOpenedFile opened = open(row.name, type);
        EXPECT_EQ(opened.renderer, nullptr) << row.name;
        EXPECT_EQ(opened.failure, row.failure) << row.name;
    }
}

TEST_F(OpenFailureReason, AsManyPagesAsALessonMayHaveOpenAndOneMoreIsRefused)
{
    const auto lessonOfPages = [](int count) {
        std::string pages;
        for (int index = 0; index < count; ++index)
            pages += pageXml("p" + std::to_string(index), 1024, 768);
        return lessonXml(pages);
    };
    constexpr int kMost = QLConstants::MostPagesOpened;
    // Stops the build when the constant changes, so the limit cannot move without this test being
    // looked at.
    static_assert(kMost == 10000);
    ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", lessonOfPages(kMost)).write((folder / "most.qlbk").string()));
    const QLOpenedFile opened = open("most.qlbk");
    ASSERT_NE(opened.renderer, nullptr);
    EXPECT_EQ(opened.renderer->pageCount(), kMost);
    EXPECT_EQ(opened.failure, std::nullopt);

    // 10001 pages is the first count over the limit. The lesson is then refused as a whole, not
    // cut down to its first 10000 pages.
    ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", lessonOfPages(kMost + 1)).write((folder / "more.qlbk").string()));
    const QLOpenedFile refused = open("more.qlbk");
    EXPECT_EQ(refused.renderer, nullptr);
    EXPECT_EQ(refused.failure, QLPackageReadOutcome::tooManyPages);
}

TEST_F(OpenFailureReason, ALessonOpensWithoutAReasonAndAMissingWorkFolderIsOne)
{
    const std::string package = (folder / "lesson.qlbk").string();
    ASSERT_FALSE(factorytest::writeModelPackage(lessonXml(pageXml("p", 1024, 768)), package).empty());
    const QLOpenedFile opened = open("lesson.qlbk");
    ASSERT_NE(opened.renderer, nullptr);
    EXPECT_EQ(opened.failure, std::nullopt);

    // The package is the one that has just opened and only the document's id differs, so the
    // refusal comes from the id. Used as a folder name, the two dots would lead out of the folder
    // it is joined to.
    document.id = "../elsewhere";
    const QLOpenedFile refused = open("lesson.qlbk");
    EXPECT_EQ(refused.renderer, nullptr);
    EXPECT_EQ(refused.failure, QLPackageReadOutcome::workFolderRefused);
}

}  // namespace
