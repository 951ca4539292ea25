#pragma once

class QLSlider;
class QWidget;

// The opacity slider the property toolbars show under their opacity button: vertical, from
// 0 to 1, in a view of its own that the tools window shows. The caller owns the view.
struct QLOpacitySlider {
    QWidget* view = nullptr;
    QLSlider* slider = nullptr;

    static QLOpacitySlider make();
};
