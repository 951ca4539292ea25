#pragma once

#include "platform/gui/InkRecognizer.h"
#include "shell/QLInkView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabletEvent>

#include <functional>

namespace inktest {

// A recogniser whose answers the test gives: each phrase waits until answer() is called.
class ScriptedRecognizer : public platform::InkRecognizer {
public:
    void recognize(const QList<platform::InkStroke>& strokes, QObject* receiver, Completion completion) override
    {
        phrases.append(strokes);
        pending.append({receiver, std::move(completion)});
    }
    // The oldest phrase waiting reads as the text; false when none waits.
    bool answer(const QString& text)
    {
        if (pending.isEmpty())
            return false;
        const Waiting waiting = pending.takeFirst();
        if (waiting.receiver)
            waiting.completion(text);
        return true;
    }

    struct Waiting {
        QPointer<QObject> receiver;
        Completion completion;
    };
    QList<QList<platform::InkStroke>> phrases;
    QList<Waiting> pending;
};

// Keeps the texts an ink view hands over.
struct RecordingDelegate : QLInkViewDelegate {
    void inkedText(const QString& text, QPointF point) override { texts.append({text, point}); }
    QList<QPair<QString, QPointF>> texts;
};

inline void sendMouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, view->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// The stroke drawn with the mouse: down at its first point, dragged through the rest, up.
inline void drawWithMouse(QWidget* view, const QList<QPointF>& stroke)
{
    sendMouse(view, QEvent::MouseButtonPress, stroke.first(), Qt::LeftButton);
    for (const QPointF& point : stroke.sliced(1))
        sendMouse(view, QEvent::MouseMove, point, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, stroke.last(), Qt::NoButton);
}

inline void sendTablet(QWidget* view, QEvent::Type type, QPointF point)
{
    QTabletEvent event(type, QPointingDevice::primaryPointingDevice(), point, view->mapToGlobal(point), 0.5, 0, 0, 0,
                       0, 0, Qt::NoModifier, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton,
                       type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(view, &event);
}

inline void drawWithPen(QWidget* view, const QList<QPointF>& stroke)
{
    sendTablet(view, QEvent::TabletPress, stroke.first());
    for (const QPointF& point : stroke.sliced(1))
        sendTablet(view, QEvent::TabletMove, point);
    sendTablet(view, QEvent::TabletRelease, stroke.last());
}

}  // namespace inktest
