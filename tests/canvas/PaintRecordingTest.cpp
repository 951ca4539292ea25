/*
 * Checks that drawing commands captured by QLPaintRecording give the same picture when replayed
 * later. A table of drawing functions is run twice, once straight into an image and once through a
 * recording, and the two images are compared pixel by pixel. Single tests then cover text, the
 * transform of the receiving painter, an empty recording and a replay on another thread. The
 * images start out transparent, so a pixel with alpha above zero has been drawn on.
 */
#include "canvas/QLPaintRecording.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

const QSize kSize(120, 90);

QImage blank()
{
    // A new QImage has undefined contents, so without the fill two images of the same drawing
    // could differ where nothing was drawn.
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawnDirectly(const std::function<void(QPainter&)>& draw)
{
    QImage image = blank();
    QPainter painter(&image);
    draw(painter);
    return image;
}

QImage replayed(const QLPaintRecording& recording)
{
    QImage image = blank();
    QPainter painter(&image);
    recording.replay(painter);
    return image;
}

// How many pixels differ by more than one in a channel.
int pixelsApart(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The largest difference of the four channels decides, so a pixel counts once however
            // many channels are off.
            const int largest = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            count += largest > 1 ? 1 : 0;
        }
    return count;
}

// Opaque yellow and blue pixels in turn, yellow at (0, 0). With only 8 by 8 of them, a wrong
// source rectangle or scale shows up over many pixels of the enlarged image.
QImage checkerImage()
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, (x + y) % 2 != 0 ? 0xFF0000FF : 0xFFFFFF00);
    return image;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The function runs twice for a case and has to draw the same thing both times.
struct DrawingCase {
    const char* name;
    std::function<void(QPainter&)> draw;
};

class ReplayMatchesDirectDrawing : public testing::TestWithParam<DrawingCase> {};

TEST_P(ReplayMatchesDirectDrawing, PixelForPixel)
{
    const auto& draw = GetParam().draw;
    const QLPaintRecording recording = QLPaintRecording::record(kSize, draw);
    const QImage direct = drawnDirectly(draw);
    // Aliased edges may land a pixel apart where a line became a path.
    EXPECT_LE(pixelsApart(direct, replayed(recording)), 10);
    // Without this a drawing that left no mark would match an equally empty replay and the case
    // would prove nothing.
    EXPECT_NE(direct, blank());
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, ReplayMatchesDirectDrawing,
    testing::Values(
        DrawingCase{"StrokedAndFilledPath",
                    [](QPainter& p) {
                        p.setRenderHint(QPainter::Antialiasing);
                        QPainterPath path;
                        path.addRoundedRect(10, 10, 80, 50, 8, 8);
                        p.setPen(QPen(Qt::red, 3));
                        p.setBrush(Qt::blue);
                        p.drawPath(path);
                    }},
        DrawingCase{"RectsLinesEllipsesAndPolylines",
                    [](QPainter& p) {
                        p.setPen(QPen(Qt::green, 2, Qt::DashLine));
                        p.drawRect(QRectF(5, 5, 40, 30));
                        p.drawLine(QPointF(0, 80), QPointF(110, 10));
                        p.setBrush(Qt::yellow);
                        p.drawEllipse(QRectF(60, 40, 40, 30));
                        p.drawPolyline(QPolygonF({{10, 60}, {30, 85}, {50, 60}}));
                        p.drawPolygon(QPolygonF({{70, 5}, {115, 5}, {90, 35}}), Qt::OddEvenFill);
                    }},
        DrawingCase{"TransformClipAndOpacity",
                    [](QPainter& p) {
                        p.translate(20, 10);
                        // The clip is set after the translation and before the rotation, so on the
                        // image it is the upright rectangle from (20, 10) to (70, 50). A replay
                        // that applied it under a later transform would cut the magenta elsewhere.
                        p.setClipRect(QRectF(0, 0, 50, 40));
                        p.rotate(15);
                        p.setOpacity(0.5);
                        p.fillRect(QRectF(-20, -20, 120, 120), Qt::magenta);
                        p.setClipping(false);
                        p.setOpacity(1.0);
                        // Rotated and moved, this square starts at about (65, 74), below the
                        // clip's lower edge at 50. It appears if the replay really switched
                        // clipping off.
                        p.fillRect(QRectF(60, 50, 10, 10), Qt::black);
                    }},
        DrawingCase{"ClipPathIntersectedAfterSaveAndRestore",
                    [](QPainter& p) {
                        QPainterPath oval;
                        oval.addEllipse(QRectF(10, 10, 90, 70));
                        p.save();
                        p.setClipPath(oval);
                        // Intersecting leaves the part of the oval left of x 60. The red square
                        // after the restore lies outside that area, so it is missing if the clip
                        // outlives the restore.
                        p.setClipRect(QRectF(0, 0, 60, 90), Qt::IntersectClip);
                        p.fillRect(QRectF(0, 0, 120, 90), Qt::darkCyan);
                        p.restore();
                        p.fillRect(QRectF(100, 70, 15, 15), Qt::red);
                    }},
        DrawingCase{"ImagesScaledAndComposed",
                    [](QPainter& p) {
                        p.drawImage(QRectF(10, 10, 40, 40), checkerImage());
                        p.setCompositionMode(QPainter::CompositionMode_Multiply);
                        // The source rectangle picks the middle 4 by 4 pixels. Both images are
                        // temporaries, gone once their call ends, so the recording has to hold on
                        // to the pixels itself.
                        p.drawImage(QRectF(30, 30, 60, 50), checkerImage(), QRectF(2, 2, 4, 4));
                    }},
        DrawingCase{"GradientBrush",
                    [](QPainter& p) {
                        QLinearGradient gradient(0, 0, 1, 0);
                        // The gradient runs from 0 to 1 across the shape's bounds, here red at x
                        // 20 to blue at x 100. The recording has to keep that relation to the
                        // shape.
                        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
                        gradient.setColorAt(0, Qt::red);
                        gradient.setColorAt(1, Qt::blue);
                        p.setBrush(gradient);
                        p.setPen(Qt::NoPen);
                        p.drawRect(QRectF(20, 20, 80, 40));
                    }}),
    [](const testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

TEST(PaintRecording, TextBecomesInkWhereItWasDrawn)
{
    const QRectF box(10, 20, 100, 40);
    const QLPaintRecording recording = QLPaintRecording::record(kSize, [&](QPainter& p) {
        p.setPen(Qt::black);
        p.setFont(QFont(QStringLiteral("Sans"), 18));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Hello"));
    });
    const QImage image = replayed(recording);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++(box.contains(QPointF(x + 0.5, y + 0.5)) ? inside : outside);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(PaintRecording, ReplaysThroughThePaintersTransform)
{
    const QLPaintRecording recording =
        QLPaintRecording::record(kSize, [](QPainter& p) { p.fillRect(QRectF(0, 0, 10, 10), Qt::red); });
    QImage image = blank();
    QPainter painter(&image);
    painter.translate(50, 40);
    recording.replay(painter);
    painter.end();
    // The square from (0, 0) to (10, 10) is moved by (50, 40), so its middle lands on (55, 45) and
    // its old place stays clear.
    EXPECT_EQ(image.pixel(55, 45), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
}

TEST(PaintRecording, NothingDrawnIsEmpty)
{
    const QLPaintRecording recording = QLPaintRecording::record(kSize, [](QPainter&) {});
    // The size comes from the call to record and not from the extent of what was drawn.
    EXPECT_EQ(recording.size(), kSize);
    EXPECT_EQ(replayed(recording), blank());
}

TEST(PaintRecording, ReplaysOnAnotherThreadWhileTheDrawnPathChanges)
{
    QPainterPath path;
    path.addRect(10, 10, 30, 30);
    const QLPaintRecording recording = QLPaintRecording::record(kSize, [&](QPainter& p) {
        p.setBrush(Qt::red);
        p.drawPath(path);
    });
    QImage image;
    std::thread worker([&] { image = replayed(recording); });
    for (int i = 0; i < 200; ++i)
        path.translate(1, 0);
    // The worker writes the image, so it may be read only after the join. By then the path has
    // moved 200 to the right, beyond the 120 wide image, yet the replay must show it at its
    // recorded place.
    worker.join();
    EXPECT_EQ(image.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(image.pixel(100, 20)), 0);
}

}  // namespace
