/*
 * Drives the layer's text commands by their tag numbers and checks where each one ends up. A tag
 * may change the lesson's settings in the fake document, send a named command to the selected text
 * objects, or call on a shared service such as reading, spell checking, a teaching panel or the
 * word wallet. The fixture puts fakes in place of these services for the length of one test, and
 * recorder objects note the commands that reach them. Further tests ask the layer what text is
 * selected, end an edit by notification and collect the ids of a widget's labels.
 */
#include "SelectionFixture.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLLayerFileImport.h"
#include "canvas/QLLayerTextEditing.h"
#include "canvas/QLSelectionArrangement.h"
#include "canvas/QLTeachingPanels.h"
#include "drawables/QLTextShape.h"
#include "drawables/QLTextToolServices.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An object of a type of its own that takes every text command and records it.
class CommandRecorder : public QLDrawableShape {
public:
    explicit CommandRecorder(int type)
    {
        // The type is what the layer goes by when it picks the receivers, so the same class serves
        // as a label or as a plain rectangle.
        setElementType(type);
        initWithRect(QRectF(300, 300, 40, 20));
        // These commands carry nothing of interest, so only the name is noted. The lambdas hold
        // the object's own pointer and are good only as long as the object is.
        for (const char* command : {"alignLeft:", "alignCenter:", "alignRight:", "alignJustified:", "applyBulletsToText:",
                                    "removeAllBullets:", "removePunctuation:", "removeCapitals:", "applySubscript:",
                                    "applySuperScript:"})
            addCommand(QString::fromLatin1(command), [this, command](const void*) { received << QString::fromLatin1(command); });
        // The sender of a style command points to a QLTextStateNumber, which in turn points to the
        // wished state. One star gives the number, the second the bool.
        for (const char* command : {"setBoldState:", "setItalicState:", "setUnderlineState:"})
            addCommand(QString::fromLatin1(command), [this, command](const void* sender) {
                received << QString::fromLatin1(command);
                wishes << **static_cast<const QLTextStateNumber*>(sender);
            });
    }
    // Names in the order of arrival. The list grows until a test clears it, so a test that loops
    // over tags has to empty it each round.
    QStringList received;
    QList<bool> wishes;
};

struct FakeReading : QLReadWithMeService {
    int resets = 0;
    void setCurrentTextShape(QLTextShape*) override {}
    void moveToNextWord() override {}
    void resetReading() override { ++resets; }
};

struct FakeSpelling : QLSpellCheckService {
    QList<std::shared_ptr<QLTextShape>> shapes;
    int starts = 0;
    void setTextShapes(const QList<std::shared_ptr<QLTextShape>>& list) override { shapes = list; }
    void startSpellCheking() override { ++starts; }
};

// Notes the calls in their order, since a panel has to be filled and placed before it is shown.
// The window counts as visible from makeKeyAndOrderFront on and stays so until a test replaces or
// resets it.
struct FakePanelWindow : QLPanelWindow {
    bool visible = false;
    QStringList calls;
    QWidget* content = nullptr;
    QString title;
    bool isVisible() const override { return visible; }
    void setContent(QWidget* view) override
    {
        content = view;
        calls << QStringLiteral("setContent");
    }
    void setTitle(const QString& text) override
    {
        title = text;
        calls << QStringLiteral("setTitle");
    }
    void floatCentred() override { calls << QStringLiteral("floatCentred"); }
    void makeKeyAndOrderFront() override
    {
        visible = true;
        calls << QStringLiteral("makeKeyAndOrderFront");
    }
};

// The word wallet has a window of its own and every other panel shares one, so an open symbols
// panel also counts as open for the word builder.
struct FakePanelWindows : QLPanelWindows {
    FakePanelWindow shared, wallet;
    QLPanelWindow* windowForPanel(QLTeachingPanel panel) override
    {
        return panel == QLTeachingPanel::WordWallet ? &wallet : &shared;
    }
};

// Hands out the same view for every panel; which panel was asked for is seen from the prepared
// list alone.
struct FakePanels : QLTeachingPanelControllers {
    QWidget view;
    QList<QLTeachingPanel> prepared;
    QWidget* preparedPanelView(QLTeachingPanel panel, QLElementDrawingLayer&) override
    {
        prepared << panel;
        return &view;
    }
};

class TextCommands : public testing::Test {
protected:
    // The body runs once all members exist, so the addresses registered here are those of finished
    // fakes.
    TextCommands()
    {
        QLReadWithMeService::setShared(&reading);
        QLSpellCheckService::setShared(&spelling);
        QLPanelWindows::setShared(&windows);
        QLTeachingPanelControllers::setShared(&panels);
        QLWordWalletService::setShared(&wallet);
    }
    // The services keep plain pointers to members of this fixture. They are taken back before the
    // members are destroyed, or the next test would reach dead objects.
    ~TextCommands() override
    {
        QLReadWithMeService::setShared(nullptr);
        QLSpellCheckService::setShared(nullptr);
        QLPanelWindows::setShared(nullptr);
        QLTeachingPanelControllers::setShared(nullptr);
        QLWordWalletService::setShared(nullptr);
    }

    std::shared_ptr<QLTextShape> addBox(const QString& text, const QRectF& frame = {20, 20, 200, 40})
    {
        const std::shared_ptr<QLTextShape> box = QLTextShape::textShapeWithString(text, frame);
        box->setElementType(kQLElementTypeTextShape);
        f.layer->addObject(box);
        return box;
    }
    std::shared_ptr<CommandRecorder> addRecorder(int type)
    {
        auto object = std::make_shared<CommandRecorder>(type);
        f.layer->addObject(object);
        return object;
    }
    // A text box, a label and a rectangle selected as one temporary group.
    void selectBoxLabelAndRectangle()
    {
        // The label and the rectangle are both recorders and differ only in type: 33 is taken for
        // a label, 15 is not taken for text.
        box = addBox(QStringLiteral("big cat"));
        label = addRecorder(33);
        rectangle = addRecorder(15);
        f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects({box, label, rectangle}));
    }

    SelectionFixture f;
    FakeReading reading;
    FakeSpelling spelling;
    FakePanelWindows windows;
    FakePanels panels;
    FakeWallet wallet;
    // Null until selectBoxLabelAndRectangle has run.
    std::shared_ptr<QLTextShape> box;
    std::shared_ptr<CommandRecorder> label, rectangle;
};

TEST_F(TextCommands, AlignmentTagsSetTheLessonsAlignmentAndReachTextBoxesAndLabelsOnly)
{
    struct Case {
        int tag;
        int alignment;
        const char* command;
    };
    // The alignment numbers do not follow the order of the tags: centre is 2 and right is 1.
    const Case cases[] = {{3014, 0, "alignLeft:"}, {3015, 2, "alignCenter:"}, {3016, 1, "alignRight:"}, {3017, 3, "alignJustified:"}};
    selectBoxLabelAndRectangle();
    for (const Case& c : cases) {
        label->received.clear();
        f.layer->performedTextActionForTag(c.tag);
        // The lesson and the box must hold the same number, while the label gets the command by
        // name.
        EXPECT_EQ(f.document.textAlignment, c.alignment) << c.tag;
        EXPECT_EQ(box->alignment(), c.alignment) << c.tag;
        EXPECT_EQ(label->received, QStringList{QString::fromLatin1(c.command)}) << c.tag;
        // The rectangle would record the command if it got one, so an empty list shows that the
        // layer left it out by its type.
        EXPECT_TRUE(rectangle->received.isEmpty()) << c.tag;
    }
}

TEST_F(TextCommands, StyleTagsSendTheLessonsStateToEveryTextObject)
{
    selectBoxLabelAndRectangle();
    // Only bold is set in the lesson. Italic stays off, so tag 3011 must send off: the command
    // passes the lesson's state on and does not toggle the box.
    f.document.bold = true;
    f.layer->performedTextActionForTag(3010);
    // The state comes as a pointer that can be null, so it is checked before it is read.
    ASSERT_NE(box->boldState(), nullptr);
    EXPECT_TRUE(*box->boldState());
    EXPECT_EQ(label->received, QStringList{"setBoldState:"});
    EXPECT_EQ(label->wishes, QList<bool>{true});
    f.layer->performedTextActionForTag(3011);
    ASSERT_NE(box->italicState(), nullptr);
    EXPECT_FALSE(*box->italicState());
    EXPECT_EQ(label->received.last(), QStringLiteral("setItalicState:"));
    EXPECT_TRUE(rectangle->received.isEmpty());
}

TEST_F(TextCommands, CommandTagsReachTheLabelAndBulletTagsSetTheLessonsFormat)
{
    struct Case {
        int tag;
        const char* command;
        const char* format;
    };
    // Only the four tags that apply bullets set a format; for the others the empty string means
    // that the lesson's format is left alone.
    const Case cases[] = {
        {3019, "applyBulletsToText:", "{decimal}"}, {3020, "applyBulletsToText:", "{disc}"},
        {3021, "applyBulletsToText:", "{circle}"},  {3022, "applyBulletsToText:", "{box}"},
        {3023, "removeAllBullets:", ""},            {3051, "removePunctuation:", ""},
        {3053, "removeCapitals:", ""},              {3057, "applySubscript:", ""},
        {3058, "applySuperScript:", ""},
    };
    selectBoxLabelAndRectangle();
    for (const Case& c : cases) {
        label->received.clear();
        // Emptied each round, or a format left by the round before could pass for this one's.
        f.document.bulletFormat.clear();
        f.layer->performedTextActionForTag(c.tag);
        EXPECT_EQ(label->received, QStringList{QString::fromLatin1(c.command)}) << c.tag;
        EXPECT_EQ(f.document.bulletFormat, QString::fromLatin1(c.format)) << c.tag;
    }
    EXPECT_TRUE(rectangle->received.isEmpty());
}

TEST_F(TextCommands, UnknownTagsAreIgnored)
{
    selectBoxLabelAndRectangle();
    const QString before = box->string();
    // Mostly the gaps beside known tags: 3013 comes just before the alignments, 3018 between them
    // and the bullets, 3025 just after the spell check and 3059 just after the superscript.
    for (int tag : {0, 3013, 3018, 3025, 3059, 4000}) {
        f.layer->performedTextActionForTag(tag);
        EXPECT_TRUE(label->received.isEmpty()) << tag;
    }
    EXPECT_EQ(box->string(), before);
    EXPECT_EQ(f.document.textAlignment, 0);
    EXPECT_EQ(reading.resets, 0);
    EXPECT_EQ(spelling.starts, 0);
    EXPECT_TRUE(panels.prepared.isEmpty());
}

TEST_F(TextCommands, ReadWithMeWithoutItsStateResetsAndObservesNothing)
{
    f.document.readWithMeRequested = false;
    f.layer->performedTextActionForTag(3054);
    EXPECT_EQ(reading.resets, 1);
    // The same change of tool brings a reset in the next test, where the command did start
    // observing.
    f.document.tool = 50;
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged);
    EXPECT_EQ(reading.resets, 1);
}

TEST_F(TextCommands, ReadWithMeResetsOnceTheToolbarLeavesIt)
{
    f.document.readWithMeRequested = true;
    // The tool has the number of the command's tag, which means that reading is still chosen. A
    // notification then changes nothing.
    f.document.tool = 3054;
    f.layer->performedTextActionForTag(3054);
    EXPECT_EQ(reading.resets, 0);
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged);
    EXPECT_EQ(reading.resets, 0);
    // Any other tool number would do; the next notification finds that reading was left and resets
    // once.
    f.document.tool = 50;
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged);
    EXPECT_EQ(reading.resets, 1);
    // The observer is gone after its first reset, so a second notification leaves the count at 1.
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged);
    EXPECT_EQ(reading.resets, 1);
}

TEST_F(TextCommands, ReadingToolsSetTheLessonsTool)
{
    struct Case {
        void (QLLayerTextEditing::*command)();
        quint32 tool;
    };
    const Case cases[] = {{&QLLayerTextEditing::readSelectedText, 3026},
                          {&QLLayerTextEditing::readSingleWord, 3027},
                          {&QLLayerTextEditing::switchOffSpeech, 3028}};
    for (const Case& c : cases) {
        (f.layer->textEditing().*c.command)();
        EXPECT_EQ(f.document.tool, c.tool);
    }
}

TEST_F(TextCommands, PanelsOpenInTheirWindowsWithTheirTitles)
{
    struct Case {
        int tag;
        QLTeachingPanel panel;
        const char* title;
        bool wallet;
    };
    const Case cases[] = {
        {3029, QLTeachingPanel::Symbols, "Symbols", false},
        {3055, QLTeachingPanel::WordBuilder, "Word Builder", false},
        {3056, QLTeachingPanel::PlaceValueCards, "Place Value Cards", false},
        {3052, QLTeachingPanel::WordWallet, "Word Wallet", true},
    };
    // The window is shown last, when its content, title and place are settled.
    const QStringList order{"setContent", "setTitle", "floatCentred", "makeKeyAndOrderFront"};
    for (const Case& c : cases) {
        FakePanelWindow& window = c.wallet ? windows.wallet : windows.shared;
        // Three cases share one window. Without a fresh one it would still count as visible from
        // the case before, and the panel would not be opened.
        window = FakePanelWindow();
        panels.prepared.clear();
        f.layer->performedTextActionForTag(c.tag);
        EXPECT_EQ(panels.prepared, QList<QLTeachingPanel>{c.panel}) << c.tag;
        EXPECT_EQ(window.calls, order) << c.tag;
        EXPECT_EQ(window.content, &panels.view) << c.tag;
        EXPECT_EQ(window.title, QString::fromLatin1(c.title)) << c.tag;
    }
    // The wallet works on the page's very list.
    EXPECT_EQ(wallet.words.get(), f.page->clozeToolItems().get());
    // The pointers are compared and not the words, because a copy of the list would cut the wallet
    // off from the page.
    EXPECT_EQ(wallet.updates, 1);
}

TEST_F(TextCommands, AShownPanelIsNotReopened)
{
    // Opened by any other panel, the shared window keeps what it shows: no view is prepared and
    // the window gets no call.
    windows.shared.visible = true;
    f.layer->performedTextActionForTag(3055);
    EXPECT_TRUE(panels.prepared.isEmpty());
    EXPECT_TRUE(windows.shared.calls.isEmpty());
}

TEST_F(TextCommands, SpellCheckTakesTheSelectedBoxesOrEveryBoxOfThePage)
{
    const auto first = addBox(QStringLiteral("one"));
    const auto hidden = addBox(QStringLiteral("two"));
    hidden->setVisible(false);
    const auto locked = addBox(QStringLiteral("three"));
    locked->setLockState(kQLLockStateLocked);
    const auto rectangle = f.addShape({400, 400, 50, 50});
    f.layer->performedTextActionForTag(3024);
    // Without a selection, hidden and locked boxes are checked too, in the order in which they lie
    // on the layer. The rectangle is left out.
    EXPECT_EQ(spelling.shapes, (QList<std::shared_ptr<QLTextShape>>{first, hidden, locked}));
    EXPECT_EQ(spelling.starts, 1);

    f.layer->replaceSelection(first);
    f.layer->textEditing().startSpellChecking();
    EXPECT_EQ(spelling.shapes, QList<std::shared_ptr<QLTextShape>>{first});
    // A selection without text gives an empty list; it does not fall back to the whole page.
    f.layer->replaceSelection(rectangle);
    f.layer->textEditing().startSpellChecking();
    EXPECT_TRUE(spelling.shapes.isEmpty());
}

TEST_F(TextCommands, TextQuestionsLookIntoTemporaryGroupsOnly)
{
    // This asks about the layer as a whole, while the questions below ask about the selection.
    EXPECT_FALSE(f.layer->textEditing().containsTextShape());
    const auto first = addBox(QStringLiteral("one"));
    const auto second = addBox(QStringLiteral("two"));
    const auto labelObject = addRecorder(33);
    EXPECT_TRUE(f.layer->textEditing().containsTextShape());
    f.layer->replaceSelection(labelObject);
    EXPECT_FALSE(f.layer->textEditing().isTextShapeSelected());
    EXPECT_TRUE(f.layer->textEditing().isTextOrLabelShapeSelected());
    f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects({first, second}));
    EXPECT_TRUE(f.layer->textEditing().isTextShapeSelected());
    EXPECT_EQ(f.layer->textEditing().countSelectedTextObjects(), 2);
    // The temporary group becomes a lasting one. It still holds both boxes, but the questions no
    // longer look inside, so the count drops from 2 to 0.
    f.layer->arrangement().groupObjects();
    EXPECT_FALSE(f.layer->textEditing().isTextShapeSelected());
    EXPECT_EQ(f.layer->textEditing().countSelectedTextObjects(), 0);
}

TEST_F(TextCommands, TheEndOfTextEditingIsHeardFromAnySender)
{
    QLCanvasHolderView holder;
    holder.resize(1000, 750);
    // The holder is the view's parent and deletes it.
    auto* view = new QLCanvasView(f.page.get(), &holder);
    holder.show();
    const auto first = addBox(QStringLiteral("one"));
    first->startEditingInView(view, 2);
    ASSERT_TRUE(first->isEditState());
    // The sender is the view and not the box, so the box must not listen for a certain sender
    // only.
    platform::NotificationCenter::defaultCenter().post(kQLEndTextEditing, view);
    EXPECT_FALSE(first->isEditState());
}

TEST_F(TextCommands, AWidgetCollectsItsLabelsIdsOnce)
{
    auto widget = std::make_shared<LabelledWidget>();
    widget->setElementType(31);
    widget->initWithRect(QRectF(100, 100, 300, 100));
    f.layer->addObject(widget);
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        const auto labelObject = addRecorder(33);
        // The widget covers x 100 to 400 and y 100 to 200. The labels start at x 110, 170 and 230
        // and lie inside it, which the recorder's own default place would not.
        labelObject->initWithRect(QRectF(110 + 60 * i, 120, 30, 20));
        labelObject->setElementID(QStringLiteral("label-%1").arg(i));
        expected << labelObject->elementID();
    }
    // This shape lies inside the widget as well but is no label, so it must not add an id.
    f.addShape({150, 150, 20, 20});
    f.layer->fileImport().computeChilderenIDArray(widget);
    EXPECT_EQ(widget->ids, expected);
    // A list that already holds something is kept, even though the labels on the page would give
    // another one.
    widget->ids = QStringList{QStringLiteral("kept")};
    f.layer->fileImport().computeChilderenIDArray(widget);
    EXPECT_EQ(widget->ids, QStringList{QStringLiteral("kept")});
}

}  // namespace
