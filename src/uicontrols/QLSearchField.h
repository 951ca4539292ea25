#pragma once

#include <QLineEdit>

class QPainter;

// Adds the controls' keyboard focus ring to a search field's drawing.
class QLSearchFieldCell {
public:
    static void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool showsFocus);
};

// A search field with a clear button and the controls' focus ring.
class QLSearchField : public QLineEdit {
    Q_OBJECT
public:
    explicit QLSearchField(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
