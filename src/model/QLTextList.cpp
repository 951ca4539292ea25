/*
 * Models a list block whose items each hold a paragraph, and writes them as nested nodes. The list
 * also spreads line breaks to its paragraphs by text position, so its start and end positions must
 * be set before addLineBreak is called; while both are 0 no break is taken.
 */
#include "model/QLTextList.h"

#include "model/QLAttributeMembers.h"
#include "model/QLElementNodes.h"
#include "model/QLParagraph.h"
#include "model/QLXmlNodes.h"

QLListItem::QLListItem() = default;

QLListItem::~QLListItem() = default;

xmlNodePtr QLListItem::createNode()
{
    xmlNodePtr node = createElementNode(name());
    addElementNodes(node, {mParagraph.get()});
    return node;
}

void QLListItem::setParagraph(QLParagraph* paragraph)
{
    mParagraph.hold(paragraph);
}

QLTextList::QLTextList() = default;

QLTextList::QLTextList(const xmlChar*, const xmlChar** attributes, int count) : QLTextList()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
        readAttributeInto(record, {mMarkerStyle.get(), mFontSize.get()});
}

QLTextList::~QLTextList() = default;

xmlNodePtr QLTextList::createNode()
{
    xmlNodePtr node = createElementNode(name());
    writeAttributes(node, {mMarkerStyle.get(), mFontSize.get()});
    addListNodes(node, mItems);
    return node;
}

void QLTextList::setMarkerStyle(const QLMarkerStyle* markerStyle)
{
    copyAttributeInto(mMarkerStyle, markerStyle);
}

void QLTextList::setFontSize(const QLFontSize* fontSize)
{
    copyAttributeInto(mFontSize, fontSize);
}

void QLTextList::addElement(QLListItem* item)
{
    // Null is kept out because addLineBreak uses the items unchecked.
    if (item)
        mItems.AddElement(item);
}

void QLTextList::addLineBreak(int start, int end)
{
    // For a list from 10 to 20, a break from 9 to 10 or from 15 to 21 is ignored, one from 20 to
    // 20 is counted here, and one from 12 to 13 goes on to the paragraphs.
    if (mStartPosition >= end || end > mEndPosition)
        return;
    if (start == mEndPosition) {
        ++mLineBreakCount;
        return;
    }
    // Each paragraph gets the same range; nothing here picks out the item it falls in.
    for (QLListItem* item : mItems) {
        if (item->paragraph())
            item->paragraph()->addLineBreak(start, end);
    }
}
