/*
 * Checks what leaves a lesson: PDF and JPEG exports, printing into a PDF file, and the class that
 * turns images into a PDF. Finished PDFs are examined with the command line tools pdfinfo,
 * pdfimages, pdffonts, pdftotext and pdftoppm, and the rendered pages are compared with the
 * program's own drawing pixel by pixel. The fixtures build on one another: a three-page lesson
 * with a picture behind each page, the same with shapes and text on top, and variants that aim the
 * shared print settings at a file. An export is not a save, so a shared check confirms that the
 * lesson stays edited and keeps its path.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLTextShape.h"
#include "model/QLConstants.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/gui/Color.h"
#include "platform/gui/DocumentController.h"
#include "platform/Precondition.h"
#include "platform/gui/Modal.h"
#include "shell/QLPDFCreator.h"
#include "shell/QLPrintInfo.h"
#include "shell/QLUDocument.h"
#include "platform/LocalizedString.h"
#include "support/AlertScript.h"
#include "support/PanelScript.h"
#include "support/TempDir.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::DocumentController;
using testsupport::AlertScript;

// Runs a tool and returns its standard output. If the tool cannot start or needs more than 60
// seconds, the result is what had arrived by then, possibly nothing, so a missing tool shows up as
// a failed comparison in the test.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "W x H" of each page, as pdfinfo gives them.
QStringList pdfPageSizes(const QString& path)
{
    // With a page range pdfinfo prints one size line for each page, the form matched below;
    // without one it gives a single line for the document. 999 is simply more than the tests ever
    // write.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("999"), path});
    QStringList sizes;
    const QRegularExpression line(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    for (auto match = line.globalMatch(info); match.hasNext();) {
        const auto found = match.next();
        // Sizes can be fractions of a point, so they are rounded: A4 on its side, 841.89 x 595.28,
        // becomes "842 x 595".
        sizes << QStringLiteral("%1 x %2").arg(std::lround(found.captured(1).toDouble()))
                     .arg(std::lround(found.captured(2).toDouble()));
    }
    return sizes;
}

// Calls visit with the largest and the summed difference of the colour channels of each
// pair of pixels of two images of one size.
template <typename Visit>
void comparePixels(const QImage& a, const QImage& b, Visit visit)
{
    // One known format with 32 bits a pixel lets the scan lines be read as QRgb. The loops take
    // their bounds from the left image, so the right one has to be as large.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int red = std::abs(qRed(l[x]) - qRed(r[x]));
            const int green = std::abs(qGreen(l[x]) - qGreen(r[x]));
            const int blue = std::abs(qBlue(l[x]) - qBlue(r[x]));
            visit(std::max({red, green, blue}), red + green + blue);
        }
    }
}

// Mean absolute difference of the colour channels, from 0 to 1.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    comparePixels(a, b, [&sum](int, int total) { sum += total; });
    // A pixel adds at most 3 * 255 = 765. If one channel were off by 51 in each pixel, the result
    // would be 51 / 765, about 0.067.
    return sum / (3.0 * 255.0 * a.width() * a.height());
}

// The share of pixels where some colour channel differs by more than the tolerance.
double shareOfPixelsApart(const QImage& a, const QImage& b, int tolerance)
{
    // Finds what a mean can hide: a few pixels that are far off. A difference equal to the
    // tolerance still passes, so with 64 a pixel counts from 65 on.
    qint64 apart = 0;
    comparePixels(a, b, [&](int largest, int) { apart += largest > tolerance; });
    return double(apart) / (double(a.width()) * a.height());
}

// The rows of "pdfimages -list" that are pictures (not the masks of pictures), per page.
QList<int> pdfPicturesPerPage(const QString& path, int pages)
{
    QList<int> counts(pages, 0);
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    for (const QString& row : rows) {
        const QStringList cells = row.simplified().split(QLatin1Char(' '));
        // The columns begin with page, number and type. The heading has "type" in the third cell
        // and the dashed rule has a single cell, so both drop out, as do masks, whose type is
        // "smask". Pages count from 1, the list from 0.
        if (cells.size() > 2 && cells[2] == QStringLiteral("image") && cells[0].toInt() >= 1 && cells[0].toInt() <= pages)
            ++counts[cells[0].toInt() - 1];
    }
    return counts;
}

// The text of one page, as pdftotext gives it, without white space (a turned line comes
// out in pieces).
QString pdfPageText(const QString& path, int page)
{
    // First and last page are the same number, and the closing "-" sends the text to standard
    // output instead of a file.
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                                             QStringLiteral("-")})
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// The page as pdftoppm renders it at the resolution.
QImage pdfPageRendered(const QString& path, int page, int dpi, const QString& prefix)
{
    const QString number = QString::number(page);
    // With -singlefile the tool adds no page number, so the file is the prefix plus ".ppm". A
    // second call with the same prefix overwrites it, which does no harm because the image has
    // been loaded by then.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path, prefix});
    return QImage(prefix + QStringLiteral(".ppm"));
}

// The page as the program draws it, into an image of the size.
QImage pageDrawnAtSize(QLCanvasDrawing& page, QSize size)
{
    QImage image = QLCanvasDrawing::transparentImage(size);
    QPainter painter(&image);
    // Width and height are scaled separately, because a rendered page has rounded sides. At 150
    // dpi a page of 1024 x 768 becomes 2134 x 1600, which gives factors of about 2.0840 and
    // 2.0833.
    painter.scale(size.width() / page.drawingSize().width(), size.height() / page.drawingSize().height());
    page.drawPageOnto(painter, platform::DrawingDevice::Image);
    // Drawing has to be finished before the image is read. The renderings it is compared with have
    // no transparency, hence the opaque copy.
    painter.end();
    return opaquePageImage(image);
}

// The smallest rectangle holding every pixel that is not white.
QRect nonWhiteBounds(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Starts as a null rectangle, which uniting replaces with the first pixel found; an all-white
    // image gives it back null. Near-white counts as white from 250 up in all three channels. The
    // papers of the test pages each have a channel of 210 or less, so they are found right to
    // their edges.
    QRect bounds;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qRed(line[x]) < 250 || qGreen(line[x]) < 250 || qBlue(line[x]) < 250)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// Answers the print panel with one response.
class PrintPanelAnswer : public platform::ModalResponder {
public:
    // Answers while it exists: build it before the call that opens the panel. Its end clears the
    // responder for the whole program, so keep one at a time.
    explicit PrintPanelAnswer(int response) : mResponse(response) { platform::setModalResponder(this); }
    ~PrintPanelAnswer() override { platform::setModalResponder(nullptr); }
    // Ends the modal run as soon as it starts, so the print call goes on without a user. The count
    // lets a test prove that a panel really came up.
    void modalRunDidStart(QWidget* window) override
    {
        ++shown;
        platform::stopModal(window, mResponse);
    }
    int shown = 0;

private:
    int mResponse;
};

// A lesson of three pages that differ in size, paper colour and background position, marked as
// edited and bound to a path, as if it had been opened and changed.
class LessonExport : public testing::Test {
protected:
    void SetUp() override
    {
        mDocument = QLUDocument::newDocument();
        // Code that asks for the current document gets this lesson for the length of the test.
        QLFactoryDocument::setCurrentDocumentProvider([this]() -> QLFactoryDocument* { return mDocument; });
        QLDocumentRenderer& pages = *mDocument->canvasRenderer();
        // A new lesson has one page already, so two more make three. The first is then made active
        // by hand, since the JPEG and print tests depend on which page that is.
        pages.insertPageAtIndex(1);
        pages.insertPageAtIndex(2);
        pages.setActiveCanvasPage(pages.pageAtIndex(0));
        const QString picture = folder(QStringLiteral("gradient.png"));
        QImage gradient(120, 90, QImage::Format_RGB32);
        QPainter painter(&gradient);
        QLinearGradient ramp(0, 0, 120, 90);
        ramp.setColorAt(0, Qt::darkBlue);
        ramp.setColorAt(1, Qt::yellow);
        painter.fillRect(gradient.rect(), ramp);
        // The painter has to let go of the image before it is saved.
        painter.end();
        gradient.save(picture);
        const QList<QSizeF> sizes{{1024, 768}, {768, 1024}, {1024, 576}};
        const QList<QColor> papers{QColor(250, 230, 200), QColor(200, 240, 210), QColor(210, 220, 250)};
        for (int index = 0; index < 3; ++index) {
            QLCanvasDrawing& page = *pages.pageAtIndex(index);
            // The middle page is the portrait one, in its orientation value as well as its size of
            // 768 by 1024.
            page.setPageOrientation(index == 1 ? 1 : 0);
            page.setDrawingSize(sizes[index]);
            page.setPaperColour(platform::Color::fromQColor(papers[index]));
            page.setBackgroundImagePath(picture);
            page.setImageStretchOptions(0);
            // The positions are 0, 4 and 8, so the three pages place the same picture differently.
            page.setBackgroundImagePosition(index * 4);
        }
        mDocument->setFilePath(QStringLiteral("/lessons/Maths.qlbk"));
        mDocument->updateChangeCount(platform::Document::kChangeDone);
    }
    void TearDown() override
    {
        // Cleared before the documents go, so nothing can ask for a lesson that is being removed;
        // the function also holds a pointer to this fixture.
        QLFactoryDocument::setCurrentDocumentProvider({});
        DocumentController::sharedDocumentController().removeAllDocuments();
    }

    // An empty name gives the test folder itself, which is how the tests list all it contains.
    QString folder(const QString& name) const { return QString::fromStdString((mFolder / name.toStdString()).string()); }

    // The shared print settings print into printed.pdf of the folder, on portrait sheets.
    void printIntoFile() const
    {
        // These settings belong to the whole program and outlast a test, so the orientation is put
        // back to portrait here; an earlier print may have turned it.
        QPrinter& shared = QLPrintInfo::sharedPrintInfo();
        shared.setOutputFormat(QPrinter::PdfFormat);
        shared.setOutputFileName(folder(QStringLiteral("printed.pdf")));
        shared.setPageOrientation(QPageLayout::Portrait);
    }

    // A save would clear the edited mark, and taking over the export's path would make the next
    // save write to the wrong file.
    void expectStillEditedAndBound() const
    {
        EXPECT_TRUE(mDocument->isDocumentEdited());
        EXPECT_EQ(mDocument->filePath(), QStringLiteral("/lessons/Maths.qlbk"));
    }

    testsupport::TempDir mFolder;
    QLUDocument* mDocument = nullptr;
};

TEST_F(LessonExport, APDFHasOnePageOfEachLessonPageSizeThatLooksLikeThePage)
{
    const QString path = folder(QStringLiteral("lesson.pdf"));
    ASSERT_TRUE(mDocument->files().saveAllPagesAsPDF(path));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"1024 x 768", "768 x 1024", "1024 x 576"}));
    // At 72 dpi one point is one pixel, so the renderings have the pages' own sizes. They are
    // numbered from 1: page-1.ppm to page-3.ppm.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), path, folder(QStringLiteral("page"))});
    for (int index = 0; index < 3; ++index) {
        const QImage rendered(folder(QStringLiteral("page-%1.ppm").arg(index + 1)));
        const QImage own = mDocument->canvasRenderer()->pageAtIndex(index)->createImage();
        // Stops the test on a mismatch, because the pixel comparison relies on equal sizes.
        ASSERT_EQ(rendered.size(), own.size()) << index;
        EXPECT_LT(meanDifference(rendered, own), 0.02) << index;
    }
    expectStillEditedAndBound();
}

TEST_F(LessonExport, APDFThatCannotBeWrittenLeavesTheOldFile)
{
    const QString path = folder(QStringLiteral("kept.pdf"));
    testsupport::writeFile(path.toStdString(), "old");
    // Two ways to fail: here a plain file stands where the path needs a folder, and below the
    // target itself is a folder.
    EXPECT_FALSE(mDocument->files().saveAllPagesAsPDF(path + QStringLiteral("/inside.pdf")));
    QDir().mkdir(folder(QStringLiteral("taken")));
    EXPECT_FALSE(mDocument->files().saveAllPagesAsPDF(folder(QStringLiteral("taken"))));
    EXPECT_EQ(testsupport::readFile(path.toStdString()), "old");
    expectStillEditedAndBound();
}

// What a folder holds, names only, its subfolders' entries included.
QStringList entriesOf(const QString& folder)
{
    QStringList names;
    // Hidden entries and subfolders count too, so a leftover working file with a leading dot would
    // be noticed.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext())
        names << entries.next().mid(folder.size());
    // The iterator promises no order, and the lists are compared as a whole.
    names.sort();
    return names;
}

TEST_F(LessonExport, AnExportIntoAFolderThatCannotBeWrittenShowsThePermissionAlertAndWritesNothing)
{
    QDir().mkdir(folder(QStringLiteral("locked")));
    // Reading and entering are allowed, but not creating files.
    QFile::setPermissions(folder(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList folders{folder(QStringLiteral("missing"))};
    // Root writes into a folder whatever its permissions say.
    if (!QFileInfo(folder(QStringLiteral("locked"))).isWritable())
        folders << folder(QStringLiteral("locked"));
    // Taken once the folders are set up; after each attempt the listing has to be the same again.
    const QStringList before = entriesOf(folder(QString()));
    for (const QString& extension : {QStringLiteral("pdf"), QStringLiteral("jpg")}) {
        for (const QString& place : folders) {
            SCOPED_TRACE((place + QLatin1Char(' ') + extension).toStdString());
            const QString path = place + QStringLiteral("/lesson.") + extension;
            // The export runs two dialogs in turn, the save panel and then the alert, so both
            // scripts have to be in place before it starts.
            testsupport::PanelScript panels({path});
            AlertScript alerts({QStringLiteral("clickedOK:")});
            mDocument->files().exportDocumentAs(extension);
            ASSERT_EQ(panels.shown().size(), 1);
            ASSERT_EQ(alerts.shown().size(), 1);
            EXPECT_EQ(alerts.shown()[0].layout, "QLPermissionDeniedView");
            EXPECT_EQ(alerts.shown()[0].texts.first(), platform::localizedString("PERMISSION_DENIED_HEADER"));
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_EQ(entriesOf(folder(QString())), before);
            expectStillEditedAndBound();
        }
    }
    // Gives the write permission back before the test folder is cleaned up.
    QFile::setPermissions(folder(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
}

TEST_F(LessonExport, AFailedWriteLeavesNoFileBehind)
{
    // A folder with something in it where the file would go: the final rename fails.
    QDir().mkpath(folder(QStringLiteral("taken.pdf/inside")));
    QDir().mkpath(folder(QStringLiteral("taken.jpg/inside")));
    const QStringList before = entriesOf(folder(QString()));
    // The JPEG asks for confirmation first. Answering yes makes sure that the writing fails and
    // not the question.
    AlertScript yes({QStringLiteral("confirmYesButtonClicked:")});
    EXPECT_FALSE(mDocument->files().saveDocumentAtPath(folder(QStringLiteral("taken.pdf"))));
    EXPECT_FALSE(mDocument->files().saveDocumentAtPath(folder(QStringLiteral("taken.jpg"))));
    // Neither the targets nor a working file beside them may be left over.
    EXPECT_EQ(entriesOf(folder(QString())), before);
    expectStillEditedAndBound();
}

TEST_F(LessonExport, AJPEGIsTheActivePageAtItsOwnSize)
{
    const QString path = folder(QStringLiteral("page.jpg"));
    // This call writes without asking; the question belongs to saveActivePageAsJPEG.
    ASSERT_TRUE(mDocument->files().writeActivePageAsJPEG(path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage written = reader.read();
    EXPECT_EQ(written.size(), QSize(1024, 768));
    // JPEG loses some detail, so the bound is a little wider than the 0.02 used for the PDF pages.
    EXPECT_LT(meanDifference(written, mDocument->canvasRenderer()->pageAtIndex(0)->createImage()), 0.03);
    expectStillEditedAndBound();
}

TEST_F(LessonExport, AJPEGIsWrittenOnlyAfterYes)
{
    const QString path = folder(QStringLiteral("asked.jpg"));
    AlertScript no({QStringLiteral("confirmNoButtonClicked:")});
    EXPECT_FALSE(mDocument->files().saveActivePageAsJPEG(path));
    EXPECT_FALSE(QFile::exists(path));
    // Closing the alert has to count as no. The same script goes on with a new answer and keeps
    // its record, hence the three alerts counted below.
    no.answerWith({AlertScript::kCloseBox});
    EXPECT_FALSE(mDocument->files().saveActivePageAsJPEG(path));
    EXPECT_FALSE(QFile::exists(path));
    no.answerWith({QStringLiteral("confirmYesButtonClicked:")});
    ASSERT_TRUE(mDocument->files().saveActivePageAsJPEG(path));
    EXPECT_EQ(QImage(path).size(), QSize(1024, 768));
    ASSERT_EQ(no.shown().size(), 3);
    EXPECT_EQ(no.shown()[0].layout, QStringLiteral("QLConfirmAlert"));
    EXPECT_EQ(no.shown()[0].title, QStringLiteral("Quillora"));
    EXPECT_TRUE(no.shown()[0].texts.contains(QStringLiteral(
        "Only the current page is saved as a JPEG image. Do you want to go on?")));
    expectStillEditedAndBound();
}

TEST_F(LessonExport, AJPEGIsWrittenAtQualityForty)
{
    const QString path = folder(QStringLiteral("page.jpg"));
    ASSERT_TRUE(mDocument->files().writeActivePageAsJPEG(path));
    // Repeats the export by hand from the same opaque picture. At equal quality the two files have
    // equal length, while another quality would in practice give another length.
    QImage own = opaquePageImage(mDocument->canvasRenderer()->pageAtIndex(0)->createImage());
    const QString fine = folder(QStringLiteral("fine.jpg"));
    QImageWriter writer(fine, "jpeg");
    writer.setQuality(40);
    ASSERT_TRUE(writer.write(own));
    EXPECT_EQ(QFileInfo(path).size(), QFileInfo(fine).size());
}

TEST_F(LessonExport, TheSaveRoadExportsByTheExtensionWithoutSaving)
{
    const QString pdf = folder(QStringLiteral("all.pdf"));
    ASSERT_TRUE(mDocument->files().saveDocumentAtPath(pdf));
    EXPECT_EQ(pdfPageSizes(pdf).size(), 3);
    const QString jpeg = folder(QStringLiteral("page.jpg"));
    // The PDF above went through without a question; the JPEG holds just one page and so needs a
    // yes.
    AlertScript yes({QStringLiteral("confirmYesButtonClicked:")});
    ASSERT_TRUE(mDocument->files().saveDocumentAtPath(jpeg));
    EXPECT_EQ(QImage(jpeg).size(), QSize(1024, 768));
    expectStillEditedAndBound();
}

// Each page also holds a pen stroke, a filled rectangle, a turned text box and a picture.
class VectorLessonExport : public LessonExport {
protected:
    void SetUp() override
    {
        // The pages and their sizes have to exist before anything is put on them.
        LessonExport::SetUp();
        QImage photo(160, 100, QImage::Format_RGB32);
        photo.fill(QColor(40, 120, 60));
        QPainter painter(&photo);
        painter.fillRect(QRect(20, 20, 60, 40), QColor(230, 60, 40));
        painter.end();
        for (int index = 0; index < 3; ++index) {
            auto* layer = page(index).activeLayerOfClass<QLElementDrawingLayer>();
            ASSERT_NE(layer, nullptr);
            platform::BezierPath path;
            path.moveTo(QPointF(300, 120));
            path.curveTo(QPointF(520, 180), QPointF(380, 40), QPointF(460, 260));
            auto stroke = QLDrawableShape::drawableShapeWithPath(path, platform::Color(0.1f, 0.2f, 0.8f), 6);
            stroke->setElementType(kQLElementTypeFreehand);
            stroke->setPenType(QStringLiteral("Normal"));
            layer->addObject(stroke);
            auto rectangle = std::make_shared<QLDrawableShape>();
            rectangle->setElementType(15);
            rectangle->initWithRect(QRectF(560, 300, 180, 120));
            // Filling is switched on separately from choosing the colour.
            rectangle->setCanFillPath(true);
            rectangle->setFillColor(platform::Color(0.9f, 0.6f, 0.1f));
            layer->addObject(rectangle);
            auto box = QLTextShape::textShapeWithString(boxText(index), QRectF(80, 420, 360, 60));
            // The angle is in radians: 15 degrees is about 0.262. A turned line is also the harder
            // case for finding the text again in the PDF.
            box->rotateToAngle(15 * std::numbers::pi / 180);
            layer->addObject(box);
            auto picture = std::make_shared<QLImageShape>();
            picture->initWithImage(photo);
            picture->setElementType(kQLElementTypeImage);
            picture->moveToPoint(QPointF(120, 160));
            layer->addObject(picture);
        }
    }
    QLCanvasDrawing& page(int index) const { return *mDocument->canvasRenderer()->pageAtIndex(index); }
    static QString boxText(int index) { return QStringLiteral("Fractions on page %1").arg(index + 1); }
    // Matches the page text, which is read back without white space: page 1 has to contain
    // "Fractionsonpage1".
    static QString boxTextWithoutSpaces(int index) { return boxText(index).remove(QLatin1Char(' ')); }
};

TEST_F(VectorLessonExport, APDFKeepsShapesAndTextAsVectorsAndLooksLikeThePages)
{
    const QString path = folder(QStringLiteral("vector.pdf"));
    ASSERT_TRUE(mDocument->files().saveAllPagesAsPDF(path));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"1024 x 768", "768 x 1024", "1024 x 576"}));
    // Only the background and the picture are pictures: the stroke, the rectangle and the
    // text are not.
    EXPECT_EQ(pdfPicturesPerPage(path, 3), (QList<int>{2, 2, 2}));
    // The first two lines are the heading and its rule; the rest name one font each. A page stored
    // as one big picture would list no fonts, so an empty list fails the test.
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
    constexpr int kDpi = 150;
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(pdfPageText(path, index + 1).contains(boxTextWithoutSpaces(index))) << index;
        const QImage rendered = pdfPageRendered(path, index + 1, kDpi, folder(QStringLiteral("sharp")));
        // pdftoppm rounds the sides up.
        const QSizeF pixels = page(index).drawingSize() * (kDpi / 72.0);
        // At 150 dpi, 1024 points are 2133.33 pixels and become 2134, while 576 points are exactly
        // 1200.
        ASSERT_EQ(rendered.size(), QSize(std::ceil(pixels.width()), std::ceil(pixels.height()))) << index;
        const QImage own = pageDrawnAtSize(page(index), rendered.size());
        // Two measures, because they miss different things: the mean notices a slight shift in
        // colour all over, the share notices a small shape that is missing or misplaced.
        EXPECT_LT(meanDifference(rendered, own), 0.005) << index;
        EXPECT_LT(shareOfPixelsApart(rendered, own, 64), 0.005) << index;
    }
    expectStillEditedAndBound();
}

class LessonPrint : public LessonExport {
protected:
    void SetUp() override
    {
        LessonExport::SetUp();
        printIntoFile();
    }
};

TEST_F(LessonPrint, ALandscapeActivePagePrintsEveryPageOnLandscapeSheets)
{
    PrintPanelAnswer answer(QDialog::Accepted);
    ASSERT_TRUE(mDocument->files().printShowingPrintPanel(true));
    EXPECT_EQ(answer.shown, 1);
    const QStringList sizes = pdfPageSizes(folder(QStringLiteral("printed.pdf")));
    ASSERT_EQ(sizes.size(), 3);
    for (const QString& size : sizes) {
        // The second lesson page is portrait, yet its sheet is landscape too: the active page
        // decides for the whole print.
        const QStringList sides = size.split(QStringLiteral(" x "));
        EXPECT_GT(sides[0].toInt(), sides[1].toInt()) << size.toStdString();
    }
    // The settings started as portrait, so an accepted print leaves its orientation in the shared
    // settings.
    EXPECT_EQ(QLPrintInfo::sharedPrintInfo().pageLayout().orientation(), QPageLayout::Landscape);
    expectStillEditedAndBound();
}

TEST_F(LessonPrint, APortraitActivePagePrintsOnPortraitSheets)
{
    QLDocumentRenderer& pages = *mDocument->canvasRenderer();
    pages.setActiveCanvasPage(pages.pageAtIndex(1));
    PrintPanelAnswer answer(QDialog::Accepted);
    ASSERT_TRUE(mDocument->files().printShowingPrintPanel(true));
    const QStringList sizes = pdfPageSizes(folder(QStringLiteral("printed.pdf")));
    ASSERT_EQ(sizes.size(), 3);
    for (const QString& size : sizes) {
        const QStringList sides = size.split(QStringLiteral(" x "));
        EXPECT_LT(sides[0].toInt(), sides[1].toInt()) << size.toStdString();
    }
}

TEST_F(LessonPrint, ACancelledPanelPrintsNothingAndKeepsTheSettings)
{
    PrintPanelAnswer answer(QDialog::Rejected);
    EXPECT_FALSE(mDocument->files().printShowingPrintPanel(true));
    EXPECT_FALSE(QFile::exists(folder(QStringLiteral("printed.pdf"))));
    // The active page is landscape, so a print that went ahead would have turned the settings;
    // cancelling has to leave them as portrait.
    EXPECT_EQ(QLPrintInfo::sharedPrintInfo().pageLayout().orientation(), QPageLayout::Portrait);
}

// Prints the pages with shapes and text on A4 with a margin of 36 points, half an inch, on all
// sides. In landscape that leaves about 770 by 523 points to print on.
class VectorLessonPrint : public VectorLessonExport {
protected:
    void SetUp() override
    {
        VectorLessonExport::SetUp();
        printIntoFile();
        QPrinter& shared = QLPrintInfo::sharedPrintInfo();
        shared.setPageSize(QPageSize(QPageSize::A4));
        shared.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    }
};

TEST_F(VectorLessonPrint, PrintingToAFileGivesTheVectorPagesCentredOnTheSheetsWithTheMargin)
{
    PrintPanelAnswer answer(QDialog::Accepted);
    ASSERT_TRUE(mDocument->files().printShowingPrintPanel(true));
    const QString path = folder(QStringLiteral("printed.pdf"));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"842 x 595", "842 x 595", "842 x 595"}));
    EXPECT_EQ(pdfPicturesPerPage(path, 3), (QList<int>{2, 2, 2}));
    const QPageLayout layout = QLPrintInfo::sharedPrintInfo().pageLayout();
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size();
    constexpr int kDpi = 144;
    // Two pixels to the point, which turns the expected places from points into pixels.
    constexpr double kPixels = kDpi / 72.0;
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(pdfPageText(path, index + 1).contains(boxTextWithoutSpaces(index))) << index;
        // At the print scale, made smaller only when it does not fit, turned on a sheet of the
        // other orientation.
        QLCanvasDrawing& lessonPage = page(index);
        // Works out where the page should lie from the sheet alone. If the portrait page of 768 x
        // 1024 has scale 1, it is turned to 1024 x 768; the smaller ratio is 523 / 768, about
        // 0.681, so it covers about 697 x 523 points around the middle of the printable area.
        const double scale = lessonPage.calculateNewScaleForPaperSize(paper);
        QSizeF size = lessonPage.drawingSize() * scale;
        const bool turned = (size.width() > size.height()) != (paint.width() > paint.height());
        const QSizeF upright = turned ? size.transposed() : size;
        // The 1.0 in the list keeps a small page at its print scale; it is never enlarged to fill
        // the sheet.
        const double fit = std::min({1.0, paint.width() / upright.width(), paint.height() / upright.height()});
        const QRectF expected(paint.center() - QPointF(upright.width(), upright.height()) * fit / 2, upright * fit);
        const QImage rendered = pdfPageRendered(path, index + 1, kDpi, folder(QStringLiteral("printed")));
        const QRect found = nonWhiteBounds(rendered);
        // Two pixels are one point here, which leaves room for rounding at the edges.
        EXPECT_NEAR(found.left(), expected.left() * kPixels, 2) << index;
        EXPECT_NEAR(found.top(), expected.top() * kPixels, 2) << index;
        EXPECT_NEAR(found.width(), expected.width() * kPixels, 2) << index;
        EXPECT_NEAR(found.height(), expected.height() * kPixels, 2) << index;
        // Cuts the page out of the sheet, so the white margin does not water down the comparison.
        const QImage printed = rendered.copy(found);
        // A turned page is drawn upright first, with width and height exchanged, and then rotated
        // clockwise by 90 degrees to the size found on the sheet.
        QImage drawn = pageDrawnAtSize(lessonPage, turned ? found.size().transposed() : found.size());
        if (turned)
            drawn = drawn.transformed(QTransform().rotate(90));
        EXPECT_LT(meanDifference(printed, drawn), 0.005) << index;
        EXPECT_LT(shareOfPixelsApart(printed, drawn, 64), 0.005) << index;
    }
}

TEST(PDFCreator, ThreeImagesGiveThreePagesOfTheirSizesInOrder)
{
    testsupport::TempDir folder;
    const QString path = QString::fromStdString((folder / "pages.pdf").string());
    // The pixels are left unset because only the sizes matter: one pixel becomes one point. Images
    // given at the start come before those added later.
    QLPDFCreator creator({QImage(300, 200, QImage::Format_RGB32), QImage(100, 400, QImage::Format_RGB32)});
    creator.addImage(QImage(50, 60, QImage::Format_ARGB32));
    ASSERT_TRUE(creator.savePDFToLocation(path));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"300 x 200", "100 x 400", "50 x 60"}));
}

TEST(PDFCreator, NoImagesWriteAnEmptyDocumentAndARemovedPageIsLeftOut)
{
    testsupport::TempDir folder;
    const QString path = QString::fromStdString((folder / "none.pdf").string());
    QLPDFCreator creator;
    EXPECT_TRUE(creator.savePDFToLocation(path));
    EXPECT_TRUE(QFile::exists(path));
    creator.addImage(QImage(300, 200, QImage::Format_RGB32));
    creator.addImage(QImage(100, 400, QImage::Format_RGB32));
    // Removes the 300 x 200 page, so the later ones move up. Saving again to the same path
    // replaces the empty document.
    creator.removePageAtIndex(0);
    ASSERT_TRUE(creator.savePDFToLocation(path));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"100 x 400"}));
}

TEST(PDFCreator, WrongCallsRaise)
{
    QLPDFCreator creator;
    // A null image and an index into an empty list are assertion failures, while an empty path
    // breaks a precondition; callers can tell the two types apart.
    EXPECT_THROW(creator.addImage(QImage()), platform::AssertionFailure);
    EXPECT_THROW(creator.removePageAtIndex(0), platform::AssertionFailure);
    EXPECT_THROW(creator.savePDFToLocation(QString()), platform::PreconditionFailure);
    // EXPECT_THROW looks at the type alone, so the message is caught and compared here.
    try {
        creator.addImage(QImage());
    } catch (const platform::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Image not found");
    }
}

}  // namespace
