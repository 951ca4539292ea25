/*
 * Checks that QLSavedSelectionFile turns a package into drawables and brings its picture into a
 * lesson's folder without replacing what is already there. SetUp makes the fake lesson current,
 * asks the factory for its folder, writes a package with one picture and one circle, and looks up
 * the picture's entry name. The tests pass the package and the folder to the reader, then check
 * the returned objects and the files left on disk.
 */
#include "FakeFactoryDocument.h"
#include "LessonPackages.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLImageShape.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLSavedSelectionFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const std::string kPicture = "00000000-0000-4000-8000-0000000000a1/harbour.png";

// The tests index the objects in this order: the picture first, then the ring.
const std::string kSelection =
    "      <Image Id=\"picture\" RotateAngle=\"0\" Left=\"100\" Top=\"50\" Width=\"40\" Height=\"30\" Opacity=\"1\" "
    "IsLocked=\"false\" LockStateValue=\"None\"><Source>" + kPicture + "</Source></Image>\n"
    "      <Circle Id=\"ring\" RotateAngle=\"0\" Left=\"10\" Top=\"20\" Width=\"40\" Height=\"60\" Opacity=\"1\" "
    "IsLocked=\"false\" LockStateValue=\"None\" Fill=\"#FF00FF00\"><Behaviors/><Stroke Color=\"#FF000000\" "
    "Width=\"1\"/></Circle>\n";

// A file that cannot be opened gives empty bytes, so a deleted file fails the comparison with its
// old contents.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first. A failed ASSERT leaves only this helper; the calling test goes
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A saved selection of a picture and a ring, and an open lesson (its temporary folder)
// that takes it.
struct SavedSelectionRead : ::testing::Test {
    testsupport::TempDir folder;
    FakeFactoryDocument lesson;
    QLDocumentFactory factory;
    QLSavedSelectionFile reader;
    QString selection;
    QString lessonFolder;
    // The picture's entry in the package ("resources/<folder id>/harbour.png").
    std::string pictureEntry;

    void SetUp() override
    {
        lesson.id = QStringLiteral("taking-lesson");
        // Must come before pathForCurrentDocument, which answers for the document set here. The
        // lesson is declared before the factory, so it is destroyed after it.
        factory.setCurrentDocument(&lesson);
        lessonFolder = factory.pathForCurrentDocument();
        ASSERT_FALSE(lessonFolder.isEmpty());
        const std::string package = (folder / "part.qle").string();
        ASSERT_FALSE(factorytest::writeModelPackage(factorytest::lessonXml(factorytest::pageXml("p", 800, 600, kSelection)),
                                                    package)
                         .empty());
        selection = QString::fromStdString(package);
        // rfind with position 0 tests for a prefix only. If several entries match, the last one is
        // kept.
        for (const auto& [name, bytes] : factorytest::packagedEntries(package))
            if (name.rfind("resources/", 0) == 0)
                pictureEntry = name;
        ASSERT_FALSE(pictureEntry.empty());
    }
    QString inLesson(const std::string& relative) const
    {
        return QDir(lessonFolder).filePath(QString::fromStdString(relative));
    }
};

TEST_F(SavedSelectionRead, TheObjectsComeInPageCoordinatesWithTheirPicturesCopiedIntoTheLesson)
{
    // A saved selection reads its point lists in the box, whatever was opened before.
    const QList<std::shared_ptr<QLDrawableElement>> objects = reader.objectsOfSavedSelection(selection, lessonFolder);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(QLDocumentFactory::kSavedSelectionPlacement, QLPointPlacement::inBox);
    auto* picture = dynamic_cast<QLImageShape*>(objects.at(0).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->elementID(), QStringLiteral("picture"));
    // The picture keeps its path within the package, now below the lesson's folder.
    EXPECT_EQ(picture->resourcePath(), inLesson(pictureEntry));
    EXPECT_TRUE(QFileInfo(picture->resourcePath()).isFile());
    // The location is the centre of the box: 100 + 40/2 = 120 and 50 + 30/2 = 65. For the ring, 10
    // + 20 = 30 and 20 + 30 = 50.
    EXPECT_EQ(picture->location(), QPointF(120, 65));
    EXPECT_EQ(objects.at(1)->location(), QPointF(30, 50));
    // The scratch folder is gone.
    EXPECT_EQ(QDir(lessonFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"resources"});
}

TEST_F(SavedSelectionRead, TheLessonsOwnFilesStayAsTheyWere)
{
    writeFile(inLesson("content.xml"), "the lesson's content");
    writeFile(inLesson("thumbnails/p.jpg"), "the lesson's thumbnail");
    // Occupies the very path the package's picture would be copied to, with bytes that are no
    // image. The picture then fails to load from the lesson's file, while the ring still arrives.
    writeFile(inLesson(pictureEntry), "the lesson's own picture");
    const QList<std::shared_ptr<QLDrawableElement>> objects = reader.objectsOfSavedSelection(selection, lessonFolder);
    EXPECT_EQ(objects.size(), 1);  // the lesson's picture does not read: only the ring
    EXPECT_EQ(contentsOf(inLesson("content.xml")), "the lesson's content");
    EXPECT_EQ(contentsOf(inLesson("thumbnails/p.jpg")), "the lesson's thumbnail");
    EXPECT_EQ(contentsOf(inLesson(pictureEntry)), "the lesson's own picture");
}

TEST_F(SavedSelectionRead, NothingFromAFileThatDoesNotReadOrWithoutALessonFolder)
{
    writeFile(QString::fromStdString((folder / "broken.qle").string()), "not a zip");
    EXPECT_TRUE(reader.objectsOfSavedSelection(QString::fromStdString((folder / "broken.qle").string()), lessonFolder)
                    .isEmpty());
    EXPECT_TRUE(reader.objectsOfSavedSelection(selection, QString()).isEmpty());
    // A folder that does not exist is refused like an empty folder name.
    EXPECT_TRUE(reader.objectsOfSavedSelection(selection, inLesson("missing")).isEmpty());
    const std::string empty = (folder / "empty.qle").string();
    // A valid package with an empty page also gives an empty list, so the result alone does not
    // tell a failed read from an empty selection.
    ASSERT_FALSE(factorytest::writeModelPackage(factorytest::lessonXml(factorytest::pageXml("p", 800, 600)), empty).empty());
    EXPECT_TRUE(reader.objectsOfSavedSelection(QString::fromStdString(empty), lessonFolder).isEmpty());
}

}  // namespace
