// Writes tests/effects/data/effects.qlbk: one page of thirteen pictures, one effect each,
// for looking at the effects in the program (make run LESSON=tests/effects/data/effects.qlbk).

#include "factory/LessonPackages.h"
#include "support/ZipBuilder.h"
#include "support/ZipReader.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A 360 x 260 picture of stripes, a disc and a corner mark, on which every effect shows.
std::string patternPicture()
{
    QImage picture(360, 260, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QPainter painter(&picture);
    for (int x = 0; x < 360; x += 40)
        painter.fillRect(QRect(x, 0, 20, 260), QColor(250, 200, 40));
    // The disc is drawn after the stripes and covers them; its edge comes from the painter's
    // default pen, since no other is set.
    painter.setBrush(QColor(200, 30, 60));
    painter.drawEllipse(QPointF(180, 130), 70, 70);
    painter.fillRect(QRect(0, 0, 60, 40), Qt::black);
    // Painting ends here so that the picture is no longer a paint device in use when it is encoded
    // below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The package again with each picture replaced by the pattern.
void replacePictures(const std::string& path)
{
    // The new package is gathered in memory while the old file is still being read, and it goes to
    // the same path after the last entry is in. Writing earlier would destroy the source of the
    // entries still to come. A failed write is reported by the ASSERT, which leaves this function
    // but not the calling test.
    testsupport::ZipBuilder package;
    const std::string pattern = patternPicture();
    for (const std::string& name : testsupport::zipEntryNames(path))
        package.add(name, name.ends_with("/picture.png") ? pattern : testsupport::zipEntryBytes(path, name), true);
    ASSERT_TRUE(package.write(path));
}

// Entry i belongs to the picture numbered i + 1, and the loop below counts to 13, so the list and
// the loop must change together. The key colour of the ninth entry is close to Qt::darkCyan, the
// ground of the pattern, so that effect has something to work on.
const char* const kEffects[] = {
    R"(<SwirlEffect Strength="10"/>)",
    R"(<WaveWarpEffect WaveSize="64"/>)",
    R"(<RippleEffect Amplitude="0.1" Frequency="70"/>)",
    R"(<PixelateEffect PixelCounts="50"/>)",
    R"(<DropShadowEffect Color="#FF000000" Angle="315" Distance="5"/>)",
    R"(<BlurEffect Amount="5"/>)",
    R"(<ZoomBlurEffect Amount="0.1"/>)",
    R"(<DirectionalBlurEffect Amount="0.05" Angle="180"/>)",
    R"(<ColourKeyEffect Color="#FF008B8B" Tolerance="0.5"/>)",
    R"(<OldMovieEffect/>)",
    R"(<MonochromeEffect/>)",
    R"(<InvertColourEffect/>)",
    R"(<BrightnessContrastEffect Brightness="0" Contrast="0.5"/>)",
};

TEST(EffectsLesson, ThirteenPicturesWithAnEffectEach)
{
    std::string elements;
    for (int i = 0; i < 13; ++i) {
        const std::string n = std::to_string(i + 1);
        // Two digits are needed to fill the twelve-digit last group of the source id: i = 0 gives
        // 01 and i = 12 gives 13.
        const std::string id = (i + 1 < 10 ? "0" : "") + n;
        // Four pictures to a row, 240 apart across and 180 down. For i = 5 the column is 1 and the
        // row 1, so Left is 270 and Top 200; i = 12 starts the fourth row at Top 560 and ends at
        // 690, inside the page height of 768.
        elements += "      <Image Id=\"picture-" + n + "\" RotateAngle=\"0\" Left=\"" + std::to_string(30 + (i % 4) * 240) +
                    "\" Top=\"" + std::to_string(20 + (i / 4) * 180) +
                    "\" Width=\"180\" Height=\"130\" Opacity=\"1\" IsLocked=\"false\" LockStateValue=\"None\" Reflection=\"None\">\n"
                    "        <Behaviors/>\n        " + kEffects[i] +
                    "\n        <Source>00000000-0000-4000-8000-0000000000" + id + "/picture.png</Source>\n      </Image>\n";
    }
    const std::string path = std::string(QL_TEST_DATA_DIR) + "/effects.qlbk";
    std::filesystem::remove(path);
    const std::string content = factorytest::writeModelPackage(factorytest::lessonXml(factorytest::pageXml("page-1", 1024, 768, elements)), path);
    ASSERT_FALSE(content.empty());
    replacePictures(path);
    // The leading angle bracket matters: without it BlurEffect would also be found inside
    // ZoomBlurEffect and DirectionalBlurEffect.
    for (const char* name : {"SwirlEffect", "WaveWarpEffect", "RippleEffect", "PixelateEffect", "DropShadowEffect", "BlurEffect",
                             "ZoomBlurEffect", "DirectionalBlurEffect", "ColourKeyEffect", "OldMovieEffect", "MonochromeEffect",
                             "InvertColourEffect", "BrightnessContrastEffect"})
        EXPECT_NE(content.find(std::string("<") + name), std::string::npos) << name;
}

}  // namespace
