/*
 * Tests the image filters, which are created by name, configured through string keys and asked for
 * an outputImage. The helpers build small pictures and filters and compare results with a
 * tolerance of one step per channel, as rounding may differ. A table of built-in filters runs as a
 * parameterised suite, with each entry carrying its own check. The tests after it cover the
 * registry, the handling of unknown keys and bad values, and inputs that are empty or extreme.
 */
#include "platform/gui/ImageFilter.h"

#include <QColor>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/gui/ImageFilterRegistry.h"

namespace {

using platform::Color;
using platform::ImageFilter;

// Callers pass transparent or opaque colours; fill converts them to the premultiplied format.
QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// Random premultiplied pixels, some of them partly transparent.
QImage noise(int width, int height, quint32 seed = 7)
{
    // A seeded generator gives the same picture on each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every third diagonal is opaque, starting at (0, 0); the other pixels get a random
            // alpha from 0 to 255.
            const int alpha = (x + y) % 3 == 0 ? 255 : random.bounded(256);
            picture.setPixel(x, y, qPremultiply(qRgba(random.bounded(256), random.bounded(256), random.bounded(256), alpha)));
        }
    }
    return picture;
}

// Returns null for an unknown name, without touching the inputs. Keys that are not given keep the
// filter's defaults. Most callers use the result directly, so the name has to be a registered one.
std::unique_ptr<ImageFilter> filter(const char* name, const std::map<QString, QVariant>& inputs)
{
    auto made = ImageFilter::filterWithName(QString::fromLatin1(name));
    if (made) {
        for (const auto& [key, value] : inputs) {
            made->setValue(key, value);
        }
    }
    return made;
}

// Compares the alpha as well as the colours, and one channel beyond the tolerance is enough to
// fail.
bool within(QRgb a, QRgb b, int tolerance = 1)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
        std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Counts the pixels where the pictures differ by more than 1/255, among those that pass.
int differences(const QImage& a, const QImage& b, const std::function<bool(int, int)>& where = {})
{
    // The loops follow the size of a, so b must be at least as large. Without a predicate the
    // whole picture is compared.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((!where || where(x, y)) && !within(a.pixel(x, y), b.pixel(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// Takes components from 0 to 1; adding 0.5 rounds to the nearest step. White at alpha 1/9 gives
// 28.33 + 0.5, so 28 in each channel after premultiplying.
QRgb premultiplied(double r, double g, double b, double a)
{
    return qPremultiply(qRgba(int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a * 255 + 0.5)));
}

struct BuiltInCase {
    const char* what;
    std::function<void()> check;
};

// The parameter holds the whole check, so one test body serves the table, and a new filter case
// needs just a new entry.
class BuiltInFilters : public testing::TestWithParam<BuiltInCase> { };

TEST_P(BuiltInFilters, BehaveOnSmallFixtures) { GetParam().check(); }

const BuiltInCase kBuiltInCases[] = {
    {"invert twice gives the input, alpha kept",
     [] {
         const QImage input = noise(16, 12);
         const QImage once = filter("CIColorInvert", {{"inputImage", input}})->outputImage();
         const QImage twice = filter("CIColorInvert", {{"inputImage", once}})->outputImage();
         EXPECT_EQ(differences(twice, input), 0);
         EXPECT_EQ(qAlpha(once.pixel(1, 0)), qAlpha(input.pixel(1, 0)));
         // This pixel is opaque, as (0 + 0) % 3 is 0, and 255 - v never equals v for a whole
         // number, so inverting must change it. A fully transparent pixel would stay the same.
         EXPECT_NE(once.pixel(0, 0), input.pixel(0, 0));
     }},
    {"monochrome 0.7 grey at intensity 1 turns white into 0.7 grey",
     [] {
         const QImage out = filter("CIColorMonochrome", {{"inputImage", filled(4, 4, Qt::white)},
                                                         {"inputColor", QVariant::fromValue(Color(0.7f, 0.7f, 0.7f))},
                                                         {"inputIntensity", 1.0}})
                                ->outputImage();
         // White has full brightness, so at full intensity the result is the tint itself.
         EXPECT_TRUE(within(out.pixel(2, 2), premultiplied(0.7, 0.7, 0.7, 1)));
     }},
    {"false colour maps black and white onto its two colours",
     [] {
         QImage input = filled(2, 1, Qt::black);
         // One black and one white pixel test both ends of the mapping at once.
         input.setPixel(1, 0, qRgba(255, 255, 255, 255));
         const QImage out = filter("CIFalseColor", {{"inputImage", input},
                                                    {"inputColor0", QVariant::fromValue(Color(1, 1, 1, 0.14f))},
                                                    {"inputColor1", QVariant::fromValue(Color(1, 0.9f, 0.8f, 1))}})
                                ->outputImage();
         // The alpha of the colour must come through too: 0.14 gives 36, so the premultiplied
         // pixel is 36 in all four channels.
         EXPECT_TRUE(within(out.pixel(0, 0), premultiplied(1, 1, 1, 0.14)));
         EXPECT_TRUE(within(out.pixel(1, 0), premultiplied(1, 0.9, 0.8, 1)));
     }},
    {"colour controls (0, 1, 1) is the identity",
     [] {
         const QImage input = noise(16, 12);
         const QImage out = filter("CIColorControls",
                                   {{"inputImage", input}, {"inputBrightness", 0.0}, {"inputContrast", 1.0}, {"inputSaturation", 1.0}})
                                ->outputImage();
         EXPECT_EQ(differences(out, input), 0);
     }},
    {"colour controls keep mid-grey at any contrast",
     [] {
         for (double contrast : {0.25, 0.5, 2.0}) {
             const QImage out = filter("CIColorControls", {{"inputImage", filled(2, 2, QColor(128, 128, 128))}, {"inputContrast", contrast}})
                                    ->outputImage();
             // The middle, 0.5, lies at 127.5. Contrast 2 about that point would move 128 to
             // 128.5, which is still within the tolerance.
             EXPECT_TRUE(within(out.pixel(0, 0), qRgb(128, 128, 128))) << contrast;
         }
     }},
    {"colour controls' brightness +0.2 adds 0.2",
     [] {
         const QImage out = filter("CIColorControls", {{"inputImage", filled(2, 2, QColor(102, 51, 0))}, {"inputBrightness", 0.2}})
                                ->outputImage();
         // 0.2 of 255 is 51, so 102, 51 and 0 become 153, 102 and 51.
         EXPECT_TRUE(within(out.pixel(1, 1), qRgb(153, 102, 51)));
     }},
    {"pixellate at scale 25 about (50, 50) gives 16 uniform blocks",
     [] {
         // The centre is a multiple of the scale, so the block edges fall on 0, 25, 50 and 75 and
         // no partial blocks arise at the borders.
         const QImage out = filter("CIPixellate", {{"inputImage", noise(100, 100)}, {"inputScale", 25.0}, {"inputCenter", QPointF(50, 50)}})
                                ->outputImage();
         QSet<QRgb> colours;
         for (int y = 0; y < 100; ++y) {
             for (int x = 0; x < 100; ++x) {
                 // Integer division finds the first pixel of the block: x = 37 gives 37 / 25 * 25
                 // = 25. ASSERT leaves the check at the first mismatch instead of reporting
                 // thousands of pixels.
                 ASSERT_EQ(out.pixel(x, y), out.pixel(x / 25 * 25, y / 25 * 25)) << x << "," << y;
             }
         }
         for (int y = 0; y < 100; y += 25) {
             for (int x = 0; x < 100; x += 25) {
                 colours.insert(out.pixel(x, y));
             }
         }
         // Four blocks by four, each with its own colour; fewer colours would mean that blocks had
         // been merged or sampled from the same place.
         EXPECT_EQ(colours.size(), 16);
     }},
    {"box blur at radius 1 spreads one white pixel into a 3 x 3 of 1/9",
     [] {
         QImage input = filled(5, 5, Qt::transparent);
         input.setPixel(2, 2, qRgba(255, 255, 255, 255));
         const QImage out = filter("CIBoxBlur", {{"inputImage", input}, {"inputRadius", 1.0}})->outputImage();
         for (int y = 0; y < 5; ++y) {
             for (int x = 0; x < 5; ++x) {
                 // Radius 1 reaches one pixel to each side, so the white pixel at (2, 2) spreads
                 // over columns and rows 1 to 3. Outside them the picture must stay fully
                 // transparent.
                 const bool inside = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1;
                 EXPECT_TRUE(within(out.pixel(x, y), inside ? premultiplied(1, 1, 1, 1.0 / 9) : 0u)) << x << "," << y;
             }
         }
         // Radius 0 must give back the input exactly, without the tolerance used above.
         EXPECT_EQ(filter("CIBoxBlur", {{"inputImage", input}, {"inputRadius", 0.0}})->outputImage(), input);
     }},
    {"twirl leaves its centre and everything beyond its radius unchanged",
     [] {
         const QImage input = noise(100, 100);
         const QImage out = filter("CITwirlDistortion", {{"inputImage", input},
                                                         {"inputCenter", QPointF(50.5, 50.5)},
                                                         {"inputRadius", 30.0},
                                                         {"inputAngle", 2.0}})
                                ->outputImage();
         EXPECT_EQ(differences(out, input, [](int x, int y) { return std::hypot(x - 50, y - 50) >= 30; }), 0);
         EXPECT_EQ(out.pixel(50, 50), input.pixel(50, 50));
         // The circle covers about 2800 pixels. Requiring over 100 changed ones rules out a filter
         // that just returns its input.
         EXPECT_GT(differences(out, input), 100);
     }},
    {"ripple with the picture as target leaves pixels off the ring unchanged",
     [] {
         const QImage input = noise(100, 100);
         const QImage out = filter("CIRippleTransition", {{"inputImage", input},
                                                          {"inputTargetImage", input},
                                                          {"inputCenter", QPointF(50, 50)},
                                                          {"inputExtent", QRectF(0, 0, 100, 100)},
                                                          {"inputTime", 0.3},
                                                          {"inputWidth", 10.0}})
                                ->outputImage();
         // Ring: outer edge 0.3 × (70.7 + 10) ≈ 24.2, inner ≈ 14.2.
         const auto offRing = [](int x, int y) {
             // Measures from the middle of the pixel, hence the added 0.5.
             const double d = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
             // The limits leave somewhat more than half a pixel of margin on both sides of the
             // ring, so pixels on its edge are not judged.
             return d < 13.5 || d > 25;
         };
         EXPECT_EQ(differences(out, input, offRing), 0);
         EXPECT_GT(differences(out, input), 0);
     }},
    {"addition adds and clamps",
     [] {
         const QImage out = filter("CIAdditionCompositing",
                                   {{"inputImage", filled(3, 3, QColor(200, 100, 50))}, {"inputBackgroundImage", filled(3, 3, QColor(100, 100, 100))}})
                                ->outputImage();
         // Red would be 200 + 100 = 300 and stops at 255; green and blue add up to 200 and 150
         // without clamping.
         EXPECT_TRUE(within(out.pixel(1, 1), qRgb(255, 200, 150)));
     }},
    {"crop keeps the rectangle's pixels",
     [] {
         const QImage input = noise(40, 40);
         const QImage out = filter("CICrop", {{"inputImage", input}, {"inputRectangle", QRectF(10, 5, 20, 30)}})->outputImage();
         // Compares the whole images, so the result must also have the size of the rectangle, 20 x
         // 30, with its origin counted from the top left.
         EXPECT_EQ(out, input.copy(10, 5, 20, 30));
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, BuiltInFilters, testing::ValuesIn(kBuiltInCases));

TEST(ImageFilterRegistry, UnknownNameGivesNoFilter)
{
    // An unknown name is reported by a null pointer; the known name below shows that the lookup
    // itself works.
    EXPECT_EQ(ImageFilter::filterWithName(QStringLiteral("CINoSuchFilter")), nullptr);
    EXPECT_NE(ImageFilter::filterWithName(QStringLiteral("CIBoxBlur")), nullptr);
}

TEST(ImageFilterRegistry, TakesFiltersRegisteredAtRunTime)
{
    QString askedFor;
    platform::registerFilter(
        QStringLiteral("TestRunTimeFilter"),
        [&](const QString& name) {
            // The factory receives the requested name and may build whatever filter it likes, here
            // one of the built-in ones.
            askedFor = name;
            return ImageFilter::filterWithName(QStringLiteral("CIColorInvert"));
        },
        {{QStringLiteral("displayName"), QStringLiteral("Test Filter")}});
    EXPECT_NE(ImageFilter::filterWithName(QStringLiteral("TestRunTimeFilter")), nullptr);
    EXPECT_EQ(askedFor, QStringLiteral("TestRunTimeFilter"));
    EXPECT_EQ(platform::ImageFilterRegistry::shared().classAttributes(QStringLiteral("TestRunTimeFilter")).value("displayName"),
              QStringLiteral("Test Filter"));
}

TEST(ImageFilter, IgnoresUnknownKeys)
{
    auto blur = filter("CIBoxBlur", {{"inputNoSuchKey", 3.0}});
    // Setting an unknown key must neither store the value nor add an entry to the attributes.
    EXPECT_FALSE(blur->value(QStringLiteral("inputNoSuchKey")).isValid());
    EXPECT_EQ(blur->customAttributes().count(QStringLiteral("inputNoSuchKey")), 0u);
}

TEST(ImageFilter, NumbersThatAreNotFiniteOrNotNumbersGiveTheDefault)
{
    // The string "12" is among the bad values: text is not converted, even if it reads as a
    // number.
    const QVariant bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), QStringLiteral("12"), QVariant()};
    for (const QVariant& value : bad) {
        // Starts from 3, so that the result shows a return to the default of 10 and not merely
        // that the old value was kept.
        auto blur = filter("CIBoxBlur", {{"inputRadius", 3.0}});
        blur->setValue(QStringLiteral("inputRadius"), value);
        EXPECT_EQ(blur->value(QStringLiteral("inputRadius")).toDouble(), 10.0) << value.toString().toStdString();
    }
    // One bad coordinate discards the whole point: the valid 3 is not kept, and the default (150,
    // 150) takes its place.
    auto twirl = filter("CITwirlDistortion", {{"inputCenter", QPointF(std::nan(""), 3)}});
    EXPECT_EQ(twirl->value(QStringLiteral("inputCenter")).toPointF(), QPointF(150, 150));
}

TEST(ImageFilter, SetDefaultsKeepsTheImage)
{
    const QImage input = noise(4, 4);
    auto blur = filter("CIBoxBlur", {{"inputImage", input}, {"inputRadius", 3.0}});
    blur->setDefaults();
    EXPECT_EQ(blur->value(QStringLiteral("inputRadius")).toDouble(), 10.0);
    // The image is an input without a default to return to, so it stays while the radius goes from
    // 3 back to 10.
    EXPECT_EQ(blur->value(QStringLiteral("inputImage")).value<QImage>(), input);
    const auto& radius = blur->customAttributes().at(QStringLiteral("inputRadius"));
    EXPECT_EQ(radius.type, platform::FilterValueType::Scalar);
    EXPECT_EQ(radius.sliderMax, 100.0);
}

TEST(ImageFilter, NullOrEmptyImageGivesNoOutput)
{
    for (const char* name : {"CIColorInvert", "CIBoxBlur", "CIPixellate", "CICrop", "CIAdditionCompositing"}) {
        EXPECT_TRUE(filter(name, {})->outputImage().isNull()) << name;
        // A width of 0 makes the QImage null, so this covers an image that was set but holds no
        // pixels, next to the one not set at all above.
        EXPECT_TRUE(filter(name, {{"inputImage", QImage(0, 10, QImage::Format_ARGB32_Premultiplied)}})->outputImage().isNull()) << name;
    }
}

// Values a lesson may hand over: each filter ends with a picture of the input's size.
TEST(ImageFilter, ExtremeInputsAreKeptToThePicture)
{
    // Large enough that work growing with an unbounded radius or scale would show up as a very
    // slow test.
    const QImage input = noise(1000, 750);
    struct Extreme {
        const char* name;
        const char* key;
        QVariant value;
    };
    // 1e30 is far beyond the range of int, so values have to be limited before they become pixel
    // counts. Zero and negative sizes are included because they could lead to empty blocks or
    // divisions by zero.
    const Extreme extremes[] = {
        {"CIBoxBlur", "inputRadius", 1e30},          {"CIBoxBlur", "inputRadius", -5.0},
        {"CIPixellate", "inputScale", 1e30},         {"CIPixellate", "inputScale", 0.0},
        {"CIPixellate", "inputScale", -3.0},         {"CIPixellate", "inputCenter", QPointF(1e30, -1e30)},
        {"CITwirlDistortion", "inputRadius", 1e30},  {"CITwirlDistortion", "inputAngle", 1e30},
        {"CITwirlDistortion", "inputRadius", -1.0},  {"CIRippleTransition", "inputWidth", 1e30},
        {"CIRippleTransition", "inputTime", 1e30},   {"CIRippleTransition", "inputExtent", QRectF(-1e30, -1e30, 2e30, 2e30)},
        {"CIRippleTransition", "inputScale", -1e30}, {"CIColorControls", "inputContrast", 1e30},
    };
    for (const Extreme& extreme : extremes) {
        auto made = filter(extreme.name, {{"inputImage", input}, {extreme.key, extreme.value}});
        if (QString::fromLatin1(extreme.name) == QLatin1String("CIRippleTransition")) {
            // Puts the transition halfway, so that the ring is really drawn with the extreme
            // value.
            made->setValue(QStringLiteral("inputTime"), 0.5);
            // Set again because, for the inputTime case, the line above has just replaced the
            // extreme value with 0.5.
            made->setValue(QString::fromLatin1(extreme.key), extreme.value);
        }
        // The pixels themselves are not judged, just that a picture of 1000 x 750 comes out.
        EXPECT_EQ(made->outputImage().size(), input.size()) << extreme.name << " " << extreme.key;
    }
}

}  // namespace
