/*
 * Builds pages, page sets and document roots, in memory or from XML start tags, and compares the
 * XML they write or the state of their lists. Expected page text takes the id from the page under
 * test, since a new page brings its own. Many cases pin down ownership: background images are
 * copied, while pages and elements are handed over as pointers. A separate table runs one
 * operation at a time on a page set of three pages and checks the resulting order.
 */
#include "ModelTestSupport.h"

#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSchemaNameSpace.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLVersion.h"
#include "model/QLXmlNodes.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <cstring>

using modeltest::readFirst;
using modeltest::serialize;

namespace {

// Starts with a space so that it can follow a tag name directly. The xsi declaration comes before
// xsd, which is the order a new root writes.
const char* const kNamespaces = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                                R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// Name and id are read back from the page, so the expectation holds for whatever id the page was
// given. Pass false for withColor when the page is written as part of a saved selection.
std::string pageText(QLPage& page, const std::string& inner, bool withColor = true)
{
    return "<" + page.name() + " Id=\"" + page.idElement()->value() + "\"" +
           (withColor ? " Color=\"#FFFFFFFF\"" : "") + ">" + inner + "</" + page.name() + ">";
}

const char* const kEmptySize = "<Size><Width>0.0</Width><Height>0.0</Height></Size>";

TEST(PageTree, NewRootWritesDeclarationsVersionAndAnEmptyPageset)
{
    QLQuillora root;
    EXPECT_EQ(serialize(root.createNode()),
              std::string("<Quillora") + kNamespaces + R"( Version="1.0"><Pageset/></Quillora>)");
}

TEST(PageTree, NewPageWritesIdColorWalletAndSize)
{
    QLPage page;
    EXPECT_EQ(serialize(page.createNode()), pageText(page, std::string("<WordWallet/>") + kEmptySize));
}

TEST(PageTree, PageWritesOnlyTheObjectsThatPagesHold)
{
    QLPage page;
    page.addElement(new modeltest::NamedElement("Text"));
    page.addElement(new modeltest::NamedElement("Paragraph"));
    // A null element has to be tolerated and leave no trace. The search below expects Text and
    // Group side by side, so neither the null nor the Paragraph between them may write anything.
    page.addElement(nullptr);
    page.addElement(new QLGroup);
    std::string written = serialize(page.createNode());
    EXPECT_NE(written.find("<WordWallet/><Text/><Group "), std::string::npos);
    EXPECT_EQ(written.find("Paragraph"), std::string::npos);
}

TEST(PageTree, SavedSelectionHasOnePageWithoutColorSizeOrBackground)
{
    QLQuillora root(QLElementNameSpace::quilloraContent);
    auto* page = new QLPage(QLElementNameSpace::elements);
    // The temporary image is destroyed at the end of this statement. The page must have made its
    // own copy by then, because page->backgroundImage() is used again below.
    page->setBackgroundImage(std::make_unique<QLBackgroundImage>().get());
    page->addElement(new modeltest::NamedElement("Text"));
    root.pageset()->insertPageAtIndex(page, 0);
    // Page and root now both hold a background image, yet the expected text has none:
    // createNodeForQLE leaves out both, along with the page's color and size.
    root.setDocumentBackgroundImage(page->backgroundImage());
    EXPECT_EQ(serialize(root.createNodeForQLE()),
              std::string("<QuilloraContent") + kNamespaces + R"( Version="1.0">)" +
                  pageText(*page, "<WordWallet/><Text/>", false) + "</QuilloraContent>");
}

// With no page to write, the result is the bare root element with its declarations and version,
// without even an empty Pageset.
TEST(PageTree, EmptySavedSelectionWritesTheRootAlone)
{
    QLQuillora root(QLElementNameSpace::quilloraContent);
    EXPECT_EQ(serialize(root.createNodeForQLE()),
              std::string("<QuilloraContent") + kNamespaces + R"( Version="1.0"/>)");
}

TEST(PageTree, BackgroundImagesAreCopiedAndCanBeTakenAway)
{
    QLBackgroundImage given;
    given.styleElement()->setStyle("Uniform");
    given.horizontalPositionElement()->setHorizontalPosition("Center");
    QLPage page;
    page.setBackgroundImage(&given);
    // A different address proves the copy. The page could not keep the argument itself, which
    // lives on the stack of this test.
    ASSERT_NE(page.backgroundImage(), &given);
    EXPECT_EQ(page.backgroundImage()->styleElement()->style(), "Uniform");
    EXPECT_NE(serialize(page.createNode()).find(
                  R"(</Size><BackgroundImage Path="" Style="Uniform" VerticalPosition="Top" )"
                  R"(HorizontalPosition="Center"/>)"),
              std::string::npos);
    // After the deletion the page must still be writable, with the whole BackgroundImage element
    // gone and not merely emptied.
    page.deleteBackgroundImage();
    EXPECT_EQ(serialize(page.createNode()).find("BackgroundImage"), std::string::npos);

    QLQuillora root;
    root.setDocumentBackgroundImage(&given);
    EXPECT_NE(serialize(root.createNode()).find("<Pageset/><BackgroundImage "), std::string::npos);
    root.deleteDocumentBackgroundImage();
    EXPECT_EQ(root.documentBackgroundImage(), nullptr);
}

TEST(PageTree, AbsentSizeAndDeclarationsAreLeftOut)
{
    QLPage page;
    // Handing the page the size it already holds must not free it; the check on the next line and
    // the later writing depend on that. Null, in contrast, drops the size, and the Size element is
    // then left out.
    page.setPageSize(page.pageSize());
    ASSERT_NE(page.pageSize(), nullptr);
    page.setPageSize(nullptr);
    EXPECT_EQ(serialize(page.createNode()), pageText(page, "<WordWallet/>"));

    QLQuillora root;
    // The same rule for the root: its own declarations survive being set again, and null removes
    // both xmlns attributes while Version stays.
    root.setSchemaNameSpace(root.schemaNameSpace());
    ASSERT_NE(root.schemaNameSpace(), nullptr);
    root.setSchemaNameSpace(nullptr);
    EXPECT_EQ(serialize(root.createNode()), R"(<Quillora Version="1.0"><Pageset/></Quillora>)");
}

TEST(PageTree, PageStartTagSetsIdAndColorOnly)
{
    // The start tag is Elements, but the page still calls itself Page. LockStateValue and Left are
    // given and yet keep their defaults, None and 0.0, because a page takes just Id and Color from
    // its tag.
    auto page = readFirst<QLPage>(
        R"(<Elements Id="p7" Color="#FF102030" LockStateValue="Lock" Left="4"/>)");
    EXPECT_EQ(page->name(), "Page");
    EXPECT_EQ(page->idElement()->value(), "p7");
    EXPECT_EQ(page->pageColor()->color(), "#FF102030");
    EXPECT_EQ(page->lockStateElement()->lockState(), "None");
    EXPECT_EQ(page->leftElement()->left(), "0.0");
}

// The root start tag through the SAX2 callback, namespaces included.
void readRoot(QLQuillora& root, const std::string& xml)
{
    xmlSAXHandler handler;
    // Callbacks left at null are skipped by libxml2, so the start tag is the one event that is
    // handled.
    std::memset(&handler, 0, sizeof handler);
    // Without this mark libxml2 treats the handler as SAX1 and does not call startElementNs.
    handler.initialized = XML_SAX2_MAGIC;
    // A lambda without captures converts to the C function pointer libxml2 wants, so the root
    // travels through the context argument. The namespace count is in pairs of prefix and URI, and
    // the attribute count is in attributes of five pointers each.
    handler.startElementNs = [](void* context, const xmlChar* name, const xmlChar*,
                                const xmlChar*, int namespaceCount, const xmlChar** namespaces,
                                int count, int, const xmlChar** attributes) {
        auto* target = static_cast<QLQuillora*>(context);
        if (xmlStrEqual(name, BAD_CAST "Quillora"))
            target->createElementWithNameAndNamespaces(name, namespaces, namespaceCount,
                                                       attributes, count);
    };
    // A parse error fails the test here, but ASSERT leaves just this helper, so the calling test
    // goes on.
    ASSERT_EQ(xmlSAXUserParseMemory(&handler, &root, xml.data(), int(xml.size())), 0);
}

TEST(PageTree, RootStartTagTakesDeclarationsByPositionAndTheVersion)
{
    QLQuillora root;
    // Declarations are stored by position and not by prefix: the first pair, xsd with urn:schema,
    // lands in the xsi slot and the second in the xsd slot. The third declaration and the Id have
    // no slot and are missing when the root is written again.
    readRoot(root, R"(<Quillora xmlns:xsd="urn:schema" xmlns:xsi="urn:instance" xmlns:x="urn:x")"
                   R"( Version="2.5" Id="r"/>)");
    EXPECT_EQ(root.schemaNameSpace()->xsi(), "xsd");
    EXPECT_EQ(root.schemaNameSpace()->xsiValue(), "urn:schema");
    EXPECT_EQ(root.schemaNameSpace()->xsd(), "xsi");
    EXPECT_EQ(root.version()->version(), "2.5");
    EXPECT_EQ(serialize(root.createNode()),
              R"(<Quillora xmlns:xsd="urn:schema" xmlns:xsi="urn:instance" Version="2.5">)"
              "<Pageset/></Quillora>");
}

TEST(PageTree, DeclarationWithoutPrefixStaysWellFormed)
{
    QLQuillora root;
    readRoot(root, R"(<Quillora xmlns="urn:default" Version="1.0"/>)");
    // libxml2 reports a default namespace with a null prefix, which must be stored as an empty
    // string. Writing then has to produce plain xmlns, without a colon. As just one declaration
    // was given, the second slot keeps its default.
    EXPECT_EQ(root.schemaNameSpace()->xsi(), "");
    std::string written = serialize(root.createNode());
    EXPECT_EQ(written, R"(<Quillora xmlns="urn:default" )"
                       R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" Version="1.0">)"
                       "<Pageset/></Quillora>");
    QLQuillora again;
    // Reading the written text again proves it well formed, because readRoot asserts that the
    // parser returns 0.
    readRoot(again, written);
}

// Page set operations on the pages P0, P1, P2, named by index.
struct PagesetCase {
    const char* label;
    // Receives the set and an array of four pages. Entries 0 to 2 are in the set, and entry 3 is
    // the spare one for insertions and for deleting a page the set does not hold.
    void (*operation)(QLPageset&, QLPage** pages);
    // The expected content of the set, as indices into that array; 3 therefore means the spare
    // page.
    std::vector<int> order;
};

class PagesetOperations : public testing::TestWithParam<PagesetCase> {};

TEST_P(PagesetOperations, ChangeTheOrderOnlyInRange)
{
    QLPageset pageset;
    QLPage* pages[4] = {new QLPage, new QLPage, new QLPage, new QLPage};
    for (int index = 0; index < 3; ++index)
        ASSERT_TRUE(pageset.insertPageAtIndex(pages[index], index));
    // The middle page is made current so that each operation can be checked for leaving that
    // choice alone.
    pageset.setCurrentPage(pages[1]);
    GetParam().operation(pageset, pages);
    std::vector<int> order;
    // Turns each page back into its index in the array. A pointer that is not in the array would
    // give 4 and fail the comparison.
    for (QLPage* page : *pageset.getPageList())
        order.push_back(int(std::find(pages, pages + 4, page) - pages));
    EXPECT_EQ(order, GetParam().order);
    // This holds for DeleteTheCurrentPage as well: deletion changes the list but not which page
    // counts as current.
    EXPECT_EQ(pageset.currentPage(), pages[1]);
    // indexOfPage returns the page count for a page that is not in the set. Such pages, meaning
    // the removed ones and a spare that was not inserted, belong to the test and are freed here.
    // Pages still in the set are left to it, as freeing them here would leave dangling pointers in
    // its list.
    for (QLPage* page : pages)
        if (pageset.indexOfPage(page) == pageset.getPageList()->Count())
            delete page;
}

// With three pages, insertion accepts the indices 0 to 3, where 3 appends, and deletion accepts 0
// to 2. Swapping works on neighbours in either argument order; 0 and 2 are too far apart and 2 and
// 3 reach past the end, so both leave the order alone. Out of range means no change in each case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagesetOperations,
    testing::Values(
        PagesetCase{"InsertAtCountAppends",
                    [](QLPageset& s, QLPage** p) { EXPECT_TRUE(s.insertPageAtIndex(p[3], 3)); },
                    {0, 1, 2, 3}},
        PagesetCase{"InsertInside",
                    [](QLPageset& s, QLPage** p) { EXPECT_TRUE(s.insertPageAtIndex(p[3], 1)); },
                    {0, 3, 1, 2}},
        PagesetCase{"InsertPastTheEnd",
                    [](QLPageset& s, QLPage** p) { EXPECT_FALSE(s.insertPageAtIndex(p[3], 4)); },
                    {0, 1, 2}},
        PagesetCase{"InsertBeforeTheStart",
                    [](QLPageset& s, QLPage** p) { EXPECT_FALSE(s.insertPageAtIndex(p[3], -1)); },
                    {0, 1, 2}},
        PagesetCase{"SwapNeighbours", [](QLPageset& s, QLPage**) { s.swapPagesAtIndices(1, 0); },
                    {1, 0, 2}},
        PagesetCase{"SwapFarApart", [](QLPageset& s, QLPage**) { s.swapPagesAtIndices(0, 2); },
                    {0, 1, 2}},
        PagesetCase{"SwapPastTheEnd", [](QLPageset& s, QLPage**) { s.swapPagesAtIndices(2, 3); },
                    {0, 1, 2}},
        PagesetCase{"DeleteTheCurrentPage", [](QLPageset& s, QLPage** p) { s.deletePage(p[1]); },
                    {0, 2}},
        PagesetCase{"DeleteAPageNotInTheSet",
                    [](QLPageset& s, QLPage** p) { s.deletePage(p[3]); }, {0, 1, 2}},
        PagesetCase{"DeleteAtIndex", [](QLPageset& s, QLPage**) { s.deletePageAtIndex(0); },
                    {1, 2}},
        PagesetCase{"DeleteAtCount", [](QLPageset& s, QLPage**) { s.deletePageAtIndex(3); },
                    {0, 1, 2}},
        PagesetCase{"DeleteAtMinusOne", [](QLPageset& s, QLPage**) { s.deletePageAtIndex(-1); },
                    {0, 1, 2}},
        PagesetCase{"DeleteAll", [](QLPageset& s, QLPage**) { s.deleteAllPages(); }, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PageTree, IndexOfAMissingPageIsThePageCount)
{
    QLPageset pageset;
    pageset.insertPageAtIndex(new QLPage, 0);
    QLPage stranger;
    // The set has one page, so the answer for a stranger is 1. Callers have to compare with the
    // count, not with -1.
    EXPECT_EQ(pageset.indexOfPage(&stranger), 1);
}

TEST(PageTree, AddPageReadsItAndMakesItCurrent)
{
    QLPageset pageset;
    // The page is added inside the callback because name and attributes belong to the parser.
    modeltest::parseStartTags(R"(<Page Id="one"/>)",
                              [&](const xmlChar* name, const xmlChar** attributes, int count) {
                                  pageset.addPage(name, attributes, count);
                              });
    ASSERT_EQ(pageset.getPageList()->Count(), 1);
    EXPECT_EQ(pageset.currentPage()->idElement()->value(), "one");
    QLList<QLPage*> copy;
    pageset.pageList(&copy);
    // pageList fills the caller's list with the same page pointers, not with copies of the pages.
    EXPECT_EQ(copy.ElementAtIndex(0), pageset.currentPage());
}

TEST(PageTree, GroupingTooFewOrForeignElementsChangesNothing)
{
    QLPage page;
    auto* star = new QLStar;
    page.addElement(star);
    QLList<QLElement*> one;
    one.AddElement(star);
    // The message goes to stderr, so it is captured around the call and compared exactly,
    // including the missing line break at its end.
    testing::internal::CaptureStderr();
    EXPECT_EQ(page.setElementsForGrouping(&one), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot group. Too few elements to group");

    QLStar stranger;
    QLList<QLElement*> withStranger;
    withStranger.AddElement(star);
    // Two elements are enough for a group, so this list passes the first check and is refused
    // because one of them is not on the page. The star comes first in the list, yet it must still
    // be on the page afterwards: a refusal may not leave half of the work done.
    withStranger.AddElement(&stranger);
    testing::internal::CaptureStderr();
    EXPECT_EQ(page.setElementsForGrouping(&withStranger), nullptr);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(page.elementContainer()->Count(), 1);
    EXPECT_EQ(page.elementContainer()->ElementAtIndex(0), star);
}

TEST(PageTree, UngroupingAGroupOfAnotherPageChangesNothing)
{
    QLPage page;
    // The group lives on the stack, so a page that does not hold it must neither free it nor take
    // over its contents.
    QLGroup stranger;
    EXPECT_EQ(page.ungroupGroup(&stranger), nullptr);
    EXPECT_EQ(page.elementContainer()->Count(), 0);
}

}  // namespace
