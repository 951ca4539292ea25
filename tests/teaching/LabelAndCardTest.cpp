// Widget labels and bank cards on a page.

#include "TeachingFakes.h"
#include "drawables/QLTextShape.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLTextLabel.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

// The label starts as a 10 by 10 square at (100, 100); the tests that look for drawn pixels search
// around that place.
std::shared_ptr<QLTextLabel> label(const QString& text)
{
    auto result = std::make_shared<QLTextLabel>();
    result->initWithRect(QRectF(100, 100, 10, 10));
    result->setText(text);
    return result;
}

// The text rectangle is measured from the label's centre, so centred text has its middle at (0, 0)
// however wide the label is made.
TEST(WidgetLabel, TwiceAsWideDrawsItsTextCentredAtItsOriginalSize)
{
    auto number = label("12");
    const QSizeF natural = number->originalSize();
    ASSERT_FALSE(natural.isEmpty());
    number->setSize(QSizeF(natural.width() * 2, natural.height()));
    const QRectF text = number->textRect();
    EXPECT_NEAR(text.width(), natural.width(), 1e-9);
    EXPECT_NEAR(text.height(), natural.height(), 1e-9);
    EXPECT_NEAR(text.center().x(), 0, 1e-9);
    EXPECT_NEAR(text.center().y(), 0, 1e-9);
}

TEST(WidgetLabel, SetBoldOnAFamilyWithoutBoldRegistersNoUndo)
{
    QString family;
    // Qt may answer a family name with a substitute font, so a family counts only if it resolves
    // to itself and has no bold face.
    for (const QString& each : QFontDatabase::families())
        if (QFontInfo(QFont(each)).family() == each && !QLTextShape::isFontNamedHasTrait(each, true)) {
            family = each;
            break;
        }
    if (family.isEmpty())
        GTEST_SKIP() << "every installed family has a bold face";
    auto layer = std::make_shared<TeachingLayer>();
    auto number = label("7");
    layer->hold(number);
    number->setFontName(family);
    // Empties the undo stack after the font change, so that canUndo speaks only for setBold.
    layer->page.undo.removeAllActions();
    const bool before = number->bold();
    number->setBold(!before);
    EXPECT_EQ(number->bold(), before);
    EXPECT_FALSE(layer->page.undo.canUndo());
    // The counter-check: a style that can be applied does register an undo, so the missing one
    // above is not due to a label without an undo manager.
    number->setUnderline(true);
    EXPECT_TRUE(layer->page.undo.canUndo());
}

TEST(WidgetLabel, TakesTheTextToolbarsStyleWishes)
{
    auto number = label("7");
    number->setFontName(QStringLiteral("DejaVu Sans"));
    const QLTextStateNumber yes = std::make_shared<const bool>(true);
    const QLTextStateNumber no = std::make_shared<const bool>(false);
    EXPECT_TRUE(number->perform(QStringLiteral("setUnderlineState:"), &yes));
    EXPECT_TRUE(number->underline());
    number->perform(QStringLiteral("setItalicState:"), &no);
    EXPECT_FALSE(number->italic());
    // A wish without a value changes nothing, so the underline set above stays.
    number->perform(QStringLiteral("setUnderlineState:"), nullptr);
    EXPECT_TRUE(number->underline());
}

TEST(WidgetLabel, DrawnOffTheMainThreadUsesThePictureMadeWhenItChanged)
{
    auto number = label("42");
    number->setColor(platform::Color::blackColor());
    // The picture must exist before the other thread starts, since that thread has to draw from
    // it.
    ASSERT_FALSE(number->renderingCache().isNull());
    // The main thread waits for the drawing: a label that asked the main thread would hang.
    auto drawn = std::async(std::launch::async, [number] { return drawnImage(*number, QSize(300, 300)); });
    ASSERT_EQ(drawn.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const QImage image = drawn.get();
    bool marked = false;
    // One pixel with any alpha is enough; the 30 by 30 area from (90, 90) surrounds the label's
    // starting corner.
    for (int y = 90; y < 120 && !marked; ++y)
        for (int x = 90; x < 120 && !marked; ++x)
            marked = qAlpha(image.pixel(x, y)) > 0;
    EXPECT_TRUE(marked);
}

TEST(WidgetLabel, AnEmptyLabelDrawsNothingOnEitherThread)
{
    auto empty = label(QString());
    EXPECT_TRUE(empty->renderingCache().isNull());
    const QImage image = drawnImage(*empty, QSize(200, 200));
    EXPECT_EQ(image, [] { QImage clear(200, 200, QImage::Format_ARGB32_Premultiplied); clear.fill(Qt::transparent); return clear; }());
}

// At three times its width the card is still drawn at its own proportions in the middle. For a
// base 100 wide, the picture is 300 wide, the card covers 100 to 200, and both sides stay
// transparent.
TEST(BankCard, AStretchedCardKeepsItsAspectWithClearMargins)
{
    auto card = QLBankShape::shapeWithString("sh");
    const QSizeF base = card->size();
    ASSERT_FALSE(base.isEmpty());
    EXPECT_LE(base.height(), 133);
    card->setSize(QSizeF(base.width() * 3, base.height()));
    const QImage picture = card->image();
    ASSERT_EQ(picture.size(), QSize(qRound(base.width() * 3), qRound(base.height())));
    const int middle = picture.height() / 2;
    EXPECT_EQ(qAlpha(picture.pixel(2, middle)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 3, middle)), 0);
    // Just inside the card's left edge and near its top: with a base of 100 this is x = 105. The
    // pixel must be opaque and more blue than red.
    const QRgb face = picture.pixel(int(base.width() * 1.05), 3);
    EXPECT_EQ(qAlpha(face), 255);
    EXPECT_GT(qBlue(face), qRed(face));
}

TEST(BankCard, ACopySharesItsRenderer)
{
    auto card = QLBankShape::shapeWithString("e");
    card->setBankType(1);
    card->setBankSubType(2);
    const auto copy = std::static_pointer_cast<QLBankShape>(card->copy());
    // Compares the pointers: the copy uses the very same renderer, not an equal one.
    EXPECT_EQ(copy->renderer(), card->renderer());
    EXPECT_EQ(copy->data(), "e");
    EXPECT_EQ(copy->bankType(), 1);
    EXPECT_EQ(copy->bankSubType(), 2);
}

TEST(BankCard, AZoomChangeDrawsTheCardAgainOnce)
{
    auto layer = std::make_shared<TeachingLayer>();
    auto card = QLBankShape::shapeWithString("ll");
    layer->hold(card);
    // Counted after the card is made and attached, so the first drawing at zoom 1 must reuse what
    // is already rendered.
    const int drawnBefore = card->renderer()->renderCount();
    drawnImage(*card);
    EXPECT_EQ(card->renderer()->renderCount(), drawnBefore);
    layer->page.zoom = 2.0;
    drawnImage(*card);
    drawnImage(*card);
    // Two drawings at zoom 2 add one rendering: the first renders for the new scale and the second
    // reuses it.
    EXPECT_EQ(card->renderer()->renderCount(), drawnBefore + 1);
}

}  // namespace
