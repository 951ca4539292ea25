// The list of recently used files, its submenu, and the open panels of the application.

#include "shell/QLApplicationDelegate.h"

#include "platform/LocalizedString.h"
#include "platform/UserDefaults.h"
#include "shell/QLPreferences.h"
#include "shell/QLStoredRecentDocuments.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainWindow.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// Menu items show just the file name, so the full path travels with the item under this property.
constexpr const char* kRecentPathProperty = "recentDocumentPath";

}  // namespace

// Keeps the list ordered from oldest to newest, without duplicates, and writes it out at once. A
// path already listed moves to the end.
void QLApplicationDelegate::addObjectsToRecentDocuments(const QString& path)
{
    static const QStringList kRecorded = {QStringLiteral("qlbk"), QStringLiteral("qlbt"), QStringLiteral("iwb")};
    // Files with other suffixes may be opened but are not recorded.
    if (!kRecorded.contains(QFileInfo(path).suffix()))
        return;
    mRecentDocumentsList.removeAll(path);
    // Makes room before the append: with the limit of 10, a list of 10 loses its first entry and
    // is back at 10 afterwards.
    while (mRecentDocumentsList.size() >= QLPreferences::kRecentDocumentsLimit)
        mRecentDocumentsList.removeFirst();
    mRecentDocumentsList.append(path);
    mDefaults.setValue(kRecentDocumentsList, mRecentDocumentsList);
    mDefaults.synchronize();
}

void QLApplicationDelegate::clearRecentDocuments()
{
    mRecentDocumentsList.clear();
    mDefaults.setValue(kRecentDocumentsList, mRecentDocumentsList);
    mDefaults.synchronize();
}

QStringList QLApplicationDelegate::storedRecentDocuments() const
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    return ::storedRecentDocuments(mDefaults);
}

// Rebuilds the submenu from scratch. The paths come oldest first, so walking them backwards puts
// the newest at the top.
void QLApplicationDelegate::updateMenuItemWith(QMenu& menu, const QStringList& paths)
{
    menu.clear();
    for (auto path = paths.crbegin(); path != paths.crend(); ++path) {
        QAction* item = menu.addAction(QFileInfo(*path).fileName());
        item->setProperty(kRecentPathProperty, *path);
        connect(item, &QAction::triggered, this, [this, item] {
            openRecentDocument(item->text(), item->property(kRecentPathProperty).toString());
        });
    }
    menu.addSeparator();
    QAction* clear = menu.addAction(platform::localizedString(QStringLiteral("CLEAR_MENU")));
    // The clear item is always present but can be chosen only when there is something to clear.
    clear->setEnabled(!paths.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { clearRecentDocuments(); });
}

// Finds the entry in the stored list by its full path, or by file name when the path is empty. A
// file that is not in the list is not opened.
void QLApplicationDelegate::openRecentDocument(const QString& title, const QString& path)
{
    QString chosen;
    for (const QString& entry : storedRecentDocuments()) {
        // There is no early exit, so the last match wins. With /a/x.qlbk and /b/x.qlbk stored in
        // that order, the bare title x.qlbk picks /b/x.qlbk, the newer one.
        if (path.isEmpty() ? QFileInfo(entry).fileName() == title : entry == path)
            chosen = entry;
    }
    if (chosen.isEmpty())
        return;
    // isFile is also false for a folder. The entry stays in the list after the alert.
    if (!QFileInfo(chosen).isFile()) {
        showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
        return;
    }
    QLUDocument* lesson = openLessonFiles({chosen});
    // A lesson may have no window yet, and one that is already active needs no raising.
    if (QWidget* window = lesson != nullptr ? lesson->documentWindow() : nullptr; window != nullptr && !window->isActiveWindow()) {
        window->raise();
        window->activateWindow();
    }
}

void QLApplicationDelegate::openDocument()
{
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
    mFilePanels.setActiveOpenPanel(QLDocumentFilePanels::kOpen);
    openChosenFiles();
}

void QLApplicationDelegate::openActivitiesFromDirectory()
{
    mFilePanels.setActiveOpenPanel(QLDocumentFilePanels::kActivities);
    openChosenFiles();
}

// Common end of both open commands; the caller sets the active panel first, as this uses whichever
// is current. An empty result opens nothing.
void QLApplicationDelegate::openChosenFiles()
{
    mFilePanels.setAllowsMultipleSelection(true);
    const QStringList paths = mFilePanels.runCustomOpenPanel();
    if (!paths.isEmpty())
        openLessonFiles(paths);
}

// Opens each path in turn and skips those that fail, which are not recorded either. The result is
// the last lesson that opened, or null: if the third of three fails, it is the second.
QLUDocument* QLApplicationDelegate::openLessonFiles(const QStringList& paths)
{
    QLUDocument* last = nullptr;
    for (const QString& path : paths) {
        if (QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(path)) {
            addObjectsToRecentDocuments(path);
            last = lesson;
        }
    }
    // The start screen stays when nothing opened.
    if (last != nullptr)
        dropApplicationWindow();
    return last;
}
