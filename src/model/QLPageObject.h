#pragma once

#include "model/QLElementWithBehaviors.h"

#include <memory>

// Base of the shapes, lines, drawings and groups: an action holder, the child element the
// reader handed over last, and an image effect that the object owns.
class QLPageObject : public QLElementWithBehaviors {
public:
    ~QLPageObject() override;

    QLEffectModel* getEffect() const { return mEffect.get(); }
    // Frees the effect held so far and keeps the given one (or none).
    bool setEffect(QLEffectModel* effect) override;

protected:
    QLPageObject();

    // Adds the Behaviors' node, then the effect's node when there is an effect.
    void addBehaviorsAndEffectNodes(xmlNodePtr node) const;

private:
    std::unique_ptr<QLEffectModel> mEffect;
};
