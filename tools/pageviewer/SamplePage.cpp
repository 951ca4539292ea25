/*
 * Builds two sample lesson pages in code, for use when there is no lesson file to show. Each page
 * starts as a blank one with an undo manager and a tool layer, gets its shapes added to that
 * layer, and has its undo history emptied before it is returned. Small helpers make the shapes and
 * set their colours, so the page functions are mostly layout.
 */
#include "SamplePage.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UndoManager.h"

namespace {

using platform::Color;

// A filled, stroked shape: made like the shape tools make theirs.
std::shared_ptr<QLDrawableShape> filled(std::shared_ptr<QLDrawableShape> object, Color fill, Color stroke, int width)
{
    // Changes the object it is given and hands the same one back, so a call can wrap the making of
    // a shape inside addObject.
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

// A pen stroke: a wave of curves drawn with the round pen.
std::shared_ptr<QLDrawablePath> penStroke(QPointF start, double width, Color colour)
{
    // Four curves, each a quarter of the width, with control points at one and two thirds of the
    // quarter and 40 to alternating sides. For a start of (230, 485) and width 560, the first
    // curve ends at (370, 485) with its controls near x 277 and 323, both at y 445.
    platform::BezierPath wave;
    wave.moveTo(start);
    for (int i = 0; i < 4; ++i) {
        const QPointF from = start + QPointF(i * width / 4, 0);
        const double rise = i % 2 == 0 ? -40 : 40;
        wave.curveTo(from + QPointF(width / 4, 0), from + QPointF(width / 12, rise), from + QPointF(width / 6, rise));
    }
    auto stroke = QLDrawablePath::drawablePathWithPath(wave);
    stroke->setElementType(kQLElementTypeFreehand);
    stroke->setPenType(QStringLiteral("Normal"));
    stroke->setStrokeColor(colour);
    stroke->setStrokeWidth(6);
    return stroke;
}

// A page with its undo manager and the tool layer the tools draw on.
std::shared_ptr<QLCanvasDrawing> blankPage(std::shared_ptr<QLElementDrawingToolLayer>& layer)
{
    // The layer goes back through the reference parameter, since callers need both it and the
    // page. The undo manager is in place before the layer is added.
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    auto undo = std::make_shared<platform::UndoManager>();
    undo->setLevelsOfUndo(32);
    page->setUndoManager(undo);
    layer = page->addNewLayer<QLElementDrawingToolLayer>();
    return page;
}

}  // namespace

std::shared_ptr<QLCanvasDrawing> makeSecondSamplePage()
{
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    auto page = blankPage(layer);
    const Color ink(0.17f, 0.24f, 0.33f);
    layer->addObject(filled(rectangle(QRectF(60, 50, 904, 90)), Color(0.98f, 0.9f, 0.8f), ink, 3));
    // Circles 160 across start at x 110, 320, 530 and 740, leaving gaps of 50, while the green
    // part of the fill climbs from 0.5 to 0.8.
    for (int column = 0; column < 4; ++column)
        layer->addObject(filled(oval(QRectF(110 + column * 210, 260, 160, 160)), Color(0.6f, 0.5f + column * 0.1f, 0.9f),
                                ink, 4));
    layer->addObject(penStroke(QPointF(150, 600), 700, Color(0.8f, 0.2f, 0.3f)));
    // Comes after the last addObject, so that undo on the fresh page has no building steps to take
    // back.
    page->undoManager()->removeAllActions();
    return page;
}

std::shared_ptr<QLCanvasDrawing> makeSamplePage()
{
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    auto page = blankPage(layer);
    auto* undo = page->undoManager();
    const Color ink(0.17f, 0.24f, 0.33f);
    layer->addObject(filled(rectangle(QRectF(60, 50, 904, 90)), Color(0.89f, 0.94f, 1.0f), ink, 3));
    layer->addObject(filled(oval(QRectF(110, 220, 220, 220)), Color(1.0f, 0.78f, 0.25f), Color(0.85f, 0.55f, 0.05f), 5));
    layer->addObject(filled(rectangle(QRectF(420, 240, 200, 180)), Color(0.45f, 0.78f, 0.55f), Color(0.18f, 0.5f, 0.28f), 5));
    platform::BezierPath triangle;
    triangle.moveTo(QPointF(810, 230));
    triangle.lineTo(QPointF(920, 430));
    triangle.lineTo(QPointF(700, 430));
    // Closing draws the third side, from (700, 430) back to the top at (810, 230).
    triangle.close();
    layer->addObject(filled(QLDrawableShape::drawableShapeWithPath(triangle, Color(0.68f, 0.2f, 0.2f), 5),
                            Color(0.93f, 0.42f, 0.42f), Color(0.68f, 0.2f, 0.2f), 5));
    // Rows lie at y 530, 590 and 650; the last one stops at x 600 instead of 910, like the short
    // last line of a paragraph.
    for (int row = 0; row < 3; ++row) {
        auto line = QLDrawableShape::drawableShapeWithPath(
            platform::BezierPath::line(QPointF(110, 530 + row * 60), QPointF(row == 2 ? 600 : 910, 530 + row * 60)),
            Color(0.55f, 0.62f, 0.7f), 4);
        line->setElementType(kQLElementTypeLine);
        layer->addObject(line);
    }
    // The wave swings at most 30 from y 485, three quarters of its control offset, so it stays
    // between the shapes, which end at 440, and the first line at 530.
    layer->addObject(penStroke(QPointF(230, 485), 560, Color(0.12f, 0.36f, 0.75f)));
    undo->removeAllActions();
    return page;
}
