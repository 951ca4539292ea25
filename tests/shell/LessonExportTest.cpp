#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/gui/Color.h"
#include "platform/gui/DocumentController.h"
#include "platform/Precondition.h"
#include "platform/gui/Modal.h"
#include "shell/QLPDFCreator.h"
#include "shell/QLPrintInfo.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"

#include <QDialog>
#include <QDir>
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

namespace {

using platform::DocumentController;
using testsupport::AlertScript;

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
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("999"), path});
    QStringList sizes;
    const QRegularExpression line(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    for (auto match = line.globalMatch(info); match.hasNext();) {
        const auto found = match.next();
        sizes << QStringLiteral("%1 x %2").arg(std::lround(found.captured(1).toDouble()))
                     .arg(std::lround(found.captured(2).toDouble()));
    }
    return sizes;
}

// Mean absolute difference of the colour channels, from 0 to 1.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            sum += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x]))
                   + std::abs(qBlue(l[x]) - qBlue(r[x]));
    }
    return sum / (3.0 * 255.0 * left.width() * left.height());
}

// Answers the print panel with one response.
class PrintPanelAnswer : public platform::ModalResponder {
public:
    explicit PrintPanelAnswer(int response) : mResponse(response) { platform::setModalResponder(this); }
    ~PrintPanelAnswer() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        ++shown;
        platform::stopModal(window, mResponse);
    }
    int shown = 0;

private:
    int mResponse;
};

class LessonExport : public testing::Test {
protected:
    void SetUp() override
    {
        mDocument = QLUDocument::newDocument();
        QLFactoryDocument::setCurrentDocumentProvider([this]() -> QLFactoryDocument* { return mDocument; });
        QLDocumentRenderer& pages = *mDocument->canvasRenderer();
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
        painter.end();
        gradient.save(picture);
        const QList<QSizeF> sizes{{1024, 768}, {768, 1024}, {1024, 576}};
        const QList<QColor> papers{QColor(250, 230, 200), QColor(200, 240, 210), QColor(210, 220, 250)};
        for (int index = 0; index < 3; ++index) {
            QLCanvasDrawing& page = *pages.pageAtIndex(index);
            page.setPageOrientation(index == 1 ? 1 : 0);
            page.setDrawingSize(sizes[index]);
            page.setPaperColour(platform::Color::fromQColor(papers[index]));
            page.setBackgroundImagePath(picture);
            page.setImageStretchOptions(0);
            page.setBackgroundImagePosition(index * 4);
        }
        mDocument->setFilePath(QStringLiteral("/lessons/Maths.qlbk"));
        mDocument->updateChangeCount(platform::Document::kChangeDone);
    }
    void TearDown() override
    {
        QLFactoryDocument::setCurrentDocumentProvider({});
        DocumentController::sharedDocumentController().removeAllDocuments();
    }

    QString folder(const QString& name) const { return QString::fromStdString((mFolder / name.toStdString()).string()); }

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
    ASSERT_TRUE(mDocument->saveAllPagesAsPDF(path));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"1024 x 768", "768 x 1024", "1024 x 576"}));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), path, folder(QStringLiteral("page"))});
    for (int index = 0; index < 3; ++index) {
        const QImage rendered(folder(QStringLiteral("page-%1.ppm").arg(index + 1)));
        const QImage own = mDocument->canvasRenderer()->pageAtIndex(index)->createImage();
        ASSERT_EQ(rendered.size(), own.size()) << index;
        EXPECT_LT(meanDifference(rendered, own), 0.02) << index;
    }
    expectStillEditedAndBound();
}

TEST_F(LessonExport, APDFThatCannotBeWrittenLeavesTheOldFile)
{
    const QString path = folder(QStringLiteral("kept.pdf"));
    testsupport::writeFile(path.toStdString(), "old");
    EXPECT_FALSE(mDocument->saveAllPagesAsPDF(path + QStringLiteral("/inside.pdf")));
    QDir().mkdir(folder(QStringLiteral("taken")));
    EXPECT_FALSE(mDocument->saveAllPagesAsPDF(folder(QStringLiteral("taken"))));
    EXPECT_EQ(testsupport::readFile(path.toStdString()), "old");
    expectStillEditedAndBound();
}

TEST_F(LessonExport, AJPEGIsTheActivePageAtItsOwnSize)
{
    const QString path = folder(QStringLiteral("page.jpg"));
    ASSERT_TRUE(mDocument->writeActivePageAsJPEG(path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage written = reader.read();
    EXPECT_EQ(written.size(), QSize(1024, 768));
    EXPECT_LT(meanDifference(written, mDocument->canvasRenderer()->pageAtIndex(0)->createImage()), 0.03);
    expectStillEditedAndBound();
}

TEST_F(LessonExport, AJPEGIsWrittenOnlyAfterYes)
{
    const QString path = folder(QStringLiteral("asked.jpg"));
    AlertScript no({QStringLiteral("confirmNoButtonClicked:")});
    EXPECT_FALSE(mDocument->saveActivePageAsJPEG(path));
    EXPECT_FALSE(QFile::exists(path));
    no.answerWith({AlertScript::kCloseBox});
    EXPECT_FALSE(mDocument->saveActivePageAsJPEG(path));
    EXPECT_FALSE(QFile::exists(path));
    no.answerWith({QStringLiteral("confirmYesButtonClicked:")});
    ASSERT_TRUE(mDocument->saveActivePageAsJPEG(path));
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
    ASSERT_TRUE(mDocument->writeActivePageAsJPEG(path));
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
    ASSERT_TRUE(mDocument->saveDocumentAtPath(pdf));
    EXPECT_EQ(pdfPageSizes(pdf).size(), 3);
    const QString jpeg = folder(QStringLiteral("page.jpg"));
    AlertScript yes({QStringLiteral("confirmYesButtonClicked:")});
    ASSERT_TRUE(mDocument->saveDocumentAtPath(jpeg));
    EXPECT_EQ(QImage(jpeg).size(), QSize(1024, 768));
    expectStillEditedAndBound();
}

class LessonPrint : public LessonExport {
protected:
    void SetUp() override
    {
        LessonExport::SetUp();
        QPrinter& shared = QLPrintInfo::sharedPrintInfo();
        shared.setOutputFormat(QPrinter::PdfFormat);
        shared.setOutputFileName(folder(QStringLiteral("printed.pdf")));
        shared.setPageOrientation(QPageLayout::Portrait);
    }
};

TEST_F(LessonPrint, ALandscapeActivePagePrintsEveryPageOnLandscapeSheets)
{
    PrintPanelAnswer answer(QDialog::Accepted);
    ASSERT_TRUE(mDocument->printShowingPrintPanel(true));
    EXPECT_EQ(answer.shown, 1);
    const QStringList sizes = pdfPageSizes(folder(QStringLiteral("printed.pdf")));
    ASSERT_EQ(sizes.size(), 3);
    for (const QString& size : sizes) {
        const QStringList sides = size.split(QStringLiteral(" x "));
        EXPECT_GT(sides[0].toInt(), sides[1].toInt()) << size.toStdString();
    }
    EXPECT_EQ(QLPrintInfo::sharedPrintInfo().pageLayout().orientation(), QPageLayout::Landscape);
    expectStillEditedAndBound();
}

TEST_F(LessonPrint, APortraitActivePagePrintsOnPortraitSheets)
{
    QLDocumentRenderer& pages = *mDocument->canvasRenderer();
    pages.setActiveCanvasPage(pages.pageAtIndex(1));
    PrintPanelAnswer answer(QDialog::Accepted);
    ASSERT_TRUE(mDocument->printShowingPrintPanel(true));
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
    EXPECT_FALSE(mDocument->printShowingPrintPanel(true));
    EXPECT_FALSE(QFile::exists(folder(QStringLiteral("printed.pdf"))));
    EXPECT_EQ(QLPrintInfo::sharedPrintInfo().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PDFCreator, ThreeImagesGiveThreePagesOfTheirSizesInOrder)
{
    testsupport::TempDir folder;
    const QString path = QString::fromStdString((folder / "pages.pdf").string());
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
    creator.removePageAtIndex(0);
    ASSERT_TRUE(creator.savePDFToLocation(path));
    EXPECT_EQ(pdfPageSizes(path), (QStringList{"100 x 400"}));
}

TEST(PDFCreator, WrongCallsRaise)
{
    QLPDFCreator creator;
    EXPECT_THROW(creator.addImage(QImage()), platform::AssertionFailure);
    EXPECT_THROW(creator.removePageAtIndex(0), platform::AssertionFailure);
    EXPECT_THROW(creator.savePDFToLocation(QString()), platform::PreconditionFailure);
    try {
        creator.addImage(QImage());
    } catch (const platform::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Image not found");
    }
}

}  // namespace
