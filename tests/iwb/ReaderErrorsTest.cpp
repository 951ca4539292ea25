/*
 * Feeds faulty documents to the loader and checks the exact error code each one gives, and that a
 * failed load ends the session. Most faults sit in a table of content texts; faults of the zip
 * container have a table of their own, where the test also looks for files written outside the
 * working folder. Further tests cover entity declarations, with their memory use, and files lying
 * in the working folder before a load. The codes are part of what callers see, so a row that
 * changes its code marks a change in behaviour.
 */
#include "IWBContentFixture.h"

#include "iwb/IWBDocument.h"
#include "support/EntityExpansion.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using testsupport::TempDir;

namespace {

// One faulty document: the row's name, which also names the test, the full content text and the
// code the load must return.
struct ErrorCase {
    const char* name;
    std::string content;
    int code;
};

// GoogleTest prints the parameter of a failing test through this; the name alone keeps the output
// short, since a content text can hold a thousand nested groups.
std::ostream& operator<<(std::ostream& out, const ErrorCase& errorCase)
{
    return out << errorCase.name;
}

std::string nestedStyleGroups(int levels)
{
    // Opens all the groups before closing the first, so the depth equals the number of levels.
    std::string nested;
    for (int level = 0; level < levels; ++level)
        nested += "<svg:g>";
    for (int level = 0; level < levels; ++level)
        nested += "</svg:g>";
    return nested;
}

// Must stay above the table: objects of one source file are initialised in the order of their
// definitions, and the table's rows copy this text.
const std::string kBackgroundRecord = "<iwb:element ref=\"bg\" background=\"true\"/>";

// The code depends on where a fault is found, not just on its kind. A missing attribute gives the
// incomplete code, but a text link without a target gives invalid arguments. The unknown fill
// "bluish" gives invalid attributes on a rectangle and invalid arguments on a tspan, and a
// malformed "#12" gives invalid arguments even on the rectangle. Both orders of a pageset and a
// loose rectangle are listed, because a drawing may hold pages or bare elements but not a mixture.
const ErrorCase kErrorCases[] = {
    // Document structure.
    {"NotWellFormed", "<?xml version=\"1.0\"?><iwb><svg:svg viewbox=\"0 0 1 1\">", IWBErrorXmlParseFailed},
    {"EmptyFile", "", IWBErrorXmlParseFailed},
    {"RootIsNotIwb", "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" viewbox=\"0 0 1 1\"/>",
     IWBErrorXmlParseFailed},
    {"ViewboxMissing", "<iwb xmlns:svg=\"http://www.w3.org/2000/svg\"><svg:svg width=\"10\"/></iwb>",
     IWBErrorIncompleteAttributes},
    {"ViewboxShort", contentXml("", "", "0 0 800"), IWBErrorInvalidAttributes},
    {"ViewboxNegative", contentXml("", "", "0 0 -800 600"), IWBErrorInvalidArguments},
    {"PageOutsidePageset", contentXml("<svg:page/>"), IWBErrorPageOrPagesetNotDefined},
    {"PagesetAfterRectangle",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/><svg:pageset><svg:page/></svg:pageset>"),
     IWBErrorPageOrPagesetNotDefined},
    {"RectangleAfterPageset",
     contentXml("<svg:pageset><svg:page/></svg:pageset><svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"),
     IWBErrorPageOrPagesetNotDefined},
    {"DuplicateIdentifier",
     contentXml("<svg:rect id=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                "<svg:circle id=\"a\" cx=\"0\" cy=\"0\" r=\"1\"/>"),
     IWBErrorDuplicateIdentifier},
    // Extension records.
    {"ElementRecordWithoutRef", contentXml("", "<iwb:element locked=\"true\"/>"), IWBErrorIncompleteAttributes},
    {"LockOutsideItsTable",
     contentXml("<svg:rect id=\"r\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>",
                "<iwb:element ref=\"r\" locked=\"yes\"/>"),
     IWBErrorInvalidArguments},
    {"GroupAcrossPages",
     contentXml("<svg:pageset><svg:page><svg:rect id=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></svg:page>"
                "<svg:page><svg:rect id=\"b\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></svg:page></svg:pageset>",
                "<iwb:group><iwb:element ref=\"a\"/><iwb:element ref=\"b\"/></iwb:group>"),
     IWBErrorInvalidParent},
    {"LinkRecordWithoutFile",
     contentXml("<svg:a id=\"l\" xlink:href=\"#x\"/>", "<iwb:link ref=\"l\"/>"), IWBErrorIncompleteAttributes},
    {"LinkRecordOnRectangle",
     contentXml("<svg:rect id=\"r\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>",
                "<iwb:link ref=\"r\" file=\"internal\"/>"),
     IWBErrorRefIncorrectType},
    {"LinkRecordKeywordOutsideItsTable",
     contentXml("<svg:a id=\"l\" xlink:href=\"#x\"/>", "<iwb:link ref=\"l\" file=\"elsewhere\"/>"),
     IWBErrorInvalidArguments},
    {"TextLinkRecordKeywordOutsideItsTable",
     contentXml("<svg:text x=\"0\" y=\"0\"><svg:a id=\"t\" xlink:href=\"#x\">ab</svg:a></svg:text>",
                "<iwb:link ref=\"t\" file=\"elsewhere\"/>"),
     IWBErrorInvalidArguments},
    {"ContainerLinkWithoutTarget", contentXml("<svg:a id=\"l\"/>"), IWBErrorIncompleteAttributes},
    // Backgrounds.
    {"BackgroundInGroup",
     contentXml("<svg:rect id=\"bg\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                "<svg:rect id=\"r\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>",
                "<iwb:group><iwb:element ref=\"bg\" background=\"true\"/><iwb:element ref=\"r\"/></iwb:group>"),
     IWBErrorBackgroundElementInGroup},
    {"BackgroundRectangleNotFirst",
     contentXml("<svg:circle cx=\"0\" cy=\"0\" r=\"1\"/><svg:rect id=\"bg\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>",
                kBackgroundRecord),
     IWBErrorBackgroundElementPosition},
    {"BackgroundRectangleNotOnThePage",
     contentXml("<svg:g><svg:rect id=\"bg\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></svg:g>", kBackgroundRecord),
     IWBErrorRefInvalid},
    // Elements and values.
    {"RectangleWithoutHeight", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\"/>"), IWBErrorIncompleteAttributes},
    {"HeightInEm", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"10em\"/>"), IWBErrorInvalidAttributes},
    {"LengthWithoutNumber", contentXml("<svg:circle cx=\"px\" cy=\"0\" r=\"1\"/>"), IWBErrorInvalidAttributes},
    {"OvalBeyondTheFloatRange", contentXml("<svg:ellipse cx=\"3e38\" cy=\"0\" rx=\"3e38\" ry=\"1\"/>"),
     IWBErrorInvalidAttributes},
    {"NegativeSize", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"-1\" height=\"1\"/>"), IWBErrorInvalidArguments},
    {"PolylineWithoutPoints", contentXml("<svg:polyline/>"), IWBErrorIncompleteAttributes},
    {"PointWithoutY", contentXml("<svg:polygon points=\"1,2 3,\"/>"), IWBErrorInvalidAttributes},
    {"UnknownFillKeyword", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"bluish\"/>"),
     IWBErrorInvalidAttributes},
    {"MalformedHexColour", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#12\"/>"),
     IWBErrorInvalidArguments},
    {"HexColourWithOtherLetters", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#12g\"/>"),
     IWBErrorInvalidArguments},
    {"MalformedRgbColour", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"rgb(1,2\"/>"),
     IWBErrorInvalidArguments},
    {"RgbChannelOutOfRange", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"rgb(300,0,0)\"/>"),
     IWBErrorInvalidArguments},
    {"OpacityNotANumber", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill-opacity=\"half\"/>"),
     IWBErrorInvalidArguments},
    {"OpacityOutOfRange", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill-opacity=\"2\"/>"),
     IWBErrorInvalidArguments},
    {"UnknownLineJoinOnRectangle",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" stroke-linejoin=\"pointy\"/>"),
     IWBErrorInvalidAttributes},
    {"UnknownLineCap", contentXml("<svg:line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" stroke-linecap=\"pointy\"/>"),
     IWBErrorInvalidAttributes},
    {"EmptyDashValue",
     contentXml("<svg:line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" stroke-dasharray=\"5,\"/>"), IWBErrorInvalidAttributes},
    {"TranslateWithThreeNumbers",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" transform=\"translate(1 2 3)\"/>"),
     IWBErrorInvalidArguments},
    {"TransformWithATrailingComma",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" transform=\"scale(1,)\"/>"),
     IWBErrorInvalidArguments},
    {"ScaledStyleGroupRecordedAsAList",
     contentXml("<svg:g transform=\"matrix(1 0 0 1 0)\"/>"), IWBErrorInvalidArguments},
    {"RotateWithTwoNumbers",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" transform=\"rotate(1,2)\"/>"),
     IWBErrorInvalidArguments},
    {"UnknownTransform",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" transform=\"shear(2)\"/>"),
     IWBErrorInvalidArguments},
    {"ImageOutsideTheImagesFolder",
     contentXml("<svg:image x=\"0\" y=\"0\" width=\"1\" height=\"1\" xlink:href=\"videos/a.png\"/>"),
     IWBErrorRefNotAllocated},
    {"VideoOutsideTheMediaFolders",
     contentXml("<svg:video x=\"0\" y=\"0\" width=\"1\" height=\"1\" xlink:href=\"audio/a.mp3\"/>"),
     IWBErrorRefNotAllocated},
    {"ImageNotAmongTheFiles",
     contentXml("<svg:image x=\"0\" y=\"0\" width=\"1\" height=\"1\" xlink:href=\"images/a.png\"/>"),
     IWBErrorInvalidArguments},
    {"ImageWithoutReference", contentXml("<svg:image x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"),
     IWBErrorIncompleteAttributes},
    {"TextAreaWithoutWidth", contentXml("<svg:textarea x=\"0\" y=\"0\" height=\"1\"/>"),
     IWBErrorIncompleteAttributes},
    {"UnknownTextAlign", contentXml("<svg:textarea x=\"0\" y=\"0\" width=\"1\" height=\"1\" text-align=\"left\"/>"),
     IWBErrorNotDefined},
    {"UnknownFontStyle", contentXml("<svg:text x=\"0\" y=\"0\" font-style=\"slanted\"/>"), IWBErrorInvalidArguments},
    {"TspanWithBadFill", contentXml("<svg:text x=\"0\" y=\"0\"><svg:tspan fill=\"bluish\">a</svg:tspan></svg:text>"),
     IWBErrorInvalidArguments},
    {"TspanWithUnknownDecoration",
     contentXml("<svg:text x=\"0\" y=\"0\"><svg:tspan text-decoration=\"blink\">a</svg:tspan></svg:text>"),
     IWBErrorInvalidArguments},
    {"TextLinkWithoutTarget", contentXml("<svg:text x=\"0\" y=\"0\"><svg:a>a</svg:a></svg:text>"),
     IWBErrorInvalidArguments},
    {"LineBreakInATextBox", contentXml("<svg:text x=\"0\" y=\"0\">a<svg:tbreak/>b</svg:text>"),
     IWBErrorRefIncorrectType},
    {"DeepNesting", contentXml(nestedStyleGroups(1000)), IWBErrorXmlParseFailed},
};

// Joins the content fixture, which supplies the load helper, with the parameter interface, so each
// row runs on a fixture of its own.
class ReaderErrors : public IWBContentTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ReaderErrors, RefuseTheFileWithTheirCode)
{
    EXPECT_EQ(load(GetParam().content), GetParam().code);
    // A failed load leaves no session.
    EXPECT_EQ(IWB_ViewSetClientBounds(0, 0, 1, 1), IWBErrorLibraryNotInitialized);
}

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReaderErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(IWBSessionTest, LoadingAMissingFileOrNoPathFails)
{
    testsupport::TempDir folder;
    EXPECT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8((folder / "missing.iwb").c_str())), IWBErrorFileOpen);
    // The failed load above has ended the session, so a new one is needed before the next load can
    // be judged by its own fault.
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8(mWorkingFolder.str().c_str())), 0);
    // Handle 0 stands for no path at all and fails as an unzip error, unlike a path to a file that
    // does not exist.
    EXPECT_EQ(IWB_DocumentLoad(0), IWBErrorUnzipFailed);
}

// One faulty container: its entries, as pairs of name and bytes in the order they are written, and
// the code the load must return.
struct ContainerCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    int code;
};

// Prints just the row's name, so a failure does not dump the bytes of the entries.
std::ostream& operator<<(std::ostream& out, const ContainerCase& containerCase)
{
    return out << containerCase.name;
}

// The second row carries a valid content.xml, so the entry that climbs out of the folder is the
// only reason for its refusal. That entry comes first, ahead of the content.
const ContainerCase kContainerCases[] = {
    {"WithoutContent", {{"images/a.png", "png"}}, IWBErrorFileOpen},
    {"WithAnEntryOutsideTheWorkingFolder", {{"../escaped.txt", "x"}, {"content.xml", contentXml("")}},
     IWBErrorInvalidArguments},
};

class ContainerErrors : public IWBSessionTest, public testing::WithParamInterface<ContainerCase> {};

TEST_P(ContainerErrors, RefuseTheFileAndWriteNothingOutsideTheWorkingFolder)
{
    // The container lies in a folder of its own, apart from the working folder it is unpacked
    // into.
    TempDir folder;
    std::string path = (folder / "container.iwb").string();
    testsupport::ZipBuilder builder;
    // Adds the entries in table order, since the order inside the archive decides what the loader
    // meets first.
    for (const auto& [name, bytes] : GetParam().entries)
        builder.add(name, bytes);
    ASSERT_TRUE(builder.write(path));
    EXPECT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str())), GetParam().code);
    // The name "../escaped.txt", taken relative to the working folder, would end up in its parent,
    // so that is the place to look.
    EXPECT_FALSE(std::filesystem::exists(mWorkingFolder.path().parent_path() / "escaped.txt"));
}

// Gives these rows their own suite name, apart from the content rows above.
INSTANTIATE_TEST_SUITE_P(Containers, ContainerErrors, testing::ValuesIn(kContainerCases),
                         [](const testing::TestParamInfo<ContainerCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The namespace attributes for a root element that is not built by contentXml. The leading
// std::string makes the plus signs join text.
const std::string kRootNamespaces = std::string("xmlns:iwb=\"") + kIWBNamespaceName + "\" xmlns:svg=\""
                                    + kIWBSvgNamespaceName + "\"";

TEST_F(IWBContentTest, ADocumentDeclaringAnEntityIsRefusedBeforeAnyAttributeIsRead)
{
    // The peak is a high-water mark of the whole process, so it has to be taken before the load;
    // the difference afterwards is what the load added to it.
    long before = testsupport::peakResidentKilobytes();
    EXPECT_EQ(load(testsupport::entityExpansionDocument("iwb", kRootNamespaces)), IWBErrorXmlParseFailed);
    // The limit is in kilobytes: 100 * 1024 of them are 100 MiB. A parser that expanded the nested
    // entities before refusing the document could pass the error check above but not this one.
    EXPECT_LT(testsupport::peakResidentKilobytes() - before, 100 * 1024);
}

TEST_F(IWBContentTest, AnEntityInTextIsNeverExpandedIntoASave)
{
    std::string content = contentXml("<svg:text x=\"0\" y=\"0\">&e;</svg:text>");
    // A document type declaration has to stand before the root element, hence the insertion in
    // front of the iwb tag. The entity is declared with harmless short text, so the refusal here
    // cannot come from its size.
    content.insert(content.find("<iwb "), "<!DOCTYPE iwb [<!ENTITY e \"expanded\">]>\n");
    EXPECT_EQ(load(content), IWBErrorXmlParseFailed);
    std::string path = (mInput / "saved.iwb").string();
    // The result of the save is left unchecked on purpose of the test's question: whatever the
    // file holds, the entity's text must not be in it.
    IWB_DocumentSave(IWB_StringFromUTF8(path.c_str()));
    EXPECT_EQ(testsupport::readFile(path).find("expanded"), std::string::npos);
}

TEST_F(IWBContentTest, ADoctypeWithoutEntitiesStillLoads)
{
    std::string content = contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>");
    // A declaration that only names a public DTD is common in SVG files. It declares no entity
    // itself, so refusing every DOCTYPE would fail here.
    content.insert(content.find("<iwb "), "<!DOCTYPE iwb PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                          "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
    EXPECT_EQ(load(content), 0);
}

TEST_F(IWBSessionTest, AContainerWithoutContentNeverLoadsWhatAnEarlierDocumentLeft)
{
    // Plants a perfectly valid content.xml and an image, as an earlier document would leave them.
    // If the loader unpacked over them without clearing, it would find this content and report
    // success.
    testsupport::writeFile(mWorkingFolder / "content.xml", contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"));
    testsupport::writeFile(mWorkingFolder / "images" / "old.png", "old");
    TempDir folder;
    std::string path = (folder / "container.iwb").string();
    testsupport::ZipBuilder builder;
    // The container has an image but no content.xml, so the load may only end in a file error.
    builder.add("images/a.png", "png");
    ASSERT_TRUE(builder.write(path));
    EXPECT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str())), IWBErrorFileOpen);
    // The old image must be gone too, though the load failed: clearing does not wait for a
    // complete container.
    EXPECT_FALSE(std::filesystem::exists(mWorkingFolder / "images" / "old.png"));
}

TEST_F(IWBSessionTest, AContainerInsideTheWorkingFolderIsKeptWhileItLoads)
{
    // Loading clears the working folder of earlier files, so a container lying inside it could be
    // deleted before it is read. The loader has to spare that one file.
    std::string path = (mWorkingFolder / "temp.iwb").string();
    testsupport::ZipBuilder builder;
    builder.add("images/a.png", "png");
    builder.add("content.xml", contentXml(""));
    ASSERT_TRUE(builder.write(path));
    EXPECT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str())), 0);
    // The container must still exist after the load, not merely long enough to be unpacked.
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
