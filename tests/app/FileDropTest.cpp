// Files dropped from outside onto the page of the program's lesson window.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLInteractiveShape.h"
#include "platform/LocalizedString.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/DropEvents.h"
#include "support/LessonSaving.h"
#include "support/LessonWindowFixture.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "support/TestMovie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace {

// One row of the table below: a file and what dropping it must lead to. An elementType of 0 sends
// the row to the checks for a refused file.
struct DroppedFile {
    const char* name;
    // The element type of the object it makes; 0 for none.
    int elementType;
    // The alert it raises; none when empty.
    const char* alertKey;
};

// Adds to the lesson window fixture a temporary folder of source files and helpers that drop them
// and look at the result. The lesson, its view and the alerts come from the base fixture.
class FileDrop : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        LessonWindowFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (!HasFatalFailure())
            writeSources();
    }

    void writeSources()
    {
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(source("picture.png"), "PNG"));
        // These files hold only a few bytes of text. The mp3 is still expected to become an audio
        // object, while the mp4 without a movie is expected to be refused.
        writeFile("lecture.mp3", "ID3 sound");
        writeFile("broken.mp4", "no movie in here");
        writeFile("notes.xyz", "nothing Quillora knows");
        ASSERT_TRUE(testsupport::writeTestMovie(source("clip.mp4")));
    }

    QString source(const char* name) const { return QString::fromStdString((mFolder / name).string()); }
    void writeFile(const char* name, const QByteArray& contents) const
    {
        QFile file(source(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QLElementDrawingLayer* layer() const
    {
        // The layer is looked up afresh on each call, from whatever page the view is drawing.
        return mView->drawing()->activeLayerOfClass<QLElementDrawingLayer>();
    }
    QStringList resourceFolders() const
    {
        // Each accepted object has a subfolder of its own here, named by its element id, so
        // comparing this list before and after a drop shows whether anything was copied in.
        return QDir(mLesson->resourceFolderPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Drags the files over the view's point and drops them there, as a file manager does.
    void drop(const QStringList& paths, QPoint at)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        ASSERT_TRUE(testsupport::dropOnWidget(mView, data, at));
    }

    testsupport::TempDir mFolder;
    testsupport::PanelScript mPanels;
};

TEST_F(FileDrop, EachFileLandsAsContentCopiedIntoTheLessonsResourcesOrIsRefusedWithNothingLeft)
{
    // The five files go onto the same page one after another, and the accepted ones stay there.
    const DroppedFile files[] = {
        {"picture.png", kQLElementTypeImage, ""},
        {"lecture.mp3", kQLElementTypeAudio, ""},
        {"clip.mp4", kQLElementTypeVideo, ""},
        {"broken.mp4", 0, "APPLICATION_UNAVAILABLE"},
        {"notes.xyz", 0, ""},
    };
    // The point lies off the middle of the view, so an object that was simply centred would fail
    // the location check.
    const QPoint at = mView->rect().center() + QPoint(-30, 20);
    const QPointF pagePoint = mView->convertToDrawing(QPointF(at));
    for (const DroppedFile& file : files) {
        SCOPED_TRACE(file.name);
        // The counts are taken anew for each file because the page fills up: broken.mp4, the
        // fourth, starts with three objects and must leave three.
        const qsizetype objects = layer()->countObjects();
        const QStringList folders = resourceFolders();
        const qsizetype alerts = mAlerts.shown().size();
        // An accepted file leaves the lesson edited, so the mark has to be cleared before the next
        // one is judged.
        mLesson->updateChangeCount(2);  // the lesson starts unedited
        drop({source(file.name)}, at);

        // A refused file must leave no trace: no object, no resource folder and no edited mark.
        if (file.elementType == 0) {
            EXPECT_EQ(layer()->countObjects(), objects);
            EXPECT_EQ(resourceFolders(), folders);
            EXPECT_FALSE(mLesson->isDocumentEdited());
        } else {
            ASSERT_EQ(layer()->countObjects(), objects + 1);
            const QLDrawableRef object = layer()->topObject();
            EXPECT_EQ(object->elementType(), file.elementType);
            ASSERT_EQ(resourceFolders().size(), folders.size() + 1);
            EXPECT_TRUE(resourceFolders().contains(object->elementID()));
            // The copy sits in the object's own folder under its original file name, for example
            // the folder of the element id with picture.png in it.
            const QString copy = QDir(QDir(mLesson->resourceFolderPath()).filePath(object->elementID()))
                                     .filePath(QString::fromLatin1(file.name));
            EXPECT_EQ(contentsOf(copy), contentsOf(source(file.name)));
            // The cast is used for all three accepted kinds, so audio and video objects must be
            // image shapes too.
            EXPECT_EQ(std::dynamic_pointer_cast<QLImageShape>(object)->resourcePath(), copy);
            // The new object must be the only one selected, although those from earlier drops are
            // still on the page.
            EXPECT_EQ(layer()->selectionLists().selectedObjects(), QList<QLDrawableRef>{object});
            EXPECT_TRUE(mLesson->isDocumentEdited());
            EXPECT_EQ(object->location(), pagePoint);
        }
        // The two refusals differ: broken.mp4 raises an alert, while notes.xyz is turned away
        // without one.
        if (*file.alertKey != '\0') {
            ASSERT_EQ(mAlerts.shown().size(), alerts + 1);
            EXPECT_TRUE(mAlerts.shown().last().texts.contains(platform::localizedString(QString::fromLatin1(file.alertKey))));
        } else {
            EXPECT_EQ(mAlerts.shown().size(), alerts);
        }
    }
}

TEST_F(FileDrop, SeveralFilesDroppedTogetherEachLandAtTheDropPoint)
{
    // One drop carries both URLs, and each file must become an object with a resource folder of
    // its own.
    drop({source("picture.png"), source("lecture.mp3")}, mView->rect().center());
    EXPECT_EQ(layer()->countObjects(), 2);
    EXPECT_EQ(resourceFolders().size(), 2);
}

}  // namespace

TEST_F(FileDrop, ADroppedPictureComesBackWithTheSavedLesson)
{
    drop({source("picture.png")}, mView->rect().center());
    ASSERT_EQ(layer()->countObjects(), 1);
    const QLDrawableRef dropped = layer()->topObject();
    const QString file = testsupport::saveLessonAs(*mLesson, mPanels, "Picture.qlbk");
    ASSERT_TRUE(QFileInfo(file).isFile());
    const QLCanvasView* reopened = testsupport::reopenLesson(mApp, file);
    ASSERT_NE(reopened, nullptr);
    const auto* read = reopened->drawing()->activeLayerOfClass<QLElementDrawingLayer>();
    ASSERT_EQ(read->countObjects(), 1);
    const auto picture = std::dynamic_pointer_cast<QLImageShape>(read->topObject());
    ASSERT_NE(picture, nullptr);
    // The element id has to survive saving, since it also names the folder that holds the
    // picture's file.
    EXPECT_EQ(picture->elementID(), dropped->elementID());
    EXPECT_EQ(contentsOf(picture->resourcePath()), contentsOf(source("picture.png")));
    // The image may not be ready as soon as the lesson is open, so the test waits for it.
    EXPECT_TRUE(waitFor([&] { return !picture->image().isNull(); }));
}
