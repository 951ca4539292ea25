/*
 * Checks which changes to a lesson's drawing attributes are announced through the default
 * notification center and which are stored without a word. A small concrete class fills in the
 * rest of the lesson interface with fixed answers, so the attributes run without a real document.
 * A recorder subscribes to a list of names and keeps the name and sender of what arrives, in order
 * of arrival. It has to exist before the calls under test, because earlier posts do not reach it.
 */
#include "factory/QLDocumentSettings.h"
#include "platform/NotificationCenter.h"
#include "shell/QLLessonAttributes.h"
#include "toolbars/QLDocumentAttributeNotifications.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The attributes alone, with the rest of a lesson answered by nothing.
class AttributesOnly : public QLLessonAttributes {
public:
    void updateChangeCount(int) override {}
    QString documentID() const override { return {}; }
    QString filePath() const override { return {}; }
    QLDocumentSettings& documentSettings() override { return mSettings; }
    bool isDocumentBackgroundSet() const override { return false; }
    void setIsDocumentBackgroundSet(bool) override {}
    QVariantMap mediaInfoWithUUID(const QString&) const override { return {}; }

private:
    QLDocumentSettings mSettings;
};

// The callbacks capture this, so the object has to stay where it was built: a copy would leave
// them writing into the first one's lists.
class PostedNames {
public:
    explicit PostedNames(const QStringList& names)
    {
        for (const QString& name : names)
            mTokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const platform::Notification& posted) {
                    seen << posted.name;
                    senders << posted.sender;
                }));
    }
    QStringList seen;
    QList<const void*> senders;

private:
    // Declared last and so destroyed first: the tokens go before the lists that the callbacks
    // fill.
    std::vector<platform::ObserverToken> mTokens;
};

const platform::Color kRed(1, 0, 0);
const platform::Color kBlue(0, 0, 1);

}  // namespace

TEST(LessonAttributes, AStartPostsTheCurrentValuesAndMakesThemThePreviousOnes)
{
    AttributesOnly lesson;
    // Old values that differ from the start, so the checks below prove they were replaced: the
    // previous width 7 has to become 3.
    lesson.setPreviousFillColor(kBlue);
    lesson.setPreviousStrokeWidth(7);
    QLDrawingAttributes start;
    start.current = {kRed, kBlue, kBlue, kRed};
    start.fontName = QStringLiteral("Sans");
    start.fontSize = 24;
    start.strokeWidth = 3;
    PostedNames posted({kStrokeColorDidChanged, kFillColorDidChanged, kTextStrokeColorDidChanged, kTextFillColorDidChanged,
                        kStrokeWodthDidChanged, kCurrentFontSizeDidChangeNotification,
                        kCurrentFontNameDidChangeNotification});
    lesson.startWith(start);
    // Comparing whole lists fixes the order of the posts too, which is not the order the names
    // were registered in.
    EXPECT_EQ(posted.seen, (QStringList{"StrokeColorDidChanged", "FillColorDidChanged", "CurrentFontSizeDidChangeNotification",
                                        "CurrentFontNameDidChangeNotification", "TextStrokeColorDidChanged",
                                        "TextFillColorDidChanged", "StrokeWodthDidChanged"}));
    // Senders are compared as bare addresses, and a base part may lie at another address than the
    // whole object, so the lesson is first converted to the base it posts as.
    const QLCanvasDocument* self = &lesson;
    for (const void* sender : posted.senders)
        EXPECT_EQ(sender, self);
    EXPECT_EQ(lesson.attributes().current, start.current);
    EXPECT_EQ(lesson.attributes().previous, start.current);
    EXPECT_EQ(lesson.previousStrokeWidth(), 3);
    EXPECT_EQ(lesson.currentFontName(), "Sans");
    EXPECT_EQ(lesson.currentFontSize(), 24);
}

TEST(LessonAttributes, ThePreviousValuesTheTextStatesAndTheEyeDropperChangeSilently)
{
    AttributesOnly lesson;
    PostedNames posted({kStrokeColorDidChanged, kFillColorDidChanged, kTextStrokeColorDidChanged, kTextFillColorDidChanged,
                        kStrokeWodthDidChanged, kCurrentOpacityDidChangeNotification});
    lesson.setPreviousFillColor(kRed);
    lesson.setPreviousStrokeColor(kBlue);
    lesson.setPreviousTextFillColor(kBlue);
    lesson.setPreviousTextStrokeColor(kRed);
    lesson.setPreviousStrokeWidth(5);
    lesson.setOpacity(0.25);
    lesson.setIsBold(true);
    lesson.setIsEyeDropperSelected(true);
    lesson.setESelectedEyeDropperForControl(1);
    EXPECT_TRUE(posted.seen.isEmpty());
    // Fill and text stroke are red, stroke and text fill blue, so a setter that mixed up fill and
    // stroke would show here.
    const QLDrawingAttributes::Colours previous{kRed, kBlue, kBlue, kRed};
    EXPECT_EQ(lesson.attributes().previous, previous);
    EXPECT_EQ(lesson.attributes().current, QLDrawingAttributes::Colours{});
    EXPECT_EQ(lesson.previousStrokeWidth(), 5);
    EXPECT_DOUBLE_EQ(lesson.opacity(), 0.25);
    EXPECT_TRUE(lesson.textState().isBold);
    EXPECT_TRUE(lesson.isEyeDropperSelected());
    EXPECT_EQ(lesson.selectedEyeDropperForControl(), 1);
}

TEST(LessonAttributes, BulletsAreDiscsUntilAKindIsChosen)
{
    AttributesOnly lesson;
    EXPECT_EQ(lesson.selectedBulletFormat(), "{disc}");
    lesson.setSelectedBulletFormat(QStringLiteral("{decimal}"));
    EXPECT_EQ(lesson.selectedBulletFormat(), "{decimal}");
}
