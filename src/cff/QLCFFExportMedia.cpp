#include "cff/QLCFFExport.h"

#include "cff/QLCFFPointText.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBMedia.h"
#include "model/QLElement.h"
#include "model/QLElementNameSpace.h"
#include "model/QLSource.h"

#include <algorithm>
#include <iterator>

namespace {

struct MediaKind {
    const std::string& name;
    IWBHandle (*create)(IWBHandle file);
};

const MediaKind kMediaKinds[] = {
    {QLElementNameSpace::image, IWB_ImageCreate},
    {QLElementNameSpace::video, IWB_VideoCreate},
    {QLElementNameSpace::flash, IWB_FlashCreate},
};

}  // namespace

IWBHandle QLCFFExport::createMedia(QLElement* element)
{
    const std::string name = element->name();
    auto kind = std::find_if(std::begin(kMediaKinds), std::end(kMediaKinds),
                             [&name](const MediaKind& entry) { return entry.name == name; });
    if (kind == std::end(kMediaKinds) || !element->source())
        return 0;
    IWBHandle handle = kind->create(fileFor(element->source()->path()));
    if (handle <= 0)
        return handle;
    using QLCFFPointText::number;
    IWB_ElementSetLocation(handle, number(element->leftElement()->text()), number(element->topElement()->text()));
    IWB_ElementSetSize(handle, number(element->widthElement()->text()), number(element->heightElement()->text()));
    setProperties(element, nullptr, nullptr, 0, handle);
    return handle;
}
