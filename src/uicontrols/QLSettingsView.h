#pragma once

#include <QWidget>

// The settings window's background: draws nothing; a click on it closes every floating
// window and goes no further.
class QLSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit QLSettingsView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
