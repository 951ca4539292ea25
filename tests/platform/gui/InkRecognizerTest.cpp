/*
 * Checks two steps of reading handwriting: drawing strokes into a greyscale picture, and getting
 * text from strokes through a callback. The recogniser tests read through readWith, which waits
 * for the callback and turns it into a return value. An empty optional means that no answer came
 * in time, while an empty QString is an answer that was delivered with nothing in it.
 */
#include "platform/gui/InkStrokeImage.h"
#include "platform/gui/TesseractInkRecognizer.h"
#include "support/InkLetters.h"
#include "support/WaitFor.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

std::optional<QString> readWith(platform::InkRecognizer& recognizer, const QList<platform::InkStroke>& strokes)
{
    QObject receiver;
    std::optional<QString> text;
    // The callback writes to a local by reference, so it must not run after this function has
    // returned. The receiver lives in the same frame, which ties the delivery to it.
    recognizer.recognize(strokes, &receiver, [&](const QString& read) { text = read; });
    if (!waitFor([&] { return text.has_value(); }, 120000))
        return std::nullopt;
    return text;
}

TEST(InkStrokeImage, ScalesThePhraseToTheTextHeightWithAWhiteMargin)
{
    const QImage image = platform::inkStrokeImage({{{10, 100}, {10, 300}}, {{10, 300}, {110, 300}}});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(image.height(), platform::kInkImageTextHeight * 2);
    // The strokes span 100 by 200. Scaled to the text height H they become H/2 by H, and a margin
    // of H/2 on each side adds H both ways, which gives H/2 + H by 2H.
    EXPECT_EQ(image.width(), platform::kInkImageTextHeight / 2 + platform::kInkImageTextHeight);
    EXPECT_EQ(qGray(image.pixel(2, 2)), 255);
    const int margin = platform::kInkImageTextHeight / 2;
    // The first stroke runs down the left edge of the phrase, so the column at the margin lies on
    // ink.
    EXPECT_LT(qGray(image.pixel(margin, margin + 10)), 64);
}

TEST(InkStrokeImage, NoPointsNoImageAndFlatOrVeryLongPhrasesStayBounded)
{
    EXPECT_TRUE(platform::inkStrokeImage({}).isNull());
    EXPECT_TRUE(platform::inkStrokeImage({{}, {}}).isNull());
    const QImage dot = platform::inkStrokeImage({{{5, 5}}});
    EXPECT_FALSE(dot.isNull());
    EXPECT_LE(dot.height(), 2 * platform::kInkImageTextHeight);
    // At 1e6 wide and 0.5 high, scaling by height alone would make the image two million text
    // heights wide.
    const QImage dash = platform::inkStrokeImage({{{0, 0}, {1e6, 0.5}}});
    EXPECT_LE(dash.width(), platform::kInkImageMaxWidth);
}

TEST(TesseractInkRecognizer, ReadsPrintLikeCapitalsDrawnAsStrokes)
{
    platform::TesseractInkRecognizer recognizer;
    for (const QString& word : {QStringLiteral("LIFE"), QStringLiteral("TILE")}) {
        SCOPED_TRACE(word.toStdString());
        QList<platform::InkStroke> strokes;
        for (const inkletters::Stroke& stroke : inkletters::word(word, {40, 60}, 70))
            strokes.append(inkletters::densified(stroke, 3));
        EXPECT_EQ(readWith(recognizer, strokes), word);
    }
}

TEST(TesseractInkRecognizer, NoStrokesReadAsNothing)
{
    platform::TesseractInkRecognizer recognizer;
    EXPECT_EQ(readWith(recognizer, {}), QString());
}

TEST(TesseractInkRecognizer, AResultForAReceiverThatIsGoneIsDropped)
{
    platform::TesseractInkRecognizer recognizer;
    int delivered = 0;
    auto gone = std::make_unique<QObject>();
    recognizer.recognize(inkletters::word(QStringLiteral("LIFE"), {0, 0}, 60), gone.get(), [&](const QString&) { ++delivered; });
    // The receiver goes before this test waits for anything, so the answer has nobody to go to.
    gone.reset();
    // A later phrase comes back after the first one: by then the first was handled.
    EXPECT_TRUE(readWith(recognizer, inkletters::word(QStringLiteral("TILE"), {0, 0}, 60)).has_value());
    EXPECT_EQ(delivered, 0);
}

TEST(TesseractInkRecognizer, AnUnknownLanguageReadsNothing)
{
    platform::TesseractInkRecognizer recognizer(QStringLiteral("no-such-language"));
    // The callback still has to come, with an empty string: a missing answer would be nullopt and
    // fail the comparison.
    EXPECT_EQ(readWith(recognizer, inkletters::word(QStringLiteral("LIFE"), {0, 0}, 60)), QString());
}

}  // namespace
