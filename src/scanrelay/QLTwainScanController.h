#pragma once
// Runs one TWAIN scan: opens the chosen source, lets the user scan in its window, moves every
// image into a JPEG file of the destination folder and reports each file and error.
#include "platform/twain/SequentialImage.h"
#include "scanrelay/QLDataUnarchiver.h"
#include "scanrelay/QLTWAINEngine.h"
#include "scanrelay/SCScanDelegate.h"

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QLTwainScanController : public SCTwainDelegate, public SCScanDelegate {
public:
    using TW_UINT16 = platform::twain::TW_UINT16;
    enum TransferMode { FileTransfer = 0, BufferedTransfer = 1, NativeTransfer = 2 };

    QLTwainScanController() = default;
    ~QLTwainScanController() override;
    QLTwainScanController(const QLTwainScanController&) = delete;
    QLTwainScanController& operator=(const QLTwainScanController&) = delete;

    // The whole scan; returns once it is over. The device holds "Selected Data Source".
    void scanImageFromDevice(const QVariantMap& device, const QString& path);
    TW_UINT16 prepareForScanningFromDevice(const QString& productName);
    TW_UINT16 initializeTWAIN();
    // The identity the helper gives the source manager.
    static platform::twain::TW_IDENTITY applicationIdentity();
    void waitForAcquiredImages();
    void doImageXfer();
    void closeDS();
    static QString createTemporaryPath();
    static bool pathExists(const QString& path);
    static bool isPathAccessible(const QString& path);

    void handleDSXferReadyMessage() override;
    void handleDSCloseRequestMessage() override;
    void didScanComplete(const QString& path) override;

    SCScanDelegate* delegate() const { return mDelegate; }
    void setDelegate(SCScanDelegate* delegate) { mDelegate = delegate; }
    const QString& destinationFolderPath() const { return mDestinationFolderPath; }
    void setDestinationFolderPath(const QString& path) { mDestinationFolderPath = path; }
    QLDataUnarchiver* dataUnarchiver() const { return mDataUnarchiver.get(); }
    void setDataUnarchiver(std::unique_ptr<QLDataUnarchiver> reader) { mDataUnarchiver = std::move(reader); }
    bool waitForImages() const { return mWaitForImages; }
    void setWaitForImages(bool wait) { mWaitForImages = wait; }
    const QStringList& scannedImageList() const { return mScannedImageList; }
    void setScannedImageList(const QStringList& list) { mScannedImageList = list; }
    int imageTransferMode() const { return mImgXferMode; }
    void setImageTransferMode(int mode) { mImgXferMode = mode; }
    // The setup picks buffered memory unless file transfer was asked for.
    void requestFileTransfer() { mFileTransferRequested = true; }

    // The transfer of the ready images, on the transfer thread.
    TW_UINT16 acquireImage();
    TW_UINT16 initiateXfer_Buffer();
    TW_UINT16 initiateXfer_File();
    TW_UINT16 initiateXfer_Native() { return kSuccess; }
    TW_UINT16 abortTransfer();
    static std::optional<platform::twain::ColorSpace> newColorSpaceForPixelType(int pixelType);
    // An image reading its rows from the strip file through the controller's reader.
    std::unique_ptr<platform::twain::SequentialImage> newImageFromPath(const QString& path, int pixelsWide,
                                                                       int bitsPerComponent, int bitsPerPixel,
                                                                       std::size_t totalBytes, int bytesPerLine,
                                                                       platform::twain::ColorSpace colorSpace);
    static bool saveImage(platform::twain::SequentialImage& image, const QString& file, double xResolution,
                          double yResolution);
    // A fresh "ScannedImage_<date>.jpg" of the folder, made empty so that no other scan takes it.
    static QString generateUniqueFilePath(const QString& folder);
    static bool removeFileAtPath(const QString& path);
    // Fills the setup for the next image; empty when no file could be named.
    QString fileTransferInfo(platform::twain::TW_SETUPFILEXFER2& setup, QByteArray& fileName,
                             QByteArray& folder);
    TW_UINT16 getCurrentPixelType(platform::twain::TW_UINT32* pixelType);
    TW_UINT16 negotiateFileFormat();
    TW_UINT16 negotiateFileXfer();

private:
    static constexpr TW_UINT16 kSuccess = 0;
    QLScanError errorReport(TW_UINT16 code) const;
    void reportError(TW_UINT16 code);
    // Runs work on the main thread and returns once it has run.
    static void runOnMainThread(const std::function<void()>& work);
    void deliverScannedImage(const QString& path);
    void startThread(void (QLTwainScanController::*body)());
    void joinThreads();
    // Clears the flag from any thread and ends the main thread's wait.
    void stopWaiting();
    TW_UINT16 endImage(TW_UINT16 code, platform::twain::TW_PENDINGXFERS& pending);

    SCScanDelegate* mDelegate = nullptr;
    QLTWAINEngine* mTWEngine = nullptr;
    QString mDestinationFolderPath;
    int mImgXferMode = FileTransfer;
    bool mFileTransferRequested = false;
    std::unique_ptr<QLDataUnarchiver> mDataUnarchiver;
    std::atomic<bool> mWaitForImages{true};
    // The main thread's wait while it runs, and what ends it from other threads.
    QEventLoop* mWaitLoop = nullptr;
    QObject mWaker;
    QStringList mScannedImageList;
    std::mutex mThreadsLock;
    std::vector<std::thread> mThreads;
};

// The strip file's reader behind the image builder's data provider; info is the controller.
std::size_t dpGetBytes(void* info, void* buffer, std::size_t count);
std::size_t dpSkipBytes(void* info, std::size_t count);
void dpRewind(void* info);
void dpReleaseProvider(void* info);
