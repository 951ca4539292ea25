// The shapes, lines and ink drawings, and what attaches to the object whose element encloses
// it: its "Stroke", its effect, and its action inside "Behaviors".

#include "fileformat/QLReaderAttach.h"
#include "fileformat/QLReaderFamilies.h"
#include "fileformat/QLReaderHandlers.h"

#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLDrawing.h"
#include "model/QLEffectModels.h"
#include "model/QLElementNameSpace.h"
#include "model/QLLine.h"
#include "model/QLShapes.h"
#include "model/QLStroke.h"

namespace {

namespace names = QLElementNameSpace;

// The frame opens an element before it calls the start handler, so level 0 is the "Stroke" itself
// and level 1 the element around it. The owner is null when that element attached no object, for
// example because it was itself dropped.
void startStroke(QLDocument& document, const QLStartTag& tag)
{
    // The smart pointer keeps the stroke until an owner has accepted it, so an early return
    // deletes it. Release comes only after setStroke has answered true.
    auto stroke = std::make_unique<QLStroke>(tag.localName, tag.attributes, tag.attributeCount);
    auto* owner = openObjectAs<QLElement>(document, 1);
    // The cast lets through every kind of QLElement, so the list of names decides who may carry a
    // stroke. setStroke stands last because it changes the owner, and must not run before both
    // checks have passed.
    if (!owner || !isOneOf(document.openElementName(1),
                           {&names::cross, &names::star, &names::parallelogram, &names::circle,
                            &names::cyclicPolygon, &names::drawing, &names::line, &names::text})
        || !owner->setStroke(stroke.get()))
        return;
    owner->setCurrentElement(stroke.get());
    document.setOpenObject(stroke.release());
}

// An effect goes to the object whose element encloses it: a group's effect to the group, also
// after the group's members.
void attachEffect(QLDocument& document, std::unique_ptr<QLEffectModel> effect)
{
    // Elements are popped at their end tags. In a group holding an image and then an effect, the
    // image is gone when the effect starts, and level 1 is the group again.
    auto* owner = openObjectAs<QLElement>(document, 1);
    // The eight names that take a stroke, plus group, image, document and video. Inside other
    // elements, such as an audio, the effect is deleted on return.
    if (!owner || !isOneOf(document.openElementName(1),
                           {&names::cross, &names::star, &names::parallelogram, &names::circle,
                            &names::cyclicPolygon, &names::drawing, &names::line, &names::text,
                            &names::group, &names::image, &names::document, &names::video})
        || !owner->setEffect(effect.get()))
        return;
    owner->setCurrentElement(effect.get());
    document.setOpenObject(effect.release());
}

template <typename Model>
void startEffect(QLDocument& document, const QLStartTag& tag)
{
    attachEffect(document, std::make_unique<Model>(tag.localName, tag.attributes, tag.attributeCount));
}

// The effects without settings.
template <typename Model>
void startPlainEffect(QLDocument& document, const QLStartTag&)
{
    attachEffect(document, std::make_unique<Model>());
}

// An action directly inside a "Behaviors" that has no action yet goes, in a new holder, to
// the object whose element encloses that "Behaviors". The holder marks the "Behaviors" as
// served, so a second action there is dropped.
template <typename Model>
void startAction(QLDocument& document, const QLStartTag& tag)
{
    // Actions sit one level deeper than strokes and effects. For an image with a link, level 0 is
    // the link, level 1 the "Behaviors" and level 2 the image that receives the holder.
    auto behaviors = std::make_unique<QLBehaviors>();
    auto* action = new Model(tag.localName, tag.attributes, tag.attributeCount);
    behaviors->setAction(action);
    auto* owner = openObjectAs<QLElement>(document, 2);
    // A non-null object at level 1 is the holder left by an earlier action. setBehaviors is tried
    // last, so a refused action never replaces the one the owner has.
    if (document.openElementName(1) != names::behaviors || document.openObject(1) || !owner
        || !QLDocument::holdsBehaviors(document.openElementName(2)) || !owner->setBehaviors(behaviors.get()))
        return;
    owner->setCurrentElement(action);
    // The holder is recorded at level 1, not 0, because the action's element closes before its
    // sibling starts. With a link followed by a tool, the tool finds the link's holder there and
    // is dropped.
    document.setOpenObject(behaviors.release(), 1);
}

}  // namespace

void addObjectPartHandlers(QLReaderHandlers& handlers)
{
    handlers.addStartTag(names::cross, startPageObject<QLCross>);
    handlers.addStartTag(names::star, startPageObject<QLStar>);
    handlers.addStartTag(names::parallelogram, startPageObject<QLParallelogram>);
    handlers.addStartTag(names::circle, startPageObject<QLCircle>);
    handlers.addStartTag(names::cyclicPolygon, startPageObject<QLCyclicPolygon>);
    handlers.addStartTag(names::drawing, startPageObject<QLDrawing>);
    handlers.addStartTag(names::line, startPageObject<QLLine>);

    handlers.addStartTag(names::stroke, startStroke);

    handlers.addStartTag(names::zoomBlurEffect, startEffect<QLZoomBlurEffectModel>);
    handlers.addStartTag(names::swirlEffect, startEffect<QLSwirlEffectModel>);
    handlers.addStartTag(names::waveEffect, startEffect<QLWaveEffectModel>);
    handlers.addStartTag(names::rippleEffect, startEffect<QLRippleEffectModel>);
    handlers.addStartTag(names::mosaicEffect, startEffect<QLMosaicEffectModel>);
    // These three models are built without arguments, so attributes on their tags are ignored.
    handlers.addStartTag(names::oldMovieEffect, startPlainEffect<QLOldMovieColorEffectModel>);
    handlers.addStartTag(names::monochromeEffect, startPlainEffect<QLMonochromeColorEffectModel>);
    handlers.addStartTag(names::invertColorEffect, startPlainEffect<QLInvertColorEffectModel>);
    handlers.addStartTag(names::dropShadowEffect, startEffect<QLDropShadowEffectModel>);
    handlers.addStartTag(names::transparentColorEffect, startEffect<QLTransparentColorEffectModel>);
    handlers.addStartTag(names::adjustBrightnessContrastEffect,
                         startEffect<QLAdjustBrightnessContrastEffectModel>);
    handlers.addStartTag(names::standardBlurEffect, startEffect<QLStandardBlurEffectModel>);
    handlers.addStartTag(names::directionalBlurEffect, startEffect<QLDirectionalBlurEffectModel>);

    handlers.addStartTag(names::link, startAction<QLLinkBehaviorModel>);
    handlers.addStartTag(names::showHide, startAction<QLShowHide>);
    handlers.addStartTag(names::objectOrder, startAction<QLObjectOrder>);
    handlers.addStartTag(names::tool, startAction<QLTool>);
    handlers.addStartTag(names::enableDisable, startAction<QLEnableDisableEffect>);
}
