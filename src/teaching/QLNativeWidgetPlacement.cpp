/*
 * Runs a type's wizard and prepares the chosen widget for the canvas. Creating and editing differ
 * in the wizard call they make; both end in layOut, which sizes the widget and creates its labels.
 * An unknown type, an element that is not a maths widget and a cancelled dialog yield a result
 * with no widget.
 */
#include "teaching/QLNativeWidgetPlacement.h"

#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLNativeWidgetWizard.h"
#include "teaching/QLTextLabel.h"

void QLNativeWidgetPlacement::registerWithCanvas()
{
    // Static because setShared is given only the address, and the object must outlive this call.
    static QLNativeWidgetPlacement placement;
    QLNativeWidgetWizards::setShared(&placement);
}

QLNativeWidgetWizards::Widget QLNativeWidgetPlacement::nativeWidgetOfType(int type, QPointF centre, QSizeF pageSize)
{
    const std::unique_ptr<QLNativeWidgetWizard> wizard = QLNativeWidgetWizardFactory::wizardForNativeWidget(type);
    return wizard != nullptr ? layOut(wizard->nativeWidget(), centre, pageSize) : Widget();
}

QLNativeWidgetWizards::Widget QLNativeWidgetPlacement::editNativeWidget(const QLDrawableElement& widget, QPointF centre,
                                                                        QSizeF pageSize)
{
    const auto* maths = dynamic_cast<const QLDrawableMathsWidget*>(&widget);
    const std::unique_ptr<QLNativeWidgetWizard> wizard =
        maths != nullptr ? QLNativeWidgetWizardFactory::wizardForNativeWidget(maths->type()) : nullptr;
    // A wizard exists only if the cast succeeded, so maths is not null when it is dereferenced.
    return wizard != nullptr ? layOut(wizard->editWidget(*maths), centre, pageSize) : Widget();
}

QLNativeWidgetWizards::Widget QLNativeWidgetPlacement::layOut(const std::shared_ptr<QLDrawableMathsWidget>& widget,
                                                              QPointF centre, QSizeF pageSize)
{
    Widget made{widget, {}};
    if (widget == nullptr || !widget->handlesSoftGrouping())
        return made;
    // A widget made from its values alone has no outline yet; without one it is neither drawn
    // nor hit.
    if (widget->canonicalPath().isEmpty())
        widget->initWithRect(QRectF());
    const QSizeF size = widget->defaultSizeForPageSize(pageSize);
    widget->setOriginalSize(size);
    widget->setSize(size);
    QStringList ids;
    // labelsAtPoint gets the top left corner: centre (300, 200) and size 200 by 100 give (200,
    // 150).
    for (const std::shared_ptr<QLTextLabel>& label :
         widget->labelsAtPoint(centre - QPointF(size.width() / 2, size.height() / 2), pageSize)) {
        ids.append(label->elementID());
        made.labels.append(label);
    }
    // Without labels, the widget's ID list stays as it was.
    if (!made.labels.isEmpty())
        widget->setChilderenIDArray(ids);
    return made;
}
