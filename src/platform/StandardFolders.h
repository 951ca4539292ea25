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

// The user's private folder for temporary files (mode 0700, owned by the user), on disk:
// <cache folder>/tmp, shared by the user's programs; a fresh mkdtemp folder in the cache
// folder when that name is taken by anything that is not a private folder of the user.
// Empty when no private folder can be made.
QString privateTemporaryRoot();

// This process's own folder inside the private temporary root, made on first use (a forked
// child gets one of its own) and removed with everything in it when the process ends.
// Empty when there is no root.
QString processTemporaryFolder();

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
