/*
 * Turns image, video and flash elements into IWB media handles. A table picks the create function
 * by element name, the path of the element's source gives the file, and the facts give place and
 * size. An element of another name, or one without a source, yields 0.
 */
#include "cff/QLCFFExport.h"

#include "cff/QLCFFElementFacts.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBMedia.h"
#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"
#include "model/QLSource.h"

#include <algorithm>
#include <iterator>

namespace {

struct ExportedMedia {
    const std::string& name;
    IWBHandle (*create)(IWBHandle file);
};

const ExportedMedia kExportedMedia[] = {
    {QLElementNameSpace::image, IWB_ImageCreate},
    {QLElementNameSpace::video, IWB_VideoCreate},
    {QLElementNameSpace::flash, IWB_FlashCreate},
};

}  // namespace

IWBHandle QLCFFExport::createMedia(QLElement* element, const QLCFFElementFacts& facts)
{
    const std::string name = element->name();
    auto kind = std::find_if(std::begin(kExportedMedia), std::end(kExportedMedia),
                             [&name](const ExportedMedia& entry) { return entry.name == name; });
    if (kind == std::end(kExportedMedia) || !element->source())
        return 0;
    IWBHandle handle = kind->create(fileFor(element->source()->path()));
    // Zero and negative results go back as they are, so the setters below only get a positive
    // handle.
    if (handle <= 0)
        return handle;
    IWB_ElementSetLocation(handle, facts.left, facts.top);
    IWB_ElementSetSize(handle, facts.width, facts.height);
    setProperties(facts, false, false, 0, handle);
    return handle;
}
