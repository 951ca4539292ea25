/*
 * Paints two panel backgrounds from pictures fetched from the shared resource manager at
 * construction, one stretched over the widget and one tiled.
 */
#include "hubmenu/QLHubMenuBackgrounds.h"

#include "hubmenu/QLHubMenuResourceManager.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QPaintEvent>
#include <QPainter>

QLHubMenuHeader::QLHubMenuHeader(QWidget* parent)
    : QWidget(parent)
{
    mBackgroundImage = QLHubMenuResourceManager::sharedManager().loadImageNamed(QStringLiteral("Header"), QStringLiteral("tiff"));
    if (mBackgroundImage.isNull())
        qWarning("Background Image for HubMenu header not yet loaded");
}

void QLHubMenuHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::drawStretched(painter, rect(), mBackgroundImage);
}

QLHubMenuContentView::QLHubMenuContentView(QWidget* parent)
    : QWidget(parent)
{
    const QImage& pattern = QLHubMenuResourceManager::sharedManager().recentDocsBackgroundImage();
    // A brush made from an image tiles it; without a picture the black default stays.
    if (!pattern.isNull())
        mBackgroundColor = QBrush(pattern);
}

void QLHubMenuContentView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Fills just the exposed part; the tiles are anchored to the painter's origin, so partial
    // repaints line up.
    painter.fillRect(event->rect(), mBackgroundColor);
}
