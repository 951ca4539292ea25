/*
 * Puts a content's view into a dialog frame and runs it modally. The alert functions build on
 * this, adding the application's name as title or wrapping a text in a general alert.
 */
#include "toolbars/QLModalDialog.h"

#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "toolbars/QLGeneralAlertViewController.h"
#include "toolbars/QLResourceManager.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"

int runModalDialog(QLViewController& content, const QString& title)
{
    QLDialogController dialog;
    dialog.setContent(content.view());
    dialog.setTitle(title);
    // Focus is set once the view is in the frame and before runModal, which returns only when the
    // dialog ends.
    if (QWidget* first = content.initialFocusWidget())
        first->setFocus(Qt::OtherFocusReason);
    return platform::runModal(dialog.window());
}

int runModalAlert(QLViewController& content)
{
    return runModalDialog(content, QLResourceManager::sharedResourceManager().getLocalizedApplicationName());
}

void showGeneralAlert(const QString& key)
{
    showGeneralAlertWithDescription(platform::localizedString(key));
}

void showGeneralAlertWithDescription(const QString& description)
{
    QLGeneralAlertViewController alert;
    alert.setDescription(description);
    runModalAlert(alert);
}
