/*
 * Edits text boxes on a shown page and checks the box, its editor and its text document together.
 * The fixture sends mouse events through the canvas view and keys into the open editor, which
 * works directly on the box's own document. Tests follow an edit from its opening, by drawing a
 * box, a double click or startEditingInView, through typing to endEditing, which drops an empty
 * box and clears the text's own undo. Others cover delayed toolbar reports, growing boxes and how
 * the editor follows the view's scale and frame.
 */
#include "CanvasFakes.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementCreationTool.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextMarkers.h"
#include "platform/Delayed.h"
#include "support/WaitFor.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

namespace {

// A document whose text toolbar keeps its states.
class TextDocument : public FakeDocument {
public:
    // Real storage in place of a fixed answer, so that a test can see a command switch the state
    // off again.
    bool superscript = false;
    QString bullet = QStringLiteral("{disc}");
    bool isSuperscriptActive() const override { return superscript; }
    void setIsSuperscriptActive(bool on) override { superscript = on; }
    QString selectedBulletFormat() const override { return bullet; }
};

// A page of 1000 x 750 shown at 100 % in a canvas view.
class TextEditing : public testing::Test {
protected:
    void SetUp() override
    {
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        // The holder has the size of the page, which gives a scale of 1 unless a test sets
        // another.
        holder.resize(1000, 750);
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
        layer->setAutomaticallyRevertsToSelectionTool(false);
    }
    // Drops the tool while the view, the layer and the document still exist, ahead of the
    // destruction of the members.
    void TearDown() override { layer->setDrawingTool(nullptr); }

    template <class Box = QLTextShape>
    std::shared_ptr<Box> addBox(const QRectF& frame, const QString& text)
    {
        auto shape = std::make_shared<Box>();
        shape->initWithRect(frame);
        shape->setTextData(QLRichText::fromPlainText(text));
        layer->addObject(shape);
        // Ends the undo step here, so that adding the box does not share one with the edit that
        // follows.
        undo->closeEventGroup();
        return shape;
    }
    void mouse(QEvent::Type type, QPointF pagePoint)
    {
        // The view maps rectangles, so the point travels as the corner of an empty one.
        const QPointF local = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
        // Qt's convention for mouse events: a move names no button but lists those held, while a
        // release names its button and no longer lists it as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, local, view->mapToGlobal(local), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    // The box drawn with the text tool from one point to another.
    QLTextShape* draw(QPointF from, QPointF to)
    {
        layer->setDrawingTool(std::make_shared<QLElementCreationTool>(std::make_shared<QLTextShape>()));
        // The document reports a drawing in progress for just the length of the gesture.
        document.drawingState = true;
        mouse(QEvent::MouseButtonPress, from);
        // Equal points make a plain click, without a move between press and release.
        if (from != to)
            mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
        document.drawingState = false;
        // The new box is the topmost object and so the last in the list. The result is null when
        // the layer is empty or the top object is no text box.
        return layer->objects().isEmpty() ? nullptr : dynamic_cast<QLTextShape*>(layer->objects().last().get());
    }
    // Null when no edit is open, so type needs a running edit.
    QLTextEditView* editor() const { return dynamic_cast<QLTextEditView*>(view->textEditingView()); }
    void type(const QString& text) { QTest::keyClicks(editor(), text); }

    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1000, 750));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    TextDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    // Declared after the page and the layer, so it is destroyed before them and takes along the
    // view, its child.
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
};

TEST_F(TextEditing, AClickWithTheTextToolMakesAStandardBoxWithTheCaretInIt)
{
    QLTextShape* shape = draw(QPointF(100, 120), QPointF(100, 120));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->size(), QSizeF(300, 100));
    // The location is the centre of the box. Less half of 300 x 100, it gives the top left corner,
    // which must be the clicked point.
    EXPECT_EQ(shape->location() - QPointF(150, 50), QPointF(100, 120));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(shape->activeEditor(), editor());
    EXPECT_TRUE(shape->isEmptyText());
    EXPECT_EQ(editor()->textCursor().position(), 0);
    // The editor shows the box's own document and not a copy, so typed text is in the box at once.
    EXPECT_EQ(editor()->document(), &shape->text());
    // A box without text counts as invalid, and for that it is removed when editing ends.
    EXPECT_TRUE(shape->isInvalid());
    // The editor lies 2 inside the box on every side: 100 + 2, 120 + 2, 300 - 4 and 100 - 4.
    EXPECT_EQ(editor()->frame(), QRectF(102, 122, 296, 96));
}

TEST_F(TextEditing, AFlatDragAlsoMakesAStandardBox)
{
    // The drag is 50 wide but only 8 high. The box takes the standard size and keeps the starting
    // point as its corner.
    QLTextShape* shape = draw(QPointF(200, 200), QPointF(250, 208));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->size(), QSizeF(300, 100));
    EXPECT_EQ(shape->location() - QPointF(150, 50), QPointF(200, 200));
}

TEST_F(TextEditing, EndingWithoutTypingRemovesTheBoxTypingKeepsIt)
{
    QLTextShape* empty = draw(QPointF(100, 100), QPointF(100, 100));
    ASSERT_NE(empty, nullptr);
    empty->endEditing();
    EXPECT_TRUE(layer->objects().isEmpty());
    EXPECT_EQ(view->textEditingView(), nullptr);

    QLTextShape* typed = draw(QPointF(100, 100), QPointF(100, 100));
    ASSERT_NE(typed, nullptr);
    type(QStringLiteral("hi"));
    EXPECT_EQ(typed->string(), QStringLiteral("hi"));
    EXPECT_FALSE(typed->isInvalid());
    typed->endEditing();
    EXPECT_EQ(layer->objects().size(), 1);
    EXPECT_EQ(typed->string(), QStringLiteral("hi"));
    EXPECT_FALSE(typed->text().isUndoAvailable());
}

TEST_F(TextEditing, ABoxRemovedByItsOwnEndOfEditingLivesUntilTheEndReturns)
{
    QLTextShape* empty = draw(QPointF(100, 100), QPointF(100, 100));
    ASSERT_NE(empty, nullptr);
    // The history must not hold the box, neither from drawing it nor from removing it. Otherwise
    // it would outlive the edit and the last check would say nothing.
    undo->removeAllActions();
    undo->disableUndoRegistration();
    const std::weak_ptr<QLDrawableElement> box = layer->objects().last();
    // The layer gives up the box in the middle of this call on it, so the call itself has to keep
    // the box alive until it returns.
    empty->endEditing();
    undo->enableUndoRegistration();
    EXPECT_TRUE(layer->objects().isEmpty());
    EXPECT_TRUE(box.expired());
}

TEST_F(TextEditing, RapidSelectionChangesReportOnceAfterTheLast)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("hello world"));
    shape->startEditingInView(view, 2);
    ASSERT_NE(editor(), nullptr);
    int reports = 0;
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLUpdateToolBarStatusNotification, shape.get(), [&](const platform::Notification&) { ++reports; });
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(3);
    editor()->setTextCursor(cursor);
    // The waiting report is filed under the text document and not under the box, so that is where
    // to look for it.
    const std::vector<platform::PendingCall> first = platform::pendingCalls(&shape->text());
    cursor.setPosition(5);
    editor()->setTextCursor(cursor);
    // The later change asks for the report anew, its whole delay to come.
    const std::vector<platform::PendingCall> second = platform::pendingCalls(&shape->text());
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The whole delay again, together with a higher number: the second change replaced the waiting
    // report instead of leaving the first to run.
    EXPECT_EQ(second[0].seconds, 0.2);
    EXPECT_GT(second[0].number, first[0].number);
    EXPECT_EQ(reports, 0);
    ASSERT_TRUE(waitFor([&] { return reports > 0; }, 3000));
    EXPECT_TRUE(platform::pendingCalls(&shape->text()).empty());
    // Runs whatever is still queued, so that a second report would show up in the count.
    deliverQueued();
    EXPECT_EQ(reports, 1);
}

TEST_F(TextEditing, APendingReportDiesWithItsBox)
{
    auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("hello world"));
    shape->startEditingInView(view, 2);
    ASSERT_NE(editor(), nullptr);
    int reports = 0;
    // Listens for any sender, as the box is to be destroyed during the test.
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLUpdateToolBarStatusNotification, nullptr, [&](const platform::Notification&) { ++reports; });
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(3);
    editor()->setTextCursor(cursor);
    // A QPointer turns null when its object is destroyed, so it can tell the end of the text.
    const QPointer<QTextDocument> text = &shape->text();
    ASSERT_EQ(platform::pendingCalls(text).size(), 1u);
    // One owner after the other lets go: the layer, the undo history and, with the reset below,
    // this test.
    shape->endEditing();
    layer->removeObject(shape);
    undo->removeAllActions();
    const std::weak_ptr<QLTextShape> gone = shape;
    shape.reset();
    ASSERT_TRUE(gone.expired());
    // The report was the text's own and went with it.
    EXPECT_TRUE(text.isNull());
    // Ending the edit may itself have reported. Only what arrives after the box is gone counts.
    reports = 0;
    deliverQueued();
    EXPECT_EQ(reports, 0);
}

TEST_F(TextEditing, TheTextKeepsAnUndoOfItsOwnOnlyDuringAnEdit)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("abc"));
    EXPECT_FALSE(shape->text().isUndoRedoEnabled());
    // Run twice, because the second edit must open without the history of the first.
    for (int edit = 0; edit < 2; ++edit) {
        SCOPED_TRACE(edit);
        shape->startEditingInView(view, 2);
        ASSERT_NE(editor(), nullptr);
        EXPECT_TRUE(shape->text().isUndoRedoEnabled());
        EXPECT_FALSE(shape->text().isUndoAvailable());
        type(QStringLiteral("x"));
        EXPECT_TRUE(shape->text().isUndoAvailable());
        shape->endEditing();
        EXPECT_FALSE(shape->text().isUndoRedoEnabled());
        EXPECT_FALSE(shape->text().isUndoAvailable());
    }
    // Each edit added its x at the end, and closing it did not take the text back.
    EXPECT_EQ(shape->string(), QStringLiteral("abcxx"));
}

TEST_F(TextEditing, TypingIntoABoxMarksTheLessonChangedOpeningItDoesNot)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("abc"));
    // Adding the box may have counted as a change, so the count starts anew here.
    document.changes = 0;
    shape->startEditingInView(view, 2);
    ASSERT_NE(editor(), nullptr);
    shape->endEditing();
    EXPECT_EQ(document.changes, 0);

    shape->startEditingInView(view, 2);
    type(QStringLiteral("d"));
    EXPECT_GT(document.changes, 0);
    shape->endEditing();

    // A closed editor's text no longer reports.
    document.changes = 0;
    // Changes the document directly, without an editor, to show that the link to the lesson ended
    // with the edit.
    QTextCursor(&shape->text()).insertText(QStringLiteral("e"));
    EXPECT_EQ(document.changes, 0);
}

TEST_F(TextEditing, ABoxTurnedOutOfTheUprightGetsABorderedEditor)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("text"));
    // Near the upside-down position the border appears on both sides, at 178 and at 190 degrees,
    // but not at exactly 180. A slight tilt and a quarter turn get none either.
    const struct {
        double degrees;
        bool bordered;
    } cases[] = {{190, true}, {178, true}, {180, false}, {3, false}, {-90, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // The angle is given in radians, so 190 degrees become about 3.316.
        shape->rotateToAngle(c.degrees * std::numbers::pi / 180.0);
        shape->startEditingInView(view, 2);
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->isBordered(), c.bordered);
        shape->endEditing();
    }
}

TEST_F(TextEditing, ANarrowBoxGetsAnEditorThatGrowsSideways)
{
    const auto narrow = addBox(QRectF(100, 100, 14, 100), QStringLiteral("a"));
    narrow->startEditingInView(view, 2);
    ASSERT_NE(editor(), nullptr);
    // The width of 14 less 2 on each side leaves 10, too little to wrap text in, so the editor may
    // grow up to the box's largest size.
    EXPECT_EQ(editor()->frame().width(), 10);
    EXPECT_TRUE(editor()->isHorizontallyResizable());
    EXPECT_EQ(editor()->containerSize(), narrow->maxSize());
    narrow->endEditing();
    const auto wide = addBox(QRectF(100, 300, 300, 100), QStringLiteral("a"));
    wide->startEditingInView(view, 2);
    EXPECT_FALSE(editor()->isHorizontallyResizable());
    // A wide box fixes the line width at 300 - 4 = 296 and leaves only the height open.
    EXPECT_EQ(editor()->containerSize(), QSizeF(296, wide->maxSize().height()));
}

TEST_F(TextEditing, ADoubleClickOnAFlippedBoxStartsNothing)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("text"));
    shape->setFlippedHorizontally(true);
    shape->mouseDoubleClickedAtPoint(QPointF(200, 150), -1, platform::MouseEvent());
    EXPECT_EQ(editor(), nullptr);
    // The double click is still noted, although no editor opens.
    EXPECT_TRUE(shape->isDoubleClicked());
    shape->setFlippedHorizontally(false);
    shape->mouseDoubleClickedAtPoint(QPointF(200, 150), -1, platform::MouseEvent());
    EXPECT_NE(editor(), nullptr);
}

TEST_F(TextEditing, SuperscriptCannotStartInAnEmptyBox)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QString());
    shape->startEditingInView(view, 2);
    // The toolbar shows superscript as on, but there is no character to raise. The command has to
    // switch the state back and leave the typing format plain.
    document.superscript = true;
    shape->applySuperScript();
    EXPECT_FALSE(document.superscript);
    EXPECT_EQ(QLTextAttributes::superscript(editor()->currentCharFormat()), 0);
}

TEST_F(TextEditing, TheSameFormatWithTheCaretInAParagraphRemovesOnlyItsMarker)
{
    const auto shape = addBox(QRectF(100, 100, 300, 100), QStringLiteral("a\nb\nc"));
    document.bullet = QLTextMarkers::kDisc;
    // No editor is open, so the command marks all three paragraphs, each with a tab, the bullet
    // and another tab.
    shape->applyBulletsToText();
    ASSERT_EQ(shape->string(), QStringLiteral("\t•\ta\n\t•\tb\n\t•\tc"));
    shape->startEditingInView(view, 2);
    QTextCursor caret = editor()->textCursor();
    // The first paragraph takes positions 0 to 4 with its line break, and the marker of the second
    // takes 5 to 7. Position 8 is therefore right before the b.
    caret.setPosition(8);
    editor()->setTextCursor(caret);
    shape->applyBulletsToText();
    EXPECT_EQ(shape->string(), QStringLiteral("\t•\ta\nb\n\t•\tc"));
}

TEST_F(TextEditing, TypingIntoAGrowingBoxFitsItToTheWord)
{
    const auto shape = addBox<QLAutoResizableTextShape>(QRectF(100, 100, 20, 30), QString());
    shape->startEditingInView(view, 2);
    shape->setDefaultTypingProperties();
    auto* growing = dynamic_cast<QLResizableTextView*>(editor());
    ASSERT_NE(growing, nullptr);
    type(QStringLiteral("word"));
    // Measures the same text on its own, without margin and without wrapping (a width of -1), as
    // the size the box has to fit. The box adds 20 to the width and 5 to the height.
    QTextDocument natural;
    QLRichText::fromDocument(shape->text()).replaceContents(natural);
    natural.setDocumentMargin(0);
    natural.setTextWidth(-1);
    EXPECT_NEAR(shape->size().width(), natural.idealWidth() + 20, 0.01);
    EXPECT_NEAR(shape->size().height(), natural.size().height() + 5, 0.01);
    EXPECT_EQ(growing->frame().topLeft(), QPointF(102, 102));

    // Three of the four letters go, so that the size can be read with one letter left. Deleting
    // that one sends the editor back to its base frame, while the box keeps its last size.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor(), Qt::Key_Backspace);
    const QSizeF last = shape->size();
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_TRUE(shape->isEmptyText());
    EXPECT_EQ(growing->frame(), growing->baseFrame());
    EXPECT_EQ(shape->size(), last);
}

TEST_F(TextEditing, AGrowingBoxWrapsAtTheRightEdgeAndStopsAboveTheBottom)
{
    const auto shape = addBox<QLAutoResizableTextShape>(QRectF(800, 600, 20, 30), QString());
    shape->startEditingInView(view, 2);
    shape->setDefaultTypingProperties();
    auto* growing = dynamic_cast<QLResizableTextView*>(editor());
    ASSERT_NE(growing, nullptr);
    type(QStringLiteral("one two three four five"));
    // The room up to the page's right edge less 10, cut to a whole number. An editor that starts
    // at x 802 has 1000 - 802 - 10 = 188.
    const double roomWidth = int(1000 - growing->frame().x() - 10);
    EXPECT_EQ(shape->size().width(), roomWidth);
    EXPECT_GT(growing->wrappedTextLineCount(), 1);
    // It grows by whole lines of the unwrapped text's height.
    EXPECT_NEAR(shape->size().height(), growing->wrappedTextLineCount() * growing->contentSize().height() + 5, 0.01);
    // Far more text than fits, to push the height to its limit. With the editor at y 602 that is
    // 750 - 602 - 10 = 138.
    for (int i = 0; i < 4; ++i)
        type(QStringLiteral(" six seven eight nine ten eleven twelve thirteen fourteen"));
    EXPECT_EQ(shape->size().height(), int(750 - growing->frame().y() - 10));
}

TEST_F(TextEditing, AClozeGapRefitsAGrowingBox)
{
    const auto shape = addBox<QLAutoResizableTextShape>(QRectF(100, 100, 20, 30), QStringLiteral("a exceptionally b"));
    // Fits the box to its text first; the given width of 20 would be no fair start for the
    // comparison.
    shape->resetAutoResizeText();
    const double before = shape->size().width();
    // The range is a start and a length: from 2 on, the 13 letters of the long word.
    shape->replaceStringForClozeToolInRange({2, 13}, QStringLiteral("_____"));
    EXPECT_LT(shape->size().width(), before);
    EXPECT_EQ(shape->string(), QStringLiteral("a _____ b"));
    EXPECT_EQ(view->textEditingView(), nullptr);
}


// The columns holding ink (dark, opaque pixels): first and last.
std::pair<int, int> inkedColumns(const QImage& image)
{
    // Both stay at -1 when the image holds no ink.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 128 && qGray(pixel) < 128) {
                first = first < 0 ? x : first;
                last = x;
                // One dark pixel is enough for a column, so the rest of it is skipped.
                break;
            }
        }
    return {first, last};
}

TEST_F(TextEditing, TheEditorDrawsAndHitsTheTextAtTheViewsScale)
{
    const QString text = QStringLiteral("Hello teacher");
    // Five letters and the space: the caret goes right before the t of the second word.
    constexpr int kClickedBoundary = 6;
    for (const double scale : {1.0, 1.5, 0.75}) {
        SCOPED_TRACE(scale);
        view->setScale(scale);
        const auto box = addBox(QRectF(100, 100, 300, 100), text);
        box->startEditingInView(view, 2);
        ASSERT_NE(editor(), nullptr);
        QWidget* shown = editor()->viewport();

        // The text as the page draws it at this scale: same place, same size.
        QImage expected(shown->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            // The painter lives in a block of its own, so that it has finished with the image
            // before the image is read.
            QPainter painter(&expected);
            painter.scale(scale, scale);
            box->text().drawContents(&painter);
        }
        QImage drawn(shown->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        // Draws without the window background, so the white fill stays as the ground, just as in
        // the expected image.
        shown->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto [expectedLeft, expectedRight] = inkedColumns(expected);
        const auto [drawnLeft, drawnRight] = inkedColumns(drawn);
        // Two empty images would agree with each other, so there must be ink to compare.
        ASSERT_GE(expectedLeft, 0);
        EXPECT_NEAR(drawnLeft, expectedLeft, 2);
        EXPECT_NEAR(drawnRight, expectedRight, 2);

        // A click between "Hello" and " teacher" on screen puts the caret there.
        const QTextBlock block = box->text().begin();
        const QTextLine line = block.layout()->lineAt(0);
        // The line gives x within itself, so the block's corner is added. One unit to the right
        // and half the line height put the click clearly on the text, and the scale then turns
        // page units into screen pixels.
        const QPointF boundary = box->text().documentLayout()->blockBoundingRect(block).topLeft()
            + QPointF(line.cursorToX(kClickedBoundary) + 1, line.height() * 0.5);
        QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, (boundary * scale).toPoint());
        EXPECT_EQ(editor()->textCursor().position(), kClickedBoundary);
        box->endEditing();
        // Clears the page, so that the box of the next scale lies there alone.
        layer->removeObject(box);
    }
}


TEST_F(TextEditing, AnOpenEditorFollowsTheViewsZoomAndFrameKeepingItsSelection)
{
    const std::vector<std::pair<const char*, std::function<void(QLCanvasView&)>>> changes = {
        {"zoom in", [](QLCanvasView& shown) { shown.setScale(1.5); }},
        {"zoom out", [](QLCanvasView& shown) { shown.zoomViewByFactor(0.5); }},
        {"re-fit", [](QLCanvasView& shown) { shown.fitPage(QSizeF(1000, 750)); }},
        {"move by a fraction", [](QLCanvasView& shown) { shown.setFrame(shown.frame().translated(20.6, 10.4)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // The case before left the view zoomed or moved, so each one starts again at scale 1 and
        // the page's own frame.
        view->setScale(1.0);
        view->setFrame(QRectF(0, 0, 1000, 750));
        const auto box = addBox(QRectF(100, 100, 300, 100), QStringLiteral("Hello teacher"));
        box->startEditingInView(view, 2);
        ASSERT_NE(editor(), nullptr);
        QTextCursor selection(editor()->document());
        // Anchor 2 and position 5 differ, so a selection that collapsed or was turned around would
        // be noticed.
        selection.setPosition(2);
        selection.setPosition(5, QTextCursor::KeepAnchor);
        editor()->setTextCursor(selection);

        change(*view);
        EXPECT_EQ(editor()->scale(), view->scale());
        // The editor's frame stays in page units, while its geometry is the mapped frame grown
        // outwards to whole pixels. The move by 20.6 and 10.4 shows whether the rounding is done
        // this way.
        EXPECT_EQ(editor()->geometry(), view->mapFromBounds(editor()->frame()).toAlignedRect());
        EXPECT_EQ(editor()->textCursor().anchor(), 2);
        EXPECT_EQ(editor()->textCursor().position(), 5);
        box->endEditing();
        layer->removeObject(box);
    }
}

}  // namespace
