// Reading the structure of a lesson: pages, sizes, backgrounds, groups, and the strokes,
// effects and actions of the objects.

#include "ReaderTestSupport.h"

#include "model/QLActionModels.h"
#include "model/QLBackgroundImage.h"
#include "model/QLBehaviors.h"
#include "model/QLEffectModels.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLStroke.h"

#include <gtest/gtest.h>

namespace {

using namespace fileformattest;

// Gives "-" both for an element that cannot have a stroke and for one that has none, so callers
// can compare strings without null checks.
std::string strokeColor(QLElement* element)
{
    auto* stroked = dynamic_cast<QLStrokedElement*>(element);
    return stroked && stroked->stroke() ? stroked->stroke()->colorElement()->text() : "-";
}

// Here "-" stands for no action or for a type without behaviors. A type that can have them is
// expected to return a behaviors object even when it holds no action.
std::string actionName(QLElement* element)
{
    auto* holder = dynamic_cast<QLElementWithBehaviors*>(element);
    return holder && holder->behaviors()->action() ? holder->behaviors()->action()->name() : "-";
}

std::string effectName(QLElement* element)
{
    auto* holder = dynamic_cast<QLPageObject*>(element);
    return holder && holder->getEffect() ? holder->getEffect()->name() : "-";
}

// Null when the element at that index is not a group, which the tests assert before they go on
// where the type is in doubt.
QLGroup* groupAt(const QLList<QLElement*>* elements, int index)
{
    return dynamic_cast<QLGroup*>(elements->ElementAtIndex(index));
}

TEST(ReaderStructure, PutsPageObjectsOnThePageInFileOrderEachWithItsStroke)
{
    QLDocument document;
    parseQuietly(document, onePage("<Circle><Stroke Color=\"#1\"/></Circle><Line><Stroke Color=\"#2\"/></Line>"
                                   "<Cross><Stroke Color=\"#3\"/></Cross>"));
    QLPage* page = pageAt(document, 0);
    EXPECT_EQ(namesOf(page->elementContainer()), (std::vector<std::string>{"Circle", "Line", "Cross"}));
    EXPECT_EQ(page->currentElement(), elementAt(page, 2));
    // The colours are numbered in file order, so index 0 must have "#1". A stroke given to the
    // wrong neighbour would break the match.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(strokeColor(elementAt(page, index)), "#" + std::to_string(index + 1));
}

TEST(ReaderStructure, NestsGroupsAndReturnsToTheEnclosingGroupAtTheirEnd)
{
    QLDocument document;
    // Star follows the end of the inner group and belongs to the outer one; Cross follows the end
    // of the outer group and belongs to the page. The call returns what the parse printed, which
    // is checked below.
    std::string errors = parseQuietly(document, onePage("<Group Id=\"outer\"><Group Id=\"inner\"><Circle/></Group>"
                                                        "<Star/></Group><Cross/>"));
    QLPage* page = pageAt(document, 0);
    EXPECT_EQ(namesOf(page->elementContainer()), (std::vector<std::string>{"Group", "Cross"}));
    QLGroup* outer = groupAt(page->elementContainer(), 0);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(namesOf(outer->groupedElements()), (std::vector<std::string>{"Group", "Star"}));
    QLGroup* inner = groupAt(outer->groupedElements(), 0);
    EXPECT_EQ(inner->groupParent(), outer);
    EXPECT_EQ(namesOf(inner->groupedElements()), std::vector<std::string>{"Circle"});
    // Only the outer group lies directly on the page; it stays the current group.
    EXPECT_EQ(errors, "NULL Parent");
    EXPECT_EQ(page->currentGroup(), outer);
}

TEST(ReaderStructure, GivesAGroupTheEffectsAndActionsInItBeforeAndAfterItsMembers)
{
    // Both orders matter. When the parts come after the circle, the circle is the last object
    // read, and the action and effect must still go to the group that encloses them.
    for (bool afterMembers : {false, true}) {
        std::string parts = "<Behaviors><Link/></Behaviors><SwirlEffect/>";
        std::string inner = "<Circle><Stroke/></Circle>";
        std::string body = afterMembers ? inner + parts : parts + inner;
        QLDocument document;
        parseQuietly(document, onePage("<Group><Star/><Group>" + body + "</Group></Group>"));
        QLGroup* outer = groupAt(pageAt(document, 0)->elementContainer(), 0);
        // Index 1, because the Star comes first in the outer group.
        QLGroup* nested = groupAt(outer->groupedElements(), 1);
        ASSERT_NE(nested, nullptr) << afterMembers;
        EXPECT_EQ(actionName(nested), "Link") << afterMembers;
        EXPECT_EQ(effectName(nested), "SwirlEffect") << afterMembers;
        EXPECT_EQ(namesOf(nested->groupedElements()), std::vector<std::string>{"Circle"}) << afterMembers;
        // Neither the member nor the outer group may pick up the Link that belongs to the nested
        // group.
        EXPECT_EQ(actionName(nested->groupedElements()->ElementAtIndex(0)), "-") << afterMembers;
        EXPECT_EQ(actionName(outer), "-") << afterMembers;
    }
}

TEST(ReaderStructure, KeepsOneActionPerBehaviorsAndNoneOutsideIt)
{
    QLDocument document;
    // The first action wins, so Link stays and ShowHide is dropped, even when a Stroke inside the
    // Tool comes between the two actions. An action after the end of Behaviors is ignored, and so
    // is one in a Behaviors nested in another.
    parseQuietly(document, onePage("<Circle><Behaviors><Link/><ShowHide/></Behaviors></Circle>"
                                   "<Star><Behaviors><Tool><Stroke/></Tool><ShowHide/></Behaviors></Star>"
                                   "<Cross><Behaviors/><ObjectOrder/></Cross>"
                                   "<Line><Behaviors><Behaviors><Link/></Behaviors></Behaviors></Line>"));
    QLPage* page = pageAt(document, 0);
    EXPECT_EQ(actionName(elementAt(page, 0)), "Link");
    EXPECT_EQ(actionName(elementAt(page, 1)), "Tool");
    EXPECT_EQ(actionName(elementAt(page, 2)), "-");
    EXPECT_EQ(actionName(elementAt(page, 3)), "-");
}

TEST(ReaderStructure, ReplacesThePageSizeFromItsWidthAndHeight)
{
    QLDocument document;
    // The lone Width before the Size and the Size inside the circle are decoys: if either were
    // taken for the page, the width would read 9 or 5 and not 1024.
    parseQuietly(document, onePage("<Width>9</Width><Size><Width>1024</Width><Height>768</Height></Size>"
                                   "<Circle><Size><Width>5</Width></Size></Circle>"));
    QLSize* size = pageAt(document, 0)->pageSize();
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->width()->characters(), "1024");
    EXPECT_EQ(size->height()->characters(), "768");
}

TEST(ReaderStructure, SetsTheLessonBackgroundOrThePageBackgroundByWhereItStands)
{
    QLDocument document;
    document.setDocumentPath("/unpacked");
    // The lesson's background comes after the Pageset, when the last page has ended but was the
    // last one read. It must go to the lesson because of where it stands. The backslashes in both
    // paths become slashes in the result.
    parseQuietly(document, "<Quillora><Pageset><Page Id=\"a\"/><Page Id=\"b\"><BackgroundImage Path=\"f\\page.png\"/>"
                           "</Page></Pageset><BackgroundImage Path=\"f\\lesson.png\" Style=\"Fill\"/></Quillora>");
    ASSERT_NE(document.getQuillora()->documentBackgroundImage(), nullptr);
    EXPECT_EQ(document.getQuillora()->documentBackgroundImage()->pathElement()->path(),
              "/unpacked/resources/f/lesson.png");
    EXPECT_EQ(document.getQuillora()->documentBackgroundImage()->styleElement()->text(), "Fill");
    // Page "a" has no background of its own and must not be given the lesson's.
    EXPECT_EQ(pageAt(document, 0)->backgroundImage(), nullptr);
    ASSERT_NE(pageAt(document, 1)->backgroundImage(), nullptr);
    EXPECT_EQ(pageAt(document, 1)->backgroundImage()->pathElement()->path(), "/unpacked/resources/f/page.png");
}

TEST(ReaderStructure, ReadsNoBackgroundPathOutsideThePackagesResources)
{
    // The second path enters "f" first, but its two steps up still lead out of the resources
    // folder. Starting with a harmless folder therefore does not help, and backslashes count as
    // separators here too.
    for (const char* path : {"..\\..\\x.png", "f/../../x.png"}) {
        QLDocument document;
        document.setDocumentPath("/unpacked");
        parseQuietly(document, std::string("<Quillora><Pageset><Page><BackgroundImage Path=\"") + path +
                                   "\"/></Page></Pageset></Quillora>");
        // The background object is created all the same; only its path is left empty.
        ASSERT_NE(pageAt(document, 0)->backgroundImage(), nullptr);
        EXPECT_EQ(pageAt(document, 0)->backgroundImage()->pathElement()->path(), "") << path;
    }
}

TEST(ReaderStructure, GivesAPageWhoseIdCouldLeadOutOfTheThumbnailsAFreshId)
{
    // Separators of either kind and two dots in a row lead to a new id, even in "x..y", where no
    // separator is present.
    for (const char* id : {"../../x", "a/b", "a\\b", "..", "x..y"}) {
        QLDocument document;
        parseQuietly(document, std::string("<Quillora><Pageset><Page Id=\"") + id + "\"/></Pageset></Quillora>");
        std::string read = pageIds(document).at(0);
        EXPECT_NE(read, id);
        // 36 characters is the length of a UUID in its usual form with hyphens, so the new id has
        // neither separators nor dots.
        EXPECT_EQ(read.size(), 36u) << id;
        EXPECT_EQ(read.find_first_of("/\\."), std::string::npos) << read;
    }
    QLDocument document;
    parseQuietly(document, "<Quillora><Pageset><Page Id=\"page.1-a\"/></Pageset></Quillora>");
    // A single dot is harmless, so this id is kept exactly as written.
    EXPECT_EQ(pageIds(document), std::vector<std::string>{"page.1-a"});
}

}  // namespace
