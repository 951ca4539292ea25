/*
 * Turns a canvas tool id into a tool name through one shared factory, which registerWithCanvas
 * hands to the canvas.
 */
#include "toolbars/QLTokenFactory.h"

#include <limits>

QLTokenFactory& QLTokenFactory::sharedInstance()
{
    static QLTokenFactory* factory = new QLTokenFactory;
    return *factory;
}

void QLTokenFactory::registerWithCanvas()
{
    QLShapeTokenNames::setShared(&sharedInstance());
}

QString QLTokenFactory::toolNameForIdentifier(quint32 identifier) const
{
    // Larger ids would turn negative in the cast to int.
    if (identifier > quint32(std::numeric_limits<int>::max()))
        return QString();
    return mShapesTokenFactory.tokenForIdentifier(int(identifier))->name();
}
