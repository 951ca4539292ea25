/*
 * Takes the selection of the active page through a change of effect: the dialog edits a separate
 * effect object while the objects are shown plain, and the result is applied only after OK. Undo
 * registration is off for the temporary changes, so the history sees just the final one. Titles
 * and the dialog controller are made on first use and kept.
 */
#include "effects/QLEffectsController.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffects.h"
#include "effects/QLActionDocument.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectDialogs.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "uicontrols/QLDialogController.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Null as soon as one link is missing: the document, its renderer or the active page.
QLCanvasPageRef activePage(const QLActionDocument* document)
{
    const QLDocumentRenderer* renderer = document != nullptr ? document->actionRenderer() : nullptr;
    return renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
}

// The selected objects' own effects, to give back after Cancel.
using KeptEffects = std::vector<std::pair<QLDrawableRef, std::shared_ptr<QLElementEffect>>>;

KeptEffects keepEffects(const QLElementDrawingLayer& layer)
{
    KeptEffects kept;
    // An object without an effect is kept with null, so giving back leaves it without one again.
    for (const QLDrawableRef& object : layer.selectedAvailableObjectsForGrouping())
        kept.emplace_back(object, object->effect() != nullptr ? object->effect()->copy() : nullptr);
    return kept;
}

}  // namespace

QLEffectsController::QLEffectsController(QLActionDocument* document) : mCurrentDocument(document) {}

QLEffectsController::~QLEffectsController() = default;

const QStringList& QLEffectsController::effectTitles()
{
    static constexpr std::array<const char*, 14> kTitleKeys = {
        "NO_EFFECT",      "SWIRL_EFFECT",      "WAVE_EFFECT",     "RIPPLE_EFFECT",     "MOSAIC_EFFECT",
        "DROP_SHADOW",    "STANDARD_BLUR",     "ZOOM_BLUR",       "DIRECTIONAL_BLUR",  "TRANSPARENT_COLOR",
        "OLD_MOVIE_COLOR", "MONOCHROME_COLOR", "INVERT_COLOR",    "ADJUST_BRIGHTNESS_CONTRAST"};
    if (mEffectTitles.isEmpty()) {
        for (const char* key : kTitleKeys) {
            const QString name = QString::fromLatin1(key);
            const QString text = platform::localizedString(name);
            // A key that comes back unchanged has no translation. It becomes an empty title and is
            // not skipped, so the index still equals the type code, as with 5 for DROP_SHADOW.
            mEffectTitles.append(text == name ? QString() : text);
        }
    }
    return mEffectTitles;
}

std::shared_ptr<QLEffect> QLEffectsController::createEffectForType(int code)
{
    return QLEffect::effectWithType(code);
}

QLDialogController& QLEffectsController::dialogController()
{
    if (mDialogController == nullptr)
        mDialogController = std::make_unique<QLDialogController>();
    return *mDialogController;
}

void QLEffectsController::createEffectForSelectecedObjectWithType(int code)
{
    const QLCanvasPageRef page = activePage(mCurrentDocument);
    auto* layer = page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
    // A null document ends here as well, since it yields no page; below, both document and page
    // are set.
    if (layer == nullptr)
        return;
    std::unique_ptr<QLEffectsViewController> dialog = effectDialogForType(code, mCurrentDocument, &dialogController());
    if (dialog == nullptr) {
        // Undo registration is still on here, unlike for the temporary removal further down.
        mCurrentDocument->setEffectsForSelectedObjects(nullptr);
        return;
    }
    // The dialog edits a copy: the selection's own effects stay as they were until OK.
    std::shared_ptr<QLEffect> edited;
    if (const QLElementEffect* shared = layer->effects().getEffectOfSelectedObjects(); shared != nullptr && shared->effectType() == code)
        edited = std::dynamic_pointer_cast<QLEffect>(shared->copy());
    // Reached when there is no shared effect, when it has another type, or when its copy is not a
    // QLEffect.
    if (edited == nullptr)
        edited = createEffectForType(code);
    if (edited == nullptr)
        return;

    // While the dialog runs the objects show their plain pictures, which the preview uses;
    // afterwards they get their former effects back, and after OK the new one in a single
    // undo step that brings the former ones back.
    platform::UndoManager* undo = page->undoManager();
    // Has to come before the removal below, or there would be no former effects left to keep.
    const KeptEffects kept = keepEffects(*layer);
    const auto silently = [undo](const std::function<void()>& work) {
        if (undo != nullptr)
            undo->disableUndoRegistration();
        work();
        if (undo != nullptr)
            undo->enableUndoRegistration();
    };
    silently([this] { mCurrentDocument->setEffectsForSelectedObjects(nullptr); });
    const bool confirmed = dialog->configureEffect(edited, nullptr) != nullptr;
    // Done before the answer is looked at: Cancel then ends with the former effects, and OK starts
    // from them, so they are what undo returns to.
    silently([&kept] {
        for (const auto& [object, effect] : kept)
            object->setEffect(effect);
    });
    if (!confirmed)
        return;
    if (undo != nullptr)
        undo->beginUndoGrouping();
    mCurrentDocument->setEffectsForSelectedObjects(edited.get());
    if (undo != nullptr)
        undo->endUndoGrouping();
}
