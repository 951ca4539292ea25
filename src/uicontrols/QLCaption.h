#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A white label on a dialog's dark view.
QLabel* qlCaption(QWidget* parent, const QString& text, const QRect& frame);
