/*
 * Buttons that keep their look in a cell and send a click to a delegate or to the clicked signal.
 * Pointer and focus handlers set flags on the cell and the next paint reads them. In QLButton a
 * mouse release leads to released() and Space to spacePressed(), both ending in click();
 * QLResizableButton and QLButtonWithCap define their own version of one of these steps.
 * QLCheckButton leaves clicking and toggling to QAbstractButton, and the two QPushButton classes
 * change only the cursor and the flat look.
 */
#include "uicontrols/QLButton.h"

#include "platform/KeyCodes.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>

QLButton::QLButton(QWidget* parent) : QLButton(std::make_unique<QLButtonCell>(), parent) {}

// Takes ownership of the cell, which must not be null: the handlers use it unchecked. Subclasses
// pass their own kind of cell here.
QLButton::QLButton(std::unique_ptr<QLButtonCell> cell, QWidget* parent) : QAbstractButton(parent), mCell(std::move(cell))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QLButton::~QLButton() = default;

void QLButton::setImage(const QImage& image)
{
    mCell->setImage(image);
    update();
}

QSize QLButton::sizeHint() const
{
    const QFontMetrics metrics(skin::labelFont());
    // A text 40 wide gives the minimum of 80, one 100 wide gives 124.
    return QSize(std::max(80, metrics.horizontalAdvance(text()) + 24), 28);
}

// Returns whether anything was connected to clicked, which lets QLButtonWithCap fall back on its
// delegate.
bool QLButton::sendAction()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked)))
        return false;
    emit clicked(isChecked());
    return true;
}

void QLButton::click()
{
    // A delegate takes the click in place of the signal: clicked is not emitted then.
    if (mDelegate)
        mDelegate->buttonClickedAction(this);
    else
        sendAction();
}

void QLButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    mCell->drawInteriorWithFrame(painter, rect(), {text(), isEnabled(), Qt::AlignHCenter});
}

void QLButton::enterEvent(QEnterEvent* event)
{
    if (isEnabled()) {
        mCell->setIsInTrackingMode(true);
        repaint();
    }
    QAbstractButton::enterEvent(event);
}

void QLButton::leaveEvent(QEvent* event)
{
    if (isEnabled()) {
        mCell->setIsInTrackingMode(false);
        repaint();
    }
    QAbstractButton::leaveEvent(event);
}

// The base handler is not called, so the pressed look comes from the cell alone: the highlight
// goes off here and returns when the button is released inside.
void QLButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled())
        return;
    mCell->setIsInTrackingMode(false);
    repaint();
}

void QLButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled())
        return;
    // Qt keeps sending the mouse to the pressed widget until release, so the release can lie
    // outside; the highlight then stays off.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside) {
        mCell->setIsInTrackingMode(true);
        repaint();
    }
    released(inside);
}

void QLButton::released(bool inside)
{
    if (inside)
        click();
}

void QLButton::spacePressed()
{
    click();
}

void QLButton::keyPressEvent(QKeyEvent* event)
{
    if (platform::keyCodeFor(Qt::Key(event->key())) == 49) {
        event->accept();
        spacePressed();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void QLButton::keyReleaseEvent(QKeyEvent* event)
{
    // The press has already acted. The release is kept from QAbstractButton, whose own handling of
    // Space clicks on release.
    if (event->key() == Qt::Key_Space)
        event->accept();
    else
        QAbstractButton::keyReleaseEvent(event);
}

void QLButton::focusInEvent(QFocusEvent* event)
{
    mCell->isFirstResponder(true);
    update();
    QAbstractButton::focusInEvent(event);
}

void QLButton::focusOutEvent(QFocusEvent* event)
{
    mCell->isFirstResponder(false);
    update();
    QAbstractButton::focusOutEvent(event);
}

void QLButton::changeEvent(QEvent* event)
{
    // leaveEvent skips a disabled button, so one disabled under the pointer would otherwise keep
    // its highlight.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        mCell->setIsInTrackingMode(false);
    QAbstractButton::changeEvent(event);
}

QLResizableButton::QLResizableButton(QWidget* parent) : QLButton(parent) {}

void QLResizableButton::setFrameSize(const QSize& size)
{
    const qreal titleWidth = QFontMetricsF(skin::labelFont()).horizontalAdvance(text());
    // The title sets a lower limit: 90.4 wide needs ceil(110.4) = 111, so a request for 100
    // becomes 111 and one for 150 stands. The height is taken as given.
    resize(std::max(size.width(), int(std::ceil(titleWidth + 20.0))), size.height());
}

void QLResizableButton::spacePressed()
{
    // Goes straight to the signal, passing over the delegate that click() would prefer.
    sendAction();
}

QLButtonWithCap::QLButtonWithCap(QWidget* parent) : QLButton(std::make_unique<QLButtonCellWithCap>(), parent) {}

QLButtonCellWithCap& QLButtonWithCap::capCell() const
{
    // Holds because the constructor passes a QLButtonCellWithCap; a different cell there would
    // make this cast invalid.
    return static_cast<QLButtonCellWithCap&>(cell());
}

void QLButtonWithCap::setActivated(bool activated)
{
    capCell().setIsActivated(activated);
    update();
}

void QLButtonWithCap::released(bool inside)
{
    // The signal comes first here, the reverse of click(). A release inside that reaches a
    // connected slot ends here, so the delegate is not told as well.
    if (inside && sendAction())
        return;
    if (delegate())
        delegate()->buttonClickedAction(this);
}

QLCheckButton::QLCheckButton(QWidget* parent) : QAbstractButton(parent)
{
    // Lets the base class toggle the state on a click; paintEvent reads it back as 1 or 0.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QSize QLCheckButton::sizeHint() const
{
    return QSize(QFontMetrics(skin::labelFont()).horizontalAdvance(text()) + 30, 22);
}

void QLCheckButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::paintReportingFailures("check box", [&] {
        mCell.drawInteriorWithFrame(painter, rect(), {text(), isEnabled(), Qt::AlignLeft}, isChecked() ? 1 : 0);
    });
}

void QLCheckButton::enterEvent(QEnterEvent* event)
{
    mCell.setIsInTrackingMode(true);
    repaint();
    QAbstractButton::enterEvent(event);
}

void QLCheckButton::leaveEvent(QEvent* event)
{
    mCell.setIsInTrackingMode(false);
    repaint();
    QAbstractButton::leaveEvent(event);
}

void QLCheckButton::focusInEvent(QFocusEvent* event)
{
    // Set before the base handler, which schedules the repaint that shows it.
    mCell.isFirstResponder(true);
    QAbstractButton::focusInEvent(event);
}

void QLCheckButton::focusOutEvent(QFocusEvent* event)
{
    mCell.isFirstResponder(false);
    QAbstractButton::focusOutEvent(event);
}

QLStandardButton::QLStandardButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
}

void QLStandardButton::enterEvent(QEnterEvent* event)
{
    // A disabled button keeps the cursor it had.
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    QPushButton::enterEvent(event);
}

void QLStandardButton::leaveEvent(QEvent* event)
{
    if (isEnabled())
        setCursor(Qt::ArrowCursor);
    QPushButton::leaveEvent(event);
}

QLHandCursorForButton::QLHandCursorForButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void QLHandCursorForButton::addTrackingArea()
{
    mShouldAddTrackingAreas = true;
    setCursor(Qt::PointingHandCursor);
}

void QLHandCursorForButton::removeTrackingArea()
{
    mShouldAddTrackingAreas = false;
    // With no cursor of its own the button shows its parent's.
    unsetCursor();
}
