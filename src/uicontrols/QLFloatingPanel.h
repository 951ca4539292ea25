#pragma once

#include <QWidget>

// The frameless, always-on-top panel of a floating window: it takes the keyboard, never
// becomes the main window, keeps working while a modal dialog runs and hides while the
// application is inactive.
class QLFloatingPanel : public QWidget {
    Q_OBJECT
public:
    QLFloatingPanel();

    bool isBecomingKeyWindow() const { return mIsBecomingKeyWindow; }
    void setIsBecomingKeyWindow(bool becoming) { mIsBecomingKeyWindow = becoming; }

    // Hides the panel for good: it does not come back when the application is activated.
    void orderOut();

signals:
    void didResignKey();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);

    bool mIsBecomingKeyWindow = false;
    bool mHiddenByDeactivation = false;
};
