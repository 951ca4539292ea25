/*
 * Builds and writes the one-line note for a library element that gets no lesson element, choosing
 * the reason by its library type and, for polylines, by the number of points.
 */
#include "cff/QLCFFImportLog.h"

#include "cff/QLCFFUtility.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBShape.h"

#include <iostream>
#include <string>

namespace {

std::string reasonFor(IWBHandle element)
{
    switch (IWB_ElementGetType(element)) {
    case IWBTypeSwitch:
        return "a switch, whose alternatives a lesson does not hold";
    case IWBTypeLink:
        return "a hyperlink element";
    case IWBTypePolyline: {
        int count = IWBP_PolylinePointCount(element);
        if (count <= 0)
            return "an outline without points";
        return "a closed outline of " + std::to_string(count) + " points, which no lesson shape has";
    }
    default:
        return "an element of a kind a lesson does not hold";
    }
}

}  // namespace

void QLCFFImportLog::leftOut(IWBHandle element)
{
    // A handle of zero or below means there is no identifier, and the line then reads "element
    // without an Id left out".
    IWBHandle identifier = IWB_ElementGetIdentifier(element);
    std::string id = identifier > 0 ? QLCFFUtility::GetString(identifier) : "without an Id";
    // One write: pages are made on several threads.
    std::cerr << "IWB import: element " + id + " left out (" + reasonFor(element) + ")\n";
}
