/*
 * Keeps a text box in step with its editor: each resize sets the offset for a top-left location
 * before applying the new size, and ending the editing resets that offset before the base class
 * finishes.
 */
#include "drawables/QLAutoResizableTextShape.h"

std::shared_ptr<QLDrawableElement> QLAutoResizableTextShape::copy() const
{
    return copyAs<QLAutoResizableTextShape>();
}

QString QLAutoResizableTextShape::archiveClassName() const
{
    return QStringLiteral("QLAutoResizableTextShape");
}

void QLAutoResizableTextShape::didResizeTextViewWithBounds(const QRectF& bounds)
{
    // The location becomes the top-left corner, which stays where it is.
    setOffset(QSizeF(-0.5, -0.5));
    setSize(bounds.size());
    textDidChange();
}

void QLAutoResizableTextShape::endEditing()
{
    if (activeEditor() == nullptr)
        return;
    resetOffset();
    QLTextShape::endEditing();
}
