#pragma once

#include "drawables/QLElementViewContainer.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>

class QLElementViewController;

// The host of a canvas view's live views (movies, audio, Flash and web widgets), kept by
// the objects' element identifiers. It lies behind the canvas view so the live views never
// show: their objects draw pictures of them, and the canvas passes input on to them.
class QLContainerView : public QWidget, public QLElementViewContainer {
public:
    explicit QLContainerView(QWidget* parent = nullptr);
    ~QLContainerView() override;

    // Element types that get a live view.
    static bool hasLiveView(int elementType);

    void addElement(QLDrawableElement* element) override;
    void deleteElement(QLDrawableElement* element) override;
    void updateElement(QLDrawableElement* element) override;
    void setActivate(bool activate, QLDrawableElement* element) override;
    void updateAllElements();
    void deleteAllElements();

    QWidget* viewForElement(const QLDrawableElement* element) const;
    QWidget* postEventViewForElement(const QLDrawableElement* element) const;
    bool mouseHitForElement(const QLDrawableElement* element) const;
    void resetMouseHitForElement(const QLDrawableElement* element);
    QLDrawableElement* keyEventElement() const;
    void setKeyEventElement(QLDrawableElement* element);
    int countElements() const { return int(mDrawableElementToViewMap.size()); }

    // The point (container coordinates) in the element's live view, its turn and flips
    // undone; the point itself when that falls outside the view. The zoom is not used.
    QPointF transformedPoint(QPointF point, const QLDrawableElement* element, double zoom) const;

    // Stacking order of two controllers: -1 when the first lies lower, else 1.
    static int compareController(const QLElementViewController& first, const QLElementViewController& second);

private:
    QLElementViewController* controllerFor(const QLDrawableElement* element) const;

    QHash<QString, std::shared_ptr<QLElementViewController>> mDrawableElementToViewMap;
    // Held weakly: the key element is forgotten when it goes.
    std::weak_ptr<QLDrawableElement> mKeyEventElement;
};
