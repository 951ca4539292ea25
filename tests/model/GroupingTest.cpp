/*
 * Checks how page elements are joined into a group and taken apart again, and how a group sums up,
 * writes, reads and locks its members. The page tests place stars from a table of boxes, group
 * some of them through the page, compare box, offsets and order, then ungroup and expect the first
 * positions back. The bound tests pin the upright box around a turned element, which the group's
 * box is fitted to. The remaining tests work on a group directly, without a page.
 */
#include "ModelTestSupport.h"

#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLColor.h"
#include "model/QLEffectModels.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"
#include "model/QLXmlNodes.h"

#include <gtest/gtest.h>

#include <map>

using modeltest::serialize;

namespace {

// The box is the one before turning: angle is in degrees and turns it about its centre, so the
// area covered can differ from these numbers. The label must not be 'G', which stands for the
// group.
struct Box {
    char label;
    double left, top, width, height, angle;
};

// Distance from the group's box to the member's unturned box, so it can be negative. In
// QuarterTurn the member's left is 10 and the group's is 35, which gives -25.
struct Offset {
    double left, top;
};

// The grouping examples: objects on a page (named by one letter each), the letters grouped,
// then the group's box and its members' offsets, the page's order after grouping (G is the
// group) and after ungrouping, where every object is back at its place.
struct GroupingCase {
    const char* label;
    std::vector<Box> objects;
    std::string grouped;
    QLRect groupBox;
    std::vector<Offset> offsets;
    std::string afterGrouping;
    std::string afterUngrouping;
};

class Grouping : public testing::TestWithParam<GroupingCase> {
protected:
    std::string order(const QLPage& page) const
    {
        std::string letters;
        for (const QLElement* element : *page.elementContainer())
            letters += letterOf(element);
        return letters;
    }

    // Elements are found by address. Whatever is not in the map reads as 'G', so an unexpected
    // element on the page would show up as an extra group letter.
    char letterOf(const QLElement* element) const
    {
        for (const auto& [letter, object] : objects)
            if (object == element)
                return letter;
        return 'G';
    }

    std::map<char, QLElement*> objects;
};

// The model takes its coordinates as text, so each number goes through toString here and comes
// back through number() in the checks, which compare with a small tolerance.
void placeInBox(QLElement& element, const Box& box)
{
    element.leftElement()->setLeft(toString(box.left));
    element.topElement()->setTop(toString(box.top));
    element.widthElement()->setWidth(toString(box.width));
    element.heightElement()->setHeight(toString(box.height));
    element.rotateAngleElement()->setRotateAngle(toString(box.angle));
}

double number(const std::string& text)
{
    return fromString<double>(text);
}

TEST_P(Grouping, FitsTheBoxKeepsTheOrderAndUngroupsInPlace)
{
    const GroupingCase& c = GetParam();
    QLPage page;
    for (const Box& box : c.objects) {
        auto* shape = new QLStar;
        placeInBox(*shape, box);
        objects[box.label] = shape;
        page.addElement(shape);
    }
    QLList<QLElement*> selection;
    // The letters are taken in the order of the text, so "BA" selects B first. A letter without a
    // box would put a null element into the selection, since the map's operator[] creates an entry
    // for it.
    for (char letter : c.grouped)
        selection.AddElement(objects[letter]);

    QLGroup* group = page.setElementsForGrouping(&selection);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(order(page), c.afterGrouping);
    EXPECT_EQ(page.currentElement(), group);
    EXPECT_NEAR(number(group->leftElement()->left()), c.groupBox.left(), 1e-3);
    EXPECT_NEAR(number(group->topElement()->top()), c.groupBox.top(), 1e-3);
    EXPECT_NEAR(number(group->widthElement()->width()), c.groupBox.width(), 1e-3);
    EXPECT_NEAR(number(group->heightElement()->height()), c.groupBox.height(), 1e-3);
    ASSERT_EQ(group->groupedElements()->Count(), int(c.grouped.size()));
    for (std::size_t index = 0; index < c.grouped.size(); ++index) {
        const QLElement* member = group->groupedElements()->ElementAtIndex(int(index));
        EXPECT_EQ(member, objects[c.grouped[index]]);
        EXPECT_NEAR(number(member->leftElement()->left()), c.offsets[index].left, 1e-3);
        EXPECT_NEAR(number(member->topElement()->top()), c.offsets[index].top, 1e-3);
    }

    // The page hands the emptied group to the caller, and emptied keeps it alive for the checks
    // that still go through the raw pointer.
    std::unique_ptr<QLGroup> emptied = page.ungroupGroup(group);
    ASSERT_EQ(emptied.get(), group);
    EXPECT_EQ(group->groupedElements()->Count(), 0);
    EXPECT_EQ(order(page), c.afterUngrouping);
    for (const Box& box : c.objects) {
        EXPECT_NEAR(number(objects[box.label]->leftElement()->left()), box.left, 1e-3);
        EXPECT_NEAR(number(objects[box.label]->topElement()->top()), box.top, 1e-3);
    }
}

// In TwoUnrotated, A covers 100 to 150 both ways and B ends at 210 and 160, so the box is 110 by
// 60 from (100, 100) and B's offset is (100, 50). SelectionOrderIsMemberOrder shows that
// ungrouping returns the members in selection order, "BA", not in their earlier page order.
INSTANTIATE_TEST_SUITE_P(
    Examples, Grouping,
    testing::Values(
        GroupingCase{"TwoUnrotated",
                     {{'A', 100, 100, 50, 50, 0}, {'B', 200, 150, 10, 10, 0}},
                     "AB", {100, 100, 110, 60}, {{0, 0}, {100, 50}}, "G", "AB"},
        GroupingCase{"AroundAnotherObject",
                     {{'A', 100, 100, 50, 50, 0}, {'X', 0, 0, 5, 5, 0}, {'B', 200, 150, 10, 10, 0}},
                     "AB", {100, 100, 110, 60}, {{0, 0}, {100, 50}}, "XG", "XAB"},
        GroupingCase{"SelectionOrderIsMemberOrder",
                     {{'A', 100, 100, 50, 50, 0}, {'B', 200, 150, 10, 10, 0}},
                     "BA", {100, 100, 110, 60}, {{100, 50}, {0, 0}}, "G", "BA"},
        // 100 by 50 about (60, 45): a quarter turn stands it upright, exactly.
        GroupingCase{"QuarterTurn",
                     {{'A', 10, 20, 100, 50, 90}, {'B', 80, 90, 5, 5, 0}},
                     "AB", {35, -5, 50, 100}, {{-25, 25}, {45, 95}}, "G", "AB"},
        GroupingCase{"WholeTurn",
                     {{'A', 10, 20, 100, 50, 360}, {'B', 110, 70, 10, 10, 0}},
                     "AB", {10, 20, 110, 60}, {{0, 0}, {100, 50}}, "G", "AB"}),
    [](const auto& info) { return std::string(info.param.label); });

struct BoundCase {
    double angle;
    QLRect box;
};

class RenderBound : public testing::TestWithParam<BoundCase> {};

TEST_P(RenderBound, EnclosesTheTurnedBox)
{
    QLStar element;
    placeInBox(element, {'A', 10, 20, 100, 50, GetParam().angle});
    QLRect box = element.renderBound();
    EXPECT_NEAR(box.left(), GetParam().box.left(), 1e-4);
    EXPECT_NEAR(box.top(), GetParam().box.top(), 1e-4);
    EXPECT_NEAR(box.width(), GetParam().box.width(), 1e-4);
    EXPECT_NEAR(box.height(), GetParam().box.height(), 1e-4);
}

// The box is centred on (60, 45), and a turn makes it w|cos| + h|sin| wide and h|cos| + w|sin|
// high. At 45 degrees both sides are 150 * 0.70711 = 106.066, so left is 60 - 53.033 = 6.967 and
// top is 45 - 53.033 = -8.033.
INSTANTIATE_TEST_SUITE_P(
    Angles, RenderBound,
    testing::Values(BoundCase{0, {10, 20, 100, 50}}, BoundCase{360, {10, 20, 100, 50}},
                    BoundCase{-720, {10, 20, 100, 50}}, BoundCase{90, {35, -5, 50, 100}},
                    BoundCase{-90, {35, -5, 50, 100}}, BoundCase{180, {10, 20, 100, 50}},
                    // A fraction of a degree turns the box too.
                    BoundCase{0.5, {9.78374, 19.56463, 100.43252, 50.87075}},
                    BoundCase{45, {6.96699, -8.03301, 106.06602, 106.06602}}));

// Compares exactly, unlike the cases above: a multiple of 360 degrees must give the very numbers
// passed in, with no rounding left over from sine and cosine.
TEST(RenderBound, WholeTurnsGiveTheBoxUnchanged)
{
    EXPECT_EQ(QLElement::getRenderBound(10, 20, 100, 50, 720), QLRect(10, 20, 100, 50));
    EXPECT_EQ(QLElement::getRenderBound(10, 20, 100, 50, -360), QLRect(10, 20, 100, 50));
}

// Style and lock summaries of a group of three circles; what a case leaves out is the default.
struct SummaryCase {
    const char* label;
    // Each list has one entry per circle. The test loops over lockStates and uses the same index
    // in the other lists, so a case must give all of them the same length.
    std::vector<const char*> lockStates{"None", "None", "None"};
    std::vector<const char*> strokeColors{"#FFFFFFFF", "#FFFFFFFF", "#FFFFFFFF"};
    std::vector<const char*> fills{"#FFFFFFFF", "#FFFFFFFF", "#FFFFFFFF"};
    std::vector<const char*> opacities{"1.0", "1.0", "1.0"};
    const char* groupLock = "None";
    const char* groupStrokeColor = "#FFFFFFFF";
    const char* groupFill = "#FFFFFFFF";
    const char* groupOpacity = "1.0";
};

class Summary : public testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, FollowsTheMembers)
{
    const SummaryCase& c = GetParam();
    QLList<QLElement*> members;
    for (std::size_t index = 0; index < c.lockStates.size(); ++index) {
        auto* shape = new QLCircle;
        shape->lockStateElement()->setLockState(c.lockStates[index]);
        shape->stroke()->colorElement()->setColor(c.strokeColors[index]);
        shape->fill()->setColor(c.fills[index]);
        shape->opacityElement()->setOpacity(c.opacities[index]);
        members.AddElement(shape);
    }
    QLGroup group;
    group.groupElements(&members);
    EXPECT_EQ(group.lockStateElement()->lockState(), c.groupLock);
    EXPECT_EQ(group.strokeElement()->colorElement()->color(), c.groupStrokeColor);
    EXPECT_EQ(group.fillColorElement()->color(), c.groupFill);
    EXPECT_EQ(group.opacityElement()->opacity(), c.groupOpacity);
}

// Each summary follows its own rule. One member that is not "None" makes the lock "Lock". Three
// equal stroke colours other than white still give black, while mixed fills leave white. Opacities
// of 0.5 throughout leave 1.0, but 0.8, 0.3 and 0.5 give 0.3. The designated initializers must
// keep the order of the struct's fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, Summary,
    testing::Values(
        SummaryCase{.label = "AllUnlocked"},
        SummaryCase{.label = "OneLocked", .lockStates = {"None", "Lock", "None"}, .groupLock = "Lock"},
        SummaryCase{.label = "OneClonedCountsAsLocked",
                    .lockStates = {"None", "Clone", "None"},
                    .groupLock = "Lock"},
        // The first member already differs from the summary's default.
        SummaryCase{.label = "SharedStrokeColorReadsAsMixed",
                    .strokeColors = {"#FF3366CC", "#FF3366CC", "#FF3366CC"},
                    .groupStrokeColor = "#FF000000"},
        SummaryCase{.label = "AnyFillResetsToWhite",
                    .fills = {"#FF112233", "#FF445566", "#FF112233"}},
        SummaryCase{.label = "SharedOpacityLeavesTheGroupOpaque",
                    .opacities = {"0.5", "0.5", "0.5"}},
        SummaryCase{.label = "MixedOpacityTakesTheSmallest",
                    .opacities = {"0.8", "0.3", "0.5"},
                    .groupOpacity = "0.3"}),
    [](const auto& info) { return std::string(info.param.label); });

// The faint circle goes straight into inner's list, without groupElements, so inner's own opacity
// is not worked out first. The 0.25 can reach outer only if grouping looks into inner's members.
TEST(Group, NestedGroupBringsTheOpacityOfItsMembers)
{
    auto* inner = new QLGroup;
    auto* faint = new QLCircle;
    faint->opacityElement()->setOpacity("0.25");
    inner->groupedElements()->AddElement(faint);
    auto* opaque = new QLCircle;
    QLList<QLElement*> members;
    members.AddElement(opaque);
    members.AddElement(inner);
    QLGroup outer;
    outer.groupElements(&members);
    EXPECT_EQ(outer.opacityElement()->opacity(), "0.25");
}

TEST(Group, DefaultGroupWritesItsCommonAttributesAndBehaviors)
{
    QLGroup group;
    std::string id = group.idElement()->value();
    EXPECT_EQ(serialize(group.createNode()),
              "<Group Id=\"" + id +
                  "\" RotateAngle=\"0.0\" Left=\"0.0\" Top=\"0.0\" Width=\"0.0\" Height=\"0.0\""
                  " Opacity=\"1.0\" IsLocked=\"false\" LockStateValue=\"None\"><Behaviors/></Group>");
}

// Null and the "Paragraph" element must drop out without disturbing the order of the others. Each
// group writes its Behaviors first, so the inner group's line is its second child.
TEST(Group, WritesMembersInOrderWithNestedGroupsAndLeavesOutOtherKinds)
{
    QLGroup group;
    group.groupedElements()->AddElement(new QLCross);
    group.groupedElements()->AddElement(new modeltest::NamedElement("Paragraph"));
    group.groupedElements()->AddElement(nullptr);
    group.groupedElements()->AddElement(new modeltest::NamedElement("Document"));
    auto* inner = new QLGroup;
    inner->groupedElements()->AddElement(new QLLine);
    group.groupedElements()->AddElement(inner);

    xmlNodePtr node = group.createNode();
    std::vector<std::string> children;
    for (xmlNodePtr child = node->children; child; child = child->next)
        children.push_back(reinterpret_cast<const char*>(child->name));
    xmlNodePtr nested = node->last;
    EXPECT_EQ(children, (std::vector<std::string>{"Behaviors", "Cross", "Document", "Group"}));
    EXPECT_STREQ(reinterpret_cast<const char*>(nested->children->name), "Behaviors");
    EXPECT_STREQ(reinterpret_cast<const char*>(nested->children->next->name), "Line");
    xmlFreeNode(node);
}

// A new element is compared with the latest one only: a, a, b, a is stored as a, b, a. The list
// then holds a twice, and the group must still delete it once.
TEST(Group, SameElementTwiceInARowIsAppendedOnce)
{
    auto* a = new QLStar;
    auto* b = new QLStar;
    QLGroup group;
    group.setCurrentElement(a);
    group.setCurrentElement(a);
    group.setCurrentElement(b);
    group.setCurrentElement(a);
    ASSERT_EQ(group.groupedElements()->Count(), 3);
    EXPECT_EQ(group.groupedElements()->ElementAtIndex(2), a);
    EXPECT_EQ(group.currentElement(), a);
    // Destroying the group frees a and b once each (the sanitizer build checks).
}

TEST(Group, ActionAndEffectHandedOverByTheReaderAreNotMembers)
{
    QLGroup group;
    auto* link = new QLLinkBehaviorModel;
    auto* behaviors = new QLBehaviors;
    behaviors->setAction(link);
    group.setBehaviors(behaviors);
    // The behaviors already hold the link, so handing it over as the current element must not make
    // it a member. The same goes for the effect below, and only the circle counts.
    group.setCurrentElement(link);
    auto* effect = new QLZoomBlurEffectModel;
    group.setEffect(effect);
    group.setCurrentElement(effect);
    group.setCurrentElement(new QLCircle);

    EXPECT_EQ(group.groupedElements()->Count(), 1);
    std::string written = serialize(group.createNode());
    EXPECT_NE(written.find(R"(<Behaviors><Link URL="" Type=""/></Behaviors><ZoomBlurEffect )"),
              std::string::npos);
    EXPECT_EQ(written.find("Link", written.find("</Behaviors>")), std::string::npos);
}

TEST(Group, UngroupingLeavesTheMembersToTheCaller)
{
    auto group = std::make_unique<QLGroup>();
    group->setCurrentElement(new QLStar);
    group->setCurrentElement(new QLCircle);
    std::unique_ptr<QLList<QLElement*>> members = group->ungroupedElements();
    EXPECT_EQ(group->groupedElements()->Count(), 0);
    // The group is destroyed before the members are read, which would fail if it still owned them.
    // The test deletes them itself at the end.
    group.reset();
    ASSERT_EQ(members->Count(), 2);
    EXPECT_EQ(members->ElementAtIndex(1)->name(), "Circle");
    for (QLElement* member : *members)
        delete member;
}

// With no members there is nothing to fit a box or an opacity to, so processChildren must leave
// the values as they were set.
TEST(Group, EmptyGroupKeepsItsBox)
{
    QLGroup group;
    group.leftElement()->setLeft("7");
    group.widthElement()->setWidth("30");
    group.opacityElement()->setOpacity("0.4");
    group.processChildren();
    EXPECT_EQ(group.leftElement()->left(), "7");
    EXPECT_EQ(group.widthElement()->width(), "30");
    EXPECT_EQ(group.opacityElement()->opacity(), "0.4");
}

TEST(Group, ReadingKeepsTheCommonAttributesAndNoParent)
{
    QLGroup enclosing;
    std::unique_ptr<QLGroup> group;
    modeltest::parseStartTags(
        R"(<Group Id="g" Left="3" Fill="#FF000000"/>)",
        [&](const xmlChar*, const xmlChar** attributes, int count) {
            // The attributes arrive inside the callback, so the group is built there and kept for
            // the checks. The parent passed in is not recorded, and Fill in the tag leaves the
            // colour at its default.
            group = std::make_unique<QLGroup>(&enclosing, attributes, count);
        });
    ASSERT_TRUE(group);
    EXPECT_EQ(group->idElement()->value(), "g");
    EXPECT_EQ(group->leftElement()->left(), "3");
    EXPECT_EQ(group->groupParent(), nullptr);
    EXPECT_EQ(group->fillColorElement()->color(), "#FFFFFFFF");
}

// Locking sets both the group and its member to "Lock". Unlocking sets the member to "None", while
// the group's own state is expected to stay "Lock".
TEST(Group, LockingReachesTheMembers)
{
    QLGroup group;
    auto* star = new QLStar;
    group.setCurrentElement(star);
    group.lockGroup();
    EXPECT_EQ(group.lockStateElement()->lockState(), "Lock");
    EXPECT_EQ(star->lockStateElement()->lockState(), "Lock");
    group.unLockGroup();
    EXPECT_EQ(group.lockStateElement()->lockState(), "Lock");
    EXPECT_EQ(star->lockStateElement()->lockState(), "None");
}

TEST(Group, ReplacingSettersKeepTheirOwnObject)
{
    QLGroup group;
    QLStroke* stroke = group.strokeElement();
    // Passing the stroke that the group already holds must not destroy it, and null must not
    // replace it: the pointer is the same after both calls.
    group.setStrokeElement(stroke);
    group.setStrokeElement(nullptr);
    EXPECT_EQ(group.strokeElement(), stroke);
    group.setFillColorElement(group.fillColorElement());
    QLFill red;
    red.setColor("#FFFF0000");
    // red is on the stack and is destroyed before the group, so the group must take over its
    // colour and not the object.
    group.setFillColorElement(&red);
    EXPECT_EQ(group.fillColorElement()->color(), "#FFFF0000");
}

}  // namespace
