/*
 * Fills the number of edited lessons into the localized header, leaves the description empty, and
 * reads the response after the modal run, when the user has answered.
 */
#include "shell/QLQuitTimeSaveAlert.h"

#include "toolbars/QLDocumentSaveAlertViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLResourceManager.h"

int runQuitTimeSaveAlert(int editedCount)
{
    QLDocumentSaveAlertViewController alert;
    alert.setHeader(QLResourceManager::sharedResourceManager()
                        .getLocalizedStringForKey(QStringLiteral("QUILLORA_DOCUMNET_SAVE_HEADER"))
                        .arg(editedCount));
    alert.setDescription(QString());
    runModalAlert(alert);
    return alert.getSaveAlertResponse();
}
