#pragma once

#include "model/QLElement.h"
#include "model/QLHeldPart.h"
#include "model/QLOwningList.h"
#include "model/QLParagraph.h"
#include "model/QLTextAttributes.h"


// One item of a list: a bare "ListItem" element holding one paragraph. Its own text and
// line-break count are never written.
class QLListItem : public QLElement {
public:
    QLListItem();
    ~QLListItem() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLParagraph* paragraph() const { return mParagraph.get(); }
    // Frees the paragraph held so far and keeps the given one.
    void setParagraph(QLParagraph* paragraph);

    void addLineBreak() { ++mLineBreakCount; }
    int lineBreakCount() const { return mLineBreakCount; }

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }

private:
    std::string mName = "ListItem";
    QLHeldPart<QLParagraph> mParagraph;
    int mLineBreakCount = 0;
    std::string mCharacters;
};

// A list block of rich text: a bare "List" element with "MarkerStyle" and "FontSize",
// holding its items.
class QLTextList : public QLElement {
public:
    QLTextList();
    QLTextList(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLTextList() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLMarkerStyle* markerStyle() const { return mMarkerStyle.get(); }
    QLFontSize* fontSize() const { return mFontSize.get(); }
    // Copying setters; the argument stays the caller's and null changes nothing.
    void setMarkerStyle(const QLMarkerStyle* markerStyle);
    void setFontSize(const QLFontSize* fontSize);

    // The items, owned by the list.
    QLList<QLListItem*>* elementContainer() { return &mItems; }
    void addElement(QLListItem* item);
    QLListItem* currentListItem() const { return mCurrentListItem; }
    void setCurrentListItem(QLListItem* item) { mCurrentListItem = item; }

    int textListStartPosition() const { return mStartPosition; }
    void setTextListStartPosition(int position) { mStartPosition = position; }
    int textListEndPosition() const { return mEndPosition; }
    void setTextListEndPosition(int position) { mEndPosition = position; }
    // A line break inside the list goes to the items' paragraphs; one at the list's end is
    // counted by the list.
    void addLineBreak(int start, int end);
    int lineBreakCount() const { return mLineBreakCount; }

private:
    std::string mName = "List";
    QLHeldPart<QLMarkerStyle> mMarkerStyle;
    QLHeldPart<QLFontSize> mFontSize;
    QLOwningList<QLListItem> mItems;
    QLListItem* mCurrentListItem = nullptr;
    int mLineBreakCount = 0;
    int mStartPosition = 0;
    int mEndPosition = 0;
};
