// The image transfer of a scan session: every pending image into a JPEG file.
#include "scanrelay/QLDataArchiver.h"
#include "scanrelay/QLLogger.h"
#include "scanrelay/QLScanCodes.h"
#include "scanrelay/QLTwainScanController.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

using namespace platform::twain;

namespace {

// Placeholders for the strip fields that the data source fills in itself: Compression is 16 bits
// wide, the size and offset fields are 32.
constexpr TW_UINT16 kDontCare16 = 0xffff;
constexpr TW_UINT32 kDontCare32 = 0xffffffff;
// TWMF_APPOWNS | TWMF_POINTER
constexpr TW_UINT32 kAppOwnedPointer = 0x0001 | 0x0008;

// Joins the two halves of a TWAIN fixed-point number, Frac counting 65536ths: Whole 300 with Frac
// 32768 gives 300.5.
double resolution(TW_FIX32 value)
{
    return value.Whole + value.Frac / 65536.0;
}

// The image file's path without its extension.
QString stripFilePath(const QString& imagePath)
{
    // Only the last extension is cut and the folder is kept, so /scans/ScannedImage_2.jpg becomes
    // /scans/ScannedImage_2. The strip file lives under that name, right beside its JPEG.
    const QFileInfo info(imagePath);
    return info.dir().filePath(info.completeBaseName());
}

}  // namespace

TW_UINT16 QLTwainScanController::acquireImage()
{
    switch (mImgXferMode) {
    case FileTransfer:
        return initiateXfer_File();
    case NativeTransfer:
        return initiateXfer_Native();
    // Any mode other than file or native ends up in the buffered transfer.
    default:
        return initiateXfer_Buffer();
    }
}

std::optional<ColorSpace> QLTwainScanController::newColorSpaceForPixelType(int pixelType)
{
    if (pixelType == TWPT_BW || pixelType == TWPT_GRAY)
        return ColorSpace::Gray;
    if (pixelType == TWPT_RGB)
        return ColorSpace::RGB;
    // Palette images and other pixel types have no equivalent here; the buffered transfer turns
    // the empty result into kScanImageNotBuilt.
    return std::nullopt;
}

// Each pending image passes through two files: its strips are appended raw to an extensionless
// file, then that file is read back through newImageFromPath and encoded as the JPEG. The raw file
// is needed because the row count is known only once the last strip has come. One pass of the loop
// handles one image, and endImage decides whether another follows by updating both code and
// pending.
TW_UINT16 QLTwainScanController::initiateXfer_Buffer()
{
    TW_PENDINGXFERS pending{};
    TW_UINT16 code = mTWEngine->twPendingXfers(&pending);
    // The count is only compared with zero, since TWAIN sources may report 0xffff when they don't
    // know how many images will come.
    while (code == kSuccess && pending.Count != 0) {
        TW_SETUPMEMXFER setup{};
        if (const TW_UINT16 result = mTWEngine->twSetupBufferXfer(&setup); result != kSuccess)
            return result;
        // This memory belongs to the application and is lent to the source, so the vector must not
        // be resized while prepared holds its address.
        std::vector<unsigned char> buffer(setup.Preferred);
        TW_IMAGEMEMXFER prepared{kDontCare16, kDontCare32, kDontCare32, kDontCare32, kDontCare32, kDontCare32,
                                 kDontCare32, {kAppOwnedPointer, setup.Preferred, buffer.data()}};
        TW_IMAGEINFO info{};
        if (const TW_UINT16 result = mTWEngine->twImageInfo(&info); result != kSuccess)
            return result;
        const double xResolution = resolution(info.XResolution);
        const double yResolution = resolution(info.YResolution);
        // The builder reads interleaved samples: colours sent plane by plane cannot be built.
        const std::optional<ColorSpace> colorSpace =
            info.Planar ? std::nullopt : newColorSpaceForPixelType(info.PixelType);
        // Both paths stay empty until they are really taken; the clean-up at the end of the pass
        // relies on that to know what there is to delete.
        QString imagePath;
        QString stripPath;
        bool delivered = false;
        if (!colorSpace) {
            code = kScanImageNotBuilt;
        } else if (imagePath = generateUniqueFilePath(mDestinationFolderPath); imagePath.isEmpty()) {
            code = kScanImageNotWritten;
        } else {
            stripPath = stripFilePath(imagePath);
            auto archiver = std::make_unique<QLDataArchiver>(stripPath);
            archiver->open();
            std::size_t totalBytes = 0;
            int bytesPerRow = 0;
            for (;;) {
                // The source overwrites the structure on every call, so each strip starts from a
                // fresh copy of the prepared one.
                TW_IMAGEMEMXFER strip = prepared;
                std::memset(buffer.data(), 0, buffer.size());
                const TW_UINT16 result = mTWEngine->doImageXferToBuffer(&strip);
                if (result == TWRC_SUCCESS || result == TWRC_XFERDONE) {
                    // The reported size is capped at the buffer's, so a source that claims 70000
                    // bytes for a 65536-byte buffer adds 65536 to the file and to the total.
                    const std::size_t written = std::min<std::size_t>(strip.BytesWritten, buffer.size());
                    archiver->appendData(buffer.data(), written);
                    totalBytes += written;
                    bytesPerRow = static_cast<int>(strip.BytesPerRow);
                    logLine(QStringLiteral("bytesPerLine....%1").arg(strip.BytesPerRow));
                    logLine(QStringLiteral("memXferBuf.BytesWritten....%1").arg(strip.BytesWritten));
                    logLine(QStringLiteral("memXferBuf.Rows....%1").arg(strip.Rows));
                    if (gLogger)
                        gLogger->logHBar(1);
                    // TWRC_XFERDONE arrives together with the last strip, which is why its bytes
                    // are appended before the loop is left.
                    if (result == TWRC_XFERDONE) {
                        code = TWRC_XFERDONE;
                        break;
                    }
                } else if (result == TWRC_CANCEL || result == TWRC_FAILURE) {
                    code = result;
                    break;
                }
            }
            // The writer is destroyed before newImageFromPath opens the same path for reading.
            archiver.reset();
            if (code == TWRC_XFERDONE) {
                std::unique_ptr<SequentialImage> image =
                    newImageFromPath(stripPath, info.ImageWidth, info.BitsPerSample[0], info.BitsPerPixel, totalBytes,
                                     bytesPerRow, *colorSpace);
                if (!image) {
                    code = kScanImageNotBuilt;
                } else if (!saveImage(*image, imagePath, xResolution, yResolution)) {
                    code = kScanImageNotWritten;
                } else {
                    deliverScannedImage(imagePath);
                    delivered = true;
                }
            }
        }
        // Runs for images that were never fetched or could not be saved too, because the source
        // still has to be told that the transfer is over. In those cases endImage aborts the
        // remaining images and hands the error code back.
        code = endImage(code, pending);
        // The name taken for an image that was not written is given back.
        if (!delivered && !imagePath.isEmpty())
            QFile::remove(imagePath);
        // The raw strips are dropped whether or not the JPEG was written.
        if (!stripPath.isEmpty())
            removeFileAtPath(stripPath);
    }
    return code;
}

// The end of one image by its code; the result is the code the transfer goes on with.
TW_UINT16 QLTwainScanController::endImage(TW_UINT16 code, TW_PENDINGXFERS& pending)
{
    switch (code) {
    case TWRC_XFERDONE:
        // The call also refreshes pending, whose Count then tells the caller's loop whether
        // another image waits.
        return mTWEngine->twEndXfer(&pending);
    case TWRC_FAILURE: {
        // Zeroing the count stops the caller's loop whatever code comes out of this branch.
        pending.Count = 0;
        TW_UINT16 condition = 0;
        // The reason must be read before abortTransfer, as TWAIN's condition code describes the
        // latest operation. If there is none, plain TWRC_FAILURE is returned.
        if (mTWEngine->twGetDSConditionCode(&condition) == TWRC_SUCCESS && condition != 0)
            code = condition;
        abortTransfer();
        return code;
    }
    case TWRC_CANCEL:
        abortTransfer();
        return kScanCancelled;
    default:
        abortTransfer();
        return code;
    }
}

// Ends the current image and then discards the ones behind it. With three pages pending and the
// first cancelled, twEndXfer leaves two and the reset drops both. The count is kept in a local
// structure, so the caller's own is unchanged.
TW_UINT16 QLTwainScanController::abortTransfer()
{
    TW_PENDINGXFERS pending{};
    const TW_UINT16 result = mTWEngine->twEndXfer(&pending);
    if (result == TWRC_SUCCESS && pending.Count != 0)
        return mTWEngine->twResetPendingXfers();
    return result;
}

std::unique_ptr<SequentialImage> QLTwainScanController::newImageFromPath(const QString& path, int pixelsWide,
                                                                         int bitsPerComponent, int bitsPerPixel,
                                                                         std::size_t totalBytes, int bytesPerLine,
                                                                         ColorSpace colorSpace)
{
    // The row length is the divisor for the height below, so zero has to be turned away here.
    if (bytesPerLine <= 0)
        return nullptr;
    const SequentialDataProvider provider{this, dpGetBytes, dpSkipBytes, dpRewind, dpReleaseProvider};
    auto reader = std::make_unique<QLDataUnarchiver>(path);
    if (!reader->open())
        return nullptr;
    // The controller owns the reader, and the provider callbacks look it up there each time they
    // are called. It therefore has to be in place before the image is built, and an image should
    // be finished with before the next one replaces its reader.
    setDataUnarchiver(std::move(reader));
    SequentialImage::Layout layout;
    layout.width = pixelsWide;
    // The height comes from the bytes received: 25245000 bytes in rows of 7650 make 3300 rows. An
    // incomplete last row is dropped by the integer division.
    layout.height = static_cast<int>(totalBytes / static_cast<std::size_t>(bytesPerLine));
    layout.bitsPerComponent = bitsPerComponent;
    layout.bitsPerPixel = bitsPerPixel;
    layout.bytesPerRow = bytesPerLine;
    layout.colorSpace = colorSpace;
    layout.bigEndian = bitsPerComponent >= 16;
    return std::make_unique<SequentialImage>(layout, provider);
}

bool QLTwainScanController::saveImage(SequentialImage& image, const QString& file, double xResolution,
                                      double yResolution)
{
    return writeJpegImage(image, file, xResolution, yResolution);
}

// Returns the path of an empty file that now exists, so a caller that doesn't fill it has to
// delete it. The result is empty when the folder can't be written or all 999 names are taken.
QString QLTwainScanController::generateUniqueFilePath(const QString& folder)
{
    const QString stem = QStringLiteral("ScannedImage_%1")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HHmmss")));
    // Images of the same second get "_2", "_3" and so on; the name is taken by creating it.
    for (int number = 1; number < 1000; ++number) {
        const QString name = number == 1 ? stem : QStringLiteral("%1_%2").arg(stem).arg(number);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".jpg"));
        // The extensionless name must be free as well, since the buffered transfer will put its
        // strips there.
        if (QFileInfo::exists(stripFilePath(path)))
            continue;
        // O_EXCL makes the check and the creation one step, so two processes cannot both take the
        // same name.
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (descriptor >= 0) {
            ::close(descriptor);
            return path;
        }
        // Only a name already in use is worth another try; a missing folder or a denied permission
        // would fail for every number.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool QLTwainScanController::removeFileAtPath(const QString& path)
{
    const QFileInfo file(path);
    // exists() follows links and is false for a dangling one, so links are tested separately and
    // removed too.
    return (file.exists() || file.isSymLink()) && QFile::remove(path);
}

QString QLTwainScanController::fileTransferInfo(TW_SETUPFILEXFER2& setup, QByteArray& fileName, QByteArray& folder)
{
    const QString path = QUrl::fromPercentEncoding(generateUniqueFilePath(mDestinationFolderPath).toUtf8());
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    fileName = info.fileName().toUtf8().left(1025);
    folder = QFile::encodeName(info.absolutePath());
    // The structure holds bare pointers into the caller's two arrays, so both must stay alive and
    // unchanged until the source has taken the setup.
    setup = {fileName.constData(), TWFF_JFIF, folder.constData()};
    return path;
}

// The source writes the JPEG itself, into a name reserved beforehand. A name is taken before the
// pending count is known, so it also has to be given back when nothing was pending.
TW_UINT16 QLTwainScanController::initiateXfer_File()
{
    TW_SETUPFILEXFER2 setup{};
    QByteArray fileName;
    QByteArray folder;
    QString imagePath = fileTransferInfo(setup, fileName, folder);
    if (imagePath.isEmpty())
        return TWRC_FAILURE;
    TW_PENDINGXFERS pending{};
    TW_UINT16 code = mTWEngine->twPendingXfers(&pending);
    bool delivered = false;
    while (code == kSuccess && pending.Count != 0) {
        // The setup is sent again for each image because each has its own path.
        TW_UINT16 result = mTWEngine->twSetupFileXfer(&setup);
        if (result == TWRC_SUCCESS)
            result = mTWEngine->doImageXferToFile();
        if (result == TWRC_XFERDONE || result == TWRC_SUCCESS) {
            deliverScannedImage(imagePath);
            delivered = true;
            code = mTWEngine->twEndXfer(&pending);
        } else {
            // Every result but a cancel is treated as a failure, which makes endImage ask the
            // source for the reason.
            code = endImage(result == TWRC_CANCEL ? TWRC_CANCEL : TWRC_FAILURE, pending);
        }
        // The next name is reserved only when another image is certain to be tried.
        if (pending.Count != 0 && code == kSuccess) {
            if (!delivered)
                QFile::remove(imagePath);
            imagePath = fileTransferInfo(setup, fileName, folder);
            delivered = false;
            if (imagePath.isEmpty()) {
                abortTransfer();
                return TWRC_FAILURE;
            }
        }
    }
    // The name taken for an image that never came is given back.
    if (!delivered)
        QFile::remove(imagePath);
    return code;
}

TW_UINT16 QLTwainScanController::getCurrentPixelType(TW_UINT32* pixelType)
{
    return mTWEngine->twGetCurrentCapabilityOfType(ICAP_PIXELTYPE, pixelType);
}

// JFIF is the format that fileTransferInfo puts into each setup, matching its .jpg names.
TW_UINT16 QLTwainScanController::negotiateFileFormat()
{
    return mTWEngine->twNegotiateFileFormatCapability(TWFF_JFIF);
}

TW_UINT16 QLTwainScanController::negotiateFileXfer()
{
    return mTWEngine->twNegotiateFileXferCapability();
}

// The info pointer is the controller that newImageFromPath placed in the provider. Without a
// reader the answer is 0 bytes, so nothing is reported as read.
std::size_t dpGetBytes(void* info, void* buffer, std::size_t count)
{
    QLDataUnarchiver* reader = static_cast<QLTwainScanController*>(info)->dataUnarchiver();
    return reader ? reader->getBytes(buffer, count) : 0;
}

std::size_t dpSkipBytes(void* info, std::size_t count)
{
    QLDataUnarchiver* reader = static_cast<QLTwainScanController*>(info)->dataUnarchiver();
    return reader ? reader->skipBytes(count) : 0;
}

void dpRewind(void* info)
{
    if (QLDataUnarchiver* reader = static_cast<QLTwainScanController*>(info)->dataUnarchiver())
        reader->rewind();
}

// Passes the release on to the reader; the controller's hold on it is not touched here.
void dpReleaseProvider(void* info)
{
    if (QLDataUnarchiver* reader = static_cast<QLTwainScanController*>(info)->dataUnarchiver())
        reader->releaseProvider();
}
