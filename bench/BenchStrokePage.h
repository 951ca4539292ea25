#pragma once

// The page the pen and eraser benchmarks share: 5,000 free-hand strokes of 100 points as
// shapes on a drawing layer, and the same strokes as plain point arrays for the raw
// measurements beside them.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "platform/UndoManager.h"

#include <QImage>
#include <QList>
#include <QRectF>

#include <memory>
#include <vector>

// A document whose only state is the free-hand flag the pen loop sets.
class BenchStrokeDocument : public QLCanvasDocument {
public:
    void updateChangeCount(int) override {}
    bool isFreehandDrawing() const override { return mFreehand; }
    void setIsFreehandDrawing(bool drawing) override { mFreehand = drawing; }

private:
    bool mFreehand = false;
};

// A view that keeps the area the page asked to repaint.
class BenchDirtyView : public QLDrawingView {
public:
    QRectF dirty;

    void setDrawing(QLCanvasDrawing*) override {}
    void setNeedsDisplay(bool) override {}
    void setNeedsDisplayInRect(const QRectF& rect) override { dirty = dirty.isNull() ? rect : dirty.united(rect); }
    void scrollRectToVisible(const QRectF&) override {}
    void endTextEditing() override {}
    void fitPage(QSizeF) override {}
};

struct BenchStrokePage {
    static constexpr int kStrokes = 5000;
    static constexpr int kPoints = 100;
    static constexpr int kWidth = 3;
    static inline const QSizeF kSize = QSizeF(1024, 768);

    BenchStrokePage();

    BenchStrokeDocument document;
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(kSize);
    std::shared_ptr<QLElementDrawingLayer> layer;
    BenchDirtyView view;
    // The page as the layer's cache shows it.
    QImage picture;
    std::vector<std::vector<QPointF>> strokes;
    std::vector<QRectF> boxes;
};

// The one page of the run.
BenchStrokePage& strokePage();

namespace benchmark {
class State;
}

// Sets the iteration's time to the sum of its events' times and keeps, over the iterations
// so far, the counters events, total_ms, mean_event_ms and max_event_ms.
void reportEventTimes(benchmark::State& state, const std::vector<double>& eventMs);
