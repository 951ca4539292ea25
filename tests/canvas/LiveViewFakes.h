/*
 * Test doubles for the live-view side of the canvas. Constructing a FakeLiveViews installs it as
 * the shared factory; from then on a request for a controller yields a FakeViewController, which
 * answers from plain public fields and keeps the factory's count of living controllers right. The
 * factory has to outlive its controllers, because their destructors write to it.
 */
#pragma once

// A live-view controller and factory that record what the container asks of them.

#include "canvas/QLElementViewController.h"
#include "drawables/QLDrawableElement.h"

#include <QWidget>

#include <memory>

struct FakeLiveViews;

class FakeViewController : public QLElementViewController {
public:
    FakeViewController(FakeLiveViews& owner, QLDrawableElement* element);
    ~FakeViewController() override;

    void addToView(QWidget* container) override { mView->setParent(container); }
    QWidget* view() const override { return mView.get(); }
    QWidget* postEventView() const override { return mView.get(); }
    void update() override { ++updates; }
    // Only the parent link is cut; mView still owns the widget. Qt deletes the children of a dying
    // parent, so the link must be gone before the container goes.
    void remove() override { mView->setParent(nullptr); }
    void setActivate(bool activate) override { active = activate; }
    bool isMouseHitOnBG() const override { return hitOnBackground; }
    void setIsMouseHitOnBG(bool hit) override { hitOnBackground = hit; }
    bool handlesRotation() const override { return rotates; }
    bool needFlipedPoints() const override { return flips; }
    int elementIndex() const override { return index; }

    int updates = 0;
    bool active = false;
    bool hitOnBackground = false;
    bool rotates = false;
    bool flips = false;
    int index = 0;

private:
    FakeLiveViews& mOwner;
    std::unique_ptr<QWidget> mView = std::make_unique<QWidget>();
};

// Registered as the factory while it lives; counts the controllers alive.
struct FakeLiveViews : QLElementViewControllerFactory {
    int made = 0;
    int alive = 0;
    // Not owned, and not reset when that controller is destroyed; read it only while the
    // controller lives.
    FakeViewController* last = nullptr;

    FakeLiveViews() { setShared(this); }
    ~FakeLiveViews() override { setShared(nullptr); }

    std::unique_ptr<QLElementViewController> controllerForElement(QLDrawableElement* element) override
    {
        ++made;
        auto controller = std::make_unique<FakeViewController>(*this, element);
        last = controller.get();
        return controller;
    }
};

// Defined down here because the body needs the complete FakeLiveViews to reach its counter.
inline FakeViewController::FakeViewController(FakeLiveViews& owner, QLDrawableElement*)
    : mOwner(owner)
{
    ++mOwner.alive;
}

inline FakeViewController::~FakeViewController()
{
    --mOwner.alive;
}
