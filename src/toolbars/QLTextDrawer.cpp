/*
 * Draws the toolbar button that opens the text tools drawer, and shows or hides the drawer's
 * floating panel. The button's checked state stands for "open" and selects the state image, while
 * hovering selects the plate behind it. toggleDrawer decides by the panel's real visibility and
 * then sets the button to match. A notification can also reset the button to closed.
 */
#include "toolbars/QLTextDrawer.h"

#include "platform/PreferredLanguage.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLToolbarDocument.h"
#include "toolbars/QLUIToolsResourceManager.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QPainter>

namespace {

QImage toolPng(const char* name)
{
    return QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(name), QStringLiteral("png"));
}

}  // namespace

QLToolbarDrawerCell::QLToolbarDrawerCell()
    : mDefaultImage(toolPng("TextPopUpNormal")), mTrackingImage(toolPng("TextPopupHover")),
      mOpenStateImage(toolPng("adv_text_tool_open")), mCloseStateImage(toolPng("adv_text_tool_close"))
{
}

QRectF QLToolbarDrawerCell::stateImageRect(const QRectF& frame, bool open) const
{
    // Centres the image at its own size without scaling: a 16 x 10 image in a 40 x 30 frame at the
    // origin lands at (12, 10).
    const QSizeF size = stateImage(open).size();
    return QRectF(frame.x() + (frame.width() - size.width()) / 2, frame.y() + (frame.height() - size.height()) / 2,
                  size.width(), size.height());
}

void QLToolbarDrawerCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool open, bool showsFocus) const
{
    // Painted from back to front: focus ring, plate, state image.
    if (showsFocus)
        skin::drawFocusRing(painter, frame);
    const QImage& plate = mIsInTrackingMode ? mTrackingImage : mDefaultImage;
    if (!plate.isNull())
        painter.drawImage(skin::aspectRatioForImage(plate.size(), frame), plate);
    const QImage state = stateImage(open);
    if (!state.isNull())
        painter.drawImage(stateImageRect(frame, open), state);
}

QLToolbarDrawerButton::QLToolbarDrawerButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void QLToolbarDrawerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    mCell.drawInteriorWithFrame(painter, QRectF(rect()).adjusted(1, 1, -1, -1), isChecked(), hasFocus());
}

void QLToolbarDrawerButton::enterEvent(QEnterEvent* event)
{
    mCell.setIsInTrackingMode(true);
    update();
    QAbstractButton::enterEvent(event);
}

void QLToolbarDrawerButton::leaveEvent(QEvent* event)
{
    mCell.setIsInTrackingMode(false);
    update();
    QAbstractButton::leaveEvent(event);
}

QLTextDrawer::QLTextDrawer()
{
    // Resets only the button's image; the panel itself is not hidden here.
    mCloseObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kChangeTextToolPopUpButtonImageToClose, nullptr, [this](const platform::Notification&) {
            if (mDrawerButton)
                mDrawerButton->setChecked(false);
        });
}

std::optional<QRect> QLTextDrawer::drawerFrameFor(const QRect& toggle, QSize drawer, int location, bool arabic)
{
    const int w = drawer.width();
    const int h = drawer.height();
    if (location == QLGeneralSettingsManager::kToolbarsAtTop) {
        // For a 24 x 24 toggle at (500, 50) and a drawer 200 wide, x is 303, so the drawer reaches
        // 3 pixels into the toggle; in Arabic it starts at 518 and extends right. QRect::bottom()
        // is the last row inside, 73 here, so y is 75, leaving one free row.
        const int x = arabic ? toggle.left() + 18 : toggle.left() - (w - 3);
        return QRect(x, toggle.bottom() + 1 + 1, w, h);
    }
    if (location == QLGeneralSettingsManager::kToolbarsAtBottom) {
        const int x = arabic ? toggle.left() + 18 : toggle.left() - (w + 3);
        // The drawer opens upwards: with the toggle's top at 700 and a height of 60, 701.5 rounds
        // to 702 and y is 642.
        return QRect(x, qRound(toggle.top() + 1.5) - h, w, h);
    }
    return std::nullopt;
}

void QLTextDrawer::toggleDrawer()
{
    // Both the drawer's view and its button must have been set.
    if (!mAuxilaryView || !mDrawerButton)
        return;
    QLFloatingPanel* window = mTextToolsWindowController.window();
    if (window->isVisible()) {
        mTextToolsWindowController.orderOutWindow();
        mDrawerButton->setChecked(false);
        return;
    }
    const int location = QLGeneralSettingsManager::sharedManager().toolbarLocation();
    // Global coordinates, because the panel is placed on the screen and not inside the toolbar.
    const QRect toggle(mDrawerButton->mapToGlobal(QPoint()), mDrawerButton->size());
    const std::optional<QRect> frame =
        drawerFrameFor(toggle, mAuxilaryView->size(), location, platform::isArabicPreferredLanguage());
    // Any other toolbar location has no place for the drawer, so the button is put back to closed.
    if (!frame) {
        mDrawerButton->setChecked(false);
        return;
    }
    // The frame was computed from the view's current size, so the view must have its final size
    // before the drawer is opened.
    mTextToolsWindowController.setFrame(*frame);
    mTextToolsWindowController.setContentView(mAuxilaryView);
    mAuxilaryView->setFocus();
    // The panel drops down from a top toolbar and pops up from a bottom one, the only other
    // location that gets this far.
    if (location == QLGeneralSettingsManager::kToolbarsAtTop)
        mTextToolsWindowController.performWindowDropAnimation();
    else
        mTextToolsWindowController.performWindowPopUpAnimation();
    mDrawerButton->setChecked(true);
}
