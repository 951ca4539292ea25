#pragma once

#include "platform/NotificationCenter.h"
#include "uicontrols/QLFloatingPanel.h"

#include <QObject>
#include <QPointer>

class QLFloatingWindowDelegate;

// The panel of a context-menu window: floating, but neither on top of modal dialogs nor
// working while one runs.
class QLAcceleratorPanel : public QLFloatingPanel {
    Q_OBJECT
public:
    QLAcceleratorPanel();

signals:
    // A click on the panel that none of its views took.
    void mouseDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// One window of the context menu. It hides on "HideAcceleratorWindow" and when any menu
// is about to show: through its delegate, which closes the whole context menu, or alone
// without one. It does not own its content view, which its giver keeps.
class QLAcceleratorWC : public QObject {
    Q_OBJECT
public:
    QLAcceleratorWC();
    ~QLAcceleratorWC() override;

    QLAcceleratorPanel* window() const { return mPanel; }
    QLFloatingWindowDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLFloatingWindowDelegate* delegate) { mDelegate = delegate; }

    QWidget* contentView() const { return mContentView; }
    // The view fills the panel, whose frame stays.
    void setContentView(QWidget* view);
    // The panel takes the view's size, keeping its bottom-left corner, then the view.
    void resizeAndSetContentView(QWidget* view);

    void hideWindow();
    void validateClose();
    // Posts "QLOrderOutWindow" and "QLSubWindowVisible" with "windowVisible" NO.
    void mouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requireContentView(QWidget* view) const;

    QLAcceleratorPanel* mPanel;
    QPointer<QWidget> mContentView;
    QLFloatingWindowDelegate* mDelegate = nullptr;
    platform::ObserverToken mHideObserver;
};
