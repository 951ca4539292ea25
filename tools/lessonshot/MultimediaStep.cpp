#include "MultimediaStep.h"

#include "media/QLMediaServiceAdopter.h"
#include "platform/LocalizedString.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

void showMultimediaToolbar(QLUDocument& lesson)
{
    QLToolbarController* toolbars = lesson.toolbarController();
    toolbars->loadMultimediaToolbarController();
    toolbars->showToolbarFor(toolbars->mainToolbarController().toolbarButtonWithTag(kMultimediaModeTag));
}

void dropShippedMovie(QLUDocument& lesson)
{
    QLMediaServiceAdopter* media = lesson.multimediaServiceAdopter();
    for (const QString type : {QStringLiteral("Video"), QStringLiteral("Audio")}) {
        media->setMSearchParameters({{keyMediaBankName, platform::localizedString(valueAllMediaBank)},
                                     {keyCategoryName, platform::localizedString(valueAllCategory)},
                                     {keyTypes, QStringList{type}}});
        const QString file = media->mediaInfoAtIndex(0).value(keyMediaPath).toString();
        if (!file.isEmpty())
            lesson.addFile(file);
    }
}
