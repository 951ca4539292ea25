// A lesson's file roads as jobs: the main thread keeps ticking under the progress window,
// Cancel stops the job and leaves everything as it was, a failure tells why.

#include "LessonTestFixture.h"

#include "canvas/QLCanvasView.h"
#include "platform/LocalizedString.h"
#include "shell/QLFileJobs.h"
#include "support/WaitFor.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Also the length of the page section that valuesBetweenPageSteps() cuts out of the recorded bar,
// so the lessons opened there must have exactly this many pages.
constexpr int kPages = 200;

// openDocumentAtPath() and saveDocumentAtPath() return once their job is over, yet the event loop
// turns inside them. The timers here therefore fire in the middle of a call and leave counts and
// bar values behind, which the test checks after the call has returned.
class FileJobs : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        readSettings({});
        mLesson = QLUDocument::newDocument();
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            // Ticks outside a job are left out, so that the two counters are equal exactly when
            // the window was visible at every tick during a job.
            if (!mLesson->files().fileJobs().isBusy())
                return;
            ++mTicksInJobs;
            const QWidget* progress = mLesson->files().fileJobs().progressWindow();
            if (progress != nullptr && progress->isVisible())
                ++mTicksUnderProgress;
        });
        mTimer.start();
    }

    // Clicks the progress window's Cancel once the job has done that many steps.
    void cancelAfterStep(int step)
    {
        // With mTimer as the context object the click runs in the main thread, where widgets must
        // be used, even if the signal comes from another. The connection outlasts the job: one
        // call also cancels later jobs of the same test at that step.
        QObject::connect(&mLesson->files().fileJobs().runner(), &platform::JobRunner::progressed, &mTimer,
                         [this, step](int done, int) {
                             // Compared for equality, so that steps reported after the click do
                             // not click again.
                             if (done != step)
                                 return;
                             auto* cancel = mLesson->files().fileJobs().progressWindow()->findChild<QPushButton*>();
                             ASSERT_NE(cancel, nullptr);
                             ASSERT_TRUE(cancel->isVisible());
                             QTest::mouseClick(cancel, Qt::LeftButton);
                         });
    }

    QStringList folderEntries() const
    {
        // Sorted by name, QDir's default, so two listings of an unchanged folder compare equal.
        return QDir(QString::fromStdString(mFolder.path().string())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    // The progress bar at each turn of the main thread's event loop during a job.
    void recordTheBarAtEachTurn()
    {
        // A timer of interval 0 is due whenever the event loop has handled its waiting events, so
        // it samples far more often than the 10 ms timer.
        mEachTurn.setInterval(0);
        QObject::connect(&mEachTurn, &QTimer::timeout, [this] {
            // There is a window to read only during a job, so turns before and after one add no
            // sample.
            const QWidget* progress = mLesson->files().fileJobs().progressWindow();
            if (const auto* bar = progress != nullptr ? progress->findChild<QProgressBar*>() : nullptr)
                mBarAtTicks.push_back({bar->value(), bar->maximum()});
        });
        mEachTurn.start();
    }

    // The job's total at its end.
    int finalTotal() const
    {
        // The maximum can grow while a job runs, so the largest one sampled counts as the final
        // total. Without samples it stays 0.
        int total = 0;
        for (const BarAtTick& tick : mBarAtTicks)
            total = std::max(total, tick.maximum);
        return total;
    }

    // The bar's values seen between two of the job's page steps, which `after` steps follow.
    std::set<int> valuesBetweenPageSteps(int after) const
    {
        // Counted back from the end, because the number of steps before the pages is not fixed
        // here. With a total of 202 and one step after the pages, before is 202 - 1 - 200 = 1, and
        // the values 2 to 200 are kept: 199, or kPages - 1.
        const int before = finalTotal() - after - kPages;
        // A set, since several turns may see the same value; its size is the number of different
        // bar positions.
        std::set<int> values;
        for (const BarAtTick& tick : mBarAtTicks)
            if (tick.value > before && tick.value < before + kPages)
                values.insert(tick.value);
        return values;
    }

    // The bar's values seen before the job's total counted the pages.
    std::set<int> valuesBeforeThePagesWereCounted() const
    {
        // A sample whose maximum is still below the final total was taken before the total reached
        // its full size.
        const int total = finalTotal();
        std::set<int> values;
        for (const BarAtTick& tick : mBarAtTicks)
            if (tick.maximum < total)
                values.insert(tick.value);
        return values;
    }

    // The value is kept with the maximum of the same moment, as the maximum tells which phase of
    // the job the value belongs to.
    struct BarAtTick {
        int value;
        int maximum;
    };

    QLUDocument* mLesson = nullptr;
    // Must live as long as the fixture: it is also the context of the connection made in
    // cancelAfterStep().
    QTimer mTimer;
    QTimer mEachTurn;
    // Grows over all jobs of a test, so it has to be cleared before a second job is measured.
    std::vector<BarAtTick> mBarAtTicks;
    int mTicksInJobs = 0;
    int mTicksUnderProgress = 0;
};

TEST_F(FileJobs, ALessonOfTwoHundredPagesOpensAndSavesWhileTheMainThreadTicksUnderTheProgressWindow)
{
    const QString file = writeLesson(kPages, "big.qlbk");
    ASSERT_TRUE(mLesson->files().openDocumentAtPath(file));
    EXPECT_EQ(mLesson->pagesInDocument(), kPages);
    // Needed beside the next check, which would also hold with 0 ticks on both sides.
    EXPECT_GT(mTicksInJobs, 0);
    EXPECT_EQ(mTicksUnderProgress, mTicksInJobs);
    EXPECT_EQ(mLesson->files().fileJobs().progressWindow(), nullptr);

    // Saving is judged by its own ticks, not by those left from opening.
    mTicksInJobs = mTicksUnderProgress = 0;
    const QString saved = path("saved.qlbk");
    ASSERT_TRUE(mLesson->files().saveDocumentAtPath(saved));
    EXPECT_GT(mTicksInJobs, 0);
    EXPECT_EQ(mTicksUnderProgress, mTicksInJobs);
    EXPECT_FALSE(mLesson->isDocumentEdited());
    EXPECT_EQ(mLesson->filePath(), saved);

    // Read back from the disk into a second lesson, so that the page count comes from the saved
    // file and not from the lesson in memory.
    QLUDocument* reopened = QLUDocument::openDocumentWithContentsOfFile(saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->pagesInDocument(), kPages);
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

TEST_F(FileJobs, TheBarAdvancesPageByPageAndTheMainThreadTicksBetweenPagesWhenOpeningAndSaving)
{
    // Open: the end of the pages comes after them; save: that and the write. A timer due
    // at each turn of the event loop fires between every two page steps.
    const QString file = writeLesson(kPages, "big.qlbk");
    // Started after the lesson is written, just before the job to be measured.
    recordTheBarAtEachTurn();
    ASSERT_TRUE(mLesson->files().openDocumentAtPath(file));
    EXPECT_EQ(valuesBetweenPageSteps(1).size(), std::size_t(kPages - 1));
    EXPECT_GT(mTicksInJobs, 0);

    // Samples left from opening would mix with the new ones and could raise the total that
    // finalTotal() finds.
    mBarAtTicks.clear();
    mTicksInJobs = 0;
    ASSERT_TRUE(mLesson->files().saveDocumentAtPath(path("saved.qlbk")));
    // Two steps follow the pages here, against one when opening; a wrong number would shift the
    // window and lose values at one end.
    EXPECT_EQ(valuesBetweenPageSteps(2).size(), std::size_t(kPages - 1));
    EXPECT_GT(mTicksInJobs, 0);
    EXPECT_EQ(mLesson->pagesInDocument(), kPages);
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

// A page with pen strokes of a thousand points each, some 12 KB of content a stroke.
std::string pageWithStrokes(int page, int strokes)
{
    // Point pairs joined by commas: page 3 begins "0.5,3.5,1.5,4.5". The page number shifts y, so
    // neighbouring pages differ in content.
    std::string points;
    for (int index = 0; index < 1000; ++index)
        points += (index > 0 ? "," : "") + std::to_string(index % 200) + ".5," + std::to_string((index + page) % 150) + ".5";
    // Goes into the page's id and its strokes' ids, which keeps them unique in the lesson: stroke
    // 2 of page 5 is "d5-2".
    const std::string id = std::to_string(page);
    std::string xml = "<Page Id=\"p" + id + "\">";
    for (int stroke = 0; stroke < strokes; ++stroke)
        xml += "<Drawing Id=\"d" + id + "-" + std::to_string(stroke) +
               "\" RotateAngle=\"0\" Left=\"500\" Top=\"500\" Width=\"200\" Height=\"150\" Opacity=\"1\""
               " IsLocked=\"false\" LockStateValue=\"None\" PenType=\"Black\" Points=\"" + points +
               "\"><Behaviors/><Stroke Color=\"#FF000000\" Width=\"2\"/></Drawing>";
    return xml + "<Size><Width>1024</Width><Height>768</Height></Size></Page>";
}

TEST_F(FileJobs, TheBarAdvancesWhileABigLessonIsReadBeforeItsPagesAreMade)
{
    // Long enough a read that the main thread turns during it on a busy machine too.
    constexpr int kStrokesAPage = 8;
    // 200 pages of 8 strokes at some 12 KB each make about 19 MB of XML.
    std::string pages;
    for (int page = 0; page < kPages; ++page)
        pages += pageWithStrokes(page, kStrokesAPage);
    const std::string file = (mFolder / "strokes.qlbk").string();
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("content.xml", "<Quillora Version=\"1.0\"><Pageset>" + pages + "</Pageset></Quillora>")
                    .write(file));
    recordTheBarAtEachTurn();
    ASSERT_TRUE(mLesson->files().openDocumentAtPath(QString::fromStdString(file)));
    EXPECT_EQ(mLesson->pagesInDocument(), kPages);
    // Ten different values while the total was still short of its final size show that the bar
    // moves during the read itself, not just with the pages.
    EXPECT_GE(valuesBeforeThePagesWereCounted().size(), std::size_t(10));
    EXPECT_EQ(valuesBetweenPageSteps(1).size(), std::size_t(kPages - 1));
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

TEST_F(FileJobs, AFailingJobsReasonReachesTheOneAlert)
{
    const QString file = path("no folder/lesson.pdf");
    // Opening the same path here fails for the same cause, which gives the system's own wording to
    // expect in the alert, whatever the platform or language.
    QSaveFile probe(file);
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
    EXPECT_FALSE(mLesson->files().saveDocumentAtPath(file));
    ASSERT_EQ(mAlerts.shown().size(), 1);
    EXPECT_EQ(mAlerts.shown()[0].texts,
              QStringList{platform::localizedString("ERROR_OCCURRED_IN_QUILLORA_ALERT") + "\n" + probe.errorString()});
    EXPECT_EQ(mLesson->files().fileJobs().progressWindow(), nullptr);
}

TEST_F(FileJobs, ACancelledExportOfTwoHundredPagesLeavesNoFileAndTheLessonUnchanged)
{
    ASSERT_TRUE(mLesson->files().openDocumentAtPath(writeLesson(kPages, "big.qlbk")));
    // Marked as edited first, so that a cancelled export that cleared the mark would show.
    mLesson->updateChangeCount(platform::Document::kChangeDone);
    const QString shownPath = mLesson->filePath();
    // Listed after the lesson's own file is written, so that anything the export left behind, a
    // partly written file too, is the one possible difference.
    const QStringList before = folderEntries();
    cancelAfterStep(10);
    EXPECT_FALSE(mLesson->files().saveDocumentAtPath(path("lesson.pdf")));
    EXPECT_FALSE(QFileInfo::exists(path("lesson.pdf")));
    EXPECT_EQ(folderEntries(), before);
    EXPECT_EQ(mLesson->pagesInDocument(), kPages);
    EXPECT_TRUE(mLesson->isDocumentEdited());
    EXPECT_EQ(mLesson->filePath(), shownPath);
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

TEST_F(FileJobs, ACancelledSaveOrOpenLeavesTheLessonAndTheFileAsTheyWere)
{
    const QString file = writeLesson(kPages, "big.qlbk");
    ASSERT_TRUE(mLesson->files().openDocumentAtPath(file));
    // The objects themselves are remembered: the same file is opened again below, so the page
    // count would be 200 whether or not the lesson had been replaced.
    const QLDocumentRenderer* pages = mLesson->canvasRenderer();
    const QLCanvasDrawing* shown = mLesson->lessonWindow().canvasView()->drawing();
    mLesson->updateChangeCount(platform::Document::kChangeDone);
    // The lambda closes the file again before the save starts. A failed read gives an empty array,
    // which the next check catches.
    const QByteArray onDisk = [&] {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }();
    ASSERT_FALSE(onDisk.isEmpty());
    const QString id = mLesson->documentID();

    // Before the file is written.
    cancelAfterStep(1);
    EXPECT_FALSE(mLesson->files().saveDocumentAtPath(file));
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), onDisk);
    EXPECT_TRUE(mLesson->isDocumentEdited());
    EXPECT_EQ(mLesson->filePath(), file);

    // After the file was read, before its pages are made.
    EXPECT_FALSE(mLesson->files().openDocumentAtPath(file));
    EXPECT_EQ(mLesson->canvasRenderer(), pages);
    EXPECT_EQ(mLesson->lessonWindow().canvasView()->drawing(), shown);
    EXPECT_EQ(mLesson->pagesInDocument(), kPages);
    EXPECT_EQ(mLesson->documentID(), id);
    EXPECT_TRUE(mLesson->isDocumentEdited());
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

}  // namespace
