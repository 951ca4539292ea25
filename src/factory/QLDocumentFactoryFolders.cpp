// The document factory's temporary folder and the page thumbnails in it.

#include "factory/QLDocumentFactory.h"

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLFactoryDocument.h"
#include "drawables/QLImageFile.h"
#include "fileformat/QLConfinedPaths.h"
#include "platform/ProcessIdentity.h"
#include "platform/StandardFolders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Keeps a work folder for each document ID under the private temporary root, and the page
// thumbnails inside it as JPEG files. Paths are rebuilt from the ID on every call, and an empty
// path is the sign for "no folder" that callers test before they touch the disk. An owner file
// beside each folder names the process that made it; the sweep over ended processes reads these
// files and removes folders through the same function as normal cleanup. The thumbnail methods
// share a table from page ID to the thumbnail key its file holds, which lets a save skip encoding.
const QString kDocumentsFolder = QStringLiteral("Halvern/Quillora");
constexpr int kThumbnailQuality = 40;
const QString kThumbnailsFolder = QStringLiteral("thumbnails");
// Beside each document folder: the process that made it, so that a later start can tell
// the folders of a program that ended without cleaning up.
const QString kOwnerSuffix = QStringLiteral(".owner");

// Encoded by Qt's own file name rule, so that the std::filesystem calls and the QFile calls here
// name the same file.
fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// A name for one folder: not empty, no separator, not "." or "..".
bool isPlainName(const QString& name)
{
    // An ID that is empty or "." would make the built path name the shared documents folder
    // itself, and removing it would take the folders of other documents too.
    return !name.isEmpty() && name != QLatin1String(".") && isSafePageId(name.toStdString());
}

// Makes every folder from below the root down to the path a real folder: whatever else
// stands in the way, a link included, is removed, never followed. Errors are ignored.
void createDirectoryAtPath(const QString& root, const QString& path)
{
    // The root is taken as it stands; only what lies below it is checked. For root /r and path
    // /r/Halvern/Quillora/d1 the steps are Halvern, Quillora and d1.
    fs::path made = toPath(root);
    for (const fs::path& component : toPath(path).lexically_relative(made)) {
        made /= component;
        std::error_code error;
        // The status is that of the entry itself, so a link to a folder does not count as a folder
        // and goes on to be removed.
        const fs::file_status status = fs::symlink_status(made, error);
        if (fs::is_directory(status))
            continue;
        if (fs::exists(status) || fs::is_symlink(status))
            fs::remove(made, error);
        fs::create_directory(made, error);
    }
}

// Every folder from below the root down to the path is a real folder.
bool isRealFolderChain(const QString& root, const QString& path)
{
    fs::path walked = toPath(root);
    for (const fs::path& component : toPath(path).lexically_relative(walked)) {
        walked /= component;
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(walked, error)))
            return false;
    }
    return true;
}

bool writeJPEG(const QImage& image, const QString& path)
{
    if (image.isNull() || path.isEmpty())
        return false;
    // Encoded in memory first: an image that fails to encode leaves the old file untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", kThumbnailQuality))
        return false;
    QSaveFile file(path);
    // The new file takes the old one's place only at commit, which a short write never reaches.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The picture in the file; null when there is none or it does not read.
QImage decodedFile(const QString& path)
{
    return path.isEmpty() || !QFile::exists(path) ? QImage() : QLImageFile::decode(path);
}

// <folder>/<page Id>.jpg; empty without a folder or when the Id cannot name a file there.
QString thumbnailPathIn(const QString& folder, const QLCanvasDrawing& page)
{
    if (folder.isEmpty() || !isPlainName(page.pageID()))
        return QString();
    return folder + QLatin1Char('/') + page.pageID() + QStringLiteral(".jpg");
}

}  // namespace

QString QLDocumentFactory::documentFolder() const
{
    return mCurrentDocument != nullptr ? folderForDocumentID(mCurrentDocument->documentID()) : QString();
}

QString QLDocumentFactory::folderForDocumentID(const QString& documentID)
{
    const QString root = platform::privateTemporaryRoot();
    if (root.isEmpty() || !isPlainName(documentID))
        return QString();
    return root + QLatin1Char('/') + kDocumentsFolder + QLatin1Char('/') + documentID;
}

QString QLDocumentFactory::pathForCurrentDocument() const
{
    const QString folder = documentFolder();
    if (folder.isEmpty())
        return folder;
    createDirectoryAtPath(platform::privateTemporaryRoot(), folder);
    QFile owner(folder + kOwnerSuffix);
    // An owner file already there is kept, so repeated calls do not rewrite it.
    if (!owner.exists() && owner.open(QIODevice::WriteOnly))
        owner.write(platform::ProcessIdentity::current().toString().toUtf8());
    return folder;
}

QString QLDocumentFactory::subfolder(const QString& name) const
{
    const QString folder = pathForCurrentDocument();
    if (folder.isEmpty())
        return folder;
    const QString path = folder + QLatin1Char('/') + name;
    createDirectoryAtPath(folder, path);
    return path;
}

QString QLDocumentFactory::pathForCurrentDocumentTempIWBFolder() const
{
    return subfolder(QStringLiteral("IWB"));
}

QString QLDocumentFactory::pathForCurrentDocumentResource() const
{
    return subfolder(QStringLiteral("resources"));
}

QString QLDocumentFactory::pathForCurrentDocumentThumbnails() const
{
    return subfolder(kThumbnailsFolder);
}

QString QLDocumentFactory::pathForCurrentDocumentContentFile() const
{
    const QString folder = documentFolder();
    return folder.isEmpty() ? folder : folder + QStringLiteral("/content.xml");
}

QString QLDocumentFactory::thumbnailPathForDrawing(const QLCanvasDrawing& page) const
{
    // The ID is tested first because asking for the thumbnails folder creates it.
    return isPlainName(page.pageID()) ? thumbnailPathIn(pathForCurrentDocumentThumbnails(), page) : QString();
}

bool QLDocumentFactory::saveThumbNailImageToDiskforDrawing(const QLCanvasDrawing& page) const
{
    // A thumbnail still in its file needs no folder made and no decoding: the file is
    // looked for where it lies.
    const auto onDisk = mThumbnailsOnDisk.constFind(page.pageID());
    const QString folder = documentFolder();
    const QString known =
        folder.isEmpty() ? folder : thumbnailPathIn(folder + QLatin1Char('/') + kThumbnailsFolder, page);
    // With key 7 recorded for the page, a thumbnail still at key 7 returns here if its file
    // exists; one now at key 8 is encoded below and 8 is recorded. Key 0 never counts as a match.
    if (page.thumbNailKey() != 0 && !known.isEmpty() && onDisk != mThumbnailsOnDisk.cend() &&
        *onDisk == page.thumbNailKey() && QFile::exists(known))
        return true;
    const QImage image = page.thumbNailImage();
    if (image.isNull())
        return false;
    const QString path = thumbnailPathForDrawing(page);
    if (!writeJPEG(image, path))
        return false;
    // Recorded only after a whole write, so a failed one is tried again at the next save.
    mThumbnailsOnDisk.insert(page.pageID(), page.thumbNailKey());
    return true;
}

bool QLDocumentFactory::saveThumbNailImageToDiskforQLE(const QImage& image, const QLCanvasDrawing& page) const
{
    // This image is not the page's own thumbnail though it goes to the same file, so the entry is
    // dropped and the next save encodes the page's own again.
    mThumbnailsOnDisk.remove(page.pageID());
    return writeJPEG(image, thumbnailPathForDrawing(page));
}

void QLDocumentFactory::readThumbNailImageFromDiskforDrawing(QLCanvasDrawing& page) const
{
    const QImage image = decodedFile(thumbnailPathForDrawing(page));
    if (image.isNull())
        return;
    page.setThumbNailImage(image);
    mThumbnailsOnDisk.insert(page.pageID(), page.thumbNailKey());
}

bool QLDocumentFactory::takeThumbnailFile(QLCanvasDrawing& page, const QString& folder) const
{
    const QString path = thumbnailPathIn(folder, page);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    page.setThumbNailFile(path);
    // The key is read after the thumbnail is set, so that it belongs to the new one. The table
    // speaks of the current document's thumbnails folder, so that is the folder to pass.
    mThumbnailsOnDisk.insert(page.pageID(), page.thumbNailKey());
    return true;
}

void QLDocumentFactory::removeTemporaryFiles() const
{
    if (mCurrentDocument == nullptr)
        return;
    if (removeFolderOfDocumentID(mCurrentDocument->documentID()))
        mThumbnailsOnDisk.clear();
}

bool QLDocumentFactory::removeFolderOfDocumentID(const QString& documentID)
{
    const QString root = platform::privateTemporaryRoot();
    const QString folder = folderForDocumentID(documentID);
    // The shared folders above must be real, or the removal would work through a link in some
    // other place. A link standing for the document folder itself is removed without being
    // followed.
    if (folder.isEmpty() || !isRealFolderChain(root, root + QLatin1Char('/') + kDocumentsFolder))
        return false;
    std::error_code error;
    fs::remove_all(toPath(folder), error);
    // The owner file goes last: if the program ends during the removal, a later sweep still finds
    // the folder by it.
    fs::remove(toPath(folder + kOwnerSuffix), error);
    return true;
}

void QLDocumentFactory::removeFoldersOfEndedProcesses()
{
    const QString root = platform::privateTemporaryRoot();
    if (root.isEmpty())
        return;
    const QDir folders(root + QLatin1Char('/') + kDocumentsFolder);
    for (const QString& name : folders.entryList({QLatin1Char('*') + kOwnerSuffix}, QDir::Files | QDir::Hidden)) {
        QFile owner(folders.filePath(name));
        if (!owner.open(QIODevice::ReadOnly))
            continue;
        const auto identity = platform::ProcessIdentity::fromString(QString::fromUtf8(owner.read(64)));
        owner.close();
        // A pid of 0 counts as no known maker and the folder stays. "d1.owner" is cut to "d1",
        // which is checked as a plain name again before anything is removed.
        if (identity.pid != 0 && !identity.isRunning())
            removeFolderOfDocumentID(name.chopped(kOwnerSuffix.size()));
    }
}
