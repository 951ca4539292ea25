#pragma once

class QPainter;

namespace platform {

// What a drawing goes to.
enum class DrawingDevice { Screen, Image, Pdf, Print };

// The current graphics context of a thread: a stack of painters with the kind of device
// each draws to. An object makes its painter current for its lifetime; drawing code finds
// it with currentPainter(). Nothing is current outside such a scope.
class GraphicsContext {
public:
    GraphicsContext(QPainter& painter, DrawingDevice device);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // Null when nothing is current.
    static QPainter* currentPainter();
    // Screen when nothing is current.
    static DrawingDevice currentDevice();
    // The screen and images count as the screen; PDF, print and no context do not.
    static bool currentContextDrawingToScreen();
};

// Saves the current painter's state and restores it when destroyed; nothing without one.
class GraphicsStateSaver {
public:
    GraphicsStateSaver();
    ~GraphicsStateSaver();
    GraphicsStateSaver(const GraphicsStateSaver&) = delete;
    GraphicsStateSaver& operator=(const GraphicsStateSaver&) = delete;

private:
    QPainter* mPainter;
};

}  // namespace platform
