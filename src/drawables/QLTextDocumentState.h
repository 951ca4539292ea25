#pragma once

#include "platform/gui/Color.h"

#include <QString>

#include <memory>
#include <optional>

// A toolbar wish for bold, italic or underline, sent with "setBoldState:", "setItalicState:"
// and "setUnderlineState:" to every selected text object; a text box ignores the same
// object sent twice.
using QLTextStateNumber = std::shared_ptr<const bool>;

// The text state of the lesson document that shows a page: the font and colours new text
// takes, and the text toolbar's states, which text boxes read and write. The answers here
// are those of a document with no state.
class QLTextDocumentState {
public:
    virtual ~QLTextDocumentState() = default;

    // The tool id a click on a text box obeys.
    virtual quint32 activeTool() const { return 50; }

    // Current font; a size of -1 is mixed or none. The "before empty" values are those
    // remembered when a text box was left.
    virtual QString currentFontName() const { return QString(); }
    virtual void setCurrentFontName(const QString&) {}
    virtual int currentFontSize() const { return -1; }
    virtual void setCurrentFontSize(int) {}
    virtual QString fontNameBeforeEmpty() const { return QString(); }
    virtual void setFontNameBeforeEmpty(const QString&) {}
    virtual int fontSizeBeforeEmpty() const { return -1; }
    virtual void setFontSizeBeforeEmpty(int) {}

    virtual std::optional<platform::Color> textFillColor() const { return std::nullopt; }
    virtual void setTextFillColor(const std::optional<platform::Color>&) {}
    virtual std::optional<platform::Color> textStrokeColor() const { return std::nullopt; }
    virtual void setTextStrokeColor(const std::optional<platform::Color>&) {}
    virtual std::optional<platform::Color> previousTextFillColor() const { return std::nullopt; }
    virtual std::optional<platform::Color> previousTextStrokeColor() const { return std::nullopt; }
    // The opacity new objects take, 0..1.
    virtual double opacity() const { return 1.0; }

    // The text toolbar.
    virtual bool isBold() const { return false; }
    virtual void setIsBold(bool) {}
    virtual bool isItalic() const { return false; }
    virtual void setIsItalic(bool) {}
    virtual bool isUnderline() const { return false; }
    virtual void setIsUnderline(bool) {}
    virtual void setIsBoldEnabled(bool) {}
    virtual void setIsItalicEnabled(bool) {}
    virtual bool isSuperscriptActive() const { return false; }
    virtual void setIsSuperscriptActive(bool) {}
    virtual bool isSubscriptActive() const { return false; }
    virtual void setIsSubscriptActive(bool) {}
    // 0 left, 1 right, 2 centre, 3 justified.
    virtual int currentTextAlignment() const { return 0; }
    virtual void setCurrentTextAlignment(int) {}
    // A marker format ("{decimal}", "{disc}", ...).
    virtual QString selectedBulletFormat() const { return QStringLiteral("{disc}"); }
    virtual void setSelectedBulletFormat(const QString&) {}
    virtual void setIsNoBulletEnabled(bool) {}
    // Handwriting is read into text boxes.
    virtual bool isInkMode() const { return false; }
};
