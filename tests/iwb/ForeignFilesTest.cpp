/*
 * Checks that content and containers written in other programs' ways load like the form this
 * library writes. For content, each pair of texts is loaded in a session of its own and the two
 * document dumps are compared, so a difference in any dumped value fails the test. A further test
 * saves a document and loads the result again. For containers, a zip is built from a list of
 * entries, loaded, and judged by the listed media files and the media on the first page. The cases
 * are table rows, and googletest turns every row into a separately named test.
 */
#include "IWBContentFixture.h"
#include "IWBDocumentDump.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// Binds the three prefixes the samples use. Samples that test other bindings spell out their own
// declarations instead of using this.
const std::string kNamespaces = std::string("xmlns:iwb=\"") + kIWBNamespaceName + "\" xmlns:svg=\""
                                + kIWBSvgNamespaceName + "\" xmlns:xlink=\"" + kIWBXLinkNamespaceName + "\"";

// A whole content file around the root's content, with the root's start tag given.
std::string rootWith(const std::string& startTag, const std::string& content, const std::string& endTag = "</iwb>")
{
    // The end tag is a separate argument because it has to match the start tag's prefix: a root
    // opened as iwb:iwb needs </iwb:iwb>, or the text would not be well-formed XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + startTag + content + endTag + "\n";
}

// The id r is what kLockRecord and the link samples refer to, so the three must change together.
// These strings stand before kForms because objects in one source file are initialised in order of
// definition, and kForms copies them while it is being built.
const std::string kRectangle = "<svg:rect id=\"r\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"red\"/>";
const std::string kLockRecord = "<iwb:element ref=\"r\" locked=\"true\"/>";

// Rectangles filled with each colour text ("" for none).
std::string rectangles(std::initializer_list<const char*> fills)
{
    // Each text goes between the quotes unescaped, so an entry may close the fill attribute and
    // open another: rgb(255,0,0)" fill-opacity="0.5 becomes fill="rgb(255,0,0)"
    // fill-opacity="0.5", the closing quote coming from here. An empty text leaves out the fill
    // attribute altogether, which differs from an empty fill.
    std::string drawing;
    for (const char* fill : fills)
        drawing += std::string("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"") + (*fill ? " fill=\"" : "")
                   + fill + (*fill ? "\"" : "") + "/>";
    return drawing;
}

// A file another program may write, and the form this library writes of the same content.
struct EquivalentForm {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string foreign;
    std::string own;
};

// Lets googletest print a failing parameter by its name; without it the raw bytes of the struct
// would be shown. It has to stay in the struct's namespace to be found.
std::ostream& operator<<(std::ostream& out, const EquivalentForm& form)
{
    return out << form.name;
}

// Percentages use the view box: with 0 0 1 7, cy 50% is 3.5, rx 25% is 0.25, and r 20% is taken of
// sqrt((1+49)/2) = 5, giving 1. The rightmost transform applies first: scale(2) translate(1) takes
// point 1,1 to 2,1 and then 4,2. In RotatedScale the 2 by 1 rectangle grows to 4 by 2 with centre
// (2,1); turning by 90 degrees moves that centre to (-1,2), so the box starts at (-3,1) and
// rotates about its own centre. Opacity multiplies with alpha: 0.5 times 0.5 is 0.25.
const EquivalentForm kForms[] = {
    // Names by namespace.
    {"SvgInTheDefaultNamespace",
     rootWith("<iwb " + std::string("xmlns:iwb=\"") + kIWBNamespaceName + "\" version=\"1.0\">",
              std::string("<svg xmlns=\"") + kIWBSvgNamespaceName
                  + "\" viewBox=\"0 0 800 600\"><rect id=\"r\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"red\"/>"
                    "</svg>"
                  + kLockRecord),
     contentXml(kRectangle, kLockRecord)},
    {"PrefixedRoot",
     rootWith("<iwb:iwb " + kNamespaces + " version=\"1.0\">", "<svg:svg viewbox=\"0 0 800 600\">" + kRectangle
                                                                    + "</svg:svg>" + kLockRecord,
              "</iwb:iwb>"),
     contentXml(kRectangle, kLockRecord)},
    {"IwbInTheDefaultNamespace",
     rootWith(std::string("<iwb xmlns=\"") + kIWBNamespaceName + "\" xmlns:svg=\"" + kIWBSvgNamespaceName
                  + "\" version=\"1.0\">",
              "<svg:svg viewbox=\"0 0 800 600\">" + kRectangle + "</svg:svg><element ref=\"r\" locked=\"true\"/>"),
     contentXml(kRectangle, kLockRecord)},
    {"DraftNamespace",
     rootWith(std::string("<iwb xmlns:iwb=\"") + kIWBDraftNamespaceName + "\" xmlns:svg=\"" + kIWBSvgNamespaceName
                  + "\" version=\"1.0\">",
              "<svg:svg viewbox=\"0 0 800 600\">" + kRectangle + "</svg:svg>" + kLockRecord),
     contentXml(kRectangle, kLockRecord)},
    {"XLinkBoundToAnotherPrefix",
     contentXml("<svg:a xmlns:xl=\"http://www.w3.org/1999/xlink\" xl:href=\"#r\">" + kRectangle + "</svg:a>"),
     contentXml("<svg:a xlink:href=\"#r\">" + kRectangle + "</svg:a>")},
    {"PlainHref", contentXml("<svg:a href=\"#r\">" + kRectangle + "</svg:a>"),
     contentXml("<svg:a xlink:href=\"#r\">" + kRectangle + "</svg:a>")},
    // SVG's spellings and value grammar.
    {"ViewBoxInSvgSpelling",
     rootWith("<iwb " + kNamespaces + ">", "<svg:svg viewBox=\"0,0 800,600\">" + kRectangle + "</svg:svg>"),
     contentXml(kRectangle)},
    {"PageSetInCamelCase",
     contentXml("<svg:pageSet><svg:page>" + kRectangle + "</svg:page><svg:page/></svg:pageSet>"),
     contentXml("<svg:pageset><svg:page>" + kRectangle + "</svg:page><svg:page/></svg:pageset>")},
    {"TransformNumbersSeparatedBySpaces",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" transform=\"translate(10 -20)\nrotate(30 1 2),"
                "translate(5)rotate(-4)\"/>"),
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\""
                " transform=\"translate(10,-20) rotate(30,1,2) translate(5,0) rotate(-4,0,0)\"/>")},
    {"BooleansInCapitals",
     contentXml("<svg:text x=\"0\" y=\"0\" editable=\"FALSE\"/>" + kRectangle,
                "<iwb:element ref=\"r\" locked=\"True\" replicate=\"FALSE\"/>"),
     contentXml("<svg:text x=\"0\" y=\"0\" editable=\"false\"/>" + kRectangle,
                "<iwb:element ref=\"r\" locked=\"true\" replicate=\"false\"/>")},
    {"ColourForms",
     contentXml(rectangles({"rgba(255,0,0,0.5)", "rgb(255 0 0 / 50%)", "#f00f", "#ff000000", "hsl(120, 100%, 50%)",
                            "hsla(0deg 100% 50% / 0.25)", "transparent", "currentColor", "RebeccaPurple", "inherit"})),
     contentXml(rectangles({"rgb(255,0,0)\" fill-opacity=\"0.5", "rgb(255,0,0)\" fill-opacity=\"0.5",
                            "rgb(255,0,0)\" fill-opacity=\"1", "rgb(255,0,0)\" fill-opacity=\"0", "rgb(0,255,0)",
                            "rgb(255,0,0)\" fill-opacity=\"0.25", "rgb(0,0,0)\" fill-opacity=\"0", "rgb(0,0,0)",
                            "rgb(102,51,153)", ""}))},
    {"AnOpacityTimesTheColoursAlpha", contentXml(rectangles({"rgba(0,0,255,0.5)\" fill-opacity=\"0.5"})),
     contentXml(rectangles({"rgb(0,0,255)\" fill-opacity=\"0.25"}))},
    {"LengthsWithUnits",
     contentXml("<svg:rect x=\"1in\" y=\"72pt\" width=\"2.54cm\" height=\"25.4MM\"/>"
                "<svg:ellipse cx=\"6pc\" cy=\"50%\" rx=\"25%\" ry=\"10 px\"/><svg:circle cx=\"0\" cy=\"0\" r=\"20%\"/>"
                "<svg:text x=\"0\" y=\"0\" font-size=\"12pt\"/><svg:line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\""
                " stroke-width=\"0.75pt\"/>",
                "", "0 0 1 7"),
     contentXml("<svg:rect x=\"96\" y=\"96\" width=\"96\" height=\"96\"/>"
                "<svg:ellipse cx=\"96\" cy=\"3.5\" rx=\"0.25\" ry=\"10\"/><svg:circle cx=\"0\" cy=\"0\" r=\"1\"/>"
                "<svg:text x=\"0\" y=\"0\" font-size=\"16\"/><svg:line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\""
                " stroke-width=\"1\"/>",
                "", "0 0 1 7")},
    {"PointsAndDashesInEverySeparation",
     contentXml("<svg:polyline points=\"1 2 3 4\" stroke-dasharray=\"5 3\"/><svg:polyline points=\"1,2,3,4\"/>"
                "<svg:polygon points=\"\t1,2\n3\r\n4 \"/><svg:polyline points=\"1-2-3-4\" stroke=\"red\" stroke-dasharray=\"none\"/>"),
     contentXml("<svg:polyline points=\"1,2 3,4\" stroke-dasharray=\"5,3\"/><svg:polyline points=\"1,2 3,4\"/>"
                "<svg:polygon points=\"1,2 3,4\"/><svg:polyline points=\"1,-2 -3,-4\" stroke=\"red\"/>")},
    // Transforms folded into the geometry.
    {"ScaleOfARectangle", contentXml("<svg:rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" transform=\"scale(2)\"/>"),
     contentXml("<svg:rect x=\"2\" y=\"4\" width=\"6\" height=\"8\"/>")},
    {"MatrixOfALine",
     contentXml("<svg:line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" transform=\"matrix(2 0 0 3 10 20)\"/>"),
     contentXml("<svg:line x1=\"12\" y1=\"26\" x2=\"16\" y2=\"32\"/>")},
    {"ScaleAndTranslationOfAPolyline",
     contentXml("<svg:polyline points=\"0,0 1,1\" transform=\"scale(2) translate(1)\"/>"),
     contentXml("<svg:polyline points=\"2,0 4,2\"/>")},
    {"RotatedScale",
     contentXml("<svg:rect x=\"0\" y=\"0\" width=\"2\" height=\"1\" transform=\"rotate(90) scale(2)\"/>"),
     contentXml("<svg:rect x=\"-3\" y=\"1\" width=\"4\" height=\"2\" transform=\"rotate(90,-1,2)\"/>")},
    {"ScaledGroup",
     contentXml("<svg:g transform=\"scale(2)\"><svg:circle cx=\"1\" cy=\"1\" r=\"1\"/>"
                "<svg:g transform=\"translate(1,0)\"><svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></svg:g>"
                "</svg:g>"),
     contentXml("<svg:g><svg:circle cx=\"2\" cy=\"2\" r=\"2\"/>"
                "<svg:g><svg:rect x=\"2\" y=\"0\" width=\"2\" height=\"2\"/></svg:g></svg:g>")},
    {"TranslatedGroupKeepsItsList",
     contentXml("<svg:g transform=\"translate(1 2)\"><svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\""
                " transform=\"scale(3)\"/></svg:g>"),
     contentXml("<svg:g transform=\"translate(1,2)\"><svg:rect x=\"0\" y=\"0\" width=\"3\" height=\"3\"/></svg:g>")},
    // What the reader does not know costs only itself.
    {"UnknownElementsAndRecords",
     contentXml("<svg:foo/><x:namedview xmlns:x=\"urn:other\"><svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                "</x:namedview><svg:pageset><iwb:note/><svg:page><svg:blur/>"
                + kRectangle + "</svg:page><svg:defs/></svg:pageset><svg:foo/>",
                "<iwb:unknown/>" + kLockRecord + "<iwb:extra a=\"1\"/>"),
     contentXml("<svg:pageset><svg:page>" + kRectangle + "</svg:page></svg:pageset>", kLockRecord)},
    {"DescriptiveElementsAnywhere",
     contentXml("<svg:title>t</svg:title><svg:desc>d</svg:desc><svg:rect id=\"r\" x=\"1\" y=\"2\" width=\"3\""
                " height=\"4\" fill=\"red\"><svg:title>inside</svg:title></svg:rect>"
                "<svg:text x=\"0\" y=\"0\">a<svg:title>no</svg:title>b<svg:metadata><m>x</m></svg:metadata></svg:text>",
                "<svg:metadata/>" + kLockRecord),
     contentXml(kRectangle + "<svg:text x=\"0\" y=\"0\">ab</svg:text>", kLockRecord)},
    {"RecordsNamingNothing",
     contentXml(kRectangle, "<iwb:element ref=\"missing\" locked=\"true\"/><iwb:link ref=\"missing\" file=\"internal\"/>"
                            "<iwb:tspan ref=\"missing\" background-fill=\"red\"/>"
                            "<iwb:group><iwb:element ref=\"r\"/></iwb:group><iwb:group/>"
                            "<iwb:group><iwb:element ref=\"r\"/><iwb:element ref=\"missing\"/></iwb:group>"
                            "<iwb:meta name=\"author\">someone</iwb:meta>"
                            + kLockRecord),
     contentXml(kRectangle, kLockRecord)},
};

// Combines the content fixture, which supplies load and the working folder, with one table row as
// the parameter.
class ForeignForms : public IWBContentTest, public testing::WithParamInterface<EquivalentForm> {
protected:
    // The document a content file loads as, in a session of its own.
    std::string loadedDocument(const std::string& content)
    {
        // A failed load becomes part of the returned text instead of ending the test here, because
        // a fatal assertion can't be used in a function that returns a string.
        int status = load(content);
        std::string document = status == 0 ? dumpDocument() : "load failed with " + std::to_string(status);
        // The dump has to be taken before this, as terminating ends the session that holds the
        // document. Starting again on the same working folder lets one test load two files without
        // the first leaving elements or identifiers in the second.
        IWB_LibraryTerminate();
        EXPECT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8(mWorkingFolder.str().c_str())), 0);
        return document;
    }
};

TEST_P(ForeignForms, LoadAsTheFormThisLibraryWrites)
{
    std::string own = loadedDocument(GetParam().own);
    // Needed before the comparison: if both forms failed with the same status, the two texts would
    // be equal and the test would pass without having loaded anything.
    ASSERT_EQ(own.find("load failed"), std::string::npos) << own;
    EXPECT_EQ(loadedDocument(GetParam().foreign), own);
}

// Without the name function the tests would be numbered by position, and the numbers would shift
// whenever a row is inserted. With it a case can be picked by name, such as
// Files/ForeignForms.LoadAsTheFormThisLibraryWrites/PrefixedRoot.
INSTANTIATE_TEST_SUITE_P(Files, ForeignForms, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<EquivalentForm>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Covers the round trip: load, save, load the saved text in a new session, and compare the dumps
// taken before and after.
TEST_F(IWBContentTest, ASavedDocumentCarriesTheStandardNamespaceAndLoadsTheSame)
{
    // The rectangle has an id and the text element has none, so the save meets both an existing
    // identifier and one it must supply.
    ASSERT_EQ(load(contentXml(kRectangle + "<svg:text x=\"0\" y=\"0\">ab</svg:text>", kLockRecord)), 0);
    // Saving must come before the dump. It gives identifiers to elements that lack them, and the
    // reloaded document will contain those; a dump taken earlier would differ from the later one.
    std::string content = saved();
    std::string before = dumpDocument();  // with the identifiers the save gave
    // The address is written out here rather than taken from kIWBNamespaceName, so a change to
    // that constant can't change the expectation along with it.
    EXPECT_NE(content.find("xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\""), std::string::npos) << content;
    EXPECT_EQ(content.find("becta"), std::string::npos);
    // The saved text is loaded into an empty session; otherwise the identifiers of the first
    // document would still be in use.
    IWB_LibraryTerminate();
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8(mWorkingFolder.str().c_str())), 0);
    ASSERT_EQ(load(content), 0);
    EXPECT_EQ(dumpDocument(), before);
}

}  // namespace

namespace {

// The reference goes into the attribute as it stands, so it must already be escaped for XML. The
// extension is a complete attribute and has to begin with a space, since it follows directly on
// the closing quote.
std::string imageNamed(const std::string& reference, const std::string& extension = "")
{
    return "<svg:image x=\"0\" y=\"0\" width=\"1\" height=\"1\" xlink:href=\"" + reference + "\"" + extension + "/>";
}

// A container another program may write, and the media its content loads with.
struct ContainerForm {
    const char* name;
    // Pairs of entry name and bytes, added to the zip in this order. The media bytes are
    // placeholders such as png; the expectations concern names and places, not picture data.
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> images;  // file paths below the working folder, in list order
    // Videos and flash are listed apart although content names both with svg:video: clip.mpg is
    // expected here and movie.swf in the flash list.
    std::vector<std::string> videos;
    std::vector<std::string> flash;
    std::vector<int> extensions;  // of the page's media in order
};

std::ostream& operator<<(std::ostream& out, const ContainerForm& form)
{
    return out << form.name;
}

// An image used twice is one file but two media: b.png appears once in images, while extensions
// has four entries for two videos and two images. In the encoded case the entry name holds byte
// 0x82, é in code page 437, and the reference holds %C3%A9, é in UTF-8, and %20, a space; both
// must meet in the UTF-8 name café 1.png. Extensions are recognised in either attribute spelling
// and either case, png giving 6 and JPG giving 1, while an unknown one gives 0 and its image still
// loads.
const ContainerForm kContainers[] = {
    {"ArchiverFolderIsIgnored",
     {{"__MACOSX/images/._a.png", "junk"}, {"__MACOSX/._content.xml", "junk"}, {"images/a.png", "png"},
      {"content.xml", contentXml(imageNamed("images/a.png"))}},
     {"images/a.png"}, {}, {}, {0}},
    {"MediaInOtherFolders",
     {{"video/clip.mpg", "mpg"}, {"video/movie.swf", "swf"}, {"images/sub/b.png", "png"},
      {"content.xml", contentXml("<svg:video x=\"0\" y=\"0\" width=\"1\" height=\"1\" xlink:href=\"video/clip.mpg\"/>"
                                 "<svg:video x=\"0\" y=\"0\" width=\"1\" height=\"1\" xlink:href=\"video/movie.swf\"/>"
                                 + imageNamed("images/sub/b.png") + imageNamed("images/sub/b.png"))}},
     {"images/sub/b.png"}, {"video/clip.mpg"}, {"video/movie.swf"}, {0, 0, 0, 0}},
    {"PercentEncodedReferenceAndCodePage437Name",
     {{"images/caf\x82 1.png", "png"}, {"content.xml", contentXml(imageNamed("images/caf%C3%A9%201.png"))}},
     {"images/caf\xC3\xA9 1.png"}, {}, {}, {0}},
    {"RequiredExtensionsOfOtherForms",
     {{"images/a.png", "png"}, {"images/b.jpg", "jpg"}, {"images/c.gif", "gif"},
      {"content.xml",
       contentXml(imageNamed("images/a.png", " requiredExtensions=\"http://www.imsglobal.org/xsd/iwb_v1p0/png\"")
                  + imageNamed("images/b.jpg", " requiredExtension=\"http://www.becta.org.uk/iwb/JPG\"")
                  + imageNamed("images/c.gif", " requiredExtension=\"urn:other/unknown\""))}},
     {"images/a.png", "images/b.jpg", "images/c.gif"}, {}, {}, {6, 1, 0}},
};

// Returns the listed paths in list order, relative to the folder, so the table can hold short
// names although the working folder differs from run to run.
std::vector<std::string> filesBelow(const std::filesystem::path& folder, int kind)
{
    std::vector<std::string> paths;
    IWBHandle files = IWB_DocumentGetFiles(kind);
    for (int index = 0; index < IWB_ArrayGetCount(files); ++index) {
        std::string path = textOf(IWB_FileGetPath(IWB_ArrayGetAtIndex(files, index)));
        // Works on the path text alone and does not look at the disk. A file listed outside the
        // folder would show up with leading dots and fail the comparison.
        paths.push_back(std::filesystem::path(path).lexically_relative(folder).string());
    }
    return paths;
}

// Uses the plain session fixture, not the content one, because these cases supply whole containers
// with their own content.xml.
class ContainerForms : public IWBSessionTest, public testing::WithParamInterface<ContainerForm> {};

TEST_P(ContainerForms, LoadWithTheMediaTheirContentNames)
{
    // The container gets a temporary folder of its own, apart from the working folder, so what is
    // found below the working folder can't be the container itself. The folder object has to live
    // until the load is done.
    testsupport::TempDir folder;
    std::string path = (folder / "container.iwb").string();
    testsupport::ZipBuilder builder;
    for (const auto& [name, bytes] : GetParam().entries)
        builder.add(name, bytes);
    // ASSERT is used for writing and loading because the lists checked below would say nothing
    // about a container that never loaded.
    ASSERT_TRUE(builder.write(path));
    ASSERT_EQ(IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str())), 0);
    EXPECT_EQ(filesBelow(mWorkingFolder.path(), IWBFileKindImages), GetParam().images);
    EXPECT_EQ(filesBelow(mWorkingFolder.path(), IWBFileKindVideos), GetParam().videos);
    EXPECT_EQ(filesBelow(mWorkingFolder.path(), IWBFileKindFlash), GetParam().flash);
    std::vector<int> extensions;
    // The samples name no page set, so their media land on a single page, reached as index 0.
    // Child order is drawing order, which ties each extension to its place in the content.
    IWBHandle children = IWB_ContainerGetChildren(IWB_ArrayGetAtIndex(IWB_GetPages(), 0));
    for (int index = 0; index < IWB_ArrayGetCount(children); ++index)
        extensions.push_back(IWB_MediaGetExtension(IWB_ArrayGetAtIndex(children, index)));
    EXPECT_EQ(extensions, GetParam().extensions);
    // Leaving the archiver's folder out of the media lists is not enough; it must not be unpacked
    // into the working folder either.
    EXPECT_FALSE(std::filesystem::exists(mWorkingFolder / "__MACOSX"));
}

// Takes the suffix from the row's name, so the names in kContainers follow the same rule as those
// in kForms: unique, and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Containers, ContainerForms, testing::ValuesIn(kContainers),
                         [](const testing::TestParamInfo<ContainerForm>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
