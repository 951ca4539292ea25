#pragma once

#include "model/QLColor.h"
#include "model/QLElementNameSpace.h"
#include "model/QLHeldPart.h"
#include "model/QLList.h"
#include "model/QLPageObject.h"
#include "model/QLStroke.h"

// "Group": elements grouped on a page, a group possibly among them. Members' Left and Top are
// offsets from the group's; the group's box encloses its members' rotated boxes. Besides its
// members it keeps, in memory only, a summary of their styles (a Fill and a Stroke) and the
// counts of locked members from which its own LockStateValue follows.
// The group owns its members. Its action (inside its Behaviors) and its effect are not
// members, even when the reader hands them over through setCurrentElement.
class QLGroup : public QLPageObject {
public:
    QLGroup();
    // The reading constructor: the common attributes only. The enclosing group is not taken:
    // the group starts without a parent, which the reader sets through setGroupParent.
    QLGroup(QLGroup* enclosing, const xmlChar** attributes, int count);
    ~QLGroup() override;

    std::string name() const override { return QLElementNameSpace::group; }
    // The common attributes, the Behaviors, the effect when there is one, then the members
    // that a page writes, in member order; nested groups write their own members.
    xmlNodePtr createNode() override;

    // The member list; elements appended to it become the group's.
    QLList<QLElement*>* groupedElements() const { return &mMembers; }
    // The element becomes the current child and, unless it is already the current child or it
    // is the group's own action or effect, a member.
    void setCurrentElement(QLElement* element) override;

    // Append the elements (the group takes them; the caller keeps the list object), then
    // fit the box with processChildren.
    void addElements(const QLList<QLElement*>* elements);
    void groupElements(const QLList<QLElement*>* elements) { addElements(elements); }
    // Fits the group's box to its members' rotated boxes taken as page positions, makes the
    // members' Left and Top offsets from it, and updates the styles. An empty group keeps its
    // box and styles.
    void processChildren();
    // Hands every member back, positioned on the page again; the group is left empty. One
    // level deep: a nested group comes back whole.
    std::unique_ptr<QLList<QLElement*>> ungroupedElements();

    QLGroup* groupParent() const { return mGroupParent; }
    // Only points: the parent holds this group, not the other way round.
    void setGroupParent(QLGroup* parent) { mGroupParent = parent; }

    // Recomputes the style summary, the Opacity and the LockStateValue from the members.
    void updateStyles();
    // The member pass of updateStyles: merges each member's Stroke and Fill into the summary,
    // counts the locked members and takes their opacities into the group's Opacity (the
    // first member's, then the smallest when they differ). `membersAgree` says whether all
    // opacities were equal.
    void setStyle(bool* membersAgree);
    // The opacity this group shows through its members (the first member's, the smallest when
    // they differ; the group's own Opacity when it has none) and whether they agree.
    std::string effectiveOpacity(bool* membersAgree) const;

    QLFill* fillColorElement() const { return &mFill; }
    QLStroke* strokeElement() const { return mStroke.get(); }
    // Copies the colour; the caller keeps `fill`.
    void setFillColorElement(const QLFill* fill);
    // Frees the summary Stroke held so far and keeps the given one; null is refused.
    void setStrokeElement(QLStroke* stroke);

    int lockedItems() const { return mLockedItems; }
    void setLockedItems(int count) { mLockedItems = count; }
    int lockAndClonedItems() const { return mLockAndCloneItems; }
    void setLockAndCloneItems(int count) { mLockAndCloneItems = count; }
    // Locks the group and every member.
    void lockGroup();
    // Unlocks every member; the group's own lock state stays.
    void unLockGroup();

private:
    // The opacity a member brings into the group's: a nested group its effective opacity.
    static std::string memberOpacity(const QLElement* member, bool* memberAgrees);

    QLGroup* mGroupParent = nullptr;
    mutable QLList<QLElement*> mMembers;
    mutable QLFill mFill;
    QLHeldPart<QLStroke> mStroke;
    int mLockedItems = 0;
    int mLockAndCloneItems = 0;
};
