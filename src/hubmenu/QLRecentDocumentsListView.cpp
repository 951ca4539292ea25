/*
 * Keeps the recent list to the mouse: it takes no focus, and a key event that still arrives is
 * ignored so that Qt offers it to the parent.
 */
#include "hubmenu/QLRecentDocumentsListView.h"

#include "hubmenu/QLHubMenuResourceManager.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QKeyEvent>

QLRecentDocumentsListView::QLRecentDocumentsListView(QWidget* parent)
    : QLHubMenuPrimaryListView(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void QLRecentDocumentsListView::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void QLRecentDocumentsListView::drawBackground(QPainter& painter)
{
    skin::drawStretched(painter, rect(), QLHubMenuResourceManager::sharedManager().recentDocsBackgroundImage());
}
