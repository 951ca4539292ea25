/*
 * Builds the start screen in code, swings six buttons along a ring and switches between the main
 * page and the page of recent documents. Each tick of the custom animation calls back into the
 * controller, which places the buttons and lowers mAngle by one step until the last swing angle is
 * reached. Both pages take their positions from ringPoint, so a resize only has to move the ring
 * and place the buttons again. The swing and both page changes end in the same finishing step,
 * which reports to the delegate. Button presses go to the delegate as commands, except the page
 * changes and the website, which are handled here.
 */
#include "shell/QLSplashScreenController.h"

#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/PreferredLanguage.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Screen.h"
#include "shell/InkServer.h"
#include "shell/QLStoredRecentDocuments.h"
#include "toolbars/QLWebsiteAddress.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLStartScreenButtons.h"
#include "uicontrols/QLToolbarButton.h"

#include <QDesktopServices>
#include <QEasingCurve>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

#include <cmath>

namespace {

constexpr int kRingSize = 320;
constexpr QSize kMainButtonSize(230, 46);
constexpr QSize kRecentButtonSize(300, 30);
// The ring stands left of the centre; the buttons swing out on its right.
constexpr int kRingLeftOfCentre = 360;
const QString kFinishingStep = QStringLiteral("stopScreenshotTimer");

// The start screen's root: keeps the ring and the buttons in place when it changes size.
class SplashScreenRootView : public QWidget {
public:
    explicit SplashScreenRootView(std::function<void()> layout) : mLayout(std::move(layout)) {}

protected:
    void resizeEvent(QResizeEvent*) override { mLayout(); }

private:
    std::function<void()> mLayout;
};

QImage picture(const char* name)
{
    return QImage(QStringLiteral(":/Quillora/") + QLatin1String(name));
}

}  // namespace

QLCustomAnimation::QLCustomAnimation(QLSplashScreenController* delegate) : QAbstractAnimation(delegate), mDelegate(delegate)
{
}

// The eased progress is passed on, but the controller ignores it and moves one fixed step per
// call. The number of ticks therefore sets the length of the swing, and the ten-minute duration is
// only an upper limit that keeps the ticks coming.
void QLCustomAnimation::updateCurrentTime(int currentTime)
{
    static const QEasingCurve kEaseInOut(QEasingCurve::InOutQuad);
    if (mDelegate != nullptr)
        mDelegate->animateTheButtonsBasedOnProgress(kEaseInOut.valueForProgress(double(currentTime) / kDurationMs));
}

QLSplashScreenController::QLSplashScreenController(platform::UserDefaults& defaults, QObject* parent)
    : QLViewController(parent), mDefaults(defaults), mButtonsAnimation(new QLCustomAnimation(this))
{
}

QLSplashScreenController::~QLSplashScreenController()
{
    // Stopped before the view goes, because a tick moves buttons that are children of the view.
    mButtonsAnimation->stop();
    delete mView;
}

QWidget* QLSplashScreenController::view()
{
    // Built on first use. awakeFromNib works on the widgets that loadView creates, so the order is
    // fixed.
    if (!mView) {
        loadView();
        awakeFromNib();
    }
    return mView;
}

// The layout of "QLSplashScreenView": the ring, six plate buttons, five recent entries and
// the back button, each wired to its action.
void QLSplashScreenController::loadView()
{
    mView = new SplashScreenRootView([this] { placeRing(); });
    mView->setObjectName(QStringLiteral("QLSplashScreenView"));
    mView->resize(1024, 700);
    mOuterRingView = new QLabel(mView);
    mOuterRingView->setPixmap(QPixmap::fromImage(picture("StartScreenRing.svg").scaled(kRingSize, kRingSize)));
    mOuterRingView->resize(kRingSize, kRingSize);
    const struct {
        QLSplashScreenButton** button;
        const char* title;
        const char* icon;
        void (QLSplashScreenController::*action)();
    } plates[] = {
        {&mNewButton, "New", "StartNew.svg", &QLSplashScreenController::createNewDocument},
        {&mOpenButton, "Open", "StartOpen.svg", &QLSplashScreenController::openDocumnet},
        {&mRecentDocsButton, "Recent", "StartRecent.svg", &QLSplashScreenController::showRecentDocuments},
        {&mActivitiesButton, "Activities", "StartActivities.svg", &QLSplashScreenController::quilloraActivities},
        {&mMyQuilloraButton, "My Quillora", "StartSettings.svg", &QLSplashScreenController::displaySettingsWindow},
        {&mQuilloraWebsiteButton, "Quillora Website", "StartWebsite.svg",
         &QLSplashScreenController::launchQuilloraWebSite},
    };
    for (const auto& plate : plates) {
        auto* button = new QLSplashScreenButton(QLSplashScreenButton::Style::Plate, mView);
        button->setText(platform::localizedString(QString::fromLatin1(plate.title)));
        button->cell().setCellImage(picture(plate.icon));
        button->resize(kMainButtonSize);
        // The action is copied into the lambda because the table is local to loadView and is gone
        // when the button is clicked.
        connect(button, &QAbstractButton::clicked, this, [this, action = plate.action] { (this->*action)(); });
        *plate.button = button;
    }
    for (QLSplashScreenButton*& entry : mRecentDocButtons) {
        entry = new QLSplashScreenButton(QLSplashScreenButton::Style::RecentEntry, mView);
        entry->resize(kRecentButtonSize);
        // The capture copies the pointer that entry holds now, so the button has to be created
        // before this connection is made.
        connect(entry, &QAbstractButton::clicked, this, [this, entry] { recentDocIsSelected(entry); });
    }
    mBackToMainMenuButton = new QLResizableButton(mView);
    mBackToMainMenuButton->setText(platform::localizedString(QStringLiteral("Main Menu")));
    mBackToMainMenuButton->setFrameSize(QSize(120, 28));
    connect(mBackToMainMenuButton, &QAbstractButton::clicked, this, &QLSplashScreenController::showMainMenu);
    // Comes after the loop over the plates, which creates this button. Without an address the
    // button stays visible but disabled.
    mQuilloraWebsiteButton->setEnabled(!quilloraWebsiteAddress(mDefaults).isEmpty());
}

void QLSplashScreenController::awakeFromNib()
{
    showAllRecentDocButtons(false);
    // The effects must exist before makeFade runs, since the fades animate the effect of each
    // button. The ring is then placed before the first step, because the button positions are
    // computed from its geometry.
    for (QWidget* button : fadingButtons())
        button->setGraphicsEffect(new QGraphicsOpacityEffect(button));
    mFadeInAnimation = makeFade(true);
    mFadeOutAnimation = makeFade(false);
    placeRing();
    animateTheButtonsBasedOnProgress(0);
}

// The Recent button is left out: it stays visible on both pages and only changes its place on the
// ring.
std::array<QWidget*, 5> QLSplashScreenController::fadingButtons() const
{
    return {mNewButton, mOpenButton, mActivitiesButton, mMyQuilloraButton, mQuilloraWebsiteButton};
}

QParallelAnimationGroup* QLSplashScreenController::makeFade(bool in)
{
    auto* group = new QParallelAnimationGroup(this);
    for (QWidget* button : fadingButtons()) {
        auto* fade = new QPropertyAnimation(button->graphicsEffect(), "opacity", group);
        fade->setDuration(int(kFadeSeconds * 1000));
        fade->setStartValue(in ? 0.0 : 1.0);
        fade->setEndValue(in ? 1.0 : 0.0);
        group->addAnimation(fade);
    }
    const auto buttons = fadingButtons();
    if (in) {
        // Buttons hidden by an earlier fade-out are shown as soon as the fade-in runs, while their
        // opacity is still near 0.
        connect(group, &QAbstractAnimation::stateChanged, this, [buttons](QAbstractAnimation::State state) {
            if (state == QAbstractAnimation::Running)
                for (QWidget* button : buttons)
                    button->show();
        });
    } else {
        // Qt emits finished only when an animation reaches its end, not when it is stopped early.
        // A fade-out cut short by showMainMenu therefore never hides the buttons.
        connect(group, &QAbstractAnimation::finished, this, [buttons] {
            for (QWidget* button : buttons)
                button->hide();
        });
    }
    return group;
}

QAbstractAnimation* QLSplashScreenController::fadeOutAnimation() const
{
    return mFadeOutAnimation;
}

QAbstractAnimation* QLSplashScreenController::fadeInAnimation() const
{
    return mFadeInAnimation;
}

// The ring keeps its place beside the centre; the buttons follow it at their angles.
void QLSplashScreenController::placeRing()
{
    // The root view has this callback before the ring label is created, so an early resize must do
    // nothing.
    if (mOuterRingView == nullptr)
        return;
    // In a view of 1024 by 700 the ring stands at x = 512 - 360 = 152 and y = (700 - 320) / 2 =
    // 190.
    const QPoint place(mView->width() / 2 - kRingLeftOfCentre, (mView->height() - kRingSize) / 2);
    if (mOuterRingView->pos() == place)
        return;
    mOuterRingView->move(place);
    // Repeats the last placement without advancing the swing, which is why mPlacedAngle is kept
    // apart from mAngle.
    if (mPlacedAngle >= 0)
        placeMainButtons(mPlacedAngle);
    // Must follow placeMainButtons, which also moves the Recent button; this puts it back in its
    // place on the recent page.
    if (isRecentPageShown())
        placeRecentPage();
}

void QLSplashScreenController::startAnimation()
{
    // Makes sure the buttons exist before the first tick moves them.
    view();
    mButtonsAnimation->start();
}

void QLSplashScreenController::stopAllAnimations()
{
    // Reports the end even when the swing is cut short. mAngle keeps the value it had reached, so
    // a later start continues from there.
    stopScreenshotTimer();
    mButtonsAnimation->stop();
}

void QLSplashScreenController::stopScreenshotTimer()
{
    // Without a delegate the whole step is skipped, stopping the ink service included.
    if (mDelegate == nullptr)
        return;
    mDelegate->perform(QStringLiteral("splashScreenAnimationCompleted"));
    // This step can run many times, after the swing and after page changes. Clearing the flag
    // keeps later runs from stopping the service again.
    if (mDelegate->isInkInitiated()) {
        InkServer::sharedInkServer().stopInkServer();
        mDelegate->setIsInkInitiated(false);
    }
}

void QLSplashScreenController::animateTheButtonsBasedOnProgress(double)
{
    // The angles placed are 180, 176 and so on down to 128, which makes 14 placements; the next
    // value, 124, is not above 125 and ends the swing. mAngle is not reset, so starting again
    // after that goes straight to the finishing step.
    if (mAngle <= kLastSwingAngle) {
        mButtonsAnimation->stop();
        stopScreenshotTimer();
        return;
    }
    placeMainButtons(mAngle);
    mAngle -= kAngleStep;
}

// Each button trails the swing angle by its own amount, which spreads them along the ring. At 180
// New stands at 175 and Website at 100; at the final 128 they stand at 123 and 48, with Recent at
// 93. The offsets are in bottom-left coordinates, so a negative y moves a button down.
void QLSplashScreenController::placeMainButtons(int angle)
{
    mPlacedAngle = angle;
    const struct {
        QWidget* button;
        int angleBefore;
        QPoint offset;
    } placements[] = {
        {mQuilloraWebsiteButton, 80, {15, 5}}, {mMyQuilloraButton, 65, {10, 8}}, {mActivitiesButton, 50, {10, 3}},
        {mRecentDocsButton, 35, {0, -7}},      {mOpenButton, 20, {0, -17}},      {mNewButton, 5, {0, -20}},
    };
    for (const auto& placement : placements) {
        // Leaves the point in mXaxis and mYaxis, so after the loop they hold New's ring point
        // without its offset.
        getCircumferencePoints(angle - placement.angleBefore);
        setFrameOrigin(placement.button, QPoint(mXaxis, mYaxis) + placement.offset);
    }
}

void QLSplashScreenController::getCircumferencePoints(int angle)
{
    const QPoint point = ringPoint(angle);
    mXaxis = point.x();
    mYaxis = point.y();
}

// Angle 0 is below the centre, 90 to its right and 180 above it, with y growing upwards. The
// radius is 320 / 1.25 = 256, so the points lie outside the ring picture, whose half width is 160.
// Because of 3.14 and the cut to int, 90 degrees with the centre at x = 312 gives 567, not 568; a
// more exact constant would shift buttons by a point.
QPoint QLSplashScreenController::ringPoint(int angle) const
{
    const QRectF ring = screenOfView().toBottomLeft(QRectF(mOuterRingView->geometry()));
    const double cx = ring.x() + 0.5 * ring.width();
    const double cy = ring.y() + 0.5 * ring.height();
    const int radius = int(ring.width() / 1.25);
    const double theta = angle * 3.14 / 180;
    return QPoint(int(cx + radius * std::sin(theta)), int(cy - radius * std::cos(theta)));
}

platform::Screen QLSplashScreenController::screenOfView() const
{
    // The view acts as its own screen with its origin at 0, built anew on each call so that the
    // current height is used.
    const QRectF bounds(QPointF(0, 0), QSizeF(mView->size()));
    return platform::Screen(bounds, bounds);
}

QPoint QLSplashScreenController::frameOrigin(const QWidget* widget) const
{
    return screenOfView().toBottomLeft(QRectF(widget->geometry())).topLeft().toPoint();
}

void QLSplashScreenController::setFrameOrigin(QWidget* widget, QPoint origin) const
{
    // The whole rectangle is converted, not just the point: the given origin is the lower left
    // corner, while move() takes the upper left. A widget must have its final size before it is
    // placed.
    widget->move(screenOfView().fromBottomLeft(QRectF(QPointF(origin), QSizeF(widget->size()))).topLeft().toPoint());
}

void QLSplashScreenController::showAllRecentDocButtons(bool show)
{
    for (QWidget* button : mRecentDocButtons) {
        button->setEnabled(show);
        button->setVisible(show);
    }
    mBackToMainMenuButton->setEnabled(show);
    mBackToMainMenuButton->setVisible(show);
}

bool QLSplashScreenController::isRecentPageShown() const
{
    // The back button's visibility is the only record of which page is shown. isHidden is used
    // because isVisible would also be false while the window itself is not on screen.
    return mBackToMainMenuButton != nullptr && !mBackToMainMenuButton->isHidden();
}

QWidget* QLSplashScreenController::firstTitleBarButton() const
{
    const QLMainWindowController* window = mDelegate != nullptr ? mDelegate->mainWindowController() : nullptr;
    if (window == nullptr)
        return nullptr;
    const QLMainViewController* frame = window->mainViewController();
    return platform::isArabicPreferredLanguage() ? static_cast<QWidget*>(frame->closeButton())
                                                 : static_cast<QWidget*>(frame->miniMizebutton());
}

void QLSplashScreenController::linkKeyView(QWidget* from, QWidget* to)
{
    // Qt can only order widgets of the same window, and firstTitleBarButton returns null without a
    // delegate or window.
    if (from != nullptr && to != nullptr && from->window() == to->window())
        QWidget::setTabOrder(from, to);
}

void QLSplashScreenController::showRecentDocuments()
{
    linkKeyView(mRecentDocsButton, mBackToMainMenuButton);
    linkKeyView(firstTitleBarButton(), mBackToMainMenuButton);
    if (isRecentPageShown())
        return;
    // Both fades drive the same opacity effects, so the opposite one is stopped first.
    mFadeInAnimation->stop();
    mFadeOutAnimation->start();
    const QStringList recent = storedRecentDocuments(mDefaults);
    for (int index = 1; index <= kRecentButtons; ++index) {
        QLSplashScreenButton* button = recentDocButton(index);
        // Reads the list from its end. With seven paths, button 1 takes item 6 and button 5 takes
        // item 2; with two paths, buttons 3 to 5 get empty texts.
        const QString path = index <= recent.size() ? recent.at(recent.size() - index) : QString();
        button->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
        button->setToolTip(path);
    }
    showAllRecentDocButtons(true);
    placeRecentPage();
    scheduleFinishingStep();
}

// After a finished swing mAngle is 124: Recent goes to 120, the five entries to 109, 94, 79, 64
// and 49, and the back button to 45, lowered by 10.
void QLSplashScreenController::placeRecentPage()
{
    setFrameOrigin(mRecentDocsButton, ringPoint(mAngle - kAngleStep));
    setFrameOrigin(mBackToMainMenuButton, ringPoint(45) + QPoint(0, -10));
    for (int index = 1; index <= kRecentButtons; ++index)
        setFrameOrigin(recentDocButton(index), ringPoint(mAngle - 15 * index));
}

void QLSplashScreenController::showMainMenu()
{
    // Focus is moved before the back button is disabled and hidden; otherwise Qt would pass it to
    // the next widget in the tab order.
    mView->setFocus();
    linkKeyView(mOpenButton, mActivitiesButton);
    linkKeyView(mQuilloraWebsiteButton, mRecentDocsButton);
    linkKeyView(firstTitleBarButton(), mNewButton);
    showAllRecentDocButtons(false);
    mFadeOutAnimation->stop();
    mFadeInAnimation->start();
    // Brings Recent back close to where the swing left it: in a view of 1024 by 700 this gives y =
    // 354, against 356 from the final swing step.
    setFrameOrigin(mRecentDocsButton, ringPoint(90) + QPoint(0, 5));
    scheduleFinishingStep();
}

void QLSplashScreenController::scheduleFinishingStep()
{
    platform::performAfter(this, kFinishingStep, kFinishingDelaySeconds, [this] { stopScreenshotTimer(); });
}

void QLSplashScreenController::tellDelegate(const char* command, const QAbstractButton* sender)
{
    if (mDelegate != nullptr)
        mDelegate->perform(QString::fromLatin1(command), sender);
}

void QLSplashScreenController::createNewDocument()
{
    tellDelegate("showMainWindow", mNewButton);
}

void QLSplashScreenController::openDocumnet()
{
    tellDelegate("openDocument:", nullptr);
}

void QLSplashScreenController::quilloraActivities()
{
    tellDelegate("openActivitiesFromDirectory:", nullptr);
}

void QLSplashScreenController::displaySettingsWindow()
{
    tellDelegate("displayQuilloraSettings:", nullptr);
}

void QLSplashScreenController::recentDocIsSelected(QAbstractButton* sender)
{
    // The sender tells the entries apart: its tooltip holds the full path, its text only the file
    // name.
    tellDelegate("openRecentDocument:", sender);
}

void QLSplashScreenController::launchQuilloraWebSite()
{
    // The address is asked for again at the click, since the button's enabled state was set only
    // once, in loadView.
    if (const QUrl address = quilloraWebsiteAddress(mDefaults); !address.isEmpty())
        QDesktopServices::openUrl(address);
}
