/*
 * Renders effects directly from a picture, without a page or a dialog, and checks the pixels that
 * come out and the values that go into the filter. Those inputs are read back from the effect's
 * filter by name, so a render has to come first. The cache key tells a picture passed through
 * untouched from an equal copy, a difference that comparing pixels cannot show. The zoom and
 * directional blurs are tested through an offline renderer instead, which is made by the first
 * render of a big enough picture and dropped on a resize.
 */
#include "drawables/QLDrawableShape.h"
#include "effects/QLBlurEffects.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "effects/QLImageUtils.h"
#include "platform/gui/Color.h"
#include "platform/gui/ImageFilter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Color;

// A picture whose halves and corners differ, so that a mirror shows.
QImage asymmetric(int width = 60, int height = 40)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgb(30, 60, 200));
    QPainter painter(&picture);
    // At the default 60 x 40, red covers the 20 x 20 pixels at the top left and yellow the 8 x 6
    // from (52, 34). Neither has a twin on the other side, so a flip in either direction changes
    // the picture.
    painter.fillRect(QRect(0, 0, width / 3, height / 2), QColor(220, 40, 40));
    painter.fillRect(QRect(width - 8, height - 6, 8, 6), QColor(250, 250, 20));
    return picture;
}

template <class T>
std::shared_ptr<T> made(int type)
{
    // Null if the type number belongs to another class. The tests use the result at once, so
    // number and class must match.
    return std::dynamic_pointer_cast<T>(QLEffect::effectWithType(type));
}

std::shared_ptr<QLDrawableShape> shapeOfSize(QSizeF size)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(QPointF(30, 40), size));
    shape->setCanFillPath(true);
    shape->setFillColor(Color(0.1f, 0.6f, 0.3f));
    return shape;
}

// Reads what the last render handed over, so it needs an effect that has rendered and has kept its
// filter.
QVariant filterInput(const QLEffect& effect, const char* key) { return effect.filter()->value(QString::fromLatin1(key)); }

TEST(EffectRender, BrightnessContrastHandsTheMappedValuesAndIsOffAtBothMinimums)
{
    const auto effect = made<QLAdjustBrightnessContrastEffect>(13);
    const QImage picture = asymmetric();
    EXPECT_FALSE(effect->applyEffectWithElementImage(picture).isNull());
    // The defaults are 0.5 for both values. Brightness is mapped to 0, while contrast arrives as
    // it is.
    EXPECT_DOUBLE_EQ(filterInput(*effect, "inputBrightness").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(filterInput(*effect, "inputContrast").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(filterInput(*effect, "inputSaturation").toDouble(), 0.8);
    // The minimums of the two ranges, 0 for brightness and 1 for contrast. With both there the
    // picture comes out unchanged.
    effect->value(0).current = 0;
    effect->value(1).current = 1;
    const QImage off = effect->applyEffectWithElementImage(picture);
    EXPECT_EQ(off, picture);
    // Equal in its pixels but not the same image: switched off, this effect still gives a copy.
    EXPECT_NE(off.cacheKey(), picture.cacheKey());
}

TEST(EffectRender, CompositionBlursHandTheirPortValues)
{
    const QImage picture = asymmetric();
    const auto zoom = made<QLZoomBlurEffect>(7);
    // The default strength of 0.1 arrives as 0.008.
    EXPECT_NEAR(zoom->attributesFor(picture, picture.size()).value("inputAmount").toDouble(), 0.008, 1e-7);
    const auto directional = made<QLDirectionalBlurEffect>(8);
    const QVariantMap attributes = directional->attributesFor(picture, picture.size());
    EXPECT_NEAR(attributes.value("inputRadius").toDouble(), 5.0, 1e-4);
    EXPECT_FLOAT_EQ(attributes.value("inputAngle").toFloat(), -180);
    // 90 and 180 come out negated, and 200 comes out as 200 - 180 = 20. The pair for 180 pins down
    // the side on which the boundary falls.
    for (const auto& [angle, mapped] : {std::pair(200.0f, 20.0f), std::pair(90.0f, -90.0f), std::pair(180.0f, -180.0f)}) {
        directional->setAngle(angle);
        EXPECT_FLOAT_EQ(directional->mapAngle(), mapped) << angle;
    }
}

TEST(EffectRender, MosaicMakesCentredBlocksOfHalfTheCount)
{
    const auto mosaic = made<QLMosaicEffect>(4);
    const QImage picture = asymmetric(100, 80);
    mosaic->applyEffectWithElementImage(picture);
    // Half of the default count of 50. The centre is the middle of the 100 x 80 picture.
    EXPECT_DOUBLE_EQ(filterInput(*mosaic, "inputScale").toDouble(), 25.0);
    EXPECT_EQ(filterInput(*mosaic, "inputCenter").toPointF(), QPointF(50, 40));
    mosaic->setPixelCount(0);
    // A count of 0 gives the picture itself, not a copy.
    EXPECT_EQ(mosaic->applyEffectWithElementImage(picture).cacheKey(), picture.cacheKey());
}

TEST(EffectRender, DropShadowAddsTheMarginAndOffsetsTheShadowByQuadrant)
{
    const auto shadow = made<QLDropShadowEffect>(5);
    QImage picture(100, 50, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const QImage out = shadow->applyEffectWithElementImage(picture);
    // The margin is 10 pixels on each side: 100 + 20 by 50 + 20.
    ASSERT_EQ(out.size(), QSize(120, 70));
    EXPECT_EQ(out.pixel(10, 10), qRgb(255, 0, 0));
    // The picture's last pixel: 10 + 100 - 1 = 109 across and 10 + 50 - 1 = 59 down. With the
    // check on (10, 10), it fixes where the picture lies.
    EXPECT_EQ(out.pixel(109, 59), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(out.pixel(9, 9)), 0);
    // 315 degrees: the shadow lies below and to the right.
    EXPECT_GT(qAlpha(out.pixel(112, 62)), 100);
    EXPECT_LT(qAlpha(out.pixel(7, 7)), 10);
    EXPECT_EQ(shadow->mapAngleToRespectiveQuadrant(), QPointF(5, 5));
    // The angle only chooses the signs, and both axes get the full distance of 5. With y pointing
    // down, 45 degrees gives (5, -5), and 0 falls in with 315 at (5, 5).
    const std::pair<float, QPointF> quadrants[] = {{45, {5, -5}}, {135, {-5, -5}}, {225, {-5, 5}}, {0, {5, 5}}};
    for (const auto& [angle, offset] : quadrants) {
        shadow->value(QLDropShadowEffect::Angle).current = angle;
        EXPECT_EQ(shadow->mapAngleToRespectiveQuadrant(), offset) << angle;
    }
    // With angle and distance both at 0 the picture is passed through, without even the margin.
    shadow->value(QLDropShadowEffect::Angle).current = 0;
    shadow->value(QLDropShadowEffect::Distance).current = 0;
    EXPECT_EQ(shadow->applyEffectWithElementImage(picture).cacheKey(), picture.cacheKey());
}

TEST(EffectRender, RippleHandsWidthAndTimeAndReusesItsFilter)
{
    const auto ripple = made<QLRippleEffect>(3);
    const QImage picture = asymmetric();
    ripple->applyEffectWithElementImage(picture);
    const auto first = ripple->filter();
    ASSERT_TRUE(first);
    // The default strength of 0.1 becomes a width of 5, and the next line expects the default
    // frequency of 70 as a time of 0.42.
    EXPECT_NEAR(filterInput(*ripple, "inputWidth").toDouble(), 5.0, 1e-5);
    EXPECT_NEAR(filterInput(*ripple, "inputTime").toDouble(), 0.42, 1e-5);
    EXPECT_FALSE(filterInput(*ripple, "inputShadingImage").value<QImage>().isNull());
    ripple->applyEffectWithElementImage(picture);
    // Compares pointers: the second render has to use the same filter object again.
    EXPECT_EQ(ripple->filter(), first);
}

TEST(EffectRender, BoxBlurBelowRadiusOneCopiesTheRest)
{
    const auto blur = made<QLStandardBlurEffect>(6);
    const QImage picture = asymmetric();
    // The filter's radius is ten times the value, as the default of 5 gives 50. So 0.05 means 0.5,
    // which is below one and only copies, while the 0.1 further down means exactly 1 and blurs.
    blur->value(0).current = 0.05f;
    const QImage copy = blur->applyEffectWithElementImage(picture);
    EXPECT_EQ(copy, picture);
    EXPECT_NE(copy.cacheKey(), picture.cacheKey());
    blur->value(0).current = 0.1f;
    EXPECT_NE(blur->applyEffectWithElementImage(picture), picture);
}

TEST(EffectRender, SwirlTwirlsAboutTheCentre)
{
    const auto swirl = made<QLSwirlEffect>(1);
    const QImage picture = asymmetric(80, 40);
    swirl->applyEffectWithElementImage(picture);
    EXPECT_DOUBLE_EQ(filterInput(*swirl, "inputRadius").toDouble(), 250.0);
    // The default strength of 10 turns into an angle of 30.
    EXPECT_DOUBLE_EQ(filterInput(*swirl, "inputAngle").toDouble(), 30.0);
    EXPECT_EQ(filterInput(*swirl, "inputCenter").toPointF(), QPointF(40, 20));
}

TEST(EffectRender, ATargetsSizeIsTheOutputsSize)
{
    for (int type : {1, 6}) {
        const auto effect = QLEffect::effectWithType(type);
        const auto shape = shapeOfSize(QSizeF(200, 100));
        effect->setTargetElement(shape);
        const QSizeF bounds = shape->bounds().size();
        // The picture is 50 x 50, so the size can only have come from the target's bounds, cut to
        // whole pixels.
        EXPECT_EQ(effect->applyEffectWithElementImage(asymmetric(50, 50)).size(), QSize(int(bounds.width()), int(bounds.height())))
            << type;
    }
}

// The wave works on a picture padded to 128 x 64 for an input of 100 x 60, and the padding must
// not show in the result.
TEST(EffectRender, WavePadsToPowersOfTwoAndCropsBack)
{
    const auto wave = made<QLWaveEffect>(2);
    const QImage out = wave->applyEffectWithElementImage(asymmetric(100, 60));
    EXPECT_EQ(out.size(), QSize(100, 60));
    // Unlike the ripple, the wave keeps no filter after a render, and the second render below
    // checks that this stays so.
    EXPECT_EQ(wave->filter(), nullptr);
    // 0 stays 0 and a power of two stays as it is; other numbers go up, such as 3 to 4 and 100 to
    // 128.
    const std::pair<quint32, quint32> roundings[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {100, 128}, {256, 256}};
    for (const auto& [v, rounded] : roundings)
        EXPECT_EQ(QLWaveEffect::roundUpToNextPowerOfTwo(v), rounded) << v;
    wave->applyEffectWithElementImage(asymmetric(100, 60));
    EXPECT_EQ(wave->filter(), nullptr);
    // An empty picture gives an empty result.
    EXPECT_TRUE(wave->applyEffectWithElementImage(QImage()).isNull());
}

TEST(EffectRender, WaveWorksOutOnlyThePartTheCropKeeps)
{
    const auto wave = made<QLWaveEffect>(2);
    // Builds by hand the padded picture for a 100 x 60 input: the picture at the top left, the
    // rest transparent.
    QImage padded(128, 64, QImage::Format_ARGB32_Premultiplied);
    padded.fill(Qt::transparent);
    // The painter is a temporary and ends with this statement, so the picture is finished before
    // the filter gets it.
    QPainter(&padded).drawImage(0, 0, asymmetric(100, 60));
    const auto filter = platform::ImageFilter::filterWithName(QStringLiteral("QLWaveFilter"));
    ASSERT_NE(filter, nullptr);
    filter->setValue("inputImage", padded);
    // The default of 64 gives 64 * 0.0625 - 2 = 2.
    filter->setValue("inputStrength", double(wave->value(0).current) * 0.0625 - 2);
    // Taken before an extent is set, so it covers the full padded size and can serve as the
    // reference for the parts.
    const QImage whole = filter->outputImage();
    ASSERT_EQ(whole.size(), QSize(128, 64));
    for (const QRect part : {QRect(0, 0, 100, 60), QRect(10, 5, 20, 30)}) {
        filter->setValue("inputExtent", QRectF(part));
        EXPECT_EQ(filter->outputImage(), whole.copy(part));
    }
    // Starts at 200, beyond the width of 128, so nothing is left to work out.
    filter->setValue("inputExtent", QRectF(200, 0, 10, 10));
    EXPECT_TRUE(filter->outputImage().isNull());
    const QImage out = wave->applyEffectWithElementImage(asymmetric(100, 60));
    // Images of different formats do not compare equal, so the output is brought to the
    // reference's format first.
    EXPECT_EQ(out.convertToFormat(QImage::Format_ARGB32_Premultiplied), whole.copy(0, 0, 100, 60));
}

TEST(EffectRender, TransparentColourBelowZeroIsThePictureItself)
{
    const auto transparent = made<QLTransparentColourEffect>(9);
    const QImage picture = asymmetric();
    // A hide run ends on such a value just below zero, and the effect must then leave the picture
    // alone.
    transparent->value(0).current = -0.1f;
    EXPECT_EQ(transparent->applyEffectWithElementImage(picture).cacheKey(), picture.cacheKey());
}

TEST(EffectRender, TransparentColourWhitensThePixelsNearItsColour)
{
    const auto transparent = made<QLTransparentColourEffect>(9);
    if (!platform::ImageFilter::filterWithName(QStringLiteral("MaskFromColor")))
        GTEST_SKIP() << "the image unit is not built";
    // Exactly the red of the patch at the top left of the picture. The pixel at (2, 2) lies in it,
    // while (40, 30) lies on the blue ground, outside the tolerance.
    transparent->setColor(Color(220 / 255.0f, 40 / 255.0f, 40 / 255.0f));
    transparent->setTolerance(0.05f);
    const QImage picture = asymmetric();
    const QImage out = transparent->applyEffectWithElementImage(picture);
    EXPECT_EQ(out.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(out.pixel(40, 30), picture.pixel(40, 30));
}

// Each filter effect's output is its filter's on the same picture: no stray mirror.
TEST(EffectRender, EffectsMirrorNothing)
{
    const QImage picture = asymmetric();
    struct Case {
        int type;
        const char* filter;
        std::map<QString, QVariant> inputs;
    };
    // The inputs are the ones the effects work out from their defaults for a 60 x 40 picture, with
    // (30, 20) as its centre. A changed default or mapping has to be changed here too.
    const Case cases[] = {
        {12, "CIColorInvert", {}},
        {11, "CIColorMonochrome", {{"inputColor", QVariant::fromValue(Color(0.7f, 0.7f, 0.7f))}, {"inputIntensity", 1.0}}},
        {13, "CIColorControls", {{"inputSaturation", 0.8}, {"inputBrightness", 0.0}, {"inputContrast", 0.5}}},
        {4, "CIPixellate", {{"inputScale", 25.0}, {"inputCenter", QPointF(30, 20)}}},
        {6, "CIBoxBlur", {{"inputRadius", 50.0}}},
        {1, "CITwirlDistortion", {{"inputRadius", 250.0}, {"inputAngle", 30.0}, {"inputCenter", QPointF(30, 20)}}},
    };
    for (const Case& c : cases) {
        auto filter = platform::ImageFilter::filterWithName(QString::fromLatin1(c.filter));
        filter->setValue("inputImage", picture);
        for (const auto& [key, value] : c.inputs)
            filter->setValue(key, value);
        // A new effect per case, so that it renders at its defaults.
        EXPECT_EQ(QLEffect::effectWithType(c.type)->applyEffectWithElementImage(picture), filter->outputImage()) << c.filter;
    }
}

TEST(Compositions, RenderFromSixteenPixelsUp)
{
    const auto zoom = made<QLZoomBlurEffect>(7);
    // One side under 16 is enough to refuse, however long the other is. No renderer is made then
    // either.
    EXPECT_TRUE(zoom->applyEffectWithElementImage(asymmetric(15, 200)).isNull());
    EXPECT_EQ(zoom->offlineRenderer(), nullptr);
    const QImage out = zoom->applyEffectWithElementImage(asymmetric(16, 16));
    EXPECT_EQ(out.size(), QSize(16, 16));
    ASSERT_NE(zoom->offlineRenderer(), nullptr);
    // 16 pixels of 4 bytes each make 64.
    EXPECT_EQ(zoom->offlineRenderer()->scratchBufferRowBytes(), 64u);
}

TEST(Compositions, RowBytesAreTheOutputsStride)
{
    QLOfflineEffectRenderer renderer(QStringLiteral(":/Quillora/Compositions/motionBlur.qtz"), 100, 20);
    ASSERT_TRUE(renderer.setupRenderingContext());
    // 100 pixels take 400 bytes, and 448 is the next multiple of 64. The stride is therefore
    // longer than the pixels, and code that walks the rows must use it.
    EXPECT_EQ(renderer.scratchBufferRowBytes(), 448u);
    EXPECT_TRUE(renderer.setValueForKey(asymmetric(100, 20), QStringLiteral("inputImage")));
    EXPECT_TRUE(renderer.setValueForKey(5.0, QStringLiteral("radius")));
    // An unknown port is reported by the result and does not stop the render that follows.
    EXPECT_FALSE(renderer.setValueForKey(5.0, QStringLiteral("noSuchPort")));
    ASSERT_TRUE(renderer.renderAtTime(1.0));
    EXPECT_EQ(renderer.valueForKey(QStringLiteral("outputImage")).value<QImage>().bytesPerLine(), 448);
}

// A renderer has a fixed size, so a new picture size needs a new one. After resize there is none
// until the next render.
TEST(Compositions, ResizeDropsTheRendererAndTheNextRenderMakesOneOfTheNewSize)
{
    const auto blur = made<QLDirectionalBlurEffect>(8);
    blur->applyEffectWithElementImage(asymmetric(40, 30));
    ASSERT_NE(blur->offlineRenderer(), nullptr);
    blur->resize();
    EXPECT_EQ(blur->offlineRenderer(), nullptr);
    blur->applyEffectWithElementImage(asymmetric(64, 32));
    ASSERT_NE(blur->offlineRenderer(), nullptr);
    EXPECT_EQ(blur->offlineRenderer()->width(), 64u);
    EXPECT_EQ(blur->offlineRenderer()->height(), 32u);
}

TEST(Compositions, NoFileMeansNoRenderAndNoPlay)
{
    QLOfflineEffectRenderer renderer(QString(), 100, 100);
    EXPECT_FALSE(renderer.setupRenderingContext());
    EXPECT_FALSE(renderer.renderAtTime(1.0));
    const auto zoom = made<QLZoomBlurEffect>(7);
    // There has been no render and so there is no renderer, without which this blur does not play:
    // it stays on, at its default of 0.1.
    zoom->play();
    EXPECT_TRUE(zoom->isEnabled());
    EXPECT_FLOAT_EQ(zoom->value(0).current, 0.1f);
}

TEST(ImageUtils, MirrorsOnlyWhenAsked)
{
    const QImage picture = asymmetric();
    // With neither direction asked for, the same image comes back, not a copy.
    EXPECT_EQ(QLImageUtils::flipImage(picture, false, false).cacheKey(), picture.cacheKey());
    EXPECT_TRUE(QLImageUtils::flipImage(QImage(0, 10, QImage::Format_ARGB32_Premultiplied), true, true).isNull());
    const QImage across = QLImageUtils::flipHorizontal(picture);
    // The last column of a 60 pixel wide picture is 59, and the last of its 40 rows, used below,
    // is 39.
    EXPECT_EQ(across.pixel(0, 0), picture.pixel(59, 0));
    const QImage down = QLImageUtils::flipVertical(picture);
    EXPECT_EQ(down.pixel(0, 0), picture.pixel(0, 39));
}

}  // namespace
