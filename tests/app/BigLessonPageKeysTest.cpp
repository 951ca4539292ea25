// A lesson of 200 pages opened from the command line, paged through with the keys.

#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLFileJobs.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Page indexes start at 0, so the last page of the 200 is index 199, which is what End has to
// reach.
constexpr int kPages = 200;

// The file jobs' progress view (over a lesson's window or in one of its own), with its bar
// and Cancel button.
bool progressWindowShown()
{
    const QWidgetList widgets = QApplication::allWidgets();
    // A widget counts only when it is visible, carries the progress view's name and holds both a
    // progress bar and a push button somewhere below it. A hidden view that still exists is
    // therefore not taken for a shown one.
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
        return widget->isVisible() && widget->objectName() == QLatin1String(QLFileJobs::kProgressWindowName)
               && widget->findChild<QProgressBar*>() != nullptr && widget->findChild<QPushButton*>() != nullptr;
    });
}

// Builds the smallest lesson the tests need: a zip with one content.xml holding empty pages. It
// returns void because the ASSERT macros can only be used in a function that does.
void writeLessonOfPages(const std::string& path, int count)
{
    std::string pages;
    // The ids run from p0 to p199, so no two pages share one.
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
    // The presses build on each other, each starting from the page the one before it reached: 0,
    // 1, 2, 199, 198, then 0 again. Changing the order changes the expected pages.
    const struct {
        Qt::Key key;
        int page;
    } presses[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_End, kPages - 1},
                   {Qt::Key_PageUp, kPages - 2}, {Qt::Key_Home, 0}};
    for (const auto& press : presses) {
        QTest::keyClick(lesson.lessonWindow().canvasView(), press.key);
        EXPECT_EQ(lesson.canvasRenderer()->indexOfActivePage(), press.page) << press.key;
        // The renderer's index alone could move while the view kept the old page, so the page the
        // view draws is compared as well.
        EXPECT_EQ(lesson.lessonWindow().canvasView()->drawing(), lesson.canvasRenderer()->activeCanvasPage().get()) << press.key;
    }
    // Paging is only a change of view: it must neither add a page nor mark the lesson as edited.
    EXPECT_EQ(lesson.pagesInDocument(), kPages);
    EXPECT_FALSE(lesson.isDocumentEdited());
}

TEST(BigLessonPageKeys, OpeningShowsTheProgressWindowBeforeTheFirstPageAndClosesItAfter)
{
    testsupport::TempDir folder;
    const std::string file = (folder / "Two hundred pages.qlbk").string();
    writeLessonOfPages(file, kPages);
    const QString path = QString::fromStdString(file);
    testsupport::AppHarness app;
    app.launch();
    ASSERT_FALSE(progressWindowShown());
    int ticksUnderProgress = 0;
    int ticksWithTheLessonShown = 0;
    // The timer lives on the thread that opens the lesson, so it ticks during applicationOpenFiles
    // only if the opening lets events through. Each tick is a sample, at least about 10 ms apart,
    // of what is on screen meanwhile.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!progressWindowShown())
            return;
        ++ticksUnderProgress;
        // Counts the ticks at which this file's lesson is already in the list while the progress
        // view is still up.
        for (QLUDocument* lesson : app.lessons())
            if (lesson->filePath() == path)
                ++ticksWithTheLessonShown;
    });
    watch.start();
    app.delegate().applicationOpenFiles({path});
    watch.stop();
    // Without at least one tick under the progress view, the zero expected on the next line would
    // prove nothing.
    EXPECT_GT(ticksUnderProgress, 0);
    EXPECT_EQ(ticksWithTheLessonShown, 0);
    EXPECT_FALSE(progressWindowShown());
    ASSERT_EQ(app.lessons().size(), 1);
    QLUDocument& lesson = *app.lessons().first();
    EXPECT_EQ(lesson.filePath(), path);
    EXPECT_EQ(lesson.pagesInDocument(), kPages);
    EXPECT_EQ(lesson.lessonWindow().canvasView()->drawing(), lesson.canvasRenderer()->pageAtIndex(0).get());
}

}  // namespace
