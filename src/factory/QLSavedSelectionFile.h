#pragma once

#include "canvas/QLLessonServices.h"

// Saved selections (qle) for the canvas: the objects of the file's first page in page
// coordinates, their resources copied into the lesson.
class QLSavedSelectionFile : public QLSavedSelectionReader {
public:
    // The canvas reads saved selections through the one instance.
    static void registerWithCanvas();

    // The package is unpacked into a scratch folder inside the lesson's folder, removed
    // afterwards; none for a file that does not read or a lesson without a folder.
    QList<std::shared_ptr<QLDrawableElement>> objectsOfSavedSelection(const QString& path,
                                                                       const QString& lessonFolder) override;
};
