#pragma once

#include <QString>

// Opens a document that a lesson names in the user's default application. The path comes
// from the lesson, so it is opened only when it resolves, links followed, to a file inside
// the open lesson's folder, and never when the desktop would run it: executable files and
// desktop entries are refused. False when the file was refused or nothing opened it.
bool openLessonDocument(const QString& path, const QString& lessonFolder);
