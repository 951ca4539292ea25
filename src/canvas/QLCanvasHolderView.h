#pragma once

#include "canvas/QLZoomView.h"

// The dark ground that holds a document's canvas views: it swallows clicks around the
// pages and fits every view in it again whenever it is resized.
class QLCanvasHolderView : public QLZoomView {
public:
    explicit QLCanvasHolderView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitViews();
};
