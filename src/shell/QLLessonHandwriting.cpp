/*
 * Turns recognised ink into text boxes on the lesson's active page. prepareInkView lays the ink
 * view over the canvas view and starts recognition; the texts arrive in inkedText, which joins
 * those written at one point and restarts a delayed placement. When the delay runs out,
 * addTextDataToCanvas maps the point from the window to the drawing and creates the box. The
 * collected string and its point link these steps and are reset after the placement.
 */
#include "shell/QLLessonHandwriting.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "media/QLWebCoreInkTimer.h"
#include "platform/Delayed.h"

#include <QTextEdit>

namespace {

const QString kPlaceInkTextKey = QStringLiteral("addTextDataToCanvas");

// A point written as "{x, y}" and read back.
QString pointText(QPointF point)
{
    // QString::number keeps six significant digits here, so 1234.5678 is written as 1234.57.
    return QStringLiteral("{%1, %2}").arg(QString::number(point.x()), QString::number(point.y()));
}

// "{12.5, 40}" loses its braces, splits at the comma and gives (12.5, 40). Anything but two parts
// gives the origin, and a part that is no number reads as 0.
QPointF pointFromText(const QString& text)
{
    QString inner = text.trimmed();
    if (inner.startsWith(u'{') && inner.endsWith(u'}'))
        inner = inner.sliced(1, inner.size() - 2);
    const QStringList parts = inner.split(u',');
    if (parts.size() != 2)
        return {};
    return {parts[0].trimmed().toDouble(), parts[1].trimmed().toDouble()};
}

}  // namespace

QLLessonHandwriting::QLLessonHandwriting(QLCanvasDocument& lesson)
    : mLesson(lesson), mInkView(std::make_unique<QLInkView>())
{
    mInkView->setStrokeDrawingMode(1);
}

QLLessonHandwriting::~QLLessonHandwriting()
{
    // A pending placement captures this object, so it must not run after the destructor.
    platform::cancelDelayed(this);
}

void QLLessonHandwriting::prepareInkView()
{
    auto* view = dynamic_cast<QLCanvasView*>(mLesson.activeCanvasView());
    if (view == nullptr)
        return;
    mInkView->observeToolSelection();
    // While a text box is typed into, the strokes are taken but their text goes nowhere.
    const bool editingText = qobject_cast<QTextEdit*>(view->window()->focusWidget()) != nullptr;
    mInkView->setDelegate(editingText ? nullptr : this);
    mInkView->startRecognition(this);
    mInkView->showOver(view);
    if (QLWebCoreInkTimer* timer = QLWebCoreInkTimer::shared())
        timer->upadteTimerWithInkState(true);
}

void QLLessonHandwriting::inkedText(const QString& text, QPointF point)
{
    // An empty optional equals no point, so the first text after a placement takes the else
    // branch.
    if (mLastInkPoint == point) {
        // Only the placement waits: other delayed calls of the lesson stay.
        platform::cancelDelayed(this, kPlaceInkTextKey);
        mInkString += u' ' + text;
    } else {
        mInkString = text;
        mLastInkPoint = point;
    }
    // The placement is captured by value, so a text that comes later does not alter one already
    // scheduled.
    const QVariantMap placement{{kInsertionPointKey, pointText(point)}, {kStringDataKey, mInkString}};
    platform::performAfter(this, kPlaceInkTextKey, kInkPlacementDelay, [this, placement] {
        addTextDataToCanvas(placement);
        // A later text at the same point starts a box of its own instead of repeating this one.
        mInkString.clear();
        mLastInkPoint.reset();
    });
}

void QLLessonHandwriting::addTextDataToCanvas(const QVariantMap& placement)
{
    auto* view = dynamic_cast<QLCanvasView*>(mLesson.activeCanvasView());
    QLCanvasDrawing* page = view != nullptr ? view->drawing() : nullptr;
    QLElementDrawingLayer* layer = page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
    // Without a canvas view or an element layer the text is dropped and the lesson is not marked
    // as changed.
    if (view == nullptr || layer == nullptr)
        return;
    const QPointF windowPoint = pointFromText(placement.value(kInsertionPointKey).toString());
    const QPointF viewPoint = view->mapFrom(view->window(), windowPoint);
    layer->createTextShapeAtPoint(view->convertToDrawing(viewPoint),
                                  {{QLElementDrawingLayer::kTextShapeStringValueKey, placement.value(kStringDataKey)}});
    mLesson.updateChangeCount(QLCanvasDocument::kChangeDone);
}
