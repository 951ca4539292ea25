#pragma once

#include "factory/QLFactoryDocument.h"
#include "shell/QLDrawingAttributes.h"

// The lesson's side of its pages' attribute questions: one QLDrawingAttributes value and the
// eye dropper. The setters of current values post the attribute notifications, with the
// lesson as sender and kCurrentDocumentKey; the previous values change silently.
class QLLessonAttributes : public QLFactoryDocument {
public:
    const QLDrawingAttributes& attributes() const { return mAttributes; }
    // The value's current colours, font and stroke width become the current ones, each
    // posted, and the previous ones too; the text states and the opacity stay.
    void startWith(const QLDrawingAttributes& start);

    std::optional<platform::Color> fillColor() const override { return mAttributes.current.fill; }
    void setFillColor(const std::optional<platform::Color>& colour) override;
    std::optional<platform::Color> strokeColor() const override { return mAttributes.current.stroke; }
    void setStrokeColor(const std::optional<platform::Color>& colour) override;
    std::optional<platform::Color> textFillColor() const override { return mAttributes.current.textFill; }
    void setTextFillColor(const std::optional<platform::Color>& colour) override;
    std::optional<platform::Color> textStrokeColor() const override { return mAttributes.current.textStroke; }
    void setTextStrokeColor(const std::optional<platform::Color>& colour) override;
    std::optional<platform::Color> previousFillColor() const override { return mAttributes.previous.fill; }
    std::optional<platform::Color> previousStrokeColor() const override { return mAttributes.previous.stroke; }
    std::optional<platform::Color> previousTextFillColor() const override { return mAttributes.previous.textFill; }
    std::optional<platform::Color> previousTextStrokeColor() const override { return mAttributes.previous.textStroke; }
    void setPreviousFillColor(const std::optional<platform::Color>& colour) override { mAttributes.previous.fill = colour; }
    void setPreviousStrokeColor(const std::optional<platform::Color>& colour) override { mAttributes.previous.stroke = colour; }
    void setPreviousTextFillColor(const std::optional<platform::Color>& colour) override { mAttributes.previous.textFill = colour; }
    void setPreviousTextStrokeColor(const std::optional<platform::Color>& colour) override
    {
        mAttributes.previous.textStroke = colour;
    }
    // Numbers post only on a change.
    int strokeWidth() const override { return mAttributes.strokeWidth; }
    void setStrokeWidth(int width) override;
    int previousStrokeWidth() const override { return mAttributes.previousStrokeWidth; }
    void setPreviousStrokeWidth(int width) override { mAttributes.previousStrokeWidth = width; }
    double opacity() const override { return mAttributes.opacity; }
    // A value that is not a number counts as a change.
    void setOpacityValue(double opacity) override;
    // Stores the opacity without a notification.
    void setOpacity(double value) { mAttributes.opacity = value; }

    QString currentFontName() const override { return mAttributes.fontName; }
    void setCurrentFontName(const QString& name) override;
    int currentFontSize() const override { return mAttributes.fontSize; }
    void setCurrentFontSize(int size) override;
    QString fontNameBeforeEmpty() const override { return mAttributes.fontNameBeforeEmpty; }
    void setFontNameBeforeEmpty(const QString& name) override { mAttributes.fontNameBeforeEmpty = name; }
    int fontSizeBeforeEmpty() const override { return mAttributes.fontSizeBeforeEmpty; }
    void setFontSizeBeforeEmpty(int size) override { mAttributes.fontSizeBeforeEmpty = size; }
    int currentTextAlignment() const override { return mAttributes.textAlignment; }
    void setCurrentTextAlignment(int alignment) override { mAttributes.textAlignment = alignment; }

    // The text toolbar's states as text boxes read and write them.
    QLTextAttributeState& textState() { return mAttributes.text; }
    const QLTextAttributeState& textState() const { return mAttributes.text; }
    bool isBold() const override { return mAttributes.text.isBold; }
    void setIsBold(bool on) override { mAttributes.text.isBold = on; }
    bool isItalic() const override { return mAttributes.text.isItalic; }
    void setIsItalic(bool on) override { mAttributes.text.isItalic = on; }
    bool isUnderline() const override { return mAttributes.text.isUnderline; }
    void setIsUnderline(bool on) override { mAttributes.text.isUnderline = on; }
    void setIsBoldEnabled(bool on) override { mAttributes.text.isBoldEnabled = on; }
    void setIsItalicEnabled(bool on) override { mAttributes.text.isItalicEnabled = on; }
    bool isSuperscriptActive() const override { return mAttributes.text.isSuperscriptActive; }
    void setIsSuperscriptActive(bool on) override { mAttributes.text.isSuperscriptActive = on; }
    bool isSubscriptActive() const override { return mAttributes.text.isSubscriptActive; }
    void setIsSubscriptActive(bool on) override { mAttributes.text.isSubscriptActive = on; }
    void setIsNoBulletEnabled(bool enabled) override { mAttributes.text.isNoBulletEnabled = enabled; }
    // Discs until a bullet kind is chosen.
    QString selectedBulletFormat() const override;
    void setSelectedBulletFormat(const QString& format) override { mAttributes.text.selectedBulletFormat = format; }

    // The eye dropper: whether it waits for a colour and for which control.
    bool isEyeDropperSelected() const override { return mIsEyeDropperSelected; }
    void setIsEyeDropperSelected(bool selected) { mIsEyeDropperSelected = selected; }
    int selectedEyeDropperForControl() const override { return mSelectedEyeDropperForControl; }
    void setESelectedEyeDropperForControl(int control) { mSelectedEyeDropperForControl = control; }
    // Posts kColorDidSelectedInDrawingView and disarms the eye dropper.
    void readColorForControl(const platform::Color& colour, int control) override;

protected:
    // Posts an attribute notification with this lesson as sender and kCurrentDocumentKey.
    void postAttributeChange(const QString& name) const;

private:
    QLDrawingAttributes mAttributes;
    bool mIsEyeDropperSelected = false;
    int mSelectedEyeDropperForControl = 0;
};
