/*
 * Constructing the conversion registers it as the shared one and destroying it clears the
 * registration, so a test keeps one alive while it opens and saves lessons. Reading and writing
 * are separate paths that share only the two counters. Effects and Behaviors for elements are made
 * with new, and each setter's answer decides who frees them.
 */
#pragma once

// Stands in for the effects subsystem: reading gives objects a placeholder effect and counts
// actions; writing gives elements a swirl effect and counts the Behaviors written.

#include "drawables/QLDrawableElement.h"
#include "factory/QLBehaviorConversion.h"
#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLEffectModels.h"
#include "model/QLElement.h"

class FakeEffect : public QLElementEffect {
public:
    int effectType() const override { return 1; }
    void setTargetElement(std::weak_ptr<QLDrawableElement>) override {}
    void applyEffect() override {}
    void update() override {}
    void resize() override {}
    void renderCurrentFrameAtPoint(QPointF) override {}
    std::shared_ptr<QLElementEffect> copy() const override { return std::make_shared<FakeEffect>(); }
    QString archiveClassName() const override { return QStringLiteral("FakeEffect"); }
    void encodeWithCoder(platform::KeyedArchiver&) const override {}
    void initWithCoder(platform::KeyedUnarchiver&) override {}
};

class FakeBehaviorConversion : public QLBehaviorConversion {
public:
    FakeBehaviorConversion() { setShared(this); }
    // Clears the registration instead of putting back an earlier one, so lifetimes must not
    // overlap. checkLessonThroughPages tests shared() for null to choose the content it expects.
    ~FakeBehaviorConversion() override { setShared(nullptr); }

    void updateEffectForShape(QLDrawableElement& shape, const QLEffectModel&) const override
    {
        shape.setEffect(std::make_shared<FakeEffect>());
    }
    void updateActionForShape(QLDrawableElement&, const QLBehaviors&) const override { ++actionsRead; }
    void setEffectProperties(const QLDrawableElement&, QLElement& element) const override
    {
        auto* effect = new QLSwirlEffectModel();
        // A false answer means the element did not take the effect, so it still belongs here and
        // would leak without the delete.
        if (!element.setEffect(effect))
            delete effect;
    }
    void setBehaviorsForElement(const QLDrawableElement&, QLElement& element) const override
    {
        ++behaviorsWritten;
        auto* behaviors = new QLBehaviors();
        behaviors->setAction(new QLTool());
        if (!element.setBehaviors(behaviors))
            delete behaviors;
    }

    // Mutable because the overridden conversion methods are const and must still count.
    mutable int actionsRead = 0;
    mutable int behaviorsWritten = 0;
};

// An element with a swirl effect and a tool action.
inline void giveEffectAndAction(QLElement& element)
{
    auto* effect = new QLSwirlEffectModel();
    if (!element.setEffect(effect))
        delete effect;
    auto* behaviors = new QLBehaviors();
    behaviors->setAction(new QLTool());
    element.setBehaviors(behaviors);
}
