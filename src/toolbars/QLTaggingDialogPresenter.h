#pragma once

#include "media/QLMediaTaggingDialog.h"
#include "toolbars/QLTaggingAssetsViewController.h"

// The media banks' tagging dialog: the tagging view in a dialog titled
// "TAGGING_INFORMATION", run modally. One controller serves every showing.
class QLTaggingDialogPresenter : public QLMediaTaggingDialog {
public:
    bool runTaggingDialog(Fields& fields) override;

    QLTaggingAssetsViewController& taggingAssetViewController() { return mTaggingAssetViewController; }

    // Registers the one presenter; called at start-up.
    static void registerWithMedia();

private:
    QLTaggingAssetsViewController mTaggingAssetViewController;
};
