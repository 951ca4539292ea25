#pragma once

#include "uicontrols/QLButtonCell.h"

#include <QAbstractButton>
#include <QPushButton>

#include <memory>

class QLButton;

// Told of a click instead of the button's action (the informal buttonClickedAction:).
class QLButtonDelegate {
public:
    virtual ~QLButtonDelegate() = default;
    virtual void buttonClickedAction(QLButton* button) = 0;
};

// A skinned push button. It tracks the press itself: a release inside calls the delegate,
// or else sends the action (clicked); a release outside does nothing. Space clicks too.
class QLButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QLButton(QWidget* parent = nullptr);
    ~QLButton() override;

    QLButtonCell& cell() const { return *mCell; }
    QImage image() const { return mCell->image(); }
    void setImage(const QImage& image);

    QLButtonDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLButtonDelegate* delegate) { mDelegate = delegate; }

    // Sends the action to its receivers; false when nothing receives it.
    bool sendAction();

    QSize sizeHint() const override;

protected:
    QLButton(std::unique_ptr<QLButtonCell> cell, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

    // A release; inside tells whether it lies in the bounds.
    virtual void released(bool inside);
    // Space on the focused button.
    virtual void spacePressed();
    // Delegate first, else the action.
    void click();

private:
    std::unique_ptr<QLButtonCell> mCell;
    QLButtonDelegate* mDelegate = nullptr;
};

// A button that grows to fit its title: never narrower than the title + 20. Space sends
// the action only.
class QLResizableButton : public QLButton {
    Q_OBJECT
public:
    explicit QLResizableButton(QWidget* parent = nullptr);
    void setFrameSize(const QSize& size);

protected:
    void spacePressed() override;
};

// A button with a cap: the action first; when nothing takes it, or on a release outside,
// the delegate.
class QLButtonWithCap : public QLButton {
    Q_OBJECT
public:
    explicit QLButtonWithCap(QWidget* parent = nullptr);
    QLButtonCellWithCap& capCell() const;
    void setActivated(bool activated);

protected:
    void released(bool inside) override;
};

// A skinned check box.
class QLCheckButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QLCheckButton(QWidget* parent = nullptr);
    QLCheckButtonCell& cell() { return mCell; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QLCheckButtonCell mCell;
};

// A platform push button with a pointing hand while the pointer is over it.
class QLStandardButton : public QPushButton {
    Q_OBJECT
public:
    explicit QLStandardButton(QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A platform push button whose pointing-hand cursor can be switched off and on.
class QLHandCursorForButton : public QPushButton {
    Q_OBJECT
public:
    explicit QLHandCursorForButton(QWidget* parent = nullptr);
    void addTrackingArea();
    void removeTrackingArea();
    bool showsHandCursor() const { return mShouldAddTrackingAreas; }

private:
    bool mShouldAddTrackingAreas = true;
};
