/*
 * Opens a demo window that paints one curve with text, evenly spaced markers and a dot on it, and
 * puts an info floater beside the dot. The curve is built once in the window's constructor, and
 * each repaint derives everything else from it.
 */
#include "PathTextDemo.h"

#include "geometry/PathGeometry.h"
#include "geometry/QLInfoFloater.h"
#include "geometry/TextOnPath.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

class PathTextWindow : public QWidget {
public:
    PathTextWindow()
    {
        setWindowTitle(QStringLiteral("Text along a path"));
        setGeometry(200, 150, 720, 420);
        // The curve runs from (60, 300) to (660, 260): curveTo takes the end point first and the
        // two control points after it.
        mCurve.moveTo({60, 300});
        mCurve.curveTo({660, 260}, {220, 40}, {460, 420});
        mCurve.setLineWidth(2);
    }

    // Both the painted dot and the floater's position come from here, 420 units along the curve,
    // so they stay together if the curve is changed.
    QPointF draggedPoint() const { return pointOnPathAtLength(mCurve, 420); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        painter.strokePath(mCurve.toQPainterPath(), mCurve.pen(QColor(120, 160, 220)));
        PathTextAttributes attributes;
        attributes.font = QFont(QStringLiteral("Helvetica"));
        attributes.font.setPixelSize(28);
        attributes.foreground = QColor(30, 60, 140);
        attributes.shadow = PathTextShadow{QPointF(3, -3), 3, QColor(0, 0, 0, 110)};
        drawTextOnPath(painter, mCurve, QStringLiteral("Words can follow any curve"), attributes, 6);
        // A 6 by 6 square is repeated every 60 units of curve length. The result is optional, so
        // it is tested before filling.
        const std::optional<platform::BezierPath> markers =
            bezierPathWithPathAtInterval(mCurve, platform::BezierPath::rect({0, 0, 6, 6}), 60);
        if (markers)
            painter.fillPath(markers->toQPainterPath(), QColor(220, 90, 60));
        // Drawn last so that the dot lies over the curve, text and markers; the radii of 6 make it
        // 12 across.
        painter.setBrush(QColor(250, 200, 40));
        painter.drawEllipse(draggedPoint(), 6, 6);
    }

private:
    platform::BezierPath mCurve;
};

}  // namespace

void showPathTextDemo()
{
    auto* window = new PathTextWindow;
    // Nothing keeps the pointer to the window, so it has to delete itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    auto* floater = new QLInfoFloater(window);
    floater->positionNearPoint(window->draggedPoint(), window);
    floater->setFloatValue(1234.5678f);
    floater->show();
}
