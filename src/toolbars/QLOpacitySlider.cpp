/*
 * Builds a 40 by 150 view and makes the slider its child, so the slider goes with the view; the
 * margins leave it 24 by 130.
 */
#include "toolbars/QLOpacitySlider.h"

#include "uicontrols/QLSlider.h"

#include <QWidget>

QLOpacitySlider QLOpacitySlider::make()
{
    constexpr QSize kViewSize(40, 150);
    QLOpacitySlider made;
    made.view = new QWidget;
    made.view->resize(kViewSize);
    made.slider = new QLSlider(made.view);
    made.slider->setOrientation(QLSlider::kVertical);
    made.slider->setMinValue(0.0);
    made.slider->setMaxValue(1.0);
    made.slider->setGeometry(QRect(QPoint(), kViewSize).adjusted(8, 10, -8, -10));
    return made;
}
