#pragma once

#include "model/QLAttribute.h"
#include "model/QLElementWithBehaviors.h"

QL_ATTRIBUTE(QLCardText, "Text", "", cardText, setCardText)

// Base of the cards from the card banks: the common attributes, the card's text as the
// attribute "Text" (written also when empty) and a Behaviors as the only child.
class QLCard : public QLElementWithBehaviors {
public:
    ~QLCard() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLCardText* cardTextElement() const { return mCardText.get(); }
    void setText(const std::string& text) { mCardText->setCardText(text); }

protected:
    explicit QLCard(const std::string& name);
    // The reading convention: the common attributes and "Text". The attribute records have
    // turned an escaped ampersand back into "&" already.
    QLCard(const std::string& name, const xmlChar** attributes, int count);

private:
    std::unique_ptr<QLCardText> mCardText;
    const std::string mName;
};

// Word-builder cards: the beginning, middle and end of a word, and an alphabet card.
class QLBeginCard : public QLCard {
public:
    QLBeginCard();
    QLBeginCard(const xmlChar* localName, const xmlChar** attributes, int count);
};

class QLMiddleCard : public QLCard {
public:
    QLMiddleCard();
    QLMiddleCard(const xmlChar* localName, const xmlChar** attributes, int count);
};

class QLEndCard : public QLCard {
public:
    QLEndCard();
    QLEndCard(const xmlChar* localName, const xmlChar** attributes, int count);
};

class QLAlphabetCard : public QLCard {
public:
    QLAlphabetCard();
    QLAlphabetCard(const xmlChar* localName, const xmlChar** attributes, int count);
};

// A place-value card.
class QLPlaceValueCard : public QLCard {
public:
    QLPlaceValueCard();
    QLPlaceValueCard(const xmlChar* localName, const xmlChar** attributes, int count);
};
