#pragma once

#include "model/QLElement.h"

#include <memory>

// Base of the objects placed on a page or in a group that this folder builds (shapes, lines,
// drawings, groups): an action holder, created empty and never absent, an image effect that the
// object owns, and the child element the reader handed over last.
class QLPageObject : public QLElement {
public:
    ~QLPageObject() override;

    QLBehaviors* behaviors() const { return mBehaviors.get(); }
    // Frees the Behaviors held so far and keeps the given one; null is refused.
    bool setBehaviors(QLBehaviors* behaviors) override;

    QLEffectModel* getEffect() const { return mEffect.get(); }
    // Frees the effect held so far and keeps the given one (or none).
    bool setEffect(QLEffectModel* effect) override;

    QLElement* currentElement() const { return mCurrentElement; }
    // Only points: the current child belongs to whoever else holds it.
    void setCurrentElement(QLElement* element) override;

protected:
    QLPageObject();

    // Adds the Behaviors' node, then the effect's node when there is an effect.
    void addBehaviorsAndEffectNodes(xmlNodePtr node) const;

private:
    std::unique_ptr<QLBehaviors> mBehaviors;
    std::unique_ptr<QLEffectModel> mEffect;
    QLElement* mCurrentElement = nullptr;
};
