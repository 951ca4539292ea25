/*
 * Records what a painter draws as a list of commands and plays it back on another painter,
 * possibly on another thread. The record method hands the draw function a painter on a
 * RecordingDevice, whose QLRecordingEngine appends state changes, paths, polygons and images to
 * the list. The replay method walks the list in the same order, which must be kept, since a
 * drawing relies on the state commands before it. Pixmaps become images and paths are detached
 * while recording, so that this work is done before another thread takes over.
 */
#include "canvas/QLPaintRecording.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <variant>

namespace {

// A change of painter state; only the members named by flags count.
struct StateChange {
    QPaintEngine::DirtyFlags flags;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QTransform transform;
    bool clipEnabled = false;
    // Has no flag of its own: it counts when the clip region or the clip path is flagged.
    Qt::ClipOperation clipOperation = Qt::NoClip;
    QRegion clipRegion;
    QPainterPath clipPath;
    QPainter::RenderHints renderHints;
    QPainter::CompositionMode compositionMode = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1.0;
};

struct PathDrawing {
    QPainterPath path;
};

struct PolygonDrawing {
    QPolygonF points;
    QPaintEngine::PolygonDrawMode mode;
};

struct ImageDrawing {
    QRectF target;
    QImage image;
    QRectF source;
    Qt::ImageConversionFlags flags;
};

// A brush that holds a pixmap holds an image instead: pixmaps belong to the main thread.
QBrush threadSafeBrush(const QBrush& brush)
{
    if (brush.style() != Qt::TexturePattern || brush.textureImage().isNull())
        return brush;
    // Changing a copy leaves the caller's brush alone; the pixmap is converted here, on the
    // recording thread.
    QBrush result = brush;
    result.setTextureImage(brush.textureImage());
    return result;
}

// A copy that shares no data with the path: a painter path builds its drawing data the
// first time it is drawn, which must not happen on two threads at once.
QPainterPath threadSafePath(const QPainterPath& path)
{
    QPainterPath copy = path;
    // Writing the first point back with its own coordinates changes nothing visible, but the write
    // forces the copy to detach from the original. An empty path is left out, as it may have no
    // element 0.
    if (!copy.isEmpty())
        copy.setElementPositionAt(0, path.elementAt(0).x, path.elementAt(0).y);
    return copy;
}

QPen threadSafePen(const QPen& pen)
{
    if (pen.brush().style() != Qt::TexturePattern)
        return pen;
    QPen result = pen;
    result.setBrush(threadSafeBrush(pen.brush()));
    return result;
}

}  // namespace

// The variant's alternatives are the kinds of command replay knows; a new one needs a branch
// there, or it is passed over silently.
struct QLPaintRecording::Command {
    std::variant<StateChange, PathDrawing, PolygonDrawing, ImageDrawing> what;
};

// The paint engine behind the recording device: it claims every feature, so the painter
// hands it paths, polygons and images as drawn, and keeps them.
class QLRecordingEngine : public QPaintEngine {
public:
    explicit QLRecordingEngine(QLPaintRecording& recording)
        : QPaintEngine(AllFeatures)
        , mRecording(recording)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The painter calls this before drawing when its state has changed, so a change lands in the
    // list ahead of the drawings it affects. Several settings between two drawings arrive
    // together: of two pens set before one line, only the second is recorded.
    void updateState(const QPaintEngineState& state) override
    {
        StateChange change;
        change.flags = state.state();
        const auto dirty = [&](DirtyFlag flag) { return change.flags.testFlag(flag); };
        if (dirty(DirtyPen))
            change.pen = threadSafePen(state.pen());
        if (dirty(DirtyBrush))
            change.brush = threadSafeBrush(state.brush());
        if (dirty(DirtyBrushOrigin))
            change.brushOrigin = state.brushOrigin();
        if (dirty(DirtyBackground))
            change.background = threadSafeBrush(state.backgroundBrush());
        if (dirty(DirtyBackgroundMode))
            change.backgroundMode = state.backgroundMode();
        if (dirty(DirtyTransform))
            change.transform = state.transform();
        if (dirty(DirtyClipEnabled))
            change.clipEnabled = state.isClipEnabled();
        if (dirty(DirtyClipRegion) || dirty(DirtyClipPath))
            change.clipOperation = state.clipOperation();
        if (dirty(DirtyClipRegion))
            change.clipRegion = state.clipRegion();
        if (dirty(DirtyClipPath))
            change.clipPath = threadSafePath(state.clipPath());
        if (dirty(DirtyHints))
            change.renderHints = state.renderHints();
        if (dirty(DirtyCompositionMode))
            change.compositionMode = state.compositionMode();
        if (dirty(DirtyOpacity))
            change.opacity = state.opacity();
        add(std::move(change));
    }

    // Ellipses, text and other shapes without an override here arrive as paths or polygons through
    // QPaintEngine's default implementations.
    void drawPath(const QPainterPath& path) override { add(PathDrawing{threadSafePath(path)}); }

    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override
    {
        // The points belong to the caller and are only good during the call, hence the copy.
        add(PolygonDrawing{QPolygonF(QList<QPointF>(points, points + pointCount)), mode});
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        add(ImageDrawing{target, image, source, flags});
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        // Converted at once, so that replay needs no pixmap. This call has no conversion flags, so
        // the default is stored.
        add(ImageDrawing{target, pixmap.toImage(), source, Qt::AutoColor});
    }

private:
    template <class T>
    void add(T command)
    {
        mRecording.mCommands.push_back(QLPaintRecording::Command{std::move(command)});
    }

    QLPaintRecording& mRecording;
};

namespace {

// A device of a given size whose painter goes to a recording engine.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QLPaintRecording& recording, QSize size)
        : mEngine(recording)
        , mSize(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &mEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Images set the dots per inch that fonts are sized by; match them.
        static const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        switch (metric) {
        case PdmWidth:
            return mSize.width();
        case PdmHeight:
            return mSize.height();
        case PdmWidthMM:
            // At 96 dots per inch a width of 200 pixels gives 200 * 25.4 / 96 = 52.9, rounded to
            // 53 mm.
            return qRound(mSize.width() * 25.4 / probe.logicalDpiX());
        case PdmHeightMM:
            return qRound(mSize.height() * 25.4 / probe.logicalDpiY());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return probe.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return probe.logicalDpiY();
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this scale; with a ratio of 1 that is the scale
            // itself.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine is const but has to give out a pointer the painter can change
    // the engine through.
    mutable QLRecordingEngine mEngine;
    QSize mSize;
};

// The recorded transform is combined with the target's, while pen, brush, hints, composition mode
// and opacity replace what the target painter had.
void apply(QPainter& painter, const QTransform& base, const StateChange& change)
{
    const auto dirty = [&](QPaintEngine::DirtyFlag flag) { return change.flags.testFlag(flag); };
    if (dirty(QPaintEngine::DirtyPen))
        painter.setPen(change.pen);
    if (dirty(QPaintEngine::DirtyBrush))
        painter.setBrush(change.brush);
    if (dirty(QPaintEngine::DirtyBrushOrigin))
        painter.setBrushOrigin(change.brushOrigin);
    if (dirty(QPaintEngine::DirtyBackground))
        painter.setBackground(change.background);
    if (dirty(QPaintEngine::DirtyBackgroundMode))
        painter.setBackgroundMode(change.backgroundMode);
    // The transform first: a clip is set in the coordinates of its time.
    if (dirty(QPaintEngine::DirtyTransform))
        painter.setTransform(change.transform * base);
    if (dirty(QPaintEngine::DirtyClipRegion))
        painter.setClipRegion(change.clipRegion, change.clipOperation);
    if (dirty(QPaintEngine::DirtyClipPath))
        painter.setClipPath(change.clipPath, change.clipOperation);
    // Setting a clip region or path also turns clipping on, so the recorded switch comes after
    // them to have the last word.
    if (dirty(QPaintEngine::DirtyClipEnabled))
        painter.setClipping(change.clipEnabled);
    if (dirty(QPaintEngine::DirtyHints)) {
        // Setting hints only touches those named, so the current ones are cleared first. Otherwise
        // a painter that came with antialiasing would keep it for a drawing recorded without it.
        painter.setRenderHints(painter.renderHints(), false);
        painter.setRenderHints(change.renderHints, true);
    }
    if (dirty(QPaintEngine::DirtyCompositionMode))
        painter.setCompositionMode(change.compositionMode);
    if (dirty(QPaintEngine::DirtyOpacity))
        painter.setOpacity(change.opacity);
}

void drawPolygon(QPainter& painter, const PolygonDrawing& polygon)
{
    // The mode decides both outline and filling: a polyline stays open and unfilled, and the two
    // polygon modes differ in their fill rule.
    switch (polygon.mode) {
    case QPaintEngine::PolylineMode:
        painter.drawPolyline(polygon.points);
        break;
    case QPaintEngine::OddEvenMode:
        painter.drawPolygon(polygon.points, Qt::OddEvenFill);
        break;
    case QPaintEngine::WindingMode:
        painter.drawPolygon(polygon.points, Qt::WindingFill);
        break;
    case QPaintEngine::ConvexMode:
        painter.drawConvexPolygon(polygon.points);
        break;
    }
}

}  // namespace

// Defined here because destroying or moving the commands needs the complete Command type.
QLPaintRecording::QLPaintRecording() = default;
QLPaintRecording::QLPaintRecording(QLPaintRecording&&) noexcept = default;
QLPaintRecording& QLPaintRecording::operator=(QLPaintRecording&&) noexcept = default;
QLPaintRecording::~QLPaintRecording() = default;

QLPaintRecording QLPaintRecording::record(QSize size, const std::function<void(QPainter&)>& draw)
{
    QLPaintRecording recording;
    recording.mSize = size;
    RecordingDevice device(recording, size);
    QPainter painter(&device);
    draw(painter);
    // Ended while the recording is still in place, since the engine holds a reference to this
    // local object and must not write to it after it is returned.
    painter.end();
    return recording;
}

// Can be repeated, and leaves the painter's state as it found it. Drawing a stored path may build
// its data, so only one thread at a time may replay a recording.
void QLPaintRecording::replay(QPainter& painter) const
{
    painter.save();
    // Recorded transforms are absolute within the recording, so each is multiplied by this
    // starting one and not by the one before it. With a base that doubles and a recorded shift of
    // 10, a point at x = 1 goes to 11 and then to 22.
    const QTransform base = painter.transform();
    for (const Command& command : mCommands) {
        if (const auto* change = std::get_if<StateChange>(&command.what))
            apply(painter, base, *change);
        else if (const auto* path = std::get_if<PathDrawing>(&command.what))
            painter.drawPath(path->path);
        else if (const auto* polygon = std::get_if<PolygonDrawing>(&command.what))
            drawPolygon(painter, *polygon);
        else if (const auto* image = std::get_if<ImageDrawing>(&command.what))
            painter.drawImage(image->target, image->image, image->source, image->flags);
    }
    painter.restore();
}
