#pragma once

#include "platform/gui/Responder.h"
#include "uicontrols/QLViewController.h"

#include <QAbstractAnimation>
#include <QPoint>
#include <QPointer>

#include <array>

class QAbstractButton;
class QLabel;
class QLMainWindowController;
class QLResizableButton;
class QLSplashScreenButton;
class QLSplashScreenController;
class QParallelAnimationGroup;

namespace platform {
class Screen;
class UserDefaults;
}  // namespace platform

// What the start screen tells: its choices as commands ("showMainWindow", "openDocument:",
// "openActivitiesFromDirectory:", "displayQuilloraSettings:", "openRecentDocument:" with
// the pressed button as sender, "splashScreenAnimationCompleted"), each ignored when the
// delegate does not take it.
class QLSplashScreenDelegate : public platform::Responder {
public:
    virtual bool isInkInitiated() const = 0;
    virtual void setIsInkInitiated(bool initiated) = 0;
    // The application window, whose title-bar buttons join the keyboard loop.
    virtual QLMainWindowController* mainWindowController() const = 0;
};

// Drives the swing: every frame of the animation (60 a second) moves the buttons one step.
class QLCustomAnimation : public QAbstractAnimation {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 600 * 1000;

    explicit QLCustomAnimation(QLSplashScreenController* delegate);
    int duration() const override { return kDurationMs; }
    QLSplashScreenController* delegate() const { return mDelegate; }

protected:
    void updateCurrentTime(int currentTime) override;

private:
    QLSplashScreenController* mDelegate;
};

// The start screen: a ring with six buttons that swing into place along it, and a page of
// five recent documents on the same ring. Every choice goes to the delegate. Positions on
// the ring are computed in bottom-left coordinates of the view.
class QLSplashScreenController : public QLViewController {
    Q_OBJECT
public:
    static constexpr int kStartAngle = 180;
    static constexpr int kAngleStep = 4;
    static constexpr int kLastSwingAngle = 125;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kFinishingDelaySeconds = 1.0;
    static constexpr int kRecentButtons = 5;

    // The recent documents and the website address are read from the defaults.
    explicit QLSplashScreenController(platform::UserDefaults& defaults, QObject* parent = nullptr);
    ~QLSplashScreenController() override;

    QWidget* view() override;

    QLSplashScreenDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLSplashScreenDelegate* delegate) { mDelegate = delegate; }

    void startAnimation();
    void stopAllAnimations();
    // The finishing step: the delegate hears that the animation ended; the ink service
    // started at launch is switched off.
    void stopScreenshotTimer();
    void animateTheButtonsBasedOnProgress(double progress);
    void getCircumferencePoints(int angle);
    // The ring point of the angle, without storing it.
    QPoint ringPoint(int angle) const;
    void showAllRecentDocButtons(bool show);

    // Button actions.
    void createNewDocument();
    void openDocumnet();
    void quilloraActivities();
    void displaySettingsWindow();
    void recentDocIsSelected(QAbstractButton* sender);
    void showRecentDocuments();
    void showMainMenu();
    void launchQuilloraWebSite();

    int angle() const { return mAngle; }
    int xAxis() const { return mXaxis; }
    int yAxis() const { return mYaxis; }
    bool isRecentPageShown() const;

    QLSplashScreenButton* newButton() const { return mNewButton; }
    QLSplashScreenButton* openButton() const { return mOpenButton; }
    QLSplashScreenButton* recentDocsButton() const { return mRecentDocsButton; }
    QLSplashScreenButton* activitiesButton() const { return mActivitiesButton; }
    QLSplashScreenButton* myQuilloraButton() const { return mMyQuilloraButton; }
    QLSplashScreenButton* quilloraWebsiteButton() const { return mQuilloraWebsiteButton; }
    // i from 1 to 5.
    QLSplashScreenButton* recentDocButton(int index) const { return mRecentDocButtons.at(size_t(index - 1)); }
    QLResizableButton* backToMainMenuButton() const { return mBackToMainMenuButton; }
    QLabel* outerRingView() const { return mOuterRingView; }
    QAbstractAnimation* buttonsAnimation() const { return mButtonsAnimation; }
    QAbstractAnimation* fadeOutAnimation() const;
    QAbstractAnimation* fadeInAnimation() const;

    // A widget's origin in the view's bottom-left coordinates, and placing it by one.
    QPoint frameOrigin(const QWidget* widget) const;
    void setFrameOrigin(QWidget* widget, QPoint origin) const;

private:
    void loadView();
    void awakeFromNib();
    // New, Open, Activities, My-button and Website: the buttons that fade.
    std::array<QWidget*, 5> fadingButtons() const;
    platform::Screen screenOfView() const;
    static void linkKeyView(QWidget* from, QWidget* to);
    void tellDelegate(const char* command, const QAbstractButton* sender);
    void placeRing();
    void placeMainButtons(int angle);
    void placeRecentPage();
    void scheduleFinishingStep();
    QWidget* firstTitleBarButton() const;
    QParallelAnimationGroup* makeFade(bool in);

    platform::UserDefaults& mDefaults;
    QPointer<QWidget> mView;
    QLSplashScreenDelegate* mDelegate = nullptr;
    // The swing angle of the last placement of the main buttons; -1 before the first.
    int mPlacedAngle = -1;
    int mYaxis = 0;
    int mXaxis = 0;
    int mAngle = kStartAngle;
    QParallelAnimationGroup* mFadeOutAnimation = nullptr;
    QParallelAnimationGroup* mFadeInAnimation = nullptr;
    QLCustomAnimation* mButtonsAnimation = nullptr;
    QLSplashScreenButton* mNewButton = nullptr;
    QLSplashScreenButton* mOpenButton = nullptr;
    QLSplashScreenButton* mRecentDocsButton = nullptr;
    QLSplashScreenButton* mActivitiesButton = nullptr;
    QLSplashScreenButton* mMyQuilloraButton = nullptr;
    QLSplashScreenButton* mQuilloraWebsiteButton = nullptr;
    std::array<QLSplashScreenButton*, kRecentButtons> mRecentDocButtons{};
    QLabel* mOuterRingView = nullptr;
    QLResizableButton* mBackToMainMenuButton = nullptr;
};
