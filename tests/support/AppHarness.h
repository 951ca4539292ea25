#pragma once

#include "model/QLList.h"
#include "platform/gui/Modal.h"

#include <QList>
#include <QTimer>
#include <QString>

#include <functional>
#include <memory>

class QLApplicationDelegate;
class QLMediaBank;
class QLSearchIndexNode;
class QLUDocument;

namespace platform {
class UserDefaults;
}

namespace testsupport {

// The teacher's own media bank of the process's media service; null when it has none.
QLMediaBank* ownMediaBank();
// The items of that bank, as the service has them.
std::unique_ptr<QLList<QLSearchIndexNode*>> ownMediaBankItems();
// Takes every item out of that bank: its HOME and the service are the same for every road
// of the process, so an item an earlier road added would show in a later road's strip.
void emptyOwnMediaBank();

// Runs the application inside the test's QLApplication: settings in a defaults file of its
// own in the private HOME, modal windows and the quit-time alert answered by the script.
class AppHarness : public platform::ModalResponder {
public:
    // The own media bank starts empty.
    AppHarness();
    ~AppHarness() override;
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    platform::UserDefaults& defaults() { return *mDefaults; }
    QLApplicationDelegate& delegate() { return *mDelegate; }

    // The start-up sequence; New is pressed on the start screen when it shows, so the first
    // lesson follows 1.3 s later.
    void launch();
    // The start-up sequence alone: the start screen stays.
    void launchToStartScreen();
    // Waits until that many lessons are open; false on time-out.
    bool waitForLessons(int count, int timeoutMs = 10000) const;
    QList<QLUDocument*> lessons() const;
    // Launches without the splash's pauses and waits for the first lesson; false on time-out.
    bool launchToFirstLesson();
    // The same, the lesson's window active; null on time-out.
    QLUDocument* launchToActiveLesson();

    // The answer of the quit-time alert for two or more edited lessons; how often it showed.
    void answerSaveAlertWith(int answer) { mSaveAlertAnswer = answer; }
    int saveAlertsShown() const { return mSaveAlertsShown; }
    // Each modal window that runs is handed to the function (which stops its run).
    void answerModalWindowsWith(std::function<void(QWidget*)> answer) { mModalAnswer = std::move(answer); }

    // The application's quit; true when the program ended its event loop.
    bool quit();

    void modalRunDidStart(QWidget* window) override;

private:
    std::unique_ptr<platform::UserDefaults> mDefaults;
    std::unique_ptr<QLApplicationDelegate> mDelegate;
    std::function<void(QWidget*)> mModalAnswer;
    std::unique_ptr<QTimer> mStartScreenWatch;
    int mSaveAlertAnswer = 2;
    int mSaveAlertsShown = 0;
};

}  // namespace testsupport
