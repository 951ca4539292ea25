#include "effects/QLBehaviorController.h"

#include "drawables/QLAlertPresenter.h"
#include "effects/QLActionTypes.h"
#include "platform/LocalizedString.h"

#include <array>

QList<QVariantMap> QLBehaviorController::getBehaviors()
{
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

QString QLBehaviorController::errorTextForAction(int actionType, int result)
{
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

void QLBehaviorController::errorMessage(int actionType, int result)
{
    QLAlertPresenter::runSharedAlert(errorTextForAction(actionType, result));
}
