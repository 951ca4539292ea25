/*
 * Lets QLineEdit draw itself completely and then lays the focus ring on top while the field has
 * the keyboard focus. The ring has to come second, or the line edit's own background could cover
 * it.
 */
#include "uicontrols/QLSearchField.h"

#include "platform/LocalizedString.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QPainter>

void QLSearchFieldCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool showsFocus)
{
    // The ring's pen is 2 wide and centred on its outline, so moving the outline in by 1 keeps the
    // whole stroke inside the frame.
    if (showsFocus)
        skin::drawFocusRing(painter, frame.adjusted(1, 1, -1, -1));
}

QLSearchField::QLSearchField(QWidget* parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
    setPlaceholderText(platform::localizedString(QStringLiteral("SEARCH_FIELD_PLACEHOLDER")));
}

void QLSearchField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    QLSearchFieldCell::drawInteriorWithFrame(painter, rect(), hasFocus());
}
