#pragma once

#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"
#include "model/QLList.h"

class QLBackgroundImage;
class QLColor;
class QLGroup;
class QLSize;
class QLWordWallet;

// A page of a lesson ("Page"), or the single page of a saved selection ("Elements"): its
// colour, word wallet, size and background image, and the objects placed on it, which it
// owns. Of the common attributes only the Id is written and read.
class QLPage : public QLElement {
public:
    QLPage();
    explicit QLPage(std::string name);
    // The reading constructor: "Id" and "Color" only. Its name is "Page" whatever the tag's.
    QLPage(const xmlChar*, const xmlChar** attributes, int count);
    ~QLPage() override;

    std::string name() const override { return mName; }
    // Id, Color, the word wallet, the objects that a page writes, Size and the background
    // image when there is one.
    xmlNodePtr createNode() override;
    // The page of a saved selection: Id, the word wallet and the objects only.
    xmlNodePtr createNodeForQLE();

    QLColor* pageColor() const { return mColor.get(); }
    void setPageColor(const std::string& color);
    QLWordWallet* wordwalletElement() const { return mWordWallet.get(); }
    QLSize* pageSize() const { return mSize.get(); }
    // Frees the Size held so far and keeps the given one (or none: then no Size is written).
    void setPageSize(QLSize* size);
    QLBackgroundImage* backgroundImage() const { return mBackgroundImage.get(); }
    // Copies Style, Path and the positions into the page's own background image, made when
    // there is none; the caller keeps `image`.
    void setBackgroundImage(const QLBackgroundImage* image);
    void deleteBackgroundImage();

    // The objects on the page, in writing order; the page owns them.
    QLList<QLElement*>* elementContainer() const { return mElements.get(); }
    // Appends the element (the page takes it) and makes it the current element.
    void addElement(QLElement* element);
    // Take entries out of the list without deleting them: the caller then owns them.
    void deleteElement(QLElement* element);
    void deleteElementAtIndex(int index);
    void deleteAllElements();

    // Where the reader attaches what it reads next; both only point.
    QLElement* currentElement() const { return mCurrentElement; }
    void setCurrentElement(QLElement* element) override { mCurrentElement = element; }
    QLGroup* currentGroup() const { return mCurrentGroup; }
    void setCurrentGroup(QLGroup* group) { mCurrentGroup = group; }

    // Groups the listed elements of this page: a new group takes them, they leave the page's
    // list and the group is appended and becomes the current element. Fewer than two elements,
    // or an element that is not on this page, change nothing (a message goes to standard
    // error). Returns the new group or null.
    QLGroup* setElementsForGrouping(const QLList<QLElement*>* elements);
    // Puts the members of a group of this page back on the page, after its other objects, and
    // takes the emptied group off the page; the caller gets it. Null, with nothing changed,
    // when the group is not on this page.
    std::unique_ptr<QLGroup> ungroupGroup(QLGroup* group);

private:
    // The saved-selection form leaves out Color, Size and the background image.
    xmlNodePtr createPageNode(bool wholeLesson);

    std::string mName = QLElementNameSpace::page;
    std::unique_ptr<QLColor> mColor;
    std::unique_ptr<QLWordWallet> mWordWallet;
    std::unique_ptr<QLList<QLElement*>> mElements;
    QLElement* mCurrentElement = nullptr;
    QLGroup* mCurrentGroup = nullptr;
    std::unique_ptr<QLSize> mSize;
    std::unique_ptr<QLBackgroundImage> mBackgroundImage;
};
