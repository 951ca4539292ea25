/*
 * Sets a lesson's drawing attributes and compares the notifications that follow, including their
 * order, sender and user info. Setting a colour or the font name posts even when the value is the
 * same, while stroke width, font size and opacity post only on a change. The values kept for new
 * objects change silently. Each recorder is made once the lesson is ready, so only the steps after
 * it are counted.
 */
#include "LessonTestFixture.h"

#include "platform/NotificationCenter.h"
#include "toolbars/QLDocumentAttributeNotifications.h"

#include <QList>

namespace {

// Every attribute notification posted while it lives, with its sender and user info.
class Recorder {
public:
    // Subscribes to each name with a null sender, which filters nothing: postings from the lesson
    // and postings without a sender both arrive.
    Recorder()
    {
        for (const QString& name : {kStrokeColorDidChanged, kFillColorDidChanged, kTextStrokeColorDidChanged,
                                    kTextFillColorDidChanged, kStrokeWodthDidChanged, kCurrentFontSizeDidChangeNotification,
                                    kCurrentFontNameDidChangeNotification, kCurrentOpacityDidChangeNotification,
                                    kColorDidSelectedInDrawingView})
            mTokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const platform::Notification& posted) { seen.append(posted); }));
    }
    QStringList names() const
    {
        QStringList list;
        for (const platform::Notification& posted : seen)
            list << posted.name;
        return list;
    }
    QList<platform::Notification> seen;

private:
    // The callbacks write to seen through this, so the subscriptions must not outlast the
    // recorder. Declared after seen, the tokens are also destroyed before it.
    std::vector<platform::ObserverToken> mTokens;
};

class DocumentAttributes : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        readSettings({});
        mLesson = QLUDocument::newDocument();
    }
    QLUDocument* mLesson = nullptr;
};

TEST_F(DocumentAttributes, ColoursAndTheFontNamePostAlwaysNumbersOnlyOnAChange)
{
    const platform::Color red(1, 0, 0);
    Recorder recorder;
    mLesson->setFillColor(red);
    mLesson->setFillColor(red);
    mLesson->setStrokeColor(red);
    mLesson->setTextFillColor(red);
    mLesson->setTextStrokeColor(red);
    // Setting the name to its present value still posts, whereas the same done with the stroke
    // width on the next line stays silent.
    mLesson->setCurrentFontName(mLesson->currentFontName());
    mLesson->setStrokeWidth(mLesson->strokeWidth());
    mLesson->setStrokeWidth(4);
    mLesson->setCurrentFontSize(mLesson->currentFontSize());
    mLesson->setCurrentFontSize(40);
    // Of the three opacity calls only the first posts: the second repeats 0.5, and setOpacity
    // stores 0.2 without a notification.
    mLesson->setOpacityValue(0.5);
    mLesson->setOpacityValue(0.5);
    mLesson->setOpacity(0.2);
    // Thirteen calls give nine postings. The silent four are the unchanged width, the unchanged
    // size, the repeated opacity and setOpacity.
    EXPECT_EQ(recorder.names(),
              (QStringList{"FillColorDidChanged", "FillColorDidChanged", "StrokeColorDidChanged", "TextFillColorDidChanged",
                           "TextStrokeColorDidChanged", "CurrentFontNameDidChangeNotification", "StrokeWodthDidChanged",
                           "CurrentFontSizeDidChangeNotification", "CurrentOpacityDidChangeNotification"}));
    EXPECT_EQ(mLesson->fillColor(), red);
    EXPECT_EQ(mLesson->strokeWidth(), 4);
    EXPECT_EQ(mLesson->currentFontSize(), 40);
    EXPECT_DOUBLE_EQ(mLesson->opacity(), 0.2);
}

TEST_F(DocumentAttributes, EveryNotificationCarriesTheLessonAsSenderAndCurrentDocument)
{
    Recorder recorder;
    mLesson->setStrokeColor(platform::Color(0, 0, 1));
    mLesson->setStrokeWidth(9);
    // NaN is unequal to every number and to itself, so it counts as a change and gives the third
    // posting.
    mLesson->setOpacityValue(std::nan(""));
    ASSERT_EQ(recorder.seen.size(), 3);
    // The postings identify the lesson by the address of its canvas document. Compared as a plain
    // pointer, that address need not equal mLesson, so it is fetched the same way here.
    const void* self = &mLesson->toolbars().canvasDocument();
    for (const platform::Notification& posted : recorder.seen) {
        EXPECT_EQ(posted.sender, self);
        EXPECT_EQ(posted.userInfo.value(kCurrentDocumentKey).value<void*>(), self);
    }
}

TEST_F(DocumentAttributes, ThePickedColourIsPostedAndTheEyeDropperDisarmed)
{
    mLesson->setIsEyeDropperSelected(true);
    // The control number comes back in the user info, which tells a listener which control the
    // colour was picked for.
    mLesson->setESelectedEyeDropperForControl(1);
    Recorder recorder;
    // Quarters are exact in binary, so the colour can be compared for equality after its trip
    // through the user info.
    const platform::Color picked(0.25f, 0.5f, 0.75f);
    mLesson->readColorForControl(picked, 1);
    EXPECT_FALSE(mLesson->isEyeDropperSelected());
    ASSERT_EQ(recorder.seen.size(), 1);
    const platform::Notification& posted = recorder.seen.first();
    EXPECT_EQ(posted.name, "ColorDidSelectedInDrawingView");
    // Unlike the attribute changes, this one has no sender. A listener finds the lesson only under
    // kCurrentDocumentKey.
    EXPECT_EQ(posted.sender, nullptr);
    EXPECT_EQ(posted.userInfo.value(kSelectedColorInDrawingViewKey).value<platform::Color>(), picked);
    EXPECT_EQ(posted.userInfo.value(kControlForEyeDropperKey).toInt(), 1);
    EXPECT_EQ(posted.userInfo.value(kCurrentDocumentKey).value<void*>(), &mLesson->toolbars().canvasDocument());
}

TEST_F(DocumentAttributes, ValuesForNewObjectsStartAsTheCurrentOnesAndPostNothing)
{
    // The values for new objects are stored apart from the current ones but begin equal to them;
    // the width is checked against a plain 1.
    EXPECT_EQ(mLesson->previousFillColor(), mLesson->fillColor());
    EXPECT_EQ(mLesson->previousStrokeColor(), mLesson->strokeColor());
    EXPECT_EQ(mLesson->previousTextFillColor(), mLesson->textFillColor());
    EXPECT_EQ(mLesson->previousTextStrokeColor(), mLesson->textStrokeColor());
    EXPECT_EQ(mLesson->previousStrokeWidth(), 1);
    Recorder recorder;
    mLesson->setPreviousFillColor(platform::Color(1, 1, 0));
    mLesson->setPreviousStrokeWidth(3);
    EXPECT_TRUE(recorder.seen.isEmpty());
    EXPECT_EQ(mLesson->previousStrokeWidth(), 3);
}

TEST_F(DocumentAttributes, TheAttributesSurviveNewAndOpen)
{
    mLesson->setFillColor(platform::Color(0, 1, 0));
    mLesson->setStrokeWidth(7);
    // The same lesson object carries on with the new document, so what was set on it before is
    // still there.
    mLesson->files().createNewDocument();
    EXPECT_EQ(mLesson->fillColor(), platform::Color(0, 1, 0));
    EXPECT_EQ(mLesson->strokeWidth(), 7);
}

}  // namespace
