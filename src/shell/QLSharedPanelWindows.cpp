/*
 * Wraps the two shared dialog frames in a small adapter, so that the teaching panels can be driven
 * through the QLPanelWindow interface. registerWithCanvas hands over one static instance, and
 * windowForPanel then picks the adapter for a panel. An adapter owns no window: its calls go to
 * the frame's window, so panels that share a frame also share its title and content.
 */
#include "shell/QLSharedPanelWindows.h"

#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLSharedDialogs.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class SharedPanelWindow : public QLPanelWindow {
public:
    explicit SharedPanelWindow(QLDialogFrameController& frame) : mFrame(frame) {}

    bool isVisible() const override { return mFrame.window()->isVisible(); }
    void setContent(QWidget* view) override { mFrame.setContent(view); }
    void setTitle(const QString& title) override { mFrame.setTitle(title); }
    void floatCentred() override
    {
        QWidget* window = mFrame.window();
        // Qt hides a window whose flags change, so it needs a show() afterwards, which
        // makeKeyAndOrderFront does.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        // One connection per adapter is enough; a second one would handle each change twice.
        if (!mHidesOnDeactivate) {
            mHidesOnDeactivate = true;
            // Hidden while another application is active, shown again on return.
            QObject::connect(qApp, &QGuiApplication::applicationStateChanged, window,
                             [window, hidden = false](Qt::ApplicationState state) mutable {
                                 // Only a window in sight is marked, so one that was already
                                 // closed stays closed on return.
                                 if (state != Qt::ApplicationActive && window->isVisible()) {
                                     hidden = true;
                                     window->hide();
                                 } else if (state == Qt::ApplicationActive && hidden) {
                                     hidden = false;
                                     window->show();
                                 }
                             });
        }
    }
    void makeKeyAndOrderFront() override
    {
        QWidget* window = mFrame.window();
        window->show();
        window->raise();
        window->activateWindow();
    }

private:
    QLDialogFrameController& mFrame;
    bool mHidesOnDeactivate = false;
};

}  // namespace

QLPanelWindow* QLSharedPanelWindows::windowForPanel(QLTeachingPanel panel)
{
    if (panel == QLTeachingPanel::WordWallet) {
        // Built on the first request and kept until the program ends, so callers may keep the
        // pointer but must not delete it.
        static SharedPanelWindow wallet(QLSharedWordWalletDialogController::sharedManager());
        return &wallet;
    }
    static SharedPanelWindow shared(QLSharedDialogWindowController::sharedManager());
    return &shared;
}

void QLSharedPanelWindows::registerWithCanvas()
{
    static QLSharedPanelWindows windows;
    QLPanelWindows::setShared(&windows);
}
