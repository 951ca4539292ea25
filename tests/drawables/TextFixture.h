/*
 * Gives the text tests a real QLTextShape on a fake layer and page. The text state answers its
 * queries from public fields and stores what the setters receive, so a test can prepare the input
 * before a call and read the result afterwards. SetUp links state, page and layer by address
 * before a test body runs. After that, box() builds shapes that act on those objects, and format()
 * prepares their characters.
 */
#pragma once

// A text box on a fake page whose document keeps a text state.

#include "FakeLayer.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextShape.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

// The text state of a document, as plain fields.
class FakeTextState : public QLTextDocumentState {
public:
    quint32 tool = 50;
    QString fontName;
    // -1 means that no size is known. With this and sizeBeforeEmpty both at -1, an empty box
    // reports 20.
    int fontSize = -1;
    QString nameBeforeEmpty;
    int sizeBeforeEmpty = -1;
    std::optional<platform::Color> textFill;
    double documentOpacity = 1.0;
    bool bold = false, italic = false, underline = false;
    // These two have a setter but no getter in the class, so a test has to read the fields
    // themselves.
    bool boldEnabled = true, italicEnabled = true;
    bool superscript = false, subscript = false;
    int textAlignment = 0;
    QString bullet = QStringLiteral("{disc}");
    bool noBulletEnabled = false;

    quint32 activeTool() const override { return tool; }
    QString currentFontName() const override { return fontName; }
    int currentFontSize() const override { return fontSize; }
    QString fontNameBeforeEmpty() const override { return nameBeforeEmpty; }
    void setFontNameBeforeEmpty(const QString& name) override { nameBeforeEmpty = name; }
    int fontSizeBeforeEmpty() const override { return sizeBeforeEmpty; }
    void setFontSizeBeforeEmpty(int size) override { sizeBeforeEmpty = size; }
    std::optional<platform::Color> textFillColor() const override { return textFill; }
    double opacity() const override { return documentOpacity; }
    bool isBold() const override { return bold; }
    void setIsBold(bool on) override { bold = on; }
    bool isItalic() const override { return italic; }
    void setIsItalic(bool on) override { italic = on; }
    bool isUnderline() const override { return underline; }
    void setIsUnderline(bool on) override { underline = on; }
    void setIsBoldEnabled(bool on) override { boldEnabled = on; }
    void setIsItalicEnabled(bool on) override { italicEnabled = on; }
    bool isSuperscriptActive() const override { return superscript; }
    void setIsSuperscriptActive(bool on) override { superscript = on; }
    bool isSubscriptActive() const override { return subscript; }
    void setIsSubscriptActive(bool on) override { subscript = on; }
    int currentTextAlignment() const override { return textAlignment; }
    void setCurrentTextAlignment(int alignment) override { textAlignment = alignment; }
    QString selectedBulletFormat() const override { return bullet; }
    void setIsNoBulletEnabled(bool enabled) override { noBulletEnabled = enabled; }
};

class TextBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.textState = &state;
        layer->page = &page;
    }

    // A box on the page with the text, in one font.
    std::shared_ptr<QLTextShape> box(const QString& text, QRectF rect = QRectF(0, 0, 300, 100))
    {
        auto shape = std::make_shared<QLTextShape>();
        shape->initWithRect(rect);
        QTextCharFormat format;
        QLTextAttributes::setFamily(format, QStringLiteral("Liberation Sans"));
        format.setFontPointSize(20);
        shape->setTextData(QLRichText::fromPlainText(text, format));
        layer->hold(shape);
        // Comes after the text is set and the shape is held, so that the first undo in a test
        // reverts the test's own change. A second call to box() also drops whatever was recorded
        // before it.
        page.undo.removeAllActions();
        return shape;
    }

    // Applies the change to the characters of the range.
    static void format(QLTextShape& shape, QLTextRange range, const std::function<void(QTextCharFormat&)>& change)
    {
        // Goes straight to the text document and bypasses the shape's own setters. A range is
        // start and length: {4, 3} is "two" in "one\ntwo".
        QLTextAttributes::changeRuns(shape.text(), range, change);
    }

    // Members are destroyed in reverse order, so state outlives page, which holds its address.
    // Keep this order.
    FakeTextState state;
    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
};
