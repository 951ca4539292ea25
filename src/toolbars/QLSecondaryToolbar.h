#pragma once

#include <QList>
#include <QWidget>

// Chains the controls for the keyboard in their order; a control in another window (a
// drawer, a palette) leaves the chain there and it goes on from the next one in reach.
inline void chainKeyViews(const QList<QWidget*>& chain)
{
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (next == nullptr)
            continue;
        if (previous != nullptr && previous->window() == next->window())
            QWidget::setTabOrder(previous, next);
        if (previous == nullptr || previous->window() == next->window())
            previous = next;
    }
}

// A toolbar the toolbar controller shows beside the main toolbar: a strip between the
// main toolbar and the canvas (drawing tools, text, effects) or a sliding toolbar over the
// canvas (widgets, multimedia).
class QLSecondaryToolbar {
public:
    virtual ~QLSecondaryToolbar() = default;

    virtual QWidget* view() = 0;
    // 1 drawing tools, 2 text, 3 effects, 4 widgets, 5 multimedia.
    virtual int toolbarIdentifier() const = 0;
    virtual void didBecomeActive() {}
    // Chains the toolbar's own controls for the keyboard; the last one is returned, so
    // that the loop goes on from it. Null when the toolbar has none.
    virtual QWidget* setNextKeyViews() { return nullptr; }
    // The widget toolbar's holder of the general-properties strip; null for the others.
    virtual QWidget* generalPropertiesHolder() { return nullptr; }
    virtual void stopPolling() {}

    bool isSliding() const { return toolbarIdentifier() == 4 || toolbarIdentifier() == 5; }
};
