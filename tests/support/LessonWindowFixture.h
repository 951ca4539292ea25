#pragma once

#include "canvas/QLCanvasView.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/AppHarness.h"

#include <gtest/gtest.h>

namespace testsupport {

// The program launched with its first lesson window open; each modal window it runs is
// stopped and recorded.
class LessonWindowFixture : public testing::Test {
protected:
    void SetUp() override
    {
        mApp.answerModalWindowsWith([this](QWidget* window) { mAlerts.answer(window); });
        ASSERT_TRUE(mApp.launchToFirstLesson());
        mLesson = mApp.lessons().first();
        mView = mLesson->lessonWindow().canvasView();
        ASSERT_NE(mView, nullptr);
    }

    AppHarness mApp;
    AlertScript mAlerts{{}, false};
    QLUDocument* mLesson = nullptr;
    QLCanvasView* mView = nullptr;
};

}  // namespace testsupport
