#pragma once

#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLPopUpTableView.h"
#include "uicontrols/QLPopUpTableViewController.h"
#include "uicontrols/QLPopUpWC.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>

namespace testsupport {

// The first shown and enabled widget of that class in the window that fits.
template <class Button>
Button* visibleChild(QWidget& window, const std::function<bool(const Button&)>& fits = {})
{
    for (Button* button : window.findChildren<Button*>())
        if (button->isVisible() && button->isEnabled() && (!fits || fits(*button)))
            return button;
    return nullptr;
}

// The drawing strip's line width list button.
inline QLPopUpButton* lineWidthButton(QWidget& window)
{
    return visibleChild<QLPopUpButton>(
        window, [](const QLPopUpButton& button) { return button.dataSourceType() == QLPopUpButton::kLineWidthList; });
}

// Clicks the line width button; its drop-down window, or null.
inline QWidget* openLineWidths(QWidget& window)
{
    QLPopUpButton* button = lineWidthButton(window);
    if (button == nullptr)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return button->windowController() != nullptr ? button->windowController()->window() : nullptr;
}

inline QLPopUpTableView* lineWidthTable(QWidget& window)
{
    return lineWidthButton(window)->associatedTVC()->tableView();
}

// The program launched to its first lesson, its window active and the drawing strip shown.
class DrawingStripFixture : public testing::Test {
protected:
    void SetUp() override
    {
        mLesson = mApp.launchToActiveLesson();
        ASSERT_NE(mLesson, nullptr);
        QTest::mouseClick(toolbarButton(kDrawingToolsModeTag), Qt::LeftButton);
    }
    QWidget* toolbarButton(int tag) const
    {
        return mLesson->lessonWindow().toolbarController()->mainToolbarController().toolbarButtonWithTag(tag);
    }

    AppHarness mApp;
    QLUDocument* mLesson = nullptr;
};

}  // namespace testsupport
