// Pictures from image data and from the clipboard, and the capture bridge, on real lessons.

#include "LessonTestFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLImageShape.h"
#include "platform/DistributedCenter.h"
#include "platform/StandardFolders.h"
#include "platform/gui/Pasteboard.h"
#include "shell/QLScreenCaptureBridge.h"
#include "shell/QLUDocument.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>

namespace {

// Encodes a plain red picture in memory. JPG loses detail, so the tests compare format and size
// and leave the pixels alone.
QByteArray pictureData(const char* format, QSize size = QSize(30, 20))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

class LessonContent : public LessonTestFixture {
protected:
    // The pasteboard is shared, so a picture left on it would still be there for the next test.
    void TearDown() override
    {
        platform::Pasteboard::general().declareTypes({});
        LessonTestFixture::TearDown();
    }

    static QLElementDrawingLayer* layerOf(const QLUDocument& lesson)
    {
        return lesson.canvasRenderer()->activeCanvasPage()->activeLayerOfClass<QLElementDrawingLayer>();
    }
    // The tests compare this list before and after an insert, so folders that were already there
    // do no harm.
    static QStringList scratchFolders()
    {
        return QDir(platform::privateTemporaryRoot()).entryList({QStringLiteral("image-*")}, QDir::Dirs);
    }
    // The picture's file in the lesson's resources, read back; null when there is none.
    static QImage insertedPicture(const QLUDocument& lesson, QByteArray* format = nullptr)
    {
        // Looks at the top object alone, so ask straight after the insert in question.
        const auto image = std::dynamic_pointer_cast<QLImageShape>(layerOf(lesson)->topObject());
        // A picture whose file lies outside the lesson's resources counts as none, so a picture
        // returned here also proves where it is stored.
        if (image == nullptr || !image->resourcePath().startsWith(lesson.resourceFolderPath()))
            return {};
        QImageReader reader(image->resourcePath());
        // Asked before read(), while the reader still stands at the start of the file.
        if (format != nullptr)
            *format = reader.format();
        return reader.read();
    }
    static void putOnClipboard(const QByteArray& png)
    {
        platform::Pasteboard& clipboard = platform::Pasteboard::general();
        clipboard.declareTypes({QStringLiteral("image/png")});
        clipboard.setData(png, QStringLiteral("image/png"));
    }
};

TEST_F(LessonContent, ImageDataOfAnyReadableFormatLandsAsAPngOfTheLessonAtThePageCentre)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    const QStringList scratch = scratchFolders();
    // The three pictures go into the same lesson one after another, which is why the count after
    // the loop is 3.
    for (const char* format : {"PNG", "JPG", "BMP"}) {
        SCOPED_TRACE(format);
        lesson->insertImageWithData(pictureData(format));
        QByteArray written;
        const QImage picture = insertedPicture(*lesson, &written);
        // JPG and BMP data have to be encoded anew: the stored file is a PNG whatever came in.
        EXPECT_EQ(written, "png");
        EXPECT_EQ(picture.size(), QSize(30, 20));
        const QSizeF page = lesson->canvasRenderer()->activeCanvasPage()->drawingSize();
        // On a page of 1024 by 768, for example, the location would be (512, 384).
        EXPECT_EQ(layerOf(*lesson)->topObject()->location(), QPointF(page.width() / 2, page.height() / 2));
    }
    EXPECT_EQ(layerOf(*lesson)->countObjects(), 3);
    EXPECT_TRUE(lesson->isDocumentEdited());
    // Working folders made on the way have to be gone again once the inserts are done.
    EXPECT_EQ(scratchFolders(), scratch);
}

TEST_F(LessonContent, DataThatIsNoPictureAddsNothingAndLeavesNoFile)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    const QStringList scratch = scratchFolders();
    // Nothing at all, plain text, and a PNG cut short. Its first 40 bytes hold the 8-byte
    // signature and the 25-byte header chunk but not the whole picture, so it looks like a PNG and
    // fails only when it is decoded.
    for (const QByteArray& data : {QByteArray(), QByteArray("not a picture"), pictureData("PNG").left(40)})
        lesson->insertImageWithData(data);
    EXPECT_EQ(layerOf(*lesson)->countObjects(), 0);
    EXPECT_TRUE(QDir(lesson->resourceFolderPath()).isEmpty());
    EXPECT_FALSE(lesson->isDocumentEdited());
    EXPECT_EQ(scratchFolders(), scratch);
}

TEST_F(LessonContent, TheLessonsFoldersAreItsDocumentFoldersAndResources)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    EXPECT_EQ(lesson->documentFolderPath(), lesson->documentFactory()->pathForCurrentDocument());
    EXPECT_EQ(lesson->resourceFolderPath(), lesson->documentFolderPath() + QStringLiteral("/resources"));
    EXPECT_FALSE(lesson->isStoryBoardState());
    EXPECT_TRUE(lesson->mediaInfoForDraggedItem(QStringLiteral("ae8b7941-4198-43f4-a7ef-81c81a4a5847")).isEmpty());
}

class CaptureBridge : public LessonContent {
protected:
    // The order of these members matters: the center is built before the bridge and the observer
    // that use it, and outlives both. The list of questions likewise exists before the observer
    // that appends to it.
    platform::DistributedCenter mCenter{platform::DistributedCenter::Transport::InProcess};
    QLScreenCaptureBridge mBridge{mCenter};
    QList<QStringList> mAsked;
    // Plays the program that would show the choice, keeping the "docs" list of names from each
    // question.
    platform::ObserverToken mAsking = mCenter.addObserver(
        QStringLiteral("displayAlertDialog"),
        [this](const platform::Notification& asked) { mAsked.append(asked.userInfo.value(QStringLiteral("docs")).toStringList()); });

    static QList<qsizetype> objectCounts(const QList<QLUDocument*>& lessons)
    {
        QList<qsizetype> counts;
        for (const QLUDocument* lesson : lessons)
            counts.append(layerOf(*lesson)->countObjects());
        return counts;
    }
};

TEST_F(CaptureBridge, WithOneLessonTheCapturedPictureGoesInAtOnceAsAPng)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    putOnClipboard(pictureData("PNG", QSize(64, 48)));
    // The result is read on the next lines without waiting, so the in-process post has to have
    // reached the bridge by the time it returns.
    mCenter.post(QStringLiteral("screenCaptured"));
    QByteArray format;
    EXPECT_EQ(insertedPicture(*lesson, &format).size(), QSize(64, 48));
    EXPECT_EQ(format, "png");
    EXPECT_TRUE(mAsked.isEmpty());
}

TEST_F(CaptureBridge, WithThreeLessonsTheProgramIsAskedAndTheChosenOneTakesIt)
{
    const QList<QLUDocument*> lessons{QLUDocument::newDocument(), QLUDocument::newDocument(), QLUDocument::newDocument()};
    putOnClipboard(pictureData("PNG"));
    mCenter.post(QStringLiteral("screenCaptured"));
    ASSERT_EQ(mAsked.size(), 1);
    // The names come in order of creation, and the answer below is an index into this list.
    EXPECT_EQ(mAsked.first(),
              (QStringList{lessons[0]->displayName(), lessons[1]->displayName(), lessons[2]->displayName()}));
    // Asking alone inserts nothing; the picture waits on the clipboard for the answer.
    EXPECT_EQ(objectCounts(lessons), (QList<qsizetype>{0, 0, 0}));

    // The index counts from 0, so 1 means the second lesson.
    mCenter.post(QStringLiteral("documentSelected"), {{QStringLiteral("docID"), 1}});
    EXPECT_EQ(objectCounts(lessons), (QList<qsizetype>{0, 1, 0}));
    EXPECT_FALSE(insertedPicture(*lessons[1]).isNull());
}

TEST_F(CaptureBridge, AnAnswerOutOfRangeNotANumberOrWithoutAPictureInsertsNothing)
{
    const QList<QLUDocument*> lessons{QLUDocument::newDocument(), QLUDocument::newDocument(), QLUDocument::newDocument()};
    putOnClipboard(pictureData("PNG"));
    // With three lessons the valid indexes are 0 to 2, so -1 and 3 lie just outside. The text "1"
    // would pass if it were converted to a number, and the missing entry would turn into 0, so
    // both show that the type is checked first.
    const QList<QVariantMap> answers{{{QStringLiteral("docID"), -1}},
                                     {{QStringLiteral("docID"), 3}},
                                     {{QStringLiteral("docID"), QStringLiteral("1")}},
                                     {}};
    for (const QVariantMap& answer : answers)
        mCenter.post(QStringLiteral("documentSelected"), answer);
    // Takes the picture away, so that even the valid index 0 has nothing to insert.
    platform::Pasteboard::general().declareTypes({});
    mCenter.post(QStringLiteral("documentSelected"), {{QStringLiteral("docID"), 0}});
    EXPECT_EQ(objectCounts(lessons), (QList<qsizetype>{0, 0, 0}));
    for (const QLUDocument* lesson : lessons)
        EXPECT_TRUE(QDir(lesson->resourceFolderPath()).isEmpty());
}

TEST_F(CaptureBridge, WithNoLessonNothingHappens)
{
    // A picture is ready, so the lack of a lesson is what keeps the bridge from asking.
    putOnClipboard(pictureData("PNG"));
    mCenter.post(QStringLiteral("screenCaptured"));
    EXPECT_TRUE(mAsked.isEmpty());
}

}  // namespace
