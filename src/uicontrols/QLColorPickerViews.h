#pragma once

#include "platform/gui/Color.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainterPath>
#include <QWidget>

#include <functional>

// True for the one colour that counts as clear: all four components exactly 0.
bool isClearColour(const platform::Color& colour);

// The preview of the colour to be selected: a rounded swatch, white with a red diagonal
// for the clear colour.
class QLColorUpdatedView : public QWidget {
    Q_OBJECT
public:
    explicit QLColorUpdatedView(QWidget* parent = nullptr);
    platform::Color viewColor() const { return mViewColor; }
    void setViewColor(const platform::Color& colour) { mViewColor = colour; }
    // Shows the colour.
    void updateViewWithColor(const platform::Color& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Color mViewColor;
};

// One round palette or recent-colour swatch. A click chooses its colour at once (the
// delegate's choice, then "UPDATE_SHADOW_COLOR").
class QLColorView : public QWidget {
    Q_OBJECT
public:
    explicit QLColorView(QWidget* parent = nullptr);

    platform::Color viewColor() const { return mViewColor; }
    void setViewColor(const platform::Color& colour);
    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking);
    bool isClearColorSelected() const { return mIsClearColorSelected; }
    void setIsClearColorSelected(bool clear);
    QPainterPath circlePath() const;

    // The delegate's updateModelDataWithColor.
    void setDelegate(std::function<void(const platform::Color&)> chosen) { mChosen = std::move(chosen); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    platform::Color mViewColor;
    bool mIsInTrackingMode = false;
    bool mIsClearColorSelected = false;
    std::function<void(const platform::Color&)> mChosen;
};

// The picture of an eye-dropper or clear-colour button, clipped round, lighter while hovered.
class QLColorPickerVCButtonCell {
public:
    QImage imageToBeDrawn() const { return mImageToBeDrawn; }
    void setImageToBeDrawn(const QImage& image) { mImageToBeDrawn = image; }
    bool mouseHovered() const { return mMouseHovered; }
    void setMouseHovered(bool hovered) { mMouseHovered = hovered; }

    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool showsFirstResponder) const;

private:
    QImage mImageToBeDrawn;
    bool mMouseHovered = false;
};

// A picture button of the picker: a click inside an enabled button, or Space, goes to the
// delegate's buttonImageClickedAction, or else sends the action (clicked).
class QLColorPickerVCButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QLColorPickerVCButton(const QImage& image, QWidget* parent = nullptr);

    QLColorPickerVCButtonCell& cell() { return mCell; }
    QImage defaultImage() const { return mDefaultImage; }
    void setDefaultImage(const QImage& image) { mDefaultImage = image; }
    void setDelegate(std::function<void(QLColorPickerVCButton*)> clicked) { mDelegate = std::move(clicked); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press();

    QLColorPickerVCButtonCell mCell;
    QImage mDefaultImage;
    std::function<void(QLColorPickerVCButton*)> mDelegate;
};

// The picker panel's dark background; Escape or Space closes every floating window.
class QLColorPickerView : public QWidget {
    Q_OBJECT
public:
    explicit QLColorPickerView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The rounded plate under the panel's controls.
class QLPickerControlsView : public QWidget {
    Q_OBJECT
public:
    explicit QLPickerControlsView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
