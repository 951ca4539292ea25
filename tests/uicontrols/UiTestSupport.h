#pragma once

#include "platform/NotificationCenter.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsDocument.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <vector>

namespace uitest {

// A 1440 x 900 screen under a 22-point menu bar, for placing windows.
inline const platform::Screen kScreen(QRectF(0, 0, 1440, 900), QRectF(0, 22, 1440, 878));

// Moves the pointer over the widget's point with no button held.
inline void hover(QWidget* widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// A plain widget of the size, to show in a dialog.
inline QWidget* content(int width, int height)
{
    auto* view = new QWidget;
    view->resize(width, height);
    return view;
}

// Runs the event loop until the condition holds or five seconds passed.
inline bool waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// Shows the window and waits until it is the active one.
inline bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return waitUntil([window] { return window->isActiveWindow(); });
}

// Records the default centre's notifications of the given names (every name when empty).
class NotificationRecorder {
public:
    struct Post {
        QString name;
        const void* sender;
        QVariantMap userInfo;
    };

    explicit NotificationRecorder(QStringList names = {})
    {
        auto record = [this](const platform::Notification& note) { posts.push_back({note.name, note.sender, note.userInfo}); };
        if (names.isEmpty())
            mTokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(QString(), nullptr, record));
        for (const QString& name : names)
            mTokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(name, nullptr, record));
    }

    QStringList names() const
    {
        QStringList all;
        for (const Post& post : posts)
            all << post.name;
        return all;
    }
    int count(const QString& name) const { return int(names().count(name)); }
    std::vector<const Post*> postsOf(const QString& name) const
    {
        std::vector<const Post*> found;
        for (const Post& post : posts)
            if (post.name == name)
                found.push_back(&post);
        return found;
    }
    void clear() { posts.clear(); }

    std::vector<Post> posts;

private:
    std::vector<platform::ObserverToken> mTokens;
};

// The front lesson as the controls see it, recording what they ask; current while it lives.
class FakeControlsDocument : public QLControlsDocument {
public:
    FakeControlsDocument() { QLControlsDocument::setCurrentDocumentProvider([this] { return this; }); }
    ~FakeControlsDocument() override { QLControlsDocument::setCurrentDocumentProvider({}); }

    void acceleratorMenuDismissed() override { ++dismissals; }
    void setActiveTool(int toolId) override { activeTool = toolId; }
    bool isWidgetToolBarActive() const override { return widgetToolBarActive; }
    void setIsDrawingState(bool drawing) override { drawingStates.push_back(drawing); }
    void cancelDelayedWindowOrderOut() override { ++orderOutCancels; }

    int dismissals = 0;
    int activeTool = 0;
    bool widgetToolBarActive = false;
    std::vector<bool> drawingStates;
    int orderOutCancels = 0;
};

}  // namespace uitest
