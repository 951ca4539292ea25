#pragma once

#include "hubmenu/QLViewModeProtocol.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QLFloatingWC;
class QLHubMenuViewController;

// The main menu panel in a floating window, with three recent lessons, for a lesson in
// edit mode (so "Edit mode" is not offered).
class ViewerHubMenu : public QObject, public QLViewModeProtocol {
public:
    ViewerHubMenu();
    ~ViewerHubMenu() override;

    // Shows the panel with its top-left corner at the screen point; with the view modes
    // open and the key on the first offered mode when asked.
    void open(const QPoint& location, bool viewModes);

    bool isEditStateActive() const override { return true; }
    bool shouldEnableSplitModeState() const override { return true; }
    bool shouldEnableStoryBoardModeState() const override { return true; }
    bool shouldEnableSidePanelState() const override { return true; }
    bool isDocumentEdited() const override { return false; }

private:
    std::unique_ptr<QLHubMenuViewController> mPanel;
    std::unique_ptr<QLFloatingWC> mWindow;
};
