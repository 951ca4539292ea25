// Widgets, labels and cards through the object archive (pasteboard, page copies).

#include "TeachingArchive.h"
#include "TeachingFakes.h"
#include "canvas/QLCanvasClasses.h"
#include "platform/ArchiveRegistry.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/QLTextLabel.h"

#include <QCborArray>
#include <QCborMap>

#include <gtest/gtest.h>

namespace {

const platform::ArchiveRegistry& classes()
{
    return teachingArchiveClasses();
}

// The keys of the archive's objects.
QStringList archivedKeys(const platform::Archivable& object)
{
    QStringList keys;
    // Parses the archive back as plain CBOR, so the test sees the keys as they were written and
    // not as the unarchiver reads them.
    const QCborValue archive = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(classes(), object));
    // A lambda cannot call itself by name here, so it gets itself as an argument. Keys of nested
    // maps land in the same flat list, with no note of which object they belong to.
    const auto collect = [&](const QCborValue& value, const auto& self) -> void {
        if (value.isMap()) {
            for (auto it = value.toMap().constBegin(); it != value.toMap().constEnd(); ++it) {
                keys.append(it.key().toString());
                self(it.value(), self);
            }
        } else if (value.isArray()) {
            for (const QCborValue& each : value.toArray())
                self(each, self);
        }
    };
    collect(archive, collect);
    return keys;
}

// Checks for presence alone: further keys in the archive do not fail it. A missing key is reported
// by name and the rest are still checked.
void expectKeys(const platform::Archivable& object, const QStringList& expected)
{
    const QStringList keys = archivedKeys(object);
    for (const QString& key : expected)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
}

// A round trip alone would not notice a renamed key, as writer and reader would change together,
// so the names are checked here as literals.
TEST(WidgetArchive, EveryClassArchivesWithItsKeys)
{
    QLDrawableNumberLine line;
    line.setValues({0, 10, 1, false, {}});
    line.setChilderenIDArray(QStringList{"a"});
    expectKeys(line, {"StartNumber", "EndNumber", "StepCount", "HideNumbers", "originalSize", "ChilderenIDArray"});
    QLDrawableNumberGrid grid;
    grid.setValues({1, 1, 10, 10, false, {}});
    expectKeys(grid, {"startNumber", "stepNumber", "noOfRows", "noOfColumns", "gridType", "hideNumbers"});
    QLDrawableGraph graph;
    expectKeys(graph, {"startNumberX", "startNumberY", "endNumberX", "endNumberY", "stepCountX", "stepCountY",
                       "xDivisions", "yDivisions", "hideLabels", "hideNumbers", "originalSize"});
    QLDrawableFractions fraction;
    expectKeys(fraction, {"WholeNumber", "Numerator", "Denominator"});
    QLTextLabel label;
    label.setText("5");
    expectKeys(label, {"text", "originalSize", "fontName", "bold", "italic", "underline", "fontSize"});
    const auto card = QLBankShape::shapeWithString("sh");
    expectKeys(*card, {"BankType", "BankSubType", "textData", "renderer", "stringData", "fontName", "fontColor"});
}

TEST(WidgetArchive, DecodedObjectsKeepTheirValues)
{
    QLDrawableGraph graph;
    QLGraphValues values;
    values.startX = -5;
    values.endX = 5;
    values.endY = 10;
    // Half steps, like the negative start above, show that fractions and signs survive and not
    // just whole positive numbers.
    values.stepX = values.stepY = 0.5;
    values.divisionsX = 2;
    values.divisionsY = 1;
    values.hideLabels = true;
    graph.setValues(values);
    graph.setChilderenIDArray(QStringList{"x1", "x2"});
    const auto decodedGraph = roundTrip(graph);
    ASSERT_NE(decodedGraph, nullptr);
    EXPECT_TRUE(decodedGraph->isEqualToWidget(graph));
    EXPECT_EQ(decodedGraph->childerenIDArray(), QStringList({"x1", "x2"}));

    QLDrawableFractions fraction;
    fraction.initWithRect(QRectF());
    fraction.setValues({2, 3, 4});
    const auto decodedFraction = roundTrip(fraction);
    EXPECT_TRUE(decodedFraction->isEqualToWidget(fraction));
    EXPECT_EQ(decodedFraction->originalSize(), fraction.originalSize());

    QLTextLabel label;
    label.setText("12");
    label.setFontSize(20);
    label.setUnderline(true);
    const auto decodedLabel = roundTrip(label);
    EXPECT_EQ(decodedLabel->text(), "12");
    EXPECT_EQ(decodedLabel->fontSize(), 20);
    EXPECT_TRUE(decodedLabel->underline());
    EXPECT_EQ(decodedLabel->originalSize(), label.originalSize());
    // A label whose text was cleared keeps the size it had.
    label.setText(QString());
    // Two empty sizes would also compare equal, so this first makes sure that the label still has
    // a real size after its text is cleared.
    ASSERT_FALSE(label.originalSize().isEmpty());
    EXPECT_EQ(roundTrip(label)->originalSize(), label.originalSize());

    const auto card = QLBankShape::shapeWithString("300");
    card->setBankType(2);
    const auto decodedCard = roundTrip(*card);
    EXPECT_EQ(decodedCard->bankType(), 2);
    EXPECT_EQ(decodedCard->data(), "300");
    // The next check follows this pointer, so a missing renderer has to stop the test here.
    ASSERT_NE(decodedCard->renderer(), nullptr);
    EXPECT_EQ(decodedCard->renderer()->fontSize(), card->renderer()->fontSize());
    // The decoded card must be able to give its picture without being placed in a layer first.
    EXPECT_FALSE(decodedCard->image().isNull());
}

// The original size of a grid does not travel with the archive: the 100 by 100 set here comes back
// as a null size. It is filled in when the decoded grid is drawn from within a layer, and becomes
// 350 by 350.
TEST(WidgetArchive, ADecodedGridTakesThePagesDefaultSize)
{
    auto grid = std::make_shared<QLDrawableNumberGrid>();
    grid->initWithRect(QRectF(0, 0, 350, 350));
    grid->setValues({1, 1, 10, 10, false, {}});
    grid->setOriginalSize(QSizeF(100, 100));
    const auto decoded = roundTrip(*grid);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(decoded->originalSize().isNull());
    auto layer = std::make_shared<TeachingLayer>();
    layer->hold(decoded);
    // Called for its effect on the grid, not for the picture it returns: drawing is what sets the
    // size checked next.
    drawnImage(*decoded);
    EXPECT_EQ(decoded->originalSize(), QSizeF(350, 350));
    EXPECT_EQ(decoded->image().size(), QSize(350, 350));
}

}  // namespace
