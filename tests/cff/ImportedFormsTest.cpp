/*
 * Imports small SVG drawings written as text and checks how their different notations turn into
 * model values: transforms, units, colours, opacity and namespaces. onePage wraps a drawing in a
 * complete document, openForm writes and opens it, and firstElement picks out the element under
 * test. Geometry and colour cases come from tables, so a new notation usually needs just another
 * row. The view box starts at 0 0, so coordinates reach the model without a shift.
 */
#include "CFFLessonFixture.h"

#include "iwb/IWBFormatNames.h"
#include "support/ZipBuilder.h"
#include "model/QLColor.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"

using testsupport::writeFile;

namespace {

// Content XML of one page holding `drawing`, where "@" stands for the SVG prefix: "svg:" with
// the prefixed namespace, nothing with SVG as the default namespace of the svg element.
std::string onePage(std::string drawing, bool svgByDefault)
{
    std::string prefix = svgByDefault ? "" : "svg:";
    // The loop ends because neither prefix contains "@". It replaces the sign wherever it stands,
    // so a drawing cannot use "@" in an attribute value or a text.
    for (std::size_t at; (at = drawing.find('@')) != std::string::npos;)
        drawing.replace(at, 1, prefix);
    std::string declaration = svgByDefault ? " xmlns=\"" : " xmlns:svg=\"";
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"") + kIWBNamespaceName
           + "\" xmlns:xlink=\"" + kIWBXLinkNamespaceName + "\" version=\"1.0\"><" + prefix + "svg" + declaration
           + kIWBSvgNamespaceName + "\" viewbox=\"0 0 1024 768\">" + drawing + "</" + prefix + "svg></iwb>\n";
}

// Model values are texts; turning them into numbers lets a test allow a tolerance instead of
// depending on how digits are written.
double number(const std::string& text)
{
    return fromString<double>(text);
}

// The expected numbers describe the upright box and its angle about the centre, in pixels,
// whatever unit or transform the drawing uses.
struct GeometryRow {
    const char* name;
    const char* rectangle;
    double left, top, width, height, angle;
};

// GoogleTest finds this overload through the namespace of the row type, so it has to stay beside
// it. A failing case then prints its drawing instead of the raw bytes of the struct.
void PrintTo(const GeometryRow& row, std::ostream* out)
{
    *out << row.rectangle;
}

}  // namespace

class ImportedFormsTest : public CFFLessonTest {
protected:
    // Writes bare XML, not a zip archive, so a drawing that refers to a picture needs an archive
    // of its own. A second call overwrites the same file.
    std::unique_ptr<QLDocument> openForm(const std::string& drawing, bool svgByDefault = false)
    {
        writeFile(mOutput / "form.iwb", onePage(drawing, svgByDefault));
        return open(mOutput / "form.iwb");
    }
    // Returns null when the import fails, so callers assert the result before using it. A later
    // call replaces the document and makes pointers from an earlier call invalid.
    QLElement* firstElement(const std::string& drawing)
    {
        mDocument = openForm(drawing);
        return mDocument ? elementAt(pageAt(*mDocument, 0), 0) : nullptr;
    }
    // Owns the element that firstElement returns, which would otherwise be destroyed before the
    // test could look at it.
    std::unique_ptr<QLDocument> mDocument;
};

class ImportedGeometryTest : public ImportedFormsTest, public testing::WithParamInterface<GeometryRow> {};

TEST_P(ImportedGeometryTest, PlacesTheElementAsSvgDrawsIt)
{
    const GeometryRow& row = GetParam();
    QLElement* element = firstElement(row.rectangle);
    ASSERT_TRUE(element);
    // The table's numbers are rounded to four decimals, hence the tolerance of 0.01.
    EXPECT_NEAR(number(element->leftElement()->left()), row.left, 0.01);
    EXPECT_NEAR(number(element->topElement()->top()), row.top, 0.01);
    EXPECT_NEAR(number(element->widthElement()->width()), row.width, 0.01);
    EXPECT_NEAR(number(element->heightElement()->height()), row.height, 0.01);
    EXPECT_NEAR(number(element->rotateAngleElement()->rotateAngle()), row.angle, 0.01);
}

// For rotate(30) the centre (50,25) moves to (30.8013,46.6506); less half the size that is
// -19.1987 and 21.6506. In the second row the rotation about the centre applies first and the
// shift by 100 after it. The matrix is a quarter turn about the origin. Scaling doubles position
// and size, 10 to 20 and 100 to 200. At 96 pixels to the inch, 10mm is 10 * 96 / 25.4 = 37.7953.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ImportedGeometryTest,
    testing::Values(
        GeometryRow{"Rotate", R"x(<@rect x="0" y="0" width="100" height="50" transform="rotate(30)"/>)x", -19.1987,
                    21.6506, 100, 50, 30},
        GeometryRow{"TranslateThenRotate",
                    R"x(<@rect x="0" y="0" width="100" height="50" transform="translate(100,0) rotate(90,50,25)"/>)x",
                    100, 0, 100, 50, 90},
        GeometryRow{"Matrix", R"x(<@rect x="0" y="0" width="100" height="50" transform="matrix(0,1,-1,0,0,0)"/>)x", -75,
                    25, 100, 50, 90},
        GeometryRow{"Scale", R"x(<@rect x="10" y="10" width="100" height="50" transform="scale(2)"/>)x", 20, 20, 200,
                    100, 0},
        GeometryRow{"Lengths", R"x(<@rect x="10mm" y="1in" width="100" height="50"/>)x", 37.7953, 96, 100, 50, 0}),
    [](const testing::TestParamInfo<GeometryRow>& info) { return std::string(info.param.name); });

struct ColourRow {
    const char* name;
    const char* fill;
    const char* expected;
};

void PrintTo(const ColourRow& row, std::ostream* out)
{
    *out << row.fill;
}

class ImportedColourTest : public ImportedFormsTest, public testing::WithParamInterface<ColourRow> {};

TEST_P(ImportedColourTest, BecomesAnAlphaFirstColourText)
{
    const ColourRow& row = GetParam();
    // The raw string ends after the opening quote of fill, and the last piece closes it. The x
    // delimiter is needed in drawings such as rotate(30)", where a bracket followed by a quote
    // would end a plain raw string.
    auto* shape = dynamic_cast<QLShape*>(
        firstElement(std::string(R"x(<@rect x="0" y="0" width="10" height="10" fill=")x") + row.fill + "\"/>"));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->fill()->color(), row.expected);
}

// The result has the order alpha, red, green, blue, with alpha FF where the form gives none. The
// short form doubles its digits, so 0F8 is 00FF88. An alpha of 0.5 is 127.5 of 255, rounded up to
// 128, which is 80 in hexadecimal.
INSTANTIATE_TEST_SUITE_P(Forms, ImportedColourTest,
                         testing::Values(ColourRow{"Rgb", "rgb(255,0,0)", "#FFFF0000"},
                                         ColourRow{"ShortHex", "#0F8", "#FF00FF88"},
                                         ColourRow{"Rgba", "rgba(255,0,0,0.5)", "#80FF0000"},
                                         ColourRow{"Hsl", "hsl(120,100%,50%)", "#FF00FF00"}),
                         [](const testing::TestParamInfo<ColourRow>& info) { return std::string(info.param.name); });

TEST_F(ImportedFormsTest, AStrokeWidthInMillimetresBecomesPixels)
{
    auto* shape = dynamic_cast<QLShape*>(
        firstElement(R"x(<@rect x="0" y="0" width="10" height="10" stroke="black" stroke-width="0.5mm"/>)x"));
    ASSERT_TRUE(shape);
    // 0.5 * 96 / 25.4 = 1.88976. The text is compared exactly, so this also fixes the six
    // significant digits.
    EXPECT_EQ(shape->stroke()->widthElement()->width(), "1.88976");
    EXPECT_EQ(shape->stroke()->colorElement()->color(), "#FF000000");
}

TEST_F(ImportedFormsTest, SvgInTheDefaultNamespaceGivesTheSameLesson)
{
    const std::string drawing = R"x(<@rect id="r" x="10" y="20" width="100" height="50" fill="rgb(0,128,255)"/>)x"
                                R"x(<@ellipse id="e" cx="200" cy="100" rx="40" ry="20" stroke="red"/>)x"
                                R"x(<@line id="l" x1="0" y1="0" x2="50" y2="60" stroke="black"/>)x";
    std::unique_ptr<QLDocument> prefixed = openForm(drawing);
    ASSERT_TRUE(prefixed);
    std::unique_ptr<QLDocument> byDefault = openForm(drawing, true);
    ASSERT_TRUE(byDefault);
    // Without this count, two imports that both lost their elements would compare as equal.
    ASSERT_EQ(elementCount(pageAt(*prefixed, 0)), 3);
    // The two imports can give their page different ids, so one id is copied over before the whole
    // contents are compared.
    pageAt(*byDefault, 0)->idElement()->setValue(pageAt(*prefixed, 0)->idElement()->value());
    EXPECT_EQ(lessonContent(*byDefault), lessonContent(*prefixed));
}

TEST_F(ImportedFormsTest, AnImagesFillOpacityIsItsOpacity)
{
    std::string content = onePage(
        R"x(<@image xlink:href="images/a.png" x="0" y="0" width="40" height="30" fill-opacity="0.4"/>)x", false);
    // The picture has to lie in the archive at the path that href names. The test calls open
    // itself, as firstElement would write plain XML over this archive.
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("images/a.png", "picture bytes")
                    .add("content.xml", content)
                    .write((mOutput / "form.iwb").string()));
    mDocument = open(mOutput / "form.iwb");
    ASSERT_TRUE(mDocument);
    QLElement* image = elementAt(pageAt(*mDocument, 0), 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "Image");
    EXPECT_EQ(image->opacityElement()->opacity(), "0.4");
}
