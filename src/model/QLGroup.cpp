/*
 * Builds a group from its members and dissolves it again. Adding elements fits the group's box
 * around them, turns their positions into offsets and then refreshes the group's styles;
 * ungrouping turns the offsets back into page positions and gives the members up. The style pass
 * walks the members once for stroke, fill, locks and opacity, and nested groups answer for their
 * own members by recursion. Null entries in the member list are skipped throughout.
 */
#include "model/QLGroup.h"

#include "model/QLBehaviorModel.h"
#include "model/QLBehaviors.h"
#include "model/QLColor.h"
#include "model/QLListedObjects.h"
#include "model/QLEffectModel.h"
#include "model/QLPageElementNodes.h"
#include "model/QLShape.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"

#include <optional>

namespace {

const std::string kUnlocked = "None";
const std::string kLocked = "Lock";
const std::string kCloned = "Clone";
// What a summary shows where members differ.
const std::string kMixedStrokeColor = "#FF000000";
const std::string kMixedStrokeWidth = "1.0";
const std::string kMixedFillColor = "#FFFFFFFF";

// Borrowed pointers into a member, which keeps ownership; null marks a part that the member's kind
// does not supply.
struct MemberStyle {
    const QLStroke* stroke = nullptr;
    const QLFill* fill = nullptr;
};

MemberStyle styleOf(const QLElement* member)
{
    // A nested group answers with its own summary, so its members are not visited here.
    if (auto group = dynamic_cast<const QLGroup*>(member))
        return {group->strokeElement(), group->fillColorElement()};
    if (auto shape = dynamic_cast<const QLShape*>(member))
        return {shape->stroke(), shape->fill()};
    // Tested after the shape, because this case reports no fill and would hide the fill of a shape
    // that is also a stroked element.
    if (auto stroked = dynamic_cast<const QLStrokedElement*>(member))  // lines, drawings
        return {stroked->stroke(), nullptr};
    return {};
}

// Members' opacities taken together: the first one's text, then the smallest whenever one
// differs, which also clears the agreement.
class OpacityMerge {
public:
    // Taking "1.0", "0.5" and "0.8" in turn leaves "0.5" with the agreement cleared. Numbers are
    // compared rather than texts, so "1.0" followed by "1" still agrees and keeps the text "1.0".
    void take(const std::string& opacity, bool memberAgrees)
    {
        // Done before the early return, so that a disagreement inside a nested group counts even
        // when that group is the first member.
        mAgree = mAgree && memberAgrees;
        if (!mValue) {
            mValue = opacity;
            return;
        }
        double held = fromString<double>(*mValue);
        double given = fromString<double>(opacity);
        if (given != held) {
            mAgree = false;
            if (given < held)
                mValue = opacity;
        }
    }

    // Empty until the first opacity is taken, which lets callers tell a group without members from
    // one with a value.
    const std::optional<std::string>& value() const { return mValue; }
    bool agree() const { return mAgree; }

private:
    std::optional<std::string> mValue;
    bool mAgree = true;
};

double number(const std::string& text)
{
    return fromString<double>(text);
}

}  // namespace

QLGroup::QLGroup() = default;

QLGroup::QLGroup(QLGroup*, const xmlChar** attributes, int count) : QLGroup()
{
    readAttributes(attributes, count);
}

QLGroup::~QLGroup()
{
    // Each member is deleted once, even if it was appended twice. Members given back by
    // ungroupedElements are no longer in the list by now.
    deleteListedObjects(mMembers);
}

xmlNodePtr QLGroup::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    addBehaviorsAndEffectNodes(node);
    addPageElementNodes(node, mMembers);
    return node;
}

void QLGroup::setCurrentElement(QLElement* element)
{
    // Handing over the current child again appends nothing. Only an immediate repeat is caught: A,
    // B, A lists A twice.
    if (element == currentElement())
        return;
    QLPageObject::setCurrentElement(element);
    // The reader hands over the group's action and effect this way too; their holders own them.
    bool heldElsewhere = element == getEffect() || holdsAction(element);
    // An action or effect in the member list would be deleted by its holder and again by the
    // group's destructor. A null element clears the current child but adds no member.
    if (element && !heldElsewhere)
        mMembers.AddElement(element);
}

void QLGroup::addElements(const QLList<QLElement*>* elements)
{
    mMembers.AddElements(elements);
    processChildren();
}

void QLGroup::processChildren()
{
    // Stays empty until a member is found, so the union starts from a real box and not from one at
    // the origin.
    std::optional<QLRect> bound;
    for (const QLElement* member : mMembers) {
        if (!member)
            continue;
        QLRect box = member->renderBound();
        bound = bound ? bound->rectUnion(box) : box;
    }
    if (!bound)
        return;

    leftElement()->setLeft(toString(bound->left()));
    topElement()->setTop(toString(bound->top()));
    widthElement()->setWidth(toString(bound->width()));
    heightElement()->setHeight(toString(bound->height()));

    // Read back from the stored text, so the offsets are taken from exactly the value that
    // ungroupedElements later adds. For unrotated members at Left 100 and 150 the group gets Left
    // 100 and the members 0 and 50.
    double groupLeft = number(leftElement()->left());
    double groupTop = number(topElement()->top());
    for (QLElement* member : mMembers) {
        if (!member)
            continue;
        member->leftElement()->setLeft(toString(number(member->leftElement()->left()) - groupLeft));
        member->topElement()->setTop(toString(number(member->topElement()->top()) - groupTop));
    }
    // Comes last and is skipped for a group without members, because of the return above.
    updateStyles();
}

std::unique_ptr<QLList<QLElement*>> QLGroup::ungroupedElements()
{
    auto elements = std::make_unique<QLList<QLElement*>>();
    double groupLeft = number(leftElement()->left());
    double groupTop = number(topElement()->top());
    for (QLElement* member : mMembers) {
        if (!member)
            continue;
        // The reverse of the subtraction in processChildren: a group at Left 100 with offsets 0
        // and 50 gives 100 and 150.
        member->leftElement()->setLeft(toString(groupLeft + number(member->leftElement()->left())));
        member->topElement()->setTop(toString(groupTop + number(member->topElement()->top())));
        elements->AddElement(member);
    }
    // Ends the group's ownership without deleting anything. The returned list does not own the
    // elements either, so the caller must take care of them.
    mMembers.RemoveAllElements();
    return elements;
}

void QLGroup::updateStyles()
{
    const QLOpacity uniform;
    bool membersAgree = true;
    // Must run before the code below, since it writes the group's opacity and updates the locked
    // count.
    setStyle(&membersAgree);
    if (membersAgree)
        opacityElement()->setOpacity(uniform.opacity());

    // Locked members take precedence: one locked and two cloned give "Lock".
    const std::string& lockState = mLockedItems >= 1         ? kLocked
                                   : mLockAndCloneItems >= 1 ? kCloned
                                                             : kUnlocked;
    lockStateElement()->setLockState(lockState);
}

void QLGroup::setStyle(bool* membersAgree)
{
    OpacityMerge opacity;
    for (const QLElement* member : mMembers) {
        if (!member)
            continue;
        MemberStyle style = styleOf(member);
        // The summary changes only where a member differs from it, and then to the fixed mixed
        // value.
        if (style.stroke) {
            if (style.stroke->colorElement()->color() != mStroke->colorElement()->color())
                mStroke->colorElement()->setColor(kMixedStrokeColor);
            if (style.stroke->widthElement()->width() != mStroke->widthElement()->width())
                mStroke->widthElement()->setWidth(kMixedStrokeWidth);
        }
        if (style.fill && style.fill->color() != mFill.color())
            mFill.setColor(kMixedFillColor);
        if (member->lockStateElement()->lockState() != kUnlocked)
            ++mLockedItems;

        bool memberAgrees = true;
        std::string memberValue = memberOpacity(member, &memberAgrees);
        opacity.take(memberValue, memberAgrees);
    }
    // Without members the opacity stays as it was.
    if (opacity.value())
        opacityElement()->setOpacity(*opacity.value());
    if (membersAgree)
        *membersAgree = opacity.agree();
}

std::string QLGroup::effectiveOpacity(bool* membersAgree) const
{
    // Merges in the same way as setStyle but stores nothing, so asking a nested group leaves it
    // unchanged. `membersAgree` may be null.
    OpacityMerge opacity;
    for (const QLElement* member : mMembers) {
        if (!member)
            continue;
        bool memberAgrees = true;
        std::string memberValue = memberOpacity(member, &memberAgrees);
        opacity.take(memberValue, memberAgrees);
    }
    if (membersAgree)
        *membersAgree = opacity.agree();
    return opacity.value().value_or(opacityElement()->opacity());
}

std::string QLGroup::memberOpacity(const QLElement* member, bool* memberAgrees)
{
    // Calls back into effectiveOpacity, so nesting of any depth is resolved. `memberAgrees` must
    // not be null, as the plain case writes through it.
    if (auto group = dynamic_cast<const QLGroup*>(member))
        return group->effectiveOpacity(memberAgrees);
    *memberAgrees = true;
    return member->opacityElement()->opacity();
}

void QLGroup::setFillColorElement(const QLFill* fill)
{
    // The summary fill is a direct member of the group, so only its colour is replaced and
    // pointers to it stay valid.
    if (fill && fill != &mFill)
        mFill.setColor(fill->color());
}

void QLGroup::setStrokeElement(QLStroke* stroke)
{
    // Refusing null keeps the summary stroke present, which setStyle relies on when it
    // dereferences it.
    mStroke.replace(stroke);
}

void QLGroup::lockGroup()
{
    lockStateElement()->setLockState(kLocked);
    // Goes one level deep: a nested group's own state is set, its members' states are not.
    for (QLElement* member : mMembers) {
        if (member)
            member->lockStateElement()->setLockState(kLocked);
    }
}

void QLGroup::unLockGroup()
{
    for (QLElement* member : mMembers) {
        if (member)
            member->lockStateElement()->setLockState(kUnlocked);
    }
}
