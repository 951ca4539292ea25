/*
 * Sorts a failed open into one cause and words the alert for it. The file's presence and
 * permissions are checked before the read. After a failed read the reader's reason decides, and
 * where that settles nothing, the file's first bytes do. The cause then picks a localized
 * sentence, which goes under a common heading with the file's name.
 */
#include "shell/QLOpenFailure.h"

#include "model/QLConstants.h"
#include "platform/LocalizedString.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace QLOpenFailures {

namespace {

// The file's own mode bits (ReadUser tells what this process may do, which for root is anything).
constexpr QFileDevice::Permissions kAnyRead = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Lessons, templates and IWB files are zip packages.
const QByteArray kPackageSignature("PK\x03\x04", 4);

QString reason(QLOpenFailure failure)
{
    switch (failure) {
    case QLOpenFailure::Missing:
        return platform::localizedString(QStringLiteral("OPEN_FAILED_MISSING"));
    case QLOpenFailure::NoPermission:
        return platform::localizedString(QStringLiteral("OPEN_FAILED_NO_PERMISSION"));
    case QLOpenFailure::NotALesson:
        return platform::localizedString(QStringLiteral("OPEN_FAILED_NOT_A_LESSON"));
    case QLOpenFailure::TooManyPages:
        return platform::localizedString(QStringLiteral("OPEN_FAILED_TOO_MANY_PAGES"))
            .arg(QLocale().toString(QLConstants::MostPagesOpened));
    case QLOpenFailure::Damaged:
        break;
    }
    return platform::localizedString(QStringLiteral("OPEN_FAILED_DAMAGED"));
}

}  // namespace

std::optional<QLOpenFailure> beforeReading(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QLOpenFailure::Missing;
    // For root, isReadable holds even for a file of mode 0200; the mode bits still refuse it, as
    // none of the three read bits is set.
    if (!file.isReadable() || (file.permissions() & kAnyRead) == 0)
        return QLOpenFailure::NoPermission;
    return std::nullopt;
}

QLOpenFailure afterReading(const QString& path, std::optional<QLPackageReadOutcome> reason)
{
    // An empty reason compares unequal to each outcome, so it passes these three tests and reaches
    // the look at the bytes.
    if (reason == QLPackageReadOutcome::tooManyPages)
        return QLOpenFailure::TooManyPages;
    if (reason == QLPackageReadOutcome::contentMissing || reason == QLPackageReadOutcome::notALesson)
        return QLOpenFailure::NotALesson;
    if (reason == QLPackageReadOutcome::notWellFormed || reason == QLPackageReadOutcome::workFolderRefused)
        return QLOpenFailure::Damaged;
    // A package that did not unpack, or a reader that gives no reason: the file's first bytes tell.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QLOpenFailure::NoPermission;
    // Without this, an empty file would fail the signature test below and count as not a lesson.
    if (file.size() == 0)
        return QLOpenFailure::Damaged;
    // A file shorter than the signature gives fewer bytes and so differs from it.
    return file.read(kPackageSignature.size()) == kPackageSignature ? QLOpenFailure::Damaged
                                                                    : QLOpenFailure::NotALesson;
}

QString description(const QString& path, QLOpenFailure failure)
{
    const QString heading = platform::localizedString(QString::fromLatin1(QLLessonFiles::kOpenFailedMessageKey));
    // Both texts go in by one call, so a file name that holds %2 keeps it; with two calls in a row
    // the reason would land there.
    const QString line = platform::localizedString(QStringLiteral("OPEN_FAILED_FILE"))
                             .arg(QFileInfo(path).fileName(), reason(failure));
    return heading + QLatin1Char('\n') + line;
}

void showAlert(const QString& path, QLOpenFailure failure)
{
    showGeneralAlertWithDescription(description(path, failure));
}

}  // namespace QLOpenFailures
