/*
 * Tests the two-way exchange of style between the selection and the document. A document setter
 * stores a value and posts a notification, which the observing sync applies to the selected
 * objects. In the other direction writeSelectionStyle reads the selection's common style and sets
 * it on the document, through those same posting setters. That write therefore sends notifications
 * too, and the tests check that it does not restyle the objects it was read from.
 */
#include "SelectionFixture.h"
#include "canvas/QLDocumentStyleNotifications.h"
#include "canvas/QLSelectionStyleSync.h"
#include "drawables/QLTextShape.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;

const Color kRed(1, 0, 0);
const Color kBlue(0, 0, 1);
const Color kGreen(0, 1, 0);

// Posts the lesson's style notifications from its setters, as a lesson does.
class PostingDocument : public FakeDocument {
public:
    double opacityValue = 1.0;

    void post(const QString& name)
    {
        // The address is taken as that of the base class, because a void pointer carries no type.
        // The sender and the value under the key must be the same address for a receiver to match
        // them with its own document.
        const QLCanvasDocument* self = this;
        platform::NotificationCenter::defaultCenter().post(
            name, self, {{kCurrentDocumentKey, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(self)))}});
    }
    void setFillColor(const std::optional<Color>& c) override
    {
        // Stored before posting, so that an observer which reads the document during the
        // notification finds the new value. The other posting setters keep this order.
        fill = c;
        post(kFillColorDidChanged);
    }
    void setStrokeColor(const std::optional<Color>& c) override
    {
        stroke = c;
        post(kStrokeColorDidChanged);
    }
    void setTextFillColor(const std::optional<Color>& c) override
    {
        textFill = c;
        post(kTextFillColorDidChanged);
    }
    void setTextStrokeColor(const std::optional<Color>& c) override
    {
        textStroke = c;
        post(kTextStrokeColorDidChanged);
    }
    void setStrokeWidth(int w) override
    {
        width = w;
        post(kStrokeWodthDidChanged);
    }
    double opacity() const override { return opacityValue; }
    void setOpacityValue(double value) override
    {
        opacityValue = value;
        post(kCurrentOpacityDidChangeNotification);
    }
    void setCurrentFontName(const QString& name) override
    {
        fontName = name;
        post(kCurrentFontNameDidChangeNotification);
    }
    void setCurrentFontSize(int size) override
    {
        fontSize = size;
        post(kCurrentFontSizeDidChangeNotification);
    }
    // The previous values are only stored. Posting here would announce a change of the current
    // style when a value is merely being remembered.
    void setPreviousFillColor(const std::optional<Color>& c) override { previousFill = c; }
    void setPreviousStrokeColor(const std::optional<Color>& c) override { previousStroke = c; }
    void setPreviousTextFillColor(const std::optional<Color>& c) override { previousTextFill = c; }
    void setPreviousTextStrokeColor(const std::optional<Color>& c) override { previousTextStroke = c; }
    void setPreviousStrokeWidth(int w) override { previousWidth = w; }
};

// Counts calls to the fill setter, even those that set the same colour again, which comparing
// colours could not reveal. Its media switch lets one shape class also play an object that needs a
// rendering view.
class CountingShape : public QLDrawableShape {
public:
    int fills = 0;
    bool media = false;
    void setFillColor(const std::optional<Color>& c) override
    {
        ++fills;
        QLDrawableShape::setFillColor(c);
    }
    bool requireRenderingView() const override { return media; }
};

class SelectionStyleSync : public ::testing::Test {
protected:
    SelectionFixture f;
    PostingDocument doc;

    // The fixture has already given the page its plain fake document. The posting one must take
    // its place, or the sync's writes would not reach the values tested here.
    void SetUp() override
    {
        f.page->setDocument(&doc);
        f.layer->styleSync().startObserving();
    }

    std::shared_ptr<CountingShape> addCounting(const QRectF& frame, std::optional<Color> stroke = std::nullopt)
    {
        auto shape = std::make_shared<CountingShape>();
        shape->setElementType(15);
        shape->initWithRect(frame);
        // Leaving out the argument sets no stroke colour at all, rather than keeping whatever the
        // shape starts with.
        shape->setStrokeColor(stroke);
        f.layer->addObject(shape);
        return shape;
    }
    // Selects the objects as one temporary group. Making the group does not select it, hence the
    // last call, which finds it as the topmost object because it has just been added.
    void selectTogether(const Objects& objects)
    {
        f.layer->deselectAll();
        f.layer->createAndAddTempGroupWithObjects(objects);
        f.layer->addToSelection(f.layer->topObject());
    }
    std::shared_ptr<QLTextShape> addText(int type, const QString& font, int size)
    {
        auto text = std::make_shared<QLTextShape>();
        text->setElementType(type);
        text->initWithRect(QRectF(10, 10, 100, 40));
        text->setCurrentFontName(font);
        text->setCurrentFontSize(size);
        f.layer->addObject(text);
        return text;
    }
    // Calls the write directly, without sending a mouse event.
    void mouseUp() { f.layer->styleSync().writeSelectionStyle(); }
};

}  // namespace

TEST_F(SelectionStyleSync, AFillFromTheToolbarRecoloursOnceAndTheMouseUpNotAgain)
{
    auto shape = addCounting({100, 100, 50, 50});
    f.layer->addToSelection(shape);
    // Forgets fills set while the shape was being made and selected.
    shape->fills = 0;
    doc.setFillColor(kRed);
    EXPECT_EQ(shape->fills, 1);
    EXPECT_EQ(shape->fillColor(), kRed);
    mouseUp();
    // The write sends the fill through the posting setter once more, but the shape is not filled a
    // second time.
    EXPECT_EQ(shape->fills, 1);
    EXPECT_EQ(doc.fill, kRed);
    EXPECT_EQ(doc.previousFill, kRed);
}

TEST_F(SelectionStyleSync, DifferingBordersGiveClearAndTheLastMembersAsPrevious)
{
    auto red = addCounting({100, 100, 50, 50}, kRed);
    auto blue = addCounting({300, 100, 50, 50}, kBlue);
    selectTogether({red, blue});
    mouseUp();
    EXPECT_EQ(doc.stroke, Color::clearColor());
    // Red and blue have no common value, so the current colour is clear. The previous one is taken
    // from the last object in the group, which is blue.
    EXPECT_EQ(doc.previousStroke, kBlue);
}

TEST_F(SelectionStyleSync, AMediaObjectClearsTheColoursAndTheWidth)
{
    auto video = addCounting({100, 100, 50, 50}, kRed);
    video->media = true;
    doc.previousFill = kGreen;
    f.layer->addToSelection(video);
    mouseUp();
    EXPECT_EQ(doc.fill, Color::clearColor());
    EXPECT_EQ(doc.stroke, Color::clearColor());
    EXPECT_EQ(doc.textFill, Color::clearColor());
    EXPECT_EQ(doc.textStroke, Color::clearColor());
    EXPECT_EQ(doc.width, -1);
    // Only the current values are cleared. The earlier green stays, so it can still be restored
    // later.
    EXPECT_EQ(doc.previousFill, kGreen);
    // The clear colour set on the document was posted as well, yet it must not come back and wipe
    // the object's own stroke.
    EXPECT_FALSE(video->strokeColor() == Color::clearColor());
}

TEST_F(SelectionStyleSync, AnEmptyClickRestoresThePreviousStyleOfTheShownToolbar)
{
    doc.previousTextFill = kGreen;
    doc.previousTextStroke = kBlue;
    doc.previousFill = kRed;
    doc.previousWidth = 9;
    doc.toolbar = QLCanvasDocument::kTextToolbar;
    mouseUp();
    EXPECT_EQ(doc.textFill, kGreen);
    EXPECT_EQ(doc.textStroke, kBlue);
    // Only the text colours were restored, since the text toolbar is showing. The red fill waits
    // until another toolbar is chosen below.
    EXPECT_FALSE(doc.fill.has_value());
    doc.toolbar = 1;
    mouseUp();
    EXPECT_EQ(doc.fill, kRed);
    EXPECT_EQ(doc.width, 9);
}

TEST_F(SelectionStyleSync, LabelsOfDifferentFontsGiveMixedFont)
{
    auto first = addText(33, QStringLiteral("Arial"), 20);
    auto second = addText(33, QStringLiteral("Times"), 30);
    selectTogether({first, second});
    mouseUp();
    EXPECT_EQ(doc.fontName, QString(""));
    // Sizes 20 and 30 differ, so -1 is written in place of a size.
    EXPECT_EQ(doc.fontSize, -1);
    second->setCurrentFontName(QStringLiteral("Arial"));
    second->setCurrentFontSize(20);
    // Changing a label does not itself update the document here; the common font appears at the
    // next write. Finding Arial at 20 also shows that the mixed values were not applied to the
    // first label.
    mouseUp();
    EXPECT_EQ(doc.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(doc.fontSize, 20);
}

TEST_F(SelectionStyleSync, AWidthForThreeObjectsKeepsThemOneGroupUnderOneUndoName)
{
    auto a = addCounting({100, 100, 50, 50}, kRed);
    auto b = addCounting({300, 100, 50, 50}, kRed);
    auto c = addCounting({500, 100, 50, 50}, kRed);
    selectTogether({a, b, c});
    mouseUp();
    // Separates the setup from the width change, so that the undo name read below belongs to the
    // change alone.
    f.endEvent();
    doc.setStrokeWidth(7);
    for (const auto& shape : {a, b, c})
        EXPECT_EQ(shape->strokeWidth(), 7);
    // The pointer is used on the next line, so the test has to stop here if applying the width has
    // broken up the group.
    ASSERT_NE(f.temporaryGroup(), nullptr);
    EXPECT_EQ(f.temporaryGroup()->groupObjects().size(), 3);
    f.endEvent();
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("StrokeWidth Changed"));
}

TEST_F(SelectionStyleSync, AnotherLessonsChangeIsIgnored)
{
    auto shape = addCounting({100, 100, 50, 50}, kRed);
    f.layer->addToSelection(shape);
    PostingDocument other;
    other.fill = kBlue;
    other.post(kFillColorDidChanged);
    // The other document holds blue, so a sync that took the value from the sender would fail
    // here.
    EXPECT_NE(shape->fillColor(), kBlue);
    // Assigned directly, so nothing is posted. Now the sync's own document holds blue as well, and
    // a sync that reads it without checking who posted would fail below.
    doc.fill = kBlue;
    other.post(kFillColorDidChanged);
    EXPECT_NE(shape->fillColor(), kBlue);
}

TEST_F(SelectionStyleSync, ObservedNamesNeverShrink)
{
    const QStringList before = f.layer->styleSync().observedNames();
    EXPECT_EQ(before.size(), 7);
    auto shape = addCounting({100, 100, 50, 50}, kRed);
    f.layer->addToSelection(shape);
    mouseUp();
    // Together with the lines around it, this takes the sync through a single selection, a pressed
    // object, a mixed group with text and an empty selection, any of which might drop a name.
    f.layer->styleSync().takeStyleFromPressedObject(shape, shape);
    auto text = addText(25, QStringLiteral("Arial"), 20);
    selectTogether({shape, text});
    mouseUp();
    f.layer->deselectAll();
    mouseUp();
    const QStringList after = f.layer->styleSync().observedNames();
    // Seven names at the start and eight at the end, with the earlier ones still present, leave
    // room for just one addition.
    EXPECT_EQ(after.size(), 8);
    for (const QString& name : before)
        EXPECT_TRUE(after.contains(name)) << name.toStdString();
    EXPECT_TRUE(after.contains(kStrokeWodthDidChanged));
}

// Calls the static functions on plain lists, so no layer, selection or document is needed.
TEST(SelectionStyleCommonValues, ColoursAndWidthsOverTheList)
{
    auto a = std::make_shared<QLDrawableShape>();
    a->setElementType(15);
    a->setStrokeColor(kRed);
    a->setStrokeWidth(3);
    auto b = std::make_shared<QLDrawableShape>();
    b->setElementType(15);
    b->setStrokeColor(kRed);
    // A width of -1 does not take part in the comparison: the common width of 3, -1 and 3 is 3.
    b->setStrokeWidth(-1);
    auto picture = std::make_shared<QLDrawableShape>();
    // This type is passed over for the stroke colour. Its blue would otherwise clash with the two
    // reds and give clear.
    picture->setElementType(26);
    picture->setStrokeColor(kBlue);
    picture->setStrokeWidth(3);
    EXPECT_EQ(QLSelectionStyleSync::strokeColorForObjects({a, b, picture}), kRed);
    EXPECT_EQ(QLSelectionStyleSync::strokeWidthForObjects({a, b, picture}), 3);
    b->setStrokeColor(kBlue);
    EXPECT_EQ(QLSelectionStyleSync::strokeColorForObjects({a, b}), Color::clearColor());
    // An empty list gives the same clear colour as a list of differing ones, so the result alone
    // does not tell the two apart.
    EXPECT_EQ(QLSelectionStyleSync::strokeColorForObjects({}), Color::clearColor());
    b->setStrokeWidth(4);
    // Widths of 3 and 4 are both real and differ, so -1 here means mixed.
    EXPECT_EQ(QLSelectionStyleSync::strokeWidthForObjects({a, b}), -1);
}
