#pragma once

#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"
#include "model/QLList.h"

class QLPage;

// "Pageset": the lesson's pages in order, which it owns, and the page the reader fills.
// Its common attributes are never written. Operations that take a page off the list delete
// nothing: the caller then owns the page. None of them changes the current page.
class QLPageset : public QLElement {
public:
    QLPageset();
    ~QLPageset() override;

    std::string name() const override { return QLElementNameSpace::pageset; }
    xmlNodePtr createNode() override;
    // The saved selection's page node itself, from the first page; null without pages.
    xmlNodePtr createNodeForQLE();

    QLList<QLPage*>* getPageList() const { return mPages.get(); }
    QLPage* currentPage() const { return mCurrentPage; }
    void setCurrentPage(QLPage* page) { mCurrentPage = page; }

    // Reads a page from its start tag, appends it and makes it the current page.
    void addPage(const xmlChar* localName, const xmlChar** attributes, int count);
    // Index equal to the page count appends, an index inside the list inserts before that
    // page; true when the page set took the page, false (the page stays the caller's) for any
    // other index.
    bool insertPageAtIndex(QLPage* page, int index);
    void deletePage(QLPage* page);
    void deletePageAtIndex(int index);
    void deleteAllPages();
    // The index of the first entry for the page; the page count when it is not in the list.
    int indexOfPage(const QLPage* page) const;
    // Exchanges two neighbouring pages; any other pair of indices changes nothing.
    void swapPagesAtIndices(int first, int second);
    // Appends the page pointers, in order, to `pages`; the pages stay the page set's.
    void pageList(QLList<QLPage*>* pages) const;

private:
    std::unique_ptr<QLList<QLPage*>> mPages;
    QLPage* mCurrentPage = nullptr;
};
