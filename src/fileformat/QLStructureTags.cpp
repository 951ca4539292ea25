// The structure of a lesson: the page set, the pages with their size and background, the
// lesson's background, and groups.

#include "fileformat/QLConfinedPaths.h"
#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"
#include "fileformat/QLReaderLog.h"

#include "model/QLBackgroundImage.h"
#include "model/QLConstants.h"
#include "model/QLElementNameSpace.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSize.h"
#include "model/QLUtility.h"


namespace {

namespace names = QLElementNameSpace;

bool isPageName(const std::string& name)
{
    return isOneOf(name, {&names::page, &names::elements});
}

// A page of the lesson, or the page of a saved selection: appended to the page set and made
// its current page, whatever encloses it. Its Id names its thumbnail file, so an Id that
// could lead out of the thumbnails folder is replaced. A page beyond the most a file may
// hold stops the read.
void startPage(QLDocument& document, const QLStartTag& tag)
{
    QLPageset* pageset = document.getQuillora()->pageset();
    if (pageset->getPageList()->Count() >= QLConstants::MostPagesOpened) {
        document.stopTooManyPages();
        return;
    }
    pageset->addPage(tag.localName, tag.attributes, tag.attributeCount);
    QLPage* page = pageset->currentPage();
    if (!isSafePageId(page->idElement()->value()))
        page->idElement()->setValue(QLUtility::CreateNewUUID());
    document.setOpenObject(page);
}

void startSize(QLDocument& document, const QLStartTag&)
{
    auto* page = openObjectAs<QLPage>(document, 1);
    if (!page || !isPageName(document.openElementName(1)))
        return;
    page->setPageSize(new QLSize);
    document.setOpenObject(page->pageSize());
}

// The size of a page, when it lies in a page.
QLSize* enclosingPageSize(const QLDocument& document)
{
    return isPageName(document.openElementName(2)) ? openObjectAs<QLSize>(document, 1) : nullptr;
}

void startWidth(QLDocument& document, const QLStartTag&)
{
    if (QLSize* size = enclosingPageSize(document)) {
        size->setWidth(new QLWidth);
        document.setOpenObject(size->width());
    }
}

void startHeight(QLDocument& document, const QLStartTag&)
{
    if (QLSize* size = enclosingPageSize(document)) {
        size->setHeight(new QLHeight);
        document.setOpenObject(size->height());
    }
}

void dimensionText(QLDocument& document, const std::string& text)
{
    if (auto* dimension = openObjectAs<QLDimensionAttribute>(document, 0))
        dimension->setCharacters(text);
}

// The lesson's background directly in the root "Quillora", or a page's background directly in
// its page; the image is copied from and not kept. A path that leads out of the package's
// resources is dropped.
void startBackgroundImage(QLDocument& document, const QLStartTag& tag)
{
    QLBackgroundImage image(tag.localName, tag.attributes, tag.attributeCount, document.documentPath());
    QLPath* path = image.pathElement();
    path->setPath(confinedResourcePath(path->path(), document.documentPath()));
    std::string parent = document.openElementName(1);
    if (parent == names::quillora) {
        if (auto* root = openObjectAs<QLQuillora>(document, 1))
            root->setDocumentBackgroundImage(&image);
    } else if (isPageName(parent)) {
        if (auto* page = openObjectAs<QLPage>(document, 1))
            page->setBackgroundImage(&image);
    }
}

// A group directly in a page, or nested in a group: it becomes the page's current group, so
// that what follows inside it finds it.
void startGroup(QLDocument& document, const QLStartTag& tag)
{
    QLPage* page = currentPage(document);
    auto group = std::make_unique<QLGroup>(page ? page->currentGroup() : nullptr, tag.attributes,
                                           tag.attributeCount);
    std::string parent = document.openElementName(1);
    if (isPageName(parent)) {
        auto* holder = openObjectAs<QLPage>(document, 1);
        if (!holder)
            return;
        holder->setCurrentGroup(group.get());
        holder->addElement(group.get());
    } else if (parent == names::group) {
        auto* enclosing = openObjectAs<QLGroup>(document, 1);
        if (!enclosing || !page)
            return;
        group->setGroupParent(enclosing);
        enclosing->groupedElements()->AddElement(group.get());
        page->setCurrentGroup(group.get());
        page->setCurrentElement(group.get());
    } else {
        return;
    }
    document.setOpenObject(group.release());
}

// The enclosing group becomes the page's current group again; a group directly on a page has
// none and stays current.
void endGroup(QLDocument& document)
{
    auto* group = openObjectAs<QLGroup>(document, 0);
    QLPage* page = currentPage(document);
    if (group && group->groupParent() && page)
        page->setCurrentGroup(group->groupParent());
    else
        logReaderMessage("NULL Parent");
}

}  // namespace

void addStructureHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(names::page, startPage);
    handlers.addStartTag(names::elements, startPage);
    handlers.addStartTag(names::size, startSize);
    handlers.addStartTag(names::width, startWidth);
    handlers.addStartTag(names::height, startHeight);
    handlers.addText(names::width, dimensionText);
    handlers.addText(names::height, dimensionText);
    handlers.addStartTag(names::backgroundImage, startBackgroundImage);
    handlers.addStartTag(names::group, startGroup);
    handlers.addEndTag(names::group, endGroup);
}
