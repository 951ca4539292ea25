#pragma once

#include "model/QLContent.h"
#include "model/QLHeldPart.h"
#include "model/QLList.h"
#include "model/QLPageObject.h"
#include "model/QLReadOnly.h"
#include "model/QLStroke.h"


// Whether a text box grows with its text: held as a flag, written as "true" or "false".
class QLAutoResizeText : public QLBaseElement {
public:
    std::string name() const override { return mName; }
    bool getAutoResize() const { return mAutoResize; }
    void setAutoResize(bool autoResize) { mAutoResize = autoResize; }

private:
    std::string mName = "AutoResize";
    bool mAutoResize = false;
};

// A text box: the element "Text" with its Behaviors, effect, Stroke, ReadOnly and Content
// children. A text box in the inside-label state is the text of a maths-widget label and
// writes only its attributes and its characters.
class QLText : public QLPageObject {
public:
    QLText();
    // Takes the common attributes and "AutoResize" (true only for exactly "true").
    QLText(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLText() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;
    static std::string endTagName() { return "</Text>"; }

    QLStroke* stroke() const { return mStroke.get(); }
    QLReadOnly* readOnly() const { return mReadOnly.get(); }
    QLContent* content() const { return mContent.get(); }
    QLAutoResizeText* resize() const { return mResize.get(); }

    // Replacing setters: each frees the object held so far and keeps the given one.
    bool setStroke(QLStroke* stroke) override;
    void setReadOnly(QLReadOnly* readOnly);
    void setContent(QLContent* content);
    void setResize(QLAutoResizeText* resize);

    // A new current element is also recorded in the attached-children list.
    void setCurrentElement(QLElement* element) override;
    // Every child the reader attached, in order (not owned).
    const QLList<QLElement*>* attachedChildren() const { return &mAttachedChildren; }

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }
    bool isInsideLabelState() const { return mInsideLabelState; }
    void setIsInsideLabelState(bool insideLabel) { mInsideLabelState = insideLabel; }

private:
    bool mInsideLabelState = false;
    std::string mCharacters;
    std::string mName = "Text";
    QLHeldPart<QLStroke> mStroke;
    QLHeldPart<QLReadOnly> mReadOnly;
    QLHeldPart<QLContent> mContent;
    QLList<QLElement*> mAttachedChildren;
    QLHeldPart<QLAutoResizeText> mResize;
};
