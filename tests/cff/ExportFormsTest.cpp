// What other programs read of an exported lesson: a highlighter's translucency and the
// drawing's size.

#include "CFFLessonFixture.h"

#include "model/QLDrawing.h"
#include "model/QLPage.h"
#include "model/QLStroke.h"
#include "support/ZipReader.h"

#include <string>

class ExportFormsTest : public CFFLessonTest {
protected:
    std::string savedContent() { return testsupport::zipEntryBytes(output().string(), "content.xml"); }
};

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
    EXPECT_EQ(back->stroke()->colorElement()->color(), "#80FFFF00");
}

TEST_F(ExportFormsTest, TheDrawingsSizeIsItsViewBoxs)
{
    QLDocument lesson;
    addPage(lesson, 1024, 768);
    ASSERT_TRUE(save(lesson));
    EXPECT_NE(savedContent().find("<svg:svg width=\"1024\" height=\"768\" viewbox=\"0 0 1024 768\">"), std::string::npos)
        << savedContent();
}
