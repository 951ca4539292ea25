#include "media/QLPlayerControls.h"

#include "drawables/QLInteractiveShape.h"
#include "platform/LocalizedString.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace QLPlayerControls {

QIcon glyph(const QString& name)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (name == QLatin1String("Play")) {
        painter.drawPolygon(QPolygonF({{7, 4}, {20, 12}, {7, 20}}));
    } else if (name == QLatin1String("Pause")) {
        painter.drawRect(QRectF(6, 5, 4, 14));
        painter.drawRect(QRectF(14, 5, 4, 14));
    } else {
        const bool back = name == QLatin1String("Backward");
        for (qreal x : {3.0, 12.0})
            painter.drawPolygon(back ? QPolygonF({{x + 9, 5}, {x, 12}, {x + 9, 19}})
                                     : QPolygonF({{x, 5}, {x + 9, 12}, {x, 19}}));
    }
    painter.end();
    return QIcon(QPixmap::fromImage(image));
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
        frame.moveTopLeft(QPoint(visible.x() + visible.width() - 1, visible.y() + visible.height() - 1));
    }
    return frame;
}

}  // namespace QLPlayerControls
