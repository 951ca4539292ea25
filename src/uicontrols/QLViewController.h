#pragma once

#include <QObject>

class QWidget;

// A view controller: owns one view, built on first use.
class QLViewController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QWidget* view() = 0;
};
