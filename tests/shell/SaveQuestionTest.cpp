/*
 * Puts an edited lesson through the save question for each combination of starting document,
 * answer and fault, 48 rows in all, and checks the result, the edited mark, the path, the alerts
 * and the panels. editedLesson() builds the lesson, prepares the fault on disk and queues the
 * panel's answer; the test then queues the alert answers and asks. The expected result is worked
 * out from the row instead of being listed. Each row has its own folder and ends by removing the
 * documents, so it cannot disturb the next.
 */
#include "LessonTestFixture.h"

#include "platform/LocalizedString.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

using testsupport::AlertScript;

enum class Start { Untitled, Lesson, Template };
enum class Fault { None, PanelCancelled, FolderNotWritable, FactoryFails };

struct Row {
    Start start;
    QString answer;
    Fault fault;
};

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, as can happen for an untitled lesson; the
    // hash is compared for templates only.
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

const char* name(Start start)
{
    return start == Start::Untitled ? "untitled" : start == Start::Lesson ? "qlbk" : "qlbt";
}

class SaveQuestion : public LessonTestFixture {
protected:
    // The edited lesson of the row, and the path a save would write.
    QLUDocument* editedLesson(const Row& row, const std::string& folder, QString& target)
    {
        QLUDocument* lesson = nullptr;
        if (row.start == Start::Untitled) {
            lesson = QLUDocument::newDocument();
        } else {
            const bool isTemplate = row.start == Start::Template;
            // The file gets a subfolder of its own, so that a fault can move that folder away and
            // leave the row's folder in place.
            QDir().mkpath(path(folder + "own"));
            const QString file = writeLesson(1, folder + (isTemplate ? "own/Plan.qlbt" : "own/Maths.qlbk"),
                                             isTemplate ? QLDocumentFactory::kTemplate : QLDocumentFactory::kLesson);
            lesson = QLUDocument::openDocumentWithContentsOfFile(file);
        }
        // Without a change the question would not be asked at all.
        lesson->updateChangeCount(platform::Document::kChangeDone);
        // Only a lesson opened from a qlbk file is saved back to its own path. An untitled one and
        // one opened from a template have to ask for a path.
        const bool panelAsked = row.start != Start::Lesson;
        target = panelAsked ? path(folder + "Saved.qlbk") : lesson->filePath();
        switch (row.fault) {
        case Fault::None:
            break;
        case Fault::PanelCancelled:
            // With no panel there is nothing to cancel, so for a qlbk lesson this row must behave
            // like the one without a fault.
            if (panelAsked)
                target.clear();
            break;
        case Fault::FolderNotWritable:
            // Both ways leave the target in a folder that does not exist: the panel names a
            // missing one, or the lesson's own folder is renamed under it.
            if (panelAsked)
                target = path(folder + "no such folder/Saved.qlbk");
            else
                QDir().rename(path(folder + "own"), path(folder + "moved"));
            break;
        case Fault::FactoryFails:
            // A folder with something in it where the file would go: the rename fails.
            QFile::remove(target);
            // This makes the target itself a folder, as in row4/Saved.qlbk/inside. For a qlbk
            // lesson the file had to be removed first, since it stands at that very path.
            QDir().mkpath(target + QStringLiteral("/inside"));
            break;
        }
        mPanels.answerWith({target});
        return lesson;
    }
};

TEST_F(SaveQuestion, WhatEachAnswerAndFaultDoes)
{
    readSettings({});
    const QStringList answers = {"saveYesButtonClicked:", "saveNoButtonClicked:", "saveCancelButtonClicked:",
                                 AlertScript::kCloseBox};
    int rowNumber = 0;
    for (const Start start : {Start::Untitled, Start::Lesson, Start::Template}) {
        for (const QString& answer : answers) {
            for (const Fault fault : {Fault::None, Fault::PanelCancelled, Fault::FolderNotWritable, Fault::FactoryFails}) {
                const Row row{start, answer, fault};
                SCOPED_TRACE(std::string(name(start)) + " " + answer.toStdString() + " fault " +
                             std::to_string(int(fault)));
                const std::string folder = "row" + std::to_string(++rowNumber) + "/";
                QDir().mkpath(path(folder));
                QString target;
                QLUDocument* lesson = editedLesson(row, folder, target);
                const QString ownFile = lesson->filePath();
                const QByteArray templateHash = hashOf(ownFile);
                // The second answer is for the permission or error alert that may follow the
                // question.
                mAlerts.answerWith({answer, "clickedOK:"});
                // The scripts keep adding to their lists over all rows, so the counts taken here
                // let mid() cut out this row's alerts and panels.
                const int alertsBefore = mAlerts.shown().size();
                const int panelsBefore = mPanels.shown().size();

                const QLLessonFiles::SaveQuestion result = lesson->files().askToSaveChanges();

                const bool yes = answer == "saveYesButtonClicked:";
                const bool panelAsked = yes && start != Start::Lesson;
                const bool saved = yes && fault == Fault::None;
                // No goes on, and cancel or the close box cancels. Yes goes on if the save worked
                // or if the cancelled panel was not needed, and otherwise gives NotSaved. For
                // example, yes with PanelCancelled is GoOn for a qlbk lesson but NotSaved for an
                // untitled one.
                const QLLessonFiles::SaveQuestion expected =
                    !yes ? (answer == "saveNoButtonClicked:" ? QLLessonFiles::SaveQuestion::GoOn
                                                             : QLLessonFiles::SaveQuestion::Cancelled)
                         : (saved || (fault == Fault::PanelCancelled && !panelAsked)
                                ? QLLessonFiles::SaveQuestion::GoOn
                                : QLLessonFiles::SaveQuestion::NotSaved);
                EXPECT_EQ(int(result), int(expected));
                // Going on after a no saves nothing: the lesson stays edited and keeps its path.
                // Only a yes that goes on clears the mark and takes the target path.
                const bool savedOrOwn = expected == QLLessonFiles::SaveQuestion::GoOn && yes;
                EXPECT_EQ(lesson->isDocumentEdited(), !savedOrOwn);
                EXPECT_EQ(lesson->filePath(), savedOrOwn ? target : ownFile);

                const QList<testsupport::ShownAlert> alerts = mAlerts.shown().mid(alertsBefore);
                ASSERT_FALSE(alerts.isEmpty());
                EXPECT_EQ(alerts[0].layout, "QLDialogSaveView");
                EXPECT_EQ(alerts[0].title, "Quillora");
                EXPECT_EQ(alerts[0].texts.first(), platform::localizedString("DO_U_WANT_TO_SAVE_ALERT"));
                const bool denied = yes && fault == Fault::FolderNotWritable;
                const bool failed = yes && fault == Fault::FactoryFails;
                // A cancelled panel brings no second alert; only a refused folder or a failed
                // write does.
                ASSERT_EQ(alerts.size(), denied || failed ? 2 : 1);
                if (denied) {
                    EXPECT_EQ(alerts[1].layout, "QLPermissionDeniedView");
                    EXPECT_EQ(alerts[1].texts.first(), platform::localizedString("PERMISSION_DENIED_HEADER"));
                }
                if (failed)
                    EXPECT_EQ(alerts[1].texts.first(), platform::localizedString("ERROR_OCCURRED_IN_QUILLORA_ALERT"));

                const QList<testsupport::ShownPanel> panels = mPanels.shown().mid(panelsBefore);
                ASSERT_EQ(panels.size(), panelAsked ? 1 : 0);
                if (panelAsked) {
                    EXPECT_EQ(panels[0].mode, QFileDialog::AcceptSave);
                    // A template gets another panel than an untitled lesson, with one more entry
                    // in its pop-up.
                    EXPECT_EQ(lesson->files().filePanels().activeOpenPanel(), start == Start::Untitled ? 3 : 4);
                    EXPECT_EQ(panels[0].popupItems.size(), start == Start::Untitled ? 2 : 3);
                }
                // Whatever the answer or fault, the template file must keep its content, since a
                // save goes to the path from the panel.
                if (start == Start::Template)
                    EXPECT_EQ(hashOf(ownFile), templateHash);
                platform::DocumentController::sharedDocumentController().removeAllDocuments();
            }
        }
    }
}

TEST_F(SaveQuestion, AnUneditedLessonIsNotAsked)
{
    readSettings({});
    QLUDocument* lesson = QLUDocument::newDocument();
    EXPECT_EQ(int(lesson->files().askToSaveChanges()), int(QLLessonFiles::SaveQuestion::GoOn));
    // Leaving an unedited lesson succeeds as well, still without an alert.
    EXPECT_TRUE(lesson->saveAndExitDocument());
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

}  // namespace
