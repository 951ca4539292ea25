#include "uicontrols/QLToolbarViews.h"

#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QPaintEvent>
#include <QPainter>

QLToolbarPatternView::QLToolbarPatternView(const char* patternName, QWidget* parent, bool drawsButtonFaces)
    : QWidget(parent),
      mBackgroundPattern(QLUIControlsManager::sharedManager().requireImageNamed(
          QString::fromLatin1(patternName), QStringLiteral("tiff"),
          "Could not locate and find the main toolbar background pattern image")),
      mDrawsButtonFaces(drawsButtonFaces)
{
}

void QLToolbarPatternView::setBackgroundPattern(const QImage& pattern)
{
    mBackgroundPattern = pattern;
    mStretched = QPixmap();
    update();
}

void QLToolbarPatternView::paintEvent(QPaintEvent* event)
{
    if (mStretched.size() != size()) {
        // An opaque pattern covers the bounds: its picture is opaque too, and draws as a copy.
        const bool opaque = !mBackgroundPattern.hasAlphaChannel();
        QImage stretched(size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        stretched.fill(opaque ? Qt::white : Qt::transparent);
        QPainter stretching(&stretched);
        skin::drawStretched(stretching, rect(), mBackgroundPattern);
        stretching.end();
        mStretched = QPixmap::fromImage(std::move(stretched));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mStretched);
    if (mDrawsButtonFaces)
        drawButtonFaces(painter, event->rect());
}

void QLToolbarPatternView::drawButtonFaces(QPainter& painter, const QRect& dirty) const
{
    for (QObject* child : children()) {
        auto* button = qobject_cast<QLToolbarButton*>(child);
        if (button == nullptr || button->isHidden() || !dirty.intersects(button->geometry()))
            continue;
        painter.setTransform(QTransform::fromTranslate(button->x(), button->y()));
        button->drawFace(painter);
    }
}

QLMainToobarView::QLMainToobarView(QWidget* parent) : QLToolbarPatternView("PrimaryToolbarPattern", parent, true)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QLAuxiliaryToolbarView::QLAuxiliaryToolbarView(QWidget* parent) : QLToolbarPatternView("SecondaryToolbarPattern", parent)
{
}
