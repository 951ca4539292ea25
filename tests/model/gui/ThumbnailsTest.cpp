/*
 * Exercises the picture helpers of QLUtility on files made on the spot: thumbnails for photos,
 * videos and other types, PNG copies, and image sizes. Each test works in its own TempDir, puts
 * its sources there, calls a helper and checks the returned value or the file left on disk. The
 * generated pictures use flat colours, so one or two pixels away from a border show whether
 * scaling, turning and transparency came out right. Where a built-in picture is expected, the
 * output is compared with it byte for byte.
 */
#include "model/QLDefaultThumbnails.h"
#include "model/gui/QLImageFiles.h"
#include "model/gui/QLMediaThumbnails.h"

#include "support/TempDir.h"

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

// Stored 200 x 100: the top half red, the bottom half blue.
QImage redOverBlue()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// A JPEG with an EXIF orientation of 6: shown turned a quarter clockwise.
std::string jpegTurnedClockwise(const QImage& image, const fs::path& scratch)
{
    EXPECT_TRUE(image.save(QString::fromStdString(scratch.string()), "jpeg", 95));
    std::string bytes = readFile(scratch);
    // The length has to be given because the bytes include zeros, and a string built from the
    // literal alone would end at the first. The literal is also split before "Exif", since a hex
    // escape would otherwise take the E as another digit.
    const std::string exif("\xFF\xE1\x00\x22"
                           "Exif\x00\x00"
                           "MM\x00\x2A\x00\x00\x00\x08"
                           "\x00\x01"
                           "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                           "\x00\x00\x00\x00",
                           36);
    // A JPEG starts with a two-byte marker, and the new segment goes directly behind it.
    bytes.insert(2, exif);
    return bytes;
}

// Uses limits instead of exact values because JPEG compression shifts colours slightly.
bool isRed(QColor colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool isBlue(QColor colour)
{
    return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
}

QImage readJpeg(const fs::path& path)
{
    QImageReader reader(QString::fromStdString(path.string()));
    // Asks for the format found by the reader, so another kind of picture under a .jpg name fails
    // here.
    EXPECT_EQ(reader.format(), "jpeg") << path;
    return reader.read();
}

std::string builtIn(const std::string& name)
{
    return readFile(QLUtility::BuiltInPicturePath(name));
}

}  // namespace

TEST(Thumbnails, WidePngGivesASmallJpeg)
{
    testsupport::TempDir dir;
    QImage wide(600, 300, QImage::Format_ARGB32);
    // The left half stays transparent and the right half becomes blue.
    wide.fill(Qt::transparent);
    for (int y = 0; y < 300; ++y)
        for (int x = 300; x < 600; ++x)
            wide.setPixelColor(x, y, Qt::blue);
    ASSERT_TRUE(wide.save(QString::fromStdString((dir / "wide.png").string())));

    EXPECT_TRUE(QLUtility::CreateThumbnailForPath((dir / "wide.png").string(), (dir / "thumb.jpg").string()));

    const QImage thumbnail = readJpeg(dir / "thumb.jpg");
    // The longer side is brought down to 150, so 600 x 300 becomes 150 x 75. The colour border
    // then lies at x = 75, well away from the probes at 20 and 130, where scaling could blend the
    // halves.
    EXPECT_EQ(thumbnail.size(), QSize(150, 75));
    EXPECT_GT(thumbnail.pixelColor(20, 37).lightness(), 240);  // transparent shows as white
    EXPECT_TRUE(isBlue(thumbnail.pixelColor(130, 37)));
}

TEST(Thumbnails, ExifTurnedJpegComesOutUpright)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "turned.jpg", jpegTurnedClockwise(redOverBlue(), dir / "plain.jpg"));

    EXPECT_TRUE(QLUtility::CreateThumbnailForPath((dir / "turned.jpg").string(), (dir / "thumb.jpg").string()));

    // Turned a quarter clockwise, the stored top (red) is on the right.
    const QImage thumbnail = readJpeg(dir / "thumb.jpg");
    // Turning comes before the size is settled: 200 x 100 is shown as 100 x 200, and limiting the
    // longer side to 150 gives 75 x 150.
    ASSERT_EQ(thumbnail.size(), QSize(75, 150));
    EXPECT_TRUE(isRed(thumbnail.pixelColor(60, 75)));
    EXPECT_TRUE(isBlue(thumbnail.pixelColor(15, 75)));
}

TEST(Thumbnails, SmallPictureKeepsItsSize)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(redOverBlue().scaled(80, 40).save(QString::fromStdString((dir / "small.bmp").string())));
    EXPECT_TRUE(QLUtility::CreateThumbnailForPath((dir / "small.bmp").string(), (dir / "thumb.jpg").string()));
    // Both sides are already below 150, and a small picture must not be enlarged.
    EXPECT_EQ(readJpeg(dir / "thumb.jpg").size(), QSize(80, 40));
}

// Covers a file with unusable content and a file that does not exist; neither may leave an output
// behind.
TEST(Thumbnails, UnreadablePhotoWritesNothing)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "broken.png", "not a picture");
    EXPECT_FALSE(QLUtility::CreateThumbnailForPath((dir / "broken.png").string(), (dir / "thumb.jpg").string()));
    EXPECT_FALSE(QLUtility::CreateThumbnailForPath((dir / "missing.jpg").string(), (dir / "thumb.jpg").string()));
    EXPECT_FALSE(fs::exists(dir / "thumb.jpg"));
}

namespace {

// Pairs a source file name with the built-in picture expected for it.
struct BuiltInCase {
    const char* source;
    const char* picture;
};

class BuiltInThumbnail : public testing::TestWithParam<BuiltInCase> {};

}  // namespace

TEST_P(BuiltInThumbnail, IsACopyOfThePictureForTheType)
{
    testsupport::TempDir dir;
    // The content is the same for each row, so the choice of picture can depend on nothing but the
    // file name.
    testsupport::writeFile(dir / GetParam().source, "content");
    EXPECT_TRUE(QLUtility::CreateThumbnailForPath((dir / GetParam().source).string(), (dir / "thumb.jpg").string()));
    // The picture's bytes are copied without conversion: for report.docx, thumb.jpg holds the
    // content of a .png file.
    EXPECT_EQ(readFile(dir / "thumb.jpg"), builtIn(GetParam().picture));
}

INSTANTIATE_TEST_SUITE_P(
    Types, BuiltInThumbnail,
    testing::Values(BuiltInCase{"report.docx", "Word_doc_thumb.png"}, BuiltInCase{"lesson.qlbk", "QlbkThumbnail.png"},
                    BuiltInCase{"board.iwb", "IwbThumbnail.bmp"}, BuiltInCase{"song.mp3", "thumb-thumbnail.png"},
                    BuiltInCase{"game.swf", "Interactive_media_thumb.jpg"},
                    BuiltInCase{"notes.txt", "type_unknown.png"}, BuiltInCase{"picked.qle", "type_unknown.png"}));

TEST(Thumbnails, BrokenVideoGivesTheVideoPicture)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "broken.mp4", "this is no movie");
    // Unlike a broken photo, a broken video reports failure and still leaves a thumbnail, the
    // stock video picture.
    EXPECT_FALSE(QLUtility::CreateThumbnailForPath((dir / "broken.mp4").string(), (dir / "thumb.jpg").string()));
    EXPECT_EQ(readFile(dir / "thumb.jpg"), builtIn(QLUtility::kVideoPicture));
    // Two entries are the movie and the thumbnail, so no temporary frame may remain in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(Thumbnails, VideoGivesAJpegOfItsFrame)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    // A missing ffmpeg fails the test; it is not skipped.
    ASSERT_FALSE(ffmpeg.isEmpty()) << "ffmpeg is needed (scripts/install-deps)";
    testsupport::TempDir dir;
    const QString movie = QString::fromStdString((dir / "clip.mp4").string());
    QProcess make;
    // Generates one second of plain red at 320 x 240, ten frames, so no movie file has to be kept
    // with the tests.
    make.start(ffmpeg, {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "color=c=red:size=320x240:rate=10:duration=1",
                        "-c:v", "mpeg4", "-pix_fmt", "yuv420p", movie});
    // False when ffmpeg could not start or ran for more than a minute; the exit code has a meaning
    // only after this.
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

    EXPECT_TRUE(QLUtility::CreateThumbnailForPath(movie.toStdString(), (dir / "thumb.jpg").string()));

    const QImage thumbnail = readJpeg(dir / "thumb.jpg");
    EXPECT_EQ(thumbnail.width(), 150);
    // 240 * 150 / 320 is 112.5, so the tolerance accepts rounding either way.
    EXPECT_NEAR(thumbnail.height(), 113, 1);
    EXPECT_TRUE(isRed(thumbnail.pixelColor(75, 56)));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(ImageFiles, PngCopyOfAnImage)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "turned.jpg", jpegTurnedClockwise(redOverBlue(), dir / "plain.jpg"));

    EXPECT_TRUE(QLUtility::CreatePNGFile((dir / "turned.jpg").string(), (dir / "copy.png").string()));

    QImageReader reader(QString::fromStdString((dir / "copy.png").string()));
    EXPECT_EQ(reader.format(), "png");
    // The copy is turned upright but not scaled down: the stored 200 x 100 becomes 100 x 200.
    EXPECT_EQ(reader.size(), QSize(100, 200));
}

TEST(ImageFiles, NoPngFromAFileThatIsNoImage)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "text.png", "not a picture");
    testsupport::writeFile(dir / "old.png", "kept");
    EXPECT_FALSE(QLUtility::CreatePNGFile((dir / "text.png").string(), (dir / "copy.png").string()));
    // A failed call must keep an existing target as it was, so opening the target for writing
    // before the source has been decoded would break this.
    EXPECT_FALSE(QLUtility::CreatePNGFile((dir / "text.png").string(), (dir / "old.png").string()));
    EXPECT_FALSE(fs::exists(dir / "copy.png"));
    EXPECT_EQ(readFile(dir / "old.png"), "kept");
}

TEST(ImageFiles, SizeOfAnImage)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(redOverBlue().save(QString::fromStdString((dir / "plain.png").string())));
    testsupport::writeFile(dir / "turned.jpg", jpegTurnedClockwise(redOverBlue(), dir / "plain.jpg"));
    testsupport::writeFile(dir / "text.png", "not a picture");

    std::unique_ptr<QLRect> plain = QLUtility::SizeForImageFromPath((dir / "plain.png").string());
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, QLRect(0, 0, 200, 100));
    std::unique_ptr<QLRect> turned = QLUtility::SizeForImageFromPath((dir / "turned.jpg").string());
    ASSERT_TRUE(turned);
    // The size is the one shown after turning, with width and height swapped against the stored
    // pixels.
    EXPECT_EQ(*turned, QLRect(0, 0, 100, 200));
    // A null result stands for no readable image, whether the content is wrong or the file is
    // missing.
    EXPECT_FALSE(QLUtility::SizeForImageFromPath((dir / "text.png").string()));
    EXPECT_FALSE(QLUtility::SizeForImageFromPath((dir / "missing.png").string()));
}
