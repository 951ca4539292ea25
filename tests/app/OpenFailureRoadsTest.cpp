// Files that do not open, by every road a teacher takes to open one: one alert naming the
// file and the reason, and everything as it was before.

#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLConstants.h"
#include "platform/LocalizedString.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLSplashScreenController.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "support/ZipBuilder.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using testsupport::AppHarness;

// Crosses a table of files that cannot be opened with the ways of opening one, and checks the
// alert and the surrounding state after each pair. A row holds a file name, the key of the
// expected reason and a function that makes the file. A test launches the program, makes the files
// once, then sends them down each road. The alert script keeps one growing list, so a count taken
// before an opening marks where its alerts begin. Lessons, objects, edits and work folders are
// compared with what was there before.
struct BadFile {
    const char* name;
    const char* reasonKey;
    // Writes the file at the path from a saved lesson's bytes.
    std::function<void(const QString& path, const QByteArray& lesson)> make;
};

// Returns nothing because ASSERT_TRUE can only be used in a void function. The file is flushed and
// closed when it goes out of scope.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const std::vector<BadFile>& badFiles()
{
    // Half.qlbk keeps the front of the archive and loses the directory that a ZIP file has at its
    // end: from 2004 bytes it keeps 1002. Gone.qlbk writes nothing, so its path stays empty.
    static const std::vector<BadFile> files = {
        {"Half.qlbk", "OPEN_FAILED_DAMAGED",
         [](const QString& path, const QByteArray& lesson) { writeBytes(path, lesson.left(lesson.size() / 2)); }},
        {"Notes.qlbk", "OPEN_FAILED_NOT_A_LESSON",
         [](const QString& path, const QByteArray&) { writeBytes(path, "Shopping list: milk, bread.\n"); }},
        {"Locked.qlbk", "OPEN_FAILED_NO_PERMISSION",
         [](const QString& path, const QByteArray& lesson) {
             // The bytes go in first, since the file cannot be opened for writing once its
             // permissions are gone.
             writeBytes(path, lesson);
             QFile::setPermissions(path, QFileDevice::Permissions{});
         }},
        {"Empty.qlbk", "OPEN_FAILED_DAMAGED", [](const QString& path, const QByteArray&) { writeBytes(path, {}); }},
        {"Gone.qlbk", "OPEN_FAILED_MISSING", [](const QString&, const QByteArray&) {}},
        {"Crowded.qlbk", "OPEN_FAILED_TOO_MANY_PAGES",
         [](const QString& path, const QByteArray&) {
             std::string pages;
             // The <= makes one page more than the limit: a limit of 3 would give p0 to p3, four
             // pages.
             for (int index = 0; index <= QLConstants::MostPagesOpened; ++index)
                 pages += "<Page Id=\"p" + std::to_string(index) + "\"/>";
             // The archive and its XML are otherwise well formed, so the number of pages is left
             // as the reason to refuse it.
             ASSERT_TRUE(testsupport::ZipBuilder()
                             .add("content.xml", "<Quillora Version=\"1.0\"><Pageset>" + pages + "</Pageset></Quillora>")
                             .write(path.toStdString()));
         }},
    };
    return files;
}

class OpenFailureRoads : public testing::Test {
protected:
    // Only the alert handler is set here; the tests launch the program themselves because they
    // start from different states.
    void SetUp() override { mApp.answerModalWindowsWith([this](QWidget* window) { mAlerts.answer(window); }); }

    QString pathOf(const char* name) const { return QString::fromStdString((mFolder / name).string()); }

    // A saved lesson's bytes, from a lesson of the running program with a square on its page.
    QByteArray savedLessonBytes()
    {
        QLUDocument* lesson = QLUDocument::newDocument();
        testsupport::drawWith(*lesson, kSquareTag, {{100, 100}, {150, 140}, {220, 190}});
        const QString file = pathOf("Saved.qlbk");
        EXPECT_TRUE(lesson->files().saveDocumentAtPath(file));
        // Closed again, so that this helper's lesson is not among the open lessons that the test
        // compares later.
        lesson->lessonWindow().mainWindowController()->windowCloseNotification(nullptr);
        QFile saved(file);
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return saved.readAll();
    }

    void makeBadFiles(const QByteArray& lesson)
    {
        // Made once for all roads, so a road also meets files that an earlier one has already
        // tried.
        for (const BadFile& bad : badFiles())
            bad.make(pathOf(bad.name), lesson);
    }

    // Exactly one alert since the count, naming the file and the reason.
    void expectOneAlertFor(const BadFile& bad, qsizetype before)
    {
        // Drops the alerts that were there before: with a count of 3 and 4 alerts shown, only the
        // last is left.
        const QList<testsupport::ShownAlert> shown = mAlerts.shown().mid(before);
        ASSERT_EQ(shown.size(), 1);
        const QString text = shown[0].texts.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QString::fromLatin1(bad.name))) << text.toStdString();
        // The reason up to the number it names, if it names one.
        const QString reason = platform::localizedString(QString::fromLatin1(bad.reasonKey)).section(QStringLiteral("%1"), 0, 0);
        EXPECT_TRUE(text.contains(reason)) << text.toStdString();
        EXPECT_TRUE(text.contains(platform::localizedString(QStringLiteral("ERROR_OCCURRED_IN_QUILLORA_ALERT"))));
    }

    AppHarness mApp;
    testsupport::AlertScript mAlerts{{}, false};
    testsupport::TempDir mFolder;
};

TEST_F(OpenFailureRoads, WithNoLessonOpenTheStartScreenStays)
{
    testsupport::PanelScript panels;
    mApp.launchToStartScreen();
    ASSERT_TRUE(waitFor([&] { return mApp.delegate().splashScreenController() != nullptr; }));
    // Begins with the signature of a ZIP entry and goes on with filler, 2004 bytes in all. No real
    // lesson is saved here, because that would open one and this test needs none open.
    makeBadFiles(QByteArray("PK\x03\x04", 4) + QByteArray(2000, 'x'));
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> roads = {
        {"command line", [&](const QString& path) { mApp.delegate().applicationOpenFiles({path}); }},
        {"start screen Open",
         [&](const QString& path) {
             // The path is queued first, because the panel asks for it during the next call.
             panels.answerWith({path});
             mApp.delegate().perform(QStringLiteral("openDocument:"), nullptr);
         }},
    };
    for (const auto& [road, open] : roads) {
        for (const BadFile& bad : badFiles()) {
            SCOPED_TRACE(std::string(road) + " " + bad.name);
            const qsizetype before = mAlerts.shown().size();
            open(pathOf(bad.name));
            expectOneAlertFor(bad, before);
            // Runs work that was put off to the event loop, so a late change to the lessons or
            // windows is seen by the checks below.
            deliverQueued();
            EXPECT_TRUE(mApp.lessons().isEmpty());
            ASSERT_NE(mApp.delegate().mainWindowController(), nullptr);
            EXPECT_TRUE(mApp.delegate().mainWindowController()->window()->isVisible());
            EXPECT_NE(mApp.delegate().splashScreenController(), nullptr);
        }
    }
}

TEST_F(OpenFailureRoads, AnEditedLessonKeepsItsEditsAndOtherLessonsStay)
{
    ASSERT_TRUE(mApp.launchToFirstLesson());
    // Comes before the lesson is picked out, since it opens and closes a lesson of its own.
    makeBadFiles(savedLessonBytes());
    QLUDocument* lesson = mApp.lessons().first();
    testsupport::drawWith(*lesson, kCircleTag, {{300, 120}, {350, 160}, {400, 220}});
    ASSERT_TRUE(lesson->isDocumentEdited());
    // The renderer and the objects are kept to be compared by identity: a lesson that was torn
    // down and rebuilt would have others, even if it looked the same.
    const auto* renderer = lesson->canvasRenderer();
    const auto objects = testsupport::activeObjectLayer(*lesson)->objects();
    ASSERT_EQ(objects.size(), 1);
    QLUDocument* other = QLUDocument::newDocument();
    // The work folders of the lessons; a file that does not open leaves none of its own.
    const QDir workFolders = QFileInfo(lesson->documentFactory()->pathForCurrentDocument()).dir();

    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> roads = {
        // The lesson's own Open, after Don't Save.
        {"in place",
         [&](const QString& path) {
             // The lesson has edits, so its own Open first asks about saving. Even after the
             // answer not to save, a failed opening must leave those edits in place.
             mAlerts.answerWith({"saveNoButtonClicked:"});
             lesson->files().openDocuments({path});
         }},
        // A file manager, the command line of a second start, the session bus hand-over.
        {"hand-over", [&](const QString& path) { mApp.delegate().applicationOpenFiles({path}); }},
    };
    for (const auto& [road, open] : roads) {
        for (const BadFile& bad : badFiles()) {
            SCOPED_TRACE(std::string(road) + " " + bad.name);
            // Listed afresh before each opening, so a leftover is charged to the file that caused
            // it.
            const QStringList folders = workFolders.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            const qsizetype before = mAlerts.shown().size();
            open(pathOf(bad.name));
            // The in-place road shows the save question first, which moves the failure alert on by
            // one: with 4 alerts before, the question is at index 4 and the failure at 5.
            const bool asked = std::string(road) == "in place";
            if (asked) {
                ASSERT_GE(mAlerts.shown().size(), before + 1);
                EXPECT_EQ(mAlerts.shown()[before].layout, "QLDialogSaveView");
            }
            expectOneAlertFor(bad, before + (asked ? 1 : 0));
            deliverQueued();
            ASSERT_EQ(mApp.lessons(), (QList<QLUDocument*>{lesson, other}));
            EXPECT_EQ(lesson->canvasRenderer(), renderer);
            EXPECT_EQ(testsupport::activeObjectLayer(*lesson)->objects(), objects);
            EXPECT_TRUE(lesson->isDocumentEdited());
            // The lesson was never saved, so a path here would have come from the file that failed
            // to open.
            EXPECT_TRUE(lesson->filePath().isEmpty());
            EXPECT_TRUE(QFileInfo::exists(lesson->documentFactory()->pathForCurrentDocument()));
            // Checked name by name, so a failure tells which folder was left behind.
            for (const QString& left : workFolders.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                EXPECT_TRUE(folders.contains(left)) << left.toStdString();
        }
    }
}

}  // namespace
