#pragma once

#include "model/QLElementWithBehaviors.h"

class QLFill;
class QLFont;
class QLText;

// A number or caption of a maths widget: the page element "Label" with "Fill", then its
// Behaviors, Font and Text (a text box in the inside-label state). The label is tied to its
// widget only by the widget's Children naming its Id; the parent element is not owned.
class QLLabel : public QLElementWithBehaviors {
public:
    // A default fill, an empty font and an empty inside-label text.
    QLLabel();
    // The common attributes and "Fill"; fill, font and text stay absent until read.
    QLLabel(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLLabel() override;

    std::string name() const override { return mName; }
    // Leaves out the fill, font and text when absent.
    xmlNodePtr createNode() override;

    QLFill* fillElement() const { return mFill.get(); }
    QLFont* fontElement() const { return mFont.get(); }
    QLText* textElement() const { return mText.get(); }
    // Replacing setters: each frees the object held so far and keeps the given one.
    void setFillElement(QLFill* fill);
    void setFontElement(QLFont* font);
    void setTextElement(QLText* text);

    QLElement* parentElement() const { return mParentElement; }
    void setParentElement(QLElement* parent) { mParentElement = parent; }

private:
    std::string mName = "Label";
    std::unique_ptr<QLFill> mFill;
    std::unique_ptr<QLFont> mFont;
    std::unique_ptr<QLText> mText;
    QLElement* mParentElement = nullptr;
};
