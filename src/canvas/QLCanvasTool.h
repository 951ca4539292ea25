#pragma once

#include "platform/gui/MouseEvent.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>

class QLDrawableElement;
class QLDrawingLayer;

// A tool was registered; the sender is the tool.
inline const QString kQLCanvasToolWasRegisteredNotification = QStringLiteral("kQLCanvasToolWasRegisteredNotification");
// A creation tool is about to make an object; the sender is the tool.
inline const QString kQLCanvasToolWillMakeNewObjectNotification =
    QStringLiteral("kQLCanvasToolWillMakeNewObjectNotification");

// A tool that the tool layer drives through one press of the mouse: down, drags, up.
// Tools are registered by name, once for the process; the base tool does nothing.
class QLCanvasTool {
public:
    QLCanvasTool() = default;
    QLCanvasTool(const QLCanvasTool&) = delete;
    QLCanvasTool& operator=(const QLCanvasTool&) = delete;
    virtual ~QLCanvasTool() = default;

    // The part code the press continues with; 0 here.
    virtual int mouseDownAtPoint(QPointF, QLDrawableElement* /*target*/, QLDrawingLayer*, const platform::MouseEvent&)
    {
        return 0;
    }
    virtual void mouseDraggedToPoint(QPointF, QLDrawableElement* /*target*/, int /*partcode*/, QLDrawingLayer*,
                                     const platform::MouseEvent&)
    {
    }
    virtual void mouseUpAtPoint(QPointF, QLDrawableElement* /*target*/, int /*partcode*/, QLDrawingLayer*,
                                const platform::MouseEvent&)
    {
    }
    // The name of the undo step of a press; null here.
    virtual QString actionName() const { return QString(); }
    // The object new objects are copied from; null for tools that make none.
    virtual QLDrawableElement* prototype() const { return nullptr; }

    // The last name (in name order) the registry holds this tool under; null when none.
    QString registeredName() const;

    // Registers the tool under the name, replacing any tool registered so before, and
    // posts kQLCanvasToolWasRegisteredNotification.
    static void registerTool(std::shared_ptr<QLCanvasTool> tool, const QString& name);
    // Null when no tool has the name.
    static std::shared_ptr<QLCanvasTool> canvasToolWithName(const QString& name);
    // The registered names in string order.
    static QStringList toolNames();
};
