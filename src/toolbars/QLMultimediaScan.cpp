// The multimedia toolbar's scan road: pictures from a scanner into the teacher's own bank and
// onto the page.

#include "platform/StandardFolders.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLMultimediaToolbarController.h"

#include <QFileInfo>

// The capture buttons go off first. They come on again once the pictures are in, an error is shown
// or no device was chosen; otherwise they stay off until didCompleteScanWithImages turns them on.
void QLMultimediaToolbarController::scannerButtonAction()
{
    setCaptureStatus(false);
    mScanImportError = false;
    if (mScannerService == nullptr) {
        mScannerService = std::make_unique<QLScannerService>();
        mScannerService->setUp();
    }
    mEndUpdateSelector = nullptr;
    // The import can fail without a message, so the error text is checked separately below.
    QString error;
    if (mScannerService->importImageAtPath(platform::processTemporaryFolder(), &error, this)) {
        mIndexToScroll = -1;
        const QStringList scans = supportedScans(mScannerService->importedImages());
        mEndUpdateSelector = &QLMultimediaToolbarController::showScanCompleteDialog;
        if (!scans.isEmpty()) {
            importAndAddMultimediatToCanvas(scans);
        } else {
            // Pictures came but none has a supported type. No import will run, so the dialog
            // method is called directly, with the flag that makes it speak.
            mScanImportError = true;
            showScanCompleteDialog();
        }
        setCaptureStatus(true);
        return;
    }
    if (!error.isEmpty()) {
        showGeneralAlertWithDescription(error);
        setCaptureStatus(true);
        return;
    }
    // A chosen scanner brings its pictures later.
    if (!mScannerService->deviceSelectionResult())
        setCaptureStatus(true);
}

void QLMultimediaToolbarController::didCompleteScanWithImages(const QStringList& paths)
{
    mScanImportError = false;
    mIndexToScroll = -1;
    const QStringList scans = supportedScans(paths);
    mEndUpdateSelector = &QLMultimediaToolbarController::showScanCompleteDialog;
    if (!scans.isEmpty())
        importAndAddMultimediatToCanvas(scans);
    setCaptureStatus(true);
}

// Stays silent unless mScanImportError is set, so a good scan ends without a message.
void QLMultimediaToolbarController::showScanCompleteDialog()
{
    if (mScanImportError)
        showGeneralAlert(QStringLiteral("APPLICATION_UNAVAILABLE"));
}

QStringList QLMultimediaToolbarController::supportedScans(const QStringList& paths) const
{
    const QStringList extensions = supportedExtensions();
    QStringList scans;
    // The suffix is what follows the last dot, in lower case: "page.1.JPG" is looked up as "jpg".
    // The order of the paths is kept.
    for (const QString& path : paths)
        if (extensions.contains(QFileInfo(path).suffix().toLower()))
            scans << path;
    return scans;
}
