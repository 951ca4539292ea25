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
    media->setMSearchParameters({{keyMediaBankName, platform::localizedString(valueAllMediaBank)},
                                 {keyCategoryName, platform::localizedString(valueAllCategory)},
                                 {keyTypes, QStringList{QStringLiteral("Video")}}});
    const QString movie = media->mediaInfoAtIndex(0).value(keyMediaPath).toString();
    if (!movie.isEmpty())
        lesson.addFile(movie);
}
