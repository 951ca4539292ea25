/*
 * Turns model pages into canvas drawings and back through QLPageFactory. canvasDrawingForPage
 * builds the drawing with its tool layer and objects, applyPageProperties is then called on that
 * drawing for the id, size, words and background, and modelPageForDrawing makes a model page of it
 * again. newPage takes another way: it has no model page and starts from the settings of the
 * current document, so one has to be set first.
 */
#include "FakeFactoryDocument.h"
#include "PageFactoryFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "model/QLBackgroundImage.h"
#include "model/QLSize.h"
#include "model/QLWordWallet.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

namespace {

// Gives a page with a fixed id, colour and two words, so that only the size varies between tests.
// The sizes are text because the model keeps them so.
std::unique_ptr<QLPage> modelPage(const std::string& width, const std::string& height)
{
    auto page = std::make_unique<QLPage>();
    page->idElement()->setValue("page-one");
    page->setPageSize(new QLSize(width, width, height, height));
    page->setPageColor("#FF336699");
    for (const char* text : {"apple", "pear"}) {
        auto* word = new QLWord();
        word->textElement()->setText(text);
        // Despite the setter's name the second word does not replace the first: both reach the
        // drawing in this order, and two are counted after the round trip.
        page->wordwalletElement()->setCurrentWordElement(word);
    }
    return page;
}

QLElementDrawingToolLayer* toolLayer(const QLCanvasDrawing& drawing)
{
    return drawing.activeLayerOfClass<QLElementDrawingToolLayer>();
}

}  // namespace

TEST(PageBuilding, ElementsStackInFileOrderOnOneToolLayer)
{
    auto page = modelPage("1024", "768");
    page->addElement(modelRectangle(0, 0, 10, 10).release());
    // A stroke is no object of its own on the canvas. Standing between the two rectangles, it
    // shows that such an element is skipped without ending the read or leaving a gap.
    page->addElement(new QLStroke());
    page->addElement(modelRectangle(20, 20, 10, 10).release());
    const auto drawing = QLPageFactory::canvasDrawingForPage(*page);
    EXPECT_EQ(drawing->countLayers(), 1);
    ASSERT_NE(toolLayer(*drawing), nullptr);
    EXPECT_TRUE(toolLayer(*drawing)->automaticallyRevertsToSelectionTool());
    EXPECT_EQ(drawing->leftMargin(), 5.0f);
    EXPECT_EQ(drawing->bottomMargin(), 5.0f);
    const auto& objects = toolLayer(*drawing)->objects();
    ASSERT_EQ(objects.size(), 2);
    // The second object is the rectangle after the stroke, which proves the order. Its centre is
    // 20 + 10 / 2 = 25 both ways.
    EXPECT_EQ(objects[1]->location(), QPointF(25, 25));
}

TEST(PageBuilding, PagePropertiesComeFromTheModelPage)
{
    struct Case {
        const char* width;
        const char* height;
        int orientation;
    };
    // The orientation is 1 only when the page is taller than it is wide, as with 768 by 1024. A
    // square page counts as 0, the same as a wide one.
    const Case cases[] = {{"1024", "768", 0}, {"768", "1024", 1}, {"800", "800", 0}};
    for (const Case& c : cases) {
        const auto page = modelPage(c.width, c.height);
        const auto drawing = QLPageFactory::canvasDrawingForPage(*page);
        QLPageFactory::applyPageProperties(*page, *drawing);
        EXPECT_EQ(drawing->pageID(), "page-one");
        EXPECT_EQ(drawing->drawingSize(), QSizeF(std::stod(c.width), std::stod(c.height)));
        EXPECT_EQ(drawing->pageOrientation(), c.orientation) << c.width;
        EXPECT_EQ(*drawing->clozeToolItems(), (QStringList{"apple", "pear"}));
        // These pages carry a colour but no background image, and a colour alone does not count as
        // a background that is set.
        EXPECT_FALSE(drawing->isPageBackgroundSet());
    }
}

TEST(PageBuilding, PageRoundTripKeepsIdSizeColourBackgroundAndWords)
{
    auto page = modelPage("768", "1024");
    QLBackgroundImage background;
    background.pathElement()->setPath("/lesson/resources/sky.png");
    background.styleElement()->setStyle("Uniform");
    background.horizontalPositionElement()->setHorizontalPosition("Right");
    background.verticalPositionElement()->setVerticalPosition("Bottom");
    page->setBackgroundImage(&background);
    const auto drawing = QLPageFactory::canvasDrawingForPage(*page);
    QLPageFactory::applyPageProperties(*page, *drawing);
    EXPECT_TRUE(drawing->isPageBackgroundSet());
    EXPECT_EQ(drawing->imageStretchOptions(), 2);
    // The two words "Right" and "Bottom" become the one number 8, and "Uniform" becomes 2. Writing
    // has to split the 8 into both words again, which the checks further down confirm.
    EXPECT_EQ(drawing->backgroundImagePosition(), 8);

    const auto written = QLPageFactory::modelPageForDrawing(*drawing, "Page", true);
    EXPECT_EQ(written->idElement()->value(), "page-one");
    EXPECT_EQ(written->pageSize()->width()->characters(), "768");
    EXPECT_EQ(written->pageSize()->height()->height(), "1024");
    EXPECT_EQ(written->pageColor()->color(), "#FF336699");
    ASSERT_NE(written->backgroundImage(), nullptr);
    EXPECT_EQ(written->backgroundImage()->pathElement()->path(), "/lesson/resources/sky.png");
    EXPECT_EQ(written->backgroundImage()->styleElement()->style(), "Uniform");
    EXPECT_EQ(written->backgroundImage()->horizontalPositionElement()->horizontalPosition(), "Right");
    EXPECT_EQ(written->backgroundImage()->verticalPositionElement()->verticalPosition(), "Bottom");
    EXPECT_EQ(written->wordwalletElement()->wordContainer()->Count(), 2);
    // The drawing still has its background here. The last argument alone decides whether it is
    // written, so false leaves the model page without one.
    EXPECT_EQ(QLPageFactory::modelPageForDrawing(*drawing, "Elements", false)->backgroundImage(), nullptr);
}

TEST(PageBuilding, NewPageTakesTheDocumentSettings)
{
    // This has to come before a document is made current below. Without one there are no settings
    // to start from, and the result is null, not a page with defaults.
    EXPECT_EQ(QLPageFactory::newPage(), nullptr);
    FakeFactoryDocument document;
    QLDocumentSettings& settings = document.settings;
    settings.setDocumentPageSize(QSizeF(768, 1024));
    settings.setDocumentPageOrientation(1);
    settings.setDocumentBackgroundColor(platform::Color(0, 1, 0, 1));
    // The path is meant to lead to no picture. The new page then reports no background although
    // the document says that one is set, while the position and stretch settings are still taken
    // over.
    settings.setDocumentBackgroundImagePath("/nowhere/bg.png");
    settings.setDocumentBackgroundImagePosition(3);
    settings.setDocumentImageStretchOptions(2);
    document.backgroundSet = true;
    // Named so that it lasts to the end of the test. A temporary would be destroyed at the end of
    // its own statement, before newPage runs.
    const CurrentFakeDocument current(document);
    const auto drawing = QLPageFactory::newPage();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->document(), &document);
    EXPECT_EQ(drawing->drawingSize(), QSizeF(768, 1024));
    EXPECT_EQ(drawing->pageOrientation(), 1);
    EXPECT_EQ(drawing->paperColour(), platform::Color(0, 1, 0, 1));
    EXPECT_EQ(drawing->backgroundImagePosition(), 3);
    EXPECT_EQ(drawing->imageStretchOptions(), 2);
    EXPECT_FALSE(drawing->isPageBackgroundSet());
    EXPECT_EQ(drawing->pageID().size(), 36);
    ASSERT_NE(drawing->undoManager(), nullptr);
    EXPECT_EQ(drawing->undoManager()->levelsOfUndo(), 32);
    EXPECT_NE(toolLayer(*drawing), nullptr);
    EXPECT_EQ(drawing->leftMargin(), 5.0f);
}
