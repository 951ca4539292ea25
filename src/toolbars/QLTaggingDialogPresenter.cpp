/*
 * Runs the tagging dialog for the media code: the caller's fields are copied into the shared
 * controller, the dialog runs modally, and the edited values are copied back only after OK.
 */
#include "toolbars/QLTaggingDialogPresenter.h"

#include "platform/LocalizedString.h"
#include "toolbars/QLModalDialog.h"

bool QLTaggingDialogPresenter::runTaggingDialog(Fields& fields)
{
    QLTaggingAssetsViewController& tagging = mTaggingAssetViewController;
    // The controller is reused, so an OK from the previous showing would otherwise still be its
    // selected action.
    tagging.setSelectedAction(QLTaggingAssetsViewController::kCancel);
    tagging.setCategory(fields.categories, fields.categoryIndex);
    tagging.setTitleField(fields.title);
    tagging.setKeywords(fields.keywords);
    tagging.setImageAtPath(fields.thumbnailPath);
    runModalDialog(tagging, platform::localizedString(QStringLiteral("TAGGING_INFORMATION")));
    if (tagging.selectedAction() != QLTaggingAssetsViewController::kOk)
        return false;
    // After a cancel the caller's fields are untouched. The category index comes back as -1 if the
    // list was empty.
    fields.title = tagging.getTitle();
    fields.categoryIndex = tagging.getCategory();
    fields.keywords = tagging.getKeywords();
    return true;
}

void QLTaggingDialogPresenter::registerWithMedia()
{
    static QLTaggingDialogPresenter presenter;
    QLMediaTaggingDialog::setShared(&presenter);
}
