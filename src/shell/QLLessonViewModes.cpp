/*
 * Switches a lesson between its view modes by making one of the state machine's states current,
 * with the work each switch needs: dropping the selection, rebuilding the side panel's column
 * round the active page, turning the side-panel button's picture. Full screen is no state of the
 * machine but a flag kept here, and the Escape shortcut is enabled in step with it. The glass and
 * spotlight commands leave the machine alone: they start an outside program and post a delayed
 * notification.
 */
#include "shell/QLLessonViewModes.h"

#include "canvas/QLElementDrawingLayer.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/Delayed.h"
#include "platform/DistributedCenter.h"
#include "platform/UserDefaults.h"
#include "shell/QLBaseState.h"
#include "shell/QLEditState.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kAppLaunchedNotification = QStringLiteral("appLaunched");
const QString kSendNotifications = QStringLiteral("sendNotifications");

// Starts the outside glass-mode tool named by the settings; false when it is unset or
// cannot be found.
bool launchGlassModeTool()
{
    QStringList command = platform::UserDefaults::standard().stringListValue(QString::fromLatin1(QLLessonViewModes::kGlassModeToolKey));
    if (command.isEmpty() || command.first().isEmpty())
        return false;
    // takeFirst also removes the program from the list, so what is left are its arguments:
    // {"tool", "-a"} starts tool with {"-a"}.
    const QString program = QStandardPaths::findExecutable(command.takeFirst());
    return !program.isEmpty() && QProcess::startDetached(program, command);
}

}  // namespace

QLLessonViewModes::~QLLessonViewModes()
{
    // A notification still waiting out its delay is dropped along with this object.
    platform::cancelDelayed(this);
}

void QLLessonViewModes::watchEscapeIn(QWidget* window)
{
    mLeaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    mLeaveFullScreen->setContext(Qt::WindowShortcut);
    // setInFullScreenMode skips the shortcut while there is none, so a flag set earlier is caught
    // up with here.
    mLeaveFullScreen->setEnabled(mIsInFullScreenMode);
    connect(mLeaveFullScreen, &QShortcut::activated, this, [this] { viewEditMode(); });
}

void QLLessonViewModes::viewEditMode()
{
    QLStateMachine* machine = mLesson.stateMachine();
    // viewFullScreenMode is a toggle: called without this test it would enter full screen instead
    // of leaving it.
    if (mIsInFullScreenMode)
        viewFullScreenMode();
    if (QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer())
        layer->deselectAll();
    // With the edit state already current, leaving full screen and deselecting is all there is to
    // do.
    QLBaseState* current = machine->currentState();
    if (current == machine->editState())
        return;
    QLSidePanelState* sidePanel = machine->sidePanelState();
    if (!sidePanel->isActive()) {
        machine->setCurrentState(machine->editState());
        return;
    }
    // The pages may have moved, come or gone in the other mode: the column is rebuilt with
    // the active page selected.
    const int active = int(mLesson.canvasRenderer()->indexOfActivePage());
    machine->setCurrentState(sidePanel);
    QLSidePanelController* controller = sidePanel->sidePanelController();
    // Asked again because the state switch has run since the first test.
    if (controller != nullptr && sidePanel->isActive()) {
        controller->setSelectedItemIndex(active);
        controller->displayView();
    }
    sidePanel->becomeActiveState();
    if (controller != nullptr)
        controller->setNeedsDisplay(true, active);
}

void QLLessonViewModes::viewSplitMode()
{
    QLStateMachine* machine = mLesson.stateMachine();
    if (QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer())
        layer->deselectAll();
    machine->setCurrentState(machine->splitScreenState());
}

void QLLessonViewModes::viewStoryboardMode()
{
    QLStateMachine* machine = mLesson.stateMachine();
    machine->setCurrentState(machine->storyBoardState());
}

void QLLessonViewModes::viewFullScreenMode()
{
    // Copied before the controller is called, since a mode notification arriving during the call
    // may already change the flag. From false, a notification sets it to true, and !wasFullScreen
    // still gives true; negating the member would turn it back.
    const bool wasFullScreen = mIsInFullScreenMode;
    QLMainViewController* controller = mLesson.lessonWindow().mainWindowController()->mainViewController();
    if (wasFullScreen)
        controller->restoreFullScreenWindow(nullptr);
    else
        controller->fullScreenMainWindow(nullptr);
    // The window's own mode notification may come later or not at all.
    setInFullScreenMode(!wasFullScreen);
}

void QLLessonViewModes::setInFullScreenMode(bool fullScreen)
{
    mIsInFullScreenMode = fullScreen;
    if (mLeaveFullScreen != nullptr)
        mLeaveFullScreen->setEnabled(fullScreen);
}

void QLLessonViewModes::viewSidePanelMode()
{
    QLStateMachine* machine = mLesson.stateMachine();
    QLSidePanelState* sidePanel = machine->sidePanelState();
    // Read before the switch, because both the next state and whether the column opens depend on
    // how it stood at the press.
    const bool wasActive = sidePanel->isActive();
    updateImage(mLesson.lessonWindow().sidePanelButton());
    machine->setCurrentState(wasActive ? static_cast<QLBaseState*>(machine->editState()) : sidePanel);
    sidePanel->showSidePanelView(!wasActive);
}

void QLLessonViewModes::viewGlassMode()
{
    launchOutsideTool(kGlassViewMode);
}

void QLLessonViewModes::viewSpotlightMode()
{
    launchOutsideTool(kSpotlightViewMode);
}

void QLLessonViewModes::launchOutsideTool(int viewMode)
{
    // Both commands start the same configured program; only the view mode in the notification
    // tells them apart. It is posted after a failed launch too.
    if (!launchGlassModeTool())
        showGeneralAlert(QString::fromLatin1(kGlassModeToolMissingKey));
    platform::performAfter(this, kSendNotifications, kAppLaunchedDelay,
                           [viewMode] { sendNotifications({{QStringLiteral("viewMode"), viewMode}}); });
}

void QLLessonViewModes::sendNotifications(const QVariantMap& userInfo)
{
    platform::DistributedCenter::defaultCenter().post(kAppLaunchedNotification, userInfo);
}

void QLLessonViewModes::updateImage(QAbstractButton* button)
{
    // A null button or one of another class gives null here and is left as it is.
    auto* toolbarButton = qobject_cast<QLToolbarButton*>(button);
    if (toolbarButton == nullptr)
        return;
    const QImage old = toolbarButton->cell().image();
    QImage turned(old.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The half turn goes round the picture's centre: in a 16 by 40 picture the corner (0, 0) moves
    // to (-8, -20), turns to (8, 20) and lands on (16, 40). A second call restores the picture.
    painter.translate(old.width() / 2.0, old.height() / 2.0);
    painter.rotate(180);
    painter.translate(-old.width() / 2.0, -old.height() / 2.0);
    painter.drawImage(0, 0, old);
    painter.end();
    toolbarButton->setPicture(turned);
}

void QLLessonViewModes::reloadSidePanelState()
{
    QLStateMachine& states = *mLesson.stateMachine();
    QLSidePanelState* column = states.sidePanelState();
    states.setCurrentState(column);
    // The table is reloaded before the selection is set, so the index is applied to the new rows.
    column->reloadSidePanelTable();
    if (QLSidePanelController* controller = column->sidePanelController())
        controller->selectItemAtIndex(int(mLesson.canvasRenderer()->indexOfActivePage()));
}

void QLLessonViewModes::showReplacedPages()
{
    QLStateMachine& states = *mLesson.stateMachine();
    if (states.sidePanelState()->isActive())
        reloadSidePanelState();
    else
        states.setCurrentState(states.editState());
}
