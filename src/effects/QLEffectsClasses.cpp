/*
 * Maps the type codes of effects and actions to their classes and registers those classes for
 * archiving. The tables are read by position, so moving an entry changes what a code creates. The
 * two factory functions complete an object after making it, while the makers given to the registry
 * only construct it.
 */
#include "effects/QLEffectsClasses.h"

#include "effects/QLBlurEffects.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "platform/ArchiveRegistry.h"

#include <array>
#include <span>

namespace {

using Maker = std::shared_ptr<platform::Archivable> (*)();

template <class T>
std::shared_ptr<platform::Archivable> make()
{
    return std::make_shared<T>();
}

// The effect classes by type code, from 1.
constexpr std::array<Maker, 13> kEffectClasses = {
    &make<QLSwirlEffect>,          &make<QLWaveEffect>,           &make<QLRippleEffect>,
    &make<QLMosaicEffect>,         &make<QLDropShadowEffect>,     &make<QLStandardBlurEffect>,
    &make<QLZoomBlurEffect>,       &make<QLDirectionalBlurEffect>, &make<QLTransparentColourEffect>,
    &make<QLOldMovieColourEffect>, &make<QLMonochromeColourEffect>, &make<QLInvertColourEffect>,
    &make<QLAdjustBrightnessContrastEffect>};

// The action classes by type code, from 1.
constexpr std::array<Maker, 9> kActionClasses = {
    &make<QLEffectsAction>, &make<QLShowHideAction>, &make<QLLinkAction>,        &make<QLLinkAction>,
    &make<QLLinkAction>,    &make<QLLinkAction>,     &make<QLToolAction>,        &make<QLObjectOrderAction>,
    &make<QLObjectOrderAction>};

template <class T, std::size_t N>
std::shared_ptr<T> makeOfType(const std::array<Maker, N>& classes, int type)
{
    // Codes run from 1 to N: effect 5 reads index 4, the drop shadow, while 0 and 14 give null.
    if (type < 1 || type > int(N))
        return nullptr;
    // The cast is unchecked, so a table may hold only classes derived from the T it is used with.
    return std::static_pointer_cast<T>(classes[type - 1]());
}

}  // namespace

std::shared_ptr<QLEffect> QLEffect::effectWithType(int type)
{
    auto effect = makeOfType<QLEffect>(kEffectClasses, type);
    if (effect)
        effect->initializeEffect();
    return effect;
}

std::shared_ptr<QLBehavior> QLBehavior::behaviorWithType(int type)
{
    auto behavior = makeOfType<QLBehavior>(kActionClasses, type);
    // Several codes share a class, as 3 to 6 do with QLLinkAction, so the object has to be told
    // which one it stands for.
    if (behavior)
        behavior->setActionType(type);
    return behavior;
}

void addEffectsClasses(platform::ArchiveRegistry& registry)
{
    // The action table names some classes more than once; each is registered once.
    for (const auto& classes : {std::span<const Maker>(kEffectClasses), std::span<const Maker>(kActionClasses)}) {
        for (const Maker maker : classes) {
            // This instance is made just to ask its name and is dropped at once.
            const QString name = maker()->archiveClassName();
            if (!registry.makeObject(name))
                registry.addClass(name, maker);
        }
    }
}
