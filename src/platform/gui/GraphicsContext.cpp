#include "platform/gui/GraphicsContext.h"

#include <QPainter>

#include <vector>

namespace platform {

namespace {

struct Entry {
    QPainter* painter;
    DrawingDevice device;
};

std::vector<Entry>& stack()
{
    thread_local std::vector<Entry> entries;
    return entries;
}

}  // namespace

GraphicsContext::GraphicsContext(QPainter& painter, DrawingDevice device)
{
    stack().push_back({&painter, device});
}

GraphicsContext::~GraphicsContext()
{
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
    if (stack().empty())
        return false;
    const DrawingDevice device = stack().back().device;
    return device == DrawingDevice::Screen || device == DrawingDevice::Image;
}

GraphicsStateSaver::GraphicsStateSaver()
    : mPainter(GraphicsContext::currentPainter())
{
    if (mPainter != nullptr)
        mPainter->save();
}

GraphicsStateSaver::~GraphicsStateSaver()
{
    if (mPainter != nullptr)
        mPainter->restore();
}

}  // namespace platform
