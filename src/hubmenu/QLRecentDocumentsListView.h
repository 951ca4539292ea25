#pragma once

#include "hubmenu/QLHubMenuPrimaryListView.h"

// The list of recent lessons: it follows the mouse but never takes the keyboard, and draws
// the recent-documents background under its rows.
class QLRecentDocumentsListView : public QLHubMenuPrimaryListView {
    Q_OBJECT
public:
    explicit QLRecentDocumentsListView(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawBackground(QPainter& painter) override;
};
