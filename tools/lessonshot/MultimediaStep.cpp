#include "MultimediaStep.h"

#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

void showMultimediaToolbar(QLUDocument& lesson)
{
    QLToolbarController* toolbars = lesson.toolbarController();
    toolbars->loadMultimediaToolbarController();
    toolbars->showToolbarFor(toolbars->mainToolbarController().toolbarButtonWithTag(kMultimediaModeTag));
}
