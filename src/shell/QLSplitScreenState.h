#pragma once

#include "shell/QLEditingState.h"

class QLCanvasView;
class QRect;

// Split screen: two consecutive pages side by side, the left page L in the document's
// canvas view and the right page R in its right view; one of them is the active page, and
// a click into the other view makes that one active. The canvas area covers the strip of
// the side-panel button while the mode is current.
class QLSplitScreenState : public QLEditingState {
public:
    explicit QLSplitScreenState(QLStateMachine& machine) : QLEditingState(machine, Variant::kSplitScreen) {}

    void becomeActiveState() override;
    void resignCurrentState() override;
    void switchToActiveCanvasPage(QLCanvasView* view) override;

    void showNextPage(QAbstractButton* sender) override;
    void showPreviousPage(QAbstractButton* sender) override;
    // The pair becomes the old right page and the new one.
    void createAndShowNewPage(QAbstractButton* sender) override;
    // The badge "L/L+1" of the pair; null while the left view shows no page.
    QImage createImage() override;

    // Indexes of the pair's pages, from the active page and the view that holds it.
    int leftIndex() const;
    int rightIndex() const;

    // The frame of the canvas area beside the side-panel button within the bounds: to its
    // right, or to its left for a right-to-left language.
    static QRect frameBesideButton(const QRect& bounds, const QRect& buttonFrame, bool rightToLeft);
    // The badge's type size for a text of that many characters.
    static int badgePointSize(int length);

protected:
    bool hasPreviousPage() const override { return leftIndex() > 0; }
    bool nextShowsAddPage() const override { return nextAddsPage(); }
    bool nextAddsPage() const override;

private:
    bool leftViewIsActive() const;
};
