/*
 * Keeps a player's view, moves it into and out of a container and renders it to an image. attach
 * must come first, since placing and capturing do nothing without a container. The view stays
 * owned here even while the container is its Qt parent.
 */
#include "media/QLPlayerViewController.h"

#include "media/QLPlayerControls.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLDialogBackgrounds.h"

#include <QLayout>

QLPlayerViewController::QLPlayerViewController(QLInteractiveShape* element, const QString& viewName)
    : mElement(element), mView(std::make_unique<QLDailogWindowBackGroundFlippedView>())
{
    mView->setObjectName(viewName);
    mMouseHitObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLMosueHit, mView.get(), [this](const platform::Notification&) { mIsMouseHit = true; });
}

QLPlayerViewController::~QLPlayerViewController()
{
    // The observer's callback uses this object, so it goes before the members do.
    mMouseHitObserver.reset();
}

void QLPlayerViewController::setActivate(bool activate)
{
    // Set before update, since placeView reads it to choose the frame.
    mActive = activate;
    update();
}

void QLPlayerViewController::attach(QWidget* container)
{
    mContainer = container;
    mView->setParent(container);
    // setParent hides a widget, so it has to be shown again.
    mView->show();
}

void QLPlayerViewController::detach()
{
    mView->hide();
    // Without a parent the view is not deleted along with the container.
    mView->setParent(nullptr);
    mContainer = nullptr;
}

bool QLPlayerViewController::placeView()
{
    if (mContainer == nullptr)
        return false;
    mView->setGeometry(QLPlayerControls::playerFrame(*mElement, *mContainer, mActive));
    // Lays the children out at once, so a capture that follows directly sees their new places.
    if (QLayout* layout = mView->layout())
        layout->activate();
    mView->update();
    return true;
}

const QImage* QLPlayerViewController::captureView()
{
    if (mContainer == nullptr || !mView->geometry().intersects(QLPlayerControls::visibleRect(*mContainer)))
        return nullptr;
    // The image is reused while the size stays the same, so the returned pointer shows the next
    // capture's content after another call.
    if (mCapture.size() != mView->size())
        mCapture = QImage(mView->size(), QImage::Format_ARGB32_Premultiplied);
    mCapture.fill(Qt::transparent);
    mView->render(&mCapture);
    return &mCapture;
}
