/*
 * Checks how written text becomes a text box through createTextShapeAtPoint. The box takes its
 * font, size, colour and opacity from the lesson's document, with defaults where the document has
 * none, so a case sets the document first, then writes, then reads the top object. A selected text
 * box changes the outcome: it receives the text and no new object appears.
 */
#include "ImportFixture.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextShape.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using platform::Color;

class InkText : public testing::Test {
protected:
    // Begins with no font name and a size of -1, so the defaults apply until a test sets something
    // else.
    void SetUp() override
    {
        f.document.fontName.clear();
        f.document.fontSize = -1;
    }
    void write(const QString& text, QPointF point)
    {
        f.layer->createTextShapeAtPoint(point, {{QLElementDrawingLayer::kTextShapeStringValueKey, text}});
    }
    ImportFixture f;
};

TEST_F(InkText, AGrowingBoxAtThePointInTheLessonsFontOrHelvetica20)
{
    write(QStringLiteral("cat"), {100, 120});
    auto* box = dynamic_cast<QLAutoResizableTextShape*>(f.layer->topObject().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->elementType(), kQLElementTypeTextShape);
    EXPECT_EQ(box->string(), QStringLiteral("cat"));
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(20);
    // The expected size is measured with the same font and not written as numbers, since text
    // widths depend on the fonts installed. The box adds 10 in each direction.
    const QSizeF text = QFontMetricsF(font).size(0, QStringLiteral("cat"));
    // The point is the top-left corner of the box, unlike a dropped file, whose point is compared
    // with location().
    EXPECT_EQ(box->logicalBounds().topLeft(), QPointF(100, 120));
    EXPECT_DOUBLE_EQ(box->size().width(), text.width() + 10);
    EXPECT_DOUBLE_EQ(box->size().height(), text.height() + 10);
    EXPECT_EQ(box->currentFontName(), QStringLiteral("Helvetica"));
    EXPECT_EQ(box->currentFontSize(), 20);

    f.document.fontName = QStringLiteral("Liberation Serif");
    f.document.fontSize = 36;
    write(QStringLiteral("dog"), {10, 10});
    auto* second = dynamic_cast<QLTextShape*>(f.layer->topObject().get());
    EXPECT_EQ(second->currentFontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(second->currentFontSize(), 36);
}

TEST_F(InkText, ALessonWithoutAFontOrSizeGivesHelvetica20)
{
    struct Case {
        QString name;
        int size;
        QString expectedName;
        int expectedSize;
    };
    const QString helvetica = QStringLiteral("Helvetica");
    const QString serif = QStringLiteral("Liberation Serif");
    // A fresh lesson has size 0; mixed sizes are -1.
    const Case cases[] = {
        {QString(), 0, helvetica, 20}, {QString(), -1, helvetica, 20}, {serif, 0, serif, 20}, {QString(), 36, helvetica, 36}};
    // Name and size fall back separately: a serif font with size 0 becomes serif at 20, and size
    // 36 without a name becomes Helvetica at 36.
    for (const Case& c : cases) {
        f.document.fontName = c.name;
        f.document.fontSize = c.size;
        // Clears the box of the previous case, so that the top object is the one just written.
        f.layer->removeAllObjects();
        write(QStringLiteral("cat"), {10, 10});
        auto* box = dynamic_cast<QLTextShape*>(f.layer->topObject().get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentFontName(), c.expectedName) << c.size;
        EXPECT_EQ(box->currentFontSize(), c.expectedSize) << c.size;
    }
}

TEST_F(InkText, TheTextColourFallsBackToThePreviousThenBlackWithTheLessonsOpacity)
{
    const Color red(1, 0, 0), green(0, 1, 0);
    struct Case {
        std::optional<Color> current, previous;
        Color expected;
    };
    // A clear colour counts as none at all, since text in it could not be seen. Clear with a
    // previous green gives green; clear twice gives black, just as two missing colours do.
    const Case cases[] = {
        {std::nullopt, std::nullopt, Color::blackColor()},
        {Color::clearColor(), Color::clearColor(), Color::blackColor()},
        {Color::clearColor(), green, green},
        {red, green, red},
    };
    // The opacity becomes the alpha of the chosen colour, so red is expected as (1, 0, 0, 0.5).
    f.document.opacityValue = 0.5;
    for (const Case& c : cases) {
        f.document.textFill = c.current;
        f.document.previousTextFill = c.previous;
        f.layer->removeAllObjects();
        write(QStringLiteral("w"), {10, 10});
        EXPECT_EQ(f.layer->topObject()->fillColor(), Color(c.expected.red(), c.expected.green(), c.expected.blue(), 0.5f));
    }
}

TEST_F(InkText, ASelectedTextBoxTakesTheTextInstead)
{
    const std::shared_ptr<QLTextShape> box = QLTextShape::textShapeWithString(QStringLiteral("big"), {20, 20, 200, 40});
    box->setElementType(kQLElementTypeTextShape);
    f.layer->addObject(box);
    f.layer->replaceSelection(box);
    // The point lies well outside the box, which ends at (220, 60), so the selection and not the
    // position decides where the text goes.
    write(QStringLiteral(" cat"), {300, 300});
    EXPECT_EQ(f.layer->countObjects(), 1);
    EXPECT_EQ(box->string(), QStringLiteral("big cat"));
}

}  // namespace
