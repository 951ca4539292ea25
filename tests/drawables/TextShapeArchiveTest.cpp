/*
 * Sends text boxes through the keyed archiver and back, or through copy(), and compares what
 * survives. decoded() is the shared round trip, and formatRichly() adds enough attributes for a
 * loss to show. Text and layout must come back, while states that belong to a tool start afresh;
 * the two paths differ in which states they keep. The last tests damage the archived form, once as
 * a variant map and once as raw bytes, to pin down how decoding answers.
 */
#include "DrawablesTestSupport.h"
#include "TextFixture.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextMarkers.h"
#include "platform/KeyedUnarchiver.h"

#include <QCborMap>

namespace {

using TextArchive = TextBox;

// Writes and reads with the same registry. Asking for the base type still lets a subclass come
// back as itself, which the growing-box test checks by a cast.
std::shared_ptr<QLTextShape> decoded(const QLTextShape& shape)
{
    return platform::KeyedUnarchiver::unarchiveObject<QLTextShape>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), shape));
}

// Bold, a superscript, a colour, a centred list paragraph and a plain one.
void formatRichly(QLTextShape& shape)
{
    QLTextAttributes::changeRuns(shape.text(), {0, 3}, [](QTextCharFormat& f) { QLTextAttributes::setBold(f, true); });
    // In the text used below, index 3 is the a after tab, bullet, tab, so this run starts right
    // where the bold one ends.
    QLTextAttributes::changeRuns(shape.text(), {3, 1}, [](QTextCharFormat& f) {
        QLTextAttributes::setSuperscript(f, 2);
        f.setForeground(QColor(255, 0, 0));
    });
    QLTextAttributes::changeParagraphs(shape.text(), {0, 0}, [](QTextBlockFormat& f) {
        f.setAlignment(QLTextAttributes::alignmentForCode(2));
        QLTextAttributes::setListMarkerFormat(f, QLTextMarkers::kDisc);
    });
}

TEST_F(TextArchive, ADecodedBoxKeepsItsTextWithoutLossAndStartsOutOfTheTools)
{
    const auto shape = box(QStringLiteral("\t•\tabc\nplain"));
    formatRichly(*shape);
    // Both flags are raised first, so the false values read back below show that decoding does not
    // restore them.
    shape->setIsReadWithMe(true);
    shape->setIsInvalid(true);
    shape->setTextRect(QRectF(0.1, 0.1, 0.5, 0.5));
    shape->setVerticalAlignment(QLTextShape::kAlignMiddle);
    const auto back = decoded(*shape);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->richText(), shape->richText());
    EXPECT_EQ(back->string(), QStringLiteral("\t•\tabc\nplain"));
    EXPECT_EQ(back->textRect(), QRectF(0.1, 0.1, 0.5, 0.5));
    EXPECT_EQ(back->verticalAlignment(), QLTextShape::kAlignMiddle);
    EXPECT_FALSE(back->isReadWithMe());
    EXPECT_FALSE(back->isInvalid());
    EXPECT_FALSE(back->isValidToClozeDrop());
    EXPECT_EQ(back->editFontSize(), -1);
}

TEST_F(TextArchive, ACopyKeepsInvalidAndTakesDrops)
{
    const auto shape = box(QStringLiteral("abc"));
    shape->setIsInvalid(true);
    shape->setIsValidToClozeDrop(false);
    shape->setIsReadWithMe(true);
    const auto copied = std::dynamic_pointer_cast<QLTextShape>(shape->copy());
    ASSERT_NE(copied, nullptr);
    // Unlike an archive, a copy carries the invalid flag over; the drop flag is not carried but
    // comes out true, although the source has false.
    EXPECT_TRUE(copied->isInvalid());
    EXPECT_TRUE(copied->isValidToClozeDrop());
    EXPECT_FALSE(copied->isReadWithMe());
    EXPECT_EQ(copied->richText(), shape->richText());
    // Equal content must sit in a separate text object, or editing the copy would change the
    // source.
    EXPECT_NE(&copied->text(), &shape->text());
}

TEST_F(TextArchive, ALockedBoxComesBackWithItsVerticalAlignment)
{
    const auto shape = box(QStringLiteral("abc"));
    shape->setVerticalAlignment(QLTextShape::kAlignBottom);
    shape->setLockState(kQLLockStateLocked);
    EXPECT_EQ(decoded(*shape)->verticalAlignment(), QLTextShape::kAlignBottom);
    EXPECT_EQ(std::static_pointer_cast<QLTextShape>(shape->copy())->verticalAlignment(), QLTextShape::kAlignBottom);
}

TEST_F(TextArchive, AGrowingBoxStaysOneThroughItsArchiveAndCopy)
{
    auto shape = std::make_shared<QLAutoResizableTextShape>();
    shape->setText(QStringLiteral("grow"));
    const auto back = decoded(*shape);
    ASSERT_NE(std::dynamic_pointer_cast<QLAutoResizableTextShape>(back), nullptr);
    EXPECT_EQ(back->string(), QStringLiteral("grow"));
    EXPECT_NE(std::dynamic_pointer_cast<QLAutoResizableTextShape>(shape->copy()), nullptr);
}

TEST(RichTextArchive, AFormThatDescribesNoTextIsRefused)
{
    const QLRichText good = QLRichText::fromPlainText(QStringLiteral("ab\ncd"));
    EXPECT_EQ(QLRichText::fromArchive(good.toArchive()), good);
    const auto broken = [&](const std::function<void(QVariantMap&)>& change) {
        QVariantMap archive = good.toArchive();
        change(archive);
        return QLRichText::fromArchive(archive);
    };
    EXPECT_FALSE(broken([](QVariantMap& a) { a.remove(QStringLiteral("string")); }));
    // The text ab, line feed, cd has two paragraphs, so an empty list cannot describe it.
    EXPECT_FALSE(broken([](QVariantMap& a) { a[QStringLiteral("paragraphs")] = QVariantList{}; }));
    EXPECT_FALSE(broken([](QVariantMap& a) {
        a[QStringLiteral("runs")] = QVariantList{QVariantMap{{QStringLiteral("length"), 99}}};
    }));
    EXPECT_FALSE(broken([](QVariantMap& a) {
        a[QStringLiteral("runs")] = QVariantList{QVariantMap{{QStringLiteral("length"), -3}}};
    }));
    EXPECT_FALSE(broken([](QVariantMap& a) {
        // Length 5 covers the text exactly, which leaves the size as the reason for the refusal.
        a[QStringLiteral("runs")] =
            QVariantList{QVariantMap{{QStringLiteral("length"), 5}, {QStringLiteral("size"), 1e9}}};
    }));
}

TEST_F(TextArchive, AMalformedTextDecodesAsAnEmptyBox)
{
    const auto shape = box(QStringLiteral("abc"));
    QCborMap archive = QCborValue::fromCbor(platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape)).toMap();
    // The key keeps its six bytes, so the CBOR length prefixes still hold and the data parses;
    // just the lookup of the text under its name misses.
    const QByteArray data = QCborValue(archive).toCbor().replace("string", "strinG");
    const auto back = platform::KeyedUnarchiver::unarchiveObject<QLTextShape>(drawablesRegistry(), data);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEmptyText());
}

}  // namespace
