/*
 * Keeps a page's objects and turns the page into XML, in a full form for lessons and a shorter one
 * for saved selections. Objects sit in a plain pointer list that the destructor empties by
 * deleting its entries, so ownership follows membership: whatever is added becomes the page's, and
 * whatever leaves the list is no longer freed here. Grouping and ungrouping move objects between
 * this list and a group's while keeping to that rule.
 */
#include "model/QLPage.h"

#include "model/QLBackgroundImage.h"
#include "model/QLBackgroundImageCopy.h"
#include "model/QLColor.h"
#include "model/QLElementNodes.h"
#include "model/QLGroup.h"
#include "model/QLListedObjects.h"
#include "model/QLPageElementNodes.h"
#include "model/QLReplaceHeld.h"
#include "model/QLSize.h"
#include "model/QLWordWallet.h"
#include "model/QLXmlNodes.h"

#include <algorithm>
#include <iostream>

namespace {

bool listHolds(const QLList<QLElement*>& list, const QLElement* element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

// Every entry distinct and on the page: what the page may hand over to a group.
bool allOnPage(const QLList<QLElement*>& listed, const QLList<QLElement*>& page)
{
    // Entries passed so far. A repeated one must fail, because the group would otherwise own the
    // same object twice: for A, A the second A is found here and the answer is false.
    std::vector<const QLElement*> seen;
    for (const QLElement* element : listed) {
        if (!element || !listHolds(page, element) ||
            std::find(seen.begin(), seen.end(), element) != seen.end())
            return false;
        seen.push_back(element);
    }
    return true;
}

}  // namespace

QLPage::QLPage()
    : mColor(std::make_unique<QLColor>()),
      mWordWallet(std::make_unique<QLWordWallet>()),
      mElements(std::make_unique<QLList<QLElement*>>()),
      mSize(std::make_unique<QLSize>())
{
}

QLPage::QLPage(std::string name) : QLPage()
{
    mName = std::move(name);
}

// The default constructor runs first, so the colour object exists before a record is read into it,
// and a page without that attribute keeps the default colour.
QLPage::QLPage(const xmlChar*, const xmlChar** attributes, int count) : QLPage()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
        readAttributeInto(record, {idElement(), mColor.get()});
}

QLPage::~QLPage()
{
    deleteListedObjects(*mElements);
}

xmlNodePtr QLPage::createNode()
{
    return createPageNode(true);
}

xmlNodePtr QLPage::createNodeForQLE()
{
    return createPageNode(false);
}

xmlNodePtr QLPage::createPageNode(bool wholeLesson)
{
    xmlNodePtr node = createElementNode(mName);
    writeAttribute(node, idElement());
    if (wholeLesson)
        writeAttribute(node, mColor.get());
    addElementNodes(node, {mWordWallet.get()});
    addPageElementNodes(node, *mElements);
    // The saved-selection form ends here; what follows belongs to whole lessons.
    if (!wholeLesson)
        return node;
    addElementNodes(node, {mSize.get()});
    if (mBackgroundImage)
        addChildNode(node, mBackgroundImage->createNode());
    return node;
}

void QLPage::setPageColor(const std::string& color)
{
    mColor->setColor(color);
}

void QLPage::setPageSize(QLSize* size)
{
    replaceHeld(mSize, size);
}

void QLPage::setBackgroundImage(const QLBackgroundImage* image)
{
    copyBackgroundImage(mBackgroundImage, image);
}

void QLPage::deleteBackgroundImage()
{
    mBackgroundImage.reset();
}

void QLPage::addElement(QLElement* element)
{
    mElements->AddElement(element);
    mCurrentElement = element;
}

void QLPage::deleteElement(QLElement* element)
{
    mElements->DeleteElement(element);
}

// An index outside the list changes nothing.
void QLPage::deleteElementAtIndex(int index)
{
    if (index >= 0 && index < mElements->Count())
        mElements->DeleteElement(mElements->ElementAtIndex(index));
}

void QLPage::deleteAllElements()
{
    mElements->RemoveAllElements();
}

QLGroup* QLPage::setElementsForGrouping(const QLList<QLElement*>* elements)
{
    if (!elements || elements->Count() < 2) {
        std::cerr << "Cannot group. Too few elements to group";
        return nullptr;
    }
    // Checked before the group is made, so a refused request leaves both the page and its elements
    // as they were.
    if (!allOnPage(*elements, *mElements)) {
        std::cerr << "Cannot group. Elements are not on the page\n";
        return nullptr;
    }
    auto* group = new QLGroup;
    group->isLockedElement()->setIsLockedValue("false");
    group->groupElements(elements);
    // The group owns the elements now, so they must leave the page's list or both would delete
    // them. Counting down keeps the remaining indices valid even if the caller passed the page's
    // own list.
    for (int index = elements->Count() - 1; index >= 0; --index)
        mElements->DeleteElement(elements->ElementAtIndex(index));
    addElement(group);
    return group;
}

std::unique_ptr<QLGroup> QLPage::ungroupGroup(QLGroup* group)
{
    if (!group || !listHolds(*mElements, group))
        return nullptr;
    // The members go back before the group leaves: a page of A, G, B where G holds C and D ends as
    // A, B and then C and D.
    std::unique_ptr<QLList<QLElement*>> members = group->ungroupedElements();
    mElements->AddElements(members.get());
    mElements->DeleteElement(group);
    // The group may be deleted as soon as the caller drops the result, so the page must not go on
    // pointing at it.
    if (mCurrentElement == group)
        mCurrentElement = nullptr;
    if (mCurrentGroup == group)
        mCurrentGroup = nullptr;
    return std::unique_ptr<QLGroup>(group);
}
