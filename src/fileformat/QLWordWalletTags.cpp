// A page's word wallet: its words, each with its "IsSymbol" flag.

#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLElementNameSpace.h"
#include "model/QLPage.h"
#include "model/QLWordWallet.h"

namespace {

namespace names = QLElementNameSpace;

// The wallet that every page has from the start.
void startWordWallet(QLDocument& document, const QLStartTag&)
{
    // Level 0 is the element whose tag is being read and level 1 the one enclosing it, so this
    // asks for the page around the wallet.
    auto* page = openObjectAs<QLPage>(document, 1);
    if (page && isOneOf(document.openElementName(1), {&names::page, &names::elements}))
        document.setOpenObject(page->wordwalletElement());
}

void startWord(QLDocument& document, const QLStartTag& tag)
{
    // Without an open wallet no word is made, and an "IsSymbol" inside then finds no open word
    // either.
    auto* wallet = openObjectAs<QLWordWallet>(document, 1);
    if (!wallet)
        return;
    auto* word = new QLWord(tag.localName, tag.attributes, tag.attributeCount);
    wallet->setCurrentWordElement(word);
    // The page is told as well, so that its current element is the word being read; a missing page
    // does not stop the word from being kept by the wallet.
    if (QLPage* page = currentPage(document))
        page->setCurrentElement(word);
    document.setOpenObject(word);
}

void startIsSymbol(QLDocument& document, const QLStartTag&)
{
    auto* word = openObjectAs<QLWord>(document, 1);
    if (!word)
        return;
    // Each tag puts a new flag object on the word; making it the open object is what lets
    // isSymbolText find it at level 0.
    word->setIsSymbolElement(new QLIsSymbol);
    document.setOpenObject(word->isSymbolElement());
}

void isSymbolText(QLDocument& document, const std::string& text)
{
    if (auto* isSymbol = openObjectAs<QLIsSymbol>(document, 0))
        isSymbol->setCharacters(text);
}

}  // namespace

void addWordWalletHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(names::wordwallet, startWordWallet);
    handlers.addStartTag(names::word, startWord);
    handlers.addStartTag(names::isSymbol, startIsSymbol);
    handlers.addText(names::isSymbol, isSymbolText);
}
