#pragma once

#include "model/QLAttributeMembers.h"
#include "model/QLBehaviors.h"
#include "model/QLElement.h"
#include "model/QLHeldPart.h"

// An element that carries an action holder ("Behaviors") and remembers the child the reader
// handed it last. The Behaviors is created empty, owned and never absent; the current element
// is not owned.
class QLElementWithBehaviors : public QLElement {
public:
    ~QLElementWithBehaviors() override;

    QLBehaviors* behaviors() const { return mBehaviors.get(); }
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

    // Appends the Behaviors node to `node`; nothing when the Behaviors is absent.
    void addBehaviorsNode(xmlNodePtr node) const;

private:
    QLHeldPart<QLBehaviors> mBehaviors;
    QLElement* mCurrentElement = nullptr;
};
