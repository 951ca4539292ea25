/*
 * Answers each query from the top entry of a thread-local stack, which a GraphicsContext pushes
 * when built and pops when destroyed. The shadow is kept beside the painter because QPainter's
 * save() and restore() do not cover it; GraphicsStateSaver handles the two together.
 */
#include "platform/gui/GraphicsContext.h"

#include <QPainter>
#include <QRectF>

#include <vector>

namespace platform {

namespace {

struct Entry {
    // Not owned; it must outlive the entry.
    QPainter* painter;
    DrawingDevice device;
    std::optional<DeviceShadow> shadow;
};

std::vector<Entry>& stack()
{
    thread_local std::vector<Entry> entries;
    return entries;
}

}  // namespace

GraphicsContext::GraphicsContext(QPainter& painter, DrawingDevice device)
{
    stack().push_back({&painter, device, std::nullopt});
}

GraphicsContext::~GraphicsContext()
{
    // Removes whatever is on top, so contexts must end in reverse order and on the thread that
    // made them.
    stack().pop_back();
}

QPainter* GraphicsContext::currentPainter()
{
    return stack().empty() ? nullptr : stack().back().painter;
}

DrawingDevice GraphicsContext::currentDevice()
{
    return stack().empty() ? DrawingDevice::Screen : stack().back().device;
}

bool GraphicsContext::currentContextDrawingToScreen()
{
    // Needs its own test, since currentDevice() reports Screen for an empty stack and the answer
    // here must be false.
    if (stack().empty())
        return false;
    const DrawingDevice device = stack().back().device;
    return device == DrawingDevice::Screen || device == DrawingDevice::Image;
}

void GraphicsContext::setShadow(const std::optional<DeviceShadow>& shadow)
{
    if (!stack().empty())
        stack().back().shadow = shadow;
}

std::optional<DeviceShadow> GraphicsContext::currentShadow()
{
    return stack().empty() ? std::nullopt : stack().back().shadow;
}

void GraphicsContext::drawWithShadow(const QRectF& userBounds, const std::function<void(QPainter&)>& draw)
{
    if (stack().empty())
        return;
    const Entry& entry = stack().back();
    if (entry.shadow)
        platform::drawWithShadow(*entry.painter, *entry.shadow, userBounds, draw);
    else
        draw(*entry.painter);
}

GraphicsStateSaver::GraphicsStateSaver()
    : mPainter(GraphicsContext::currentPainter()), mShadow(GraphicsContext::currentShadow())
{
    if (mPainter != nullptr)
        mPainter->save();
}

GraphicsStateSaver::~GraphicsStateSaver()
{
    if (mPainter != nullptr) {
        mPainter->restore();
        // The painter is the remembered one, but the shadow goes to whichever context is on top
        // now. The saver must therefore end while the context it was made in is current.
        GraphicsContext::setShadow(mShadow);
    }
}

}  // namespace platform
