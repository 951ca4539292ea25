/*
 * Converts text boxes between the growing and the fixed kind and pastes into a text that is being
 * edited. The conversion tests add boxes to an imported page's layer, select them alone or in a
 * temporary group, run the command and look at the objects that took their place. The paste tests
 * fill a pasteboard, hand it with a bare text editor to the layer's clipboard and read the result
 * from the editor or from the document. The fake document supplies the lesson's font, colour and
 * border that both paths use.
 */
#include "ImportFixture.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLLayerTextEditing.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextShape.h"
#include "drawables/support/FakeElementParts.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using platform::Color;

class TextBoxCommands : public testing::Test {
protected:
    // The type given as Box decides whether the new box grows with its text or keeps its size; the
    // rest of the set-up is the same for both.
    template <class Box>
    std::shared_ptr<Box> addBox(const QString& text, QPointF at)
    {
        auto box = std::make_shared<Box>();
        box->initWithRect(QRectF(at, QSizeF(120, 40)));
        box->setElementType(kQLElementTypeTextShape);
        box->setTextData(QLRichText::fromPlainText(text));
        f.layer->addObject(box);
        return box;
    }
    ImportFixture f;
};

TEST_F(TextBoxCommands, AGrowingBoxBecomesAFixedBoxWithTheLessonsPreviousBorder)
{
    const Color border(0.2f, 0.4f, 0.6f);
    // A colour with three different channels, so that a border taken from anywhere else would not
    // match.
    f.document.previousTextStroke = border;
    const auto growing = addBox<QLAutoResizableTextShape>(QStringLiteral("cat"), {40, 50});
    // The conversion makes a new object, so whatever hangs on the old one has to be carried over;
    // the behavior stands for that here.
    growing->setBehavior(std::make_shared<testsupport::FakeAction>());
    f.layer->replaceSelection(growing);
    f.layer->textEditing().convertToTextBox();
    // The new box replaces the old one: the count stays at one, but the pointer and the type
    // differ.
    ASSERT_EQ(f.layer->countObjects(), 1);
    const QLDrawableRef made = f.layer->topObject();
    EXPECT_NE(made, growing);
    EXPECT_EQ(dynamic_cast<QLAutoResizableTextShape*>(made.get()), nullptr);
    auto* fixed = dynamic_cast<QLTextShape*>(made.get());
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->string(), QStringLiteral("cat"));
    EXPECT_EQ(fixed->location(), growing->location());
    EXPECT_EQ(fixed->size(), growing->size());
    EXPECT_EQ(fixed->strokeColor(), border);
    EXPECT_NE(fixed->behavior(), nullptr);
    // The selection has to follow to the new object, which the way back below relies on.
    EXPECT_TRUE(f.layer->isSelected(made.get()));

    f.layer->textEditing().convertToText();
    EXPECT_NE(dynamic_cast<QLAutoResizableTextShape*>(f.layer->topObject().get()), nullptr);
}

TEST_F(TextBoxCommands, AGroupsBoxesAreConvertedAndItsOtherMembersKept)
{
    const auto first = addBox<QLTextShape>(QStringLiteral("one"), {10, 10});
    const auto second = addBox<QLTextShape>(QStringLiteral("two"), {10, 100});
    auto rectangle = std::make_shared<QLDrawableShape>();
    rectangle->setElementType(15);
    rectangle->initWithRect(QRectF(300, 300, 50, 50));
    f.layer->addObject(rectangle);
    f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects({first, second, rectangle}));
    f.layer->textEditing().convertToText();
    QList<QLDrawableRef> members;
    // With a temporary group selected, this yields the group's members, which is how the converted
    // boxes are reached.
    for (const QLDrawableRef& object : f.layer->selectedAvailableObjectsForGrouping())
        members.append(object);
    ASSERT_EQ(members.size(), 3);
    int growing = 0;
    QStringList texts;
    for (const QLDrawableRef& member : members) {
        // Converted boxes are new objects and are found by their type, in the order of their
        // texts. The rectangle is looked up by its own pointer, because it must be the same object
        // as before.
        if (auto* box = dynamic_cast<QLAutoResizableTextShape*>(member.get())) {
            ++growing;
            texts << box->string();
        }
    }
    EXPECT_EQ(growing, 2);
    EXPECT_EQ(texts, (QStringList{"one", "two"}));
    EXPECT_TRUE(members.contains(rectangle));
}

// The editor belongs to no box on the page, so these tests see only what the clipboard itself puts
// into it.
class PasteIntoEditedText : public TextBoxCommands {
protected:
    QTextEdit editor;
    platform::Pasteboard pasteboard;
};

TEST_F(PasteIntoEditedText, TextTakesTheLessonsFontAndColour)
{
    struct Case {
        QString type;
        QByteArray data;
    };
    // The same two words in three formats. The bold of the second and the picture of the third
    // must not keep the words from taking the lesson's font and colour.
    const Case cases[] = {
        {platform::kPasteboardTypeString, "plain words"},
        {platform::kPasteboardTypeRTF, R"({\rtf1\ansi {\b plain words}})"},
        {platform::kPasteboardTypeRTFD, "<p>plain <img src=\"file:///etc/passwd\">words</p>"},
    };
    f.document.fontName = QStringLiteral("Liberation Serif");
    f.document.fontSize = 30;
    f.document.textFill = Color(1, 0, 0);
    for (const Case& c : cases) {
        editor.clear();
        pasteboard.declareTypes({c.type});
        pasteboard.setData(c.data, c.type);
        f.layer->clipboard().pasteInTextField(editor, pasteboard);
        // A picture may leave a placeholder character in the text and extra space around it; both
        // are dropped before comparing.
        EXPECT_EQ(editor.toPlainText().remove(QChar::ObjectReplacementCharacter).simplified(),
                  QStringLiteral("plain words"))
            << qPrintable(c.type);
        QTextCursor cursor(editor.document());
        // A cursor reports the format of the character before it, so position 1 reads the first
        // letter.
        cursor.setPosition(1);
        EXPECT_EQ(cursor.charFormat().font().family(), QStringLiteral("Liberation Serif")) << qPrintable(c.type);
        EXPECT_EQ(cursor.charFormat().font().pointSizeF(), 30) << qPrintable(c.type);
        EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red)) << qPrintable(c.type);
    }
}

TEST_F(PasteIntoEditedText, ClearTextTakesBlackAndNoSizeArial24)
{
    // Nothing usable is set: no font name, a size of zero and a fully transparent colour, each of
    // which needs its own fallback.
    f.document.fontName.clear();
    f.document.fontSize = 0;
    f.document.textFill = Color::clearColor();
    pasteboard.declareTypes({platform::kPasteboardTypeString});
    pasteboard.setData("cat", platform::kPasteboardTypeString);
    f.layer->clipboard().pasteInTextField(editor, pasteboard);
    QTextCursor cursor(editor.document());
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(cursor.charFormat().font().pointSizeF(), 24);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::black));
}

TEST_F(PasteIntoEditedText, APictureGoesOntoThePageAndALockedLayerTakesNothing)
{
    pasteboard.declareTypes({QStringLiteral("image/png")});
    pasteboard.setData(pngData(), QStringLiteral("image/png"));
    f.layer->clipboard().pasteInTextField(editor, pasteboard);
    // The picture is handed to the document and leaves the editor empty, which also makes the
    // second check for an empty editor below meaningful.
    EXPECT_TRUE(editor.toPlainText().isEmpty());
    EXPECT_EQ(f.document.insertedImages.size(), 1);

    // The lock belongs to the layer, yet it also stops plain text that is bound for the editor.
    f.layer->setLocked(true);
    pasteboard.declareTypes({platform::kPasteboardTypeString});
    pasteboard.setData("cat", platform::kPasteboardTypeString);
    f.layer->clipboard().pasteInTextField(editor, pasteboard);
    EXPECT_TRUE(editor.toPlainText().isEmpty());
}

}  // namespace
