/*
 * Holds the Behaviors behind an atomic pointer, so that threads asking for it at once end up with
 * the same object. behaviors() creates it when absent, setBehaviors() replaces it, and writing and
 * comparing look at the pointer without creating one.
 */
#include "model/QLElementWithBehaviors.h"

#include "model/QLBehaviorModel.h"
#include "model/QLBehaviors.h"
#include "model/QLElementNodes.h"

QLElementWithBehaviors::QLElementWithBehaviors() = default;

QLElementWithBehaviors::~QLElementWithBehaviors()
{
    delete mBehaviors.load(std::memory_order_relaxed);
}

QLBehaviors* QLElementWithBehaviors::behaviors() const
{
    QLBehaviors* held = mBehaviors.load(std::memory_order_acquire);
    if (held)
        return held;
    auto made = std::make_unique<QLBehaviors>();
    // Another thread may have made one meanwhile; then that one is kept.
    if (mBehaviors.compare_exchange_strong(held, made.get(), std::memory_order_acq_rel))
        return made.release();
    // The failed exchange has put the other thread's pointer into `held`; `made` frees the unused
    // object on return.
    return held;
}

bool QLElementWithBehaviors::setBehaviors(QLBehaviors* behaviors)
{
    if (!behaviors)
        return false;
    QLBehaviors* held = mBehaviors.load(std::memory_order_relaxed);
    if (behaviors != held) {
        // The new pointer is in place before the old object goes. Pointers obtained earlier from
        // behaviors() dangle afterwards, so no other thread may be using the old one.
        mBehaviors.store(behaviors, std::memory_order_release);
        delete held;
    }
    return true;
}

void QLElementWithBehaviors::setCurrentElement(QLElement* element)
{
    mCurrentElement = element;
}

void QLElementWithBehaviors::addBehaviorsNode(xmlNodePtr node) const
{
    if (QLBehaviors* held = mBehaviors.load(std::memory_order_acquire)) {
        addElementNodes(node, {held});
        return;
    }
    QLBehaviors empty;
    addElementNodes(node, {&empty});
}

bool QLElementWithBehaviors::holdsAction(const QLElement* element) const
{
    const QLBehaviors* held = mBehaviors.load(std::memory_order_acquire);
    // A null `element` matches when a Behaviors is held whose action() is null.
    return held && element == held->action();
}
