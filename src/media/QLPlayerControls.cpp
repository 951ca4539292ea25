/*
 * Builds the players' shared widgets from built-in pictures and works out where a player's view
 * lies. A picture's name also serves as the object name of the widget that shows it. Placement
 * starts from the element's frame and, for an inactive player, moves it to the edge of what the
 * container's ancestors leave visible.
 */
#include "media/QLPlayerControls.h"

#include "drawables/QLInteractiveShape.h"
#include "model/QLDefaultThumbnails.h"
#include "platform/LocalizedString.h"

#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace {

QString builtInPicture(const QString& name)
{
    return QString::fromStdString(QLUtility::BuiltInPicturePath(name.toStdString() + ".png"));
}

// A strip that shows its picture stretched over it.
class HolderView : public QWidget {
public:
    HolderView(QWidget* parent, const QString& picture) : QWidget(parent), mPicture(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QRectF(rect()), mPicture);
    }

private:
    QImage mPicture;
};

}  // namespace

namespace QLPlayerControls {

QIcon glyph(const QString& name)
{
    return QIcon(builtInPicture(name));
}

QWidget* controlsHolder(QWidget* parent, const QString& name, int height)
{
    // The parent widget owns the strip, so the returned pointer is not for the caller to delete.
    auto* holder = new HolderView(parent, builtInPicture(name));
    holder->setObjectName(name);
    holder->setFixedHeight(height);
    return holder;
}

QToolButton* controlButton(QWidget* parent, const QString& name, const QString& tipKey)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(glyph(name));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setToolTip(platform::localizedString(tipKey));
    return button;
}

QRect visibleRect(const QWidget& container)
{
    // Each ancestor's rectangle is mapped into the container's coordinates and intersected. A
    // 1000x800 container at (-100, -50) in a 600x400 parent keeps (100, 50) with size 600x400.
    QRect visible = container.rect();
    for (const QWidget* parent = container.parentWidget(); parent != nullptr && !visible.isEmpty();
         parent = parent->parentWidget())
        visible &= QRect(container.mapFrom(parent, QPoint(0, 0)), parent->size());
    return visible;
}

QRect playerFrame(const QLInteractiveShape& element, const QWidget& container, bool active)
{
    QRect frame = element.frameForContainerView().toRect();
    if (!active) {
        const QRect visible = visibleRect(container);
        // For that visible part the corner becomes (699, 449), its last pixel. The frame keeps its
        // size and still overlaps by one point, so captureView's intersection test passes for a
        // parked player.
        frame.moveTopLeft(QPoint(visible.x() + visible.width() - 1, visible.y() + visible.height() - 1));
    }
    return frame;
}

}  // namespace QLPlayerControls
