#pragma once

#include "canvas/QLCanvasTool.h"

#include <QImage>

// A tool that makes one object from its prototype per press: the copy takes the document's
// style, starts at the grid-snapped press point and follows the mouse until it is let go.
// The tool keeps the prototype itself, so later changes of the prototype reach every new
// object.
class QLElementCreationTool : public QLCanvasTool {
public:
    explicit QLElementCreationTool(std::shared_ptr<QLDrawableElement> prototype);
    ~QLElementCreationTool() override;

    QLDrawableElement* prototype() const override { return mPrototypeElement.get(); }
    void setPrototype(std::shared_ptr<QLDrawableElement> prototype) { mPrototypeElement = std::move(prototype); }

    // Registers a new creation tool whose prototype is a copy of the object.
    static void registerCanvasToolForObject(const QLDrawableElement& object, const QString& name);

    // A copy of the prototype with its element type and fill ability; posts
    // kQLCanvasToolWillMakeNewObjectNotification first.
    std::shared_ptr<QLDrawableElement> newObject() const;
    // The prototype drawn into 64 x 64.
    QImage image() const;
    // "New " and the registered name, localised.
    QString actionName() const override;

    int mouseDownAtPoint(QPointF point, QLDrawableElement* target, QLDrawingLayer* layer,
                         const platform::MouseEvent& event) override;
    void mouseDraggedToPoint(QPointF point, QLDrawableElement* target, int partcode, QLDrawingLayer* layer,
                             const platform::MouseEvent& event) override;
    void mouseUpAtPoint(QPointF point, QLDrawableElement* target, int partcode, QLDrawingLayer* layer,
                        const platform::MouseEvent& event) override;

private:
    std::shared_ptr<QLDrawableElement> mPrototypeElement;
    // The object being made between mouse-down and mouse-up; the layer owns it.
    std::weak_ptr<QLDrawableElement> mElement;
};
