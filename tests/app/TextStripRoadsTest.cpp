// The text strip and the text tool on a box being typed: Bold, Italic and Underline change
// the chosen characters and show their state, and the text tool's click in a box puts the
// cursor at the clicked character.

#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextEditView.h"
#include "drawables/QLTextShape.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/WaitFor.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace {

using testsupport::AppHarness;
using testsupport::viewPoint;

// Eleven characters: "Hello" fills 0 to 4, the space is 5 and "world" is 6 to 10, so kWordStart
// splits the text into a part that must stay plain and a part that is styled.
const QString kText = QStringLiteral("Hello world");
constexpr int kWordStart = 6;

// One row for each style button under test: the tag finds the button on the strip, and isOn reads
// the same style back from a character's format, so the test body needs no case for a single
// style.
struct Style {
    const char* name;
    int tag;
    std::function<bool(const QTextCharFormat&)> isOn;
};

const std::vector<Style>& styles()
{
    static const std::vector<Style> rows = {
        {"bold", kBoldTag, [](const QTextCharFormat& format) { return QLTextAttributes::isBold(format); }},
        {"italic", kItalicTag, [](const QTextCharFormat& format) { return format.fontItalic(); }},
        {"underline", kUnderlineTag, [](const QTextCharFormat& format) { return format.fontUnderline(); }},
    };
    return rows;
}

QTextCharFormat formatAt(QTextDocument& text, int index)
{
    QTextCursor cursor(&text);
    // QTextCursor::charFormat describes the character before the cursor, so the cursor goes one
    // past the index: for index 6 it stands at 7, just behind the "w". The index must be below the
    // length of the text.
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

class TextStripRoads : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on
        // mLesson being set.
        ASSERT_TRUE(mApp.launchToFirstLesson());
        useLesson(mApp.lessons().first());
    }

    // The lesson's window active, as the one the teacher works in.
    void useLesson(QLUDocument* lesson)
    {
        mLesson = lesson;
        mLesson->documentWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mLesson->documentWindow()));
    }

    QLToolbarButton* stripButton(int tag) const
    {
        // Looked up through mLesson at each call, so after useLesson it gives the button of the
        // new lesson's window, not that of the one before.
        return mLesson->lessonWindow().toolbarController()->textToolbarController()->toolbarButtonWithTag(tag);
    }
    void chooseTextTool()
    {
        QTest::mouseClick(mLesson->lessonWindow().toolbarController()->mainToolbarController().toolbarButtonWithTag(kTextModeTag),
                          Qt::LeftButton);
        // The mode button is really clicked, but the text box tool is then picked by a direct call
        // with a null sender instead of a click on the strip.
        mLesson->toolbars().didSelectTextTool(nullptr, kTextBoxTag);
    }
    void clickPage(QPointF pagePoint)
    {
        QLCanvasView* view = mLesson->lessonWindow().canvasView();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, viewPoint(*view, pagePoint));
    }
    // A box made with the text tool and typed into; its editor stays open.
    QLTextShape* typedBox()
    {
        chooseTextTool();
        clickPage({300, 250});
        const QLElementDrawingLayer* layer = testsupport::activeObjectLayer(*mLesson);
        // The box just made is taken to be the last object of the layer. The raw pointer keeps
        // nothing alive, and a null result covers an empty layer, another kind of object and a box
        // with no open editor, so callers check it first.
        auto* box = layer->objects().isEmpty() ? nullptr : dynamic_cast<QLTextShape*>(layer->objects().last().get());
        if (box == nullptr || box->activeEditor() == nullptr)
            return nullptr;
        QTest::keyClicks(box->activeEditor(), kText);
        return box;
    }
    void selectInEditor(QLTextShape& box, int from, int to)
    {
        QTextCursor cursor = box.activeEditor()->textCursor();
        cursor.setPosition(from);
        // The first setPosition drops the anchor and KeepAnchor moves only the other end, so equal
        // arguments leave a bare cursor with no selection.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // textCursor() hands out a copy, so the editor sees the selection only once it is set
        // back.
        box.activeEditor()->setTextCursor(cursor);
    }
    // A page point amid the character, found by the box's own hit test.
    // From the left end to the right end of the character, through its upper part.
    static std::optional<QLineF> spanOfCharacter(const QLTextShape& box, int index)
    {
        const QRectF bounds = box.bounds();
        // Rows are tried from the top, and the first one with a hit gives the span. The line is
        // placed 4 lower to stay clear of the upper edge. Hits from x 40 to 52 give a line on
        // which pointAt(0.25) is x 43.
        for (double y = bounds.top(); y < bounds.bottom(); y += 2) {
            QList<double> hits;
            for (double x = bounds.left(); x < bounds.right(); x += 1)
                if (box.characterAtPoint({x, y}) == index)
                    hits << x;
            if (!hits.isEmpty())
                return QLineF(hits.first(), y + 4, hits.last(), y + 4);
        }
        return std::nullopt;
    }

    AppHarness mApp;
    QLUDocument* mLesson = nullptr;
};

TEST_F(TextStripRoads, EachStyleButtonChangesExactlyTheChosenCharactersAndShowsTheirState)
{
    for (const Style& style : styles()) {
        SCOPED_TRACE(style.name);
        // A fresh lesson for each style, so the formats of the round before cannot make this one
        // pass.
        useLesson(QLUDocument::newDocument());
        QLTextShape* box = typedBox();
        ASSERT_NE(box, nullptr);
        selectInEditor(*box, kWordStart, int(kText.size()));
        QLToolbarButton* button = stripButton(style.tag);
        ASSERT_NE(button, nullptr);
        // The strip follows the selection with a delay, so a click made at once could meet a
        // button that is still disabled.
        ASSERT_TRUE(waitFor([&] { return button->isEnabled(); }));
        QTest::mouseClick(button, Qt::LeftButton);
        // The click on the strip must not end the typing; the selections below need the open
        // editor.
        ASSERT_NE(box->activeEditor(), nullptr);
        // The comparison works both ways: indices 0 to 5 must be without the style and 6 to 10
        // must have it.
        for (int index = 0; index < kText.size(); ++index)
            EXPECT_EQ(style.isOn(formatAt(box->text(), index)), index >= kWordStart) << index;
        EXPECT_TRUE(waitFor([&] { return button->isChecked(); }));

        // No selection now, just a cursor: at 2 it stands in the plain "Hello", at 8 in the styled
        // "world", and the button must follow it both ways.
        selectInEditor(*box, 2, 2);
        EXPECT_TRUE(waitFor([&] { return !button->isChecked(); }));
        selectInEditor(*box, kWordStart + 2, kWordStart + 2);
        EXPECT_TRUE(waitFor([&] { return button->isChecked(); }));
    }
}

TEST_F(TextStripRoads, ATextToolClickInABoxPutsTheCursorAtTheClickedCharacter)
{
    QLTextShape* box = typedBox();
    ASSERT_NE(box, nullptr);
    struct Click {
        const char* where;
        // A fraction of the character's width: 0.25 is nearer the boundary before the "w",
        // position 6, and 0.75 nearer the one after it, position 7.
        double across;
        int position;
    };
    // As in any editor: the nearest character boundary.
    for (const Click& click : {Click{"left half", 0.25, kWordStart}, Click{"right half", 0.75, kWordStart + 1}}) {
        SCOPED_TRACE(click.where);
        // Choosing the select tool closes the editor, so the click below has to open it again and
        // cannot pass on a cursor left from typing.
        QTest::mouseClick(
            mLesson->lessonWindow().toolbarController()->mainToolbarController().toolbarButtonWithTag(kSelectToolTag),
            Qt::LeftButton);
        ASSERT_EQ(box->activeEditor(), nullptr);
        // Counted before the click to show that it enters the box already there and does not put a
        // second one on the page.
        const qsizetype objects = testsupport::activeObjectLayer(*mLesson)->objects().size();

        chooseTextTool();
        const std::optional<QLineF> w = spanOfCharacter(*box, kWordStart);
        ASSERT_TRUE(w.has_value());
        clickPage(w->pointAt(click.across));
        EXPECT_EQ(testsupport::activeObjectLayer(*mLesson)->objects().size(), objects);
        ASSERT_NE(box->activeEditor(), nullptr);
        EXPECT_EQ(box->activeEditor()->textCursor().position(), click.position);
        EXPECT_EQ(box->string(), kText);
    }
}

}  // namespace
