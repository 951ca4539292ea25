/*
 * Marks a new, untitled lesson as edited and writes it to a path ending in .pdf, then checks that
 * this counts as an export and not as a save: the file exists, but the edited mark, the empty path
 * and the recent list are unchanged. The mark is cleared last.
 */
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(Export, APDFOfAnEditedLessonIsWrittenAndTheLessonStaysEditedUntitledAndNotRecent)
{
    testsupport::AppHarness app;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().constFirst();
    lesson->updateChangeCount(platform::Document::kChangeDone);
    testsupport::TempDir folder;
    const QString pdf = QString::fromStdString((folder / "lesson.pdf").string());
    ASSERT_TRUE(lesson->files().saveDocumentAtPath(pdf));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_TRUE(lesson->filePath().isEmpty());
    EXPECT_FALSE(app.delegate().recentDocumentsList().contains(pdf));
    lesson->updateChangeCount(platform::Document::kChangeCleared);
}

}  // namespace
