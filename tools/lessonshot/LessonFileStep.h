#pragma once

#include <QString>

class QLUDocument;

// Opens a lesson in the window: a package as it stands, or a content.xml first packed
// alone into a package in a temporary folder. False when the file is neither.
bool openLessonFile(QLUDocument& lesson, const QString& path);

// Zooms the lesson's page to the percentage ("zoom200": twice the page's size) about the
// middle of what the window shows.
bool zoomLesson(QLUDocument& lesson, const QString& step);
