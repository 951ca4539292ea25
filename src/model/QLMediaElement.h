#pragma once

#include "model/QLElementWithBehaviors.h"
#include "model/QLHeldPart.h"
#include "model/QLShapeAndMediaAttributes.h"
#include "model/QLSource.h"

// Where a media element writes its effect among its children, if it holds one at all.
enum class QLEffectPlacement { none, beforeBehaviors, afterBehaviors };

// How one kind of media element is written.
struct QLMediaForm {
    const std::string& name;
    bool writesReflection;
    QLEffectPlacement effect;
};

// Base of the page objects whose content is a file or a web widget: the element carries
// the common attributes, "Reflection", a Behaviors, a Source and, for the kinds that take
// one, an effect model, which it owns.
class QLMediaElement : public QLElementWithBehaviors {
public:
    ~QLMediaElement() override;

    std::string name() const override { return mForm.name; }
    // The common attributes, Reflection when the kind writes it, then Behaviors, the effect
    // and Source in the kind's order.
    xmlNodePtr createNode() override;

    QLSource* source() const override { return mSource.get(); }
    QLReflection* reflectionElement() const override { return &mReflection; }
    // Frees the Source held so far and keeps the given one; null is refused.
    bool setSource(QLSource* source) override;

    QLEffectModel* getEffect() const { return mEffect.get(); }
    // Frees the effect held so far and keeps the given one; false (nothing kept) for the
    // kinds that hold no effect.
    bool setEffect(QLEffectModel* effect) override;

protected:
    explicit QLMediaElement(const QLMediaForm& form);
    // The reading convention: the common attributes and "Reflection".
    QLMediaElement(const QLMediaForm& form, const xmlChar** attributes, int count);

private:
    const QLMediaForm& mForm;
    mutable QLReflection mReflection;
    QLHeldPart<QLSource> mSource;
    std::unique_ptr<QLEffectModel> mEffect;
};
