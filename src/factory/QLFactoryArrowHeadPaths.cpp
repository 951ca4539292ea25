/*
 * Answers requests for arrow head outlines by forwarding them to the element factory's static
 * functions, keeping no state of its own.
 */
#include "factory/QLFactoryArrowHeadPaths.h"

#include "factory/QLElementFactory.h"

void QLFactoryArrowHeadPaths::registerShared()
{
    // Being static, the instance outlives this call, so the pointer given to setShared stays valid
    // until program exit.
    static QLFactoryArrowHeadPaths paths;
    if (QLArrowHeadPaths::shared() == nullptr)
        QLArrowHeadPaths::setShared(&paths);
}

platform::BezierPath QLFactoryArrowHeadPaths::arrowhead() const
{
    return QLElementFactory::arrowhead();
}

platform::BezierPath QLFactoryArrowHeadPaths::inflectedArrowhead() const
{
    return QLElementFactory::inflectedArrowhead();
}

platform::BezierPath QLFactoryArrowHeadPaths::arrowTailFeatherWithRake(float rake) const
{
    return QLElementFactory::arrowTailFeatherWithRake(rake);
}

platform::BezierPath QLFactoryArrowHeadPaths::oval() const
{
    return QLElementFactory::oval();
}
