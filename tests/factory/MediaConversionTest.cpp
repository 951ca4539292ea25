/*
 * Converts media and group elements of the model to canvas shapes with readShape and back with
 * ModelOutput, and checks what survives each way. A test builds an element, often with an effect
 * and an action, reads it, compares the type code and properties, then writes the shape and looks
 * at the new element. The fixture supplies a folder with a real picture and a fake behaviour
 * conversion, whose counters show how often actions were read and behaviours written.
 */
#include "FakeBehaviorConversion.h"
#include "FakeFactoryDocument.h"
#include "PageFactoryFixture.h"

#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"
#include "model/QLMediaElements.h"
#include "model/QLPageObject.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"
#include "model/QLStringConversion.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Left 30, top 40, width 120 and height 80 are the same for each kind, so a test can compare the
// shape's size with 120 by 80.
template <class Element>
std::unique_ptr<Element> mediaElement(const std::string& path)
{
    auto element = std::make_unique<Element>();
    placeElement(*element, 30, 40, 120, 80);
    element->source()->setPath(path);
    return element;
}

// The cast is not checked at run time, so the element passed in must be a media element. A null
// element must be ruled out before the call.
const QLEffectModel* effectOf(const QLElement* element)
{
    return static_cast<const QLMediaElement*>(element)->getEffect();
}

}  // namespace

class MediaConversion : public testing::Test {
protected:
    void SetUp() override
    {
        // Images are read from disk, so a real file is needed. Its 40 by 20 pixels differ from the
        // element's 120 by 80, which shows that a shape takes its size from the element and not
        // from the picture.
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString((folder / "picture.png").string())));
    }
    std::string picturePath() const { return (folder / "picture.png").string(); }

    testsupport::TempDir folder;
    FakeBehaviorConversion conversion;
};

TEST_F(MediaConversion, ImageKeepsItsReflectionEffectAndAction)
{
    auto image = mediaElement<QLImage>(picturePath());
    image->reflectionElement()->setReflection("YAxis");
    giveEffectAndAction(*image);
    const auto shape = readShape(*image);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->elementType(), 26);
    // Mirroring about the y axis swaps left and right, so "YAxis" sets the horizontal flip and
    // leaves the vertical one alone.
    EXPECT_TRUE(shape->flipH());
    EXPECT_FALSE(shape->flipV());
    EXPECT_TRUE(shape->hasEffect());
    EXPECT_EQ(conversion.actionsRead, 1);
    EXPECT_EQ(shape->size(), QSizeF(120, 80));
    ModelOutput out;
    const QLElement* written = out.write(*shape);
    EXPECT_EQ(written->name(), "Image");
    EXPECT_EQ(written->reflectionElement()->reflection(), "YAxis");
    EXPECT_EQ(written->source()->path(), picturePath());
    EXPECT_NE(effectOf(written), nullptr);
    EXPECT_EQ(conversion.behaviorsWritten, 1);
}

TEST_F(MediaConversion, UnreadableImageIsDropped)
{
    // The folder exists but no such file was written to it. An image that cannot be loaded gives
    // no shape at all, so callers of the conversion have to expect null.
    EXPECT_EQ(readShape(*mediaElement<QLImage>((folder / "missing.png").string())), nullptr);
}

TEST_F(MediaConversion, AudioTakesNoEffect)
{
    auto audio = mediaElement<QLAudio>("/media/song.mp3");
    giveEffectAndAction(*audio);
    const auto shape = readShape(*audio);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->elementType(), 51);
    EXPECT_FALSE(shape->hasEffect());
    EXPECT_EQ(conversion.actionsRead, 1);
    // Reading has already left the effect out, so one is set on the shape by hand. That tests the
    // writing side separately: an audio element is written without an effect even when its shape
    // carries one.
    shape->setEffect(std::make_shared<FakeEffect>());
    ModelOutput out;
    EXPECT_EQ(effectOf(out.write(*shape)), nullptr);
}

TEST_F(MediaConversion, FlashActionIsRead)
{
    auto flash = mediaElement<QLFlash>("/media/movie.swf");
    giveEffectAndAction(*flash);
    const auto shape = readShape(*flash);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->elementType(), 52);
    EXPECT_EQ(conversion.actionsRead, 1);
    ModelOutput out;
    EXPECT_EQ(out.write(*shape)->name(), "Flash");
    EXPECT_EQ(conversion.behaviorsWritten, 1);
}

TEST_F(MediaConversion, WidgetKeepsItsStateAndMediaIdentifier)
{
    FakeFactoryDocument document;
    // The widget's source holds an id and not a file path, and reading looks it up in the current
    // document's bank: "clock-widget" leads to "/bank/clock.png". The document therefore has to be
    // current before readShape, and it is declared first so that it outlives the object that makes
    // it current.
    document.widgetBank["clock-widget"] = {{"Id", "clock-widget"}, {"ThumbnailPath", "/bank/clock.png"}};
    const CurrentFakeDocument current(document);
    auto widget = mediaElement<QLWidget>("clock-widget");
    widget->source()->setPathIsID(true);
    widget->state()->setState("{\"hour\":9}");
    giveEffectAndAction(*widget);
    // The cast gives null both when nothing was read and when the shape is of another class, so
    // the one check below covers both cases.
    const auto shape = std::dynamic_pointer_cast<QLInteractiveShape>(readShape(*widget));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->elementType(), 53);
    EXPECT_EQ(shape->resourcePath(), "/bank/clock.png");
    EXPECT_EQ(shape->loadData(), "{\"hour\":9}");
    EXPECT_FALSE(shape->hasEffect());
    EXPECT_EQ(conversion.actionsRead, 1);
    ModelOutput out;
    const auto* written = dynamic_cast<const QLWidget*>(out.write(*shape));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->state()->state(), "{\"hour\":9}");
    // The id goes back into the model, not the thumbnail path that the shape shows, or the widget
    // could no longer be looked up in the bank.
    EXPECT_EQ(written->source()->path(), "clock-widget");
    EXPECT_TRUE(written->source()->pathIsID());
}

TEST_F(MediaConversion, DocumentsAndVideosBecomePlaceholders)
{
    const auto document = readShape(*mediaElement<QLDocumentFile>("/files/plan.pdf"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->elementType(), 27);
    const auto video = std::dynamic_pointer_cast<QLInteractiveShape>(readShape(*mediaElement<QLVideo>("/v/a.mov")));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->elementType(), 50);
    EXPECT_EQ(video->resourcePath(), "/v/a.mov");
    ModelOutput out;
    EXPECT_EQ(out.write(*video)->name(), "Video");
    EXPECT_EQ(out.write(*document)->name(), "Document");
}

TEST_F(MediaConversion, GroupsKeepTheirMembersPlacesAndNesting)
{
    QLGroup outer;
    placeElement(outer, 100, 100, 300, 200);
    auto* inner = new QLGroup();
    placeElement(*inner, 0, 0, 100, 100);
    inner->groupedElements()->AddElement(modelRectangle(0, 0, 50, 50).release());
    inner->groupedElements()->AddElement(modelRectangle(50, 50, 50, 50).release());
    outer.groupedElements()->AddElement(inner);
    outer.groupedElements()->AddElement(modelRectangle(200, 100, 100, 100).release());

    const auto group = std::dynamic_pointer_cast<QLShapeGroup>(readShape(outer));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->elementType(), 24);
    // A shape's location is its centre: 100 + 300 / 2 = 250 across and 100 + 200 / 2 = 200 down.
    EXPECT_EQ(group->location(), QPointF(250, 200));
    const auto members = group->groupObjects();
    ASSERT_EQ(members.size(), 2);
    // The member lies at 200, 100 from the group's corner, which is itself at 100, 100, so on the
    // page it starts at 300, 200.
    EXPECT_EQ(members[1]->transformedPathForSaving().bounds(), QRectF(300, 200, 100, 100));

    ModelOutput out;
    out.write(*group);
    // A plain rectangle is written after the group to show that the group's state does not leak:
    // it becomes the second top-level element and keeps its left of 5, neither nested in the group
    // nor shifted by it.
    out.write(*readShape(*modelRectangle(5, 5, 10, 10)));
    ASSERT_EQ(out.count(), 2);
    const auto* writtenOuter = dynamic_cast<const QLGroup*>(out.element(0));
    ASSERT_NE(writtenOuter, nullptr);
    ASSERT_EQ(writtenOuter->groupedElements()->Count(), 2);
    const auto* writtenInner = dynamic_cast<const QLGroup*>(writtenOuter->groupedElements()->ElementAtIndex(0));
    ASSERT_NE(writtenInner, nullptr);
    EXPECT_EQ(writtenInner->groupParent(), writtenOuter);
    EXPECT_EQ(writtenInner->groupedElements()->Count(), 2);
    const QLElement* last = writtenOuter->groupedElements()->ElementAtIndex(1);
    // Members are written from the group's corner again: 300 - 100 = 200 and 200 - 100 = 100.
    EXPECT_EQ(last->leftElement()->left(), "200");
    EXPECT_EQ(last->topElement()->top(), "100");
    EXPECT_EQ(out.element(1)->leftElement()->left(), "5");
}

TEST_F(MediaConversion, GroupWithoutReadableMembersIsDropped)
{
    QLGroup group;
    placeElement(group, 0, 0, 10, 10);
    // The only member is an image without a file, so nothing is left after reading, and the group
    // is dropped with it instead of staying as an empty shape.
    group.groupedElements()->AddElement(mediaElement<QLImage>((folder / "missing.png").string()).release());
    EXPECT_EQ(readShape(group), nullptr);
}
