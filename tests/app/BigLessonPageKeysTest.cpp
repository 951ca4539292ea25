// A lesson of 200 pages opened from the command line, paged through with the keys.

#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kPages = 200;

void writeLessonOfPages(const std::string& path, int count)
{
    std::string pages;
    for (int index = 0; index < count; ++index)
        pages += "<Page Id=\"p" + std::to_string(index) +
                 "\"><Size><Width>1024</Width><Height>768</Height></Size></Page>";
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("content.xml", "<Quillora Version=\"1.0\"><Pageset>" + pages + "</Pageset></Quillora>")
                    .write(path));
}

TEST(BigLessonPageKeys, PageDownMovesOnePageAndEndAndHomeGoToTheLastAndTheFirst)
{
    testsupport::TempDir folder;
    const std::string file = (folder / "Two hundred pages.qlbk").string();
    writeLessonOfPages(file, kPages);
    testsupport::AppHarness app;
    app.launch();
    app.delegate().applicationOpenFiles({QString::fromStdString(file)});
    ASSERT_EQ(app.lessons().size(), 1);
    QLUDocument& lesson = *app.lessons().first();
    ASSERT_EQ(lesson.pagesInDocument(), kPages);
    const struct {
        Qt::Key key;
        int page;
    } presses[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_End, kPages - 1},
                   {Qt::Key_PageUp, kPages - 2}, {Qt::Key_Home, 0}};
    for (const auto& press : presses) {
        QTest::keyClick(lesson.canvasView(), press.key);
        EXPECT_EQ(lesson.canvasRenderer()->indexOfActivePage(), press.page) << press.key;
        EXPECT_EQ(lesson.canvasView()->drawing(), lesson.canvasRenderer()->activeCanvasPage().get()) << press.key;
    }
    EXPECT_EQ(lesson.pagesInDocument(), kPages);
    EXPECT_FALSE(lesson.isDocumentEdited());
}

}  // namespace
