// Exporting a lesson as a JPEG picture of its active page or a PDF of all its pages, and
// printing it. None of these saves the lesson: its file and edited state stay as they are.

#include "shell/QLLessonFiles.h"

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "shell/QLFileJobs.h"
#include "shell/QLPDFCreator.h"
#include "shell/QLPrintInfo.h"
#include "shell/QLUDocument.h"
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

bool QLLessonFiles::saveActivePageAsJPEG(const QString& path)
{
    // The picture is only written after a Yes. Any other answer ends the road before a file is
    // opened, so false means either declined or not written, and saveDocumentAtPath hands it on
    // without telling which.
    QLDeleteAlertViewController confirmation;
    confirmation.setDescription(platform::localizedString(QStringLiteral("JPG_SAVE_ALERT_MSG")));
    runModalAlert(confirmation);
    return confirmation.getConfirmAlertResponse() == QLConfirmAlertViewController::kYes && writeActivePageAsJPEG(path);
}

bool QLLessonFiles::writeActivePageAsJPEG(const QString& path)
{
    // The active view shows the active page.
    QLDocumentRenderer* pages = mLesson.canvasRenderer();
    const QLCanvasPageRef page = pages != nullptr ? pages->activeCanvasPage() : nullptr;
    if (page == nullptr)
        return false;
    // JPEG has no transparency, so the page's picture is made opaque before it is encoded.
    const QImage image = opaquePageImage(page->createImage());
    if (image.isNull())
        return false;
    // QSaveFile collects the picture in a temporary file and puts it in place of the target in
    // commit(). Until then a picture already at the path stays whole, whatever fails here.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kJPEGQuality);
    // A failed write is cancelled, which drops the half-written temporary file; the target keeps
    // its old content. Commit can fail as well, so its result is the method's.
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool QLLessonFiles::saveAllPagesAsPDF(const QString& path)
{
    if (mLesson.canvasRenderer() == nullptr)
        return false;
    mFileJobs->setOwnerWindow(mLesson.documentWindow());
    // The factor 1.0 for each page gives it a PDF page of its own size; printing passes a factor
    // computed from the paper instead.
    const platform::JobResult exported = mFileJobs->exportPDF(
        pdfCreatorOfPages(mLesson.canvasRenderer()->canvasList(), platform::DrawingDevice::Pdf, [](const QLCanvasDrawing&) { return 1.0; }),
        path);
    // Only a finished job counts. A failed or cancelled one gives false, and saveDocumentAtPath
    // then takes the reason from the jobs' last result.
    return exported.done();
}

bool QLLessonFiles::printShowingPrintPanel(bool)
{
    if (mLesson.canvasRenderer() == nullptr)
        return false;
    QPrinter& shared = QLPrintInfo::sharedPrintInfo();
    // The panel works on a copy of the shared settings, so a print that is cancelled or fails
    // leaves the remembered ones as they were.
    QPrinter printer(QPrinter::HighResolution);
    QLPrintInfo::copyPrintSettings(shared, printer);
    const QLCanvasPageRef active = mLesson.canvasRenderer()->activeCanvasPage();
    // Set after the copy, so the active page decides and not the orientation of the last print.
    // Orientation 0 gives landscape, as does a lesson without an active page; any other value
    // gives portrait.
    printer.setPageOrientation(active != nullptr && active->pageOrientation() != 0 ? QPageLayout::Portrait
                                                                                   : QPageLayout::Landscape);
    QPrintDialog panel(&printer, mLesson.documentWindow());
    panel.setOption(QAbstractPrintDialog::PrintToFile, true);
    const int response = platform::runModal(&panel);
    // The print is given up only when neither the modal run nor the panel itself reports
    // acceptance.
    if (response != QDialog::Accepted && panel.result() != QDialog::Accepted)
        return false;
    // Read after the panel has closed, because the teacher can change paper and orientation in it.
    // The full sheet in points, margins included, is what each page's scale is computed from.
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    QLPDFCreator creator =
        pdfCreatorOfPages(mLesson.canvasRenderer()->canvasList(), platform::DrawingDevice::Print,
                       [paper](const QLCanvasDrawing& page) { return page.calculateNewScaleForPaperSize(paper); });
    mFileJobs->setOwnerWindow(mLesson.documentWindow());
    const platform::JobResult printed = mFileJobs->print(creator, printer);
    QLFileJobs::showFailure(printed);
    if (!printed.done())
        return false;
    // The reverse of the first copy: the settings become the shared ones only once the job has run
    // to its end.
    QLPrintInfo::copyPrintSettings(printer, shared);
    return true;
}
