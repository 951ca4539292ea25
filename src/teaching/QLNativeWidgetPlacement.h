#pragma once

#include "canvas/QLLessonServices.h"

class QLDrawableMathsWidget;

// Maths widgets for the canvas: the type's wizard, then the widget at its natural size
// for the page with its number labels laid out around the point.
class QLNativeWidgetPlacement : public QLNativeWidgetWizards {
public:
    static void registerWithCanvas();

    Widget nativeWidgetOfType(int type, QPointF centre, QSizeF pageSize) override;
    // The changed copy takes its natural size, as a new widget does.
    Widget editNativeWidget(const QLDrawableElement& widget, QPointF centre, QSizeF pageSize) override;
    // A soft-grouping widget takes the default size of the page and names the labels it
    // makes for its place centred on the point; any other widget comes alone.
    static Widget layOut(const std::shared_ptr<QLDrawableMathsWidget>& widget, QPointF centre, QSizeF pageSize);
};
