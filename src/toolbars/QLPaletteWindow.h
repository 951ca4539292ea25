#pragma once

#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"

#include <QPointer>
#include <QRect>

#include <optional>

class QLToolbarButton;

// Where a palette of the size opens for a button (screen frames, Qt coordinates): 5
// points below it with the toolbars at the top (location 1), 5 points above it at the
// bottom (0), right-aligned with it when asked; none for any other location.
std::optional<QRect> paletteFrameFor(const QRect& button, QSize size, int location, bool alignRight);

// The floating window in which a toolbar shows its palettes, one at a time, on the
// rounded palette background.
class QLPaletteWindow {
public:
    QLPaletteWindow();

    QLFloatingWC& windowController() { return mWindowController; }
    // Shows the view next to the button with the drop (top) or pop-up (bottom) animation
    // and makes the window the button's drop window; false when the location shows none.
    bool showFor(QWidget* view, QLToolbarButton* button, bool alignRight);
    // The palette view now in the window, if any.
    QWidget* shownView() const { return mShown; }
    void orderOut() { mWindowController.orderOutWindow(); }

private:
    QLFloatingWC mWindowController;
    QPointer<QWidget> mBackground;
    QPointer<QWidget> mShown;
};
