#pragma once

#include "canvas/QLAcceleratorItem.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLAcceleratorListController;

// The viewer's context menu of a selected object: a small palette over commands, one of
// them a group with its submenu.
class ViewerContextMenu {
public:
    ViewerContextMenu();
    ~ViewerContextMenu();

    // Shows the menu with its top-left corner at the screen point and opens the submenu.
    void open(const QPoint& location);

private:
    std::unique_ptr<QWidget> mPalette;
    QLAcceleratorItems mItems;
    std::unique_ptr<QLAcceleratorListController> mController;
};
