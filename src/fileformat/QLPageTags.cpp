#include "fileformat/QLDocument.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLElementNameSpace.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

namespace {

// A page of the lesson, or the page of a saved selection: appended to the page set and made
// its current page, whatever encloses it.
void startPage(QLDocument& document, const QLStartTag& tag)
{
    document.getQuillora()->pageset()->addPage(tag.localName, tag.attributes, tag.attributeCount);
}

}  // namespace

void addPageHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(QLElementNameSpace::page, startPage);
    handlers.addStartTag(QLElementNameSpace::elements, startPage);
}
