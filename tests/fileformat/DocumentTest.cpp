/*
 * Exercises a document mostly by itself, with no reader running: the state it starts in, the XML
 * trees it builds, the element names it accepts, and the behaviors and run decorations handed to
 * it. The behavior tests share a fixture that links a page and a circle into the document first,
 * because behaviors go to the current element of the current page. Several checks compare
 * pointers, so they show which object is held and not just what it contains.
 */
#include "fileformat/QLDocument.h"
#include "model/QLXmlOwners.h"

#include "support/TempDir.h"

#include "model/QLBehaviors.h"
#include "model/QLElementNameSpace.h"
#include "model/QLEncoding.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLShapes.h"
#include "model/QLTextDecoration.h"
#include "model/QLVersion.h"

#include <gtest/gtest.h>

namespace {

// Gives a std::string so that EXPECT_EQ compares text, not addresses. The tree must have a root
// element, since the result of xmlDocGetRootElement is dereferenced unchecked.
std::string rootName(xmlDoc* tree)
{
    return reinterpret_cast<const char*>(xmlDocGetRootElement(tree)->name);
}

TEST(Document, StartsWithTheDeclarationDefaultsAndAnEmptyReaderState)
{
    QLDocument document;
    EXPECT_EQ(document.getVersionElement()->version(), "1.0");
    EXPECT_EQ(document.getEncodingElement()->encoding(), "utf-8");
    EXPECT_EQ(document.getQuillora()->name(), "Quillora");
    EXPECT_EQ(document.rootElement(), nullptr);
    EXPECT_EQ(document.currentElement(), nullptr);
    EXPECT_TRUE(document.validElementState());
    EXPECT_TRUE(document.documentPath().empty());
}

TEST(Document, WritesTheRootItWasMadeWith)
{
    QLDocument lesson;
    QLXmlDocumentOwner lessonTree(lesson.createXMLDocument());
    EXPECT_EQ(rootName(lessonTree.get()), "Quillora");

    QLDocument selection(QLElementNameSpace::quilloraContent);
    // The page gets its element name from the constructor. In the selection's tree it is expected
    // directly under the root, with no page set element in between.
    selection.getQuillora()->pageset()->getPageList()->AddElement(new QLPage(QLElementNameSpace::elements));
    QLXmlDocumentOwner selectionTree(selection.createXMLDocumentForQLE());
    xmlNodePtr root = xmlDocGetRootElement(selectionTree.get());
    EXPECT_EQ(rootName(selectionTree.get()), "QuilloraContent");
    ASSERT_NE(xmlFirstElementChild(root), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(xmlFirstElementChild(root)->name), "Elements");
}

TEST(Document, SavedTreeBeginsWithTheDeclarationOfItsVersionAndEncoding)
{
    testsupport::TempDir folder;
    QLDocument document;
    QLXmlDocumentOwner tree(document.createXMLDocument());
    std::string path = (folder / "content.xml").string();
    // xmlSaveFormatFile returns the number of bytes written, or -1 on failure, so anything above 0
    // means a file to read back.
    ASSERT_GT(xmlSaveFormatFile(path.c_str(), tree.get(), 1), 0);
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // test.
    EXPECT_EQ(testsupport::readFile(path).rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Quillora ", 0), 0u);
}

TEST(Document, KnowsEveryElementNameButVersionAndLock)
{
    for (const char* known : {"Quillora", "QuilloraContent", "Page", "Elements", "guid", "Run.TextDecorations",
                              "DirectionalBlurEffect", "EnableDisableEffect", "Data", "BackgroundImage"})
        EXPECT_TRUE(QLDocument::isElementValid(known)) << known;
    // Names must match exactly: another case, a trailing space or an empty name is enough to be
    // refused.
    for (const char* unknown : {"Version", "Lock", "page", "PAGE", "", "Foo", "Page "})
        EXPECT_FALSE(QLDocument::isElementValid(unknown)) << unknown;
}

class BehaviorAttaching : public ::testing::Test {
protected:
    BehaviorAttaching()
    {
        auto* page = new QLPage;
        document.getQuillora()->pageset()->getPageList()->AddElement(page);
        // Nothing here names the circle as the current element; the tests rely on its having
        // become so when it is added to the page.
        document.getQuillora()->pageset()->setCurrentPage(page);
        circle = new QLCircle;
        page->addElement(circle);
    }

    QLDocument document;
    QLCircle* circle;
};

TEST_F(BehaviorAttaching, GivesTheHolderToTheCurrentElementForAnOwnerThatHoldsBehaviors)
{
    // Made with new because the circle keeps this very object after the call.
    auto* behaviors = new QLBehaviors;
    EXPECT_TRUE(QLDocument::setBehaviorToElement(&document, behaviors, "Circle"));
    EXPECT_EQ(circle->behaviors(), behaviors);
}

TEST_F(BehaviorAttaching, LeavesTheHolderWithTheCallerForOtherOwners)
{
    QLBehaviors* held = circle->behaviors();
    for (const char* owner : {"Page", "Behaviors", "circle", ""}) {
        // A local object will do here: a refused holder stays with the caller and dies at the end
        // of each round.
        QLBehaviors behaviors;
        EXPECT_FALSE(QLDocument::setBehaviorToElement(&document, &behaviors, owner)) << owner;
        EXPECT_EQ(circle->behaviors(), held);
    }
}

TEST_F(BehaviorAttaching, AnswersFalseWithoutACurrentElement)
{
    // "Circle" is accepted in the first test, so only the missing current element can make the
    // answer false.
    document.getQuillora()->pageset()->currentPage()->setCurrentElement(nullptr);
    QLBehaviors behaviors;
    EXPECT_FALSE(QLDocument::setBehaviorToElement(&document, &behaviors, "Circle"));
}

TEST(Document, KeepsTheRunDecorationItIsGivenAgain)
{
    QLDocument document;
    auto* decoration = new QLRunTextDecoration;
    document.setCurrentRunTextDecoration(decoration);
    // Passing the pointer already held is the delicate case: a setter that freed the old
    // decoration before storing the new one would keep a dangling pointer.
    document.setCurrentRunTextDecoration(decoration);
    EXPECT_EQ(document.currentRunTextDecoration(), decoration);
    document.setCurrentRunTextDecoration(new QLRunTextDecoration);
    EXPECT_NE(document.currentRunTextDecoration(), nullptr);
}

}  // namespace
