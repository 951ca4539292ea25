#pragma once

#include "drawables/QLResizableTextView.h"
#include "drawables/QLTextShape.h"

// A text box that grows and shrinks with its text while it is typed into: its editor fits
// itself to the text and the box follows the editor, its top-left corner kept in place.
class QLAutoResizableTextShape : public QLTextShape, public QLResizableTextViewDelegate {
public:
    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    bool isAutoResizableText() const override { return true; }

    void didResizeTextViewWithBounds(const QRectF& bounds) override;
    // Nothing without an editor.
    void endEditing() override;

protected:
    bool growsWithText() const override { return true; }
};
