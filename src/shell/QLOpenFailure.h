#pragma once

#include "fileformat/QLPackageReadOutcome.h"

#include <QString>

#include <optional>

// Why a file chosen to open did not open.
enum class QLOpenFailure { Missing, NoPermission, NotALesson, Damaged, TooManyPages };

namespace QLOpenFailures {

// Missing, or not to be read (no read permission for anyone counts, even where the
// program could read it), before a read is tried; nothing when it may be read.
std::optional<QLOpenFailure> beforeReading(const QString& path);
// After a read that failed, from the reader's reason where it gives one: not a lesson for a
// package without a lesson's content or a file that is no package at all, too many pages
// for a lesson of more than QLConstants::MostPagesOpened, else damaged.
QLOpenFailure afterReading(const QString& path, std::optional<QLPackageReadOutcome> reason);
// The alert's text: the heading, then the file's name and the reason.
QString description(const QString& path, QLOpenFailure failure);
// The one alert of a failed open.
void showAlert(const QString& path, QLOpenFailure failure);

}  // namespace QLOpenFailures
