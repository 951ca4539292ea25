/*
 * Connects the action menus to the selected objects. A type code picks a title, a dialog and a
 * starting action, and the configured result goes to the document, which puts it on the selection.
 * One member holds either the dialog of the last opening or a plain controller without a view, so
 * the alert and question methods first make sure that something is there. Titles are looked up by
 * type code, so their order has to follow the codes.
 */
#include "effects/QLBehaviorController.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffects.h"
#include "drawables/QLShapeGroup.h"
#include "effects/QLActionDocument.h"
#include "effects/QLActionTypes.h"
#include "effects/QLActionsViewController.h"
#include "effects/QLBehavior.h"
#include "effects/QLLinkActionDialogs.h"
#include "effects/QLPickerActionDialogs.h"
#include "effects/QLToolModeActionVC.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLDialogController.h"

#include <algorithm>
#include <array>

namespace {

// Null as soon as the document, its renderer, the active page or the page's element layer is
// missing. A layer that is not null therefore also proves that the document is there, which the
// caller relies on when it uses mCurrentDocument unchecked.
QLElementDrawingLayer* activeLayer(const QLActionDocument* document)
{
    const QLDocumentRenderer* renderer = document != nullptr ? document->actionRenderer() : nullptr;
    const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

// One group among the objects is enough; an empty list gives false.
bool selectionHoldsGroup(const QLElementDrawingLayer& layer)
{
    const QList<QLDrawableRef> selected = layer.selectedAvailableObjectsForGrouping();
    return std::any_of(selected.cbegin(), selected.cend(), [](const QLDrawableRef& object) {
        return dynamic_cast<const QLShapeGroup*>(object.get()) != nullptr;
    });
}

}  // namespace

QLBehaviorController::QLBehaviorController(QLActionDocument* document) : mCurrentDocument(document) {}

QLBehaviorController::~QLBehaviorController() = default;

QList<QVariantMap> QLBehaviorController::getBehaviors()
{
    // The index is the type code, so a new kind needs its title at the matching place: index 3 is
    // the link to a page, as kQLActionLinkToPage is 3.
    static constexpr std::array<const char*, 10> kTitleKeys = {
        "CONTEXT_NO_ACTION",           "CONTEXT_ENABLE_DISABLE_ACTION",
        "CONTEXT_HIDE_REVEAL_ACTION",  "CONTEXT_LINK_TO_PAGE_ACTION",
        "CONTEXT_LINK_TO_SITE_ACTION", "CONTEXT_LINK_TO_QUILLFOLIO_ACTION",
        "CONTEXT_OPEN_EXTERNAL_FILE__ACTION", "CONTEXT_LINK_TO_QUILLORA_TOOL_MODE_ACTION",
        "CONTEXT_SEND_BACKWARD_ACTION", "CONTEXT_SEND_FORWARD_ACTION"};
    QList<QVariantMap> behaviors;
    for (std::size_t type = 0; type < kTitleKeys.size(); ++type) {
        behaviors.append({{QStringLiteral("BehaviorTitle"), platform::localizedString(QString::fromLatin1(kTitleKeys[type]))},
                          {QStringLiteral("BehaviorType"), int(type)}});
    }
    return behaviors;
}

const QStringList& QLBehaviorController::behaviorTitles()
{
    // Filled on the first call and then kept, in the text localised at that moment. Each entry's
    // position equals its type code.
    if (mBehaviorTitles.isEmpty()) {
        for (const QVariantMap& behavior : getBehaviors())
            if (behavior.contains(QStringLiteral("BehaviorTitle")))
                mBehaviorTitles.append(behavior.value(QStringLiteral("BehaviorTitle")).toString());
    }
    return mBehaviorTitles;
}

std::shared_ptr<QLBehavior> QLBehaviorController::createBehaviorForType(int type)
{
    return QLBehavior::behaviorWithType(type);
}

QString QLBehaviorController::errorTextForAction(int actionType, int result)
{
    // The result counts only for the two file kinds: 0 means the file was not found, 3 that no
    // application is available, and 1, for example, gives an empty text. The other listed kinds
    // give one text whatever the result, and the tool mode falls to the default.
    switch (actionType) {
    case kQLActionEnableDisableEffect:
    case kQLActionHideReveal:
    case kQLActionLinkToPage:
    case kQLActionSendBackward:
    case kQLActionSendForward:
        return platform::localizedString(QStringLiteral("LINKED_PAGE_ELEMENT_NOT_FOUND"));
    case kQLActionLinkToWebsite:
        return platform::localizedString(QStringLiteral("WEBSITE_LINK_NOT_OPENED"));
    case kQLActionLinkToLessonFile:
    case kQLActionOpenExternalFile:
        if (result == 0)
            return platform::localizedString(QStringLiteral("FILE_NOT_FOUND_ERROR_IN_ACTION"));
        if (result == 3)
            return platform::localizedString(QStringLiteral("APPLICATION_UNAVAILABLE"));
        return {};
    default:
        return {};
    }
}

void QLBehaviorController::loadActionsVC()
{
    // An existing controller is kept, even if it is the dialog of an earlier opening, since it can
    // show alerts too.
    if (mActionsViewController == nullptr)
        mActionsViewController = std::make_unique<QLActionsViewController>();
}

std::unique_ptr<QLActionsViewController> QLBehaviorController::dialogForType(int type,
                                                                             QLDialogController& dialog) const
{
    QLActionDocument* document = mCurrentDocument;
    // Codes 5 and 6 share a dialog, as do 8 and 9. The constructors are not told the code, so it
    // travels in the action passed to configureAction.
    switch (type) {
    case kQLActionEnableDisableEffect:
        return std::make_unique<QLEnableDisableEffectVC>(document, &dialog);
    case kQLActionHideReveal:
        return std::make_unique<QLHideRevealObjectVC>(document, &dialog);
    case kQLActionLinkToPage:
        return std::make_unique<QLLinkToPageActionVC>(document, &dialog);
    case kQLActionLinkToWebsite:
        return std::make_unique<QLLinkToWebsiteActionVC>(document, &dialog);
    case kQLActionLinkToLessonFile:
    case kQLActionOpenExternalFile:
        return std::make_unique<QLLinkToQuillfolioExternalFileActionVC>(document, &dialog);
    case kQLActionToolMode:
        return std::make_unique<QLQuilloraToolModeActionVC>(document, &dialog);
    case kQLActionSendBackward:
    case kQLActionSendForward:
        return std::make_unique<QLSendBackwardForwardActionVC>(document, &dialog);
    default:
        return nullptr;
    }
}

void QLBehaviorController::showViewControllerForBehaviorType(int type, QLDialogController& dialogController)
{
    loadActionsVC();
    QLElementDrawingLayer* layer = activeLayer(mCurrentDocument);
    if (layer == nullptr)
        return;
    // The alert only informs; the dialog still opens afterwards.
    if (selectionHoldsGroup(*layer))
        mActionsViewController->displayAlert(
            platform::localizedString(QStringLiteral("APPLY_ACTION_TO_GROUPED_OBJECTS")));

    // The selection's shared action is edited as a copy, so that Cancel and the copies
    // put on the selection never touch the object's own.
    std::shared_ptr<QLBehavior> action;
    // Reused only when the kinds match. If the selection shares a hide/reveal action (2) and a
    // page link (3) is asked for, the dialog starts from a new action instead.
    if (const QLElementAction* shared = layer->effects().getActionOfSelectedObjects(); shared != nullptr
        && shared->actionType() == type)
        action = std::dynamic_pointer_cast<QLBehavior>(shared->copy());
    if (action == nullptr)
        action = createBehaviorForType(type);

    // Cleared first, so that a code outside 1 to 9 leaves it null and no dialog runs below.
    mActionsViewController.reset();
    if (type >= 1 && type < behaviorTitles().size()) {
        dialogController.setTitle(platform::localizedString(behaviorTitles().at(type)));
        mActionsViewController = dialogForType(type, dialogController);
    }
    if (action != nullptr && mActionsViewController != nullptr) {
        // Null after Cancel, and the selection then keeps the actions it had.
        if (const std::shared_ptr<QLBehavior> configured = mActionsViewController->configureAction(action))
            mCurrentDocument->setActionForSelectedObjects(configured.get());
    } else if (type == 0) {
        // Kind 0 gets here because behaviorWithType makes no action for it.
        mCurrentDocument->setActionForSelectedObjects(nullptr);
        if (QLDrawingView* view = mCurrentDocument->activeCanvasView())
            view->setNeedsDisplay(true);
    }
    // Puts the plain controller back when no dialog was made, so the member is not left null.
    loadActionsVC();
}

bool QLBehaviorController::isApplyActionsToGroupedObjects(bool grouping)
{
    loadActionsVC();
    return mActionsViewController->isApplyActionsToGroupedObjects(grouping);
}

void QLBehaviorController::errorMessage(int actionType, int result)
{
    // Nothing is made at construction, so this may be the first use.
    loadActionsVC();
    mActionsViewController->errorMessage(actionType, result);
}
