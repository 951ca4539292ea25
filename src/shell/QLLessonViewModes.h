#pragma once

#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QVariantMap>

class QAbstractButton;
class QLUDocument;

// A lesson's view-mode commands over its state machine: edit, split screen, storyboard,
// side panel, full screen (Escape takes it back) and the outside glass and spotlight tools.
class QLLessonViewModes : public QObject {
public:
    // User-default key of the outside glass-mode tool: its program, then its arguments.
    static constexpr const char* kGlassModeToolKey = "Glass mode tool";
    static constexpr const char* kGlassModeToolMissingKey = "GLASS_MODE_TOOL_NOT_INSTALLED";
    static constexpr int kGlassViewMode = 999;
    static constexpr int kSpotlightViewMode = 1000;
    static constexpr double kAppLaunchedDelay = 0.2;

    explicit QLLessonViewModes(QLUDocument& lesson) : mLesson(lesson) {}
    ~QLLessonViewModes() override;

    void viewEditMode();
    void viewSplitMode();
    void viewStoryboardMode();
    void viewFullScreenMode();
    void viewSidePanelMode();
    // The outside tool started (an alert when it cannot be), then "appLaunched" posted
    // with the view mode kAppLaunchedDelay later.
    void viewGlassMode();
    void viewSpotlightMode();
    // The pages changed under the view modes (open, new, insert): the side panel's state
    // becomes current again with its column rebuilt and the active page selected.
    void reloadSidePanelState();
    // After open and new: the side panel's state when its column is open, else the edit state.
    void showReplacedPages();

    bool isInFullScreenMode() const { return mIsInFullScreenMode; }
    // The full-screen flag, with Escape taking the window back while it is set.
    void setInFullScreenMode(bool fullScreen);
    // Escape in the lesson's window leaves full screen.
    void watchEscapeIn(QWidget* window);
    // Posts the distributed "appLaunched" with the user info.
    static void sendNotifications(const QVariantMap& userInfo);
    // Turns the button's picture upside down.
    static void updateImage(QAbstractButton* button);

private:
    void launchOutsideTool(int viewMode);

    QLUDocument& mLesson;
    bool mIsInFullScreenMode = false;
    QPointer<QShortcut> mLeaveFullScreen;
};
