#include "SamplePage.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UndoManager.h"

namespace {

using platform::Color;

// A filled, stroked shape: made like the shape tools make theirs.
std::shared_ptr<QLDrawableShape> filled(std::shared_ptr<QLDrawableShape> object, Color fill, Color stroke, int width)
{
    object->setCanFillPath(true);
    object->setFillColor(fill);
    object->setStrokeColor(stroke);
    object->setStrokeWidth(width);
    return object;
}

std::shared_ptr<QLDrawableShape> rectangle(const QRectF& rect)
{
    auto object = std::make_shared<QLDrawableShape>();
    object->initWithRect(rect);
    return object;
}

std::shared_ptr<QLDrawableShape> oval(const QRectF& rect)
{
    auto object = std::make_shared<QLDrawableShape>();
    object->initWithOvalInRect(rect);
    return object;
}

}  // namespace

std::shared_ptr<QLCanvasDrawing> makeSamplePage()
{
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    auto undo = std::make_shared<platform::UndoManager>();
    undo->setLevelsOfUndo(32);
    page->setUndoManager(undo);
    auto layer = page->addNewLayer<QLElementOwnerLayer>();
    const Color ink(0.17f, 0.24f, 0.33f);
    layer->addObject(filled(rectangle(QRectF(60, 50, 904, 90)), Color(0.89f, 0.94f, 1.0f), ink, 3));
    layer->addObject(filled(oval(QRectF(110, 220, 220, 220)), Color(1.0f, 0.78f, 0.25f), Color(0.85f, 0.55f, 0.05f), 5));
    layer->addObject(filled(rectangle(QRectF(420, 240, 200, 180)), Color(0.45f, 0.78f, 0.55f), Color(0.18f, 0.5f, 0.28f), 5));
    platform::BezierPath triangle;
    triangle.moveTo(QPointF(810, 230));
    triangle.lineTo(QPointF(920, 430));
    triangle.lineTo(QPointF(700, 430));
    triangle.close();
    layer->addObject(filled(QLDrawableShape::drawableShapeWithPath(triangle, Color(0.68f, 0.2f, 0.2f), 5),
                            Color(0.93f, 0.42f, 0.42f), Color(0.68f, 0.2f, 0.2f), 5));
    for (int row = 0; row < 3; ++row) {
        auto line = QLDrawableShape::drawableShapeWithPath(
            platform::BezierPath::line(QPointF(110, 530 + row * 60), QPointF(row == 2 ? 600 : 910, 530 + row * 60)),
            Color(0.55f, 0.62f, 0.7f), 4);
        line->setElementType(kQLElementTypeLine);
        layer->addObject(line);
    }
    undo->removeAllActions();
    return page;
}
