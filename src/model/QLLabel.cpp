/*
 * Builds, writes and refits a label from three owned parts. A new label has all of them, while one
 * being read starts without font and text.
 */
#include "model/QLLabel.h"

#include "model/QLColor.h"
#include "model/QLElementNodes.h"
#include "model/QLFont.h"
#include "model/QLReplaceHeld.h"
#include "model/QLText.h"
#include "model/QLXmlNodes.h"

QLLabel::QLLabel()
    : mFill(std::make_unique<QLFill>()),
      mFont(std::make_unique<QLFont>()),
      mText(std::make_unique<QLText>())
{
    // Marks only the text made here; one given through setTextElement keeps its own state.
    mText->setIsInsideLabelState(true);
}

QLLabel::QLLabel(const xmlChar*, const xmlChar** attributes, int count)
{
    readCommonAndOptionalAttributes(attributes, count, mFill);
}

QLLabel::~QLLabel() = default;

xmlNodePtr QLLabel::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    writeAttribute(node, mFill.get());
    addBehaviorsNode(node);
    // The check is needed because createNode is called on the font directly.
    if (mFont)
        addChildNode(node, mFont->createNode());
    addElementNodes(node, {mText.get()});
    return node;
}

void QLLabel::setFillElement(QLFill* fill)
{
    replaceHeld(mFill, fill);
}

void QLLabel::setFontElement(QLFont* font)
{
    replaceHeld(mFont, font);
}

void QLLabel::setTextElement(QLText* text)
{
    replaceHeld(mText, text);
}
