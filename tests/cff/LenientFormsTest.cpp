// Files that carry what a lesson has no use for, or one element that cannot be read: the
// rest imports, and only that element is left out.

#include "CFFLessonFixture.h"

#include "iwb/IWBFormatNames.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "support/ZipBuilder.h"

#include <string>

namespace {

// The count of elements includes the rectangle that the test adds behind the drawing, so 1 means
// that the drawing itself was left out.
struct LenientCase {
    const char* name;
    const char* drawing;  // inside the one page
    int elements;  // imported
    int loggedLines;  // of the import's and the reader's notes
};

void PrintTo(const LenientCase& lenientCase, std::ostream* out)
{
    *out << lenientCase.drawing;
}

// Placed last in the page, so finding its id shows that reading went on past whatever the drawing
// contained.
const char* const kRectangle = R"x(<svg:rect id="kept" x="0" y="0" width="10" height="10"/>)x";

// Titles, descriptions and metadata are passed over in silence, even with foreign markup inside
// the metadata. Other foreign elements cost one logged line, and a shape survives a foreign child.
// The polygon written with decimal commas is dropped whole instead of arriving with wrong points.
const LenientCase kLenientCases[] = {
    {"TitleOfAnImage",
     R"x(<svg:image xlink:href="images/a.png" x="0" y="0" width="40" height="30"><svg:title>A photo</svg:title></svg:image>)x",
     2, 0},
    {"DescriptionOfARectangle", R"x(<svg:rect x="0" y="0" width="5" height="5"><svg:desc>A box</svg:desc></svg:rect>)x", 2,
     0},
    {"Metadata", R"x(<svg:metadata><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/></svg:metadata>)x",
     1, 0},
    {"ForeignElement", R"x(<other:widget xmlns:other="urn:example:other" size="3"><other:part/></other:widget>)x", 1, 1},
    {"ForeignChildOfAShape",
     R"x(<svg:circle cx="5" cy="5" r="5"><other:note xmlns:other="urn:example:other">hi</other:note></svg:circle>)x", 2,
     1},
    {"DecimalCommas", R"x(<svg:polygon id="commas" points="1,5,2,5 3,5,4,5 6,5,2,5 8,5,9,5 7,5,6,5"/>)x", 1, 1},
};

}  // namespace

class LenientFormsTest : public CFFLessonTest, public testing::WithParamInterface<LenientCase> {};

TEST_P(LenientFormsTest, ImportsAllButTheElementThatCannotBeRead)
{
    const LenientCase& row = GetParam();
    // The rectangle follows the drawing inside the same page, and the archive below always holds
    // images/a.png, though just one case refers to it.
    std::string content = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"") + kIWBNamespaceName
                          + "\" xmlns:svg=\"" + kIWBSvgNamespaceName + "\" xmlns:xlink=\"" + kIWBXLinkNamespaceName
                          + "\" version=\"1.0\"><svg:svg viewbox=\"0 0 1024 768\"><svg:pageset><svg:page>" + row.drawing
                          + kRectangle + "</svg:page></svg:pageset></svg:svg></iwb>\n";
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("images/a.png", "picture bytes")
                    .add("content.xml", content)
                    .write((mOutput / "lenient.iwb").string()));
    // The capture has to start before the import and be collected before the first assertion. An
    // early return in between would leave stderr captured and lose the log that the messages
    // print.
    testing::internal::CaptureStderr();
    std::unique_ptr<QLDocument> opened = open(mOutput / "lenient.iwb");
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << log;
    EXPECT_EQ(elementCount(pageAt(*opened, 0)), row.elements);
    // Being last in the file, the rectangle must also be the last element imported.
    EXPECT_EQ(elementAt(pageAt(*opened, 0), row.elements - 1)->idElement()->value(), "kept");
    // A note takes one line, so counting line ends counts the notes; an unexpected extra message
    // fails the case too.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), row.loggedLines) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, LenientFormsTest, testing::ValuesIn(kLenientCases),
                         [](const testing::TestParamInfo<LenientCase>& info) { return std::string(info.param.name); });

class TransformedOutlineTest : public CFFLessonTest {};

TEST_F(TransformedOutlineTest, AMatrixMovesAPolygonOnce)
{
    // The matrix is a plain shift by (100,50). The leftmost corner is at -5 and the topmost at 0,
    // which gives 95 and 50; applying the shift twice would give 195 and 100.
    std::unique_ptr<QLDocument> opened = openContent(
        R"x(<svg:polygon points="0,0 10,0 10,10 0,10 -5,5" transform="matrix(1,0,0,1,100,50)"/>)x");
    ASSERT_TRUE(opened);
    auto* shape = dynamic_cast<QLPolygonShape*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->leftElement()->left(), "95");
    EXPECT_EQ(shape->topElement()->top(), "50");
    // Compared as a number, so that another spelling of zero passes as well.
    EXPECT_EQ(fromString<double>(shape->rotateAngleElement()->rotateAngle()), 0);
}
