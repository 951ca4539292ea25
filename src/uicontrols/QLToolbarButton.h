#pragma once

#include "platform/NotificationCenter.h"
#include "uicontrols/QLDropWindow.h"
#include "uicontrols/QLToolbarButtonCell.h"

#include <QAbstractButton>

#include <memory>
#include <optional>

class QPainter;

// A toolbar button drawn by a QLToolbarButtonCell. Its action (clicked) typically opens a
// drop window, recorded with setDropWindow: one drop window is open at a time, and a
// click on a button whose window is open closes every floating window instead.
class QLToolbarButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QLToolbarButton(QWidget* parent = nullptr);
    ~QLToolbarButton() override;

    QLToolbarButtonCell& cell() const { return *mCell; }
    void setPicture(const QImage& picture);

    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    QWidget* dropWindow() const { return mDropWindow.window(); }
    void setDropWindow(QWidget* window) { mDropWindow.set(window); }

    QSize sizeHint() const override;
    // Draws what the button shows (its picture and focus ring) in its own coordinates: from
    // its paint event, or from its toolbar's when that draws its buttons' faces.
    virtual void drawFace(QPainter& painter);
    // What drawFace draws: equal faces draw the same pixels at the same place.
    struct Face {
        qint64 picture = 0;
        bool focusRing = false;
        bool operator==(const Face&) const = default;
    };
    // Null when drawing the face also changes the button, which is then drawn every time.
    virtual std::optional<Face> face() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void widowDidOrderOut(const platform::Notification& note);
    QLToolbarButtonCell::State faceState() const { return {isEnabled(), isChecked(), hasFocus(), mTag}; }

    std::unique_ptr<QLToolbarButtonCell> mCell;
    int mTag = 0;
    QLDropWindow mDropWindow{this};
    bool mShouldPostEvent = true;
    platform::ObserverToken mOrderedOutObserver;
};
