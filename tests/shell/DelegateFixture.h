#pragma once

#include "LessonTestFixture.h"
#include "shell/QLApplicationDelegate.h"

#include <QMenu>
#include <QMenuBar>

#include <memory>

// The application delegate on defaults of the test's own, with the lessons' scripts.
class DelegateFixture : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        mDefaults = std::make_unique<platform::UserDefaults>(path("application.ini"));
        mDelegate = std::make_unique<QLApplicationDelegate>(*mDefaults);
    }
    void TearDown() override
    {
        LessonTestFixture::TearDown();
        mDelegate.reset();
    }

    // The menu of the bar with that title.
    static QMenu* menuTitled(const QMenuBar& bar, const QString& title)
    {
        for (QAction* action : bar.actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }

    // The texts of the menu's items after it was about to show ("-" a separator).
    static QStringList opened(QMenu& menu)
    {
        emit menu.aboutToShow();
        QStringList texts;
        for (QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    std::unique_ptr<platform::UserDefaults> mDefaults;
    std::unique_ptr<QLApplicationDelegate> mDelegate;
};
