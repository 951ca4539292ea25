#pragma once

#include "platform/NotificationCenter.h"
#include "uicontrols/QLToolbarButtonCell.h"

#include <QAbstractButton>
#include <QPointer>

#include <memory>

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

    QWidget* dropWindow() const { return mDropWindow; }
    void setDropWindow(QWidget* window);

    QSize sizeHint() const override;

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
    void windowOwnerChanged(const platform::Notification& note);
    void widowDidOrderOut(const platform::Notification& note);
    void forgetDropWindow();

    std::unique_ptr<QLToolbarButtonCell> mCell;
    int mTag = 0;
    QPointer<QWidget> mDropWindow;
    bool mShouldPostEvent = true;
    platform::ObserverToken mOrderedOutObserver;
    platform::ObserverToken mOwnerObserver;
};

// Closes a drop window: a floating panel is ordered out for good, any other window hidden.
void orderOutDropWindow(QWidget* window);
