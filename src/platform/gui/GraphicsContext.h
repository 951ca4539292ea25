#pragma once

#include "platform/gui/Shadow.h"

#include <optional>

class QPainter;
class QRectF;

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

    // The shadow under what drawWithShadow draws; part of the state GraphicsStateSaver
    // keeps. A new context has none; nothing is kept without a context.
    static void setShadow(const std::optional<DeviceShadow>& shadow);
    static std::optional<DeviceShadow> currentShadow();
    // Calls draw with the current painter, over the current shadow when one is set (see
    // platform::drawWithShadow); nothing without a context.
    static void drawWithShadow(const QRectF& userBounds, const std::function<void(QPainter&)>& draw);
};

// Saves the current painter's state and shadow and restores them when destroyed; nothing
// without a context.
class GraphicsStateSaver {
public:
    GraphicsStateSaver();
    ~GraphicsStateSaver();
    GraphicsStateSaver(const GraphicsStateSaver&) = delete;
    GraphicsStateSaver& operator=(const GraphicsStateSaver&) = delete;

private:
    QPainter* mPainter;
    std::optional<DeviceShadow> mShadow;
};

}  // namespace platform
