#pragma once

#include <QString>

class QLButton;
class QLPageSettingMatrix;
class QLTextField;
class QWidget;

// The background-image path field of the page and lesson settings tabs: what OK keeps of
// it, and the choosers behind its buttons (run through the platform's file panels).
namespace backgroundimagefield {

QString lastPathComponent(const QString& path);

// Whether the field names the image kept in `path`: an empty field passes and empties the
// path; so does the stored image's own name; anything else passes when it exists.
bool isPathAvailable(const QString& field, QString& path);
// The image path OK keeps, from the field and the stored path. An edited field that names
// a file takes its place; an edited path of two or more components that names nothing or
// a folder, or a stored path the field no longer matches, gives false (the teacher is told
// the file was not found and nothing is applied).
bool takePathForOK(const QString& field, bool fieldEdited, QString& path);

// The first "Media…" bank of the machine-wide resources that holds "Art and design/
// Backgrounds": that folder; else the user's last Pictures folder.
QString imageRootPath();
// One picture file ("jpg", "gif", "png", "bmp") from the root folder; empty when cancelled.
QString chooseImage(QWidget* parent);
// One folder (new folders may be made); empty when cancelled.
QString chooseFolder(QWidget* parent, const QString& startFolder);

// The image rows of a tab: caption, path field, Choose and Clear at `top`, and below them
// the stretch cells (tags 0-3) and the position cells (tags 0-8) with their pictures.
struct Controls {
    QLTextField* path;
    QLButton* choose;
    QLButton* clear;
    QLPageSettingMatrix* stretch;
    QLPageSettingMatrix* position;
};
Controls addControls(QWidget* view, int top);

}  // namespace backgroundimagefield
