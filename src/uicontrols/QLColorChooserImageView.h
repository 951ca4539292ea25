#pragma once

#include "platform/gui/Color.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

// The colour chooser: its picture at the view's size with a marker. Pressing or dragging
// moves the marker and previews the picture's own colour there (never the screen's); the
// preview stops while (x, y - 1) lies outside the view.
class QLColorChooserImageView : public QWidget {
    Q_OBJECT
public:
    explicit QLColorChooserImageView(const QSize& size, QWidget* parent = nullptr);

    platform::Color currentSelectedColor() const { return mCurrentSelectedColor; }
    void setCurrentSelectedColor(const platform::Color& colour) { mCurrentSelectedColor = colour; }
    bool isClearColorSelected() const { return mIsClearColorSelected; }
    void setIsClearColorSelected(bool clear);
    QPointF markerLocation() const { return mMouseLoc; }
    const QImage& composedImage() const { return mImgToBeDrawn; }

    // The marker to where the current colour lies in the picture.
    void identifyColorLocInColorPicker();

signals:
    // The delegate's updateColorUpdatedViewWithColor.
    void colorPreviewed(const platform::Color& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createImageThatNeedsToBeDrawn();
    void track(const QPointF& location, bool pressed);

    platform::Color mCurrentSelectedColor = platform::Color::clearColor();
    QImage mImgToBeDrawn;
    QPointF mMouseLoc;
    QImage mMarker;
    bool mIsClearColorSelected = false;
};
