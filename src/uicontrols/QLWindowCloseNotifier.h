#pragma once

#include <QObject>

// Posts "QLWindowWillClose" (object the window) whenever a top-level window of the
// application is about to close.
class QLWindowCloseNotifier : public QObject {
    Q_OBJECT
public:
    // Installs the one notifier on the application, once.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLWindowCloseNotifier() = default;
};
