/*
 * Turns the word wallet into XML from the top down: the wallet's node collects the nodes of the
 * listed words, and a word writes its text attribute and its symbol flag. The wallet owns words
 * through the list; the current word is a plain pointer beside it that frees nothing.
 */
#include "model/QLWordWallet.h"

#include "model/QLAttributeRecords.h"
#include "model/QLElementNodes.h"
#include "model/QLListedObjects.h"
#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

xmlNodePtr QLIsSymbol::createNode()
{
    return createTextElement(name(), mCharacters);
}

QLWord::QLWord()
    : mText(std::make_unique<QLWordWalletText>()), mIsSymbol(std::make_unique<QLIsSymbol>())
{
}

// Delegates first, so that the text object exists before the records are read into it.
QLWord::QLWord(const xmlChar*, const xmlChar** attributes, int count) : QLWord()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count))
        readAttributeInto(record, {mText.get()});
}

QLWord::~QLWord() = default;

xmlNodePtr QLWord::createNode()
{
    xmlNodePtr node = createElementNode(name());
    writeAttribute(node, mText.get());
    addChildNode(node, mIsSymbol->createNode());
    return node;
}

void QLWord::setTextElement(QLWordWalletText* text)
{
    replaceRequired(mText, text);
}

void QLWord::setIsSymbolElement(QLIsSymbol* isSymbol)
{
    replaceRequired(mIsSymbol, isSymbol);
}

QLWordWallet::QLWordWallet() : mWords(std::make_unique<QLList<QLWord*>>())
{
}

QLWordWallet::~QLWordWallet()
{
    // The list's elements are plain pointers, so the words are deleted here while the list still
    // exists.
    deleteListedObjects(*mWords);
}

xmlNodePtr QLWordWallet::createNode()
{
    xmlNodePtr node = createElementNode(name());
    addListNodes(node, *mWords);
    return node;
}

void QLWordWallet::setCurrentWordElement(QLWord* word)
{
    if (word == mCurrentWord)
        return;
    // Null clears the current word and leaves the list as it is.
    mCurrentWord = word;
    if (word)
        mWords->AddElement(word);
}
