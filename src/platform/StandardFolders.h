#pragma once

#include <QString>

namespace platform {

// Machine-wide resources: $QUILLORA_RESOURCES_DIR, else the installed data folder
// (<prefix>/share/quillora) when it exists, else resources/ of the source tree.
QString resourcesFolder();

// The user's own bank: $QUILLORA_CUSTOM_RESOURCES_DIR, else Documents/Halvern/Quillora.
QString customResourcesFolder();

QString documentsFolder();
// The per-user data folder (~/.local/share); callers append their own subfolders.
QString applicationSupportFolder();

// A private folder of the user (mode 0700, owned by the user) for temporary files, the
// same for every program of the user while it exists: $XDG_RUNTIME_DIR/quillora when the
// runtime folder is private, else <temp>/quillora-<uid>; a fresh mkdtemp folder when that
// name is taken by anything that is not a private folder of the user. Empty when no
// private folder can be made.
QString privateTemporaryRoot();

// Makes path a private folder (mode 0700) or accepts it when it already is one: a real
// directory (not a symbolic link), owned by the user, with no group or other permission.
// False otherwise; never changes an existing folder.
bool ensurePrivateFolder(const QString& path);

// Bundle resources: one Qt resource tree per deliverable (":/Quillora/", ":/QLUIControls/",
// ":/HubMenu/").
inline constexpr const char* kMainBundle = "Quillora";
inline constexpr const char* kUIControlsBundle = "QLUIControls";
inline constexpr const char* kHubMenuBundle = "HubMenu";

QString bundleResourcesPath(const QString& bundle);
// ":/<bundle>/<name>[.<type>]" when that resource exists, else empty. Names that climb out
// of the bundle ("..", absolute) give empty.
QString pathForResource(const QString& bundle, const QString& name, const QString& type = {});

}  // namespace platform
