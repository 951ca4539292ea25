#pragma once

#include "platform/NotificationCenter.h"
#include "platform/PostedCalls.h"
#include "shell/QLDocumentFilePanels.h"
#include "shell/QLQuitRoad.h"
#include "shell/QLQuitTimeSaveAlert.h"
#include "toolbars/QLPreferenceStore.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <thread>

#include "shell/QLSplashScreenController.h"
#include "shell/QLSplashScreenView.h"

class QLApplicationMenu;
class QLScreenCaptureBridge;
class QLDialogController;
class QLMainWindowController;
class QLSettingsViewController;
class QLSoftwareUpdateController;
class QLUDocument;
class QMenu;

namespace platform {
class UserDefaults;
}

// Starts and ends the application: the settings, the splash image and the first lesson,
// the files handed over on the command line, hot keys, and the clean-up at quit. Takes the
// menu bar's commands, with or without a lesson, and keeps the recent documents list.
class QLApplicationDelegate : public QObject, public QLSplashScreenDelegate, public QLPreferenceStore {
    Q_OBJECT
public:
    static constexpr double kSplashSeconds = 1.0;
    // Files handed over at launch: the handwriting service's launch user goes after this.
    static constexpr double kStopInkServerDelay = 5.0;
    static inline const QString kStopInkServerKey = QStringLiteral("stopInkServer");
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kStartScreenDelaySeconds = 0.3;
    static constexpr int kSplashWidth = 627;
    static constexpr int kSplashHeight = 361;

    // The settings are read from and written to these defaults.
    explicit QLApplicationDelegate(platform::UserDefaults& defaults);
    ~QLApplicationDelegate() override;

    static QLApplicationDelegate* sharedApplicationDelegate();

    // The start-up sequence.
    void applicationWillFinishLaunching();
    // Files handed over by the command line: each opens in a lesson window of its own.
    void applicationOpenFiles(const QStringList& paths);
    // The quit road over the open lessons; false when one of them stopped it.
    bool applicationShouldTerminate();
    // The clean-up: settings written back, every lesson closed with its temporary folder.
    void applicationWillTerminate();

    // The application window of the splash image; null once a lesson window replaced it.
    QLMainWindowController* mainWindowController() const override { return mMainWindowController.get(); }
    // The start screen in the application window; null before it shows and once a lesson
    // window replaced it.
    QLSplashScreenController* splashScreenController() const { return mSplashScreenController.get(); }
    bool isInkInitiated() const override { return mIsInkInitiated; }
    void setIsInkInitiated(bool initiated) override { mIsInkInitiated = initiated; }
    QLSplashScreenView* splashImageView() const { return mSplashImageView; }
    QStringList recentDocumentsList() const { return mRecentDocumentsList; }
    // Records a lesson, template or IWB path as the newest recent document (an equal path
    // moves to the end; at most the limit are kept) and stores the list at once.
    void addObjectsToRecentDocuments(const QString& path);
    void clearRecentDocuments();
    // The stored list as its readers show it (see QLStoredRecentDocuments.h).
    QStringList storedRecentDocuments() const;
    // The recent submenu: newest first, a separator and the clear item (disabled when empty).
    void updateMenuItemWith(QMenu& menu, const QStringList& paths);
    // Opens the recent file: the one at path, or for a sender with a title only the newest
    // entry of that name. A missing file is told in an alert and stays in the list.
    void openRecentDocument(const QString& title, const QString& path = QString());
    // The Open and Activities panels (several files); each chosen file opens in a lesson
    // window of its own and is recorded.
    void openDocument();
    void openActivitiesFromDirectory();
    QLDocumentFilePanels& filePanels() { return mFilePanels; }

    // A menu bar under the window's title bar, sending here.
    void addMenuBarTo(QLMainWindowController& window);
    // The application window while it exists, else the current lesson's.
    QLMainWindowController* windowInUse() const;
    // The About box, run modally.
    void displayAboutBox();
    // The current lesson's settings, or without one the general settings in the own dialog.
    void displayQuilloraSettings();
    QLSettingsViewController* settingsViewController();
    QLDialogController* dialogController();
    // Made by the first initiateSoftwareUpdate; null before.
    QLSoftwareUpdateController* softwareUpdateController() const { return mSoftwareUpdateController.get(); }
    // The update check, once a run: sent when the start screen's animation has ended.
    void initiateSoftwareUpdate();
    // The user guide in the default viewer: the localised file, else the English one, else
    // the "HELP_FILE_NOT_FOUND" alert.
    void launchHelp();

    void showSplashScreen();
    void hideSplashScreen();
    // The start screen takes the splash image's place in the application window.
    void showSplashSelectionScreen();
    // Opens a new lesson and drops the application window.
    void showMainWindow();
    // Measures the font families' sample widths; run on a thread of its own.
    static QSizeF calculateFontWindowWidth();

    // The splash image's frame in bottom-left coordinates within a content view of the
    // visible frame's width and its height less the title bar.
    static QRectF splashFrameForVisibleFrame(const QRectF& visibleFrame);

    // The quit-time alert for two or more edited lessons (runQuitTimeSaveAlert unless
    // replaced); without one the quit is cancelled.
    void setSaveAlert(QLQuitRoad::SaveAlert alert) { mSaveAlert = std::move(alert); }

    // Hot keys: the key code of a Command+Control key-down, sent on to the current lesson.
    void didReceivedHotKeyNotification(const platform::Notification& notification);

    // The settings singletons written to the defaults and synchronised.
    void savePreference() override;

protected:
    bool validateMenuItem(platform::MenuItem& item) override;

private:
    void addCommands();
    void openChosenFiles();
    // Each file in a lesson window of its own, recorded among the recent documents; the
    // application window goes once one opened. The last lesson opened, or null.
    QLUDocument* openLessonFiles(const QStringList& paths);
    void dropApplicationWindow();
    void loadDefaultSettings();
    void readPreference();
    void startFontMeasuring();

    platform::UserDefaults& mDefaults;
    QStringList mRecentDocumentsList;
    std::unique_ptr<QLMainWindowController> mMainWindowController;
    std::unique_ptr<QLSplashScreenController> mSplashScreenController;
    bool mIsInkInitiated = false;
    QPointer<QLSplashScreenView> mSplashImageView;
    // The splash's content, ours once the start screen takes its place in the window.
    QPointer<QWidget> mSplashContent;
    QLQuitRoad::SaveAlert mSaveAlert = runQuitTimeSaveAlert;
    QLDocumentFilePanels mFilePanels;
    std::unique_ptr<QLApplicationMenu> mMenu;
    std::unique_ptr<QLSettingsViewController> mSettingsViewController;
    std::unique_ptr<QLDialogController> mDialogController;
    std::unique_ptr<QLSoftwareUpdateController> mSoftwareUpdateController;
    platform::ObserverToken mHotKeyObserver;
    std::unique_ptr<QLScreenCaptureBridge> mCaptureBridge;
    platform::PostedCalls mMeasuredFontWindow;
    std::thread mFontMeasuring;
};
