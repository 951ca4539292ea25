/*
 * Draws a fixed-size button with the picture its cell picks from the tag, the checked state and
 * the pointer being over it.
 */
#include "toolbars/QLMainToolbarButton.h"

#include "uicontrols/QLSkinDrawing.h"

#include <QPainter>

QLMainToolbarButton::QLMainToolbarButton(int tag, QWidget* parent) : QLToolbarButton(parent)
{
    setTag(tag);
    // setChecked() has no effect on a button that is not checkable.
    setCheckable(true);
    setFixedSize(kSide, kSide);
}

void QLMainToolbarButton::drawFace(QPainter& painter)
{
    mShown.draw(painter, currentImage(), rect(), this);
    if (hasFocus())
        skin::drawFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QLMainToolbarButton::enterEvent(QEnterEvent* event)
{
    // Set first, so the base handler already runs with the new hover state.
    mMainCell.setIsInTrackingMode(true);
    QLToolbarButton::enterEvent(event);
}

void QLMainToolbarButton::leaveEvent(QEvent* event)
{
    mMainCell.setIsInTrackingMode(false);
    QLToolbarButton::leaveEvent(event);
}
