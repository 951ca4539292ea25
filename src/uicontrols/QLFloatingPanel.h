#pragma once

#include <QPointer>
#include <QWidget>

// The frameless panel of a floating window: it takes the keyboard, never becomes the main
// window and hides while the application is inactive. When it goes, the window that had the
// keyboard before it came takes the keyboard back. At the modal-panel level it stays on
// top and keeps working while a modal dialog runs; at the floating level it does neither.
class QLFloatingPanel : public QWidget {
    Q_OBJECT
public:
    enum class Level { ModalPanel, Floating };

    explicit QLFloatingPanel(Level level = Level::ModalPanel);

    bool isBecomingKeyWindow() const { return mIsBecomingKeyWindow; }
    void setIsBecomingKeyWindow(bool becoming) { mIsBecomingKeyWindow = becoming; }

    // Hides the panel for good: it does not come back when the application is activated.
    void orderOut();

signals:
    void didResignKey();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);
    // The window to activate when the panel goes: the one that had the keyboard, or, when
    // that one went too, the one it would go back to.
    QWidget* returnWindow() const;

    QPointer<QWidget> mReturnWindow;

    bool mIsBecomingKeyWindow = false;
    bool mHiddenByDeactivation = false;
};
