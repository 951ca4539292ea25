#pragma once

#include <QString>

#include <optional>

// Why a file chosen to open did not open.
enum class QLOpenFailure { Missing, NoPermission, NotALesson, Damaged };

namespace QLOpenFailures {

// Missing, or not to be read (no read permission for anyone counts, even where the
// program could read it), before a read is tried; nothing when it may be read.
std::optional<QLOpenFailure> beforeReading(const QString& path);
// After a read that failed: not a lesson when the file is not a package at all, else damaged.
QLOpenFailure afterReading(const QString& path);
// The alert's text: the heading, then the file's name and the reason.
QString description(const QString& path, QLOpenFailure failure);
// The one alert of a failed open.
void showAlert(const QString& path, QLOpenFailure failure);

}  // namespace QLOpenFailures
