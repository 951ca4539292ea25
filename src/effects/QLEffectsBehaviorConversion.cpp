/*
 * Carries effects and actions between drawable shapes and the lesson's model in both directions,
 * leaving the translation itself to the conversion tables. registerEffectsSubsystem installs the
 * shared conversion and selection rules, so it has to run before anything relies on them.
 */
#include "effects/QLEffectsBehaviorConversion.h"

#include "drawables/QLDrawableElement.h"
#include "effects/QLActionConversionTable.h"
#include "effects/QLBehavior.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectConversionTable.h"
#include "effects/QLEffectsClasses.h"
#include "effects/QLEffectsSelectionRules.h"
#include "factory/QLFactoryDocument.h"
#include "model/QLBehaviorModel.h"
#include "model/QLBehaviors.h"
#include "model/QLEffectModel.h"

namespace {

// The file of the lesson being opened or saved; empty when there is none.
QString currentDocumentPath()
{
    const QLFactoryDocument* document = QLFactoryDocument::currentDocument();
    return document != nullptr ? document->filePath() : QString();
}

}  // namespace

void QLEffectsBehaviorConversion::updateEffectForShape(QLDrawableElement& shape, const QLEffectModel& effect) const
{
    // An effect that the table cannot convert leaves the shape's current one in place, whereas a
    // missing action in updateActionForShape clears the shape's.
    if (auto converted = QLEffectConversionTable::effectFromModel(effect))
        shape.setEffect(std::move(converted));
}

void QLEffectsBehaviorConversion::updateActionForShape(QLDrawableElement& shape, const QLBehaviors& behaviors) const
{
    const QLBehaviorModel* action = behaviors.action();
    // Null when no shared_ptr owns the shape, since weak_from_this is then empty.
    const auto object = std::dynamic_pointer_cast<QLDrawableElement>(shape.weak_from_this().lock());
    shape.setBehavior(action != nullptr ? QLActionConversionTable::actionFromModel(*action, object, currentDocumentPath())
                                        : nullptr);
}

void QLEffectsBehaviorConversion::setEffectProperties(const QLDrawableElement& shape, QLElement& element) const
{
    const auto* effect = dynamic_cast<const QLEffect*>(shape.effect());
    if (effect == nullptr)
        return;
    std::unique_ptr<QLEffectModel> model(QLEffectConversionTable::modelFromEffect(*effect));
    // The model is let go only once the element has accepted it; after a refusal the unique_ptr
    // deletes it.
    if (model && element.setEffect(model.get()))
        model.release();
}

void QLEffectsBehaviorConversion::setBehaviorsForElement(const QLDrawableElement& shape, QLElement& element) const
{
    // A shape without an action still hands over a QLBehaviors, just with no action set.
    auto behaviors = std::make_unique<QLBehaviors>();
    if (const auto* action = dynamic_cast<const QLBehavior*>(shape.behavior()))
        behaviors->setAction(QLActionConversionTable::modelFromAction(*action, currentDocumentPath()));
    if (element.setBehaviors(behaviors.get()))
        behaviors.release();
}

void registerEffectsSubsystem(platform::ArchiveRegistry& registry)
{
    // Static, because the pointers shared below must stay valid after this function returns.
    static QLEffectsBehaviorConversion conversion;
    static QLEffectsSelectionRules rules;
    addEffectsClasses(registry);
    QLBehaviorConversion::setShared(&conversion);
    QLSelectionEffectRules::setShared(&rules);
}
