#pragma once

#include <QSize>

#include <functional>
#include <vector>

class QPainter;

// What a painter drew, kept as values that share their data with what was drawn: recorded
// on one thread, it can be replayed on another while the originals change. Text becomes
// filled outlines; pixmaps become images.
class QLPaintRecording {
public:
    QLPaintRecording();
    QLPaintRecording(QLPaintRecording&&) noexcept;
    QLPaintRecording& operator=(QLPaintRecording&&) noexcept;
    ~QLPaintRecording();

    // Runs draw with a painter onto a device of the size (in the dots per inch of an
    // image) and keeps what it painted.
    static QLPaintRecording record(QSize size, const std::function<void(QPainter&)>& draw);

    // Paints the recording through the painter's current transform.
    void replay(QPainter& painter) const;
    QSize size() const { return mSize; }
    bool isEmpty() const { return mCommands.empty(); }

private:
    friend class QLRecordingEngine;
    struct Command;

    QSize mSize;
    std::vector<Command> mCommands;
};
