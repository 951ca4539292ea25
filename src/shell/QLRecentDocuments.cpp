// The list of recently used files.

#include "shell/QLApplicationDelegate.h"

#include "platform/UserDefaults.h"
#include "shell/QLPreferences.h"

#include <QFileInfo>

void QLApplicationDelegate::addObjectsToRecentDocuments(const QString& path)
{
    static const QStringList kRecorded = {QStringLiteral("qlbk"), QStringLiteral("qlbt"), QStringLiteral("iwb")};
    if (!kRecorded.contains(QFileInfo(path).suffix()))
        return;
    mRecentDocumentsList.removeAll(path);
    while (mRecentDocumentsList.size() >= QLPreferences::kRecentDocumentsLimit)
        mRecentDocumentsList.removeFirst();
    mRecentDocumentsList.append(path);
    mDefaults.setValue(kRecentDocumentsList, mRecentDocumentsList);
    mDefaults.synchronize();
}
