/*
 * Splits the application's version text into four keyed parts and compares them with another
 * version's parts as numbers. The text is read from QCoreApplication at each call, so the answers
 * hold only once the version has been set there.
 */
#include "shell/QLAppInfo.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Most significant first: text parts meet their keys by position, and the comparison ends at the
// first difference.
const QString* const kComparedKeys[] = {&kSOAPRequset_MajorKey, &kSOAPRequset_MinorKey, &kSOAPRequset_BuildKey,
                                        &kSOAPRequset_RevisionKey};

}  // namespace

QLAppInfo& QLAppInfo::SharedQLAppInfo()
{
    static QLAppInfo shared;
    return shared;
}

QLVersionInfo QLAppInfo::versionInfo() const
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    QLVersionInfo info;
    for (qsizetype index = 0; index < qsizetype(std::size(kComparedKeys)); ++index)
        info.insert(*kComparedKeys[index], index < parts.size() ? parts[index].trimmed() : QStringLiteral("0"));
    return info;
}

QString QLAppInfo::shortVersionString() const
{
    return QCoreApplication::applicationVersion();
}

int QLAppInfo::compareAppVersionInfoWithVersion(const QLVersionInfo& other) const
{
    const QLVersionInfo running = versionInfo();
    for (const QString* key : kComparedKeys) {
        // Compared as numbers, 10 is newer than 9; an absent key gives an empty text and so 0.
        const int mine = intValue(running.value(*key));
        const int theirs = intValue(other.value(*key));
        if (mine != theirs)
            return mine < theirs ? -1 : 1;
    }
    return 0;
}

int QLAppInfo::intValue(const QString& part)
{
    const QString text = part.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    bool ok = false;
    // "12b" gives 12; an empty text, a lone sign or a number too large for int gives 0.
    const int value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}
