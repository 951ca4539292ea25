#pragma once

#include <QWidget>

// The ground behind the number line pane's preview: a rounded rectangle (radii 6) of the
// bounds the view had when it was made, filled with the presets' gradient, lavender at the
// top to white.
class QLNumberLinePreviewBgView : public QWidget {
public:
    QLNumberLinePreviewBgView(QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF mBorder;
};
