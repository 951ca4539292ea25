/*
 * Passes user edits to a delegate and switches the field between editable and read-only looks.
 */
#include "uicontrols/QLTextField.h"

QLTextField::QLTextField(QWidget* parent) : QLineEdit(parent)
{
    // textEdited fires on each user change but not on setText(), so text set by code doesn't reach
    // the delegate.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (mDelegate)
            mDelegate->textDidEndEditing();
    });
}

void QLTextField::setEditable(bool editable)
{
    setReadOnly(!editable);
    QPalette colours = palette();
    // A default QPalette supplies the application's text colour, undoing the white set for
    // read-only.
    colours.setColor(QPalette::Text, editable ? QPalette().color(QPalette::Text) : QColor(Qt::white));
    setPalette(colours);
}
