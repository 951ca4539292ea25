/*
 * Tests picture shapes: how they are sized, drawn, hit, copied, archived and loaded from files or
 * the pasteboard. Drawing tests render into a 100 by 100 image and sample single pixels by colour
 * name. File tests depend on the load being split: the size is set at once, a worker of the global
 * thread pool decodes the pixels, and the image reaches the shape later. Tests that expect a
 * result therefore give both the worker and the main thread's event loop time to run.
 */
#include "DrawablesTestSupport.h"
#include "FakeLayer.h"
#include "drawables/QLImageFile.h"
#include "drawables/QLImageShape.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/Pasteboard.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <zlib.h>

#include <atomic>
#include <numbers>

namespace {

using platform::Color;

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Left half red, right half blue.
QImage halves(QSize size)
{
    QImage image = filled(size, Qt::blue);
    // The temporary painter ends with this statement, so it no longer holds the image when it is
    // returned. The width is halved in whole pixels: 30 gives 15 red columns.
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    return image;
}

QImage drawnInto(const QLDrawableElement& element, QColor background = Qt::transparent)
{
    QImage target = filled(QSize(100, 100), background);
    QPainter painter(&target);
    // Drawing takes no context argument, so the element relies on the context set up here; this
    // object must live until the call is done.
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    element.drawContentWithSelectedState(false);
    return target;
}

QString colourName(QRgb pixel)
{
    // The thresholds leave room for smoothing at edges: a pixel of red 230 and blue 20 still
    // counts as red, while an even mix of both gives other.
    if (qAlpha(pixel) < 128)
        return QStringLiteral("none");
    if (qRed(pixel) > 200 && qBlue(pixel) < 60)
        return QStringLiteral("red");
    if (qBlue(pixel) > 200 && qRed(pixel) < 60)
        return QStringLiteral("blue");
    return QStringLiteral("other");
}

class ImageShape : public testing::Test {
protected:
    void SetUp() override { layer->page = &page; }

    std::shared_ptr<QLImageShape> pictureOnPage(const QImage& image, QPointF centre)
    {
        auto shape = std::make_shared<QLImageShape>();
        shape->initWithImage(image);
        shape->moveToPoint(centre);
        layer->hold(shape);
        return shape;
    }

    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
};

TEST(ImageShapeFitting, APictureTakesAtMostAThirdOfThePage)
{
    struct Case {
        QSizeF pixels;
        QSizeF expected;
    };
    // A third of the page is 341.33 by 256, and the tighter side sets the scale. 3000 by 1500
    // shrinks by 341.33 / 3000 to 170.67 high; 300 by 3000 shrinks by 256 / 3000 to 25.6 wide; 200
    // by 100 fits already and is not enlarged.
    const Case cases[] = {
        {QSizeF(3000, 1500), QSizeF(341.3333, 170.6667)},
        {QSizeF(300, 3000), QSizeF(25.6, 256)},
        {QSizeF(200, 100), QSizeF(200, 100)},
    };
    for (const Case& c : cases) {
        const QSizeF fitted = QLImageShape::sizeFittedToPageThird(c.pixels, QSizeF(1024, 768));
        EXPECT_NEAR(fitted.width(), c.expected.width(), 1e-3) << c.pixels.width();
        EXPECT_NEAR(fitted.height(), c.expected.height(), 1e-3) << c.pixels.width();
    }
}

TEST_F(ImageShape, DrawsOverItsBackgroundAndFreelyWhileADrawingToolIsActive)
{
    const auto shape = pictureOnPage(filled(QSize(20, 20), Qt::red), QPointF(50, 50));
    // Source-atop keeps to what is already drawn.
    EXPECT_EQ(colourName(drawnInto(*shape).pixel(50, 50)), "none");
    EXPECT_EQ(colourName(drawnInto(*shape, Qt::white).pixel(50, 50)), "red");
    page.drawingState = true;
    EXPECT_EQ(colourName(drawnInto(*shape).pixel(50, 50)), "red");
    EXPECT_EQ(colourName(drawnInto(*shape).pixel(70, 50)), "none");
}

TEST_F(ImageShape, HasNoStrokeAndClearColoursWhateverIsAsked)
{
    const auto shape = pictureOnPage(filled(QSize(20, 20), Qt::red), QPointF(50, 50));
    shape->setFillColor(Color(1, 0, 0));
    shape->setStrokeColor(Color(0, 0, 1));
    shape->setStrokeWidth(5);
    EXPECT_EQ(shape->fillColor(), Color::clearColor());
    EXPECT_EQ(shape->strokeColor(), Color::clearColor());
    EXPECT_EQ(shape->strokeWidth(), -1);
}

TEST_F(ImageShape, ACopySharesTheImageUntilOneIsReplaced)
{
    const auto shape = pictureOnPage(filled(QSize(20, 20), Qt::red), QPointF(50, 50));
    shape->setImageOpacity(0.5f);
    shape->setResourcePath("/lesson/resources/a.png");
    const auto copied = std::static_pointer_cast<QLImageShape>(shape->copy());
    // Equal cache keys mean that both QImage objects share the same pixel data, so copying the
    // shape copied no pixels.
    EXPECT_EQ(copied->image().cacheKey(), shape->image().cacheKey());
    EXPECT_EQ(copied->imageOpacity(), 0.5f);
    EXPECT_EQ(copied->resourcePath(), "/lesson/resources/a.png");
    const qint64 before = copied->image().cacheKey();
    shape->setImage(filled(QSize(20, 20), Qt::blue));
    EXPECT_EQ(copied->image().cacheKey(), before);
    EXPECT_NE(shape->image().cacheKey(), before);
}

TEST_F(ImageShape, ArchivesItsImageAndWritesAResourcePathOnlyWhenThereIsOne)
{
    const auto shape = pictureOnPage(halves(QSize(20, 10)), QPointF(50, 50));
    shape->setCompositingOperation(2);
    // With no path the key is left out entirely, and decoding must cope with its absence.
    EXPECT_FALSE(archivedKeys(*shape).contains("resourcePath"));
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLImageShape>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->resourcePath().isEmpty());
    EXPECT_EQ(decoded->compositingOperation(), 2u);
    EXPECT_EQ(decoded->image().size(), QSize(20, 10));
    EXPECT_EQ(decoded->size(), QSizeF(20, 10));

    shape->setResourcePath("/lesson/resources/a.png");
    EXPECT_TRUE(archivedKeys(*shape).contains("resourcePath"));
}

TEST_F(ImageShape, TheWholeRectangleHitsTransparentPixelsIncluded)
{
    const auto shape = pictureOnPage(filled(QSize(40, 40), Qt::transparent), QPointF(50, 50));
    EXPECT_EQ(shape->hitPart(QPointF(50, 50)), QLDrawableShape::kPartBody);
    // A 40 by 40 picture around (50, 50) reaches from 30 to 70, so this point is just inside the
    // corner and x = 80 is outside.
    EXPECT_EQ(shape->hitPart(QPointF(32, 68)), QLDrawableShape::kPartBody);
    EXPECT_TRUE(shape->intersectsRect(QRectF(45, 45, 5, 5)));
    EXPECT_EQ(shape->hitPart(QPointF(80, 50)), QLDrawableShape::kPartNone);
}

TEST_F(ImageShape, ARotatedFlippedPictureLandsWhereTheTransformPutsIt)
{
    const auto shape = pictureOnPage(halves(QSize(40, 20)), QPointF(50, 50));
    page.drawingState = true;
    struct Sample {
        QPoint at;
        const char* colour;
    };
    // Unturned: red left, blue right.
    for (const Sample& s : {Sample{{40, 50}, "red"}, Sample{{60, 50}, "blue"}, Sample{{50, 35}, "none"}})
        EXPECT_EQ(colourName(drawnInto(*shape).pixel(s.at)), s.colour) << s.at.x() << "," << s.at.y();
    // A quarter turn clockwise on the page puts the left half at the top...
    shape->rotateToAngle(std::numbers::pi / 2);
    for (const Sample& s : {Sample{{50, 40}, "red"}, Sample{{50, 60}, "blue"}, Sample{{35, 50}, "none"}})
        EXPECT_EQ(colourName(drawnInto(*shape).pixel(s.at)), s.colour) << s.at.x() << "," << s.at.y();
    // ...and mirrored before the turn, at the bottom.
    shape->setFlippedHorizontally(true);
    for (const Sample& s : {Sample{{50, 40}, "blue"}, Sample{{50, 60}, "red"}, Sample{{65, 50}, "none"}})
        EXPECT_EQ(colourName(drawnInto(*shape).pixel(s.at)), s.colour) << s.at.x() << "," << s.at.y();
}

// Replaces the worker's decoder while it lives.
class DecoderStandIn {
public:
    explicit DecoderStandIn(QLImageFile::Decoder decoder) { QLImageFile::setDecoder(std::move(decoder)); }
    ~DecoderStandIn()
    {
        // A worker may still be running the decoder, which refers to the test's local variables,
        // so it must finish before the decoder is removed and those variables go. For this a test
        // declares this object after the variables its decoder captures.
        QThreadPool::globalInstance()->waitForDone();
        QLImageFile::setDecoder({});
    }
};

void writeImage(const std::filesystem::path& path, const QImage& image, const char* format)
{
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
}

TEST_F(ImageShape, FilesTakeTheirSizeAtOnceAndThePixelsFromAWorker)
{
    testsupport::TempDir dir;
    const auto path = dir / "wide.png";
    writeImage(path, halves(QSize(3000, 1500)), "PNG");
    QSemaphore release;
    std::atomic<bool> decoded = false;
    DecoderStandIn slow([&](const QString& file) {
        // Holds the worker until the test has looked at the shape; the limit of 10 seconds keeps a
        // failed test from waiting for good.
        release.tryAcquire(1, 10000);
        QImage image = QLImageFile::decode(file);
        decoded = true;
        return image;
    });

    auto shape = std::make_shared<QLImageShape>();
    shape->initWithContentsOfFile(QString::fromStdString(path.string()), QSizeF(1024, 768));
    // Back on the main thread before the worker has read a pixel.
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(shape->image().isNull());
    EXPECT_NEAR(shape->size().width(), 341.3333, 1e-3);
    EXPECT_EQ(shape->resourcePath().toStdString(), path.string());

    release.release();
    ASSERT_TRUE(waitFor([&] { return !shape->image().isNull(); }));
    EXPECT_EQ(shape->image().size(), QSize(3000, 1500));
}

TEST(ImageShapeFiles, AShapeGoneBeforeItsPixelsArriveIsLeftAlone)
{
    testsupport::TempDir dir;
    const auto path = dir / "small.png";
    writeImage(path, halves(QSize(30, 10)), "PNG");
    std::atomic<bool> decoded = false;
    DecoderStandIn counted([&](const QString& file) {
        QImage image = QLImageFile::decode(file);
        decoded = true;
        return image;
    });
    {
        // The shape dies at the end of this block, while its file may still be decoding.
        auto shape = std::make_shared<QLImageShape>();
        shape->initWithContentsOfFile(QString::fromStdString(path.string()));
    }
    ASSERT_TRUE(waitFor([&] { return decoded.load(); }));
    // Runs whatever is queued for the main thread by now; the test passes if nothing touches the
    // dead shape.
    QCoreApplication::processEvents();
}

std::string truncated(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    // Half the bytes keep the header readable while the pixel data breaks off.
    return bytes.left(bytes.size() / 2).toStdString();
}

// A PNG header that claims far more pixels than the limit allows.
std::string oversizedPng()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(QSize(8, 8), Qt::red).save(&buffer, "PNG");
    // Width and height (20000 each) open the IHDR chunk at offset 16; its CRC follows the
    // 13 data bytes.
    const char huge[8] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};
    bytes.replace(16, 8, QByteArray(huge, 8));
    // The checksum covers the 4 type bytes and the 13 data bytes, 17 from offset 12. It must match
    // the new size, or the file would count as corrupt instead of too large.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData() + 12), 17);
    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    bytes.replace(29, 4, QByteArray(crcBytes, 4));
    return bytes.toStdString();
}

TEST(ImageShapeFiles, UnreadableFilesGiveAShapeWithoutAnImageAndOneLogLine)
{
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"beyond-limit.png", oversizedPng()},
        {"truncated.png", truncated(halves(QSize(200, 200)), "PNG")},
        {"not-an-image.png", "This is a lesson note, not a picture."},
        {"empty.jpg", ""},
    };
    for (const Case& c : cases) {
        const auto path = dir / c.name;
        testsupport::writeFile(path, c.bytes);
        LogCapture log;
        auto shape = std::make_shared<QLImageShape>();
        shape->initWithContentsOfFile(QString::fromStdString(path.string()));
        // The order matters: first the worker has to finish, then the event loop can hand over
        // what it queued. Only then is a missing image a result and not just a delay.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shape->image().isNull()) << c.name;
        EXPECT_EQ(log.countContaining(QString::fromLatin1(c.name)), 1) << c.name << "\n"
                                                                       << log.lines().join('\n').toStdString();
    }
    LogCapture log;
    // A missing file is noticed at once, so this part needs no waiting.
    auto missing = std::make_shared<QLImageShape>();
    missing->initWithContentsOfFile(QString::fromStdString((dir / "missing.png").string()));
    EXPECT_TRUE(missing->image().isNull());
    EXPECT_EQ(missing->size(), QSizeF(0, 0));
    EXPECT_EQ(log.countContaining("missing.png"), 1);
}

TEST(ImageShapeFiles, AnArchiveWithADamagedImageIsRefusedWithoutACrash)
{
    auto shape = std::make_shared<QLImageShape>();
    shape->initWithImage(halves(QSize(40, 20)));
    namespace fmt = platform::archive_format;
    // The archive is opened as CBOR and damaged from the inside out. QCbor containers are values,
    // so each changed level has to be put back into the one around it or the change is lost.
    QCborMap archive = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape)).toMap();
    QCborArray objects = archive.value(fmt::objectsKey()).toArray();
    QCborMap body = objects.at(0).toMap();
    QCborArray image = body.value(QStringLiteral("image")).taggedValue().toArray();
    ASSERT_EQ(image.size(), 2);
    // Keeps only the first 30 bytes of the image data; the archive stays well-formed CBOR, so the
    // damage shows only when the image itself is read.
    image[1] = image.at(1).toByteArray().left(30);
    body.insert(QStringLiteral("image"), QCborValue(fmt::kValueTag, image));
    objects[0] = body;
    archive.insert(fmt::objectsKey(), objects);
    EXPECT_EQ(platform::KeyedUnarchiver::unarchiveObject<QLImageShape>(drawablesRegistry(), QCborValue(archive).toCbor()),
              nullptr);
}

}  // namespace

TEST(ImageShapePasteboard, PicturesComeFromReadableImageDataOnly)
{
    platform::Pasteboard pasteboard;
    EXPECT_EQ(QLImageShape::imageShapeWithPasteboard(pasteboard), nullptr);

    pasteboard.declareTypes({platform::kPasteboardTypeString});
    pasteboard.setData("not a picture", platform::kPasteboardTypeString);
    EXPECT_EQ(QLImageShape::imageShapeWithPasteboard(pasteboard), nullptr);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    halves(QSize(30, 20)).save(&buffer, "PNG");
    pasteboard.declareTypes({QStringLiteral("image/png")});
    // The declared type is a picture but the data stops halfway, so the refusal is also logged.
    pasteboard.setData(png.left(png.size() / 2), QStringLiteral("image/png"));
    LogCapture log;
    EXPECT_EQ(QLImageShape::imageShapeWithPasteboard(pasteboard), nullptr);
    EXPECT_EQ(log.countContaining("pasteboard"), 1);

    pasteboard.declareTypes({QStringLiteral("image/png")});
    pasteboard.setData(png, QStringLiteral("image/png"));
    const auto shape = QLImageShape::imageShapeWithPasteboard(pasteboard);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->size(), QSizeF(30, 20));
    EXPECT_EQ(shape->image().size(), QSize(30, 20));
    EXPECT_TRUE(shape->resourcePath().isEmpty());
}
