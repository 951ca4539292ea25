// Exporting a lesson as a JPEG picture of its active page or a PDF of all its pages, and
// printing it. None of these saves the lesson: its file and edited state stay as they are.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "shell/QLFileJobs.h"
#include "shell/QLPDFCreator.h"
#include "shell/QLPrintInfo.h"
#include "toolbars/QLConfirmAlertViewController.h"
#include "toolbars/QLModalDialog.h"

#include <QImageWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

// JPEG quality for the compression factor 0.4.
constexpr int kJPEGQuality = 40;

}  // namespace

bool QLUDocument::saveActivePageAsJPEG(const QString& path)
{
    QLDeleteAlertViewController confirmation;
    confirmation.setDescription(platform::localizedString(QStringLiteral("JPG_SAVE_ALERT_MSG")));
    runModalAlert(confirmation);
    // The file is touched only after a yes, as && stops at the first false. False therefore means
    // either a refusal or a failed write.
    return confirmation.getConfirmAlertResponse() == QLConfirmAlertViewController::kYes && writeActivePageAsJPEG(path);
}

bool QLUDocument::writeActivePageAsJPEG(const QString& path)
{
    // The active view shows the active page.
    const QLCanvasPageRef page = mCanvasRenderer != nullptr ? mCanvasRenderer->activeCanvasPage() : nullptr;
    if (page == nullptr)
        return false;
    // JPEG has no alpha channel, so the picture is made opaque first. A null picture ends the
    // export before a file is opened.
    const QImage image = opaquePageImage(page->createImage());
    if (image.isNull())
        return false;
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed export
    // leaves an existing picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kJPEGQuality);
    if (!writer.write(image)) {
        // Drops what was written so far; the target is not replaced.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool QLUDocument::saveAllPagesAsPDF(const QString& path)
{
    if (mCanvasRenderer == nullptr)
        return false;
    mFileJobs->setOwnerWindow(documentWindow());
    // Each page is exported at scale 1.0, whereas printing works out a scale from the paper.
    const platform::JobResult exported = mFileJobs->exportPDF(
        pdfCreatorOfPages(mCanvasRenderer->canvasList(), platform::DrawingDevice::Pdf, [](const QLCanvasDrawing&) { return 1.0; }),
        path);
    // The caller gets just true or false; no failure is shown from here.
    return exported.done();
}

const QPrinter* QLUDocument::printInfo() const
{
    // The address of the shared object, so never null and not the caller's to delete.
    return &QLPrintInfo::sharedPrintInfo();
}

// The argument is ignored: the panel is shown for true and false alike.
bool QLUDocument::printShowingPrintPanel(bool)
{
    if (mCanvasRenderer == nullptr)
        return false;
    QPrinter& shared = QLPrintInfo::sharedPrintInfo();
    // The panel works on a printer of its own, filled from the shared settings, so a cancelled or
    // failed print leaves those unchanged.
    QPrinter printer(QPrinter::HighResolution);
    QLPrintInfo::copyPrintSettings(shared, printer);
    const QLCanvasPageRef active = mCanvasRenderer->activeCanvasPage();
    // Set after the copy, so the active page overrides the copied orientation. Zero, or no active
    // page, gives landscape; other values give portrait.
    printer.setPageOrientation(active != nullptr && active->pageOrientation() != 0 ? QPageLayout::Portrait
                                                                                   : QPageLayout::Landscape);
    QPrintDialog panel(&printer, documentWindow());
    panel.setOption(QAbstractPrintDialog::PrintToFile, true);
    const int response = platform::runModal(&panel);
    // Either the modal response or the panel's own result may report acceptance; printing stops
    // when neither does.
    if (response != QDialog::Accepted && panel.result() != QDialog::Accepted)
        return false;
    // Read after the panel closes, because the paper can be changed there. This is the whole sheet
    // in points, margins included; A4 upright is about 595 by 842.
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    QLPDFCreator creator =
        pdfCreatorOfPages(mCanvasRenderer->canvasList(), platform::DrawingDevice::Print,
                       [paper](const QLCanvasDrawing& page) { return page.calculateNewScaleForPaperSize(paper); });
    mFileJobs->setOwnerWindow(documentWindow());
    const platform::JobResult printed = mFileJobs->print(creator, printer);
    QLFileJobs::showFailure(printed);
    if (!printed.done())
        return false;
    // Reached only after a finished job, so the next print starts from the settings that worked.
    QLPrintInfo::copyPrintSettings(printer, shared);
    return true;
}
