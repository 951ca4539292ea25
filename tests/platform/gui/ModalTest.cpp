/*
 * Checks modal runs: runModal blocks while events are still handled, and returns a response once
 * stopModal is called or the window is hidden. Because the call blocks, each test sets up
 * beforehand what happens during the run, either through a ModalResponder or with a zero-delay
 * timer that fires once the run handles events. Alert supplies a window whose button ends its own
 * run with a chosen number, so the returned number tells which path ended the run.
 */
#include "platform/gui/Modal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers each modal window by clicking its button named "answer".
class ClickingResponder : public platform::ModalResponder {
public:
    // Counts the run before looking for the button, so a window without one is counted too, but
    // its run then needs something else to end it.
    void modalRunDidStart(QWidget* window) override
    {
        ++runs;
        if (auto* answer = window->findChild<QPushButton*>(QStringLiteral("answer")))
            QTest::mouseClick(answer, Qt::LeftButton);
    }
    int runs = 0;
};

// An alert whose button stops its own run with a response.
struct Alert {
    Alert(int response)
    {
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        button->setObjectName(QStringLiteral("answer"));
        // The lambda keeps the address of this Alert. The button is a child of window, so the
        // connection ends together with the member it uses.
        QObject::connect(button, &QPushButton::clicked, [this, response] {
            // Stop comes before close: hiding a window during its run ends the run with
            // kModalResponseAbort, which would compete with the response given here.
            platform::stopModal(&window, response);
            window.close();
        });
    }
    QWidget window;
};

TEST(Modal, ARunReturnsTheResponseItWasStoppedWith)
{
    ClickingResponder responder;
    platform::setModalResponder(&responder);
    Alert alert(1);
    EXPECT_EQ(platform::runModal(&alert.window), 1);
    EXPECT_EQ(responder.runs, 1);
    EXPECT_FALSE(platform::isRunningModal(&alert.window));
    // The responder is a local registered by pointer, so it is taken out before it goes out of
    // scope and a later run could call it.
    platform::setModalResponder(nullptr);
}

TEST(Modal, StoppingAnotherWindowLeavesTheRunGoing)
{
    Alert alert(2);
    QWidget other;
    bool stillRunning = false;
    QTimer::singleShot(0, [&] {
        // Naming a window that has no run must change nothing. The call without a window below
        // then ends the current run with the default response, kModalResponseStop.
        platform::stopModal(&other);
        stillRunning = platform::isRunningModal(&alert.window);
        platform::stopModal();
    });
    EXPECT_EQ(platform::runModal(&alert.window), platform::kModalResponseStop);
    EXPECT_TRUE(stillRunning);
}

TEST(Modal, InputReachesOnlyTheModalWindowAndThoseThatWorkWhenModal)
{
    Alert alert(3);
    QWidget behind;
    auto* blocked = new QPushButton(&behind);
    QWidget palette;
    auto* usable = new QPushButton(&palette);
    platform::setWorksWhenModal(&palette, true);
    behind.show();
    palette.show();
    QSignalSpy blockedClicks(blocked, &QPushButton::clicked);
    QSignalSpy usableClicks(usable, &QPushButton::clicked);
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(blocked, Qt::LeftButton);
        QTest::mouseClick(usable, Qt::LeftButton);
        // This click ends the run, so it has to come after the two that are being tested.
        QTest::mouseClick(alert.window.findChild<QPushButton*>(), Qt::LeftButton);
    });
    EXPECT_EQ(platform::runModal(&alert.window), 3);
    EXPECT_EQ(blockedClicks.count(), 0);
    EXPECT_EQ(usableClicks.count(), 1);
    // The same button works again after the run, which shows that the earlier click was lost to
    // the run and not to a faulty setup.
    QTest::mouseClick(blocked, Qt::LeftButton);
    EXPECT_EQ(blockedClicks.count(), 1);
}

TEST(Modal, AWindowTheModalWindowOpensTakesInput)
{
    Alert alert(8);
    // A question of the modal window's own, as a file panel asks before replacing a file.
    QWidget question(&alert.window, Qt::Dialog);
    auto* answer = new QPushButton(&question);
    question.show();
    QSignalSpy answers(answer, &QPushButton::clicked);
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(answer, Qt::LeftButton);
        // Space presses a focused button, so the mouse and the keyboard give one click each and
        // the count reaches 2.
        QTest::keyClick(answer, Qt::Key_Space);
        // Looked up by name because the question is a child of the alert window, so its button is
        // a descendant too.
        QTest::mouseClick(alert.window.findChild<QPushButton*>(QStringLiteral("answer")), Qt::LeftButton);
    });
    EXPECT_EQ(platform::runModal(&alert.window), 8);
    EXPECT_EQ(answers.count(), 2);
}

TEST(Modal, APressOnABlockedWindowBringsTheModalWindowBack)
{
    Alert alert(9);
    QWidget behind;
    auto* blocked = new QPushButton(&behind);
    behind.show();
    bool backInFront = false;
    QTimer::singleShot(0, [&] {
        // The window behind is made active first; otherwise finding the modal window active later
        // would prove nothing.
        behind.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
        QTest::mouseClick(blocked, Qt::LeftButton);
        backInFront = QTest::qWaitForWindowActive(&alert.window);
        // A press on the blocked window does not end the run, so it is stopped here.
        platform::stopModal(&alert.window, 9);
    });
    EXPECT_EQ(platform::runModal(&alert.window), 9);
    EXPECT_TRUE(backInFront);
}

TEST(Modal, TheListOfAPopUpInTheModalWindowTakesTheMouseAndTheKeys)
{
    Alert alert(4);
    auto* types = new QComboBox(&alert.window);
    types->addItems({QStringLiteral("Lesson"), QStringLiteral("Template"), QStringLiteral("IWB")});
    QTimer::singleShot(0, [&] {
        // The list opens in a window of its own, which the run must let through although it is not
        // the modal window.
        types->showPopup();
        QAbstractItemView* list = types->view();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // The first item added became the current one, so Down moves from row 0 to row 1 and
        // Return chooses it. The mouse then picks row 2, so that each kind of input leaves its own
        // index.
        EXPECT_EQ(types->currentIndex(), 1);
        types->showPopup();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(2, 0)).center());
        QTest::mouseClick(alert.window.findChild<QPushButton*>(), Qt::LeftButton);
    });
    EXPECT_EQ(platform::runModal(&alert.window), 4);
    EXPECT_EQ(types->currentIndex(), 2);
}

TEST(Modal, AWindowHiddenWhileItRunsEndsItsRun)
{
    QWidget window;
    // Nothing calls stopModal here; hiding alone has to end the run, or runModal would never
    // return.
    QTimer::singleShot(0, [&] { window.hide(); });
    EXPECT_EQ(platform::runModal(&window), platform::kModalResponseAbort);
}

TEST(Modal, NestedRunsStopInnermostFirst)
{
    Alert outer(4);
    Alert inner(5);
    int innerResponse = 0;
    QTimer::singleShot(0, [&] {
        // Queued before the inner run starts, so it fires inside that run. Without a window,
        // stopModal ends the innermost run, and 6 arrives instead of the 5 that the inner button
        // would give.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(platform::modalWindow(), &inner.window);
            platform::stopModal(6);
        });
        innerResponse = platform::runModal(&inner.window);
        // Once the inner run is over, the outer window is the modal one again and can be stopped
        // with 7.
        EXPECT_EQ(platform::modalWindow(), &outer.window);
        platform::stopModal(&outer.window, 7);
    });
    EXPECT_EQ(platform::runModal(&outer.window), 7);
    EXPECT_EQ(innerResponse, 6);
    EXPECT_EQ(platform::modalWindow(), nullptr);
}

}  // namespace
