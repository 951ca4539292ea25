#pragma once

#include <QObject>

class QWidget;

// A view controller: owns one view, built on first use.
class QLViewController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QWidget* view() = 0;
    // The control that has the keyboard when the view's window opens; null for the first.
    virtual QWidget* initialFocusWidget() const { return nullptr; }
};
