/*
 * Checks where the document factory keeps a document's working files, when it creates and removes
 * them, and how it stores page thumbnails there. Asking for a folder creates it under a private
 * root, in a folder named by the document's id, with an owner record beside it that names the
 * running process. Later cleanup uses that record to tell the folders of ended programs from those
 * still in use. The tests compare with the real file system, so they also cover links, stray files
 * and ids that would lead out of the root.
 */
#include "factory/QLDocumentFactory.h"

#include "FakeFactoryDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "platform/ProcessIdentity.h"
#include "platform/StandardFolders.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Goes through Qt's file name encoding, so that the standard library sees the same bytes on disk
// as Qt does.
fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

fs::path documentsRoot()
{
    return toPath(platform::privateTemporaryRoot()) / "Halvern/Quillora";
}

// The factory keeps a pointer to the document and is declared after it, so it is destroyed first
// and can still use the document while it removes its folder.
struct Folders : ::testing::Test {
    FakeFactoryDocument document;
    QLDocumentFactory factory;

    void SetUp() override
    {
        document.id = QStringLiteral("folders-test");
        factory.setCurrentDocument(&document);
    }
};

TEST_F(Folders, LieUnderThePrivateRootAndAreMadeOnDemand)
{
    const fs::path folder = documentsRoot() / "folders-test";
    EXPECT_EQ(toPath(factory.pathForCurrentDocument()), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    // The content file is only named, unlike the folders, which exist once they have been asked
    // for.
    EXPECT_EQ(toPath(factory.pathForCurrentDocumentContentFile()), folder / "content.xml");
    EXPECT_FALSE(fs::exists(folder / "content.xml"));
    for (const auto& [path, name] : {std::pair{factory.pathForCurrentDocumentTempIWBFolder(), "IWB"},
                                     {factory.pathForCurrentDocumentResource(), "resources"},
                                     {factory.pathForCurrentDocumentThumbnails(), "thumbnails"}}) {
        EXPECT_EQ(toPath(path), folder / name);
        EXPECT_TRUE(fs::is_directory(folder / name)) << name;
    }
    factory.removeTemporaryFiles();
    EXPECT_FALSE(fs::exists(folder));
    // After the removal the document folder is gone too, so this request has to create both levels
    // again.
    EXPECT_TRUE(fs::is_directory(toPath(factory.pathForCurrentDocumentThumbnails())));
}

// The identity of a process that has ended: a child that ran and was reaped.
platform::ProcessIdentity endedProcess()
{
    QProcess child;
    child.start(QStringLiteral("true"), {});
    EXPECT_TRUE(child.waitForStarted());
    // The pid must be read while the child is still known as running; after waitForFinished Qt
    // reports 0.
    const qint64 pid = child.processId();
    EXPECT_TRUE(child.waitForFinished());
    // A start time of 1 is not that of a process started now, so the record stays that of an ended
    // process even if the system gives the pid to a new one.
    return {pid, 1};
}

// The record lies beside the folder, under the same name with .owner added. A folder goes when its
// record names a process that no longer runs, and stays when the record is missing or cannot be
// read, since nothing then shows that its owner has ended.
TEST_F(Folders, FoldersOfProgramsThatEndedGoAtTheNextStartTheOthersStay)
{
    const fs::path mine = toPath(factory.pathForCurrentDocument());
    EXPECT_EQ(testsupport::readFile(mine.string() + ".owner"),
              platform::ProcessIdentity::current().toString().toStdString());
    platform::ProcessIdentity reused = platform::ProcessIdentity::current();
    // The pid is alive but the start time is one off, as when the system has given an ended
    // program's pid to another process. Comparing pids alone would keep this folder.
    ++reused.startTime;
    const std::vector<std::pair<std::string, std::string>> records = {
        {"ended-lesson", endedProcess().toString().toStdString()},
        {"reused-pid", reused.toString().toStdString()},
        {"unreadable-record", "not a process"},
    };
    for (const auto& [name, record] : records) {
        fs::create_directories(documentsRoot() / name / "resources");
        testsupport::writeFile(documentsRoot() / (name + ".owner"), record);
    }
    fs::create_directories(documentsRoot() / "no-record");

    QLDocumentFactory::removeFoldersOfEndedProcesses();
    EXPECT_TRUE(fs::is_directory(mine));
    EXPECT_FALSE(fs::exists(documentsRoot() / "ended-lesson"));
    EXPECT_FALSE(fs::exists(documentsRoot() / "ended-lesson.owner"));
    EXPECT_FALSE(fs::exists(documentsRoot() / "reused-pid"));
    EXPECT_TRUE(fs::is_directory(documentsRoot() / "unreadable-record"));
    EXPECT_TRUE(fs::is_directory(documentsRoot() / "no-record"));
    // Removal by id does not ask for an owner, so it also takes the folders that the cleanup had
    // to leave, together with their record.
    for (const char* name : {"unreadable-record", "no-record"})
        EXPECT_TRUE(QLDocumentFactory::removeFolderOfDocumentID(QString::fromLatin1(name)));
    EXPECT_FALSE(fs::exists(documentsRoot() / "unreadable-record.owner"));

    factory.removeTemporaryFiles();
    EXPECT_FALSE(fs::exists(mine.string() + ".owner"));
}

TEST_F(Folders, AFileOrALinkWhereAFolderBelongsIsRemovedNotFollowed)
{
    testsupport::TempDir outside;
    testsupport::writeFile(outside / "keep.txt", "keep");
    const fs::path folder = toPath(factory.pathForCurrentDocument());
    // A link to a folder elsewhere takes the place of one subfolder and a plain file that of the
    // other, before the factory is asked for either.
    fs::create_directory_symlink(outside.path(), folder / "resources");
    testsupport::writeFile(folder / "thumbnails", "in the way");
    // symlink_status looks at the entry itself. A plain is_directory on the path would follow the
    // link and pass even if it were still there.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(toPath(factory.pathForCurrentDocumentResource()))));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(toPath(factory.pathForCurrentDocumentThumbnails()))));
    // Shows that the link was removed as a link, without emptying the folder it led to.
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    // Clears the real folder, so that a link can stand in the place of the document folder itself.
    factory.removeTemporaryFiles();
    fs::create_directory_symlink(outside.path(), folder);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(toPath(factory.pathForCurrentDocument()))));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(Folders, RemovingALinkedDocumentFolderLeavesItsTarget)
{
    testsupport::TempDir outside;
    testsupport::writeFile(outside / "keep.txt", "keep");
    factory.removeTemporaryFiles();
    fs::create_directories(documentsRoot());
    // The link has the name of the document's folder, so the removal meets it where it expects a
    // directory. Removing it must end at the link and not go on to the contents of its target.
    fs::create_directory_symlink(outside.path(), documentsRoot() / "folders-test");
    factory.removeTemporaryFiles();
    EXPECT_FALSE(fs::exists(fs::symlink_status(documentsRoot() / "folders-test")));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(Folders, OnlyAPlainNonEmptyDocumentIDNamesAFolder)
{
    testsupport::writeFile(documentsRoot() / "sibling.txt", "keep");
    // A single dot would name the root itself, two dots its parent, and the rest contain a
    // separator of one kind or the other. Each is refused with an empty path, and a removal under
    // such an id touches nothing, as the sibling file shows.
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../x"),
                              QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("/tmp")}) {
        document.id = id;
        EXPECT_TRUE(factory.pathForCurrentDocument().isEmpty()) << id.toStdString();
        EXPECT_TRUE(factory.pathForCurrentDocumentThumbnails().isEmpty()) << id.toStdString();
        factory.removeTemporaryFiles();
        EXPECT_TRUE(fs::exists(documentsRoot() / "sibling.txt")) << id.toStdString();
    }
    // A factory without a current document gives an empty path in the same way.
    QLDocumentFactory orphan;
    EXPECT_TRUE(orphan.pathForCurrentDocument().isEmpty());
}

TEST_F(Folders, DestroyingTheFactoryRemovesTheFolder)
{
    fs::path folder;
    {
        QLDocumentFactory owned;
        owned.setCurrentDocument(&document);
        // The result is the resources subfolder, so the document's own folder, checked below, is
        // its parent.
        folder = toPath(owned.pathForCurrentDocumentResource());
    }
    EXPECT_FALSE(fs::exists(folder.parent_path()));
}

TEST_F(Folders, ThumbnailsAreJPEGsNamedByPageId)
{
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setPageID(QStringLiteral("page-1"));
    // Without an image on the page there is nothing to save, and the call reports false.
    EXPECT_FALSE(factory.saveThumbNailImageToDiskforDrawing(*page));
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::red);
    page->setThumbNailImage(image);
    ASSERT_TRUE(factory.saveThumbNailImageToDiskforDrawing(*page));
    const QString path = factory.pathForCurrentDocumentThumbnails() + "/page-1.jpg";
    EXPECT_EQ(factory.thumbnailPathForDrawing(*page), path);
    EXPECT_EQ(QImageReader(path).format(), "jpeg");

    // A second page with the same id and no image of its own, so the size checked below can come
    // only from the file.
    auto reread = QLCanvasDrawing::create(QSizeF(1024, 768));
    reread->setPageID(QStringLiteral("page-1"));
    factory.readThumbNailImageFromDiskforDrawing(*reread);
    EXPECT_EQ(reread->thumbNailImage().size(), QSize(200, 150));
}

TEST_F(Folders, ThumbnailsAreWrittenAtQuality40)
{
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setPageID(QStringLiteral("q"));
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    // The picture is passed in directly, and the page serves to name the file.
    ASSERT_TRUE(factory.saveThumbNailImageToDiskforQLE(image, *page));
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    // The expected bytes come from the same encoder in the same process, so a byte-for-byte
    // comparison is possible and another quality would break it.
    image.save(&buffer, "JPG", 40);
    QFile written(factory.thumbnailPathForDrawing(*page));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);
}

TEST_F(Folders, AThumbnailReadFromItsFileIsNotEncodedAgain)
{
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setPageID(QStringLiteral("kept"));
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::green);
    const fs::path file = toPath(factory.pathForCurrentDocumentThumbnails()) / "kept.jpg";
    // Quality 95 differs from the 40 the factory writes with, so a second encoding would change
    // the bytes and be noticed. It would also cost the picture quality at each save.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPG", 95));
    const std::string packaged = testsupport::readFile(file);
    factory.readThumbNailImageFromDiskforDrawing(*page);
    // Saving reports success though the file is left as it is: the page's image came from that
    // file and has not been replaced since.
    ASSERT_TRUE(factory.saveThumbNailImageToDiskforDrawing(*page));
    EXPECT_EQ(testsupport::readFile(file), packaged);

    image.fill(Qt::yellow);
    // Setting a new image ends that link with the file, so the next save has to write it.
    page->setThumbNailImage(image);
    ASSERT_TRUE(factory.saveThumbNailImageToDiskforDrawing(*page));
    const std::string rewritten = testsupport::readFile(file);
    EXPECT_NE(rewritten, packaged);
    ASSERT_TRUE(factory.saveThumbNailImageToDiskforDrawing(*page));
    EXPECT_EQ(testsupport::readFile(file), rewritten);
}

TEST_F(Folders, AnUnsafePageIdNamesNoThumbnail)
{
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The first id would lead out of the folder, the second into a subfolder, and the empty one
    // names nothing. None gives a path, so saving fails, and reading leaves the page's image and
    // id as they were.
    for (const QString& id : {QStringLiteral("../../escape"), QStringLiteral("a/b"), QString()}) {
        page->setPageID(id);
        page->setThumbNailImage(image);
        EXPECT_TRUE(factory.thumbnailPathForDrawing(*page).isEmpty());
        EXPECT_FALSE(factory.saveThumbNailImageToDiskforDrawing(*page));
        factory.readThumbNailImageFromDiskforDrawing(*page);
        EXPECT_EQ(page->thumbNailImage(), image);
        EXPECT_EQ(page->pageID(), id);
    }
    // From the thumbnails folder two steps up is the documents root, so this is where the first id
    // would have put its file.
    EXPECT_FALSE(fs::exists(documentsRoot() / "escape.jpg"));
}

TEST_F(Folders, AnUnreadableThumbnailLeavesThePageAsItWas)
{
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setPageID(QStringLiteral("broken"));
    testsupport::writeFile(toPath(factory.pathForCurrentDocumentThumbnails()) / "broken.jpg", "not a picture");
    // The call returns nothing, so the failure to decode shows only in the page's image, which
    // stays null.
    factory.readThumbNailImageFromDiskforDrawing(*page);
    EXPECT_TRUE(page->thumbNailImage().isNull());
}

TEST_F(Folders, ANewDocumentHasOneActiveWhitePage)
{
    // An upright page, so that its size differs from the fixed thumbnail size checked below.
    const auto renderer = factory.newRendererWithPageSize(QSizeF(768, 1024));
    ASSERT_EQ(renderer->pageCount(), 1);
    const QLCanvasPageRef page = renderer->pageAtIndex(0);
    EXPECT_EQ(renderer->activeCanvasPage(), page);
    EXPECT_EQ(page->drawingSize(), QSizeF(768, 1024));
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(page->pageID().size(), 36);
    EXPECT_EQ(page->leftMargin(), 5.0f);
    EXPECT_EQ(page->bottomMargin(), 5.0f);
    ASSERT_EQ(page->countLayers(), 1);
    const auto* layer = page->activeLayerOfClass<QLElementDrawingToolLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->automaticallyRevertsToSelectionTool());
    // The thumbnail is 1024 x 768 even though the page is 768 x 1024.
    EXPECT_EQ(page->thumbNailImage().size(), QSize(1024, 768));
    EXPECT_EQ(page->thumbNailImage().pixel(10, 10), qRgb(255, 255, 255));
    // The new page comes without an undo manager; whoever wants undo has to set one.
    EXPECT_EQ(page->undoManager(), nullptr);
}

}  // namespace
