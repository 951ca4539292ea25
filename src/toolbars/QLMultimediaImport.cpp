// The multimedia toolbar's import road: files from disk into the teacher's own bank, and
// onto the page for recordings, under the progress bar over the lesson's window.

#include "media/QLMediaServiceAdopter.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLProgressBarViewController.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// Names the delayed hide, so that showProgressBar can cancel it when another import begins within
// the 0.1 s.
const QString kHideProgressKey = QStringLiteral("hideProgressBar");
constexpr double kHideDelaySeconds = 0.1;

}  // namespace

void QLMultimediaToolbarController::importButtonAction()
{
    const QStringList files = runCustomOpenPanel();
    if (!files.isEmpty())
        importFiles(files);
}

void QLMultimediaToolbarController::importFiles(const QStringList& files)
{
    // -1 means no scrolling; it stays so if no file is accepted, otherwise addToBank overwrites it
    // and the last file's index wins.
    mIndexToScroll = -1;
    // hideProgressBar calls this as its last step, so the success alert comes after the bar has
    // gone. It is set before the worker starts.
    mEndUpdateSelector = &QLMultimediaToolbarController::showImportCompletionDialog;
    const QStringList accepted = acceptedFiles(files);
    mWorkers.start("Media import", [this, accepted] { importMultimedia(accepted); });
}

void QLMultimediaToolbarController::importMultimedia(const QStringList& paths)
{
    // This method runs on a worker thread, so the widgets are touched only through the main
    // thread. Waiting makes sure the bar is up before the first file is added.
    platform::runOnMainThreadAndWait([this] { showProgressBar(); });
    for (const QString& path : paths)
        addToBank(path, nullptr);
    platform::runOnMainThreadAndWait([this] { hideProgressBar(); });
}

void QLMultimediaToolbarController::addContentToMultimedia(const QStringList& paths)
{
    mEndUpdateSelector = nullptr;
    // Saved selections, which the lesson writes itself.
    const QStringList accepted = acceptedFiles(paths, true);
    mWorkers.start("Adding to the media bank", [this, accepted] { addContentToMultimediaWithFiles(accepted); });
}

void QLMultimediaToolbarController::addContentToMultimediaWithFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        addToBank(path, nullptr);
    platform::runOnMainThreadAndWait([this] {
        // A toolbar never shown has no strip yet.
        if (mView != nullptr) {
            mAnimationController->scrollToIndex(0);
            updateStatusString();
        }
        showRefusedFiles();
    });
}

void QLMultimediaToolbarController::importAndAddMultimediatToCanvas(const QStringList& paths)
{
    // Unlike the other two import paths, this one works wholly on the calling thread, so it
    // touches the bar and the page directly.
    showProgressBar();
    for (const QString& path : acceptedFiles(paths))
        addFile(path);
    // A further call within the delay cancels this hide through showProgressBar, and the bar stays
    // up without flickering.
    platform::performAfter(this, kHideProgressKey, kHideDelaySeconds, [this] { hideProgressBar(); });
}

void QLMultimediaToolbarController::addFile(const QString& path)
{
    QVariantMap mediaInfo;
    // Only a file the bank took reaches the page, described by the media info that the bank filled
    // in.
    if (addToBank(path, &mediaInfo))
        addMediaToCanvas(mediaInfo);
}

void QLMultimediaToolbarController::addMediaToCanvas(const QVariantMap& mediaInfo)
{
    if (mDocument != nullptr && !mediaInfo.isEmpty())
        mDocument->addWidgetMedia(mediaInfo);
}

QStringList QLMultimediaToolbarController::supportedExtensions() const
{
    // "jpeg" is accepted even if the adopter's table does not list it. Extensions are lower-cased
    // because acceptedFiles compares them with a lower-cased suffix, so "photo.JPG" matches "jpg".
    QStringList extensions{QStringLiteral("jpeg")};
    if (mMediaServiceAdopter != nullptr) {
        const QVariantMap types = mMediaServiceAdopter->supportedFileTypes();
        for (auto type = types.cbegin(); type != types.cend(); ++type)
            for (const QString& extension : type.value().toStringList())
                extensions << extension.toLower();
    }
    return extensions;
}

QStringList QLMultimediaToolbarController::acceptedFiles(const QStringList& paths, bool anyKind)
{
    const QStringList extensions = supportedExtensions();
    QStringList accepted;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // Without an adopter every path is refused, which is why addToBank can use the adopter
        // unchecked. anyKind drops only the extension test: folders and missing or unreadable
        // files are still refused and noted by name.
        if (mMediaServiceAdopter != nullptr && file.isFile() && file.isReadable()
            && (anyKind || extensions.contains(file.suffix().toLower())))
            accepted << path;
        else
            noteImport(file.fileName());
    }
    return accepted;
}

bool QLMultimediaToolbarController::addToBank(const QString& path, QVariantMap* mediaInfo)
{
    // The media info tells whether the bank took the file.
    QVariantMap added;
    mIndexToScroll = mMediaServiceAdopter->addMediaFile(path, &added);
    // An empty name tells noteImport that the file was added; any other name goes on the refused
    // list.
    noteImport(added.isEmpty() ? QFileInfo(path).fileName() : QString());
    if (added.isEmpty())
        return false;
    if (mediaInfo != nullptr)
        *mediaInfo = added;
    return true;
}

void QLMultimediaToolbarController::noteImport(const QString& refusedName)
{
    // Workers report here while the main thread reads the same count and list, so both are touched
    // only under this lock.
    const std::lock_guard lock(mImportReportLock);
    if (refusedName.isEmpty())
        ++mAddedFiles;
    else
        mRefusedFiles << refusedName;
}

void QLMultimediaToolbarController::showRefusedFiles()
{
    QString names;
    {
        // The names are taken and cleared together, so a refusal is told once. The lock ends with
        // this block, before the modal alert, so a worker can go on noting files while the alert
        // is open.
        const std::lock_guard lock(mImportReportLock);
        names = mRefusedFiles.join(QStringLiteral(", "));
        mRefusedFiles.clear();
    }
    if (names.isEmpty())
        return;
    showGeneralAlertWithDescription(platform::localizedString(QStringLiteral("MEDIA_IMPORT_REFUSED")).arg(names));
}

QMenuBar* QLMultimediaToolbarController::documentMenuBar() const
{
    QWidget* window = mDocument != nullptr ? mDocument->documentWindow() : nullptr;
    return window != nullptr ? window->findChild<QMenuBar*>() : nullptr;
}

void QLMultimediaToolbarController::showProgressBar()
{
    QWidget* window = mDocument != nullptr ? mDocument->documentWindow() : nullptr;
    if (window == nullptr)
        return;
    // A hide still waiting from an earlier import would take this bar away too early.
    platform::cancelDelayed(this, kHideProgressKey);
    if (mProgressBarController == nullptr)
        mProgressBarController = std::make_unique<QLProgressBarViewController>();
    QWidget* bar = mProgressBarController->view();
    // setParent hides a widget, so show has to follow it; raise then puts the bar above the
    // window's other children.
    bar->setParent(window);
    bar->setGeometry(window->rect());
    bar->show();
    bar->raise();
    if (QMenuBar* menu = documentMenuBar())
        enableMenu(menu, false);
}

bool QLMultimediaToolbarController::isProgressBarShown() const
{
    // The parent serves as the shown flag: showProgressBar sets it and hideProgressBar removes it.
    return mProgressBarController != nullptr && mProgressBarController->view()->parentWidget() != nullptr;
}

void QLMultimediaToolbarController::hideProgressBar()
{
    if (isProgressBarShown()) {
        QWidget* bar = mProgressBarController->view();
        bar->hide();
        // Detaching also keeps the bar from being deleted along with the lesson's window, so the
        // controller can show it again.
        bar->setParent(nullptr);
    }
    if (QMenuBar* menu = documentMenuBar()) {
        // An open menu closes before its items come back.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        enableMenu(menu, true);
    }
    // With 12 results, index 11 scrolls, while 12 and -1 are skipped.
    if (mIndexToScroll >= 0 && mIndexToScroll < numberOfMediaItems())
        mAnimationController->scrollToIndex(mIndexToScroll);
    // Both alerts are modal and would hold up the steps above, so they come last: refused files
    // first, then the completion dialog if one is set.
    showRefusedFiles();
    if (mEndUpdateSelector != nullptr)
        (this->*mEndUpdateSelector)();
}

void QLMultimediaToolbarController::enableMenu(QWidget* menu, bool status)
{
    for (QAction* action : menu->actions()) {
        action->setEnabled(status);
        // Descends into submenus, so that nested items get the same status as the menu bar's own
        // entries.
        if (QMenu* submenu = action->menu())
            enableMenu(submenu, status);
    }
}

void QLMultimediaToolbarController::showImportCompletionDialog()
{
    int added = 0;
    {
        const std::lock_guard lock(mImportReportLock);
        // Reads the count and resets it to zero in one step under the lock, so these files are not
        // counted again for the next import. A count of zero shows no success alert.
        std::swap(added, mAddedFiles);
    }
    if (added > 0)
        showGeneralAlert(QStringLiteral("MEDIA_IMPORTED_SUCCESS"));
}
