/*
 * Tests the stack of drawing contexts through which code finds the current painter and the kind of
 * device it draws to. Constructing a GraphicsContext pushes a painter and a device, and its
 * destructor pops them, so the nested blocks mark where one context ends and the previous one
 * returns. The stack belongs to its thread. GraphicsStateSaver works on the current painter, so it
 * needs a context around it.
 */
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

namespace {

using platform::DrawingDevice;
using platform::GraphicsContext;

TEST(GraphicsContext, NestedContextsStackAndUnwind)
{
    EXPECT_EQ(GraphicsContext::currentPainter(), nullptr);
    // With no context at all, drawing doesn't count as going to the screen.
    EXPECT_FALSE(GraphicsContext::currentContextDrawingToScreen());
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter outer(&image);
    {
        GraphicsContext screen(outer, DrawingDevice::Screen);
        EXPECT_EQ(GraphicsContext::currentPainter(), &outer);
        QImage other(4, 4, QImage::Format_ARGB32_Premultiplied);
        QPainter inner(&other);
        {
            GraphicsContext pdf(inner, DrawingDevice::Pdf);
            EXPECT_EQ(GraphicsContext::currentPainter(), &inner);
            EXPECT_EQ(GraphicsContext::currentDevice(), DrawingDevice::Pdf);
            EXPECT_FALSE(GraphicsContext::currentContextDrawingToScreen());
        }
        // The block's end has popped the PDF context, which brings the outer painter and its
        // device back.
        EXPECT_EQ(GraphicsContext::currentPainter(), &outer);
        EXPECT_TRUE(GraphicsContext::currentContextDrawingToScreen());
    }
    EXPECT_EQ(GraphicsContext::currentPainter(), nullptr);
}

struct DeviceCase {
    DrawingDevice device;
    bool toScreen;
};

class DrawingToScreenTest : public testing::TestWithParam<DeviceCase> {};

// Each device runs as its own case; bitmap images are treated like the screen, while PDF and print
// are not.
TEST_P(DrawingToScreenTest, ImagesCountAsTheScreen)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    GraphicsContext context(painter, GetParam().device);
    EXPECT_EQ(GraphicsContext::currentContextDrawingToScreen(), GetParam().toScreen);
}

INSTANTIATE_TEST_SUITE_P(Devices, DrawingToScreenTest,
                         testing::Values(DeviceCase{DrawingDevice::Screen, true}, DeviceCase{DrawingDevice::Image, true},
                                         DeviceCase{DrawingDevice::Pdf, false}, DeviceCase{DrawingDevice::Print, false}));

TEST(GraphicsContext, EachThreadHasItsOwnStack)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    GraphicsContext context(painter, DrawingDevice::Screen);
    // Starts out non-null, so a null afterwards proves that the thread wrote it.
    QPainter* seen = &painter;
    // Joining at once makes the write visible before the check and keeps the main thread's context
    // alive while the other thread looks.
    std::thread([&seen] { seen = GraphicsContext::currentPainter(); }).join();
    EXPECT_EQ(seen, nullptr);
}

TEST(GraphicsContext, StateSaverRestoresThePainter)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    GraphicsContext context(painter, DrawingDevice::Image);
    {
        // Takes no painter: it saves the one of the context above, and its destructor restores
        // both the translation and the clip.
        platform::GraphicsStateSaver state;
        painter.translate(3, 3);
        painter.setClipRect(QRect(0, 0, 1, 1));
    }
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_FALSE(painter.hasClipping());
}

}  // namespace
