#pragma once

#include <QImage>
#include <QWidget>

// The textured background grouping toolbar and panel controls. A click on it closes every
// floating window ("QLOrderOutWindow") and ends an eye-dropper pick ("QLDisableEyeDropper").
class QLGroupView : public QWidget {
    Q_OBJECT
public:
    explicit QLGroupView(QWidget* parent = nullptr);

    // "Group.png", loaded once; a missing picture raises.
    static const QImage& groupImagePattern();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
