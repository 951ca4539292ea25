/*
 * Keeps the lesson's pages in order and writes them out, making the page nodes concurrently and
 * joining them in list order afterwards. The list holds plain pointers, and the destructor deletes
 * the pages still in it.
 */
#include "model/QLPageset.h"

#include "model/QLConcurrentIndices.h"
#include "model/QLListedObjects.h"
#include "model/QLPage.h"
#include "model/QLXmlNodes.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <vector>

QLPageset::QLPageset() : mPages(std::make_unique<QLList<QLPage*>>())
{
}

QLPageset::~QLPageset()
{
    mCurrentPage = nullptr;
    // Nothing stops a page from being inserted twice, so each distinct page is deleted once.
    for (QLPage* page : listedObjectsOnce(*mPages))
        delete page;
}

xmlNodePtr QLPageset::createNode()
{
    xmlNodePtr node = createElementNode(name());
    // Each page's nodes are made apart from the others', so pages are made side by side;
    // libxml2 is readied on this thread first, as it asks of threaded programs.
    xmlInitParser();
    // One slot per page, sized beforehand: each task writes only its own slot, so the tasks need
    // no lock and the order does not depend on which finishes first.
    std::vector<xmlNodePtr> pages(std::size_t(mPages->Count()), nullptr);
    forEachIndexConcurrently(pages.size(), [this, &pages](std::size_t index) {
        if (QLPage* page = mPages->ElementAtIndex(int(index)))
            pages[index] = page->createNode();
    });
    // Attaching changes the shared parent node, so it waits until the page nodes are made and runs
    // on this thread alone.
    for (xmlNodePtr page : pages)
        addChildNode(node, page);
    return node;
}

xmlNodePtr QLPageset::createNodeForQLE()
{
    QLPage* first = mPages->ElementAtIndex(0);
    return first ? first->createNodeForQLE() : nullptr;
}

void QLPageset::addPage(const xmlChar* localName, const xmlChar** attributes, int count)
{
    auto* page = new QLPage(localName, attributes, count);
    mPages->AddElement(page);
    mCurrentPage = page;
}

bool QLPageset::insertPageAtIndex(QLPage* page, int index)
{
    // With three pages, indices 0 to 3 are accepted, and 3 appends.
    if (!page || index < 0 || index > mPages->Count())
        return false;
    mPages->InsertElementAtIndex(page, index);
    return true;
}

void QLPageset::deletePage(QLPage* page)
{
    mPages->DeleteElement(page);
}

void QLPageset::deletePageAtIndex(int index)
{
    if (index >= 0 && index < mPages->Count())
        mPages->DeleteElement(mPages->ElementAtIndex(index));
}

void QLPageset::deleteAllPages()
{
    mPages->RemoveAllElements();
}

int QLPageset::indexOfPage(const QLPage* page) const
{
    // Counts up while searching, so a page that is not listed among three gives 3; callers must
    // compare with the count before using the result as an index.
    int index = 0;
    for (const QLPage* listed : *mPages) {
        if (listed == page)
            return index;
        ++index;
    }
    return index;
}

void QLPageset::swapPagesAtIndices(int first, int second)
{
    // Widened first, because the difference of two ints can overflow. Indices 2 and 3 are
    // exchanged; 1 and 1, or 0 and 2, are not.
    if (std::llabs(static_cast<long long>(first) - second) == 1)
        mPages->SwapElementsWithIndices(first, second);
}

void QLPageset::pageList(QLList<QLPage*>* pages) const
{
    if (pages)
        pages->AddElements(mPages.get());
}
