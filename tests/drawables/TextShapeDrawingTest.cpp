/*
 * Draws text boxes on the main thread and on a worker, and counts dark pixels to see whether text
 * appeared. drawnText() paints one box into a fresh white image, darkPixels() measures it, and
 * onAWorker() blocks until the work is done, so its results can be read straight after. A box made
 * on another thread draws there just its cached image; one decoded on the drawing thread draws its
 * text without that step.
 */
#include "DrawablesTestSupport.h"
#include "TextFixture.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/GraphicsContext.h"

#include <QPainter>

#include <thread>

namespace {

using TextDrawing = TextBox;

// The box drawn on white, as the calling thread draws it.
QImage drawnText(const QLTextShape& shape)
{
    QImage image(320, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The context has to end before the painter does, hence the inner scope.
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        shape.drawContent();
    }
    painter.end();
    return image;
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// Runs the work on a thread of its own while the main thread waits without an event loop.
template <class Work>
void onAWorker(Work work)
{
    std::thread worker(work);
    worker.join();
}

TEST_F(TextDrawing, OffItsThreadABoxDrawsOnlyTheImageMadeOnItsThreadAndAsksNothingOfIt)
{
    const auto shape = box(QStringLiteral("Hello world"));
    EXPECT_GT(darkPixels(drawnText(*shape)), 50);
    const int invalidations = page.invalidations;
    const std::size_t repaints = layer->repainted.size();
    QImage offThread;
    onAWorker([&] { offThread = drawnText(*shape); });
    // No cached image exists yet, so the worker leaves the picture white rather than lay the text
    // out.
    EXPECT_EQ(darkPixels(offThread), 0);
    shape->renderToTexture();
    ASSERT_FALSE(shape->renderingCache().isNull());
    onAWorker([&] { offThread = drawnText(*shape); });
    EXPECT_GT(darkPixels(offThread), 50);
    // Neither drawing from the worker nor renderToTexture() may have asked for a repaint.
    EXPECT_EQ(page.invalidations, invalidations);
    EXPECT_EQ(std::size_t(layer->repainted.size()), repaints);
}

TEST_F(TextDrawing, ABoxDecodedOnAWorkerDrawsItsTextThere)
{
    const auto shape = box(QStringLiteral("Hello world"));
    const QByteArray data = platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape);
    int dark = 0;
    onAWorker([&] {
        const auto copy = platform::KeyedUnarchiver::unarchiveObject<QLTextShape>(drawablesRegistry(), data);
        if (copy != nullptr)
            dark = darkPixels(drawnText(*copy));
    });
    EXPECT_GT(dark, 50);
}

}  // namespace
