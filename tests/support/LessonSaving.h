#pragma once

#include "canvas/QLCanvasView.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/PanelScript.h"
#include "support/TestEnvironment.h"

#include <QString>

namespace testsupport {

// Saves the lesson as Documents/<name> of the test's home, the save panel answered by the
// script; the file's path.
inline QString saveLessonAs(QLUDocument& lesson, PanelScript& panels, const char* name)
{
    const QString file = QString::fromStdString(testHome()) + "/Documents/" + name;
    panels.answerWith({file});
    lesson.files().saveDocumentAs();
    return file;
}

// Opens the saved file in a lesson window of its own: that window's canvas view, null when
// no new window opened.
inline const QLCanvasView* reopenLesson(AppHarness& app, const QString& file)
{
    const auto before = app.lessons().size();
    app.delegate().applicationOpenFiles({file});
    return app.lessons().size() == before + 1 ? app.lessons().last()->lessonWindow().canvasView() : nullptr;
}

}  // namespace testsupport
