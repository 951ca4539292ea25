#pragma once

#include "model/QLAttributeMembers.h"
#include "model/QLElement.h"

#include <atomic>

class QLBehaviors;

// An element that carries an action holder ("Behaviors") and remembers the child the reader
// handed it last. The Behaviors is owned and never absent: an empty one is made when first
// asked for (on any thread), so that an element without an action holds none. The current
// element is not owned.
class QLElementWithBehaviors : public QLElement {
public:
    ~QLElementWithBehaviors() override;

    QLBehaviors* behaviors() const;
    // Frees the Behaviors held so far and keeps the given one; null is refused.
    bool setBehaviors(QLBehaviors* behaviors) override;

    QLElement* currentElement() const { return mCurrentElement; }
    void setCurrentElement(QLElement* element) override;

protected:
    QLElementWithBehaviors();

    // The reading convention for elements whose own attributes are absent until read: each
    // record goes to the common attribute or to the member of its name, made when absent.
    template <typename... Attributes>
    void readCommonAndOptionalAttributes(const xmlChar** attributes, int count,
                                         std::unique_ptr<Attributes>&... members)
    {
        for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
            if (!readCommonAttribute(record))
                readOptionalAttributes(record, members...);
        }
    }

    // Appends the Behaviors node to `node`, an empty one's when none was made.
    void addBehaviorsNode(xmlNodePtr node) const;
    // Whether `element` is the action of the Behaviors; none is made to answer.
    bool holdsAction(const QLElement* element) const;

private:
    mutable std::atomic<QLBehaviors*> mBehaviors{nullptr};
    QLElement* mCurrentElement = nullptr;
};
