// The strokes another whiteboard program writes (style groups of filled outlines, one of
// them a highlighter at half opacity) look on the opened page as Qt's SVG renderer draws
// the same drawing.

#include "FakeFactoryDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentFactory.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The drawing, with "@" for the SVG prefix.
const std::string kStrokes = R"x(
<@g fill="#0000ff" fill-opacity="1"><@polygon points="100,100 400,100 400,140 100,140"/>
  <@polygon points="400,100 520,80 600,120 580,180 500,200 440,180 400,140"/></@g>
<@g fill="#ffff00" fill-opacity="0.5"><@polygon points="150,90 450,90 480,120 450,160 150,160 120,150 110,120 120,100 140,92"/></@g>
<@g fill="#ff0000" transform="translate(20,0)"><@polygon points="100,400 500,400 500,420 100,420"/>
  <@polygon points="500,380 580,410 500,440"/></@g>)x";

// Each pass searches from the start again, so the prefix must not contain "@" or the loop would
// never end. With "svg:" the text "<@g" becomes "<svg:g"; with an empty prefix it becomes "<g".
std::string spelled(std::string drawing, const std::string& prefix)
{
    for (std::size_t at; (at = drawing.find('@')) != std::string::npos;)
        drawing.replace(at, 1, prefix);
    return drawing;
}

// Compares channel by channel and ignores alpha. A difference of 24 still passes and 25 fails,
// which leaves room for small differences in blending.
bool nearColour(QRgb first, QRgb second)
{
    return std::abs(qRed(first) - qRed(second)) <= 24 && std::abs(qGreen(first) - qGreen(second)) <= 24
           && std::abs(qBlue(first) - qBlue(second)) <= 24;
}

struct ForeignStrokesDrawing : ::testing::Test {
    testsupport::TempDir folder;
    FakeFactoryDocument document;
    QLDocumentFactory factory;

    // The factory is given the address of the document, which is declared before it and so is
    // destroyed after it.
    void SetUp() override { factory.setCurrentDocument(&document); }
};

TEST_F(ForeignStrokesDrawing, ThePageMatchesTheFilesSvgDrawnByQt)
{
    const std::string file = (folder / "strokes.iwb").string();
    testsupport::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\""
                                 " xmlns:svg=\"http://www.w3.org/2000/svg\" version=\"1.0\"><svg:svg viewbox=\"0 0 1024 768\">"
                                     + spelled(kStrokes, "svg:") + "</svg:svg></iwb>\n");
    const auto renderer = factory.rendererForFileAtFilepath(QString::fromStdString(file), QLDocumentFactory::kIWBFile);
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->pageCount(), 1);
    // In RGB32 every pixel reads back with full alpha, so the direct comparisons below depend on
    // colour alone.
    const QImage page = renderer->pageAtIndex(0)->createImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(1024, 768));

    // The width and height equal the viewBox, so one drawing unit is one pixel, as on the page.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"768\" viewBox=\"0 0 1024 768\">"
                            + spelled(kStrokes, "") + "</svg>";
    QSvgRenderer drawn(QByteArray::fromStdString(svg));
    ASSERT_TRUE(drawn.isValid());
    QImage expected(page.size(), QImage::Format_RGB32);
    // The SVG has no background, and the half-opaque highlighter must blend with the same paper as
    // on the page. Pixel 1,1 is clear of the strokes, which start at x 100 and y 80.
    expected.fill(page.pixel(1, 1));  // the paper
    QPainter painter(&expected);
    drawn.render(&painter);
    painter.end();

    int compared = 0, differing = 0, inked = 0;
    // Every third pixel both ways gives 342 x 256 = 87552 samples, so more than 1751 must be
    // inked. This keeps two blank pages from passing as equal.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3, ++compared) {
            inked += expected.pixel(x, y) != expected.pixel(1, 1);
            differing += !nearColour(page.pixel(x, y), expected.pixel(x, y));
        }
    EXPECT_GT(inked, compared / 50) << "the strokes cover part of the page";
    // Edges may be drawn a pixel apart.
    EXPECT_LT(differing, inked / 10) << differing << " of " << inked << " inked samples differ";
    // The highlighter lets the blue pen show through.
    EXPECT_TRUE(nearColour(page.pixel(300, 120), expected.pixel(300, 120)));
    // This point lies in both the blue bar and the highlighter. Half yellow over blue gives a mid
    // grey, about 128 in each channel, while an opaque highlighter would leave pure yellow.
    EXPECT_NE(page.pixel(300, 120), qRgb(255, 255, 0));
}

}  // namespace
