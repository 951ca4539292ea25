// What other programs read of an exported lesson, and what comes back of it: a
// highlighter's translucency, a text box's frame and the drawing's size.

#include "CFFLessonFixture.h"

#include "model/QLContent.h"
#include "model/QLDrawing.h"
#include "model/QLFlowDocument.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLStroke.h"
#include "model/QLText.h"
#include "support/ZipReader.h"

#include <string>

class ExportFormsTest : public CFFLessonTest {
protected:
    // Reads the entry from the file that save() wrote, so a test must have saved first. Tests
    // search this text for what other programs would see, before they open the file again.
    std::string savedContent() { return testsupport::zipEntryBytes(output().string(), "content.xml"); }
};

// The opacity is checked at both ends: as a stroke attribute in the file, and as the element's own
// opacity after opening.
TEST_F(ExportFormsTest, AHighlighterKeepsItsOpacityInItsStrokeAndComesBackTranslucent)
{
    QLDocument lesson;
    auto* highlighter = add(addPage(lesson), new QLDrawing, 0, 5, 43, 25);
    highlighter->setPenType("Highlighter");
    highlighter->opacityElement()->setOpacity("0.5");
    highlighter->setPoints("0,12,20,30,40,5");
    highlighter->stroke()->colorElement()->setColor("#FFFFFF00");
    highlighter->stroke()->widthElement()->setWidth("12");
    ASSERT_TRUE(save(lesson));
    EXPECT_NE(savedContent().find("stroke-opacity=\"0.5\""), std::string::npos) << savedContent();

    std::unique_ptr<QLDocument> opened = open(output());
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLDrawing*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    // The colour keeps its full alpha FF. The 0.5 comes back in the opacity element alone; folded
    // into the colour as well, it would make the stroke fainter with each export.
    EXPECT_EQ(back->stroke()->colorElement()->color(), "#FFFFFF00");
    EXPECT_EQ(back->opacityElement()->opacity(), "0.5");
}

// The page's 1024 by 768 must appear both as width and height and as the last two numbers of the
// view box, in exactly this order of attributes, since the whole tag is searched as text.
TEST_F(ExportFormsTest, TheDrawingsSizeIsItsViewBoxs)
{
    QLDocument lesson;
    addPage(lesson, 1024, 768);
    ASSERT_TRUE(save(lesson));
    EXPECT_NE(savedContent().find("<svg:svg width=\"1024\" height=\"768\" viewbox=\"0 0 1024 768\">"), std::string::npos)
        << savedContent();
}

TEST_F(ExportFormsTest, ATextBoxKeepsItsFrameAsAnUnfilledRectangleThatComesBackAsTheFrame)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    auto* framed = add(page, new QLText, 20, 30, 200, 80);
    framed->content()->flowDocument()->setFlowDocumentText("Framed");
    auto* frame = new QLStroke;
    frame->colorElement()->setColor("#FF0000FF");
    frame->widthElement()->setWidth("3");
    framed->setStroke(frame);
    auto* plain = add(page, new QLText, 20, 200, 200, 80);
    plain->content()->flowDocument()->setFlowDocumentText("Plain");
    // The case without a frame: its null stroke has to come back as null, not as a stroke of some
    // default width.
    plain->setStroke(nullptr);
    ASSERT_TRUE(save(lesson));
    std::string content = savedContent();
    EXPECT_NE(content.find("<svg:rect"), std::string::npos) << content;
    EXPECT_NE(content.find("stroke-width=\"3\""), std::string::npos) << content;

    std::unique_ptr<QLDocument> opened = open(output());
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    // Two elements, not three: the rectangle written for the frame is taken back into its text box
    // instead of becoming a shape of its own.
    ASSERT_EQ(elementCount(back), 2);
    // The framed text was added first and is still first, so the frame went to the right one of
    // the two boxes.
    auto* text = dynamic_cast<QLText*>(elementAt(back, 0));
    ASSERT_TRUE(text);
    ASSERT_TRUE(text->stroke());
    EXPECT_EQ(text->stroke()->colorElement()->color(), "#FF0000FF");
    EXPECT_EQ(text->stroke()->widthElement()->width(), "3");
    auto* unframed = dynamic_cast<QLText*>(elementAt(back, 1));
    ASSERT_TRUE(unframed);
    EXPECT_FALSE(unframed->stroke());
}
