/*
 * Feeds solid-coloured frames to the video preview's sink and reads pixels back from a grab of the
 * widget. Frames are built in memory, handed over from the test's thread or from another one, and
 * compared at chosen points. The last test checks that a capture session accepts the widget as
 * output and uses the same sink.
 */
#include "media/QLVideoPreview.h"
#include "support/WaitFor.h"

#include <QImage>
#include <QMediaCaptureSession>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

// A frame of one colour (blue, green, red bytes as the pixel format orders them).
QVideoFrame solidFrame(const QSize& size, QRgb colour)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRA8888));
    frame.map(QVideoFrame::WriteOnly);
    // Memory order is blue, green, red, alpha, so pure red is stored as 00 00 ff ff.
    const uchar pixel[4] = {uchar(qBlue(colour)), uchar(qGreen(colour)), uchar(qRed(colour)), 0xff};
    // Rows are placed by bytesPerLine, which may exceed width * 4 because of padding.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0) + x * 4, pixel, 4);
    frame.unmap();
    return frame;
}

QRgb shownAt(QLVideoPreview& preview, const QPoint& point)
{
    // The mask clears the alpha byte, so black compares equal to 0.
    return preview.grab().toImage().pixel(point) & RGB_MASK;
}

TEST(VideoPreview, IsBlackBeforeAnyFrame)
{
    QLVideoPreview preview;
    preview.resize(320, 240);
    EXPECT_EQ(shownAt(preview, {160, 120}), 0u);
}

TEST(VideoPreview, ShowsTheLastFrameWithItsAspectKeptFromAnyThread)
{
    const QRgb red = qRgb(0xff, 0, 0) & RGB_MASK;
    const struct {
        bool fromOtherThread;
    } cases[] = {{false}, {true}};
    for (const auto& sample : cases) {
        QLVideoPreview preview;
        preview.resize(320, 240);
        // Half as wide as the preview for its height: black bars left and right.
        const QVideoFrame frame = solidFrame({160, 240}, red);
        if (sample.fromOtherThread)
            std::thread([&] { preview.videoSink()->setVideoFrame(frame); }).join();
        else
            preview.videoSink()->setVideoFrame(frame);
        // Polled, because the new frame need not be painted as soon as it is set.
        EXPECT_TRUE(waitFor([&] { return shownAt(preview, {160, 120}) == red; })) << sample.fromOtherThread;
        // A 160x240 frame centred in 320x240 covers x from 80 to 239: 100 lies in the picture, 40
        // and 280 in the bars.
        EXPECT_EQ(shownAt(preview, {100, 20}), red) << sample.fromOtherThread;
        EXPECT_EQ(shownAt(preview, {40, 120}), 0u) << sample.fromOtherThread;
        EXPECT_EQ(shownAt(preview, {280, 120}), 0u) << sample.fromOtherThread;
    }
}

TEST(VideoPreview, ACaptureSessionGivenItAsOutputDeliversToItsSink)
{
    QLVideoPreview preview;
    QMediaCaptureSession session;
    session.setVideoOutput(&preview);
    EXPECT_EQ(session.videoOutput(), &preview);
    EXPECT_EQ(session.videoSink(), preview.videoSink());
}

}  // namespace
