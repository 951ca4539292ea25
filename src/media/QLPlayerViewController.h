#pragma once

// What the movie and audio players share as live views of their elements: the root view
// on a dialog background whose "QLMosueHit" marks clicks beside the controls, its place
// (on the element while active, parked at the visible area's far corner while not) and its
// capture into the element's image.

#include "canvas/QLElementViewController.h"
#include "platform/NotificationCenter.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLInteractiveShape;

class QLPlayerViewController : public QObject, public QLElementViewController {
    Q_OBJECT
public:
    ~QLPlayerViewController() override;

    QWidget* view() const override { return mView.get(); }
    QWidget* postEventView() const override { return mView.get(); }
    void setActivate(bool activate) override;
    bool isMouseHitOnBG() const override { return mIsMouseHit; }
    void setIsMouseHitOnBG(bool hit) override { mIsMouseHit = hit; }
    bool handlesRotation() const override { return false; }
    bool needFlipedPoints() const override { return false; }
    int elementIndex() const override { return mElementIndex; }
    void setElementIndex(int index) { mElementIndex = index; }

protected:
    // The root view, named after its interface file.
    QLPlayerViewController(QLInteractiveShape* element, const QString& viewName);
    void attach(QWidget* container);
    void detach();
    // Lays the view out on its place; false without a container.
    bool placeView();
    // The view drawn into the reused capture; null without a container or while the view
    // lies outside the container.
    const QImage* captureView();

    // The container removes the controller before its element goes.
    QLInteractiveShape* mElement;
    std::unique_ptr<QWidget> mView;
    QPointer<QWidget> mContainer;

private:
    QImage mCapture;
    bool mActive = true;
    bool mIsMouseHit = false;
    int mElementIndex = 0;
    platform::ObserverToken mMouseHitObserver;
};
