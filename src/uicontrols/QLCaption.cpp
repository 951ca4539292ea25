/*
 * Builds a white-on-dark label at a fixed frame; a non-null parent owns and deletes it.
 */
#include "uicontrols/QLCaption.h"

#include <QLabel>

QLabel* qlCaption(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    // This is a copy, so the change takes effect only through setPalette.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    return label;
}
