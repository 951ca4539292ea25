// The HubMenu's view-mode commands and the guards that enable them.

#include "shell/QLUDocument.h"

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

// Each mode command switches the lesson by setting a state on the state machine, except full
// screen, which works on the main window, and the glass and spotlight modes, which start an
// outside tool and post a delayed notification. The side panel counts as a form of edit mode:
// commands that return to editing, or that show replaced pages, go to the side-panel state if its
// column is active and to the plain edit state if not.
const QString kAppLaunchedNotification = QStringLiteral("appLaunched");
const QString kSendNotifications = QStringLiteral("sendNotifications");

// Starts the outside glass-mode tool named by the settings; false when it is unset or
// cannot be found.
bool launchGlassModeTool()
{
    QStringList command = platform::UserDefaults::standard().stringListValue(QString::fromLatin1(QLUDocument::kGlassModeToolKey));
    if (command.isEmpty() || command.first().isEmpty())
        return false;
    // The first entry is the program and takeFirst leaves the arguments, so {tool, -a} starts tool
    // with {-a}. findExecutable returns an empty string when it finds nothing.
    const QString program = QStandardPaths::findExecutable(command.takeFirst());
    return !program.isEmpty() && QProcess::startDetached(program, command);
}

}  // namespace

bool QLUDocument::isSplitScreen() const
{
    return mStateMachine->currentState() == mStateMachine->splitScreenState();
}

void QLUDocument::viewEditMode()
{
    // viewFullScreenMode is a toggle, so it may be called here only while the lesson is in full
    // screen; otherwise it would enter it.
    if (mIsInFullScreenMode)
        viewFullScreenMode();
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->deselectAll();
    QLBaseState* current = mStateMachine->currentState();
    if (current == mStateMachine->editState())
        return;
    QLSidePanelState* sidePanel = mStateMachine->sidePanelState();
    if (!sidePanel->isActive()) {
        mStateMachine->setCurrentState(mStateMachine->editState());
        return;
    }
    // The pages may have moved, come or gone in the other mode: the column is rebuilt with
    // the active page selected.
    const int active = int(mCanvasRenderer->indexOfActivePage());
    mStateMachine->setCurrentState(sidePanel);
    QLSidePanelController* controller = sidePanel->sidePanelController();
    // Tested again because the state change has just run, and only an active column has a view to
    // display.
    if (controller != nullptr && sidePanel->isActive()) {
        controller->setSelectedItemIndex(active);
        controller->displayView();
    }
    sidePanel->becomeActiveState();
    // The selection is handed over once more with the redraw, using the index read before the
    // switch.
    if (controller != nullptr)
        controller->setNeedsDisplay(true, active);
}

// The state is set before the table is reloaded, and the active page is selected last because the
// reload rebuilds the rows.
void QLUDocument::reloadSidePanelState()
{
    QLSidePanelState* column = mStateMachine->sidePanelState();
    mStateMachine->setCurrentState(column);
    column->reloadSidePanelTable();
    if (QLSidePanelController* controller = column->sidePanelController())
        controller->selectItemAtIndex(int(mCanvasRenderer->indexOfActivePage()));
}

// Called after the renderer's pages have been exchanged, by opening a file and by making a new
// lesson, so the old mode is left and the new pages are shown for editing.
void QLUDocument::showReplacedPages()
{
    if (mStateMachine->sidePanelState()->isActive())
        reloadSidePanelState();
    else
        mStateMachine->setCurrentState(mStateMachine->editState());
}

void QLUDocument::viewSplitMode()
{
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->deselectAll();
    mStateMachine->setCurrentState(mStateMachine->splitScreenState());
}

void QLUDocument::viewStoryboardMode()
{
    mStateMachine->setCurrentState(mStateMachine->storyBoardState());
}

// Toggles on the flag as it was on entry. The flag is set here straight away, so viewEditMode can
// rely on it at once.
void QLUDocument::viewFullScreenMode()
{
    const bool wasFullScreen = mIsInFullScreenMode;
    QLMainViewController* controller = mMainWindowController->mainViewController();
    if (wasFullScreen)
        controller->restoreFullScreenWindow(nullptr);
    else
        controller->fullScreenMainWindow(nullptr);
    // The window's own mode notification may come later or not at all.
    setInFullScreenMode(!wasFullScreen);
}

void QLUDocument::setInFullScreenMode(bool fullScreen)
{
    mIsInFullScreenMode = fullScreen;
    // The action that leaves full screen is enabled only while there is a full screen to leave.
    if (mLeaveFullScreen != nullptr)
        mLeaveFullScreen->setEnabled(fullScreen);
}

void QLUDocument::viewSidePanelMode()
{
    QLSidePanelState* sidePanel = mStateMachine->sidePanelState();
    // Read before the state changes, since both the target state and the column's visibility below
    // depend on the earlier value.
    const bool wasActive = sidePanel->isActive();
    // Each toggle turns the arrow by half a turn, so two toggles bring the first picture back.
    updateImage(mSidePanelButton);
    mStateMachine->setCurrentState(wasActive ? static_cast<QLBaseState*>(mStateMachine->editState()) : sidePanel);
    sidePanel->showSidePanelView(!wasActive);
}

void QLUDocument::viewGlassMode()
{
    if (!launchGlassModeTool())
        showGeneralAlert(QString::fromLatin1(kGlassModeToolMissingKey));
    // Glass and spotlight start the same tool; the viewMode value in this message is what tells
    // them apart.
    platform::performAfter(this, kSendNotifications, kAppLaunchedDelay,
                           [this] { sendNotifications({{QStringLiteral("viewMode"), kGlassViewMode}}); });
}

void QLUDocument::viewSpotlightMode()
{
    if (!launchGlassModeTool())
        showGeneralAlert(QString::fromLatin1(kGlassModeToolMissingKey));
    platform::performAfter(this, kSendNotifications, kAppLaunchedDelay,
                           [this] { sendNotifications({{QStringLiteral("viewMode"), kSpotlightViewMode}}); });
}

void QLUDocument::sendNotifications(const QVariantMap& userInfo)
{
    platform::DistributedCenter::defaultCenter().post(kAppLaunchedNotification, userInfo);
}

// Turns the button's own picture by 180 degrees and stores the result, so the current direction is
// held in the picture itself and not in a flag. A button of another class is left alone.
void QLUDocument::updateImage(QAbstractButton* button)
{
    auto* toolbarButton = qobject_cast<QLToolbarButton*>(button);
    if (toolbarButton == nullptr)
        return;
    const QImage old = toolbarButton->cell().image();
    QImage turned(old.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The three steps rotate about the centre instead of the top left corner. For a 16 by 40
    // picture the corner (0, 0) moves to (-8, -20), turns to (8, 20) and ends at (16, 40). Without
    // the shifts the picture would land outside the image.
    painter.translate(old.width() / 2.0, old.height() / 2.0);
    painter.rotate(180);
    painter.translate(-old.width() / 2.0, -old.height() / 2.0);
    painter.drawImage(0, 0, old);
    // Painting must be finished before the image is handed on.
    painter.end();
    toolbarButton->setPicture(turned);
}
