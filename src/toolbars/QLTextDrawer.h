#pragma once

#include "platform/NotificationCenter.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QRect>

#include <optional>

// The look of the text toolbar's drawer toggle: its plate (normal or under the pointer)
// with the arrow of its state (open or closed) centred over it.
class QLToolbarDrawerCell {
public:
    QLToolbarDrawerCell();

    bool isInTrackingMode() const { return mIsInTrackingMode; }
    void setIsInTrackingMode(bool tracking) { mIsInTrackingMode = tracking; }
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool open, bool showsFocus) const;
    // Where the state picture goes in a frame.
    QRectF stateImageRect(const QRectF& frame, bool open) const;
    QImage stateImage(bool open) const { return open ? mOpenStateImage : mCloseStateImage; }

private:
    bool mIsInTrackingMode = false;
    QImage mDefaultImage;
    QImage mTrackingImage;
    QImage mOpenStateImage;
    QImage mCloseStateImage;
};

// The drawer toggle; checked while the drawer is open.
class QLToolbarDrawerButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit QLToolbarDrawerButton(QWidget* parent = nullptr);
    const QLToolbarDrawerCell& cell() const { return mCell; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLToolbarDrawerCell mCell;
};

// Opens the text toolbar's drawer strip in a floating window beside its toggle.
class QLTextDrawer {
public:
    QLTextDrawer();

    QWidget* textDrawer() const { return mTextDrawer; }
    void setTextDrawer(QWidget* strip) { mTextDrawer = strip; }
    QWidget* auxilaryDrawer() const { return mAuxilaryView; }
    void setAuxilaryDrawer(QWidget* strip) { mAuxilaryView = strip; }
    QLToolbarDrawerButton* drawerButton() const { return mDrawerButton; }
    void setDrawerButton(QLToolbarDrawerButton* button) { mDrawerButton = button; }
    QLFloatingWC& textToolsWindowController() { return mTextToolsWindowController; }

    // The drawer's frame for a toggle and a drawer size (screen, Qt coordinates): below
    // the toggle at the top location, beside it at the bottom; none for another location.
    static std::optional<QRect> drawerFrameFor(const QRect& toggle, QSize drawer, int location, bool arabic);
    void toggleDrawer();

private:
    QPointer<QWidget> mTextDrawer;
    QPointer<QWidget> mAuxilaryView;
    QPointer<QLToolbarDrawerButton> mDrawerButton;
    QLFloatingWC mTextToolsWindowController;
    platform::ObserverToken mCloseObserver;
};
