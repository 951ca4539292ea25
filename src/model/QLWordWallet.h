#pragma once

// The word wallet of a page: "WordWallet" holding one "Word" per word, in order, each with its
// text in the attribute "Text" and an "IsSymbol" child. None of them writes common attributes.

#include "model/QLAttribute.h"
#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"
#include "model/QLList.h"

// "Text" of a word: the word itself, empty by default.
class QLWordWalletText : public QLAttribute {
public:
    QLWordWalletText() : QLAttribute(QLAttributeName<"Text">(), "") {}
};

// "IsSymbol": its text content is a flag text, "false" by default, stored as read.
class QLIsSymbol : public QLElement {
public:
    QLIsSymbol() = default;

    std::string name() const override { return QLElementNameSpace::isSymbol; }
    xmlNodePtr createNode() override;

    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }
    // Where the reader stops collecting the element's text.
    static std::string endTagName() { return "</IsSymbol>"; }

private:
    std::string mCharacters = "false";
};

// "Word". An escaped ampersand of the "Text" attribute arrives as "&" through the attribute
// records, so a word written and read again is the same text.
class QLWord : public QLElement {
public:
    QLWord();
    // Reads "Text" only.
    QLWord(const xmlChar*, const xmlChar** attributes, int count);
    ~QLWord() override;

    std::string name() const override { return QLElementNameSpace::word; }
    xmlNodePtr createNode() override;

    QLWordWalletText* textElement() const { return mText.get(); }
    QLIsSymbol* isSymbolElement() const { return mIsSymbol.get(); }
    // Replacing setters: the word frees the object held so far; null is refused.
    void setTextElement(QLWordWalletText* text);
    void setIsSymbolElement(QLIsSymbol* isSymbol);

private:
    std::unique_ptr<QLWordWalletText> mText;
    std::unique_ptr<QLIsSymbol> mIsSymbol;
};

// "WordWallet": owns its words.
class QLWordWallet : public QLElement {
public:
    QLWordWallet();
    ~QLWordWallet() override;

    std::string name() const override { return QLElementNameSpace::wordwallet; }
    xmlNodePtr createNode() override;

    // The words in writing order; words appended here become the wallet's.
    QLList<QLWord*>* wordContainer() const { return mWords.get(); }
    QLWord* currentWordElement() const { return mCurrentWord; }
    // A word other than the current one becomes current and is appended (the wallet takes it).
    void setCurrentWordElement(QLWord* word);

private:
    QLWord* mCurrentWord = nullptr;
    std::unique_ptr<QLList<QLWord*>> mWords;
};
