#pragma once

#include "toolbars/QLMainToolbarButtonCell.h"
#include "uicontrols/QLSizedPicture.h"
#include "uicontrols/QLToolbarButton.h"

// A HubMenu, mode or clipboard button of the main toolbar, drawn by its own cell.
class QLMainToolbarButton : public QLToolbarButton {
    Q_OBJECT
public:
    static constexpr int kSide = 48;

    explicit QLMainToolbarButton(int tag, QWidget* parent = nullptr);

    const QLMainToolbarButtonCell& mainCell() const { return mMainCell; }
    // The picture the button shows now.
    QImage currentImage() const { return mMainCell.imageFor(tag(), isChecked()); }
    void drawFace(QPainter& painter) override;
    std::optional<Face> face() const override { return Face{currentImage().cacheKey(), hasFocus()}; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A click does not toggle: the toolbar controller sets the pressed state.
    void nextCheckState() override {}

private:
    QLMainToolbarButtonCell mMainCell;
    // The picture last drawn, ready to draw.
    QLSizedPicture mShown;
};
